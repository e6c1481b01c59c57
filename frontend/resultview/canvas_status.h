// The drawing status of a flow-diagram canvas: the draw library's status
// with the canvas's display flags. Result boxes and legends are hit,
// selected and drawn only while results are shown.
#pragma once

#include "platform/outside/draw/drawing_status.h"

namespace corvane::resultview {

class TCanvasStatus : public draw::TDrawingStatus {
 public:
  bool NumbersShown = true;
  bool ResultsShown = true;
  bool ConnectionPointsShown = false;
  // Hides the apparatus numbers whatever NumbersShown says.
  bool NumbersSuppressed = false;
  // A connection tool is chosen: the points it can start and end at are
  // shown whatever ConnectionPointsShown says (never saved).
  bool ConnectionToolChosen = false;
  // The plant's data changed after the run whose results the boxes show:
  // they are drawn as out of date (the window sets it before each paint,
  // never saved).
  bool ResultsOutOfDate = false;

  bool ShowsConnectionPoints() const { return ConnectionPointsShown || ConnectionToolChosen; }
};

// Whether the status is a canvas's that shows results; a status of any
// other window shows none.
inline bool ResultsShown(const draw::TDrawingStatus* status) {
  const auto* canvas = dynamic_cast<const TCanvasStatus*>(status);
  return canvas && canvas->ResultsShown;
}

// Whether the results a draw with this status shows no longer belong to the
// plant's data.
inline bool ResultsOutOfDate(const draw::TDrawingStatus* status) {
  const auto* canvas = dynamic_cast<const TCanvasStatus*>(status);
  return canvas && canvas->ResultsOutOfDate;
}

// Whether a draw with this status paints (no status paints).
inline bool Painting(const draw::TDrawingStatus* status) { return !status || status->Painting; }

}  // namespace corvane::resultview
