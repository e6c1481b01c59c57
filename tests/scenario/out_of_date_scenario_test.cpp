// Results that no longer belong to the plant's data, as a user meets them:
// the bundled steam plant calculated, a turbine's efficiency changed in its
// dialog, and every box, table and diagram of the run marked out of date
// (with a word in the status bar) until the next run shows the new figures;
// after a run that fails no window shows the last run's figures as its
// own; a reopened plant's stored results are marked by the same rule.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QStatusBar>

#include <cmath>
#include <vector>

#include <QRegularExpression>

#include "frontend/curvio/diagrams.h"
#include "frontend/document/output_docs.h"
#include "frontend/resultview/apparatus_box.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/ovista/window_views.h"
#include "platform/outside/tables/standard_tables.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing {
namespace {

const QString OutOfDate = QString::fromLatin1(nerida::kOutOfDateText);

class OutOfDateResults : public MenuScenario {
 protected:
  void Run() {
    ClickScheme();
    Script().ClearCalls();
    ClickItem("Calculation", "Run!");
    ExpectNoQuestions();
    ASSERT_NE(User->Plant().Results(), nullptr);
  }

  QStringList TableLines(const QString& title) {
    tables::TTable* table = tables::FindTable(User->Plant(), title);
    auto* view = table ? dynamic_cast<ovista::TViewInWindow*>(table->FindView(ovista::ViewKind::DocumentWindow))
                       : nullptr;
    auto* window = view ? dynamic_cast<tables::TTableWindow*>(view->Window()) : nullptr;
    return window ? window->Lines() : QStringList{"(no window)"};
  }

  // What the status bar's fields show, joined, once the program's idle
  // time (which keeps them up to date) has come round: the idle action
  // runs here as its timer runs it, so no test waits for the timer.
  QString StatusFields() {
    User->Program().IdleAction(0);
    QStringList texts;
    for (const QLabel* field : Main().statusBar()->findChildren<QLabel*>())
      if (field->isVisible()) texts << field->text();
    return texts.join('|');
  }

  // The scheme as it is on the screen, painted now; the status bar's fields
  // are brought up to date as the idle time of the program does.
  QImage Scheme() {
    User->Canvas().GetWidget()->repaint();
    QApplication::processEvents();
    return User->Canvas().GetWidget()->grab().toImage();
  }

  // Pixels of the warning's dark red in the scheme's top left corner, where
  // the warning stands.
  static int WarningPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < 18 && y < image.height(); ++y)
      for (int x = 0; x < 300 && x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 100 && c.green() < 60 && c.blue() < 60) ++count;
      }
    return count;
  }

  std::vector<QString> TurbineBox() { return ApparatusNumbered(User->Plant(), 2).GetResultBox()->LineTexts(); }

  // A window as it is on the screen, painted now.
  static QImage Grab(gui::TWindow& window) {
    window.GetWidget()->repaint();
    QApplication::processEvents();
    return window.GetWidget()->grab().toImage();
  }

  // The high-pressure turbine's power in kW as the listing of the last run
  // prints it in its table of power and heat transmitted from the
  // apparatus, in MW: "    2    Turbine        3             4.487".
  double ListedTurbinePower() {
    const std::string listing = Bytes(fs::path(User->Plant().GetName().toStdString()).replace_extension(".ou#"));
    const std::size_t table = listing.find("POWER / HEAT TRANSMITTED FROM APPARATUS");
    if (table == std::string::npos) return NAN;
    static const QRegularExpression row(QStringLiteral("\\n\\s*2\\s+Turbine\\s+3\\s+([0-9.]+)"));
    const QRegularExpressionMatch found = row.match(QString::fromStdString(listing.substr(table)));
    return found.hasMatch() ? found.captured(1).toDouble() * 1000 : NAN;
  }
};

