// The program's own resources: menu 900, accelerators 904, the hint
// strings, the about and start dialogs, the icon and the tool bar's glyphs.
#pragma once

#include "platform/gui/resources.h"

namespace corvane::app {

gui::TModule& ProgramModule();

}  // namespace corvane::app
