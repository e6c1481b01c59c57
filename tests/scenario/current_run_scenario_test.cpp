// Every window of a plant shows its current run, as a user meets them on
// the bundled steam plant after a run: pipes drawn by mouse cost no click
// and raise no box; the scheme's boxes, a result table, the Sankey diagram
// and a heat-exchanger diagram are marked out of date after an edit, show
// the new run after the next one, and show no figures of an old run as if
// they were current after a run that failed; Ctrl+W opens the water and
// steam calculator in each of those windows and closes none.

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <string>
#include <vector>

#include "frontend/canvas/sankey.h"
#include "frontend/curvio/diagrams.h"
#include "frontend/curvio/exchanger_dialog.h"
#include "frontend/document/sankey_doc.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/pipe/testing/bundled_plants.h"
#include "frontend/resultview/apparatus_box.h"
#include "platform/gui/dialog.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/ovista/window_views.h"
#include "platform/outside/tables/standard_tables.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing::current_run_scenario_test {
namespace {

namespace K = pipe::testing::Kind;
namespace C = pipe::ConnectionType;

const QString OutOfDate = QString::fromLatin1(nerida::kOutOfDateText);
const QString Calculator = QStringLiteral("***  Properties of Water and Steam  ***");

// Pixels of the warnings' dark red in the window's top left corner, where
// the scheme's and the Sankey window's warning stands.
int WarningPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < 18 && y < image.height(); ++y)
    for (int x = 0; x < 300 && x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 100 && c.green() < 60 && c.blue() < 60) ++count;
    }
  return count;
}

// The turbine's power in kW as the listing of the run prints it in its
// table of power and heat transmitted from the apparatus, in MW:
// "    2    Turbine        3             4.487".
double ListedTurbinePower(const std::string& listing, int number) {
  const std::size_t table = listing.find("POWER / HEAT TRANSMITTED FROM APPARATUS");
  if (table == std::string::npos) return NAN;
  const QRegularExpression row(QStringLiteral("\\n\\s*%1\\s+Turbine\\s+3\\s+([0-9.]+)").arg(number));
  const QRegularExpressionMatch found = row.match(QString::fromStdString(listing.substr(table)));
  return found.hasMatch() ? found.captured(1).toDouble() * 1000 : NAN;
}

class CurrentRun : public MenuScenario {
 protected:
  void Run() {
    ClickScheme();
    Calculate();
  }

  // The bundled steam plant opened and run, with nothing asked.
  void CalculatedSteamPlant() {
    OpenSteamPlant();
    ASSERT_NO_FATAL_FAILURE(Run());
    ExpectNoQuestions();
    ASSERT_NE(User->Plant().Results(), nullptr);
  }

  ovista::TWindowWithViews* WindowOf(ovista::TCirraDoc& doc, std::int32_t kind = ovista::ViewKind::DocumentWindow) {
    auto* view = dynamic_cast<ovista::TViewInWindow*>(doc.FindView(kind));
    return view ? view->Window() : nullptr;
  }

  QStringList TableLines(const QString& title) {
    tables::TTable* table = tables::FindTable(User->Plant(), title);
    auto* window = table ? dynamic_cast<tables::TTableWindow*>(WindowOf(*table)) : nullptr;
    return window ? window->Lines() : QStringList{"(no window)"};
  }

  canvas::TSankey* Sankey() {
    for (ovista::TCirraDoc* child : User->Plant().Children())
      if (auto* doc = dynamic_cast<document::TSankeyDoc*>(child)) return dynamic_cast<canvas::TSankey*>(WindowOf(*doc));
    return nullptr;
  }

  // View > New Graph: the Q, T diagram of the condenser, each clicked and OK.
  curvio::TQTDiagram* NewCondenserDiagram() {
    gui::SetModalHook([&](QDialog& shown) {
      auto* dialog = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&shown));
      ASSERT_NE(dialog, nullptr);
      const bool type = shown.windowTitle() == "Create a new graph";
      auto* list = qobject_cast<QListWidget*>(dialog->Item(type ? 18221 : curvio::ExchangerDialogId::Apparatus));
      ASSERT_NE(list, nullptr);
      QListWidgetItem* item = list->findItems(type ? "Q, T - diagram" : "5 Condenser", Qt::MatchExactly).value(0);
      ASSERT_NE(item, nullptr);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
      QTest::mouseClick(dialog->Item(gui::IdOk), Qt::LeftButton);
    });
    ClickItem("View", "New Graph");
    gui::SetModalHook({});
    for (ovista::TCirraDoc* child : User->Plant().Children())
      if (auto* made = dynamic_cast<curvio::TQTDiagram*>(child)) return made;
    return nullptr;
  }

  // A window as it is on the screen, painted now.
  static QImage Grab(gui::TWindow& window) {
    window.GetWidget()->repaint();
    QApplication::processEvents();
    return window.GetWidget()->grab().toImage();
  }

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

  std::vector<QString> TurbineBox() { return ApparatusNumbered(User->Plant(), 2).GetResultBox()->LineTexts(); }
};

