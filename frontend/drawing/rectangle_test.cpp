// Rectangles: the shape and its stream, its view's area, outline and hit
// test, and the rubber-band tool driven with the mouse.

#include "frontend/drawing/rectangle.h"

#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "frontend/drawing/test_fixture.h"
#include "platform/gui/picture.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"

namespace corvane::drawing::rectangle_test {
namespace {

using Line = std::vector<gui::TPoint>;
// The view kind for a drawing window, with the remaining fields zero and null. Each stand-alone
// view in these tests is built from it.
const ovista::TCreateViewInfo FreeView{ovista::ViewKind::InDrawingWindow, 0, nullptr, nullptr};

// The corners go through the setters, which tell the views, while the width and style are set
// directly. The defaults of 1 and 0 match a new rectangle's pen.
std::unique_ptr<TRectangle> Rect(gui::TPoint a, gui::TPoint b, int width = 1, int style = 0) {
  auto r = std::make_unique<TRectangle>();
  r->SetFirstPoint(a);
  r->SetSecondPoint(b);
  r->Width = width;
  r->Style = style;
  return r;
}

// A default-constructed rectangle still counts as under construction. Compare the read-back test,
// where a rectangle read from a stream is finished.
TEST(Rectangle, ANewRectangleHasTheDefaultPenAndCornersAtTheOrigin) {
  TRectangle r;
  EXPECT_EQ(r.Width, 1);
  EXPECT_EQ(r.Style, 0);
  EXPECT_TRUE(r.IsUnderConstruction());
  EXPECT_EQ(r.GetFirstPoint(), (gui::TPoint{0, 0}));
  EXPECT_EQ(r.GetSecondPoint(), (gui::TPoint{0, 0}));
}

// The area is the corners' bounding box grown outward. At width 1, (10, 10) and (30, 20) give (9,
// 9, 32, 22), which is one pixel out at the top left and two at the bottom right. Width 3 gives
// two and three, and the order of the corners does not matter.
TEST(Rectangle, TheAreaSpansTheCornersEitherWayRound) {
  struct Case {
    const char* What;
    gui::TPoint A, B;
    int Width;
    gui::TRect Area;
  };
  const Case cases[] = {
      {"first corner top left", {10, 10}, {30, 20}, 1, {9, 9, 32, 22}},
      {"first corner bottom right", {30, 20}, {10, 10}, 1, {9, 9, 32, 22}},
      {"width 3", {10, 10}, {30, 20}, 3, {8, 8, 33, 23}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    auto r = Rect(c.A, c.B, c.Width);
    TRectangleView view(r.get(), FreeView);
    EXPECT_EQ(view.GetViewArea(), c.Area);
  }
}

TEST(Rectangle, DrawsItsOutlineFromTheFirstCornerAtTheScale) {
  // Draws the view at scale 2 into a metafile context and collects each stroke. It checks that
  // every stroke uses light red when selected or the shape's colour otherwise, twice the width and
  // the shape's style, and that the pen is back to the default afterwards.
  const auto strokes = [](TRectangle& r, bool selected) {
    TRectangleView view(&r, FreeView);
    view.Select(selected);
    gui::TMetaFileDC dc;
    view.Draw(dc, 2.0f);
    std::vector<Line> lines;
    for (const auto& record : dc.GetPicture().GetRecords()) {
      lines.push_back(std::get<gui::TPicture::TPolyline>(record.Figure).Points);
      EXPECT_EQ(record.State.Pen, (gui::TPen{selected ? gui::TColor::LtRed : r.Color, 2 * r.Width,
                                             static_cast<gui::TPenStyle>(r.Style)}));
    }
    EXPECT_EQ(dc.GetState().Pen, gui::TPen{});
    return lines;
  };
  auto r = Rect({10, 10}, {30, 20});
  r->Color = gui::RGB(0, 128, 0);
  // Scale 2 maps (10, 10) and (30, 20) to (20, 20) and (60, 40). The outline starts at the first
  // corner, goes first to the other corner's y, then to its x, and then closes, making four
  // two-point strokes.
  EXPECT_EQ(strokes(*r, false), (std::vector<Line>{{{20, 20}, {20, 40}}, {{20, 40}, {60, 40}}, {{60, 40}, {60, 20}},
                                                  {{60, 20}, {20, 20}}}));
  // With the first corner at the bottom right, the outline starts at (60, 40) instead. Selected
  // and at width 3, the pen is light red, width 6, style 1.
  auto back = Rect({30, 20}, {10, 10}, 3, 1);  // a wide dashed pen is drawn as it is
  EXPECT_EQ(strokes(*back, true), (std::vector<Line>{{{60, 40}, {60, 20}}, {{60, 20}, {20, 20}}, {{20, 20}, {20, 40}},
                                                    {{20, 40}, {60, 40}}}));
}

// The tolerance is the width + 5 world units from an edge.
TEST(Rectangle, HitsNearItsEdgesButNotInside) {
  struct Case {
    const char* What;
    gui::TPoint A, B, At;
    bool Hit;
  };
  // At width 1 the reach is 6, but a point 5 outside the left edge hits while one 6 outside
  // misses, so the bound is exclusive. A point 7 past a corner along the top edge's line misses,
  // so the edges do not extend that far past their ends.
  const Case cases[] = {
      {"middle, 5 from two edges", {10, 10}, {30, 20}, {20, 15}, true},
      {"middle, 20 from every edge", {0, 0}, {40, 40}, {20, 20}, false},
      {"5 outside the left edge", {0, 0}, {40, 40}, {-5, 20}, true},
      {"6 outside the left edge", {0, 0}, {40, 40}, {-6, 20}, false},
      {"beyond a corner along an edge", {0, 0}, {40, 40}, {-7, 0}, false},
      {"on the bottom edge", {0, 0}, {40, 40}, {33, 40}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    auto r = Rect(c.A, c.B);
    TRectangleView view(r.get(), FreeView);
    EXPECT_EQ(view.IsThatYou(c.At), c.Hit);
  }
}

// The view is built before the move, so its area after the move shows that Move tells the views.
// The corners shift by (5, -10).
TEST(Rectangle, MovingAndResizingTakeTheCornersAndTheArea) {
  auto r = Rect({10, 10}, {30, 20});
  TRectangleView view(r.get(), FreeView);
  r->Move({5, -10});
  EXPECT_EQ(r->GetFirstPoint(), (gui::TPoint{15, 0}));
  EXPECT_EQ(r->GetSecondPoint(), (gui::TPoint{35, 10}));
  EXPECT_EQ(view.GetViewArea(), (gui::TRect{14, -1, 37, 12}));
  // Doubled about (15, 0): (15, 0) and (55, 20).
  r->Size({{15, 0, 35, 10}, {15, 0, 55, 20}, 2.0f, 2.0f});
  EXPECT_EQ(r->GetSecondPoint(), (gui::TPoint{55, 20}));
  // The area after resizing follows the same growth rule as at width 1: (15, 0) and (55, 20) give
  // (14, -1, 57, 22).
  EXPECT_EQ(view.GetViewArea(), (gui::TRect{14, -1, 57, 22}));
}

TEST(Rectangle, ReadsBackItsCornersAndPenFinished) {
  GetDrawModule();
  auto r = Rect({-3, 4}, {50, 60}, 2, 4);
  pstream::omemstream os;
  pstream::writePtr(os, r.get());
  ASSERT_TRUE(os.good());
  // The line part, then the corners: ..., width 2, style 4, (-3, 4), (50, 60).
  const std::vector<std::uint8_t> tail{2, 0, 0, 0, 4, 0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF, 4, 0, 0, 0,
                                       50, 0, 0, 0, 60, 0, 0, 0, 0x5D};
  // This size check keeps the subtraction below inside the buffer when only the last tail.size()
  // bytes are compared.
  ASSERT_GE(os.bytes().size(), tail.size());
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), os.bytes().end() - static_cast<long>(tail.size())));
  pstream::imemstream is(os.bytes());
  TRectangle* back = nullptr;
  pstream::readOwnedPtr(is, back);
  // readOwnedPtr returns a new object, which the unique_ptr takes over at once so it is freed even
  // when an assertion below ends the test early.
  std::unique_ptr<TRectangle> owner(back);
  ASSERT_TRUE(is.good());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetFirstPoint(), (gui::TPoint{-3, 4}));
  EXPECT_EQ(back->GetSecondPoint(), (gui::TPoint{50, 60}));
  EXPECT_EQ(back->Width, 2);
  EXPECT_EQ(back->Style, 4);
  // A rectangle read back from a stream is finished, unlike a newly constructed one.
  EXPECT_FALSE(back->IsUnderConstruction());
}

