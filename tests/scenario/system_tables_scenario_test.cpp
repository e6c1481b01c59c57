// The tables of the plant as a whole, as a user meets them after a
// calculation of the bundled exergy example (a fuel burnt in air, the flue
// gas cooled): the View menu opens the system efficiencies, the
// compositions and heating values of the gases, the applied fluids and the
// exergy values, each in a window of its own that shows what the run's
// listing has; saved with the plant, they are there again when it is
// reopened.

#include <QApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <map>

#include "platform/gui/scroller.h"
#include "platform/outside/ovista/window_views.h"
#include "platform/outside/tables/standard_tables.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing {
namespace {

// The View menu's captions of the tables.
const QString Titles[] = {"System efficiencies", "Compositions of fluids", "Heating values", "Applied fluids",
                          "Exergy values in the system"};

class SystemTables : public MenuScenario {
 protected:
  void CalculateExergyExample() {
    ASSERT_NO_THROW(OpenExample("exergy"));
    ClickScheme();
    Script().ClearCalls();
    ClickItem("Calculation", "Run!");
    ExpectNoQuestions();
    ASSERT_NE(User->Plant().Results(), nullptr);
  }

  tables::TTableWindow* WindowOf(const QString& title) {
    tables::TTable* table = tables::FindTable(User->Plant(), title);
    if (!table) return nullptr;
    auto* view = dynamic_cast<ovista::TViewInWindow*>(table->FindView(ovista::ViewKind::DocumentWindow));
    return view ? dynamic_cast<tables::TTableWindow*>(view->Window()) : nullptr;
  }

