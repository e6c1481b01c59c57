// "Exergy values in the system" and the exergy flow diagram as a user meets
// them after a run, for every bundled plant: each with its own environment,
// or with the first predefined one (Baehr's, &ENVIRN DEFAUL='ENV1') where
// it has none, so that the coal plants run against an environment that
// lacks the elements of their coal and the listing prints its balance rows
// "1)"; and the coal gasification once more against ENV1 with a trace of
// a species of each such element, as the layout scenario draws it (its
// sinks' exergy other, a balance row on the gasifier alone). One run of
// the real engine a case; then View > Exergy values in the system shows
// the listing's table cell for cell (the balance rows, the heading of the
// streams at the border and the total included), and View > New Sankey
// Diagram's exergy diagram gives every box what its rows book:
// what its pipes and border streams bring, its power or heat and its loss.
// On the combined cycle and the absorption chiller, each stream at the
// plant's border is a band of its own at the box its pipe reaches, drawn
// as the table books it: entering, produced, or lost leaving the plant.

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/document/engine_numbers.h"
#include "frontend/pipe/pipe.h"
#include "frontend/pipe/pipe_array.h"
#include "shared/formats/apparatus.h"
#include "platform/outside/tables/standard_tables.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing::exergy_rows_scenario_test {
namespace {

using document::TSankeyQuantity;

// A row of the listing's exergy table, as nine cells in the table's
// columns: number, name, type, total, power or heat, loss, share, the two
// efficiencies; a cell the listing leaves blank is empty.
using TCells = QStringList;

// The part of the table a row of the listing stands in.
enum class TPart { Apparatus, Border };

struct TListedRow {
  TCells Cells;
  TPart Part = TPart::Apparatus;
};

// The rows of the listing's table "TRANSMITTED EXERGY, EXERGY LOSSES AND
// EXERGY EFFICIENCIES", its heading of the streams at the border and its
// TOTAL line among them.
std::vector<TListedRow> ListedRows(const std::string& listing) {
  static const std::regex head(R"(^\s*(\d+)\s+(.*?)(?:\s+(\d+))?\s*$)");
  std::vector<TListedRow> rows;
  TPart part = TPart::Apparatus;
  bool inside = false;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find("TRANSMITTED EXERGY, EXERGY LOSSES") != std::string::npos) inside = true;
    const QString text = QString::fromStdString(line).trimmed();
    if (!inside || !text.startsWith('|') || !text.endsWith('|')) continue;
    QStringList cells = text.mid(1, text.size() - 2).split('|');
    for (QString& cell : cells) cell = cell.simplified();
    if (cells[0] == "MEDIUM TO/FROM ENVIRONMENT") {
      part = TPart::Border;
      rows.push_back({{"", "Medium to/from environment", "", "", "", "", "", "", ""}, part});
      continue;
    }
    if (cells[0] == "TOTAL:") {
      rows.push_back({TCells{"", "Total", ""} + cells.mid(1, 4) + TCells{"", ""}, part});
      break;
    }
    if (cells.size() < 5) continue;
    const std::string first = cells[0].toStdString();
    std::smatch n;
    bool figure = false;
    cells[1].toDouble(&figure);
    if (first.empty() && figure) {
      // A balance row "1)" under the row it checks.
      rows.push_back({TCells{"", "", ""} + cells.mid(1, 4) + TCells{"", ""}, part});
    } else if (std::regex_match(first, n, head)) {
      TCells row{QString::fromStdString(n[1].str()), QString::fromStdString(n[2].str()),
                 QString::fromStdString(n[3].str())};
      row << cells.mid(1, 4);
      row << cells.value(5) << cells.value(6);
      rows.push_back({row, part});
    }
  }
  return rows;
}

// Below this a figure of two decimals keeps its cents in single
// precision, in which the front end holds the export's figures.
constexpr double kCentsHeld = 131072.0;

// How far a figure the table shows may stand from the listing's: not at
// all where the listing prints two decimals of a figure the front end
// holds to the cent, as the export carries every figure as printed; else
// the listing's last digit (fewer decimals, or an exponent where its
// column is too narrow), or what single precision keeps of the figure. A
// `derived` cell (a balance row's loss and share, which the table works
// out from the row's figures) may differ by its last digit too.
double Tolerance(const QString& listed, bool derived) {
  static const QRegularExpression form(R"(^-?\d*(?:\.(\d*))?(?:E([-+]\d+))?$)");
  const QRegularExpressionMatch m = form.match(listed);
  const int decimals = static_cast<int>(m.captured(1).size());
  const int exponent = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
  const double value = std::fabs(listed.toDouble());
  if (!derived && decimals == 2 && exponent == 0 && value < kCentsHeld) return 0.0;
  const double digit = std::pow(10.0, exponent - decimals);
  return std::max(0.6 * digit, 0.01) + 1.2e-7 * value;
}

