// The windows of a calculated plant as a user works in them, on the bundled
// steam plant after a run: pipes drawn by mouse cost no click and raise no
// box; Ctrl+W opens the water and steam calculator in the scheme, a result
// table, the Sankey diagram and a heat-exchanger diagram, and closes none.

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>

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
