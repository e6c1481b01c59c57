// The scroll bars of a window whose content reaches past its client area:
// one along the bottom edge and one along the right edge, each shown only
// while it has somewhere to go. They lie over the window's widget, and the
// window's client area leaves out the strips of the bars shown.

#pragma once

#include "platform/gui/gdi.h"

#include <QPointer>

#include <functional>

class QScrollBar;
class QWidget;

namespace corvane::gui {

// One direction: the positions from Min to Max (the bar is hidden when they
// are equal), where it stands, and the steps of a page and of a line.
struct TScrollAxis {
  int Min = 0, Max = 0, Value = 0;
  int Page = 1, Line = 1;
};

class TScrollBars {
 public:
  // `moved` receives both positions whenever the user moves a bar.
  using TMoved = std::function<void(TPoint)>;
  TScrollBars(QWidget& widget, TMoved moved);
  ~TScrollBars();
  TScrollBars(const TScrollBars&) = delete;
  TScrollBars& operator=(const TScrollBars&) = delete;

  void Set(const TScrollAxis& across, const TScrollAxis& down);
  // The width of the vertical bar and the height of the horizontal one, 0
  // for a bar not shown.
  TSize Taken() const;
  // Lays the bars along the widget's edges again (after a resize).
  void Place();

 private:
  void Moved();
  QWidget& Widget;
  TMoved OnMove;
  QPointer<QScrollBar> Across, Down;
  bool Setting = false;
};

}  // namespace corvane::gui
