// The diagram editing window on real widgets, offscreen: gestures of the
// mouse, the trash can, the zoom commands, the tool palettes and the status
// texts, and what it paints, read back from the recording context.

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/outside/draw/draw_context.h"
#include "platform/gui/application.h"
#include "platform/gui/frame.h"
#include "platform/gui/picture.h"
#include "platform/gui/testing/print.h"
#include "platform/outside/ovista/main_doc.h"
#include "platform/outside/ovista/services.h"

namespace corvane::draw {
namespace {

gui::TModule& MainModule() {
  static gui::TModule module = [] {
    gui::TModule m("corvane.exe");
    m.AddMenu(100, {{"&Options", {{DiagramCmd::Tools, "Show &Tools\tCtrl+t"}}}});
    return m;
  }();
  return module;
}

class TMainApp : public gui::TApplication {
 public:
  TMainApp() : gui::TApplication("Corvane", &MainModule()) {}
  void InitMainWindow() override {
    auto frame = std::make_unique<gui::TDecoratedMDIFrame>("Corvane", 100, new gui::TMDIClient, false, &MainModule());
    auto* status = new gui::TStatusBar;
    status->InsertTextField(ovista::StatusGadget::Coordinates, 7);
    status->InsertTextField(ovista::StatusGadget::ZoomPercent, 7);
    frame->Insert(status, gui::TLocation::Bottom);
    Frame = frame.get();
    SetMainWindow(std::move(frame));
  }
  gui::TDecoratedMDIFrame* Frame = nullptr;
};

// A box of 40 by 20 world units from its reference point that counts the
// clicks it gets; a right click (Edit) turns it into a 20 by 40 box.
class TBlock : public TMovableObject {
 public:
  TBlock(ovista::TCirraDoc* parent, POINT at, int number)
      : ovista::TCirraDoc(parent, 0), TMovableObject(parent, at, number) {
    SetRegion(at.x, at.y, at.x + 40, at.y + 20);
  }
  void Draw(gui::TDC& dc, float scale, POINT origin, TDrawingStatus*) override {
    const TRect r = Region();
    dc.Rectangle({gui::ToDevice(r.left, scale, origin.x), gui::ToDevice(r.top, scale, origin.y),
                  gui::ToDevice(r.right, scale, origin.x), gui::ToDevice(r.bottom, scale, origin.y)});
  }
  bool Edit(gui::TWindow*, POINT at, TDrawingStatus* status) override {
    if (status && !status->IdleFlag) {
      Points.push_back(at);
      return true;
    }
    const TRect r = Region();
    SetRegion(r.left, r.top, r.left + (r.bottom - r.top), r.top + (r.right - r.left));
    ++Edits;
    return true;
  }
  bool Activate(gui::TWindow*, POINT, TDrawingStatus*) override {
    ++Activations;
    return false;
  }
  int ObjectKind() const override { return 7; }
  int Edits = 0;
  int Activations = 0;
  std::vector<POINT> Points;
};

class TDiagramDoc : public ovista::TMainDoc {
 public:
  TDiagramDoc() : ovista::TCirraDoc(nullptr, 0), ovista::TMainDoc("diagram", nullptr, 0, 0) {}
};

// Tools of the general palette: 0 select, 1 zoom, 2 a block, 3 a tool that
// makes nothing; one apparatus palette of two tools.
class TTestDiagram : public TDrawContext3 {
 public:
  explicit TTestDiagram(ovista::TMainDoc* doc) : TDrawContext3(doc, {ovista::ViewKind::DocumentWindow, 0, nullptr, nullptr}) {
    GetPaletteGroup().AddPalette(std::make_unique<TToolPalette>(PaletteKind::General, std::vector<int>{1, 2, 3, 4}));
    GetPaletteGroup().AddPalette(std::make_unique<TToolPalette>(PaletteKind::Apparatus, std::vector<int>{11, 12}));
  }
  // Tool 2 places a block with one click; the apparatus tools start one
  // that takes further points until a double click.
  bool ToolClick(const gui::TPoint& world) override {
    Clicks.push_back(world);
    const bool pointByPoint = GetPaletteGroup().CurrentKind() == PaletteKind::Apparatus;
    if (!pointByPoint && GetPaletteGroup().SelectedTool() != 2) return false;
    SetPendingObject(new TBlock(&GetMainDoc(), {world.x, world.y}, 100 + int(Clicks.size())));
    if (pointByPoint) GetDrawingStatus()->IdleFlag = false;
    return true;
  }
  void MoveSelection(int dx, int dy) override { Moves.push_back({dx, dy}); }
  void DeleteObject(TMovableObject* object) override {
    Deleted.push_back(object->GetNumber());
    TDrawContext3::DeleteObject(object);
  }
  void RotatingClick(const gui::TPoint& p) override { Turns.push_back(p); }
  std::vector<gui::TPoint> Clicks;
  std::vector<gui::TPoint> Moves;
  std::vector<int> Deleted;
  std::vector<gui::TPoint> Turns;
};

class DiagramWindow : public ::testing::Test {
 protected:
  DiagramWindow() {
    App.InitInstance();
    Window = std::make_unique<TTestDiagram>(&Doc);
    Window->Create();
    Window->GetWidget()->resize(400, 300);
    Window->Show();
    QApplication::processEvents();
  }
  ~DiagramWindow() override {
    Window.reset();
    App.Frame->Destroy();
  }

