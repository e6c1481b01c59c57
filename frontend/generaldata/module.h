// The general data library as a whole: its module, from which every dialog
// of the library takes its template, and the persistent classes it
// registers while it is loaded.
#pragma once

#include "platform/gui/resources.h"

namespace corvane::generaldata {

// The library's module, "Pavoli.Dll"; the media library, whose
// compositions the environment streams, starts with it.
gui::TModule& GetGeneralDataModule();

}  // namespace corvane::generaldata