// A cell as the listing prints it: the same text, or a figure within the
// tolerance above. A balance row's share carries its mark "1)" in both.
void ExpectCell(const QString& shown, const QString& listed, bool derived) {
  QString a = shown, b = listed;
  const bool marked = b.endsWith("1)");
  EXPECT_EQ(a.endsWith(" 1)"), marked) << shown.toStdString();
  if (marked) {
    a.chop(3);
    b = b.chopped(2).trimmed();
  }
  bool numberA = false, numberB = false;
  const double x = a.toDouble(&numberA), y = b.toDouble(&numberB);
  const double within = numberB ? Tolerance(b, derived) : 0.0;
  if (numberA && numberB && within > 0.0)
    EXPECT_NEAR(x, y, within) << shown.toStdString();
  else
    EXPECT_EQ(a, b);
}

class ExergyRun : public MenuScenario {
 protected:
  // The plant run once: opened, its environment given (ENV1's with the
  // coal's traces where `coalTraces`), Calculation > Run chosen from the
  // menu.
  void Run(const char* example, bool coalTraces) {
    ASSERT_NO_THROW(OpenExample(example));
    if (coalTraces)
      WithPredefinedEnvironmentForCoal(User->Plant());
    else
      WithPredefinedEnvironment(User->Plant());
    ClickScheme();
    Script().ClearCalls();
    ClickItem("Calculation", "Run!");
    ExpectNoQuestions();
    ASSERT_NE(User->Plant().Results(), nullptr);
    const fs::path plant = User->Plant().GetName().toStdString();
    Listing = Bytes(fs::path(plant).replace_extension(".ou#"));
    Listed = ListedRows(Listing);
    ASSERT_FALSE(Listed.empty()) << "no exergy table in the listing";
  }

  // View > Exergy values in the system: the table, shown in its window.
  const tables::TTable* OpenTable() {
    ClickScheme();
    ClickItem("View", "Exergy values in the system");
    tables::TTable* table = tables::FindTable(User->Plant(), QStringLiteral("Exergy values in the system"));
    if (!table) return nullptr;
    auto* window = dynamic_cast<tables::TTableWindow*>(WindowOf(*table));
    EXPECT_NE(window, nullptr);
    if (window) {
      EXPECT_EQ(window->Lines(), table->Grid().Lines());
    }
    return table;
  }

  // View > New Sankey Diagram: the exergy diagram's window.
  canvas::TSankey* OpenExergyDiagram() {
    ClickScheme();
    ClickItem("View", "New Sankey Diagram");
    return SankeyWindow(TSankeyQuantity::Exergy);
  }

  void CloseUnsaved() {
    Script().Answer(gui::IdNo);
    ASSERT_NO_THROW(User->Close());
  }

  // What the table books at the plant's border, box by box: each stream
  // of a sink or source of one pipe at the box the plant's pipe reaches
  // (a compound's part's, the compound's): what a source brings in
  // (POWER/HEAT, taken in), what a sink delivers (POWER/HEAT) and loses.
  std::map<int, document::TSankeyNode> BookedAtTheBorder() const {
    std::map<int, document::TSankeyNode> boxes;
    const nerida::TCalculationResults& results = *User->Plant().Results();
    const document::TEngineNumbers numbers(User->Plant());
    for (const TListedRow& row : Listed) {
      if (row.Part != TPart::Border || row.Cells[2] != QString::number(formats::kSinkSource)) continue;
      const int number = numbers.DocumentApparatus(row.Cells[0].toInt());
      std::vector<const pipe::TPipe*> pipes;
      for (const pipe::TPipe* p : User->Plant().Pipes())
        if (p->GetAppAtEntranceNr() == number || p->GetAppAtExitNr() == number) pipes.push_back(p);
      if (pipes.size() != 1) continue;  // it exchanges heat: its own box
      const bool source = pipes[0]->GetAppAtEntranceNr() == number;
      document::TSankeyNode& box =
          boxes[results.ShownApparatus(source ? pipes[0]->GetAppAtExitNr() : pipes[0]->GetAppAtEntranceNr())];
      const double power = row.Cells[4].toDouble(), loss = row.Cells[5].toDouble();
      (source ? box.Entering : box.Produced) += static_cast<float>(source ? -power : power);
      box.LostLeaving += static_cast<float>(loss);
    }
    return boxes;
  }

  std::vector<TListedRow> Listed;

