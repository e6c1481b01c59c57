// The windows of a calculated plant as a user works in them, on the bundled
// steam plant after a run: pipes drawn by mouse cost no click and raise no
// box, Esc gives up a pipe half drawn, a right click's turn reaches the
// plant as it stays, the messages window shows its first lines out of the
// scheme's way; Ctrl+W opens the water and steam calculator in the scheme, a result
// table, the Sankey diagram and a heat-exchanger diagram, and closes none.

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <filesystem>

#include "frontend/curvio/diagrams.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/pipe/testing/bundled_plants.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/tables/standard_tables.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing::current_run_scenario_test {
namespace {

namespace K = pipe::testing::Kind;
namespace C = pipe::ConnectionType;

const QString Calculator = QStringLiteral("***  Properties of Water and Steam  ***");

class CurrentRun : public MenuScenario {
 protected:
  // The window's frame activated with a click on its title bar, as a user
  // brings it to the front.
  void Activate(gui::TWindow& window) {
    auto* frame = qobject_cast<QMdiSubWindow*>(window.GetWidget()->parentWidget());
    ASSERT_NE(frame, nullptr);
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, QPoint(frame->width() / 2, 8));
    QApplication::processEvents();
  }

  static int OpenCalculators() {
    int count = 0;
    for (const QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->windowTitle() == Calculator) ++count;
    return count;
  }
};

// In a plant with results every new pipe is a change of its data: the
// results go out of date with the first click, and nothing stands in the
// way of the next one.
TEST_F(CurrentRun, ThreePipesDrawnByMouseInACalculatedPlantAskNothingAndEveryClickLands) {
  ASSERT_NO_FATAL_FAILURE(CalculateSteamPlant());
  ASSERT_FALSE(User->Plant().Results()->IsOutOfDate());
  const int before = User->Plant().Pipes().PipeCount();
  Script().ClearCalls();
  try {
    // Below the feed-water train: a source, a node and two sinks.
    TApparatus& source = User->Place(K::SinkSource, {100, 760});
    TApparatus& node = User->Place(K::Node, {300, 760});
    TApparatus& east = User->Place(K::SinkSource, {500, 760});
    TApparatus& north = User->Place(K::SinkSource, {300, 690});
    User->Connect(C::Water, source, {115, 760}, {}, node, {290, 760});
    EXPECT_TRUE(User->Plant().Results()->IsOutOfDate());
    User->Connect(C::Water, node, {310, 760}, {}, east, {485, 760});
    User->Connect(C::Water, node, {300, 750}, {}, north, {300, 705});
  } catch (const TStepFailed& failed) {
    FAIL() << failed.what();
  }
  EXPECT_EQ(User->Plant().Pipes().PipeCount(), before + 3);
  for (const auto& call : Script().Calls())
    ADD_FAILURE() << "drawing asked: " << call.Caption.toStdString() << ": " << call.Text.toStdString();
  ASSERT_NE(User->Plant().Results(), nullptr);
  EXPECT_TRUE(User->Plant().Results()->IsOutOfDate());
}

