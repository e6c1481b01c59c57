// The result tables after a calculation of the bundled steam plant, as a
// user meets them: the standard tables opened from the View menu show
// every value the engine exported (the heat exchangers' table the rows of
// the listing's), Edit > Copy puts a table on the
// clipboard as tab-separated text, and a table of chosen pipes made with
// View > New Table is saved with the plant and is there again, in the
// index, when the plant is reopened.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <cmath>
#include <map>
#include <sstream>

#include "platform/gui/dialog.h"
#include "platform/outside/ovista/window_views.h"
#include "platform/outside/tables/standard_tables.h"
#include "platform/outside/tables/table_dialog.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing::result_tables_scenario_test {
namespace {

// One pipe of the export file: the fields of its two records.
struct TExportedPipe {
  std::vector<std::string> A, B;
  double a(std::size_t i) const { return std::stod(A[i]); }
  double b(std::size_t i) const { return std::stod(B[i]); }
  std::string Medium() const { return QString::fromStdString(B[12]).trimmed().toStdString(); }
};

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

// The pipe section read on its own: after its count line, each pipe is a
// record of 18 fields (and the comma that ends it) and one of 17.
std::map<int, TExportedPipe> ExportedPipes(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  std::map<int, TExportedPipe> pipes;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    std::vector<std::string> a = Fields(lines[i]);
    if (a.size() != 19 || !a.back().empty()) continue;
    std::vector<std::string> b = Fields(lines[i + 1]);
    if (b.size() != 17) continue;
    a.pop_back();
    pipes[std::stoi(a[0])] = {a, b};
    ++i;
  }
  return pipes;
}

int Decimals(const QString& number) {
  const int point = number.indexOf('.');
  return point < 0 ? 0 : static_cast<int>(number.size()) - point - 1;
}

// The cell shows the exported value to the digits it has: they differ by
// no more than the cell's rounding (and the export's own digits).
::testing::AssertionResult Shows(const QString& cell, double exported) {
  if (exported < -8888.0 && exported > -8889.0) {
    if (cell == "-") return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "a value not given shows as '" << cell.toStdString() << "'";
  }
  bool number = false;
  const double shown = cell.toDouble(&number);
  const double slack = 0.5 * std::pow(10.0, -Decimals(cell)) + 1e-6 * std::fabs(exported);
  if (number && std::fabs(shown - exported) <= slack) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "cell '" << cell.toStdString() << "' against " << exported;
}

// The rows of tab-separated text, its header first.
std::vector<QStringList> Rows(const QString& text) {
  std::vector<QStringList> rows;
  for (const QString& line : text.split("\r\n", Qt::SkipEmptyParts)) rows.push_back(line.split('\t'));
  return rows;
}

class ResultTables : public MenuScenario {
 protected:
  void CalculateAndReadExport() {
    ASSERT_NO_FATAL_FAILURE(CalculateSteamPlant());
    Exported = ExportedPipes(Bytes(fs::path(User->Plant().GetName().toStdString()).replace_extension(".ne#")));
    ASSERT_EQ(Exported.size(), 17u);
  }

  // The table's window, which the menu opened.
  tables::TTableWindow* WindowOf(const QString& title) {
    tables::TTable* table = tables::FindTable(User->Plant(), title);
    if (!table) return nullptr;
    auto* view = dynamic_cast<ovista::TViewInWindow*>(table->FindView(ovista::ViewKind::DocumentWindow));
    return view ? dynamic_cast<tables::TTableWindow*>(view->Window()) : nullptr;
  }

  // The table opened from the View menu and copied with Edit > Copy: the
  // rows of the clipboard, each the words of the window's line.
  std::vector<QStringList> OpenAndCopy(const QString& title) {
    ClickItem("View", title);
    tables::TTableWindow* window = WindowOf(title);
    EXPECT_NE(window, nullptr) << title.toStdString();
    if (!window) return {};
    QApplication::clipboard()->clear();
    ClickItem("Edit", "Copy");
    std::vector<QStringList> rows = Rows(QApplication::clipboard()->text());
    EXPECT_EQ(rows.size() + 2, static_cast<std::size_t>(window->LineCount())) << title.toStdString();
    for (std::size_t r = 1; r < rows.size(); ++r) {
      EXPECT_EQ(window->Line(static_cast<int>(r) + 2).split(' ', Qt::SkipEmptyParts), rows[r]);
    }
    return rows;
  }

  std::map<int, TExportedPipe> Exported;
};

