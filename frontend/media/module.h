// The media library as a whole: what its start builds and what lives as
// long as it is loaded. The library starts the first time anything of it
// needs its state (or when the program asks for its module) and stays
// until the program ends.
#pragma once

#include "gui/resources.h"
#include "media/medalis.h"
#include "media/physical_world.h"
#include "pstream/registry.h"

namespace corvane::media {

class TMediumLibrary {
 public:
  // The registry of property types and units first, then the module, then
  // the persistent classes.
  TPhysicalWorld World;
  gui::TModule Module{QStringLiteral("MEDIUM.DLL")};

 private:
  pstream::ClassRegistration<TMedalis> MedalisClass{"TMedalis"};
};

TMediumLibrary& MediumLibrary();

// The module the library's dialogs take their templates from.
gui::TModule& GetMediumModule();
// The registry the properties of state points consult.
TPhysicalWorld& PhysicalWorld();

}  // namespace corvane::media
