/*
 * Lays out the buttons of a tool box as a grid of equal cells inside a small margin, with
 * neighbouring cells overlapping by one border so their edges coincide. Whenever a button is
 * placed or removed, Relayout fixes the box widget to GetDesiredSize and then calls PlaceButtons.
 * PlaceButtons asks the free function PlaceCells for each button's rectangle and moves only the
 * buttons whose geometry changed. A box made with limited rows gets a vertical scroll bar in
 * MakeWidget; its value counts the buttons scrolled past, and each change reruns PlaceButtons. At
 * idle time the box asks the owning window to enable or disable each gadget, and on destruction it
 * sends the owner a notice carrying the box's address.
 */
#include "frontend/drawing/tool_box.h"

#include <QScrollBar>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

#include "frontend/drawing/module.h"
#include "frontend/drawing/tools.h"

namespace corvane::drawing {

namespace {

// Gap in pixels between the box's edge and the grid on every side: GetDesiredSize adds it twice
// per axis, and GetInnerRect insets by it.
constexpr int Margin = 2;
// The system's border width and height.
constexpr gui::TSize Border{1, 1};

// Smallest rectangle covering both; PlaceButtons uses it to grow the area that needs repainting.
gui::TRect Union(const gui::TRect& a, const gui::TRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

std::vector<gui::TRect> PlaceCells(int count, int columns, int rows, gui::TSize cell, gui::TPoint inner,
                                   gui::TSize border, int scrolled) {
  // Matches RowsShown, so the grid's size and the placement agree: with rows -1, 5 buttons in 2
  // columns show (5 + 1) / 2 = 3 rows.
  const int shown = rows == -1 ? (count + columns - 1) / columns : rows;
  // Every button starts in a parked cell of the full cell size at (-100, -100), for example (-100,
  // -100, -76, -78) for 24 x 22. A button keeps that cell unless it reaches a visible slot.
  const gui::TRect parked{-100, -100, cell.cx - 100, cell.cy - 100};
  // A negative count gives an empty vector.
  std::vector<gui::TRect> bounds(static_cast<std::size_t>(std::max(count, 0)), parked);
  // Scrolling applies only when the rows are limited and too few. The first button placed is then
  // the scrolled index, clamped to [0, count], and the ones before it stay parked. For example, 6
  // buttons in 2 x 2 scrolled by 2 put buttons 2 to 5 in the grid.
  int next = rows != -1 && columns * shown < count ? std::clamp(scrolled, 0, count) : 0;
  int y = inner.y;
  for (int row = 0; row < shown; ++row) {
    int x = inner.x;
    // The column and next advance together; once next reaches count the rest of the row stays
    // empty, and buttons past the last shown row keep their parked cells.
    for (int column = 0; column < columns && next < count; ++column, ++next) {
      bounds[static_cast<std::size_t>(next)] = {x, y, x + cell.cx, y + cell.cy};
      // Stepping by the cell size less the border makes neighbours share one pixel: 24-wide cells
      // with border 1 start 23 apart.
      x += cell.cx - border.cx;
    }
    y += cell.cy - border.cy;
  }
  return bounds;
}

// Owner may be null; then idle enabling and the destruction notice are both skipped.
TExtToolBox::TExtToolBox(gui::TWindow* owner, int columns, int rows)
    : gui::TToolBox(nullptr, columns, rows), Owner(owner) {}

TExtToolBox::~TExtToolBox() {
  // The box's own address travels as the second message parameter.
  if (Owner) Owner->SendMessage(DrawMsg::ToolBoxDestroyed, 0, reinterpret_cast<gui::TParam2>(this));
}

QWidget* TExtToolBox::MakeWidget(QWidget* parentWidget) {
  auto* box = new QWidget(parentWidget);
  // Only a box with limited rows gets a scroll bar; with rows -1 ScrollBar stays null, and
  // PlaceButtons and Relayout test it before use.
  if (GetRows() != -1) {
    ScrollBar = new QScrollBar(Qt::Vertical, box);
    ScrollBar->setObjectName(QStringLiteral("scroll-%1").arg(ScrollBarId));
    // The value counts buttons scrolled past, so one step is a row of buttons and a page is the
    // whole grid.
    ScrollBar->setSingleStep(GetColumns());
    ScrollBar->setPageStep(GetColumns() * GetRows());
    // Each new value re-places the buttons and repaints the box; with box as the context object,
    // the connection ends with the widget.
    QObject::connect(ScrollBar, &QScrollBar::valueChanged, box, [this, box] {
      PlaceButtons();
      box->update();
    });
  }
  return box;
}

void TExtToolBox::Place(gui::TButtonGadget& gadget, std::size_t) {
  // Only tool buttons get a glyph from their tool's module; other button gadgets are laid out
  // without one.
  if (auto* button = dynamic_cast<TToolButton*>(&gadget)) button->LoadGlyph();
  Relayout();
}

void TExtToolBox::Unplace(gui::TButtonGadget&) { Relayout(); }

void TExtToolBox::IdleAction(long idleCount) {
  gui::TToolBox::IdleAction(idleCount);
  // The drawing window knows which of its tools can work now (the size
  // tool only with a selection).
  if (!Owner) return;
  // Each gadget is asked in turn; an enabler the owner leaves unanswered keeps the gadget's
  // current enabled state.
  for (const auto& gadget : Gadgets()) {
    gui::TCommandEnabler enabler(gadget->GetId());
    Owner->Dispatch({gui::TEventKind::Enabler, gadget->GetId(), 0, 0, 0, &enabler});
    if (enabler.Enabled) gadget->SetEnabled(*enabler.Enabled);
  }
}

bool TExtToolBox::NeedsScrollBar() const {
  return GetRows() != -1 && GetColumns() * GetRows() < static_cast<int>(Gadgets().size());
}

int TExtToolBox::RowsShown() const {
  const int count = static_cast<int>(Gadgets().size());
  return GetRows() == -1 ? (count + GetColumns() - 1) / GetColumns() : GetRows();
}

gui::TSize TExtToolBox::CellSize() const {
  // Every cell takes the widest width and tallest height among the buttons' size hints, so all
  // cells are alike; gadgets without a button widget are skipped.
  gui::TSize cell;
  for (const auto& gadget : Gadgets()) {
    if (!gadget->GetButton()) continue;
    const QSize hint = gadget->GetButton()->sizeHint();
    cell = {std::max(cell.cx, hint.width()), std::max(cell.cy, hint.height())};
  }
  return cell;
}

gui::TSize TExtToolBox::GetDesiredSize() const {
  const gui::TSize cell = CellSize();
  // The width counts no more columns than there are buttons and at least one: 1 button in 2
  // columns is one cell wide.
  const int columns = std::min<int>(GetColumns(), std::max<int>(1, static_cast<int>(Gadgets().size())));
  // An empty box still reserves one row of height.
  const int rows = std::max(RowsShown(), 1);
  // Overlapping neighbours make n cells take n widths less n - 1 borders: two 24-pixel cells with
  // margins 2 give 4 + 48 - 1 = 51.
  gui::TSize size{2 * Margin + columns * cell.cx - (columns - 1) * Border.cx,
                  2 * Margin + rows * cell.cy - (rows - 1) * Border.cy};
  if (NeedsScrollBar()) size.cx += ScrollBarWidth;
  return size;
}

gui::TRect TExtToolBox::GetInnerRect() const {
  const QWidget* box = GetWidget();
  return box ? gui::TRect{Margin, Margin, box->width() - Margin, box->height() - Margin} : gui::TRect{};
}

gui::TRect TExtToolBox::PlaceButtons() {
  const int count = static_cast<int>(Gadgets().size());
  int scrolled = 0;
  if (ScrollBar) {
    if (NeedsScrollBar()) {
      // The range's top is the number of buttons beyond the grid: 6 buttons in 2 x 2 scroll from 0
      // to 2. If the current value falls outside the new range, Qt clamps it, and the connected
      // slot re-places the buttons before this call goes on.
      ScrollBar->setRange(0, count - GetColumns() * GetRows());
      ScrollBar->show();
      scrolled = ScrollBar->value();
    } else {
      // When the grid holds every button the bar hides, and scrolled stays 0.
      ScrollBar->hide();
    }
  }
  const gui::TRect inner = GetInnerRect();
  const std::vector<gui::TRect> bounds =
      PlaceCells(count, GetColumns(), GetRows(), CellSize(), {inner.left, inner.top}, Border, scrolled);
  // invalid gathers the union of each new cell and each old position that moved; anyInvalid
  // separates the first rectangle from the default start.
  gui::TRect invalid;
  bool anyInvalid = false;
  const auto add = [&](const gui::TRect& r) {
    invalid = anyInvalid ? Union(invalid, r) : r;
    anyInvalid = true;
  };
  for (int i = 0; i < count; ++i) {
    QToolButton* button = Gadgets()[static_cast<std::size_t>(i)]->GetButton();
    if (!button) continue;
    const gui::TRect& cell = bounds[static_cast<std::size_t>(i)];
    const QRect old = button->geometry();
    const gui::TRect previous{old.left(), old.top(), old.left() + old.width(), old.top() + old.height()};
    // A button already in place is neither moved nor added to the repaint area.
    if (previous == cell) continue;
    button->setGeometry(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
    add(cell);
    // An old geometry with its top-left at (0, 0) counts as never placed and is not added.
    if (previous.left != 0 || previous.top != 0) add(previous);
  }
  return invalid;
}

void TExtToolBox::Relayout() {
  QWidget* box = GetWidget();
  if (!box) return;
  const gui::TSize size = GetDesiredSize();
  // A fixed size holds the widget at exactly the grid's size, plus the bar's width when a bar is
  // needed.
  box->setFixedSize(size.cx, size.cy);
  // The bar sits 15 pixels in from the right edge, inset by a pixel at the top and bottom, inside
  // the width GetDesiredSize reserved for it.
  if (ScrollBar) ScrollBar->setGeometry(size.cx - 15, 1, 14, size.cy - 2);
  // Placing comes after resizing because GetInnerRect reads the widget's new size.
  PlaceButtons();
}

}  // namespace corvane::drawing
