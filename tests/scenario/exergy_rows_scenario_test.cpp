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
// what its pipes and border streams bring, its power or heat and its loss;
// and every stream at the plant's border a band of its own at the box its
// pipe reaches, named by its sink or source and drawn as the table books
// it: entering, produced, or lost leaving the plant (on the combined cycle
// and the absorption chiller against a hand-made map of where each
// reaches the plant). Two plants run once more against an environment
// that gives a border stream negative exergy: the steam plant's at 1000
// bar, whose cooling water the table books lost where it enters and
// brought in where it leaves, and the condensing Rankine plant's at its
// cooling water's temperature a little above its pressure, whose cooling
// water source is lost; every box of theirs balances as drawn.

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

// How the listing books a stream at the plant's border, read from its
// row's columns: what it loses (LOSSES) leaves the plant lost, what it
// takes in (POWER/HEAT below 0) enters it, what it gives off (above 0) is
// the plant's product.
struct TBooked {
  document::TBorderKind Kind = document::TBorderKind::Entering;
  double Value = 0;  // kW
};
TBooked ListedBooking(double power, double loss) {
  if (loss > 0) return {document::TBorderKind::LostLeaving, loss};
  if (power < 0) return {document::TBorderKind::Entering, -power};
  return {document::TBorderKind::Produced, power};
}

// A stream at the plant's border: the box its pipe reaches, the sink or
// source (or compound's part) its band is named by, and its booking.
struct TListedStream {
  int Box;
  std::string Name;
  TBooked Booked;
};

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

// Surroundings of ENV1's composition at a state of their own.
struct TSurroundings {
  double Pressure;     // bar
  double Temperature;  // deg C
};