TEST_F(ResultTables, StandardTablesShowEveryExportedValueAndCopyAsTabSeparatedText) {
  ASSERT_NO_FATAL_FAILURE(CalculateAndReadExport());

  // Both ends of every pipe: entrance in the export's first field of a
  // pair, exit in the second.
  const std::vector<QStringList> data = OpenAndCopy("Data for all pipes");
  ASSERT_EQ(data.size(), 1u + 2 * 17);
  EXPECT_EQ(data[0].join('|'),
            "Pipe|Medium|End|Mass flow [kg/s]|Mole flow [kmol/s]|Volume flow [m³/s]|Pressure [bar]|"
            "Temperature [°C]|Enthalpy [kJ/kg]|Entropy [kJ/(kg K)]|Quality [% vapour]");
  for (std::size_t r = 1; r < data.size(); ++r) {
    const QStringList& row = data[r];
    ASSERT_EQ(row.size(), 11);
    const TExportedPipe& pipe = Exported.at(row[0].toInt());
    const std::size_t end = (r - 1) % 2;
    SCOPED_TRACE("pipe " + row[0].toStdString() + " " + row[2].toStdString());
    EXPECT_EQ(row[1].toStdString(), pipe.Medium());
    EXPECT_EQ(row[2], end == 0 ? "Inlet" : "Outlet");
    EXPECT_TRUE(Shows(row[3], pipe.a(5)));
    EXPECT_TRUE(Shows(row[4], pipe.a(6)));
    EXPECT_TRUE(Shows(row[5], pipe.a(7 + end)));
    EXPECT_TRUE(Shows(row[6], pipe.a(9 + end)));
    EXPECT_TRUE(Shows(row[7], pipe.a(14 + end)));
    EXPECT_TRUE(Shows(row[8], pipe.a(16 + end)));
    EXPECT_TRUE(Shows(row[9], pipe.b(0 + end)));
    EXPECT_TRUE(Shows(row[10], pipe.b(14 + end)));
  }

  const std::vector<QStringList> flows = OpenAndCopy("Energy and exergy flows");
  ASSERT_EQ(flows.size(), 1u + 2 * 17);
  for (std::size_t r = 1; r < flows.size(); ++r) {
    const QStringList& row = flows[r];
    ASSERT_EQ(row.size(), 9);
    const TExportedPipe& pipe = Exported.at(row[0].toInt());
    const std::size_t end = (r - 1) % 2;
    SCOPED_TRACE("pipe " + row[0].toStdString() + " " + row[2].toStdString());
    EXPECT_TRUE(Shows(row[3], pipe.a(5)));
    EXPECT_TRUE(Shows(row[4], pipe.b(3 + end)));
    // The steam plant has no environment: where the export holds zeros for
    // the exergies, the cells say there are none.
    EXPECT_EQ(row.mid(5, 3), (QStringList{"-", "-", "-"}));
    EXPECT_TRUE(Shows(row[8], pipe.b(2)));
  }

  // The pipes whose state changes along them, as the listing's "LOSSES IN
  // PIPES" has them: the drains of the low- and high-pressure heaters, 13
  // and 17, each throttled to the pressure it drains to.
  const std::vector<QStringList> losses = OpenAndCopy("Losses in pipes");
  ASSERT_EQ(losses.size(), 3u);
  EXPECT_EQ(losses[1][0], "13");
  const QStringList& row = losses[2];
  ASSERT_EQ(row.size(), 11);
  const TExportedPipe& pipe = Exported.at(row[0].toInt());
  EXPECT_EQ(row[0], "17");
  EXPECT_TRUE(Shows(row[2], pipe.a(11)));
  EXPECT_TRUE(Shows(row[3], pipe.a(12)));
  EXPECT_TRUE(Shows(row[4], pipe.a(13)));
  EXPECT_TRUE(Shows(row[5], pipe.a(9) - pipe.a(10)));
  EXPECT_TRUE(Shows(row[6], pipe.a(14) - pipe.a(15)));
  EXPECT_TRUE(Shows(row[7], pipe.a(16) - pipe.a(17)));
  EXPECT_TRUE(Shows(row[8], pipe.b(1) - pipe.b(0)));
  EXPECT_TRUE(Shows(row[9], -pipe.b(5)));
  EXPECT_EQ(row[10], "-");
  // The listing's row of the same pipe: drop, decreases and increase.
  EXPECT_EQ(LineWith(Bytes(fs::path(User->Plant().GetName().toStdString()).replace_extension(".ou#")), "      17  "),
            "17          17.00          65.42           0.00         0.0525");
}

// The listing's table of heat exchanging equipment: the words of its rows,
// from the line after the blank one under its units to the blank line that
// ends it.
std::vector<QStringList> ListedHeatExchangers(const std::string& listing) {
  QStringList lines = QString::fromLatin1(listing).split('\n');
  for (QString& line : lines) line = line.trimmed();
  const qsizetype head = lines.indexOf("HEAT EXCHANGING EQUIPMENT");
  std::vector<QStringList> rows;
  for (qsizetype i = head < 0 ? lines.size() : head + 7; i < lines.size() && !lines[i].isEmpty(); ++i) {
    rows.push_back(lines[i].split(' ', Qt::SkipEmptyParts));
  }
  return rows;
}