  TBlock* AddBlock(POINT at, int number) {
    auto* block = new TBlock(&Doc, at, number);
    block->RegistrateOn(Window->GetObjectSet());
    return block;
  }
  QWidget* Widget() const { return Window->GetWidget(); }
  TDrawMode Mode() const { return Window->GetDrawingStatus()->GetMode(); }
  void Drag(const QPoint& from, const std::vector<QPoint>& through, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QTest::mousePress(Widget(), Qt::LeftButton, keys, from);
    for (const QPoint& p : through) {
      QMouseEvent move(QEvent::MouseMove, p, Widget()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, keys);
      QApplication::sendEvent(Widget(), &move);
    }
    QTest::mouseRelease(Widget(), Qt::LeftButton, keys, through.empty() ? from : through.back());
  }
  std::vector<int> Selected() {
    std::vector<int> numbers;
    TMOSetIterator it(Window->GetSelection().Objects());
    while (TMovableObject* object = it++) numbers.push_back(object->GetNumber());
    return numbers;
  }
  bool Enabled(int id) {
    gui::TCommandEnabler enabler(id);
    Window->Dispatch({gui::TEventKind::Enabler, id, 0, 0, 0, &enabler});
    return enabler.Enabled.value_or(false);
  }
  QString StatusText(int gadget) const { return ovista::MainStatusBar()->GetText(gadget); }

  TMainApp App;
  TDiagramDoc Doc;
  std::unique_ptr<TTestDiagram> Window;
};

TEST_F(DiagramWindow, ClicksSelectShiftAddsAndRemovesAndABandSelectsWhatLiesWhollyInside) {
  AddBlock({20, 20}, 1);   // 20..60 x 20..40
  AddBlock({100, 20}, 2);  // 100..140 x 20..40
  AddBlock({100, 80}, 3);  // 100..140 x 80..100
  QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(30, 30));
  EXPECT_EQ(Selected(), std::vector<int>{1});
  EXPECT_EQ(Window->GetSelectedObject()->GetNumber(), 1);
  QTest::mouseClick(Widget(), Qt::LeftButton, Qt::ShiftModifier, QPoint(110, 30));
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));
  QTest::mouseClick(Widget(), Qt::LeftButton, Qt::ShiftModifier, QPoint(30, 30));
  EXPECT_EQ(Selected(), std::vector<int>{2});
  QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(110, 90));
  EXPECT_EQ(Selected(), std::vector<int>{3});

  // A band from empty space: block 2 lies inside, block 3 only partly.
  Drag({90, 10}, {{120, 50}, {150, 90}});
  EXPECT_EQ(Selected(), std::vector<int>{2});
  EXPECT_EQ(Mode(), TDrawMode::Selecting);
  // A click on empty space clears the selection.
  QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(300, 150));
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(Window->GetSelectedObject(), nullptr);
}

