// The drawing window: coordinates, snap and grid, zoom and its history,
// the status bar and menu texts, the tool registry and its boxes, right
// clicks and copying the selection.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

#include <string>

#include "frontend/drawing/draw_context.h"
#include "frontend/drawing/test_fixture.h"
#include "frontend/drawing/tool_box.h"
#include "frontend/drawing/tools.h"
#include "platform/gui/picture.h"
#include "platform/gui/testing/print.h"

namespace corvane::drawing {
namespace {

using testing::DrawingFixture;
using testing::TTestShape;

class DrawContext : public ::testing::Test, public DrawingFixture {};

std::vector<int> ButtonIds(const TExtToolBox* box) {
  std::vector<int> ids;
  if (box) {
    for (const auto& gadget : box->Gadgets()) ids.push_back(gadget->GetId());
  }
  return ids;
}

TEST_F(DrawContext, PixelsBecomeWorldUnitsRoundedHalfAwayFromZeroAndSnapped) {
  struct Case {
    float scale;
    gui::TPoint scroll;
    int grid;
    bool snap;
    gui::TPoint pixel, world;
  };
  const Case cases[] = {
      {1.0f, {0, 0}, 10, true, {14, 25}, {10, 30}},
      {1.0f, {0, 0}, 0, true, {14, 25}, {14, 25}},
      {1.0f, {0, 0}, 10, true, {15, -4}, {20, 0}},
      {1.0f, {0, 0}, 10, true, {-6, -16}, {0, -10}},
      {2.0f, {10, 0}, 10, false, {5, 5}, {8, 3}},       // (7.5, 2.5)
      {0.5f, {0, 0}, 10, false, {-3, -1}, {-6, -2}},
      {0.5f, {0, 0}, 10, true, {-3, 7}, {0, 10}},        // (-6, 14) snapped
  };
  for (const Case& c : cases) {
    Window->SetScale(c.scale);
    Window->ScrollTo(c.scroll);
    Window->SetGridStep(c.grid);
    EXPECT_EQ(Window->ScreenToWorld(c.pixel, c.snap), c.world) << c.pixel.x << "," << c.pixel.y << " at " << c.scale;
  }
}

TEST_F(DrawContext, TheGridIsDrawnOnlyWhenItsPointsAreMoreThanThreePixelsApart) {
  struct Case {
    float scale;
    bool drawn;
  };
  for (const Case c : {Case{0.3f, false}, Case{0.35f, true}, Case{1.0f, true}}) {
    Window->SetScale(c.scale);
    gui::TMetaFileDC dc;
    Window->DrawGrid(dc, {0, 0, 100, 100});
    EXPECT_EQ(!dc.GetPicture().IsEmpty(), c.drawn) << c.scale;
  }
}

TEST_F(DrawContext, GridPointsStartAtTheFirstMultipleInsideTheRectangle) {
  gui::TMetaFileDC dc;
  Window->DrawGrid(dc, {15, -15, 40, 5});
  std::vector<gui::TPoint> pixels;
  for (const auto& record : dc.GetPicture().GetRecords()) {
    const auto& pixel = std::get<gui::TPicture::TPixel>(record.Figure);
    EXPECT_EQ(pixel.Color, gui::TColor::Gray);
    pixels.push_back(pixel.Point);
  }
  EXPECT_EQ(pixels, (std::vector<gui::TPoint>{{20, -10}, {30, -10}, {20, 0}, {30, 0}}));
}

TEST_F(DrawContext, ThePaintedWindowShowsTheGridOnlyWhileItIsSwitchedOn) {
  AddShape({20, 20, 60, 50});
  const auto pixels = [this] {
    gui::TMetaFileDC dc;
    Window->Paint(dc, true, {0, 0, 50, 50});
    int count = 0;
    for (const auto& record : dc.GetPicture().GetRecords()) count += std::holds_alternative<gui::TPicture::TPixel>(record.Figure);
    return count;
  };
  EXPECT_EQ(pixels(), 0);
  Window->SendCommand(DrawCmd::Grid);
  EXPECT_EQ(pixels(), 25);  // 0, 10, .., 40 across and down
  EXPECT_TRUE(Picture.IsDirty());
}

TEST_F(DrawContext, ZoomOutShowsOneAndAHalfTimesTheRectangleAndPreviousReturns) {
  Widget()->resize(100, 80);
  ASSERT_EQ(Window->VisibleRectangle(), (gui::TRect{0, 0, 100, 80}));
  const auto enabled = [this](int id) {
    gui::TCommandEnabler enabler(id);
    Window->Dispatch({gui::TEventKind::Enabler, id, 0, 0, 0, &enabler});
    return enabler.Enabled.value_or(false);
  };
  EXPECT_FALSE(enabled(DrawCmd::ZoomPrevious));

  Window->SendCommand(DrawCmd::ZoomOut);
  // (-25, -20, 125, 100) in 100 x 80 pixels: the scale is 100 / 150, the
  // corner -25 x 2/3 = -16.7 and -20 x 2/3 = -13.3 pixels.
  EXPECT_FLOAT_EQ(Window->GetScale(), 100.0f / 150.0f);
  EXPECT_EQ(Window->ScrollPosition(), (gui::TPoint{-17, -13}));
  EXPECT_EQ(Window->ZoomHistory(), std::vector<gui::TRect>{(gui::TRect{0, 0, 100, 80})});
  EXPECT_EQ(TDrawContext2::GetStatusBar()->GetText(StatusGadget::ZoomPercent), "67%");
  EXPECT_TRUE(enabled(DrawCmd::ZoomPrevious));

  Window->SendCommand(DrawCmd::ZoomPrevious);
  EXPECT_FLOAT_EQ(Window->GetScale(), 1.0f);
  EXPECT_EQ(Window->ScrollPosition(), (gui::TPoint{0, 0}));
  EXPECT_TRUE(Window->ZoomHistory().empty());
  EXPECT_FALSE(enabled(DrawCmd::ZoomPrevious));

  Window->SetScale(2.0f);
  Window->SendCommand(DrawCmd::ZoomPrevious);  // nothing to return to
  EXPECT_FLOAT_EQ(Window->GetScale(), 2.0f);
}

TEST_F(DrawContext, ZoomNormalAndExtentsKeepTheirRectangleForZoomPrevious) {
  AddShape({0, 0, 200, 150});
  Window->SetScale(0.5f);
  Window->SendCommand(DrawCmd::ZoomNormal);
  EXPECT_FLOAT_EQ(Window->GetScale(), 1.0f);
  Window->SendCommand(DrawCmd::ZoomExtents);
  EXPECT_FLOAT_EQ(Window->GetScale(), 2.0f);  // 400 / 200 and 300 / 150
  ASSERT_EQ(Window->ZoomHistory().size(), 2u);
  EXPECT_EQ(Window->ZoomHistory()[0], (gui::TRect{0, 0, 800, 600}));
}

TEST_F(DrawContext, StatusBarShowsWorldCoordinatesInTensAndTheZoomInPercent) {
  Window->SetGridStep(0);
  Window->ScrollTo({-20, 0});
  Hover({13, 23});  // world (-7, 23): -7 / 10 cuts to 0
  gui::TStatusBar* bar = TDrawContext2::GetStatusBar();
  EXPECT_EQ(bar->GetText(StatusGadget::Coordinates), "0:2");
  Window->SetGridStep(10);
  Window->ScrollTo({0, 0});
  Hover({-16, 157});  // snapped to (-10, 160)
  EXPECT_EQ(bar->GetText(StatusGadget::Coordinates), "-1:16");

  struct Case {
    float scale;
    const char* text;
  };
  for (const Case c : {Case{1.0f, "100%"}, Case{0.666f, "67%"}, Case{1.5f, "150%"}}) {
    Window->SetScale(c.scale);
    Window->WriteZoomPercent();
    EXPECT_EQ(bar->GetText(StatusGadget::ZoomPercent), c.text);
  }
  Window->WriteModifyState();
  EXPECT_EQ(bar->GetText(StatusGadget::Modified), "Modified");
  Window->ClearModifyState();
  EXPECT_EQ(bar->GetText(StatusGadget::Modified), "");
  Window->PleaseWaitMessage();
  EXPECT_EQ(bar->GetMessageText(), "Please wait .......");
}

TEST_F(DrawContext, MenuItemsTellWhetherToolsAndGridWouldBeShownOrHidden) {
  gui::TDecoratedMDIFrame& frame = *App.Frame;
  EXPECT_EQ(frame.Accelerator(Qt::Key_T, Qt::ControlModifier), DrawCmd::Tools);
  EXPECT_EQ(frame.Accelerator(Qt::Key_G, Qt::ControlModifier), DrawCmd::Grid);
  EXPECT_EQ(frame.Accelerator(Qt::Key_Return, Qt::NoModifier), DrawCmd::Activate);
  EXPECT_EQ(frame.FindMenuItem(DrawCmd::Tools)->text(), "Hide &Tools\tCtrl+t");
  EXPECT_EQ(frame.FindMenuItem(DrawCmd::Grid)->text(), "Show &Grid\tCtrl+g");
  Window->SendCommand(DrawCmd::Grid);
  EXPECT_EQ(frame.FindMenuItem(DrawCmd::Grid)->text(), "Hide &Grid\tCtrl+g");
  Window->SendCommand(DrawCmd::Tools);
  EXPECT_EQ(Window->GetToolBox(0), nullptr);
  EXPECT_EQ(frame.FindMenuItem(DrawCmd::Tools)->text(), "Show &Tools\tCtrl+t");
  Window->SendCommand(DrawCmd::Tools);
  ASSERT_NE(Window->GetToolBox(0), nullptr);
  EXPECT_EQ(frame.FindMenuItem(DrawCmd::Tools)->text(), "Hide &Tools\tCtrl+t");
}

TEST_F(DrawContext, SetUpRegistersTheWindowsAndThePicturesToolsInOneBox) {
  EXPECT_EQ(ButtonIds(Window->GetToolBox(0)),
            (std::vector<int>{ToolId::Select, ToolId::Zoom, ToolId::Size, ToolId::Text}));
  for (int group = 1; group < TDrawContext2::ToolGroups; ++group) EXPECT_EQ(Window->GetToolBox(group), nullptr);
  ASSERT_NE(Window->GetCurrentTool(), nullptr);
  EXPECT_EQ(Window->GetCurrentTool()->GetId(), ToolId::Select);
  EXPECT_EQ(Window->GetToolBox(0)->GadgetWithId(ToolId::Select)->GetButtonState(), gui::TButtonGadget::TState::Down);
  EXPECT_EQ(Widget()->cursor().shape(), Qt::ArrowCursor);  // the select tool has no cursor of its own
  EXPECT_NE(Window->GetMoveTool(), nullptr);
  EXPECT_EQ(Window->FindTool(ToolId::Move), nullptr);  // kept apart, no button
  ASSERT_NE(Window->GetToolFrame(0), nullptr);
  EXPECT_TRUE(Window->GetToolFrame(0)->IsWindowVisible());
}

// The tool box stands beside the window, covering nothing of the drawing
// (a graph's legend stands at its top right): right of it, else where the
// screen ends there left of it; a window as wide as the screen takes it
// into its lower left corner. It follows the window as it is made anew and
// as the window moves, until the user puts it elsewhere.
TEST_F(DrawContext, TheToolBoxStandsBesideTheWindowWhereTheScreenHasRoom) {
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  const auto box = [this] { return Window->GetToolFrame(0)->GetWidget()->frameGeometry(); };
  const auto window = [this] { return QRect(Widget()->mapToGlobal(QPoint(0, 0)), Widget()->size()); };
  enum class TSide { Right, Left, LowerLeft };
  struct Case {
    const char* name;
    QRect window;  // on the screen
    TSide side;
  };
  const Case cases[] = {
      {"in the middle", {room.left() + 100, room.top() + 50, 400, 300}, TSide::Right},
      {"at the right edge", {room.right() + 1 - 400, room.top() + 50, 400, 300}, TSide::Left},
      {"as wide as the screen", {room.left(), room.top() + 50, room.width(), 300}, TSide::LowerLeft},
  };
  for (const bool madeAnew : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (madeAnew ? ", made anew" : ", moved"));
      Widget()->setGeometry(c.window);
      QApplication::processEvents();
      if (madeAnew) {
        Window->CmHideAllTools();
        Window->CmShowAllTools();
      }
      ASSERT_NE(Window->GetToolFrame(0), nullptr);
      EXPECT_TRUE(room.contains(box()));
      switch (c.side) {
        case TSide::Right:
          EXPECT_EQ(box().left(), window().right() + 1);
          break;
        case TSide::Left:
          EXPECT_EQ(box().right() + 1, window().left());
          break;
        case TSide::LowerLeft:
          EXPECT_EQ(box().bottomLeft(), window().bottomLeft());
          break;
      }
      if (c.side != TSide::LowerLeft) {
        EXPECT_FALSE(box().intersects(window()));
      }
    }
  }
  // Put elsewhere by the user, it stays there.
  const QPoint put = room.topLeft() + QPoint(5, 5);
  Window->GetToolFrame(0)->GetWidget()->move(put);
  Widget()->setGeometry(cases[0].window);
  QApplication::processEvents();
  EXPECT_EQ(Window->GetToolFrame(0)->GetWidget()->pos(), put);
}

