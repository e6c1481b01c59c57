// The media library as a whole: what its start builds and what lives as
// long as it is loaded. The library starts the first time anything of it
// needs its state (or when the program asks for its module) and stays
// until the program ends.
#pragma once

#include "gui/resources.h"
#include "media/ammonia_water.h"
#include "media/composition.h"
#include "media/composition_dialog.h"
#include "media/gas_mixture.h"
#include "media/liquids.h"
#include "media/medalis.h"
#include "media/medium.h"
#include "media/physical_world.h"
#include "media/user_defined.h"
#include "pstream/registry.h"

namespace corvane::media {

class TMediumModuleState {
 public:
  // The registry of property types and units first, then the module with
  // the page templates, then the persistent classes.
  TMediumModuleState();
  TPhysicalWorld World;
  gui::TModule Module{QStringLiteral("MEDIUM.DLL")};

 private:
  template <class T>
  using Registration = pstream::ClassRegistration<T>;
  Registration<TMedalis> MedalisClass{"TMedalis"};
  Registration<TComponent> ComponentClass{"TComponent"};
  Registration<TComposition> CompositionClass{"TComposition"};
  Registration<TIFCWaterSteam> WaterSteamClass{"TIFCWaterSteam"};
  Registration<TPotassium> PotassiumClass{"TPotassium"};
  Registration<TGasMixture> GasMixtureClass{"TGasMixture"};
  Registration<TSolidFuel> SolidFuelClass{"TSolidFuel"};
  Registration<TAmmoniaWater> AmmoniaWaterClass{"TAmmoniaWater"};
  Registration<TLiquids> LiquidsClass{"TLiquids"};
  Registration<TUserDefMedType> UserDefinedClass{"TUserDefMedType"};
};

TMediumModuleState& MediumLibrary();

// The module the library's dialogs take their templates from.
gui::TModule& GetMediumModule();
// The registry the properties of state points consult.
TPhysicalWorld& PhysicalWorld();

}  // namespace corvane::media
