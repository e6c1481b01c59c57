// The polyline tool driven with the mouse in a drawing window: points by
// press and release, the rubber band, taking points back with the right
// button, ending with a double click.

#include "frontend/drawing/polyline_tool.h"

#include <gtest/gtest.h>

#include "frontend/drawing/polyline.h"
#include "frontend/drawing/polyline_view.h"
#include "frontend/drawing/test_fixture.h"

namespace corvane::drawing {
namespace {

using Stage = TPolylineTool::TStage;
using Line = std::vector<gui::TPoint>;

class PolylineTool : public ::testing::Test, public testing::DrawingFixture {
 protected:
  PolylineTool() {
    Window->AddTool(new TPolylineTool(ToolId::Polyline, 0, Window.get(), &GetDrawModule()));
    Tool = dynamic_cast<TPolylineTool*>(Window->FindTool(ToolId::Polyline));
    Window->SelectTool(ToolId::Polyline);
  }
  void Press(const QPoint& p) { QTest::mousePress(Widget(), Qt::LeftButton, Qt::NoModifier, p); }
  void Release(const QPoint& p) { QTest::mouseRelease(Widget(), Qt::LeftButton, Qt::NoModifier, p); }
  void Click(const QPoint& p) { QTest::mouseClick(Widget(), Qt::LeftButton, Qt::NoModifier, p); }
  // What the platform delivers for a double click: a click, then the
  // double click and its release.
  void DoubleClick(const QPoint& p) {
    Click(p);
    QTest::mouseDClick(Widget(), Qt::LeftButton, Qt::NoModifier, p);
  }
  void RightClick(const QPoint& p) { QTest::mouseClick(Widget(), Qt::RightButton, Qt::NoModifier, p); }
  std::vector<TIntPolyline*> Lines() const {
    std::vector<TIntPolyline*> lines;
    for (ovista::TCirraDoc* child : Picture.Children()) {
      if (auto* line = dynamic_cast<TIntPolyline*>(child)) lines.push_back(line);
    }
    return lines;
  }
  TPolylineTool* Tool = nullptr;
};

TEST_F(PolylineTool, DrawsALinePointByPointAndEndsWithADoubleClick) {
  ASSERT_NE(Tool, nullptr);
  ASSERT_EQ(Window->GetCurrentTool(), Tool);
  Press({10, 10});
  ASSERT_EQ(Lines().size(), 1u);
  TIntPolyline* line = Lines()[0];
  EXPECT_TRUE(line->IsUnderConstruction());
  EXPECT_EQ(Tool->GetStage(), Stage::Pressed);
  EXPECT_EQ(gui::TWindow::GetCapture(), Window.get());
  QTest::mouseMove(Widget(), {30, 12});
  EXPECT_EQ(Tool->GetStage(), Stage::Dragging);
  EXPECT_EQ(Tool->GetCurrent(), (gui::TPoint{30, 10}));  // on the grid
  QTest::mouseMove(Widget(), {48, 11});
  Release({50, 10});
  EXPECT_EQ(Tool->GetStage(), Stage::Waiting);
  EXPECT_EQ(Tool->GetAnchor(), (gui::TPoint{50, 10}));
  Click({50, 40});
  DoubleClick({90, 40});
  EXPECT_EQ(line->Points(), (Line{{10, 10}, {50, 10}, {50, 40}, {90, 40}}));
  EXPECT_FALSE(line->IsUnderConstruction());
  EXPECT_EQ(Tool->GetStage(), Stage::Idle);
  EXPECT_EQ(Tool->GetShape(), nullptr);
  EXPECT_EQ(gui::TWindow::GetCapture(), nullptr);
  EXPECT_EQ(Window->GetDCClaims(), 0);
  // The finished line is shown and found where it runs.
  auto* view = dynamic_cast<TIntPolylineView*>(Window->RootView().FindChildView(*line));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetViewArea(), (gui::TRect{9, 9, 92, 42}));
  EXPECT_EQ(Window->HitView({70, 41}), view);
  // The next press starts another line.
  Click({200, 200});
  EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(PolylineTool, EveryPointLiesOnTheGrid) {
  Press({12, 9});
  Release({47, 13});
  Click({51, 44});
  DoubleClick({86, 36});
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0]->Points(), (Line{{10, 10}, {50, 10}, {50, 40}, {90, 40}}));
}