TEST_F(DiagramWindow, DraggingMovesTheSelectionByWholeGridStepsAndReportsTheOffsetOnce) {
  TBlock* a = AddBlock({20, 20}, 1);
  TBlock* b = AddBlock({100, 20}, 2);
  TBlock* c = AddBlock({200, 20}, 3);
  QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(30, 30));
  QTest::mouseClick(Widget(), Qt::LeftButton, Qt::ShiftModifier, QPoint(110, 30));
  Doc.SetClean();
  // From (32, 31) to (55, 58): the snapped points (30, 30) and (60, 60).
  Drag({32, 31}, {{40, 40}, {55, 58}});
  EXPECT_EQ(a->GetRefPoint(), (POINT{50, 50}));
  EXPECT_EQ(b->GetRefPoint(), (POINT{130, 50}));
  EXPECT_EQ(c->GetRefPoint(), (POINT{200, 20}));
  EXPECT_EQ(Window->Moves, std::vector<gui::TPoint>{(gui::TPoint{30, 30})});
  // The mode the drag began in.
  EXPECT_EQ(Mode(), TDrawMode::Selecting);
  EXPECT_TRUE(Doc.IsDirty());

  // A press that stays within two pixels is a click, not a drag.
  Drag({52, 52}, {{53, 53}});
  EXPECT_EQ(a->GetRefPoint(), (POINT{50, 50}));
  EXPECT_EQ(Window->Moves.size(), 1u);
}

TEST_F(DiagramWindow, ObjectsDroppedOnTheTrashCanGoToDeleteObjectUnmovedAndLeaveTheSetAndTheSelection) {
  TBlock* a = AddBlock({20, 20}, 1);
  TBlock* b = AddBlock({100, 20}, 2);
  TBlock* c = AddBlock({200, 20}, 3);
  QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(30, 30));
  QTest::mouseClick(Widget(), Qt::LeftButton, Qt::ShiftModifier, QPoint(110, 30));
  // The can stands 8 pixels off the lower right corner: 364..392 x 256..292.
  EXPECT_EQ(Window->GetTrashCan().Area(), (gui::TRect{364, 256, 392, 292}));
  bool openOverCan = false;
  bool closedBeside = true;
  QTest::mousePress(Widget(), Qt::LeftButton, {}, QPoint(30, 30));
  for (const QPoint p : {QPoint(200, 150), QPoint(370, 270), QPoint(300, 270), QPoint(364, 256)}) {
    QMouseEvent move(QEvent::MouseMove, p, Widget()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(Widget(), &move);
    if (p == QPoint(370, 270)) openOverCan = Window->GetTrashCan().IsOpen();
    if (p == QPoint(300, 270)) closedBeside = !Window->GetTrashCan().IsOpen();
  }
  QTest::mouseRelease(Widget(), Qt::LeftButton, {}, QPoint(364, 256));
  EXPECT_TRUE(openOverCan);
  EXPECT_TRUE(closedBeside);
  EXPECT_EQ(Window->Deleted, (std::vector<int>{1, 2}));
  EXPECT_FALSE(Window->GetTrashCan().IsOpen());
  EXPECT_TRUE(Selected().empty());
  EXPECT_FALSE(Window->GetObjectSet().HasMember(a));
  EXPECT_FALSE(Window->GetObjectSet().HasMember(b));
  EXPECT_TRUE(Window->GetObjectSet().HasMember(c));
  EXPECT_EQ(a->GetRefPoint(), (POINT{20, 20}));
  EXPECT_TRUE(Window->Moves.empty());
  EXPECT_EQ(Mode(), TDrawMode::Selecting);
}

TEST_F(DiagramWindow, DeleteAndSelectAllWorkOnTheSelectionAndAreEnabledOnlyWhenTheyHaveSomething) {
  EXPECT_FALSE(Enabled(DiagramCmd::EditSelectAll));
  AddBlock({20, 20}, 1);
  AddBlock({100, 20}, 2);
  EXPECT_TRUE(Enabled(DiagramCmd::EditSelectAll));
  EXPECT_FALSE(Enabled(DiagramCmd::EditDelete));
  EXPECT_FALSE(Enabled(DiagramCmd::EditCopy));
  Window->SendCommand(DiagramCmd::EditSelectAll);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(Enabled(DiagramCmd::EditDelete));
  EXPECT_TRUE(Enabled(DiagramCmd::EditCut));

  // A click on a selected object keeps the others (so that they can be
  // dragged together); one on empty space first starts afresh.
  QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(110, 30));
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));
  QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(300, 200));
  QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(110, 30));
  Window->SendCommand(DiagramCmd::EditDelete);
  EXPECT_EQ(Window->Deleted, std::vector<int>{2});
  EXPECT_EQ(Window->GetObjectSet().GetItemsInContainer(), 1);
  EXPECT_FALSE(Enabled(DiagramCmd::EditDelete));
}