TEST_F(ResultTables, TheHeatExchangersTableShowsTheListingsRows) {
  ASSERT_NO_FATAL_FAILURE(CalculateAndReadExport());
  const std::vector<QStringList> table = OpenAndCopy("Heat exchanging equipment");
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0].join('|'),
            "No|Apparatus|Type|Heat transmitted [kJ/s]|High terminal temp. difference [K]|"
            "Low terminal temp. difference [K]|Flow direction");
  const std::vector<QStringList> listed =
      ListedHeatExchangers(Bytes(fs::path(User->Plant().GetName().toStdString()).replace_extension(".ou#")));
  ASSERT_EQ(listed.size(), 3u);
  for (std::size_t r = 0; r < listed.size(); ++r) {
    EXPECT_EQ(table[r + 1].join(' ').split(' '), listed[r]);
  }
}

TEST_F(ResultTables, ATableOfChosenPipesIsSavedWithThePlantAndThereWhenItIsReopened) {
  ASSERT_NO_FATAL_FAILURE(CalculateAndReadExport());

  // View > New Table: named, the energy flows chosen, the live steam and
  // the reheated steam clicked in the list of pipes, and OK.
  gui::SetModalHook([](QDialog& shown) {
    auto* dialog = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&shown));
    ASSERT_NE(dialog, nullptr);
    auto* title = qobject_cast<QLineEdit*>(dialog->Item(tables::TableDialogId::Title));
    title->selectAll();
    QTest::keyClicks(title, "Turbine inlets");
    auto* contents = qobject_cast<QComboBox*>(dialog->Item(tables::TableDialogId::Contents));
    contents->setFocus();
    QTest::keyClick(contents, Qt::Key_Down);
    auto* list = qobject_cast<QListWidget*>(dialog->Item(tables::TableDialogId::Pipes));
    for (const char* line : {"Pipe 3 (1 to 2)", "Pipe 6 (3 to 4)"}) {
      QListWidgetItem* item = list->findItems(line, Qt::MatchExactly).value(0);
      ASSERT_NE(item, nullptr) << line;
      list->scrollToItem(item);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
    }
    QTest::mouseClick(dialog->Item(gui::IdOk), Qt::LeftButton);
  });
  ClickItem("View", "New Table");
  gui::SetModalHook({});
  tables::TTableWindow* window = WindowOf("Turbine inlets");
  ASSERT_NE(window, nullptr);
  QApplication::clipboard()->clear();
  ClickItem("Edit", "Copy");
  const std::vector<QStringList> rows = Rows(QApplication::clipboard()->text());
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0][4], "Energy flow [kW]");
  EXPECT_EQ(rows[1][0], "3");
  EXPECT_EQ(rows[3][0], "6");
  EXPECT_TRUE(Shows(rows[3][4], Exported.at(6).b(3)));
  EXPECT_TRUE(User->Plant().IsDirty());

  ASSERT_NO_THROW(User->Choose(app::Cmd::FileSave));
  EXPECT_FALSE(User->Plant().IsDirty());
  const fs::path file = User->Plant().GetName().toStdString();
  ASSERT_NO_THROW(User->Close());
  ASSERT_NO_THROW(User->Open(file));
  auto* reopened = dynamic_cast<tables::TUserPipeTable*>(tables::FindTable(User->Plant(), "Turbine inlets"));
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->PipeNumbers(), (std::vector<std::int32_t>{3, 6}));
  EXPECT_EQ(reopened->GetContents().Id, tables::Contents::EnergyExergy);
  // The saved results are loaded with the plant: the table shows them.
  EXPECT_EQ(Rows(reopened->Grid().TabSeparated()), rows);

  // View > Index lists it under its plant; a click on it and Enter open it.
  ClickItem("View", "Index");
  QListWidget* index = nullptr;
  for (QListWidget* list : Main().findChildren<QListWidget*>()) {
    if (list->count() > 0 && list->item(0)->text() == User->Plant().GetName()) index = list;
  }
  ASSERT_NE(index, nullptr);
  QListWidgetItem* line = index->findItems("    Turbine inlets", Qt::MatchExactly).value(0);
  ASSERT_NE(line, nullptr);
  QTest::mouseClick(index->viewport(), Qt::LeftButton, Qt::NoModifier, index->visualItemRect(line).center());
  QTest::keyClick(index, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_NE(WindowOf("Turbine inlets"), nullptr);
}

}  // namespace
}  // namespace corvane::scenario::testing::result_tables_scenario_test