class RectangleTool : public ::testing::Test, public testing::DrawingFixture {
 protected:
  // The tool is added under its id, fetched back by that id, and selected so that the window
  // passes its mouse events to it.
  RectangleTool() {
    Window->AddTool(new TRectangleTool(testing::RectangleToolId, 0, Window.get(), &GetDrawModule()));
    Tool = dynamic_cast<TRectangleTool*>(Window->FindTool(testing::RectangleToolId));
    Window->SelectTool(Tool);
  }
  // Returns the picture's children that are rectangles, in child order.
  std::vector<TRectangle*> Rectangles() const {
    std::vector<TRectangle*> found;
    for (ovista::TCirraDoc* child : Picture.Children()) {
      if (auto* r = dynamic_cast<TRectangle*>(child)) found.push_back(r);
    }
    return found;
  }
  TRectangleTool* Tool = nullptr;
};

TEST_F(RectangleTool, ARubberBandSpansARectangleOnTheGrid) {
  ASSERT_NE(Tool, nullptr);
  // The press itself creates the rectangle, marks the tool as pressed and gives the mouse capture
  // to the window.
  QTest::mousePress(Widget(), Qt::LeftButton, Qt::NoModifier, {12, 18});
  ASSERT_EQ(Rectangles().size(), 1u);
  EXPECT_TRUE(Tool->IsPressed());
  EXPECT_EQ(gui::TWindow::GetCapture(), Window.get());
  QTest::mouseMove(Widget(), {33, 41});
  // In these cases points snap to the nearest multiple of 10: (12, 18) becomes (10, 20), (33, 41)
  // becomes (30, 40) and (47, 61) becomes (50, 60).
  EXPECT_EQ(Tool->GetAnchor(), (gui::TPoint{10, 20}));
  EXPECT_EQ(Tool->GetCurrent(), (gui::TPoint{30, 40}));
  QTest::mouseRelease(Widget(), Qt::LeftButton, Qt::NoModifier, {47, 61});
  TRectangle* r = Rectangles()[0];
  EXPECT_EQ(r->GetFirstPoint(), (gui::TPoint{10, 20}));
  EXPECT_EQ(r->GetSecondPoint(), (gui::TPoint{50, 60}));
  EXPECT_FALSE(Tool->IsPressed());
  EXPECT_EQ(gui::TWindow::GetCapture(), nullptr);
  // After the release the tool has ended its rubber-band drawing, so it holds no device-context
  // claims on the window.
  EXPECT_EQ(Window->GetDCClaims(), 0);
  auto* view = dynamic_cast<TRectangleView*>(Window->RootView().FindChildView(*r));
  ASSERT_NE(view, nullptr);
  // The area (9, 19, 52, 62) follows the width-1 growth rule around (10, 20) and (50, 60).
  EXPECT_EQ(view->GetViewArea(), (gui::TRect{9, 19, 52, 62}));
  // The point (50, 40) lies on the right edge, so the window's hit test finds this view.
  EXPECT_EQ(Window->HitView({50, 40}), view);
  // The outline is on the screen.
  Window->DeselectAll();
  Window->Invalidate();
  QApplication::processEvents();
  const QImage shown = Widget()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(30, 20), QColor(Qt::black));
  EXPECT_EQ(shown.pixelColor(50, 40), QColor(Qt::black));
  EXPECT_EQ(shown.pixelColor(30, 40), QColor(Qt::white));
  // The next press starts another rectangle.
  QTest::mouseClick(Widget(), Qt::LeftButton, Qt::NoModifier, {200, 200});
  EXPECT_EQ(Rectangles().size(), 2u);
}

TEST_F(RectangleTool, AReleaseWithoutAPressChangesNothing) {
  // With no press before it, the release adds no rectangle, leaves the tool unpressed and takes no
  // device context.
  QTest::mouseRelease(Widget(), Qt::LeftButton, Qt::NoModifier, {47, 61});
  EXPECT_TRUE(Rectangles().empty());
  EXPECT_FALSE(Tool->IsPressed());
  EXPECT_EQ(Window->GetDCClaims(), 0);
}

}  // namespace
}  // namespace corvane::drawing::rectangle_test
