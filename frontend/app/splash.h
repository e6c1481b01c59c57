// The picture of the start window and the about box, drawn once as a glyph
// of the program's module (an XPM in memory). Needs the QApplication.
#pragma once

namespace corvane::app {

const char* const* SplashGlyph();

}  // namespace corvane::app
