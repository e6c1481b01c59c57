// A window's scroller: the position in units of its own, within a range,
// and the scrolling that follows a captured mouse outside the window.

#pragma once

#include "platform/gui/gdi.h"

namespace corvane::gui {

class TWindow;

class TScroller {
 public:
  TScroller(TWindow& window, int xUnit, int yUnit, long xRange, long yRange);

  void SetUnits(int xUnit, int yUnit);
  void SetRange(long xRange, long yRange);
  // Moves to the position, kept within 0 and the range; a move repaints
  // the window.
  void ScrollTo(long x, long y);
  void ScrollBy(long dx, long dy) { ScrollTo(XPos + dx, YPos + dy); }
  // While the window has the mouse captured and the mouse lies outside its
  // client area, scrolls one unit towards it on each axis.
  void AutoScroll();

  long XPos = 0, YPos = 0;
  long XRange = 0, YRange = 0;
  int XUnit = 1, YUnit = 1;
  bool AutoMode = true;

  // Shows the range and the position on the window's scroll bars.
  void ShowOnBars();

  // The scroll position in pixels.
  TPoint Position() const { return {static_cast<int>(XPos * XUnit), static_cast<int>(YPos * YUnit)}; }

 private:
  TWindow& Window;
};

}  // namespace corvane::gui
