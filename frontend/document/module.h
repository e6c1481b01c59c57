// The energy-system document library's module, from which its dialogs take
// their templates. Its persistent classes register themselves beside their
// code.
#pragma once

#include "platform/gui/resources.h"

namespace corvane::document {

// The run dialog's picture, a glyph of the module.
inline constexpr int RunDialogPicture = 1101;

// The library's module, "Esmara.dll".
gui::TModule& GetEsmaraModule();

}  // namespace corvane::document