TEST_F(PolylineTool, RightClicksTakeThePointsBackAndThenTheLine) {
  Click({100, 100});
  ASSERT_EQ(Lines().size(), 1u);
  TIntPolyline* line = Lines()[0];
  // A single click gives a line of two equal points.
  EXPECT_EQ(line->Points(), (Line{{100, 100}, {100, 100}}));
  Click({150, 100});
  EXPECT_EQ(line->Points().size(), 3u);
  RightClick({150, 100});
  EXPECT_EQ(line->Points(), (Line{{100, 100}, {100, 100}}));
  EXPECT_EQ(Tool->GetAnchor(), (gui::TPoint{100, 100}));
  EXPECT_EQ(Tool->GetStage(), Stage::Waiting);
  RightClick({150, 100});
  EXPECT_EQ(line->Points(), (Line{{100, 100}}));
  RightClick({150, 100});
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Window->RootView().ChildViews().size(), 0u);
  EXPECT_EQ(Window->GetFocusView(), nullptr);
  EXPECT_EQ(Tool->GetStage(), Stage::Idle);
  EXPECT_EQ(gui::TWindow::GetCapture(), nullptr);
  EXPECT_EQ(Window->GetDCClaims(), 0);
  // Without a line the right button does nothing; a new line can begin.
  RightClick({150, 100});
  Click({200, 200});
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0]->Points(), (Line{{200, 200}, {200, 200}}));
}

TEST_F(PolylineTool, GesturesTheStageDoesNotExpectChangeNothing) {
  // Idle: a release, a move and a double click's click-less parts.
  Release({30, 30});
  QTest::mouseMove(Widget(), {40, 40});
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Tool->GetStage(), Stage::Idle);
  // Pressed: a double click message does not end the line.
  Press({30, 30});
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(30, 30), Widget()->mapToGlobal(QPointF(30, 30)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Widget(), &dbl);
  EXPECT_EQ(Tool->GetStage(), Stage::Pressed);
  Release({30, 30});
  // Waiting: a move and a further release add nothing.
  QTest::mouseMove(Widget(), {80, 80});
  Release({80, 80});
  EXPECT_EQ(Lines()[0]->Points(), (Line{{30, 30}, {30, 30}}));
  EXPECT_EQ(Tool->GetStage(), Stage::Waiting);
}

TEST_F(PolylineTool, DraggingOutsideScrollsAndTheBandKeepsToTheLastPoint) {
  Click({100, 100});
  Press({390, 100});
  const gui::TPoint before = Window->ScrollPosition();
  QTest::mouseMove(Widget(), {380, 100});
  QTest::mouseMove(Widget(), {450, 100});  // beyond the right edge
  const gui::TPoint after = Window->ScrollPosition();
  EXPECT_GT(after.x, before.x);
  EXPECT_EQ(Tool->GetAnchor(), Window->WorldToScreen(gui::TPoint{100, 100}));
  EXPECT_EQ(Tool->GetAnchor().x, 100 - (after.x - before.x));
  Release({450, 100});
  DoubleClick({200, 200});
  ASSERT_EQ(Lines().size(), 1u);
  // The released point is the world point under the cursor after the scroll.
  const gui::TPoint end = Window->ScreenToWorld(gui::TPoint{450, 100}, true);
  EXPECT_EQ(Lines()[0]->Points()[2], end);
}

TEST_F(PolylineTool, APressWhereNoViewMakesALineIsIgnored) {
  // A tool whose id no view makes a shape for.
  Window->AddTool(new TPolylineTool(4711, 0, Window.get(), &GetDrawModule()));
  auto* other = dynamic_cast<TPolylineTool*>(Window->FindTool(4711));
  ASSERT_NE(other, nullptr);
  Window->SelectTool(other);
  Click({100, 100});
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(other->GetStage(), Stage::Idle);
  EXPECT_EQ(gui::TWindow::GetCapture(), nullptr);
  EXPECT_EQ(Window->GetDCClaims(), 0);
}

}  // namespace
}  // namespace corvane::drawing