 public:
  // The listing's rows with a number, at the plant's border or not.
  std::vector<const TCells*> Rows(int number, TPart part) const {
    std::vector<const TCells*> rows;
    for (const TListedRow& row : Listed)
      if (row.Part == part && row.Cells[0] == QString::number(number) && row.Cells[1] != "PIPE")
        rows.push_back(&row.Cells);
    return rows;
  }
};

// A plant and the environment it runs against where it has none of its
// own: ENV1 as given, or with a trace of a reference species for each
// further element of standard coal.
struct TExergyCase {
  const char* Example;
  bool CoalTraces;
};

// Every bundled plant, the coal gasification with ENV1 as given (which has
// no species for the sulphur, chlorine, fluorine and silicon of its coal)
// and once more with the coal's traces.
std::vector<TExergyCase> ExergyCases() {
  std::vector<TExergyCase> cases;
  for (const char* example : CalculatedExamples) cases.push_back({example, false});
  cases.push_back({"coal-gasification", true});
  return cases;
}

void PrintTo(const TExergyCase& c, std::ostream* out) {
  *out << c.Example << (c.CoalTraces ? " against ENV1 with the coal's traces" : "");
}

std::string ExergyCaseName(const ::testing::TestParamInfo<TExergyCase>& info) {
  std::string name = info.param.Example;
  std::erase(name, '-');
  return info.param.CoalTraces ? name + "WithCoalTraces" : name;
}

class ExergyRows : public ExergyRun, public ::testing::WithParamInterface<TExergyCase> {};

// A stream at the plant's border: its sink or source, whether it enters
// there, and the box its pipe reaches.
struct TBorderStream {
  int SinkOrSource;
  bool Source;
  int Box;
};

struct TBorderCase {
  const char* Example;
  std::vector<TBorderStream> Streams;
};

// The combined cycle's cooling water (source 10, sink 11) at condenser 8,
// its stack (sink 5) at economiser 4, the gas turbine's air and fuel
// (sources 12 and 14, its parts) in its box 1; the absorption chiller's hot
// water at generator 1, its cooling water at condenser 3 and cooler 7, its
// chilled water at evaporator 5.
const TBorderCase BorderCases[] = {
    {"combined-cycle", {{10, true, 8}, {11, false, 8}, {5, false, 4}, {12, true, 1}, {14, true, 1}}},
    {"absorption-chiller",
     {{11, true, 1}, {12, false, 1}, {13, true, 3}, {14, false, 3}, {15, true, 7}, {16, false, 7}, {17, true, 5},
      {18, false, 5}}},
};

// Each stream at the border of the plants above is drawn as the table
// books it, read from the table by the hand-made map of where it reaches
// the plant: what a source brings in enters the plant (its row's
// POWER/HEAT, taken in), what a sink carries out is produced (POWER/HEAT)
// or lost leaving the plant (LOSSES), drawn as a loss of its own, never
// netted against another stream.
void ExpectBorderBands(const ExergyRun& run, const canvas::TSankey& window, const TBorderCase& c) {
  std::map<int, document::TSankeyNode> expected;
  for (const TBorderStream& s : c.Streams) {
    const std::vector<const TCells*> rows = run.Rows(s.SinkOrSource, TPart::Border);
    ASSERT_EQ(rows.size(), 1u) << s.SinkOrSource;
    const double power = (*rows[0])[4].toDouble(), loss = (*rows[0])[5].toDouble();
    document::TSankeyNode& box = expected[s.Box];
    (s.Source ? box.Entering : box.Produced) += static_cast<float>(s.Source ? -power : power);
    box.LostLeaving += static_cast<float>(loss);
  }
  for (const auto& [number, want] : expected) {
    SCOPED_TRACE("box " + std::to_string(number));
    const document::TSankeyNode* box = window.Flows().Box(number);
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->Entering, want.Entering, 0.02);
    EXPECT_NEAR(box->Produced, want.Produced, 0.02);
    EXPECT_NEAR(box->LostLeaving, want.LostLeaving, 0.02);
    if (want.LostLeaving < canvas::LeastShown) continue;
    const auto band = std::ranges::find_if(window.Shapes(), [&](const canvas::TSankeyShape& shape) {
      return shape.Kind == canvas::TBandKind::LostLeaving && shape.Box == number;
    });
    ASSERT_NE(band, window.Shapes().end());
    EXPECT_NEAR(band->Value, want.LostLeaving, 0.02);
    EXPECT_NE(band->Text.find("lost leaving the plant"), std::string::npos) << band->Text;
  }
}

