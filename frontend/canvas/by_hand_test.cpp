// The scheme worked as a person works it: the palettes' buttons, the
// diagram and the menus clicked on the program's own windows at their
// coordinates, and what is then on the screen.
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/canvas/test_fixture.h"
#include "platform/gui/testing/user_input.h"

namespace corvane::canvas::testing {
namespace {

using draw::POINT;
using gui::testing::Middle;
using gui::testing::UserChooseMenuItem;
using gui::testing::UserClick;
using gui::testing::UserDrag;
namespace Palette = draw::PaletteKind;
namespace CT = pipe::ConnectionType;

// Apparatus tools and connection tools by what they make.
constexpr int BoilerTool = 0, TurbineTool = 3, CondenserTool = 4, HeatExchangerTool = 6, PumpTool = 8,
              SourceTool = 10, GeneratorTool = 25, GasTurbineTool = 27;
constexpr int WaterTool = 0, SteamTool = 1, FlueGasTool = 3, CoolingWaterTool = 5, ShaftTool = 8;

const QColor PointColour(0, 255, 0);

class ByHand : public SchemeWindow {
 protected:
  // The main window as big as a user's screen would make it, with room
  // for the scheme beside the palettes.
  void SetUp() override {
    SchemeWindow::SetUp();
    Main().showNormal();
    Main().resize(1280, 1000);
    QApplication::processEvents();
    ShowScheme();
  }
  QMainWindow& Main() { return *static_cast<QMainWindow*>(Frame().GetWidget()); }
  QToolButton* Button(int kind, int tool) {
    for (draw::TToolPalette* palette : Canvas().GetPaletteGroup().Palettes()) {
      if (palette->GetKind() == kind) return palette->Gadgets().at(static_cast<std::size_t>(tool))->GetButton();
    }
    return nullptr;
  }
  void Tool(int kind, int tool) {
    QToolButton* button = Button(kind, tool);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    UserClick(*button, Middle(*button));
  }
  // A click on the diagram, `off` pixels away from the world point.
  void Press(POINT world, QPoint off = {}, Qt::MouseButton button = Qt::LeftButton) {
    UserClick(*Widget(), Pixel(world) + off, button);
  }
  TApparatus* PlaceByHand(int tool, POINT at) {
    Tool(Palette::Apparatus, tool);
    Press(at);
    for (TApparatus* each : Plant().Apparatus()) {
      if (each->GetRefPoint() == at) return each;
    }
    return nullptr;
  }
  bool InMenu(int command) {
    QAction* item = Frame().FindMenuItem(command);
    return item && UserChooseMenuItem(*Main().menuBar(), *item);
  }
  QImage Screen() { return Widget()->grab().toImage(); }
  QColor Shown(POINT world) { return Screen().pixelColor(Pixel(world)); }
  // The mouse moved onto the world point without a button, as a hand
  // moves it to read the tooltip.
  void MoveTo(POINT world, QPoint off = {}) {
    QTest::mouseMove(gui::testing::TopLevel(*Widget()), gui::testing::InTopLevel(*Widget(), Pixel(world) + off));
    QApplication::processEvents();
  }
  std::string ToolTip() { return Widget()->toolTip().toStdString(); }
  pipe::TPipe* LastPipe() {
    const int count = Plant().Pipes().GetItemsInContainer();
    return count > 0 ? Plant().Pipes()[count - 1] : nullptr;
  }
};

// After one apparatus is placed, each next tool places its own kind with
// the next click; none waits for the select tool.
TEST_F(ByHand, EachApparatusToolPlacesWithTheNextClick) {
  struct Case {
    int tool;
    POINT at;
    int type;
  };
  const Case cases[] = {{BoilerTool, {150, 300}, 1}, {TurbineTool, {350, 150}, 4}, {TurbineTool, {550, 150}, 4},
                        {PumpTool, {350, 420}, 9}, {SourceTool, {600, 400}, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    TApparatus* made = PlaceByHand(c.tool, c.at);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetType(), c.type);
  }
  EXPECT_EQ(Plant().Apparatus().GetItemsInContainer(), static_cast<int>(std::size(cases)));
}

// Connection points show while a connection tool is chosen, and always
// while Options > Show Connection Points is on.
TEST_F(ByHand, ConnectionPointsShowWithAConnectionToolAndWithTheOption) {
  TApparatus* source = PlaceByHand(SourceTool, {300, 300});
  ASSERT_NE(source, nullptr);
  const POINT outlet = At(source->GetOutletWithId(0));
  Tool(Palette::General, GeneralTool::Select);
  EXPECT_NE(Shown(outlet), PointColour);
  Tool(Palette::Connections, CoolingWaterTool);
  EXPECT_EQ(Shown(outlet), PointColour);
  Tool(Palette::General, GeneralTool::Select);
  EXPECT_NE(Shown(outlet), PointColour);

  ASSERT_TRUE(InMenu(CanvasCmd::SwitchConnectionPoints));
  EXPECT_EQ(Shown(outlet), PointColour);
  EXPECT_EQ(MenuText(CanvasCmd::SwitchConnectionPoints), "Hide &Connection Points");
  ASSERT_TRUE(InMenu(CanvasCmd::SwitchConnectionPoints));
  EXPECT_NE(Shown(outlet), PointColour);
}

// A press a few pixels off an outlet starts the connection there and moves
// nothing, whatever the apparatus; a press a few pixels off an inlet ends
// it there.
TEST_F(ByHand, APressNearAConnectionPointStartsAndEndsTheConnectionThere) {
  struct Case {
    const char* what;
    int fromTool, toTool, connectionTool, type;
    QPoint off;
  };
  const Case cases[] = {
      {"steam from a boiler to a turbine", BoilerTool, TurbineTool, SteamTool, CT::Steam, {3, -4}},
      {"cooling water from a source to a condenser", SourceTool, CondenserTool, CoolingWaterTool, CT::CoolingWater,
       {-5, 2}},
      {"a shaft from a turbine to a generator", TurbineTool, GeneratorTool, ShaftTool, CT::Shaft, {4, 4}},
  };
  int x = 120;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TApparatus* from = PlaceByHand(c.fromTool, {x, 400});
    TApparatus* to = PlaceByHand(c.toTool, {x + 60, 180});
    ASSERT_TRUE(from && to);
    const bool shaft = c.type == CT::Shaft;
    const POINT start = At(shaft ? from->GetShaftPointWithId(1) : from->GetOutletWithId(0));
    const POINT end = At(shaft ? to->GetShaftPointWithId(0) : to->GetInletWithId(0));
    const POINT fromAt = from->GetRefPoint();
    const int before = Plant().Pipes().GetItemsInContainer();

    Tool(Palette::Connections, c.connectionTool);
    // Pressed off the point and dragged a little, as a hand does.
    UserDrag(*Widget(), Pixel(start) + c.off, {Pixel(start) + c.off + QPoint(6, 5)});
    EXPECT_EQ(from->GetRefPoint(), fromAt);
    ASSERT_EQ(Plant().Pipes().GetItemsInContainer(), before + 1);
    Press(end, -c.off);
    pipe::TPipe* made = LastPipe();
    EXPECT_TRUE(Canvas().DisplayStatus().IdleFlag);
    EXPECT_EQ(made->GetType(), c.type);
    EXPECT_EQ(made->GetAppAtEntranceNr(), from->GetNumber());
    EXPECT_EQ(made->GetAppAtExitNr(), to->GetNumber());
    EXPECT_EQ(made->Points().front(), start);
    EXPECT_EQ(made->Points().back(), end);
    x += 220;
  }
}

// With a connection tool, a press on an apparatus away from its points
// selects it and a drag moves nothing; a second press starts at its
// nearest outlet.
TEST_F(ByHand, AConnectionToolNeverMovesAnApparatus) {
  TApparatus* boiler = PlaceByHand(BoilerTool, {300, 300});
  ASSERT_NE(boiler, nullptr);
  Tool(Palette::General, GeneralTool::Select);
  Canvas().DeselectAll();
  Tool(Palette::Connections, WaterTool);
  UserDrag(*Widget(), Pixel({300, 300}), {Pixel({320, 320}), Pixel({340, 340})});
  EXPECT_EQ(boiler->GetRefPoint(), (POINT{300, 300}));
  EXPECT_TRUE(boiler->IsSelected());
  EXPECT_EQ(Plant().Pipes().GetItemsInContainer(), 0);
  Press({300, 300});
  ASSERT_EQ(Plant().Pipes().GetItemsInContainer(), 1);
  EXPECT_EQ(LastPipe()->GetAppAtEntranceNr(), boiler->GetNumber());
}

// A connection from an apparatus back into itself is refused with a
// message; the connection stays drawn and ends on another apparatus.
TEST_F(ByHand, AConnectionBackIntoItsOwnApparatusIsRefusedWithAMessage) {
  TApparatus* pump = PlaceByHand(PumpTool, {300, 300});
  TApparatus* boiler = PlaceByHand(BoilerTool, {500, 300});
  ASSERT_TRUE(pump && boiler);
  Tool(Palette::Connections, WaterTool);
  Press(At(pump->GetOutletWithId(0)));
  ASSERT_EQ(Plant().Pipes().GetItemsInContainer(), 1);
  Script().ClearCalls();
  Script().Answer(gui::IdOk);
  Press(At(pump->GetInletWithId(0)), {2, 2});
  const auto boxes = Calls(TCallKind::Box);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Caption, "Connection");
  EXPECT_TRUE(boxes[0].Text.startsWith("A connection cannot lead back into the apparatus it leaves.")) <<
      boxes[0].Text.toStdString();
  EXPECT_FALSE(Canvas().DisplayStatus().IdleFlag);
  EXPECT_EQ(LastPipe()->GetAppAtExitNr(), 0);
  Press(At(boiler->GetInletWithId(0)));
  EXPECT_TRUE(Canvas().DisplayStatus().IdleFlag);
  EXPECT_EQ(LastPipe()->GetAppAtExitNr(), boiler->GetNumber());
}

