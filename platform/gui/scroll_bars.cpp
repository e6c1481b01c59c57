/*
 * Keeps two QScrollBar children over a widget. Set loads both axes while the user callback is
 * muted, Place lays the bars along the bottom and right edges, and Moved passes both values to the
 * owner only for moves that Set did not make. The bars are held by QPointer because the widget, as
 * their Qt parent, may delete them first; Set and Place check for that.
 */
#include "platform/gui/scroll_bars.h"

#include <QScrollBar>
#include <QWidget>

namespace corvane::gui {

namespace {

bool Shown(const QScrollBar* bar) { return bar && !bar->isHidden(); }

void Apply(QScrollBar& bar, const TScrollAxis& axis) {
  // The range is set before the value, so the value is kept within the new range.
  bar.setRange(axis.Min, axis.Max);
  bar.setPageStep(axis.Page);
  bar.setSingleStep(axis.Line);
  bar.setValue(axis.Value);
  // A bar shows only when Max is above Min: 0 to 0 hides it, 0 to 5 shows it.
  bar.setVisible(axis.Max > axis.Min);
}

}  // namespace

TScrollBars::TScrollBars(QWidget& widget, TMoved moved)
    : Widget(widget),
      OnMove(std::move(moved)),
      Across(new QScrollBar(Qt::Horizontal, &widget)),
      Down(new QScrollBar(Qt::Vertical, &widget)) {
  for (QScrollBar* bar : {Across.data(), Down.data()}) {
    // Both start hidden until the first Set.
    bar->hide();
    // The connection ends with the bar.
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [this] { Moved(); });
  }
}

// The bars go with their owner, so that no move reaches it afterwards.
TScrollBars::~TScrollBars() {
  delete Across.data();
  delete Down.data();
}

void TScrollBars::Set(const TScrollAxis& across, const TScrollAxis& down) {
  if (!Across || !Down) return;
  // What the window sets is no move of the user's.
  Setting = true;
  Apply(*Across, across);
  Apply(*Down, down);
  Setting = false;
  // Placed after both axes are set, since either bar may have just shown or hidden.
  Place();
}

TSize TScrollBars::Taken() const {
  return {Shown(Down) ? Down->sizeHint().width() : 0, Shown(Across) ? Across->sizeHint().height() : 0};
}

void TScrollBars::Place() {
  if (!Across || !Down) return;
  const TSize taken = Taken();
  // E.g. a 400 by 300 widget with 16-pixel bars: the horizontal bar is at y 284 and 384 wide, the
  // vertical one at x 384 and 284 high, leaving the 16 by 16 corner free.
  Across->setGeometry(0, Widget.height() - taken.cy, Widget.width() - taken.cx, taken.cy);
  Down->setGeometry(Widget.width() - taken.cx, 0, taken.cx, Widget.height() - taken.cy);
}

void TScrollBars::Moved() {
  // Moves made inside Set are not passed on.
  if (!Setting && OnMove) OnMove({Across->value(), Down->value()});
}

}  // namespace corvane::gui