TEST_F(DiagramWindow, CopyPutsAPictureOfTheSelectedObjectsTheSizeOfTheirFrameOnTheClipboard) {
  AddBlock({20, 20}, 1);
  AddBlock({100, 50}, 2);
  AddBlock({200, 50}, 3);
  QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(30, 30));
  QTest::mouseClick(Widget(), Qt::LeftButton, Qt::ShiftModifier, QPoint(110, 60));
  QGuiApplication::clipboard()->clear();
  Window->SendCommand(DiagramCmd::EditCopy);
  // Blocks 1 and 2 span 20..140 x 20..70.
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(120, 50));
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));
}

TEST_F(DiagramWindow, ZoomCommandsChangeTheScaleAndTheStatusBarAndPreviousUndoesThemInTurn) {
  AddBlock({0, 0}, 1);
  AddBlock({160, 100}, 2);  // the objects span 0..200 x 0..120
  EXPECT_FALSE(Enabled(DiagramCmd::ZoomPrevious));
  struct Step {
    int command;
    const char* percent;
  };
  // Client area 400 x 300 pixels.
  const Step steps[] = {
      {DiagramCmd::ZoomExtents, "200%"},   // 200 x 120 into 400 x 300: min(2, 2.5)
      {DiagramCmd::ZoomOut, "133%"},       // 200 x 150 shown, 300 x 225 next: 400/300
      {DiagramCmd::ZoomNormal, "100%"},
      {DiagramCmd::ZoomPrevious, "133%"},
      {DiagramCmd::ZoomPrevious, "200%"},
      {DiagramCmd::ZoomPrevious, "100%"},  // back to where it started
  };
  for (const Step& step : steps) {
    Window->SendCommand(step.command);
    EXPECT_EQ(StatusText(ovista::StatusGadget::ZoomPercent), step.percent) << step.command;
  }
  EXPECT_FALSE(Enabled(DiagramCmd::ZoomPrevious));
  EXPECT_TRUE(Doc.IsDirty());
}

TEST_F(DiagramWindow, TheZoomToolZoomsToTheBandAndStaysChosen) {
  Window->GetPaletteGroup().Choose(PaletteKind::General, 1);
  EXPECT_EQ(Mode(), TDrawMode::StartZoom);
  // 100 x 75 pixels at scale 1 fill 400 x 300: four times.
  Drag({100, 100}, {{150, 140}, {200, 175}});
  EXPECT_EQ(StatusText(ovista::StatusGadget::ZoomPercent), "400%");
  EXPECT_EQ(Window->ScrollPosition(), (gui::TPoint{400, 400}));
  EXPECT_EQ(Mode(), TDrawMode::StartZoom);
  EXPECT_EQ(Window->ZoomHistory(), std::vector<gui::TRect>{(gui::TRect{0, 0, 400, 300})});
  // A band without width changes nothing.
  Drag({50, 50}, {{50, 90}});
  EXPECT_EQ(Window->ZoomHistory().size(), 1u);
}