// With a connection tool chosen, the point under the mouse says which side
// and role it has, as a tooltip and in the status bar: the outlets before a
// connection starts, the inlets while one is drawn; off a point the tool's
// hint comes back.
TEST_F(ByHand, ConnectionPointsSayTheirSideAndRoleUnderTheMouse) {
  TApparatus* exchanger = PlaceByHand(HeatExchangerTool, {300, 300});
  TApparatus* condenser = PlaceByHand(CondenserTool, {600, 300});
  ASSERT_TRUE(exchanger && condenser);
  Tool(Palette::Connections, SteamTool);
  const std::string hint = StatusText();
  struct Case {
    const char* what;
    POINT at;
    const char* text;
  };
  const Case outlets[] = {
      {"the exchanger's top", {300, 280}, "Apparatus 1 (Heat Exchgr.): outlet of side 1"},
      {"the exchanger's left edge", {280, 290}, "Apparatus 1 (Heat Exchgr.): outlet of side 2"},
      {"the exchanger's right edge", {320, 310}, "Apparatus 1 (Heat Exchgr.): outlet of side 2"},
  };
  for (const Case& c : outlets) {
    SCOPED_TRACE(c.what);
    MoveTo(c.at, {2, -3});
    EXPECT_EQ(ToolTip(), c.text);
    EXPECT_EQ(StatusText(), c.text);
  }
  MoveTo({450, 450});
  EXPECT_EQ(ToolTip(), "");
  EXPECT_EQ(StatusText(), hint);

  Press({300, 280});
  ASSERT_EQ(Plant().Pipes().GetItemsInContainer(), 1);
  const Case inlets[] = {
      {"the condenser's top", {600, 280}, "Apparatus 2 (Condenser): inlet of side 2 (steam)"},
      {"the condenser's right edge", {621, 290}, "Apparatus 2 (Condenser): inlet of side 1 (cooling water)"},
      {"the condenser's hot well", {585, 330}, "Apparatus 2 (Condenser): inlet of side 2 (drains)"},
  };
  for (const Case& c : inlets) {
    SCOPED_TRACE(c.what);
    MoveTo(c.at, {-2, 2});
    EXPECT_EQ(ToolTip(), c.text);
    EXPECT_EQ(StatusText(), c.text);
  }
}