TEST_F(DrawContext, HiddenToolsCannotBeChosenAndReturnInRegistrationOrder) {
  // Scan order: newest first within the group's bucket.
  std::vector<int> scanned;
  for (const TBaseTool* tool : Window->RegisteredTools()) scanned.push_back(tool->GetId());
  EXPECT_EQ(scanned, (std::vector<int>{ToolId::Text, ToolId::Size, ToolId::Zoom, ToolId::Select}));

  Window->SendCommand(DrawCmd::HideAllTools);
  EXPECT_EQ(Window->GetToolBox(0), nullptr);
  EXPECT_EQ(Window->GetToolFrame(0), nullptr);
  EXPECT_EQ(Window->SelectTool(ToolId::Zoom), 0);
  EXPECT_EQ(Window->GetCurrentTool()->GetId(), ToolId::Select);

  Window->SendCommand(DrawCmd::ShowAllTools);
  EXPECT_EQ(ButtonIds(Window->GetToolBox(0)),
            (std::vector<int>{ToolId::Select, ToolId::Zoom, ToolId::Size, ToolId::Text}));
  EXPECT_EQ(Window->SelectTool(ToolId::Zoom), 1);
  EXPECT_EQ(Window->GetCurrentTool()->GetId(), ToolId::Zoom);
  EXPECT_EQ(Window->GetPreviousTool()->GetId(), ToolId::Select);
}