// Esc gives up the pipe being drawn: it goes from the plant, whose results
// belong to its data again, and the connection tool waits for the first
// point of the next pipe, which then is drawn as any other.
TEST_F(CurrentRun, EscapeGivesUpThePipeBeingDrawnAndKeepsTheTool) {
  ASSERT_NO_FATAL_FAILURE(CalculateSteamPlant());
  const int before = User->Plant().Pipes().PipeCount();
  // A second pipe may leave the outlet that a pipe leaves.
  const TPipe* leaving = nullptr;
  for (const TPipe* each : User->Plant().Pipes())
    if (!leaving && !each->IsShaft() && each->GetAppAtEntranceNr() == 1) leaving = each;
  ASSERT_NE(leaving, nullptr);
  Script().ClearCalls();
  try {
    User->ChooseConnectionTool(leaving->GetType());
    User->ClickAt(leaving->Points().front());
    User->ClickAt({leaving->Points().front().x - 60, 720});
    ASSERT_EQ(User->Plant().Pipes().PipeCount(), before + 1);
    ASSERT_FALSE(User->Canvas().DisplayStatus().IdleFlag);
    ASSERT_TRUE(User->Plant().Results()->IsOutOfDate());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_EQ(focus, User->Canvas().GetWidget());
    QTest::keyClick(focus, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(User->Plant().Pipes().PipeCount(), before);
    EXPECT_EQ(User->Canvas().GetPendingObject(), nullptr);
    EXPECT_TRUE(User->Canvas().DisplayStatus().IdleFlag);
    ASSERT_NE(User->Plant().Results(), nullptr);
    EXPECT_FALSE(User->Plant().Results()->IsOutOfDate());
    const draw::TToolPaletteGroup& palettes = User->Canvas().GetPaletteGroup();
    EXPECT_EQ(palettes.CurrentKind(), draw::PaletteKind::Connections);
    EXPECT_EQ(canvas::ConnectionTypeOfTool(palettes.SelectedTool()), leaving->GetType());
    EXPECT_EQ(User->StatusText().toStdString(),
              "Position mouse on apparatus outlet and click left button to set first point of connection .....");
    TApparatus& source = User->Place(K::SinkSource, {100, 760});
    TApparatus& node = User->Place(K::Node, {300, 760});
    User->Connect(C::Water, source, {115, 760}, {}, node, {290, 760});
  } catch (const TStepFailed& failed) {
    FAIL() << failed.what();
  }
  EXPECT_EQ(User->Plant().Pipes().PipeCount(), before + 1);
  ExpectNoQuestions();
}

// A right click turns a free symbol, and the plant hears of it as the
// symbol stays: it is marked changed. A symbol with pipes keeps its
// direction, also right after it was dragged, the status bar says why, and
// the plant has nothing to hear.
TEST_F(CurrentRun, ARightClickTurnsAFreeSymbolAndThePlantHearsWhatStays) {
  ASSERT_NO_FATAL_FAILURE(CalculateSteamPlant());
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "turned.cir";
  try {
    TApparatus& pump = User->Place(K::Pump, {300, 760});
    User->SaveAs(file);
    ASSERT_FALSE(User->Plant().IsDirty());
    // Right of its middle: a quarter turn clockwise.
    User->RightClickAt(pump.GetRefPoint(), {3, 0});
    EXPECT_EQ(static_cast<int>(pump.GetAngle()), 270);
    EXPECT_TRUE(User->Plant().IsDirty());

    TApparatus& turbine = ApparatusNumbered(User->Plant(), 2);
    ASSERT_TRUE(User->Plant().Pipes().aPipeIsConnected(2));
    const int angle = static_cast<int>(turbine.GetAngle());
    for (const bool dragged : {false, true}) {
      SCOPED_TRACE(dragged ? "dragged" : "clicked");
      if (dragged) User->Drag(turbine, turbine.GetRefPoint(), {20, 0});
      User->SaveAs(file);
      User->RightClickAt(turbine.GetRefPoint(), {3, 0});
      EXPECT_EQ(static_cast<int>(turbine.GetAngle()), angle);
      EXPECT_FALSE(User->Plant().IsDirty());
      EXPECT_EQ(User->StatusText().toStdString(), "Apparatus 2 (Turbine): it turns only while no pipe is connected");
    }
  } catch (const TStepFailed& failed) {
    FAIL() << failed.what();
  }
}

// An apparatus just dragged opens its dialog at the next double click on
// it, as any other: the user need not click beside it first.
TEST_F(CurrentRun, ADraggedApparatusOpensItsDialogAtTheNextDoubleClick) {
  ASSERT_NO_FATAL_FAILURE(CalculateSteamPlant());
  TApparatus& turbine = ApparatusNumbered(User->Plant(), 2);
  for (const POINT by : {POINT{20, 0}, POINT{0, 20}}) {
    SCOPED_TRACE(by.x);
    ASSERT_NO_THROW(User->Drag(turbine, turbine.GetRefPoint(), by));
    QString opened;
    gui::SetModalHook([&](QDialog& dialog) {
      opened = dialog.windowTitle();
      dialog.reject();
    });
    User->DoubleClickAt(turbine.GetRefPoint());
    gui::SetModalHook({});
    EXPECT_EQ(opened.toStdString(), "Apparatus 2  Turbine");
  }
}

// After a run the messages window opens behind the scheme, out of its way
// at the lower right, its size its own (600 by 150), and shows the run's
// first lines at once.
TEST_F(CurrentRun, TheMessagesWindowOpensAtItsOwnPlaceAndShowsItsFirstLines) {
  ASSERT_NO_FATAL_FAILURE(CalculateSteamPlant());
  ASSERT_NE(User->Plant().MessageDocument(), nullptr);
  gui::TWindow* messages = WindowOf(*User->Plant().MessageDocument());
  ASSERT_NE(messages, nullptr);
  auto* frame = qobject_cast<QMdiSubWindow*>(messages->GetWidget()->parentWidget());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(messages->GetWidget()->size(), QSize(600, 150));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QSize area = frame->mdiArea()->viewport()->size();
  EXPECT_EQ(frame->pos(), QPoint(std::min(screen.width() - 625, area.width() - frame->width()),
                                 std::min(screen.height() - 300, area.height() - frame->height())));
  // The first line, "  Calculating generator data .....", in dark type.
  const QImage shown = messages->GetWidget()->grab().toImage();
  int dark = 0;
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 200; ++x) dark += shown.pixelColor(x, y).lightness() < 100 ? 1 : 0;
  EXPECT_GT(dark, 50);
}