// A point takes one pipe: a second pipe into a point where one is
// connected is refused with words and stays drawn, to end elsewhere.
TEST_F(ByHand, ASecondPipeIntoAnOccupiedPointIsRefusedWithWords) {
  TApparatus* boiler = PlaceByHand(BoilerTool, {150, 200});
  TApparatus* pump = PlaceByHand(PumpTool, {150, 450});
  TApparatus* exchanger = PlaceByHand(HeatExchangerTool, {400, 300});
  ASSERT_TRUE(boiler && pump && exchanger);
  const POINT top{400, 280}, left{380, 280};
  Tool(Palette::Connections, WaterTool);
  Press(At(boiler->GetOutletWithId(0)));
  Press(top);
  ASSERT_EQ(LastPipe()->GetAppAtExitNr(), exchanger->GetNumber());
  const int first = LastPipe()->GetNumber();

  Press(At(pump->GetOutletWithId(0)));
  ASSERT_EQ(Plant().Pipes().GetItemsInContainer(), 2);
  Script().ClearCalls();
  Script().Answer(gui::IdOk);
  Press(top, {1, 2});
  const auto boxes = Calls(TCallKind::Box);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Caption, "Connection");
  EXPECT_TRUE(boxes[0].Text.startsWith("Apparatus 3 (Heat Exchgr.): inlet of side 1\nPipe " + QString::number(first) +
                                       " is connected at this point already"))
      << boxes[0].Text.toStdString();
  EXPECT_FALSE(Canvas().DisplayStatus().IdleFlag);
  EXPECT_EQ(LastPipe()->GetAppAtExitNr(), 0);
  Press(left);
  EXPECT_TRUE(Canvas().DisplayStatus().IdleFlag);
  EXPECT_EQ(LastPipe()->GetAppAtExitNr(), exchanger->GetNumber());
  EXPECT_EQ(LastPipe()->Points().back(), left);

  // Nor does a pipe leave where one enters.
  Script().Answer(gui::IdOk);
  Press(top);
  ASSERT_EQ(Calls(TCallKind::Box).size(), 2u);
  EXPECT_TRUE(Calls(TCallKind::Box)[1].Text.contains("enters the apparatus at this point"));
  EXPECT_EQ(Plant().Pipes().GetItemsInContainer(), 2);
}

