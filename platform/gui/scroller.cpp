/*
 * Keeps a scroll position in units of its own, each axis kept between 0 and its range, and shows
 * it on the window's scroll bars. SetUnits and SetRange push the new values to the bars. ScrollTo
 * updates the bars and repaints only when the position really changes. AutoScroll steps one unit
 * per axis towards a captured mouse.
 */
#include "platform/gui/scroller.h"

#include "platform/gui/window.h"

#include <algorithm>

namespace corvane::gui {

TScroller::TScroller(TWindow& window, int xUnit, int yUnit, long xRange, long yRange)
    : XRange(xRange), YRange(yRange), XUnit(xUnit), YUnit(yUnit), Window(window) {}

void TScroller::SetUnits(int xUnit, int yUnit) {
  XUnit = xUnit;
  YUnit = yUnit;
  ShowOnBars();
}

void TScroller::SetRange(long xRange, long yRange) {
  // A negative range becomes 0.
  XRange = std::max(0L, xRange);
  YRange = std::max(0L, yRange);
  // The position is kept within a smaller range: position 50 with a new range of 30 moves to 30.
  ScrollTo(XPos, YPos);
  ShowOnBars();
}

void TScroller::ScrollTo(long x, long y) {
  x = std::clamp(x, 0L, XRange);
  y = std::clamp(y, 0L, YRange);
  // An unchanged position neither updates the bars nor repaints.
  if (x == XPos && y == YPos) return;
  XPos = x;
  YPos = y;
  ShowOnBars();
  Window.Invalidate(true);
}

void TScroller::ShowOnBars() {
  // The bars ask the window for its scroller: they may outlive this one.
  TScrollBars* bars = Window.ScrollBars([&window = Window](TPoint p) {
    // A move on a bar scrolls whatever scroller the window has at that time.
    if (TScroller* scroller = window.Scroller()) scroller->ScrollTo(p.x, p.y);
  });
  if (!bars) return;
  const TRect client = Window.GetClientRect();
  // A page is what the client area shows, in whole units.
  const int across = std::max(1, (client.right - client.left) / std::max(1, XUnit));
  const int down = std::max(1, (client.bottom - client.top) / std::max(1, YUnit));
  // Ranges and positions are narrowed to int for the bars.
  bars->Set({0, static_cast<int>(XRange), static_cast<int>(XPos), across, 1},
            {0, static_cast<int>(YRange), static_cast<int>(YPos), down, 1});
}

void TScroller::AutoScroll() {
  if (!AutoMode || TWindow::GetCapture() != &Window) return;
  const TPoint mouse = Window.GetLastMousePoint();
  const TRect client = Window.GetClientRect();
  // The right and bottom edges lie outside the client area: with a client from 0 to 200, a mouse
  // at 200 gives +1 and at -5 gives -1.
  const long dx = mouse.x < client.left ? -1 : mouse.x >= client.right ? 1 : 0;
  const long dy = mouse.y < client.top ? -1 : mouse.y >= client.bottom ? 1 : 0;
  ScrollBy(dx, dy);
}

}  // namespace corvane::gui