TEST_F(DiagramWindow, AToolClickMakesAPendingObjectThatIsPlacedSelectedAndAToolThatMakesNothingReturnsToSelect) {
  AddBlock({20, 20}, 1);
  Window->GetPaletteGroup().Choose(PaletteKind::General, 2);
  EXPECT_EQ(Mode(), TDrawMode::Drawing);
  QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(204, 157));
  ASSERT_EQ(Window->Clicks, std::vector<gui::TPoint>{(gui::TPoint{200, 160})});  // snapped
  EXPECT_EQ(Selected(), std::vector<int>{101});
  EXPECT_EQ(Window->GetObjectSet().GetItemsInContainer(), 2);
  EXPECT_EQ(Window->GetPendingObject(), nullptr);
  EXPECT_EQ(Mode(), TDrawMode::Drawing);
  // A click on an object selects it whatever the tool.
  QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(30, 30));
  EXPECT_EQ(Selected(), std::vector<int>{1});
  EXPECT_EQ(Window->Clicks.size(), 1u);

  Window->GetPaletteGroup().Choose(PaletteKind::General, 3);
  QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(300, 100));
  EXPECT_EQ(Window->Clicks.size(), 2u);
  EXPECT_EQ(Window->GetPaletteGroup().CurrentKind(), PaletteKind::General);
  EXPECT_EQ(Window->GetPaletteGroup().SelectedTool(), 0);
  EXPECT_EQ(Mode(), TDrawMode::Selecting);
  // The apparatus palette puts the window into drawing.
  Window->GetPaletteGroup().Choose(PaletteKind::Apparatus, 1);
  EXPECT_EQ(Mode(), TDrawMode::Drawing);
  EXPECT_EQ(Window->GetDrawingStatus()->GetPreviousMode(), TDrawMode::Selecting);
}

TEST_F(DiagramWindow, AnObjectDrawnPointByPointTakesEveryClickUntilADoubleClickFinishesIt) {
  AddBlock({20, 20}, 1);
  Window->GetPaletteGroup().Choose(PaletteKind::Apparatus, 0);
  QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(200, 100));
  auto* pending = dynamic_cast<TBlock*>(Window->GetPendingObject());
  ASSERT_NE(pending, nullptr);
  // Further clicks are points of the pending object, snapped, even over
  // another object.
  QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(253, 98));
  QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(31, 29));
  EXPECT_EQ(pending->Points, (std::vector<POINT>{{250, 100}, {30, 30}}));
  EXPECT_EQ(Window->Clicks.size(), 1u);
  QTest::mouseDClick(Widget(), Qt::LeftButton, {}, QPoint(31, 29));
  EXPECT_EQ(pending->Activations, 1);
  EXPECT_EQ(Window->GetPendingObject(), nullptr);
  EXPECT_TRUE(Window->GetDrawingStatus()->IdleFlag);
  EXPECT_TRUE(Window->GetObjectSet().HasMember(pending));
}

TEST_F(DiagramWindow, ARightClickEditsTheObjectThenReportsTheTurnAndADoubleClickActivatesIt) {
  TBlock* a = AddBlock({20, 20}, 1);
  Doc.SetClean();
  QTest::mouseClick(Widget(), Qt::RightButton, {}, QPoint(50, 30));
  EXPECT_EQ(a->Edits, 1);
  EXPECT_EQ(a->Region(), (TRect{20, 20, 40, 60}));
  EXPECT_EQ(Window->Turns, std::vector<gui::TPoint>{(gui::TPoint{50, 30})});
  EXPECT_EQ(Selected(), std::vector<int>{1});
  EXPECT_TRUE(Doc.IsDirty());
  // On empty space a right click does nothing.
  QTest::mouseClick(Widget(), Qt::RightButton, {}, QPoint(300, 200));
  EXPECT_EQ(Window->Turns.size(), 1u);

  QTest::mouseDClick(Widget(), Qt::LeftButton, {}, QPoint(30, 50));
  EXPECT_EQ(a->Activations, 1);
}