// The gas turbine gives its exhaust to one pipe: a second pipe from its
// outlet is refused with words, and none is made.
TEST_F(ByHand, TheGasTurbinesSingleOutletTakesOnePipe) {
  // The catalogue is not beside this program: the dialog that opens as
  // the gas turbine is placed says so.
  Script().Answer(gui::IdOk);
  TApparatus* turbine = Place(GasTurbineTool, {300, 300});
  TApparatus* boiler = PlaceByHand(BoilerTool, {600, 250});
  TApparatus* other = PlaceByHand(BoilerTool, {600, 500});
  ASSERT_TRUE(turbine && boiler && other);
  const POINT exhaust = At(turbine->GetOutletWithId(0));
  Tool(Palette::Connections, FlueGasTool);
  MoveTo(exhaust);
  EXPECT_EQ(ToolTip(), "Apparatus 1 (Gas Turbine): outlet");
  Press(exhaust);
  Press(At(boiler->GetInletWithId(0)));
  const int pipes = Plant().Pipes().GetItemsInContainer();
  ASSERT_EQ(LastPipe()->GetAppAtExitNr(), boiler->GetNumber());

  Script().ClearCalls();
  Script().Answer(gui::IdOk);
  Press(exhaust, {2, 1});
  const auto boxes = Calls(TCallKind::Box);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].Text.contains(QStringLiteral("The Gas Turbine has a single outlet, and pipe %1 leaves it already")
                                         .arg(LastPipe()->GetNumber())))
      << boxes[0].Text.toStdString();
  EXPECT_EQ(Plant().Pipes().GetItemsInContainer(), pipes);
  EXPECT_TRUE(Canvas().DisplayStatus().IdleFlag);
}

