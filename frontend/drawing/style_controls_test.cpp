/*
 * Tests the style lists against a dialog built from an in-memory template that holds one colour,
 * hatch, pen-style and font list. Item drawing is checked by painting into a metafile context and
 * comparing each recorded figure with the context state it was drawn with. The last test paints
 * the real widgets and reads back their pixels. In the fixture the controls are attached to the
 * dialog before Create runs, which is when they fill themselves.
 */
#include "frontend/drawing/style_controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <functional>
#include <variant>

#include "platform/gui/dialog.h"
#include "platform/gui/picture.h"
#include "platform/gui/resources.h"

namespace corvane::drawing {
namespace {

using gui::TPicture;
using K = gui::TControlKind;

// The ids 301 to 304 match the ids the fixture gives the four controls. Only the font list has the
// Sorted style.
constexpr gui::TControlTemplate StyleControls[] = {
    {301, K::ComboBox, "", 10, 10, 80, 80, gui::Style::DropDownList},
    {302, K::ComboBox, "", 10, 30, 80, 80, gui::Style::DropDownList},
    {303, K::ComboBox, "", 10, 50, 80, 80, gui::Style::DropDownList},
    {304, K::ComboBox, "", 10, 70, 80, 80, gui::Style::DropDownList | gui::Style::Sorted},
};
constexpr gui::TDialogTemplate StyleDialog{"Styles", 120, 100, "MS Sans Serif", 8, StyleControls};

// The module is built once and registers the template as dialog 1, which is the id the fixture's
// dialog asks for.
gui::TModule& StyleModule() {
  static gui::TModule module = [] {
    gui::TModule m("styles.dll");
    m.AddDialog(1, StyleDialog);
    return m;
  }();
  return module;
}

// A dialog with one list of each kind.
struct StyleDialogFixture {
  // The constructor body runs after every member initialiser, so all four controls already belong
  // to the dialog when Create is called.
  StyleDialogFixture() { EXPECT_TRUE(Dialog.Create()); }
  gui::TDialog Dialog{nullptr, 1, &StyleModule()};
  TColorCombo* Colors = new TColorCombo(&Dialog, 301);
  THatchCombo* Hatches = new THatchCombo(&Dialog, 302);
  TLineStyleCombo* Styles = new TLineStyleCombo(&Dialog, 303);
  TFontCombo* Fonts = new TFontCombo(&Dialog, 304);
};

// Draws into a fresh metafile context and returns what it recorded, so a check can count the
// figures or inspect each one.
std::vector<TPicture::TRecord> Records(const std::function<void(gui::TDC&)>& draw) {
  gui::TMetaFileDC dc;
  draw(dc);
  return dc.GetPicture().GetRecords();
}

TEST(ColorSet, HoldsTheSixteenStandardColoursInOrder) {
  struct Case {
    int Red, Green, Blue;
  };
  const Case table[16] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},   {0, 0, 128},   {128, 0, 128},
                          {0, 128, 128},   {128, 128, 128}, {192, 192, 192}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
                          {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  const TColorSet colors;
  ASSERT_EQ(colors.GetItemsInContainer(), 16);
  // Each index is checked in both directions: the index gives the expected colour, and Find on
  // that colour gives the index back.
  for (int i = 0; i < 16; ++i) {
    // Red in the low byte, then green, then blue, the high byte 0.
    const gui::COLORREF expected = static_cast<gui::COLORREF>(table[i].Red) |
                                   (static_cast<gui::COLORREF>(table[i].Green) << 8) |
                                   (static_cast<gui::COLORREF>(table[i].Blue) << 16);
    EXPECT_EQ(colors[i], expected) << "index " << i;
    EXPECT_EQ(colors.Find(expected), i);
  }
  // Red is stored in the low byte, so dark red at index 1 reads 0x000080 and full blue at index 12
  // reads 0xFF0000.
  EXPECT_EQ(colors[1], 0x000080u);
  EXPECT_EQ(colors[12], 0xFF0000u);
  // A colour that is not in the table gives -1.
  EXPECT_EQ(colors.Find(gui::RGB(1, 2, 3)), -1);
}

TEST(StyleLists, SetUpOneBlankItemPerEntryAndChooseNothing) {
  StyleDialogFixture f;
  struct Case {
    gui::TOwnerDrawComboBox* List;
    int Items;
  };
  // All three sample lists hold only blank items, start with no selection and have a 16-pixel
  // selection field. The counts are 16 colours, 6 hatches and 5 pen styles.
  for (const Case& c : {Case{f.Colors, 16}, Case{f.Hatches, 6}, Case{f.Styles, 5}}) {
    ASSERT_EQ(c.List->GetCount(), c.Items);
    for (int i = 0; i < c.Items; ++i) EXPECT_EQ(c.List->GetString(i), " ");
    EXPECT_EQ(c.List->GetSelIndex(), -1);
    EXPECT_EQ(c.List->GetItemHeight(-1), 16);
  }
}

TEST(StyleLists, FontListHoldsTheDefaultEntryBesideTheFamiliesAndShowsIt) {
  StyleDialogFixture f;
  const QStringList families = QFontDatabase::families();
  // The count is one more than the number of families because of the default entry.
  EXPECT_EQ(f.Fonts->GetCount(), families.size() + 1);
  EXPECT_GE(f.Fonts->FindExactString("<default>"), 0);
  for (const QString& family : families) EXPECT_GE(f.Fonts->FindExactString(family), 0) << family.toStdString();
  EXPECT_EQ(f.Fonts->GetText(), "<default>");
}

// The background of an item spans one pixel beyond its right edge and is
// drawn without outline; the sample sits 4 pixels in from the sides, 2 from
// the top and 3 from the bottom, outlined with the context's pen.
TEST(StyleLists, ColourAndHatchItemsDrawBackgroundAndSample) {
  StyleDialogFixture f;
  const gui::TRect rect{0, 0, 100, 16};
  struct Case {
    const char* What;
    gui::TOwnerDrawComboBox* List;
    int Item;
    unsigned Action, State;
    gui::COLORREF Background;
    bool HasSample;
    gui::TBrush Sample;
  };
  const gui::COLORREF window = gui::TColor::SysWindow, highlight = gui::SysHighlight;
  // Item -1 is the empty selection field and item 6 is one past the hatches; both draw the
  // background alone, as a single record.
  const Case cases[] = {
      {"red", f.Colors, 9, gui::OdAction::DrawEntire, 0, window, true, gui::TBrush::Solid(gui::RGB(255, 0, 0))},
      {"selected olive", f.Colors, 3, gui::OdAction::Select, gui::OdState::Selected, highlight, true,
       gui::TBrush::Solid(gui::RGB(128, 128, 0))},
      {"white", f.Colors, 15, gui::OdAction::DrawEntire, 0, window, true, gui::TBrush::Solid(gui::RGB(255, 255, 255))},
      {"empty colour field", f.Colors, -1, gui::OdAction::DrawEntire, 0, window, false, {}},
      {"cross hatch", f.Hatches, 4, gui::OdAction::DrawEntire, 0, window, true,
       gui::TBrush::Hatched(gui::THatch::Cross, gui::TColor::Black)},
      {"selected horizontal", f.Hatches, 0, gui::OdAction::Select, gui::OdState::Selected, highlight, true,
       gui::TBrush::Hatched(gui::THatch::Horizontal, gui::TColor::Black)},
      {"no seventh hatch", f.Hatches, 6, gui::OdAction::DrawEntire, 0, window, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // A distinct pen is selected before each draw so the sample's outline can be recognised as the
    // caller's pen and checked to be restored afterwards.
    const gui::TPen pen{gui::RGB(1, 2, 3), 1};
    gui::TMetaFileDC dc;
    dc.SelectObject(pen);
    c.List->DrawItem(dc, {c.Item, c.Action, c.State, rect});
    const auto& records = dc.GetPicture().GetRecords();
    ASSERT_EQ(records.size(), c.HasSample ? 2u : 1u);
    // The background is widened by one pixel on the right, from the item's 100 to 101.
    EXPECT_EQ(std::get<TPicture::TRectangle>(records[0].Figure).Rect, (gui::TRect{0, 0, 101, 16}));
    EXPECT_EQ(records[0].State.Pen.Style, gui::TPenStyle::Null);
    EXPECT_EQ(records[0].State.Brush, gui::TBrush::Solid(c.Background));
    if (c.HasSample) {
      EXPECT_EQ(std::get<TPicture::TRectangle>(records[1].Figure).Rect, (gui::TRect{4, 2, 96, 13}));
      EXPECT_EQ(records[1].State.Brush, c.Sample);
      EXPECT_EQ(records[1].State.Pen, pen);
    }
    // The context's tools are as they were.
    EXPECT_EQ(dc.GetState().Pen, pen);
    // The brush goes back to the default, since the test never selected one before drawing.
    EXPECT_EQ(dc.GetState().Brush, gui::TBrush{});
  }
  // A focus change draws nothing in these lists.
  EXPECT_TRUE(Records([&](gui::TDC& dc) { f.Colors->DrawItem(dc, {2, gui::OdAction::Focus, gui::OdState::Focus, rect}); }).empty());
}

// The pen-style sample of the item rectangle (0, 0, 100, 16): the middle is
// m = 8, so the two lines lie at y = 7 and 8, from x = 5 - 1 to 95 + 1.
TEST(StyleLists, PenStyleItemsDrawTwoStyledLinesAcrossTheMiddle) {
  StyleDialogFixture f;
  const gui::TRect rect{0, 0, 100, 16};
  struct Case {
    const char* What;
    int Item;
    unsigned Action, State;
    gui::COLORREF Background, Line;
    gui::TPenStyle Style;
    bool Focus;
  };
  // Distinct text and background colours let the checks tell an unselected item's colours apart
  // from the system highlight colours.
  const gui::COLORREF text = gui::RGB(10, 20, 30), back = gui::RGB(200, 210, 220);
  const Case cases[] = {
      {"solid", 0, gui::OdAction::DrawEntire, 0, back, text, gui::TPenStyle::Solid, false},
      {"dash-dot-dot", 4, gui::OdAction::DrawEntire, 0, back, text, gui::TPenStyle::DashDotDot, false},
      {"selected dot", 2, gui::OdAction::Select, gui::OdState::Selected, gui::SysHighlight,
       gui::SysHighlightText, gui::TPenStyle::Dot, false},
      {"dash with focus", 1, gui::OdAction::DrawEntire, gui::OdState::Selected | gui::OdState::Focus,
       gui::SysHighlight, gui::SysHighlightText, gui::TPenStyle::Dash, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    gui::TMetaFileDC dc;
    dc.SetTextColor(text);
    dc.SetBkColor(back);

    f.Styles->DrawItem(dc, {c.Item, c.Action, c.State, rect});
    const auto& records = dc.GetPicture().GetRecords();
    // Each item records a background and two line pieces; an item with the focus adds the inverted
    // frame as a fourth record.
    ASSERT_EQ(records.size(), c.Focus ? 4u : 3u);
    EXPECT_EQ(std::get<TPicture::TRectangle>(records[0].Figure).Rect, rect);
    EXPECT_EQ(records[0].State.Brush, gui::TBrush::Solid(c.Background));
    for (int i = 1; i <= 2; ++i) {
      // With the middle at 8 and width 2, the lines lie at y = 7 and y = 8.
      const int y = 6 + i;
      EXPECT_EQ(std::get<TPicture::TPolyline>(records[i].Figure).Points,
                (std::vector<gui::TPoint>{{4, y}, {96, y}}));
      EXPECT_EQ(records[i].State.Pen, (gui::TPen{c.Line, 1, c.Style}));
      EXPECT_EQ(records[i].State.BkMode, gui::TBkMode::Transparent);
    }
    if (c.Focus) {
      EXPECT_EQ(std::get<TPicture::TRectangle>(records[3].Figure).Rect, rect);
      EXPECT_EQ(records[3].State.Rop, gui::TRop2::Not);
    }
    // The background mode returns to opaque once the transparent mode used for the line is undone.
    EXPECT_EQ(dc.GetState().BkMode, gui::TBkMode::Opaque);
    EXPECT_EQ(dc.GetState().Pen, gui::TPen{});
  }
  // A focus change alone toggles the focus frame and nothing else.
  const auto focus = Records([&](gui::TDC& dc) { f.Styles->DrawItem(dc, {1, gui::OdAction::Focus, gui::OdState::Focus, rect}); });
  // A focus action alone records only the inverting frame, with no background and no lines.
  ASSERT_EQ(focus.size(), 1u);
  EXPECT_EQ(focus[0].State.Rop, gui::TRop2::Not);
  // The empty selection field shows its background alone.
  EXPECT_EQ(Records([&](gui::TDC& dc) { f.Styles->DrawItem(dc, {-1, gui::OdAction::DrawEntire, 0, rect}); }).size(), 1u);
}

TEST(DrawLinePiece, DrawsParallelPixelLinesLengthenedByHalfTheWidth) {
  using Line = std::vector<gui::TPoint>;
  struct Case {
    const char* What;
    gui::TPoint From, To;
    int Width;
    std::vector<Line> Lines;
  };
  // k = floor(w / 2); offsets -k .. w - k - 1; ends moved out by k.
  const Case cases[] = {
      {"width 1 is the line itself", {0, 0}, {10, 0}, 1, {{{0, 0}, {10, 0}}}},
      {"width 2, left to right", {0, 5}, {10, 5}, 2, {{{-1, 4}, {11, 4}}, {{-1, 5}, {11, 5}}}},
      {"width 2, right to left", {10, 5}, {0, 5}, 2, {{{11, 4}, {-1, 4}}, {{11, 5}, {-1, 5}}}},
      {"width 3, steep downwards", {5, 0}, {6, 10}, 3,
       {{{4, -1}, {5, 11}}, {{5, -1}, {6, 11}}, {{6, -1}, {7, 11}}}},
      {"width 2, steep upwards", {5, 10}, {5, 0}, 2, {{{4, 11}, {4, -1}}, {{5, 11}, {5, -1}}}},
      {"45 degrees counts as flat", {0, 0}, {4, 4}, 2, {{{-1, -1}, {5, 3}}, {{-1, 0}, {5, 4}}}},
      {"width 0 draws nothing", {0, 0}, {10, 0}, 0, {}},
  };
  // In the 45-degree case |dx| equals |dy|, so the line is treated as flat. With k = 1 its ends
  // move by 1 in x and the two lines are offset by -1 and 0 in y.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const auto records = Records([&](gui::TDC& dc) { DrawLinePiece(dc, c.From, c.To, c.Width); });
    // The number of records equals the width, one per pixel line, so width 0 yields none.
    ASSERT_EQ(records.size(), c.Lines.size());
    for (std::size_t i = 0; i < records.size(); ++i)
      EXPECT_EQ(std::get<TPicture::TPolyline>(records[i].Figure).Points, c.Lines[i]);
  }
}

// The real lists paint their samples: an item of the dropped list through
// the list's delegate, the choice in the closed box's selection field.
TEST(StyleLists, TheWidgetsPaintTheSamples) {
  StyleDialogFixture f;
  auto* combo = qobject_cast<QComboBox*>(f.Colors->GetWidget());
  ASSERT_NE(combo, nullptr);
  QImage item(100, 16, QImage::Format_RGB32);
  item.fill(Qt::black);
  {
    QPainter painter(&item);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 100, 16);
    // The delegate paints item 9, which is red, into a black 100 by 16 image. The middle pixel
    // falls inside the sample, while x = 1 lies in the background, outside the sample's 4-pixel
    // inset.
    combo->itemDelegate()->paint(&painter, option, combo->model()->index(9, 0));
  }
  EXPECT_EQ(item.pixelColor(50, 8), QColor(255, 0, 0));
  EXPECT_EQ(item.pixelColor(1, 8), QColor(255, 255, 255));

  // Selecting item 12, which is blue, and showing the dialog lets the closed box's field be
  // grabbed; a point a third of the way across lies inside its sample.
  f.Colors->SetSelIndex(12);
  f.Dialog.GetWidget()->show();
  const QImage field = combo->grab().toImage();
  EXPECT_EQ(field.pixelColor(combo->width() / 3, combo->height() / 2), QColor(0, 0, 255));
}

}  // namespace
}  // namespace corvane::drawing
