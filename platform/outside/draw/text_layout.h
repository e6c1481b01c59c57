// The layout of a diagram text: where each run of it stands and in which
// font, in diagram units relative to the text's anchor (its top-left
// corner), before the font's angle turns it about the anchor.
//
// Plain texts break lines at carriage returns (a line feed after one goes
// with it). Texts with mark-up know five control characters:
//
//   carriage return  a new line, 2 x the font size below the last one;
//                    an open script stays open
//   "^"              what follows is a superscript, in the script font
//                    (5/8 of the size), raised by half the script size
//   "_"              what follows is a subscript, in the script font,
//                    lowered by the font size (it hangs below the line)
//   "|"              ends a super- or subscript: the normal font, back on
//                    the line, after the wider of the scripts; without an
//                    open script it does nothing
//   "@"              the one character after it is drawn in the "Symbol"
//                    face at the size of the current font
//
// A superscript right after a subscript (or the other way round) stands
// above (below) it, from the same left edge, so "x_i^2|" writes both
// indices at the right of x. The symbols of result legends use the same
// notation: "p_in| = 12.5" is p with the index "in", then " = 12.5" on
// the line again.
#pragma once

#include <QString>

#include <vector>

#include "platform/outside/misc/fonts.h"
#include "platform/outside/misc/geometry.h"

namespace corvane::draw {

enum class TTextFace { Normal, Script, Symbol, ScriptSymbol };

struct TTextRun {
  QString Text;
  TTextFace Face = TTextFace::Normal;
  // Left, top, right and bottom in diagram units from the anchor.
  misc::TRect Box;
};

// The runs in writing order; an empty text is one empty run at the anchor.
// Widths and heights are the runs' extents at scale 1.
std::vector<TTextRun> LayOutText(const QString& text, const misc::TFontInfo& font, bool markup);

// The font of a run's face: the script font has 5/8 of the size (rounded
// half away from zero), the symbol faces are "Symbol".
misc::TFontInfo FaceFont(const misc::TFontInfo& font, TTextFace face);

}  // namespace corvane::draw