// The select tool tells under the mouse how an apparatus is edited and
// turned, since turning has no menu item; the right click then turns it.
TEST_F(ByHand, AnApparatusUnderTheMouseSaysHowItIsTurned) {
  TApparatus* boiler = PlaceByHand(BoilerTool, {300, 300});
  TApparatus* turbine = PlaceByHand(TurbineTool, {500, 300});
  ASSERT_TRUE(boiler && turbine);
  Tool(Palette::General, GeneralTool::Select);
  MoveTo(boiler->GetRefPoint());
  EXPECT_EQ(ToolTip(), "Apparatus 1 (Boiler): double click to give its data, right click to turn it by 90\u00b0");
  const int before = static_cast<int>(boiler->GetAngle());
  Press(boiler->GetRefPoint());
  Press(boiler->GetRefPoint(), {}, Qt::RightButton);
  EXPECT_NE(static_cast<int>(boiler->GetAngle()), before);

  EXPECT_EQ(StatusText(), "Apparatus 1 selected, type Boiler");

  Join(boiler, turbine, CT::Steam);
  MoveTo(turbine->GetRefPoint(), {0, 3});
  EXPECT_EQ(ToolTip(), "Apparatus 2 (Turbine): double click to give its data; it turns only while no pipe is connected");
  // A right click on it selects it and says why it stays as it is.
  const int kept = static_cast<int>(turbine->GetAngle());
  Press(turbine->GetRefPoint(), {}, Qt::RightButton);
  EXPECT_EQ(static_cast<int>(turbine->GetAngle()), kept);
  EXPECT_EQ(Canvas().GetSelectedObject(), turbine);
  EXPECT_EQ(StatusText(), "Apparatus 2 (Turbine): it turns only while no pipe is connected");
  MoveTo({400, 500});
  EXPECT_EQ(ToolTip(), "");
}

// Every tool of the apparatus palette names what it places, each by a
// name of its own, and the select tool says how an apparatus is turned:
// the status bar shows the hint of the button under the mouse.
TEST_F(ByHand, EveryToolSaysWhatItDoesInWordsOfItsOwn) {
  const auto hover = [&](int kind, int tool) {
    QToolButton* button = Button(kind, tool);
    EXPECT_TRUE(button && button->isVisible());
    if (!button) return std::string();
    QTest::mouseMove(gui::testing::TopLevel(*button), gui::testing::InTopLevel(*button, Middle(*button)));
    QApplication::processEvents();
    return StatusText();
  };
  EXPECT_NE(hover(Palette::General, GeneralTool::Select).find("right click to turn"), std::string::npos);
  std::vector<std::string> hints;
  for (int tool = 0; tool < ApparatusToolCount; ++tool) {
    if (!ToolPlaces(tool)) continue;
    const std::string hint = hover(Palette::Apparatus, tool);
    EXPECT_EQ(std::ranges::count(hints, hint), 0) << "tool " << tool << ": " << hint;
    hints.push_back(hint);
  }
  EXPECT_GE(hints.size(), 20u);
}

// A shaft is dashed from the moment it is drawn, as it is after the plant
// is opened again: along its middle part the screen shows ink and gaps.
TEST_F(ByHand, AShaftIsDashedAsSoonAsItIsDrawn) {
  TApparatus* turbine = PlaceByHand(TurbineTool, {200, 300});
  TApparatus* generator = PlaceByHand(GeneratorTool, {450, 300});
  ASSERT_TRUE(turbine && generator);
  Tool(Palette::Connections, ShaftTool);
  Press(At(turbine->GetShaftPointWithId(1)));
  Press(At(generator->GetShaftPointWithId(0)));
  ASSERT_TRUE(Canvas().DisplayStatus().IdleFlag);
  Tool(Palette::General, GeneralTool::Select);
  Canvas().DeselectAll();
  QApplication::processEvents();
  const pipe::TPipe* shaft = LastPipe();
  ASSERT_TRUE(shaft && shaft->IsShaft());
  const QPoint from = Pixel(shaft->Points()[0]), to = Pixel(shaft->Points()[1]);
  const QImage shown = Screen();
  int ink = 0, gaps = 0;
  for (int step = 20; step <= 80; ++step) {
    const QPoint at = from + (to - from) * step / 100;
    (shown.pixelColor(at).lightness() < 128 ? ink : gaps) += 1;
  }
  EXPECT_GT(ink, 5);
  EXPECT_GT(gaps, 5);
}

