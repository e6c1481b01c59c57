#include "gui/scroller.h"

#include "gui/window.h"

#include <algorithm>

namespace corvane::gui {

TScroller::TScroller(TWindow& window, int xUnit, int yUnit, long xRange, long yRange)
    : XRange(xRange), YRange(yRange), XUnit(xUnit), YUnit(yUnit), Window(window) {}

void TScroller::SetUnits(int xUnit, int yUnit) {
  XUnit = xUnit;
  YUnit = yUnit;
}

void TScroller::SetRange(long xRange, long yRange) {
  XRange = std::max(0L, xRange);
  YRange = std::max(0L, yRange);
  ScrollTo(XPos, YPos);
}

void TScroller::ScrollTo(long x, long y) {
  x = std::clamp(x, 0L, XRange);
  y = std::clamp(y, 0L, YRange);
  if (x == XPos && y == YPos) return;
  XPos = x;
  YPos = y;
  Window.Invalidate(true);
}

void TScroller::AutoScroll() {
  if (!AutoMode || TWindow::GetCapture() != &Window) return;
  const TPoint mouse = Window.GetLastMousePoint();
  const TRect client = Window.GetClientRect();
  const long dx = mouse.x < client.left ? -1 : mouse.x >= client.right ? 1 : 0;
  const long dy = mouse.y < client.top ? -1 : mouse.y >= client.bottom ? 1 : 0;
  ScrollBy(dx, dy);
}

}  // namespace corvane::gui