// A tool that tells when it is deleted.
class TCountedTool : public TStilo {
 public:
  TCountedTool(int id, int group, TDrawContext2* window, int& deleted)
      : TStilo(id, group, window, &GetDrawModule()), Deleted(deleted) {}
  ~TCountedTool() override { ++Deleted; }
  int& Deleted;
};

TEST_F(DrawContext, AToolRegisteredTwiceNeedsTwoRemovalsAndForeignGroupsAreRefused) {
  int deleted = 0;
  EXPECT_EQ(Window->AddTool(new TCountedTool(4711, 0, Window.get(), deleted)), 1);
  EXPECT_EQ(Window->AddTool(new TCountedTool(4711, 0, Window.get(), deleted)), 1);
  EXPECT_EQ(deleted, 1);  // the second one: the known tool counts up
  TBaseTool* tool = Window->FindTool(4711);
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->UseCount, 2);
  std::vector<int> ids = ButtonIds(Window->GetToolBox(0));
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 4711), 1);

  EXPECT_EQ(Window->RemoveTool(4711), 1);
  EXPECT_EQ(Window->FindTool(4711), tool);
  EXPECT_NE(Window->GetToolBox(0)->GadgetWithId(4711), nullptr);
  EXPECT_EQ(Window->RemoveTool(4711), 1);
  EXPECT_EQ(Window->FindTool(4711), nullptr);
  EXPECT_EQ(Window->GetToolBox(0)->GadgetWithId(4711), nullptr);
  EXPECT_EQ(deleted, 2);
  EXPECT_EQ(Window->RemoveTool(4711), 0);

  for (const int group : {5, -1}) {
    EXPECT_EQ(Window->AddTool(new TCountedTool(4712, group, Window.get(), deleted)), 0) << group;
    EXPECT_EQ(Window->FindTool(4712), nullptr);
  }
  EXPECT_EQ(deleted, 4);
}

