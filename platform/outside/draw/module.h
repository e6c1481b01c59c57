// The Draw library's module: the text dialog's template and the cursors of
// the diagram windows' tools (12421, 12422, 12424, 12428, 12430).
#pragma once

#include "platform/gui/resources.h"

namespace corvane::draw {

inline constexpr int CursorIds[] = {12421, 12422, 12424, 12428, 12430};

gui::TModule& DrawModule();

}  // namespace corvane::draw