// The scheme's palettes give way while a table is the active window and
// come back with the scheme; the windows stay where they stand on the
// screen meanwhile, so that a click aimed at the scheme lands where it
// was aimed.
TEST_F(CurrentRun, WindowsStayWhereTheyAreWhileTheSchemesPalettesComeAndGo) {
  ASSERT_NO_FATAL_FAILURE(CalculateSteamPlant());
  ClickItem("View", "System efficiencies");
  tables::TTable* table = tables::FindTable(User->Plant(), "System efficiencies");
  ASSERT_NE(table, nullptr);
  gui::TWindow* tableWindow = WindowOf(*table);
  ASSERT_NE(tableWindow, nullptr);
  QWidget* scheme = User->Canvas().GetWidget()->parentWidget();
  const auto palettesShown = [this] {
    int shown = 0;
    for (QToolBar* bar : Main().findChildren<QToolBar*>())
      shown += Main().toolBarArea(bar) == Qt::LeftToolBarArea && bar->isVisible();
    return shown > 0;
  };
  const auto onScreen = [](QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
  ASSERT_NO_FATAL_FAILURE(ClickScheme());
  ASSERT_TRUE(palettesShown());
  const QRect schemeAt = onScreen(scheme), tableAt = onScreen(tableWindow->GetWidget()->parentWidget());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_NO_FATAL_FAILURE(Activate(*tableWindow));
    QApplication::processEvents();
    EXPECT_FALSE(palettesShown());
    EXPECT_EQ(onScreen(scheme), schemeAt);
    EXPECT_EQ(onScreen(tableWindow->GetWidget()->parentWidget()), tableAt);
    ASSERT_NO_FATAL_FAILURE(ClickScheme());
    QApplication::processEvents();
    EXPECT_TRUE(palettesShown());
    EXPECT_EQ(onScreen(scheme), schemeAt);
    EXPECT_EQ(onScreen(tableWindow->GetWidget()->parentWidget()), tableAt);
  }
}

// The key the Calculation menu shows beside Water and Steam opens the
// calculator wherever the user is, and closes no window.
TEST_F(CurrentRun, CtrlWOpensTheCalculatorInEveryWindowAndClosesNone) {
  ASSERT_NO_FATAL_FAILURE(CalculateSteamPlant());
  ClickItem("View", "System efficiencies");
  ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
  curvio::TQTDiagram* diagram = NewCondenserDiagram<curvio::TQTDiagram>("Q, T - diagram");
  ASSERT_NE(diagram, nullptr);
  tables::TTable* table = tables::FindTable(User->Plant(), "System efficiencies");
  ASSERT_NE(table, nullptr);
  const struct {
    const char* name;
    gui::TWindow* window;
  } windows[] = {{"scheme", &User->Canvas()},
                 {"table", WindowOf(*table)},
                 {"Sankey diagram", SankeyWindow()},
                 {"graph", WindowOf(*diagram, ovista::ViewKind::InDrawingWindow)}};
  int calculators = OpenCalculators();
  for (const auto& [name, window] : windows) {
    SCOPED_TRACE(name);
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(Activate(*window));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window->GetWidget(), Qt::Key_W, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(OpenCalculators(), ++calculators);
    ASSERT_NE(window->GetWidget(), nullptr);
    EXPECT_TRUE(window->GetWidget()->isVisible());
  }
  EXPECT_TRUE(Script().Calls().empty());
}

}  // namespace
}  // namespace corvane::scenario::testing::current_run_scenario_test
