// The font of the windows that show text in columns (the data set, the
// listing, the messages, the result tables) and of their printed pages.
#pragma once

#include <QString>

#include "platform/gui/gdi.h"

namespace corvane::gui {

// A face whose characters all have one width and which the system draws
// from outlines at every size: "Courier New" where the system has it as
// such, else the system's own fixed face, else the first installed face
// that qualifies. Chosen once per run.
const QString& FixedPitchFace();

// That face at a height in device pixels. Drawings keep hard edges; this
// face alone is drawn smoothed (QtFont), since at a listing's size it
// turns 5 into S and 3 into J without.
TFont FixedPitchFont(int height);

}  // namespace corvane::gui