TEST_F(DiagramWindow, TheStatusBarShowsSnappedWorldCoordinatesInTens) {
  struct Case {
    QPoint pixel;
    const char* text;
  };
  // Scale 1, no scroll, grid 10: the world point snapped, then / 10.
  const Case cases[] = {{{123, 47}, "12:5"}, {{4, 4}, "0:0"}, {{5, 15}, "1:2"}, {{399, 299}, "40:30"}};
  for (const Case& c : cases) {
    QMouseEvent move(QEvent::MouseMove, c.pixel, Widget()->mapToGlobal(c.pixel), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(Widget(), &move);
    EXPECT_EQ(StatusText(ovista::StatusGadget::Coordinates), c.text) << c.pixel.x() << "," << c.pixel.y();
  }
  Window->SetScale(2.0f);
  Window->ScrollTo({100, 0});
  QMouseEvent move(QEvent::MouseMove, QPoint(40, 40), Widget()->mapToGlobal(QPoint(40, 40)), Qt::NoButton, Qt::NoButton, {});
  QApplication::sendEvent(Widget(), &move);
  EXPECT_EQ(StatusText(ovista::StatusGadget::Coordinates), "7:2");  // world (70, 20)
}

TEST_F(DiagramWindow, PaintingDrawsTheObjectsAtTheScaleThenTheFramesOfTheSelectedOnesAndTheCan) {
  AddBlock({20, 20}, 1);
  AddBlock({100, 20}, 2);
  Window->SetScale(2.0f);
  Window->ScrollTo({10, 0});
  QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(200, 50));  // world (105, 25): block 2
  ASSERT_EQ(Selected(), std::vector<int>{2});
  gui::TMetaFileDC dc;
  Window->Paint(dc, true, Window->GetClientRect());
  const std::vector<gui::TPicture::TRecord>& records = dc.GetPicture().GetRecords();
  std::vector<gui::TRect> rects;
  for (const auto& record : records) {
    if (const auto* r = std::get_if<gui::TPicture::TRectangle>(&record.Figure)) rects.push_back(r->Rect);
  }
  // World 20..60 x 20..40 at scale 2 less the scroll of 10, then block 2.
  EXPECT_EQ(rects[0], (gui::TRect{30, 40, 110, 80}));
  EXPECT_EQ(rects[1], (gui::TRect{190, 40, 270, 80}));
  // Block 2's dotted frame comes next, then the can's body, 2 pixels in
  // from its area and below the lid of 6.
  ASSERT_GE(rects.size(), 4u);
  EXPECT_EQ(rects[2], (gui::TRect{190, 40, 270, 80}));
  EXPECT_EQ(rects[3], (gui::TRect{366, 262, 390, 292}));
}

TEST_F(DiagramWindow, PaletteButtonsChooseToolsAcrossPalettesAndTheToolsCommandHidesAndShowsThem) {
  TToolPaletteGroup& group = Window->GetPaletteGroup();
  ASSERT_TRUE(group.IsShown());
  const auto button = [&](int palette, int tool) {
    return group.Palettes()[palette]->Gadgets()[tool]->GetButton();
  };
  QTest::mouseClick(button(1, 1), Qt::LeftButton);
  EXPECT_EQ(group.CurrentKind(), PaletteKind::Apparatus);
  EXPECT_EQ(group.SelectedTool(), 1);
  EXPECT_EQ(group.ToolChanged, 0);  // the window has acted on it
  EXPECT_EQ(Mode(), TDrawMode::Drawing);
  EXPECT_TRUE(button(1, 1)->isChecked());
  EXPECT_FALSE(button(0, 0)->isChecked());
  Window->WriteMessage("Position mouse and click left button to draw apparatus .....");
  EXPECT_EQ(ovista::MainStatusBar()->GetMessageText(), "Position mouse and click left button to draw apparatus .....");
  QTest::mouseClick(button(0, 0), Qt::LeftButton);
  EXPECT_EQ(Mode(), TDrawMode::Selecting);
  EXPECT_EQ(ovista::MainStatusBar()->GetMessageText(), "");  // the select tool clears the hint
  QTest::mouseClick(button(0, 1), Qt::LeftButton);
  EXPECT_EQ(Mode(), TDrawMode::StartZoom);
  EXPECT_FALSE(button(1, 1)->isChecked());
  EXPECT_TRUE(button(0, 1)->isChecked());

  QAction* item = App.Frame->FindMenuItem(DiagramCmd::Tools);
  ASSERT_NE(item, nullptr);
  Window->SendCommand(DiagramCmd::Tools);
  EXPECT_FALSE(group.IsShown());
  EXPECT_EQ(item->text().section('\t', 0, 0), "Show &Tools");
  Window->SendCommand(DiagramCmd::Tools);
  EXPECT_TRUE(group.IsShown());
  EXPECT_EQ(item->text().section('\t', 0, 0), "Hide &Tools");
  // The choice survived hiding.
  EXPECT_TRUE(button(0, 1)->isChecked());
}

}  // namespace
}  // namespace corvane::draw
