// The drawing state that every diagram object is drawn, hit and selected
// with. A diagram window keeps one and hands it to its objects; the scheme
// canvas's own record extends it with its display flags.
#pragma once

#include <cstdint>

namespace corvane::draw {

// What the window is doing with the mouse.
enum class TDrawMode : std::int32_t {
  Drawing = 0,
  Selecting = 1,
  JustSelected = 2,
  Moving = 3,
  GetArea = 4,
  StartZoom = 5,
  ZoomingIn = 6,
};

class TDrawingStatus {
 public:
  virtual ~TDrawingStatus() = default;

  TDrawMode GetMode() const { return Mode; }
  TDrawMode GetPreviousMode() const { return PreviousMode; }
  // The old mode becomes the previous mode.
  void SetMode(TDrawMode mode) {
    PreviousMode = Mode;
    Mode = mode;
  }

  TDrawMode Mode = TDrawMode::Selecting;
  TDrawMode PreviousMode = TDrawMode::Selecting;
  bool DrawFlag = true;
  // Clear while an object is being drawn point by point.
  bool IdleFlag = true;
  bool FlagA = false;
  bool FlagB = false;
  // Set: a draw puts its figures on the device. Clear: a text only measures
  // itself and frames and lines are left out, so that an object can lay out
  // its texts before it paints. Whoever clears it puts back the value it
  // found.
  bool Painting = true;
};

}  // namespace corvane::draw
