// The tools by mouse gestures on the real window: rubber-band and click
// selection, dragging, zooming by band and popup, resizing by handles and a
// new shape by a click.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>

#include "frontend/drawing/draw_context.h"
#include "frontend/drawing/move_tools.h"
#include "frontend/drawing/test_fixture.h"
#include "frontend/drawing/tool_box.h"
#include "frontend/drawing/tools.h"
#include "platform/gui/picture.h"

namespace corvane::drawing {
namespace {

using testing::DrawingFixture;
using testing::TTestShape;
using testing::TTestShapeView;

// Three shapes on the drawing window: A and B side by side, and C below A. At the default scale of
// 1, pixels and world units coincide.
class Tools : public ::testing::Test, public DrawingFixture {
 protected:
  void SetUp() override {
    A = AddShape({20, 20, 60, 50});
    B = AddShape({100, 20, 140, 50});
    C = AddShape({20, 100, 60, 140});
  }
  // Maps shapes to their views in the given order, for comparison with Selected().
  std::vector<const ovista::TViewInWindow*> Views(std::initializer_list<const TTestShape*> shapes) const {
    std::vector<const ovista::TViewInWindow*> views;
    for (const TTestShape* shape : shapes) views.push_back(ViewOf(shape));
    return views;
  }
  // The current tool's id, or 0 when there is none.
  int Current() const { return Window->GetCurrentTool() ? Window->GetCurrentTool()->GetId() : 0; }
  // Clicks the real button in the window's first tool box, so the tool changes through its button,
  // as a user's click would change it.
  void ClickButton(int id) {
    QToolButton* button = Window->GetToolBox(0)->GadgetWithId(id)->GetButton();
    QTest::mouseClick(button, Qt::LeftButton);
  }
  TTestShape* A = nullptr;
  TTestShape* B = nullptr;
  TTestShape* C = nullptr;
};

TEST_F(Tools, TheBandFollowsOnlyBeyondTenPixelsAndSelectsWhatLiesWhollyInside) {
  auto* select = dynamic_cast<TSelectTool*>(Window->GetCurrentTool());
  ASSERT_NE(select, nullptr);
  // The press lands on empty space, so a band starts. (208, 209) is within ten pixels on both axes
  // and the band stays put; (211, 200) is 11 across and the band follows.
  QTest::mousePress(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
  QTest::mouseMove(Widget(), QPoint(208, 209));
  EXPECT_EQ(select->GetAreaRect(), (gui::TRect{200, 200, 200, 200}));
  QTest::mouseMove(Widget(), QPoint(211, 200));
  EXPECT_EQ(select->GetAreaRect(), (gui::TRect{200, 200, 211, 200}));
  QTest::mouseRelease(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(211, 200));
  // The release ends the gesture and frees the DC claim the band held.
  EXPECT_EQ(select->GetState(), 0);
  EXPECT_EQ(Window->GetDCClaims(), 0);

  struct Case {
    QPoint from, to;
    std::vector<const ovista::TViewInWindow*> selected;
  };
  // Each drag starts in empty space and first goes 15 pixels right, so the band follows, then ends
  // at the far corner; selection is by containment, with edges included.
  const Case cases[] = {
      {{10, 10}, {150, 60}, Views({A, B})},
      {{150, 60}, {10, 10}, Views({A, B})},  // spanned backwards
      {{60, 50}, {20, 20}, Views({A})},      // touching edges count as inside
      {{60, 50}, {21, 20}, {}},              // A sticks out by one unit
      {{5, 5}, {300, 200}, Views({A, B, C})},
  };
  for (const Case& c : cases) {
    Drag(Qt::LeftButton, c.from, {c.from + QPoint(15, 0), c.to});
    // A band never moves shapes.
    EXPECT_EQ(A->Extent, (gui::TRect{20, 20, 60, 50}));
    EXPECT_EQ(Selected(), c.selected) << c.from.x() << "," << c.from.y() << " to " << c.to.x() << "," << c.to.y();
  }
}

TEST_F(Tools, ClicksSelectAndShiftClicksAddOrRemove) {
  struct Step {
    QPoint at;
    Qt::KeyboardModifiers keys;
    std::vector<const ovista::TViewInWindow*> selected;
  };
  // Each step builds on the previous selection. A plain click on an unselected view replaces the
  // selection, and a Shift click adds it; a click on an already selected view removes it with
  // Shift, and clears everything without.
  const Step steps[] = {
      {{30, 30}, Qt::NoModifier, Views({A})},
      {{110, 30}, Qt::NoModifier, Views({B})},
      {{30, 30}, Qt::ShiftModifier, Views({A, B})},
      {{110, 30}, Qt::ShiftModifier, Views({A})},     // selected already: removed
      {{30, 110}, Qt::ShiftModifier, Views({A, C})},
      {{30, 30}, Qt::NoModifier, {}},                  // selected already, no Shift: all go
      {{30, 110}, Qt::NoModifier, Views({C})},
      {{300, 250}, Qt::NoModifier, {}},                // empty space
  };
  for (const Step& s : steps) {
    QTest::mouseClick(Widget(), Qt::LeftButton, s.keys, s.at);
    EXPECT_EQ(Selected(), s.selected) << s.at.x() << "," << s.at.y() << " shift " << (s.keys != Qt::NoModifier);
  }
  // A plain click on unselected A also makes A the focus view.
  QTest::mouseClick(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
  EXPECT_EQ(Window->GetFocusView(), ViewOf(A));
}

TEST_F(Tools, TheMoveToolTakesADragOverBeyondThreePixelsAndHandsBack) {
  // The first click selects A, so the next press hits a selected view.
  QTest::mouseClick(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
  QTest::mousePress(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
  // (3, 3) is not beyond three pixels on either axis, so the select tool keeps the gesture.
  QTest::mouseMove(Widget(), QPoint(33, 33));
  EXPECT_EQ(Current(), ToolId::Select);
  EXPECT_EQ(A->Extent, (gui::TRect{20, 20, 60, 50}));
  // (4, 0) is beyond, so the move tool takes over from the original anchor (30, 30) and moves A 4
  // right at once.
  QTest::mouseMove(Widget(), QPoint(34, 30));
  EXPECT_EQ(Current(), ToolId::Move);
  EXPECT_EQ(A->Extent, (gui::TRect{24, 20, 64, 50}));
  EXPECT_TRUE(Window->Flags() & DrawFlag::Dragging);
  QTest::mouseMove(Widget(), QPoint(44, 45));
  QTest::mouseRelease(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(44, 45));
  EXPECT_EQ(Current(), ToolId::Select);
  // A moved by the total (14, 15) from the press, and the release handed control back to the
  // select tool.
  EXPECT_EQ(A->Extent, (gui::TRect{34, 35, 74, 65}));
  EXPECT_EQ(ViewOf(A)->GetViewArea(), A->Extent);
  EXPECT_EQ(B->Extent, (gui::TRect{100, 20, 140, 50}));  // not selected
  EXPECT_FALSE(Window->Flags() & DrawFlag::Dragging);
  EXPECT_EQ(Window->GetDCClaims(), 0);
  // One report at the end of the move, with dy 15 in the upper 16 bits and dx 14 in the lower.
  EXPECT_EQ(Root().Moves, std::vector<gui::TParam2>{(15 << 16) + 14});

  // After the drag the window paints the shape at its new place.
  gui::TMetaFileDC dc;
  // Painting into a metafile records the figures, so A's rectangle can be found at its new place.
  Window->Paint(dc, true, Window->GetClientRect());
  bool found = false;
  for (const auto& record : dc.GetPicture().GetRecords()) {
    if (const auto* r = std::get_if<gui::TPicture::TRectangle>(&record.Figure)) found |= r->Rect == gui::TRect{34, 35, 74, 65};
  }
  EXPECT_TRUE(found);
}

TEST_F(Tools, TheEndOfAMoveTellsTheDisplacementPackedAndWhole) {
  // dx, dy in 16 bits each: (3 << 16) + (-5 & 0xFFFF) = 0x3FFFB.
  QTest::mouseClick(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
  // (30, 30) to (25, 33) passes the threshold in one step: A moves (-5, 3).
  Drag(Qt::LeftButton, {30, 30}, {{25, 33}});
  EXPECT_EQ(A->Extent, (gui::TRect{15, 23, 55, 53}));
  ASSERT_EQ(Root().Moves.size(), 1u);
  EXPECT_EQ(Root().Moves[0], 0x3FFFB);
  EXPECT_EQ(Window->GetLastDisplacement(), (gui::TPoint{-5, 3}));

  // 380 pixels at a scale of 0.01 are 38000 units: beyond 16 bits, whole in
  // the window.
  Window->SetScale(0.01f);
  // At scale 0.01 this 2000-unit square covers 20 pixels from the origin, so the click at (5, 5)
  // hits it.
  TTestShape* big = AddShape({0, 0, 2000, 2000});
  QTest::mouseClick(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  ASSERT_EQ(Selected(), Views({big}));
  Drag(Qt::LeftButton, {10, 10}, {{390, 10}});
  EXPECT_EQ(big->Extent, (gui::TRect{38000, 0, 40000, 2000}));
  EXPECT_EQ(Root().Moves.back(), 38000);  // cut to 16 bits it reads -27536
  EXPECT_EQ(Window->GetLastDisplacement(), (gui::TPoint{38000, 0}));
}

TEST_F(Tools, DraggingPastTheEdgeScrollsAndTheShapeStaysUnderTheMouse) {
  QTest::mouseClick(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
  // The move tool takes over at (60, 30): A moves 30 units. At (420, 30)
  // the mouse is right of the 400 pixels shown: the window scrolls one step
  // of four grid steps (40 pixels), and A follows the mouse in the world:
  // 420 - (60 - 40) = 400 units more, its left edge at 20 + 30 + 400 = 450,
  // on the screen at 410, ten pixels left of the mouse as when it was taken.
  Drag(Qt::LeftButton, {30, 30}, {{60, 30}, {420, 30}});
  EXPECT_EQ(Window->ScrollPosition(), (gui::TPoint{40, 0}));
  EXPECT_EQ(A->Extent, (gui::TRect{450, 20, 490, 50}));
  EXPECT_EQ(Window->GetLastDisplacement(), (gui::TPoint{430, 0}));

  // The drawing now reaches past the window: a bar from the drawing's left
  // (20) to its right less a page (490 - 400).
  Window->UpdateWindow();
  // The window's scroll bars are children of its widget; the horizontal one is picked out by its
  // orientation.
  QScrollBar* across = nullptr;
  for (QScrollBar* bar : Widget()->findChildren<QScrollBar*>()) {
    if (bar->orientation() == Qt::Horizontal) across = bar;
  }
  ASSERT_NE(across, nullptr);
  EXPECT_FALSE(across->isHidden());
  EXPECT_EQ(across->minimum(), 20);
  EXPECT_EQ(across->maximum(), 90);
  // The single step equals the 40-pixel scroll step seen during the drag.
  EXPECT_EQ(across->singleStep(), 40);
}

TEST_F(Tools, AGroupIsSelectedAndDraggedWithItsChildShapes) {
  TTestShape* group = AddShape({200, 100, 300, 200});
  auto* child = new TTestShape(group, {210, 110, 220, 120});
  group->UpdateViews(0);
  auto* childView = dynamic_cast<TTestShapeView*>(ViewOf(group)->FindChildView(*child));
  ASSERT_NE(childView, nullptr);
  // The click is inside the group but outside its child; selecting the group selects the child's
  // view too.
  QTest::mouseClick(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 150));
  EXPECT_TRUE(childView->IsSelected());
  // A shape added to a selected group joins the selection.
  auto* late = new TTestShape(group, {230, 130, 240, 140});
  group->UpdateViews(0);
  EXPECT_TRUE(ViewOf(group)->FindChildView(*late)->Flags() & ovista::ViewFlag::Selected);

  // A 10-pixel drag moves the group and both children 10 units right.
  Drag(Qt::LeftButton, {250, 150}, {{260, 150}});
  EXPECT_EQ(group->Extent, (gui::TRect{210, 100, 310, 200}));
  EXPECT_EQ(child->Extent, (gui::TRect{220, 110, 230, 120}));
  EXPECT_EQ(late->Extent, (gui::TRect{240, 130, 250, 140}));
  EXPECT_EQ(childView->GetViewArea(), child->Extent);

  // A click on empty space clears the selection, children included.
  QTest::mouseClick(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(390, 290));
  EXPECT_FALSE(childView->IsSelected());
}

TEST_F(Tools, AtScaleFourOnePixelMovesNothingAndTwoMoveOneUnit) {
  // At scale 4 each unit is four pixels, so a pixel displacement is divided by 4 and rounded.
  Window->SetScale(4.0f);
  TTestShape* d = AddShape({0, 0, 20, 20});  // pixels (0, 0, 80, 80)
  // (0, 40) lies on the left edge of the 80-pixel square, so it hits.
  QTest::mouseClick(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(0, 40));
  ASSERT_EQ(Selected(), Views({d}));
  QTest::mousePress(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(0, 40));
  QTest::mouseMove(Widget(), QPoint(0, 44));  // taken over: 44 / 4 - 40 / 4 = 1 down
  EXPECT_EQ(d->Extent, (gui::TRect{0, 1, 20, 21}));
  QTest::mouseMove(Widget(), QPoint(1, 44));  // 0.25 rounds to 0
  EXPECT_EQ(d->Extent, (gui::TRect{0, 1, 20, 21}));
  QTest::mouseMove(Widget(), QPoint(2, 44));  // 0.5 rounds to 1
  EXPECT_EQ(d->Extent, (gui::TRect{1, 1, 21, 21}));
  QTest::mouseRelease(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 44));
}

TEST_F(Tools, ARightButtonBandZoomsAndARefusedOneLeavesTheHistory) {
  // A degenerate band: the window refuses it.
  QTest::mousePress(Widget(), Qt::RightButton, Qt::NoModifier, QPoint(200, 200));
  EXPECT_EQ(Current(), ToolId::Zoom);
  // A zero-size band is refused: the history stays empty, the scale stays 1, and the taken-over
  // zoom tool hands back to select.
  QTest::mouseRelease(Widget(), Qt::RightButton, Qt::NoModifier, QPoint(200, 200));
  EXPECT_TRUE(Window->ZoomHistory().empty());
  EXPECT_FLOAT_EQ(Window->GetScale(), 1.0f);
  EXPECT_EQ(Current(), ToolId::Select);

  // (200, 200)-(300, 260) in 400 x 300 pixels: the scale is
  // min(400 / 100, 300 / 60) = 4.
  Drag(Qt::RightButton, {200, 200}, {{250, 230}, {300, 260}});
  EXPECT_FLOAT_EQ(Window->GetScale(), 4.0f);
  // The history holds the visible world rectangle from before the zoom.
  EXPECT_EQ(Window->ZoomHistory(), std::vector<gui::TRect>{(gui::TRect{0, 0, 400, 300})});
  EXPECT_EQ(Current(), ToolId::Select);
  // The status bar shows the new scale as a percentage.
  EXPECT_EQ(TDrawContext2::GetStatusBar()->GetText(StatusGadget::ZoomPercent), "400%");
  EXPECT_EQ(Window->GetDCClaims(), 0);
}

TEST_F(Tools, TheZoomToolZoomsToALeftButtonBandAndStaysCurrent) {
  // Chosen by its button, the zoom tool stays current after zooming, and the select button goes
  // up.
  ClickButton(ToolId::Zoom);
  EXPECT_EQ(Current(), ToolId::Zoom);
  EXPECT_EQ(Window->GetToolBox(0)->GadgetWithId(ToolId::Select)->GetButtonState(), gui::TButtonGadget::TState::Up);
  Drag(Qt::LeftButton, {100, 100}, {{150, 120}, {200, 175}});
  EXPECT_FLOAT_EQ(Window->GetScale(), 4.0f);  // min(400 / 100, 300 / 75)
  EXPECT_EQ(Current(), ToolId::Zoom);
}

TEST_F(Tools, TheZoomPopupGivesItsCommandAndClosingItEndsTheGesture) {
  ClickButton(ToolId::Zoom);
  auto* zoom = dynamic_cast<TZoomTool*>(Window->GetCurrentTool());
  ASSERT_NE(zoom, nullptr);
  // A right click opens the popup and keeps the gesture in state 2 while it is open.
  QTest::mouseClick(Widget(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
  ASSERT_NE(zoom->GetPopup(), nullptr);
  EXPECT_EQ(zoom->GetState(), 2);
  std::vector<QString> texts;
  for (QAction* action : zoom->GetPopup()->actions()) texts.push_back(action->text());
  // The actions are the items of the zoom menu's first entry, in order.
  EXPECT_EQ(texts, (std::vector<QString>{"Zoom &out", "Zoom &extents", "Zoom normal", "Zoom previous"}));
  // Closing without a band ends the gesture.
  zoom->GetPopup()->close();
  EXPECT_EQ(zoom->GetState(), 0);

  // The next right click opens it again; Zoom out reaches the window:
  // (0, 0, 400, 300) becomes (-100, -75, 500, 375), the scale 400 / 600.
  QTest::mouseClick(Widget(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
  ASSERT_NE(zoom->GetPopup(), nullptr);
  // Triggering the first action sends its command to the window.
  zoom->GetPopup()->actions()[0]->trigger();
  EXPECT_FLOAT_EQ(Window->GetScale(), 400.0f / 600.0f);
  EXPECT_EQ(Window->ZoomHistory().size(), 1u);
}

TEST_F(Tools, TheSizeToolDragsAHandleIntoFactorsForEveryShape) {
  TTestShape* wide = AddShape({100, 100, 200, 150});
  TTestShape* inner = AddShape({120, 110, 160, 130});
  Window->Select(ViewOf(wide));
  Window->Select(ViewOf(inner));
  ClickButton(ToolId::Size);
  ASSERT_EQ(Current(), ToolId::Size);
  auto* size = dynamic_cast<TSizeTool*>(Window->GetCurrentTool());
  // Handles are 7-pixel squares inside the selection's bounds, here those of the 100 x 50
  // rectangle; handle 8 sits in its bottom-right corner.
  EXPECT_EQ(size->GetHandle(8), (gui::TRect{193, 143, 200, 150}));
  EXPECT_EQ(size->GetHandle(2), (gui::TRect{146, 100, 153, 107}));  // (100 - 7) / 2 = 46
  EXPECT_EQ(size->GetHandle(5), (gui::TRect{193, 121, 200, 128}));  // (50 - 7) / 2 = 21

  // Dragging the bottom-right handle by (100, 100) turns 100 x 50 into 200 x 150, which gives
  // factors 2 and 3 about the fixed top-left corner for every selected shape. For example, inner's
  // left edge at 120 becomes 100 + 2 * 20 = 140.
  Drag(Qt::LeftButton, {195, 145}, {{295, 245}});
  ASSERT_EQ(wide->Steps.size(), 1u);
  const TSizingData& step = wide->Steps[0];
  EXPECT_EQ(step.From, (gui::TRect{100, 100, 200, 150}));
  EXPECT_EQ(step.To, (gui::TRect{100, 100, 300, 250}));
  EXPECT_EQ(step.XFactor, 2.0f);
  EXPECT_EQ(step.YFactor, 3.0f);
  EXPECT_EQ(wide->Extent, (gui::TRect{100, 100, 300, 250}));
  EXPECT_EQ(inner->Extent, (gui::TRect{140, 130, 220, 190}));
  EXPECT_EQ(Current(), ToolId::Size);  // chosen by its button, it stays
  EXPECT_EQ(size->GetHandle(8), (gui::TRect{293, 243, 300, 250}));
  EXPECT_EQ(Root().Moves, std::vector<gui::TParam2>{0});  // the top-left corner stayed

  // A press beside every handle starts nothing.
  Drag(Qt::LeftButton, {250, 200}, {{260, 210}});
  EXPECT_EQ(wide->Steps.size(), 1u);
  EXPECT_EQ(size->GetState(), 0);
}

TEST_F(Tools, ResizingASelectionOfNoWidthLeavesItsShapesUnchanged) {
  TTestShape* line = AddShape({100, 100, 100, 150});
  Window->Select(ViewOf(line));
  ClickButton(ToolId::Size);
  auto* size = dynamic_cast<TSizeTool*>(Window->GetCurrentTool());
  const gui::TRect right = size->GetHandle(5);
  // Dragging the right-side handle 40 pixels on a selection of zero width divides by 0, so the x
  // factor is not finite and the shape keeps its extent.
  Drag(Qt::LeftButton, {right.left + 2, right.top + 2}, {{right.left + 42, right.top + 2}});
  ASSERT_EQ(line->Steps.size(), 1u);
  EXPECT_FALSE(std::isfinite(line->Steps[0].XFactor));
  EXPECT_EQ(line->Extent, (gui::TRect{100, 100, 100, 150}));
}

TEST_F(Tools, HandlesShowTheirSizingCursorsAndASevenPixelFrameStacksThem) {
  TTestShape* narrow = AddShape({100, 100, 107, 130});
  Window->Select(ViewOf(narrow));
  ClickButton(ToolId::Size);
  auto* size = dynamic_cast<TSizeTool*>(Window->GetCurrentTool());
  // At a width of 7, the middle handle's left is 100 + (7 - 7) / 2 = 100, so the top three handles
  // share one square.
  for (const int handle : {1, 2, 3}) EXPECT_EQ(size->GetHandle(handle), (gui::TRect{100, 100, 107, 107})) << handle;
  // With overlapping handles, the lowest-numbered match wins.
  EXPECT_EQ(size->FindHandle({103, 103}), 1);  // the first of the three

  Window->DeselectAll();
  TTestShape* box = AddShape({200, 100, 300, 200});
  Window->Select(ViewOf(box));
  // The handles are recomputed for the new selection before hovering.
  size->PositionHandles();
  struct Case {
    QPoint at;
    Qt::CursorShape shape;
  };
  // Corners on the falling diagonal show the falling sizing cursor and the other two corners the
  // rising one; edge middles show vertical or horizontal cursors, and the interior shows the
  // tool's own cursor.
  const Case cases[] = {{{202, 102}, Qt::SizeFDiagCursor}, {{298, 198}, Qt::SizeFDiagCursor},
                        {{249, 102}, Qt::SizeVerCursor},   {{298, 102}, Qt::SizeBDiagCursor},
                        {{202, 198}, Qt::SizeBDiagCursor}, {{202, 150}, Qt::SizeHorCursor},
                        {{250, 150}, Qt::BitmapCursor}};  // the tool's own cursor
  for (const Case& c : cases) {
    Hover(c.at);
    EXPECT_EQ(Widget()->cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
  }

  // The handles are drawn over the painted window.
  gui::TMetaFileDC dc;
  Window->Paint(dc, true, Window->GetClientRect());
  int handles = 0;
  // Each of the 8 handles is drawn as one pattern fill.
  for (const auto& record : dc.GetPicture().GetRecords()) handles += std::holds_alternative<gui::TPicture::TPatBlt>(record.Figure);
  EXPECT_EQ(handles, 8);
}

TEST_F(Tools, TheSizeToolsButtonWorksOnlyWithASelection) {
  TExtToolBox* box = Window->GetToolBox(0);
  // Idle time asks the window about each tool: without a selection the size tool is disabled,
  // while select stays enabled.
  box->IdleAction(0);
  EXPECT_FALSE(box->GadgetWithId(ToolId::Size)->GetEnabled());
  EXPECT_TRUE(box->GadgetWithId(ToolId::Select)->GetEnabled());
  Window->Select(ViewOf(A));
  box->IdleAction(0);
  EXPECT_TRUE(box->GadgetWithId(ToolId::Size)->GetEnabled());
}

TEST_F(Tools, TheTextToolCreatesItsShapeAtTheSnappedPoint) {
  ClickButton(ToolId::Text);
  ASSERT_EQ(Current(), ToolId::Text);
  const std::size_t before = Picture.Children().size();
  // The click at (233, 247) adds one zero-size shape to the picture at the snapped point (230,
  // 250), and its view takes the focus.
  QTest::mouseClick(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(233, 247));
  ASSERT_EQ(Picture.Children().size(), before + 1);
  auto* made = dynamic_cast<TTestShape*>(Picture.Children().back());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Extent, (gui::TRect{230, 250, 230, 250}));
  ASSERT_NE(ViewOf(made), nullptr);
  EXPECT_EQ(Window->GetFocusView(), ViewOf(made));
}

TEST_F(Tools, AScreenshotShowsShapesGridSelectionAndTheToolBox) {
  // Shows the grid, selects B and makes the size tool current, so the grab includes the grid, the
  // selection's fill and the handles.
  Window->SendCommand(DrawCmd::Grid);
  Window->Select(ViewOf(B));
  ClickButton(ToolId::Size);
  QApplication::processEvents();
  const QImage image = Widget()->grab().toImage();
  ASSERT_FALSE(image.isNull());
  // The selected shape's fill and a grid point are where they belong.
  EXPECT_EQ(image.pixelColor(120, 35), QColor(255, 240, 160));
  EXPECT_EQ(image.pixelColor(200, 200), QColor(128, 128, 128));
  // A is not selected and shows white at (30, 30).
  EXPECT_EQ(image.pixelColor(30, 30), QColor(255, 255, 255));
  // Both images go to the directory the build names as CORVANE_DRAWING_SHOTS, and both saves must
  // succeed.
  const QDir shots(QStringLiteral(CORVANE_DRAWING_SHOTS));
  EXPECT_TRUE(image.save(shots.filePath("drawing-window.png")));
  EXPECT_TRUE(Window->GetToolFrame(0)->GetWidget()->grab().save(shots.filePath("drawing-toolbox.png")));
}

}  // namespace
}  // namespace corvane::drawing