  // The words of the window's line that begins with the words given, in
  // capitals as the listing's names are.
  static QStringList RowOf(const tables::TTableWindow& window, const QStringList& start) {
    for (const QString& line : window.Lines()) {
      const QStringList words = line.toUpper().split(' ', Qt::SkipEmptyParts);
      if (words.mid(0, start.size()) == start) return words;
    }
    return {};
  }
};

TEST_F(SystemTables, EachOpensFromTheViewMenuShowsTheListingsValuesAndIsThereAfterReopening) {
  ASSERT_NO_FATAL_FAILURE(CalculateExergyExample());
  // The program names its apparatus in its own way ("Sink/Source").
  const std::string listing = Upper(Bytes(fs::path(User->Plant().GetName().toStdString()).replace_extension(".ou#")));

  for (const QString& title : Titles) {
    ClickItem("View", title);
    tables::TTableWindow* window = WindowOf(title);
    ASSERT_NE(window, nullptr) << title.toStdString();
    EXPECT_TRUE(window->GetWidget()->isVisible()) << title.toStdString();
    EXPECT_EQ(window->Lines(), tables::FindTable(User->Plant(), title)->Grid().Lines()) << title.toStdString();
  }

  // Rows of the run's own listing, as the windows show them: the fuel
  // absorbed, the heating values of the fuel and of the flue gas, the
  // exergy the combustor destroys.
  const auto listed = [&](const std::string& part, const std::string& after = {}) {
    const QString line = QString::fromLatin1(LineWith(listing.substr(listing.find(after)), part));
    EXPECT_FALSE(line.isEmpty()) << part;
    return line.split(QRegularExpression("[ |%]+"), Qt::SkipEmptyParts);
  };
  const QStringList absorbed = listed("| ABSORBED    ||   1  SINK/SOURCE    10  |");
  ASSERT_GE(absorbed.size(), 6);
  EXPECT_EQ(RowOf(*WindowOf("System efficiencies"), {"ABSORBED", "POWER", "1"}).mid(5, 2), absorbed.mid(4, 2));
  for (const char* pipe : {"  1            ", "  3            "}) {
    const QStringList values = listed(pipe, "HEATING VALUES OF FLUIDS");
    ASSERT_EQ(values.size(), 5) << pipe;
    EXPECT_EQ(RowOf(*WindowOf("Heating values"), {values[0], "GASMIX"}).mid(2), values.mid(1)) << pipe;
  }
  const QStringList combustor = listed("|   3  COMBUSTOR      13      |");
  ASSERT_EQ(combustor.size(), 9);
  EXPECT_EQ(RowOf(*WindowOf("Exergy values in the system"), {"3", "COMBUSTOR", "13"}).mid(3), combustor.mid(3));
  EXPECT_EQ(RowOf(*WindowOf("Applied fluids"), {"1"}), (QStringList{"1", "IF97", "WATER", "1.00000000"}));

  // Saved, closed and opened again: the tables are the plant's, with the
  // saved results, and the View menu opens them.
  std::map<QString, std::vector<QStringList>> shown;
  for (const QString& title : Titles) shown[title] = tables::FindTable(User->Plant(), title)->Grid().Rows;
  ASSERT_NO_THROW(User->Choose(app::Cmd::FileSave));
  const fs::path file = User->Plant().GetName().toStdString();
  ASSERT_NO_THROW(User->Close());
  ASSERT_NO_THROW(User->Open(file));
  for (const QString& title : Titles) {
    tables::TTable* table = tables::FindTable(User->Plant(), title);
    ASSERT_NE(table, nullptr) << title.toStdString();
    EXPECT_EQ(table->Grid().Rows, shown[title]) << title.toStdString();
  }
  ClickScheme();
  ClickItem("View", "Exergy values in the system");
  EXPECT_NE(WindowOf("Exergy values in the system"), nullptr);
}

// Every column of every table can be reached: a table wider than its
// window (the user has made each window narrower than its widest line, by
// its frame's right edge) gets a scroll bar across, and at its end the
// window shows the last column's heading whole ("Exergy efficiency 2").
TEST_F(SystemTables, EveryColumnOfEveryTableCanBeScrolledIntoView) {
  ASSERT_NO_FATAL_FAILURE(CalculateExergyExample());
  int cut = 0;
  for (const QString& title : Titles) {
    SCOPED_TRACE(title.toStdString());
    ClickItem("View", title);
    tables::TTableWindow* window = WindowOf(title);
    ASSERT_NE(window, nullptr);
    const int wide = window->GetWidthWidestLine();
    QWidget* frame = window->GetWidget()->parentWidget();
    const QPoint edge(frame->width() - 2, frame->height() / 2);
    const int narrower = std::max(0, frame->width() - wide * 2 / 3);
    gui::testing::UserDrag(*frame, edge, {edge - QPoint(narrower / 2, 0), edge - QPoint(narrower, 0)});
    QApplication::processEvents();
    ASSERT_LT(frame->width(), wide) << "the frame did not follow its edge";
    const gui::TRect client = window->GetClientRect();
    QScrollBar* across = nullptr;
    for (QScrollBar* bar : window->GetWidget()->findChildren<QScrollBar*>())
      if (bar->orientation() == Qt::Horizontal) across = bar;
    ASSERT_NE(across, nullptr);
    const bool fits = wide <= client.right - client.left;
    EXPECT_EQ(across->isVisible(), !fits);
    if (fits) continue;
    ++cut;
    QTest::keyClick(across, Qt::Key_End);
    QApplication::processEvents();
    // The widest line's end lies within the client area.
    EXPECT_LE(wide - window->Scroller()->Position().x, window->GetClientRect().right);
  }
  EXPECT_EQ(cut, static_cast<int>(std::size(Titles)));
}

// Opened from the View menu at the program's default font in a main window
// of a common screen's width, each table's window is as wide as its widest
// line: the last column ("Exergy efficiency 2") shows whole, with no bar
// across to scroll it into view.
TEST_F(SystemTables, EachOpensWithEveryColumnWhole) {
  ASSERT_NO_FATAL_FAILURE(CalculateExergyExample());
  Main().resize(1280, 900);
  QApplication::processEvents();
  for (const QString& title : Titles) {
    SCOPED_TRACE(title.toStdString());
    ClickItem("View", title);
    tables::TTableWindow* window = WindowOf(title);
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    const gui::TRect client = window->GetClientRect();
    EXPECT_LE(window->GetWidthWidestLine(), client.right - client.left);
    for (QScrollBar* bar : window->GetWidget()->findChildren<QScrollBar*>()) {
      if (bar->orientation() == Qt::Horizontal) {
        EXPECT_FALSE(bar->isVisible());
      }
    }
  }
}

// The combined cycle's two generators, the gas turbine's and the steam
// turbine's, each on a row of its own that tells them apart: the gas
// turbine's under its name and type, the steam turbine's as the listing's
// generator; their powers are the listing's (OUTFIL1, delivered gross
// power).
TEST_F(SystemTables, TheCombinedCyclesGeneratorsAreTwoRowsTheUserTellsApart) {
  ASSERT_NO_THROW(OpenExample("combined-cycle"));
  ClickScheme();
  Script().ClearCalls();
  ClickItem("Calculation", "Run!");
  ExpectNoQuestions();
  ClickItem("View", "System efficiencies");
  tables::TTableWindow* window = WindowOf("System efficiencies");
  ASSERT_NE(window, nullptr);
  const QStringList gasTurbine = RowOf(*window, {"GROSS", "POWER", "DELIVERED", "1", "GAS", "TURBINE", "30"});
  const QStringList steamTurbine = RowOf(*window, {"1", "GENERATOR"});
  ASSERT_FALSE(gasTurbine.isEmpty());
  ASSERT_FALSE(steamTurbine.isEmpty());
  EXPECT_EQ(gasTurbine.mid(7), QStringList{"41890.00"});
  EXPECT_EQ(steamTurbine.mid(2), QStringList{"20202.23"});
  int generators = 0;
  for (const QString& line : window->Lines()) generators += line.contains("GENERATOR") ? 1 : 0;
  EXPECT_EQ(generators, 1);
}

}  // namespace
}  // namespace corvane::scenario::testing