class ExergyRun : public MenuScenario {
 protected:
  // The plant run once: opened, its environment given (ENV1's with the
  // coal's traces where `coalTraces`; at the state `at` where given),
  // Calculation > Run chosen from the menu.
  void Run(const char* example, bool coalTraces, const TSurroundings* at = nullptr) {
    ASSERT_NO_THROW(OpenExample(example));
    if (coalTraces)
      WithPredefinedEnvironmentForCoal(User->Plant());
    else
      WithPredefinedEnvironment(User->Plant());
    if (at) {
      User->Plant().Environment.Pressure = at->Pressure;
      User->Plant().Environment.Temperature = at->Temperature;
    }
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

  // The streams the table books at the plant's border, each at the box
  // the plant's pipe reaches (a compound's part's, the compound's), read
  // from the listing's rows of the sinks and sources of one pipe and the
  // names the table `shown` gives them.
  std::vector<TListedStream> ListedStreams(const std::vector<QStringList>& shown) const {
    std::vector<TListedStream> streams;
    const nerida::TCalculationResults& results = *User->Plant().Results();
    const document::TEngineNumbers numbers(User->Plant());
    for (std::size_t r = 0; r < Listed.size(); ++r) {
      const TCells& row = Listed[r].Cells;
      if (Listed[r].Part != TPart::Border || row[2] != QString::number(formats::kSinkSource)) continue;
      const int number = numbers.DocumentApparatus(row[0].toInt());
      std::vector<const pipe::TPipe*> pipes;
      for (const pipe::TPipe* p : User->Plant().Pipes())
        if (p->GetAppAtEntranceNr() == number || p->GetAppAtExitNr() == number) pipes.push_back(p);
      if (pipes.size() != 1) continue;  // it exchanges heat: its own box
      const bool source = pipes[0]->GetAppAtEntranceNr() == number;
      const int other = source ? pipes[0]->GetAppAtExitNr() : pipes[0]->GetAppAtEntranceNr();
      // A pipe from the border to the border (a source feeding a sink)
      // reaches no box.
      if (std::ranges::count_if(User->Plant().Pipes(), [&](const pipe::TPipe* p) {
            return p->GetAppAtEntranceNr() == other || p->GetAppAtExitNr() == other;
          }) == 1)
        continue;
      const int box = results.ShownApparatus(other);
      // A compound's part goes by the name the table gives it.
      const bool part = results.ShownApparatus(number) != number;
      const std::string name = part ? shown.at(r).at(1).toStdString() : std::to_string(number);
      streams.push_back({box, name, ListedBooking(row[4].toDouble(), row[5].toDouble())});
    }
    return streams;
  }

  // The exergy diagram: every box of one apparatus or compound has its
  // rows, and draws them. What its pipes and the streams at its border
  // bring less what they carry off is its rows' TOTAL (a fired
  // apparatus's fuel under the border's heading less); what it is supplied
  // with and delivers, their POWER/HEAT; its loss, their LOSSES.
  void ExpectBoxesDrawTheirRows(const canvas::TSankey& window) const {
    // No bundled plant groups its apparatus into subsystems: a box is an
    // apparatus or a compound.
    ASSERT_FALSE(window.ShowsSubsystems());
    const document::TEngineNumbers numbers(User->Plant());
    for (const document::TSankeyNode& box : window.Flows().Boxes) {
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
      const double pipes = box.In + box.Entering() - box.Out - box.Produced() - box.Leaving() - box.LostLeaving();
      size += std::max(box.TotalIn(), box.TotalOut());
      const double within = 0.015 * rows.size() + 1.2e-7 * size;
      EXPECT_NEAR(pipes, total, within) << "what its streams bring";
      EXPECT_NEAR(box.Delivered - box.Supplied, power, within) << "its power or heat";
      EXPECT_NEAR(box.Loss, loss, within) << "its loss";
    }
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

// Each stream of `streams` is a flow and a band of its own at its box,
// named by its sink or source and drawn as the listing books it, its
// figure its row's.
void ExpectStreamBands(const canvas::TSankey& window, const std::vector<TListedStream>& streams) {
  for (const TListedStream& stream : streams) {
    SCOPED_TRACE("box " + std::to_string(stream.Box) + ", stream " + stream.Name);
    const document::TSankeyNode* box = window.Flows().Box(stream.Box);
    ASSERT_NE(box, nullptr);
    const auto flow = std::ranges::find(box->Border, stream.Name, &document::TBorderFlow::Name);
    ASSERT_NE(flow, box->Border.end()) << "no flow of its own";
    const double within = 0.02 + 1.2e-7 * stream.Booked.Value;
    EXPECT_NEAR(flow->Value, stream.Booked.Value, within);
    // A row of 0.00 says nothing of how it is booked, and has no band.
    if (stream.Booked.Value < canvas::LeastShown) continue;
    EXPECT_EQ(flow->Kind, stream.Booked.Kind);
    const canvas::TBandKind kind = canvas::BandKind(stream.Booked.Kind);
    const auto band = std::ranges::find_if(window.Shapes(), [&](const canvas::TSankeyShape& shape) {
      return shape.Box == stream.Box && shape.Crossing == stream.Name;
    });
    ASSERT_NE(band, window.Shapes().end()) << "no band";
    EXPECT_EQ(band->Kind, kind);
    EXPECT_NEAR(band->Value, stream.Booked.Value, within);
    EXPECT_EQ(band->Text, canvas::FlowName(kind, stream.Name) + ": " + canvas::Kilowatts(band->Value));
    EXPECT_EQ(band->Text.rfind(stream.Name + " ", 0), 0u) << band->Text;
  }
}

// No box has a flow across the border beyond the streams the listing
// books there: none unbooked, none netted with another.
void ExpectNoOtherCrossing(const canvas::TSankey& window, const std::vector<TListedStream>& streams) {
  std::map<int, std::size_t> named;
  for (const TListedStream& stream : streams) ++named[stream.Box];
  for (const document::TSankeyNode& box : window.Flows().Boxes) {
    SCOPED_TRACE("box " + std::to_string(box.Number));
    EXPECT_EQ(box.Border.size(), named[box.Number]) << "flows across the border";
    EXPECT_EQ(box.Leaving(), 0.0f) << "leaving unbooked";
  }
}

// A stream at the plant's border: its sink or source and the box its pipe
// reaches.
struct TBorderStream {
  int SinkOrSource;
  int Box;
};

struct TBorderCase {
  const char* Example;
  std::vector<TBorderStream> Streams;
};

// The combined cycle's cooling water (source 10, sink 11) at condenser 8,
// its stack (sink 5) at economiser 4; the absorption chiller's hot water
// at generator 1, its cooling water at condenser 3 and cooler 7, its
// chilled water at evaporator 5. (The gas turbine's air and fuel, its
// parts, are the rows' own test.)
const TBorderCase BorderCases[] = {
    {"combined-cycle", {{10, 8}, {11, 8}, {5, 4}}},
    {"absorption-chiller", {{11, 1}, {12, 1}, {13, 3}, {14, 3}, {15, 7}, {16, 7}, {17, 5}, {18, 5}}},
};

// The streams of a case where the hand-made map says they reach the
// plant, booked as their rows in the listing.
std::vector<TListedStream> MappedStreams(const ExergyRun& run, const TBorderCase& c) {
  std::vector<TListedStream> streams;
  for (const TBorderStream& s : c.Streams) {
    const std::vector<const TCells*> rows = run.Rows(s.SinkOrSource, TPart::Border);
    EXPECT_EQ(rows.size(), 1u) << s.SinkOrSource;
    if (rows.size() != 1) continue;
    streams.push_back(
        {s.Box, std::to_string(s.SinkOrSource), ListedBooking((*rows[0])[4].toDouble(), (*rows[0])[5].toDouble())});
  }
  return streams;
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

  canvas::TSankey* window = OpenExergyDiagram();
  ASSERT_NE(window, nullptr);
  ExpectBoxesDrawTheirRows(*window);
  // The streams at the border, each a band of its own as the table books
  // it; on two plants once more where a hand-made map says they reach it.
  const std::vector<TListedStream> streams = ListedStreams(shown);
  ExpectStreamBands(*window, streams);
  ExpectNoOtherCrossing(*window, streams);
  const auto border = std::ranges::find_if(
      BorderCases, [](const TBorderCase& c) { return c.Example == std::string(GetParam().Example); });
  if (border != std::end(BorderCases)) {
    SCOPED_TRACE("the hand-made map");
    ExpectStreamBands(*window, MappedStreams(*this, *border));
  }
  CloseUnsaved();
}

INSTANTIATE_TEST_SUITE_P(BundledPlants, ExergyRows, ::testing::ValuesIn(ExergyCases()), ExergyCaseName);

// A bundled plant against surroundings that give a stream at its border
// negative exergy, and where the table books such streams: a sink or
// source, the box its pipe reaches, and how its band goes.
struct TNegativeStream {
  int SinkOrSource;
  int Box;
  document::TBorderKind Kind;
};

struct TNegativeCase {
  const char* Name;
  const char* Example;
  TSurroundings At;
  std::vector<TNegativeStream> Streams;
};

// The steam plant at 1000 bar: its cooling water enters from source 11
// and leaves to sink 12 far below the surroundings' pressure, so the
// stream that enters has negative exergy, which the plant must make good
// (lost), and the stream that leaves takes negative exergy out, which
// brings exergy in. The condensing Rankine plant at its cooling water's 20
// degC and 2.05 bar: the cooling water enters from source 5 at 2 bar, a
// little below the surroundings, and is lost so; it leaves warmed to sink
// 6, lost too.
const TNegativeCase NegativeCases[] = {
    {"SteamPlantAt1000Bar",
     "steam-plant-exergy",
     {1000.0, 25.0},
     {{11, 5, document::TBorderKind::LostLeaving}, {12, 5, document::TBorderKind::Entering}}},
    {"RankineCondenserBelowItsSurroundings",
     "rankine-condenser",
     {2.05, 20.0},
     {{5, 3, document::TBorderKind::LostLeaving}, {6, 3, document::TBorderKind::LostLeaving}}},
};

void PrintTo(const TNegativeCase& c, std::ostream* out) { *out << c.Name; }

class NegativeExergy : public ExergyRun, public ::testing::WithParamInterface<TNegativeCase> {};

// Each such stream is a band of its own at the box its pipe reaches, in
// the way the table books it and with its row's figure, the lost one a red
// band leaving the plant; every stream at the border so; every box draws
// its rows and balances as drawn, its inner band level.
TEST_P(NegativeExergy, TheStreamGoesAsTheTableBooksItAndEveryBoxBalances) {
  const TNegativeCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Run(c.Example, false, &c.At));
  const tables::TTable* table = OpenTable();
  ASSERT_NE(table, nullptr);
  canvas::TSankey* window = OpenExergyDiagram();
  ASSERT_NE(window, nullptr);
  const std::vector<TListedStream> streams = ListedStreams(table->Grid().Rows);
  for (const TNegativeStream& want : c.Streams) {
    SCOPED_TRACE("stream " + std::to_string(want.SinkOrSource));
    const auto listed = std::ranges::find(streams, std::to_string(want.SinkOrSource), &TListedStream::Name);
    ASSERT_NE(listed, streams.end());
    EXPECT_EQ(listed->Box, want.Box);
    EXPECT_EQ(listed->Booked.Kind, want.Kind) << "the listing books it otherwise";
    EXPECT_GE(listed->Booked.Value, canvas::LeastShown);
  }
  ExpectStreamBands(*window, streams);
  ExpectNoOtherCrossing(*window, streams);
  ExpectBoxesDrawTheirRows(*window);
  for (const document::TSankeyNode& box : window->Flows().Boxes) {
    SCOPED_TRACE("box " + std::to_string(box.Number));
    const double size = std::max(std::fabs(box.TotalIn()), std::fabs(box.TotalOut()));
    EXPECT_NEAR(box.TotalIn(), box.TotalOut(), std::max(1e-6 * size, 0.02));
    ASSERT_NE(window->Box(box.Number), nullptr);
    EXPECT_EQ(window->Box(box.Number)->GetLoss(), 0) << "its inner band slopes";
  }
  CloseUnsaved();
}

INSTANTIATE_TEST_SUITE_P(Surroundings, NegativeExergy, ::testing::ValuesIn(NegativeCases),
                         [](const ::testing::TestParamInfo<TNegativeCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace corvane::scenario::testing::exergy_rows_scenario_test