// A deleted pipe is no longer named as selected.
TEST_F(ByHand, ADeletedPipeLeavesTheStatusBar) {
  TApparatus* boiler = PlaceByHand(BoilerTool, {300, 300});
  TApparatus* turbine = PlaceByHand(TurbineTool, {500, 200});
  ASSERT_TRUE(boiler && turbine);
  pipe::TPipe* steam = Join(boiler, turbine, CT::Steam);
  Tool(Palette::General, GeneralTool::Select);
  const POINT a = steam->Points()[0], b = steam->Points()[1];
  Press({(a.x + b.x) / 2, (a.y + b.y) / 2});
  ASSERT_EQ(StatusText(), "Connection 1 selected, type Steam");
  QTest::keyClick(gui::testing::TopLevel(*Widget()), Qt::Key_Delete);
  EXPECT_EQ(Plant().Pipes().GetItemsInContainer(), 0);
  EXPECT_EQ(StatusText(), "");
}

// Esc gives up the line being drawn, as it gives up a pipe: the line goes
// from the plant, and the tool waits for the first point of the next one.
TEST_F(ByHand, EscapeGivesUpTheLineBeingDrawnAndKeepsTheTool) {
  Tool(Palette::General, GeneralTool::PolyLine);
  Press({200, 200});
  Press({300, 250});
  ASSERT_EQ(Plant().PolyLines().Elements().size(), 1u);
  ASSERT_FALSE(Canvas().DisplayStatus().IdleFlag);
  QTest::keyClick(gui::testing::TopLevel(*Widget()), Qt::Key_Escape);
  EXPECT_TRUE(Plant().PolyLines().Elements().empty());
  EXPECT_TRUE(Canvas().DisplayStatus().IdleFlag);
  EXPECT_EQ(Canvas().GetPendingObject(), nullptr);
  EXPECT_EQ(Canvas().GetPaletteGroup().SelectedTool(), GeneralTool::PolyLine);
  EXPECT_EQ(StatusText(), "Position mouse and click left button to set first point of polyline .....");
  // Nothing is being drawn: Esc leaves the plant as it is.
  Press({200, 300});
  Press({300, 350});
  DoubleClick({300, 400});
  ASSERT_EQ(Plant().PolyLines().Elements().size(), 1u);
  QTest::keyClick(gui::testing::TopLevel(*Widget()), Qt::Key_Escape);
  EXPECT_EQ(Plant().PolyLines().Elements().size(), 1u);
}

// The zoom tool zooms in with a click and back out with the right button.
TEST_F(ByHand, TheZoomToolZoomsInWithAClickAndOutWithTheRightButton) {
  const float normal = Canvas().GetScale();
  Tool(Palette::General, GeneralTool::Zoom);
  Press({300, 300});
  const float in = Canvas().GetScale();
  EXPECT_NEAR(in, 2 * normal, 0.1 * normal);
  Press({300, 300}, {}, Qt::RightButton);
  EXPECT_LT(Canvas().GetScale(), in);
  Press({300, 300}, {}, Qt::RightButton);
  EXPECT_LT(Canvas().GetScale(), normal);
}

// An apparatus dragged onto the trash can goes, and the window shows what
// it showed before the apparatus was placed.
TEST_F(ByHand, ADropOnTheTrashCanLeavesNothingPainted) {
  Tool(Palette::General, GeneralTool::Select);
  const QImage empty = Screen();
  TApparatus* boiler = PlaceByHand(BoilerTool, {300, 300});
  ASSERT_NE(boiler, nullptr);
  Tool(Palette::General, GeneralTool::Select);
  const gui::TRect bin = Canvas().GetTrashCan().Area();
  const QPoint into((bin.left + bin.right) / 2, (bin.top + bin.bottom) / 2);
  UserDrag(*Widget(), Pixel({300, 300}), {Pixel({320, 320}), into - QPoint(40, 40), into});
  EXPECT_EQ(Plant().Apparatus().GetItemsInContainer(), 0);
  EXPECT_TRUE(Screen() == empty);
}

