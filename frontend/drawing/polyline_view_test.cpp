// Views of line shapes: their area, their drawing (wide styled lines as
// bundles of one-pixel lines) and their hit test.

#include "frontend/drawing/polyline_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "frontend/drawing/polyline.h"
#include "frontend/drawing/test_fixture.h"
#include "platform/gui/picture.h"

namespace corvane::drawing {
namespace {

using gui::TPicture;
using Line = std::vector<gui::TPoint>;

const ovista::TCreateViewInfo FreeView{ovista::ViewKind::InDrawingWindow, 0, nullptr, nullptr};

std::unique_ptr<TIntPolyline> IntLine(const Line& points, int width = 1, int style = 0) {
  auto line = std::make_unique<TIntPolyline>();
  for (const gui::TPoint& p : points) line->AddPoint(p);
  line->Width = width;
  line->Style = style;
  return line;
}

std::unique_ptr<TFloatPolyline> FloatLine(const std::vector<misc::TFloatPoint>& points, int width = 1,
                                          int style = 0) {
  auto line = std::make_unique<TFloatPolyline>();
  for (const misc::TFloatPoint& p : points) line->Points.Add(p);
  line->Width = width;
  line->Style = style;
  return line;
}

// The figures a view draws: each line with its pen.
struct TStroke {
  Line Points;
  gui::TPen Pen;
  friend bool operator==(const TStroke&, const TStroke&) = default;
};
std::vector<TStroke> Strokes(TDrawView& view, float scale) {
  gui::TMetaFileDC dc;
  view.Draw(dc, scale);
  std::vector<TStroke> strokes;
  for (const auto& record : dc.GetPicture().GetRecords()) {
    strokes.push_back({std::get<TPicture::TPolyline>(record.Figure).Points, record.State.Pen});
  }
  EXPECT_EQ(dc.GetState().Pen, gui::TPen{});  // the pen is put back
  return strokes;
}

void PrintTo(const TStroke& s, std::ostream* os) {
  for (const gui::TPoint& p : s.Points) *os << "(" << p.x << "," << p.y << ")";
  *os << " pen " << s.Pen.Color << "/" << s.Pen.Width << "/" << int(s.Pen.Style);
}

TEST(PolylineView, TheAreaSpansThePointsWidenedByHalfThePenWidth) {
  struct Case {
    const char* What;
    Line Points;
    int Width;
    gui::TRect Area;
  };
  const Case cases[] = {
      {"one point, width 1", {{10, 20}}, 1, {9, 19, 12, 22}},
      {"two points, width 3 (half rounds to 2)", {{30, 5}, {-4, 8}}, 3, {-6, 3, 33, 11}},
      {"width 2", {{0, 0}, {10, 10}}, 2, {-1, -1, 12, 12}},
      {"no point", {}, 1, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    auto line = IntLine(c.Points, c.Width);
    TIntPolylineView view(line.get(), FreeView);
    EXPECT_EQ(view.GetViewArea(), c.Area);
  }
}

TEST(PolylineView, TheAreaFollowsThePointsMovesAndResizesButNoOtherHint) {
  auto line = IntLine({{10, 10}});
  TIntPolylineView view(line.get(), FreeView);
  line->AddPoint({40, 30});
  EXPECT_EQ(view.GetViewArea(), (gui::TRect{9, 9, 42, 32}));
  line->Move({5, 5});
  EXPECT_EQ(view.GetViewArea(), (gui::TRect{14, 14, 47, 37}));
  // Halved about (15, 15): (15, 15) and (30, 25).
  line->Size({{15, 15, 45, 35}, {15, 15, 30, 25}, 0.5f, 0.5f});
  EXPECT_EQ(view.GetViewArea(), (gui::TRect{14, 14, 32, 27}));
  line->Width = 5;
  line->UpdateViews(1);
  EXPECT_EQ(view.GetViewArea(), (gui::TRect{14, 14, 32, 27}));
}

// Float points: the first point's coordinates cut toward zero, then left
// and top lowered to the cut value, right and bottom raised to the value
// rounded up from one half. (1.7, 2.2) gives (1, 2, 1, 2); (-0.6, 5.5)
// lowers nothing (cut: 0), raises the bottom to trunc(6.0) = 6; one more
// right and down and the width's 1 round it: (-1, 1, 3, 8).
TEST(PolylineView, TheAreaOfAFloatLineCutsAndRoundsItsPoints) {
  auto line = FloatLine({{1.7f, 2.2f}, {-0.6f, 5.5f}});
  TFloatPolylineView view(line.get(), FreeView);
  EXPECT_EQ(view.GetViewArea(), (gui::TRect{-1, 1, 3, 8}));
  auto dot = FloatLine({{1.7f, 2.2f}});
  TFloatPolylineView dotView(dot.get(), FreeView);
  EXPECT_EQ(dotView.GetViewArea(), (gui::TRect{0, 1, 3, 4}));
}

TEST(PolylineView, DrawsPlainLinesWithOnePenAndWideStyledLinesAsBundles) {
  const gui::COLORREF blue = gui::RGB(0, 0, 255);
  const auto pen = [](gui::COLORREF c, int w, gui::TPenStyle s) { return gui::TPen{c, w, s}; };
  struct Case {
    const char* What;
    Line Points;
    int Width, Style;
    float Scale;
    bool Selected;
    std::vector<TStroke> Strokes;
  };
  const Case cases[] = {
      {"dotted width 1 at scale 1: one styled pen", {{0, 0}, {10, 0}, {10, 5}}, 1, 2, 1.0f, false,
       {{{{0, 0}, {10, 0}, {10, 5}}, pen(blue, 1, gui::TPenStyle::Dot)}}},
      {"dashed width 3: three lines lengthened by one", {{0, 0}, {10, 0}}, 3, 1, 1.0f, false,
       {{{{-1, -1}, {11, -1}}, pen(blue, 1, gui::TPenStyle::Dash)},
        {{{-1, 0}, {11, 0}}, pen(blue, 1, gui::TPenStyle::Dash)},
        {{{-1, 1}, {11, 1}}, pen(blue, 1, gui::TPenStyle::Dash)}}},
      // W = 0.75: one line, its pen 0.75 rounded to 1; 10 x 0.25 = 2.5 rounds to 3.
      {"dashed width 3 at scale 0.25", {{0, 0}, {10, 0}}, 3, 1, 0.25f, false,
       {{{{0, 0}, {3, 0}}, pen(blue, 1, gui::TPenStyle::Dash)}}},
      // W = 2: offsets -1 and 0 across a steep segment, ends one further out.
      {"dash-dot width 2, steep", {{0, 0}, {1, 10}}, 2, 3, 1.0f, false,
       {{{{-1, -1}, {0, 11}}, pen(blue, 1, gui::TPenStyle::DashDot)},
        {{{0, -1}, {1, 11}}, pen(blue, 1, gui::TPenStyle::DashDot)}}},
      // W = 4: offsets -2 to 1, a segment running right to left and up.
      {"dotted width 4, backwards", {{10, 10}, {0, 8}}, 4, 2, 1.0f, false,
       {{{{12, 8}, {-2, 6}}, pen(blue, 1, gui::TPenStyle::Dot)},
        {{{12, 9}, {-2, 7}}, pen(blue, 1, gui::TPenStyle::Dot)},
        {{{12, 10}, {-2, 8}}, pen(blue, 1, gui::TPenStyle::Dot)},
        {{{12, 11}, {-2, 9}}, pen(blue, 1, gui::TPenStyle::Dot)}}},
      // Solid lines keep their width: 4 x 1.5 = 6; (3, 3) x 1.5 = (4.5, 4.5) rounds to (5, 5).
      {"solid width 4 at scale 1.5", {{3, 3}, {10, 2}}, 4, 0, 1.5f, false,
       {{{{5, 5}, {15, 3}}, pen(blue, 6, gui::TPenStyle::Solid)}}},
      {"selected shows light red", {{0, 0}, {10, 0}}, 1, 0, 1.0f, true,
       {{{{0, 0}, {10, 0}}, pen(gui::TColor::LtRed, 1, gui::TPenStyle::Solid)}}},
      {"one point: a polyline of one point", {{4, 4}}, 1, 0, 1.0f, false,
       {{{{4, 4}}, pen(blue, 1, gui::TPenStyle::Solid)}}},
      {"one point, wide and styled: nothing", {{4, 4}}, 3, 1, 1.0f, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    auto line = IntLine(c.Points, c.Width, c.Style);
    line->Color = blue;
    TIntPolylineView view(line.get(), FreeView);
    view.Select(c.Selected);
    EXPECT_EQ(Strokes(view, c.Scale), c.Strokes);
  }
}

// Float lines cut every coordinate toward zero after the offset is added in
// the wide path, and round from one half in the plain path.
TEST(PolylineView, FloatLinesCutTheirDeviceCoordinates) {
  const gui::TPen dash{gui::TColor::Black, 1, gui::TPenStyle::Dash};
  struct Case {
    const char* What;
    std::vector<misc::TFloatPoint> Points;
    int Width, Style;
    std::vector<TStroke> Strokes;
  };
  const Case cases[] = {
      // x: trunc(0.4 - 1) = 0, trunc(10.6 + 1) = 11; y: trunc(0.4 + i) for i = -1, 0, 1 gives 0, 0, 1.
      {"wide dashed", {{0.4f, 0.4f}, {10.6f, 0.4f}}, 3, 1,
       {{{{0, 0}, {11, 0}}, dash}, {{{0, 0}, {11, 0}}, dash}, {{{0, 1}, {11, 1}}, dash}}},
      {"plain", {{0.4f, 0.4f}, {10.6f, 2.5f}}, 1, 0, {{{{0, 0}, {11, 3}}, gui::TPen{}}}},
      {"one point draws nothing", {{5.0f, 5.0f}}, 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    auto line = FloatLine(c.Points, c.Width, c.Style);
    TFloatPolylineView view(line.get(), FreeView);
    EXPECT_EQ(Strokes(view, 1.0f), c.Strokes);
  }
}

// The tolerance is the width + 2 world units; a point beyond an end of the
// line does not hit even within the tolerance of that end.
TEST(PolylineView, HitsWithinTheWidthPlusTwoAlongTheSegments) {
  struct Case {
    const char* What;
    Line Points;
    int Width;
    gui::TPoint At;
    bool Hit;
  };
  const Case cases[] = {
      {"2 beside", {{0, 0}, {10, 0}}, 1, {5, 2}, true},
      {"3 beside", {{0, 0}, {10, 0}}, 1, {5, 3}, false},
      {"beyond the end", {{0, 0}, {10, 0}}, 1, {12, 0}, false},
      {"before the start", {{0, 0}, {10, 0}}, 1, {-1, 0}, false},
      {"on the end point", {{0, 0}, {10, 0}}, 1, {10, 2}, true},
      {"second segment", {{0, 0}, {10, 0}, {10, 20}}, 1, {12, 15}, true},
      {"wide pen", {{0, 0}, {10, 0}}, 5, {5, 6}, true},
      {"one point, 2.83 away", {{0, 0}}, 1, {2, 2}, true},
      {"one point, 3 away", {{0, 0}}, 1, {3, 0}, false},
      {"two equal points", {{5, 5}, {5, 5}}, 1, {6, 6}, true},
      {"two equal points, far", {{5, 5}, {5, 5}}, 1, {9, 5}, false},
      {"no points", {}, 1, {0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    auto line = IntLine(c.Points, c.Width);
    TIntPolylineView view(line.get(), FreeView);
    EXPECT_EQ(view.IsThatYou(c.At), c.Hit);
  }
  // Float points are rounded to whole units first: (0.4, 0.4) to (10.4, 0.4)
  // is the segment (0, 0) to (10, 0).
  auto curve = FloatLine({{0.4f, 0.4f}, {10.4f, 0.4f}});
  TFloatPolylineView view(curve.get(), FreeView);
  EXPECT_TRUE(view.IsThatYou({5, 2}));
  EXPECT_FALSE(view.IsThatYou({5, 3}));
  EXPECT_FALSE(view.IsThatYou({11, 0}));
}

// A line read from a document, whose extent says nothing of its points, is
// painted in a new window and found by the window's hit test.
TEST(PolylineView, ALineShownInAWindowIsPaintedWhereItsPointsAre) {
  testing::DrawingFixture f;
  auto* line = new TIntPolyline(&f.Picture);
  line->AddPoint({100, 100});
  line->AddPoint({200, 100});
  line->AddPoint({200, 150});
  line->SetUnderConstruction(false);
  f.Picture.UpdateViews(0);
  auto* view = dynamic_cast<TIntPolylineView*>(f.Window->RootView().FindChildView(*line));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetViewArea(), (gui::TRect{99, 99, 202, 152}));
  EXPECT_EQ(f.Window->HitView({150, 102}), view);
  EXPECT_EQ(f.Window->HitView({150, 125}), nullptr);
  f.Window->Invalidate();  // as when the window first shows
  QApplication::processEvents();
  const QImage shown = f.Widget()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(150, 100), QColor(Qt::black));
  EXPECT_EQ(shown.pixelColor(200, 125), QColor(Qt::black));
  EXPECT_EQ(shown.pixelColor(150, 125), QColor(Qt::white));
}

}  // namespace
}  // namespace corvane::drawing
