#include "media/module.h"

namespace corvane::media {

TMediumLibrary& MediumLibrary() {
  static TMediumLibrary library;
  return library;
}

gui::TModule& GetMediumModule() { return MediumLibrary().Module; }

TPhysicalWorld& PhysicalWorld() { return MediumLibrary().World; }

}  // namespace corvane::media