// The palettes lie in the main window beside the windows, never over one,
// and only the active scheme's show.
TEST_F(ByHand, PalettesDockBesideTheWindowsAndFollowTheActiveScheme) {
  auto* area = qobject_cast<QMdiArea*>(Main().centralWidget());
  ASSERT_NE(area, nullptr);
  const QRect windows(area->mapTo(&Main(), QPoint(0, 0)), area->size());
  TCanvas& first = Canvas();
  for (draw::TToolPalette* palette : first.GetPaletteGroup().Palettes()) {
    QWidget* box = palette->GetWidget();
    ASSERT_TRUE(box && box->isVisible());
    EXPECT_EQ(box->window(), &Main());
    EXPECT_FALSE(QRect(box->mapTo(&Main(), QPoint(0, 0)), box->size()).intersects(windows));
  }
  // Two schemes side by side, each clicked into in turn.
  const QSize half(area->viewport()->width() / 2, area->viewport()->height());
  first.Parent()->GetWidget()->setGeometry(QRect(QPoint(0, 0), half));
  ASSERT_TRUE(InMenu(app::Cmd::FileNew));
  TCanvas& second = Canvas();
  ASSERT_NE(&second, &first);
  second.Parent()->GetWidget()->setGeometry(QRect(QPoint(half.width(), 0), half));
  auto shown = [](TCanvas& canvas) { return canvas.GetPaletteGroup().Palettes()[0]->GetWidget()->isVisible(); };
  // The active one's palettes only (offscreen the new window is not
  // always made the active one).
  QApplication::processEvents();
  const bool secondActive = area->activeSubWindow() == second.Parent()->GetWidget();
  EXPECT_EQ(shown(first), !secondActive);
  EXPECT_EQ(shown(second), secondActive);
  // Each brought to the front with a click into it.
  auto activate = [](TCanvas& canvas) {
    UserClick(*canvas.GetWidget(), QPoint(20, 20));
    QApplication::processEvents();
  };
  activate(first);
  EXPECT_TRUE(shown(first));
  EXPECT_FALSE(shown(second));
  activate(second);
  EXPECT_FALSE(shown(first));
  EXPECT_TRUE(shown(second));
}

// Every window opens inside the client area; Window > Cascade steps them
// down and right, each keeping its size.
TEST_F(ByHand, WindowsOpenInsideTheClientAreaAndCascadeKeepsTheirSizes) {
  auto* area = qobject_cast<QMdiArea*>(Main().centralWidget());
  ASSERT_NE(area, nullptr);
  const QRect room = area->viewport()->rect();
  // The first scheme as the user left it: half the room, near its corner.
  Canvas().Parent()->GetWidget()->setGeometry(QRect(QPoint(10, 10), room.size() / 2));
  ASSERT_TRUE(InMenu(app::Cmd::FileNew));
  const QList<QMdiSubWindow*> windows = area->subWindowList();
  ASSERT_GE(windows.size(), 2);
  std::vector<QSize> sizes;
  auto where = [](const QWidget& window) {
    const QRect g = window.geometry();
    return window.windowTitle().toStdString() + " at " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " " +
           std::to_string(g.width()) + "x" + std::to_string(g.height());
  };
  for (const QMdiSubWindow* window : windows) {
    EXPECT_TRUE(room.contains(window->geometry())) << where(*window);
    sizes.push_back(window->size());
  }
  ASSERT_TRUE(InMenu(gui::MdiCommand::Cascade));
  std::vector<QPoint> corners;
  for (int i = 0; i < windows.size(); ++i) {
    EXPECT_TRUE(room.contains(windows[i]->geometry())) << where(*windows[i]);
    EXPECT_EQ(windows[i]->size(), sizes[static_cast<std::size_t>(i)]) << where(*windows[i]);
    corners.push_back(windows[i]->pos());
  }
  std::sort(corners.begin(), corners.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
  EXPECT_EQ(std::adjacent_find(corners.begin(), corners.end()), corners.end());
}

}  // namespace
}  // namespace corvane::canvas::testing