TEST_P(ExergyRows, TheTableIsTheListingsAndEveryBoxDrawsItsRows) {
  ASSERT_NO_FATAL_FAILURE(Run(GetParam().Example, GetParam().CoalTraces));
  const tables::TTable* table = OpenTable();
  ASSERT_NE(table, nullptr);
  const std::vector<QStringList>& shown = table->Grid().Rows;
  ASSERT_EQ(shown.size(), Listed.size());
  const nerida::TCalculationResults& results = *User->Plant().Results();
  // The listing knows the plant by the numbers its data set gave it.
  const document::TEngineNumbers numbers(User->Plant());
  for (std::size_t r = 0; r < Listed.size(); ++r) {
    const TCells& listed = Listed[r].Cells;
    SCOPED_TRACE(listed.join(" | ").toStdString());
    const QStringList& row = shown[r];
    ASSERT_EQ(row.size(), 9);
    // A gas turbine's air and fuel sources, parts of it, go by its number
    // and the names it gave them ("Air (GT)"): the user knows no part by a
    // number of its own.
    const int number = numbers.DocumentApparatus(listed[0].toInt());
    const bool part = !listed[0].isEmpty() && listed[1] != "PIPE" && results.ShownApparatus(number) != number;
    EXPECT_EQ(row[0], part ? QString::number(results.ShownApparatus(number)) : listed[0]);
    if (!part) {
      EXPECT_EQ(row[1], listed[1]);
    }
    EXPECT_EQ(row[2], listed[2]);
    const bool balance = listed[0].isEmpty() && listed[1].isEmpty();
    for (int c = 3; c < 9; ++c) ExpectCell(row[c], listed[c], balance && (c == 5 || c == 6));
  }

  // The exergy diagram: every box of one apparatus or compound has its
  // rows, and draws them. What its pipes and the streams at its border
  // bring less what they carry off is its rows' TOTAL (a fired
  // apparatus's fuel under the border's heading less); what it is supplied
  // with and delivers, their POWER/HEAT; its loss, their LOSSES.
  canvas::TSankey* window = OpenExergyDiagram();
  ASSERT_NE(window, nullptr);
  // No bundled plant groups its apparatus into subsystems: a box is an
  // apparatus or a compound.
  ASSERT_FALSE(window->ShowsSubsystems());
  for (const document::TSankeyNode& box : window->Flows().Boxes) {
    SCOPED_TRACE("box " + std::to_string(box.Number));
    std::vector<const TCells*> rows = Rows(numbers.Apparatus(box.Number), TPart::Apparatus);
    std::ranges::copy(Rows(numbers.Apparatus(box.Number), TPart::Border), std::back_inserter(rows));
    ASSERT_FALSE(rows.empty()) << "no row in the listing";
    double total = 0, power = 0, loss = 0, size = 0;
    for (const TCells* cells : rows) {
      total += (*cells)[3].toDouble();
      power += (*cells)[4].toDouble();
      loss += std::max(0.0, (*cells)[5].toDouble());
      size += std::fabs((*cells)[3].toDouble()) + std::fabs((*cells)[4].toDouble());
    }
    const double pipes = box.In + box.Entering - box.Out - box.Produced - box.Leaving - box.LostLeaving;
    size += std::max(box.TotalIn(), box.TotalOut());
    const double within = 0.015 * rows.size() + 1.2e-7 * size;
    EXPECT_NEAR(pipes, total, within) << "what its streams bring";
    EXPECT_NEAR(box.Delivered - box.Supplied, power, within) << "its power or heat";
    EXPECT_NEAR(box.Loss, loss, within) << "its loss";
  }
  // The streams at the border, as the table books them.
  const std::map<int, document::TSankeyNode> booked = BookedAtTheBorder();
  for (const document::TSankeyNode& box : window->Flows().Boxes) {
    SCOPED_TRACE("box " + std::to_string(box.Number));
    const auto at = booked.find(box.Number);
    const document::TSankeyNode want = at == booked.end() ? document::TSankeyNode{} : at->second;
    const double within = 0.02 + 1.2e-7 * std::max(box.TotalIn(), box.TotalOut());
    EXPECT_NEAR(box.Entering, want.Entering, within) << "entering the plant";
    EXPECT_NEAR(box.Produced, want.Produced, within) << "produced";
    EXPECT_NEAR(box.LostLeaving, want.LostLeaving, within) << "lost leaving the plant";
    EXPECT_EQ(box.Leaving, 0.0f) << "leaving unbooked";
  }
  const auto border = std::ranges::find_if(
      BorderCases, [](const TBorderCase& c) { return c.Example == std::string(GetParam().Example); });
  if (border != std::end(BorderCases)) ExpectBorderBands(*this, *window, *border);
  CloseUnsaved();
}

INSTANTIATE_TEST_SUITE_P(BundledPlants, ExergyRows, ::testing::ValuesIn(ExergyCases()), ExergyCaseName);

}  // namespace
}  // namespace corvane::scenario::testing::exergy_rows_scenario_test
