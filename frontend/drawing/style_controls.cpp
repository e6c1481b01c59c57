/*
 * Implements the style lists and their drawing helpers. The colour, hatch and pen-style lists fill
 * themselves with one blank item per entry and paint each item when the owner-draw actions arrive,
 * using the item number to pick the colour, hatch or pen style. Colour and hatch items share
 * DrawSampleItem. Pen-style items draw a background and a doubled styled line through
 * DrawLinePiece, and DrawFocusRect inverts a dotted frame over the focused item. DrawSampleItem,
 * DrawLineItem and DrawFocusRect each put back the pen, brush, background mode or raster operation
 * they change, so callers see the context as it was.
 */
#include "frontend/drawing/style_controls.h"

#include <QFontDatabase>

#include <cmath>
#include <cstdlib>

namespace corvane::drawing {

namespace {

// The index order is the item order of every colour list.
constexpr gui::COLORREF StandardColors[16] = {
    gui::RGB(0, 0, 0),       gui::RGB(128, 0, 0),   gui::RGB(0, 128, 0),   gui::RGB(128, 128, 0),
    gui::RGB(0, 0, 128),     gui::RGB(128, 0, 128), gui::RGB(0, 128, 128), gui::RGB(128, 128, 128),
    gui::RGB(192, 192, 192), gui::RGB(255, 0, 0),   gui::RGB(0, 255, 0),   gui::RGB(255, 255, 0),
    gui::RGB(0, 0, 255),     gui::RGB(255, 0, 255), gui::RGB(0, 255, 255), gui::RGB(255, 255, 255)};

// These counts bound the item numbers that are cast straight to THatch and TPenStyle; any item
// outside 0..count-1 gets a background and no sample.
constexpr int HatchCount = 6;
constexpr int PenStyleCount = 5;

// Sets the selection field's height and adds one blank item per entry; the
// dialogs choose the entry that matches their data.
void FillSampleList(gui::TOwnerDrawComboBox& combo, int count) {
  combo.SetItemHeight(-1, StyleItemHeight);
  for (int i = 0; i < count; ++i) combo.AddString(QStringLiteral(" "));
}

// The background in the highlight colour when selected, then a sample in
// the brush given, outlined with the context's pen; the context's pen and
// brush are as they were afterwards. No brush draws no sample.
void DrawSampleItem(gui::TDC& dc, const gui::TDrawItem& item, const gui::TBrush* sample) {
  const gui::TRect& r = item.Rect;
  const bool selected = item.State & gui::OdState::Selected;
  // A null pen keeps the background free of an outline. The old pen is restored before the sample
  // is drawn, so the sample is outlined with the caller's pen.
  const gui::TPen oldPen = dc.SelectObject(gui::TPen{gui::TColor::Black, 1, gui::TPenStyle::Null});
  const gui::TBrush oldBrush =
      dc.SelectObject(gui::TBrush::Solid(selected ? gui::SysHighlight : gui::TColor::SysWindow));
  // The background reaches one pixel past the item's right edge but stops at its bottom; for the
  // item (0, 0, 100, 16) this is (0, 0, 101, 16).
  dc.Rectangle({r.left, r.top, r.right + 1, r.bottom});
  dc.SelectObject(oldPen);
  if (sample) {
    dc.SelectObject(*sample);
    // The sample sits 4 in from the sides, 2 from the top and 3 from the bottom: (0, 0, 100, 16)
    // gives (4, 2, 96, 13).
    dc.Rectangle({r.left + 4, r.top + 2, r.right - 4, r.bottom - 3});
  }
  // The brush is put back last because both rectangles above depend on the brushes selected in
  // turn.
  dc.SelectObject(oldBrush);
}

}  // namespace

// Every set copies the same constant table, so two sets always agree on which index holds which
// colour.
TColorSet::TColorSet() : Colors(std::begin(StandardColors), std::end(StandardColors)) {}

int TColorSet::Find(gui::COLORREF color) const {
  // This is a linear search and the first match wins. The 16 entries are distinct, so each colour
  // maps to exactly one index.
  for (int i = 0; i < GetItemsInContainer(); ++i) {
    if ((*this)[i] == color) return i;
  }
  return -1;
}

void TColorCombo::SetupWindow() {
  gui::TOwnerDrawComboBox::SetupWindow();
  // The item count comes from a temporary set, so the list always has one item per table entry,
  // which is 16.
  FillSampleList(*this, TColorSet().GetItemsInContainer());
}

// Drawing the whole item and a selection change both repaint the item fully. These lists do not
// override the focus action, so a focus change draws nothing in them.
void TColorCombo::ODADrawEntire(gui::TDC& dc, const gui::TDrawItem& item) { ODASelect(dc, item); }

void TColorCombo::ODASelect(gui::TDC& dc, const gui::TDrawItem& item) {
  // A fresh set is built for each item drawn. This is cheap enough because the set is only the
  // 16-entry table.
  const TColorSet colors;
  // Only the 16 entries have a sample; the empty selection field (-1) has
  // its background alone.
  if (item.ItemId < 0 || item.ItemId >= colors.GetItemsInContainer()) return DrawSampleItem(dc, item, nullptr);
  const gui::TBrush brush = gui::TBrush::Solid(colors[item.ItemId]);
  DrawSampleItem(dc, item, &brush);
}

void THatchCombo::SetupWindow() {
  gui::TOwnerDrawComboBox::SetupWindow();
  FillSampleList(*this, HatchCount);
}

void THatchCombo::ODADrawEntire(gui::TDC& dc, const gui::TDrawItem& item) { ODASelect(dc, item); }

void THatchCombo::ODASelect(gui::TDC& dc, const gui::TDrawItem& item) {
  if (item.ItemId < 0 || item.ItemId >= HatchCount) return DrawSampleItem(dc, item, nullptr);
  // The item number is cast directly to THatch, so the list order is the enum's order from 0 to 5,
  // drawn in black.
  const gui::TBrush brush = gui::TBrush::Hatched(static_cast<gui::THatch>(item.ItemId), gui::TColor::Black);
  DrawSampleItem(dc, item, &brush);
}

void TLineStyleCombo::SetupWindow() {
  gui::TOwnerDrawComboBox::SetupWindow();
  FillSampleList(*this, PenStyleCount);
}

// The item is repainted first and the focus frame is inverted over it afterwards, so the frame is
// never painted over by the background.
void TLineStyleCombo::DrawWithFocus(gui::TDC& dc, const gui::TDrawItem& item) {
  DrawLineItem(dc, item.ItemId, item.Rect, item.State & gui::OdState::Selected);
  if (item.State & gui::OdState::Focus) DrawFocusRect(dc, item.Rect);
}

void TLineStyleCombo::ODADrawEntire(gui::TDC& dc, const gui::TDrawItem& item) { DrawWithFocus(dc, item); }

void TLineStyleCombo::ODASelect(gui::TDC& dc, const gui::TDrawItem& item) { DrawWithFocus(dc, item); }

// A focus change alone only toggles the inverted frame. Because the frame inverts, drawing it
// again when the focus leaves removes it without repainting the item.
void TLineStyleCombo::ODAFocus(gui::TDC& dc, const gui::TDrawItem& item) { DrawFocusRect(dc, item.Rect); }

void TLineStyleCombo::DrawLineItem(gui::TDC& dc, int style, const gui::TRect& rect, bool selected) {
  const gui::TPen oldPen = dc.SelectObject(gui::TPen{gui::TColor::Black, 1, gui::TPenStyle::Null});
  // Unselected items take the context's current background colour rather than the system window
  // colour that the colour and hatch lists use.
  const gui::TBrush oldBrush =
      dc.SelectObject(gui::TBrush::Solid(selected ? gui::SysHighlight : dc.GetState().BkColor));
  dc.Rectangle(rect);
  dc.SelectObject(oldBrush);
  // Only the five pen styles have a sample; the empty selection field (-1)
  // has its background alone.
  if (style >= 0 && style < PenStyleCount) {
    // Transparent mode keeps the gaps of dashed and dotted pens from being filled with the
    // background colour. The old mode is restored after the line.
    const gui::TBkMode oldMode = dc.SetBkMode(gui::TBkMode::Transparent);
    dc.SelectObject(gui::TPen{selected ? gui::SysHighlightText : dc.GetState().TextColor, 1,
                              static_cast<gui::TPenStyle>(style)});
    // For the item (0, 0, 100, 16) the middle is 8. DrawLinePiece with width 2 then draws lines at
    // y = 7 and y = 8, running from x = 4 to x = 96.
    const int middle = (rect.top + rect.bottom) / 2;
    DrawLinePiece(dc, {rect.left + 5, middle}, {rect.right - 5, middle}, 2);
    dc.SetBkMode(oldMode);
  }
  // The caller's pen is restored only here, after the null pen and the styled line pen have both
  // been used.
  dc.SelectObject(oldPen);
}

const QString TFontCombo::DefaultEntry = QStringLiteral("<default>");

// The default entry is added first and the families follow in the order the font database returns
// them; a sorted combo style reorders them. SetText then shows the default entry.
void TFontCombo::SetupWindow() {
  gui::TComboBox::SetupWindow();
  AddString(DefaultEntry);
  for (const QString& family : QFontDatabase::families()) AddString(family);
  SetText(DefaultEntry);
}

void DrawLinePiece(gui::TDC& dc, const gui::TPoint& p1, const gui::TPoint& p2, int width) {
  // Here k is half the width, rounded down: width 1 gives 0, width 2 gives 1 and width 3 gives 1.
  // The offsets run from -k to width-k-1, which is exactly width lines. A width of 0 leaves the
  // loop empty, so nothing is drawn.
  const int k = static_cast<int>(std::floor(width / 2.0));
  // A line counts as steep only when |dx| < |dy|. Steep lines are stacked side by side in x and
  // lengthened in y, while flat lines, 45 degrees included, are stacked in y and lengthened in x.
  if (std::abs(p2.x - p1.x) < std::abs(p2.y - p1.y)) {
    // The sign of e follows the direction of travel, so both ends are pushed outward by k. For
    // example, (5, 0) to (6, 10) at width 3 gives lines from (4, -1) to (5, 11) through (6, -1) to
    // (7, 11).
    const int e = p2.y > p1.y ? k : -k;
    for (int i = -k; i <= width - k - 1; ++i) {
      dc.MoveTo({p1.x + i, p1.y - e});
      dc.LineTo({p2.x + i, p2.y + e});
    }
  } else {
    // For a flat line the same rule applies along x. For example, (10, 5) to (0, 5) at width 2
    // gives e = -1, so the lines run from (11, 4) to (-1, 4) and from (11, 5) to (-1, 5).
    const int e = p2.x > p1.x ? k : -k;
    for (int i = -k; i <= width - k - 1; ++i) {
      dc.MoveTo({p1.x - e, p1.y + i});
      dc.LineTo({p2.x + e, p2.y + i});
    }
  }
}

void DrawFocusRect(gui::TDC& dc, const gui::TRect& rect) {
  // The Not raster operation inverts the pixels under the dotted frame, so a second draw restores
  // them. The null brush leaves the inside of the frame untouched.
  const gui::TRop2 oldRop = dc.SetROP2(gui::TRop2::Not);
  const gui::TPen oldPen = dc.SelectObject(gui::TPen{gui::TColor::Black, 1, gui::TPenStyle::Dot});
  const gui::TBrush oldBrush = dc.SelectObject(gui::TBrush::NullBrush());
  dc.Rectangle(rect);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldPen);
  dc.SetROP2(oldRop);
}

}  // namespace corvane::drawing