// In a plant with results every new pipe is a change of its data: the
// results go out of date with the first click, and nothing stands in the
// way of the next one.
TEST_F(CurrentRun, ThreePipesDrawnByMouseInACalculatedPlantAskNothingAndEveryClickLands) {
  ASSERT_NO_FATAL_FAILURE(CalculatedSteamPlant());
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

// Each kind of window through an edit, a run and a failed run.
TEST_F(CurrentRun, EveryWindowIsMarkedAfterAnEditShowsTheNextRunAndNoOldFiguresAfterAFailedRun) {
  ASSERT_NO_FATAL_FAILURE(CalculatedSteamPlant());
  ClickItem("View", "System efficiencies");
  ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
  canvas::TSankey* sankey = Sankey();
  ASSERT_NE(sankey, nullptr);
  curvio::TQTDiagram* diagram = NewCondenserDiagram();
  ASSERT_NE(diagram, nullptr);
  ovista::TWindowWithViews* graph = WindowOf(*diagram, ovista::ViewKind::InDrawingWindow);
  ASSERT_NE(graph, nullptr);

  const QStringList table = TableLines("System efficiencies");
  ASSERT_GT(table.size(), 2);
  EXPECT_NE(table.front(), OutOfDate);
  const std::vector<QString> box = TurbineBox();
  // The Sankey diagram's turbine delivers the power the listing gives it.
  const double power = ListedTurbinePower(Listing, 2);
  ASSERT_NEAR(power, 4487.0, 0.01);
  ASSERT_NE(sankey->Flows().Box(2), nullptr);
  EXPECT_NEAR(sankey->Flows().Box(2)->Delivered, power, 0.5);
  const int sankeyClean = WarningPixels(Grab(*sankey));
  const int schemeClean = WarningPixels(Grab(User->Canvas()));
  EXPECT_EQ(diagram->Warning(), "");

  // The high-pressure turbine's efficiency from 0.85 to 0.75 in its dialog.
  ClickScheme();
  User->EnterValues(ApparatusNumbered(User->Plant(), 2), {{"ETHAI", 0.75}});
  QApplication::processEvents();
  ASSERT_NE(User->Plant().Results(), nullptr);
  EXPECT_TRUE(User->Plant().Results()->IsOutOfDate());
  const QStringList marked = TableLines("System efficiencies");
  ASSERT_FALSE(marked.isEmpty());
  EXPECT_EQ(marked.front(), OutOfDate);
  EXPECT_EQ(TurbineBox(), box);
  EXPECT_GT(WarningPixels(Grab(User->Canvas())), schemeClean + 20);
  EXPECT_GT(WarningPixels(Grab(*sankey)), sankeyClean + 20);
  EXPECT_NEAR(sankey->Flows().Box(2)->Delivered, power, 0.5);
  EXPECT_EQ(diagram->Warning(), OutOfDate);

  // The next run: its figures everywhere, unmarked.
  ASSERT_NO_FATAL_FAILURE(Run());
  ExpectNoQuestions();
  ASSERT_NE(User->Plant().Results(), nullptr);
  const double lower = ListedTurbinePower(Listing, 2);
  ASSERT_LT(lower, power - 100);
  const QStringList rerun = TableLines("System efficiencies");
  ASSERT_FALSE(rerun.isEmpty());
  EXPECT_NE(rerun.front(), OutOfDate);
  EXPECT_NE(rerun, table);
  EXPECT_NE(TurbineBox(), box);
  EXPECT_LE(WarningPixels(Grab(User->Canvas())), schemeClean);
  EXPECT_LE(WarningPixels(Grab(*sankey)), sankeyClean);
  ASSERT_NE(sankey->Flows().Box(2), nullptr);
  EXPECT_NEAR(sankey->Flows().Box(2)->Delivered, lower, 0.5);
  EXPECT_EQ(diagram->Warning(), "");

  // The boiler's live steam at 50 °C: water at 100 bar, and the run fails.
  ClickScheme();
  User->EnterValues(ApparatusNumbered(User->Plant(), 1), {{"TOUT", 50.0}});
  ASSERT_NO_FATAL_FAILURE(Run());
  ASSERT_EQ(User->Plant().Results(), nullptr);
  EXPECT_NE(Messages.find("ERROR"), std::string::npos);
  // No window keeps the last run's figures as if they were this run's: the
  // boxes, the table and the Sankey diagram are empty; the diagram keeps
  // its drawn profile, under a warning that says whose it is.
  EXPECT_EQ(TurbineBox(), std::vector<QString>{"Not yet calculated"});
  const QStringList failed = TableLines("System efficiencies");
  for (const QString& line : failed) EXPECT_FALSE(line.contains(QRegularExpression("\\d\\.\\d"))) << line.toStdString();
  EXPECT_TRUE(sankey->Shapes().empty());
  EXPECT_EQ(sankey->Box(2), nullptr);
  EXPECT_LE(WarningPixels(Grab(User->Canvas())), schemeClean);
  EXPECT_EQ(diagram->Warning(), QString::fromLatin1(nerida::kNoResultsText));
  EXPECT_FALSE(diagram->Polygons().empty());
}

// The key the Calculation menu shows beside Water and Steam opens the
// calculator wherever the user is, and closes no window.
TEST_F(CurrentRun, CtrlWOpensTheCalculatorInEveryWindowAndClosesNone) {
  ASSERT_NO_FATAL_FAILURE(CalculatedSteamPlant());
  ClickItem("View", "System efficiencies");
  ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
  curvio::TQTDiagram* diagram = NewCondenserDiagram();
  ASSERT_NE(diagram, nullptr);
  tables::TTable* table = tables::FindTable(User->Plant(), "System efficiencies");
  ASSERT_NE(table, nullptr);
  const struct {
    const char* name;
    gui::TWindow* window;
  } windows[] = {{"scheme", &User->Canvas()},
                 {"table", WindowOf(*table)},
                 {"Sankey diagram", Sankey()},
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
