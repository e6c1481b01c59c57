#include "frontend/media/module.h"

#include "frontend/media/page_templates.h"

namespace corvane::media {

TMediumModuleState::TMediumModuleState() { AddPageTemplates(Module); }

TMediumModuleState& MediumLibrary() {
  static TMediumModuleState library;
  return library;
}

gui::TModule& GetMediumModule() { return MediumLibrary().Module; }

TPhysicalWorld& PhysicalWorld() { return MediumLibrary().World; }

}  // namespace corvane::media