TEST_F(DrawContext, AToolOfAnotherGroupGetsABoxOfTheLayoutTheRootViewAsksFor) {
  Root().Layout = (3 << 16) | 1;  // one column, three rows
  int deleted = 0;
  ASSERT_EQ(Window->AddTool(new TCountedTool(4720, 2, Window.get(), deleted)), 1);
  TExtToolBox* box = Window->GetToolBox(2);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetColumns(), 1);
  EXPECT_EQ(box->GetRows(), 3);
  EXPECT_EQ(ButtonIds(box), std::vector<int>{4720});
}

TEST_F(DrawContext, ARightClickOnAShapeAsksForItsMenuAndOnEmptySpaceSendsNothing) {
  TTestShape* shape = AddShape({20, 20, 60, 50});
  ASSERT_EQ(Window->SelectTool(ToolId::Text), 1);  // a tool that leaves right clicks to the window
  QTest::mouseClick(Widget(), Qt::RightButton, Qt::NoModifier, QPoint(200, 200));
  EXPECT_EQ(Window->GetFocusView(), nullptr);
  EXPECT_TRUE(ViewOf(shape)->MenuPoints.empty());
  QTest::mouseClick(Widget(), Qt::RightButton, Qt::NoModifier, QPoint(30, 40));
  EXPECT_EQ(Window->GetFocusView(), ViewOf(shape));
  EXPECT_EQ(ViewOf(shape)->MenuPoints, std::vector<gui::TParam2>{(40 << 16) | 30});
}