TEST_F(OutOfDateResults, AChangedEfficiencyMarksEveryResultUntilTheNextRun) {
  ASSERT_NO_FATAL_FAILURE(OpenSteamPlant());
  ASSERT_NO_FATAL_FAILURE(Run());
  ClickItem("View", "System efficiencies");
  ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
  canvas::TSankey* sankey = SankeyWindow();
  ASSERT_NE(sankey, nullptr);
  curvio::TQTDiagram* diagram = NewCondenserDiagram<curvio::TQTDiagram>("Q, T - diagram");
  ASSERT_NE(diagram, nullptr);
  const QStringList before = TableLines("System efficiencies");
  ASSERT_FALSE(before.isEmpty());
  EXPECT_NE(before.front(), OutOfDate);
  const std::vector<QString> box = TurbineBox();
  const int clean = WarningPixels(Scheme());
  // The Sankey diagram's turbine delivers the power the listing gives it.
  const double power = ListedTurbinePower();
  ASSERT_NEAR(power, 4487.0, 0.01);
  ASSERT_NE(sankey->Flows().Box(2), nullptr);
  EXPECT_NEAR(sankey->Flows().Box(2)->Delivered, power, 0.5);
  const int sankeyClean = WarningPixels(Grab(*sankey));
  EXPECT_EQ(diagram->Warning(), "");
  ClickScheme();
  EXPECT_FALSE(StatusFields().contains("Results out of date")) << StatusFields().toStdString();

  // The high-pressure turbine's efficiency from 0.85 to 0.75 in its dialog.
  ClickScheme();
  User->EnterValues(ApparatusNumbered(User->Plant(), 2), {{"ETHAI", 0.75}});
  QApplication::processEvents();
  ASSERT_NE(User->Plant().Results(), nullptr);
  EXPECT_TRUE(User->Plant().Results()->IsOutOfDate());
  // The figures stay, marked: the table headed by the warning, the boxes
  // unchanged under the scheme's warning, the status bar saying so.
  const QStringList marked = TableLines("System efficiencies");
  ASSERT_FALSE(marked.isEmpty());
  EXPECT_EQ(marked.front(), OutOfDate);
  EXPECT_EQ(marked.mid(2), before);
  EXPECT_EQ(TurbineBox(), box);
  EXPECT_GT(WarningPixels(Scheme()), clean + 20);
  EXPECT_GT(WarningPixels(Grab(*sankey)), sankeyClean + 20);
  EXPECT_NEAR(sankey->Flows().Box(2)->Delivered, power, 0.5);
  EXPECT_EQ(diagram->Warning(), OutOfDate);
  ClickScheme();
  EXPECT_TRUE(StatusFields().contains("Results out of date")) << StatusFields().toStdString();

  // The next run: new figures, no mark.
  ASSERT_NO_FATAL_FAILURE(Run());
  const QStringList after = TableLines("System efficiencies");
  ASSERT_FALSE(after.isEmpty());
  EXPECT_NE(after.front(), OutOfDate);
  EXPECT_NE(after, before);
  EXPECT_NE(TurbineBox(), box);
  EXPECT_LE(WarningPixels(Scheme()), clean);
  const double lower = ListedTurbinePower();
  ASSERT_LT(lower, power - 100);
  ASSERT_NE(sankey->Flows().Box(2), nullptr);
  EXPECT_NEAR(sankey->Flows().Box(2)->Delivered, lower, 0.5);
  EXPECT_LE(WarningPixels(Grab(*sankey)), sankeyClean);
  EXPECT_EQ(diagram->Warning(), "");
  ClickScheme();
  EXPECT_FALSE(StatusFields().contains("Results out of date")) << StatusFields().toStdString();

  // Putting the old value back makes the old figures current again: they
  // belong to the data, whatever happened in between.
  User->EnterValues(ApparatusNumbered(User->Plant(), 2), {{"ETHAI", 0.85}});
  QApplication::processEvents();
  EXPECT_TRUE(User->Plant().Results()->IsOutOfDate());

  // The boiler's live steam at 50 °C: water at 100 bar, and the run fails.
  // No window keeps the last run's figures as if they were this run's: the
  // boxes, the table and the Sankey diagram are empty and unmarked; the
  // heat diagram keeps its drawn profile, under a warning that says whose
  // it is.
  ClickScheme();
  User->EnterValues(ApparatusNumbered(User->Plant(), 1), {{"TOUT", 50.0}});
  ClickScheme();
  Script().ClearCalls();
  ClickItem("Calculation", "Run!");
  ASSERT_EQ(User->Plant().Results(), nullptr);
  EXPECT_EQ(TurbineBox(), std::vector<QString>{"Not yet calculated"});
  for (const QString& line : TableLines("System efficiencies"))
    EXPECT_FALSE(line.contains(QRegularExpression("\\d\\.\\d"))) << line.toStdString();
  EXPECT_TRUE(sankey->Shapes().empty());
  EXPECT_EQ(sankey->Box(2), nullptr);
  EXPECT_LE(WarningPixels(Grab(*sankey)), sankeyClean);
  EXPECT_LE(WarningPixels(Scheme()), clean);
  EXPECT_EQ(diagram->Warning(), QString::fromLatin1(nerida::kNoResultsText));
  EXPECT_FALSE(diagram->Polygons().empty());
  ClickScheme();
  EXPECT_FALSE(StatusFields().contains("Results out of date")) << StatusFields().toStdString();
}

// One rule for a reopened plant: its stored results are those of the data
// set stored with them. Saved after its run they are fully there (tables,
// Text Output); saved after a change they are marked.
TEST_F(OutOfDateResults, AReopenedPlantsResultsAreUsableOrMarkedByTheSameRule) {
  const fs::path file = OpenExample("steam-plant");
  ASSERT_NO_FATAL_FAILURE(Run());
  User->SaveAs(file);
  User->Close();
  User->Open(file);
  ASSERT_NE(User->Plant().Results(), nullptr);
  EXPECT_FALSE(User->Plant().Results()->IsOutOfDate());
  ASSERT_NE(User->Plant().TextOutputDocument(), nullptr);
  ClickScheme();
  ClickItem("View", "System efficiencies");
  const QStringList current = TableLines("System efficiencies");
  ASSERT_FALSE(current.isEmpty());
  EXPECT_NE(current.front(), OutOfDate);
  ClickItem("View", "Text Output");
  EXPECT_NE(User->Plant().TextOutputDocument()->FindView(ovista::ViewKind::DocumentWindow), nullptr);

  ClickScheme();
  User->EnterValues(ApparatusNumbered(User->Plant(), 2), {{"ETHAI", 0.75}});
  User->SaveAs(file);
  User->Close();
  User->Open(file);
  ASSERT_NE(User->Plant().Results(), nullptr);
  EXPECT_TRUE(User->Plant().Results()->IsOutOfDate());
  ClickScheme();
  ClickItem("View", "System efficiencies");
  const QStringList marked = TableLines("System efficiencies");
  ASSERT_FALSE(marked.isEmpty());
  EXPECT_EQ(marked.front(), OutOfDate);
}

}  // namespace
}  // namespace corvane::scenario::testing
