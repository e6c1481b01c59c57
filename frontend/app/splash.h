// The picture of the start window and the about box, drawn once per scale
// (1: 200 x 130 pixels) as a glyph of the program's module (an XPM in
// memory). Needs the QApplication.
#pragma once

namespace corvane::app {

const char* const* SplashGlyph(int scale);

}  // namespace corvane::app