TEST_F(DrawContext, CopyPutsAPictureOfTheSelectionOnTheClipboardAndDeselects) {
  TTestShape* a = AddShape({20, 20, 60, 50});
  AddShape({100, 20, 140, 50});
  QGuiApplication::clipboard()->clear();
  const auto enabled = [this] {
    gui::TCommandEnabler enabler(DrawCmd::EditCopy);
    Window->Dispatch({gui::TEventKind::Enabler, DrawCmd::EditCopy, 0, 0, 0, &enabler});
    return enabler.Enabled.value_or(false);
  };
  EXPECT_FALSE(enabled());
  Window->Select(ViewOf(a));
  EXPECT_TRUE(enabled());
  Window->SendCommand(DrawCmd::EditCopy);
  const QImage image = QGuiApplication::clipboard()->image();
  EXPECT_EQ(image.size(), QSize(40, 30));
  EXPECT_TRUE(Window->Selection().empty());
  EXPECT_FALSE(enabled());
}

TEST_F(DrawContext, ADoubleClickGivesTheActivateCommandThatTheRootViewAnswers) {
  QTest::mouseDClick(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
  EXPECT_EQ(Root().Activated, 0);  // posted
  QApplication::processEvents();
  EXPECT_EQ(Root().Activated, 1);
}

TEST(DrawContextInFrames, ToolBoxesShowOnlyWithTheActiveDrawingWindow) {
  testing::TMainApp app;
  app.InitInstance();
  testing::TTestPicture first, second;
  gui::TMDIClient& client = app.Frame->GetClientWindow();
  const auto open = [&client](testing::TTestPicture& picture) {
    auto* root = dynamic_cast<ovista::TViewInWindow*>(picture.CreateView({ovista::ViewKind::DocumentWindow, 0, nullptr, nullptr}));
    auto* window = dynamic_cast<TDrawContext2*>(root->Window());
    auto* frame = new gui::TChildFrame(client, "picture", window);
    EXPECT_TRUE(frame->Create());
    QApplication::processEvents();  // the posted tool set-up
    return std::pair{frame, window};
  };
  const auto [firstFrame, firstWindow] = open(first);
  const auto [secondFrame, secondWindow] = open(second);
  auto* area = static_cast<QMdiArea*>(client.GetWidget());
  area->setActiveSubWindow(static_cast<QMdiSubWindow*>(firstFrame->GetWidget()));
  EXPECT_TRUE(firstWindow->GetToolFrame(0)->IsWindowVisible());
  EXPECT_FALSE(secondWindow->GetToolFrame(0)->IsWindowVisible());
  area->setActiveSubWindow(static_cast<QMdiSubWindow*>(secondFrame->GetWidget()));
  EXPECT_FALSE(firstWindow->GetToolFrame(0)->IsWindowVisible());
  EXPECT_TRUE(secondWindow->GetToolFrame(0)->IsWindowVisible());
  delete firstFrame;
  delete secondFrame;
}

}  // namespace
}  // namespace corvane::drawing
