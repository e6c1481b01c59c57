// The flows a Sankey diagram draws without a pipe, for every shipped plant,
// against what the engine's own listing states for the same run (the kept
// outputs under tests/fixtures/golden): the heat a fired apparatus absorbs,
// the power a pump or compressor consumes and a fuel cell delivers (the
// listing's table of power input and output), the power of every turbine
// (its table of power transmitted from apparatus), the exergy each
// apparatus loses (its table of exergy losses), the heat the condenser
// rejects and the steam raised by the apparatus the data set's production
// function names (its table of heat exchanging equipment). The diagram reads
// none of these figures from the listing, so a band that is wrong fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/document/sankey_flows.h"
#include "platform/outside/nerida/calculation_results.h"

namespace corvane::document {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// One row of a listing table: the apparatus's number, name and figure.
struct TRow {
  int Number = 0;
  std::string Name;
  double Value = 0;
};

// The table of power input and output: each row with the section it
// stands in (ABSORBED, DELIVERED, AUX.POWER), energy column, kW.
std::map<std::string, std::vector<TRow>> PowerTable(const std::vector<std::string>& lines) {
  static const std::regex row(R"(^\s*\|\s*(\S*)[^|]*\|\|\s+(\d+)\s+(.*?)\s*\|\s+(-?\d+\.\d+)\s)");
  std::map<std::string, std::vector<TRow>> table;
  bool inside = false;
  std::string section;
  for (const std::string& line : lines) {
    if (line.find("SYSTEM EFFICIENCIES, POWER INPUT AND OUTPUT") != std::string::npos) inside = true;
    if (!inside) continue;
    if (line.find("EFFICIENCIES||") != std::string::npos || line.find("NET POWER") != std::string::npos) break;
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    if (const std::string label = m[1].str(); label == "ABSORBED" || label == "DELIVERED" || label == "AUX.POWER")
      section = label;
    table[section].push_back({std::stoi(m[2].str()), m[3].str(), std::stod(m[4].str())});
  }
  return table;
}

// Rows of the table under `title` whose columns match `row` (number,
// name, figure in the column given), until the line that ends it.
std::vector<TRow> Table(const std::vector<std::string>& lines, const std::string& title, const std::regex& end,
                        const std::regex& row) {
  std::vector<TRow> rows;
  bool inside = false;
  for (const std::string& line : lines) {
    if (line.find(title) != std::string::npos) inside = true;
    if (!inside) continue;
    if (std::regex_search(line, end)) break;
    std::smatch m;
    if (std::regex_search(line, m, row)) rows.push_back({std::stoi(m[1].str()), m[2].str(), std::stod(m[3].str())});
  }
  return rows;
}

// Power transmitted from apparatus, kW: the column based on enthalpy
// flows (1), or on total energy flows by definition 1 or 2 (2, 3).
std::vector<TRow> Transmitted(const std::vector<std::string>& lines, int column = 1) {
  static const std::regex rows3[] = {
      std::regex(R"(^\s+(\d+)\s+(.*?)\s+\d+\s+(-?\d+\.\d+)\s+-?\d+\.\d+\s+-?\d+\.\d+\s*$)"),
      std::regex(R"(^\s+(\d+)\s+(.*?)\s+\d+\s+-?\d+\.\d+\s+(-?\d+\.\d+)\s+-?\d+\.\d+\s*$)"),
      std::regex(R"(^\s+(\d+)\s+(.*?)\s+\d+\s+-?\d+\.\d+\s+-?\d+\.\d+\s+(-?\d+\.\d+)\s*$)")};
  const std::regex& row = rows3[column - 1];
  std::vector<TRow> rows = Table(lines, "POWER / HEAT TRANSMITTED FROM APPARATUS", std::regex("TOTAL TRANSMITTED"), row);
  for (TRow& each : rows) each.Value *= 1000;
  return rows;
}

// The exergy each apparatus loses (the column LOSSES), kW.
std::vector<TRow> ExergyLosses(const std::vector<std::string>& lines) {
  static const std::regex row(R"(^\s*\|\s+(\d+)\s+(.*?)\s+\d+\s+\|\s+-?\d+\.\d+\s+\|\s+-?\d+\.\d+\s+\|\s+(-?\d+\.\d+)\s+\|)");
  return Table(lines, "TRANSMITTED EXERGY, EXERGY LOSSES", std::regex("MEDIUM TO/FROM ENVIRONMENT"), row);
}

// The mechanical efficiency of each turbine, from the table of its
// efficiencies ("   13    TURBINE        3      75.00  input       98.00  input"), %.
std::map<int, double> MechanicalEfficiencies(const std::vector<std::string>& lines) {
  static const std::regex row(R"(^\s+(\d+)\s+TURBINE\s+\d+\s+\d+\.\d+\s+(?:input|default)\s+(\d+\.\d+)\s+(?:input|default)\s*$)");
  std::map<int, double> efficiencies;
  for (const std::string& line : lines) {
    std::smatch m;
    if (std::regex_search(line, m, row)) efficiencies[std::stoi(m[1].str())] = std::stod(m[2].str());
  }
  return efficiencies;
}

// The total efficiency of each motor-driven pump or compressor, from the
// table of motors and generators ("    9    Pump           8      95.00
// input      100.00  default  95.00  input"), %.
std::map<int, double> DriveEfficiencies(const std::vector<std::string>& lines) {
  static const std::regex row(
      R"(^\s+(\d+)\s+.*?\s+\d+\s+\d+\.\d+\s+[a-z.]+\s+\d+\.\d+\s+[a-z.]+\s+(\d+\.\d+)\s+[a-z.]+\s*$)");
  std::map<int, double> efficiencies;
  bool inside = false;
  for (const std::string& line : lines) {
    if (line.find("MOTORS AND GENERATORS") != std::string::npos) inside = true;
    if (line.find("HEAT EXCHANGING EQUIPMENT") != std::string::npos) inside = false;
    std::smatch m;
    if (inside && std::regex_search(line, m, row)) efficiencies[std::stoi(m[1].str())] = std::stod(m[2].str());
  }
  return efficiencies;
}

// The heat transmitted in heat exchanging apparatus, kW.
std::vector<TRow> ExchangedHeat(const std::vector<std::string>& lines) {
  static const std::regex row(R"(^\s+(\d+)\s+(.*?)\s+\d+\s+(-?\d+\.\d+)\s+-?\d+\.\d+\s+-?\d+\.\d+\s+\S+\s*$)");
  // It ends where the next page begins.
  return Table(lines, "HEAT EXCHANGING EQUIPMENT", std::regex("^1$"), row);
}

// The apparatus the data set's production functions name.
std::vector<int> Producers(const fs::path& dataSet) {
  std::ifstream in(dataSet, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  static const std::regex record(R"(IPAPP\s*=\s*([0-9 ,]+))");
  std::vector<int> numbers;
  for (std::sregex_iterator it(text.begin(), text.end(), record), end; it != end; ++it) {
    std::istringstream list((*it)[1].str());
    for (std::string number; std::getline(list, number, ',');)
      if (number.find_first_of("0123456789") != std::string::npos) numbers.push_back(std::stoi(number));
  }
  return numbers;
}

// The listing prints its power tables in MW with three decimals.
void ExpectListed(double drawn, double listed, const std::string& what) {
  EXPECT_NEAR(drawn, listed, std::max(1e-3 * std::fabs(listed), 0.6)) << what;
}

struct TExample {
  std::string Name;
  std::vector<std::string> Listing;
  nerida::TCalculationResults Results;
  std::vector<int> Producers;
};

std::vector<std::unique_ptr<TExample>> Examples() {
  std::vector<std::unique_ptr<TExample>> examples;
  for (const fs::directory_entry& entry : fs::directory_iterator(GOLDEN_DIR)) {
    auto example = std::make_unique<TExample>();
    example->Name = entry.path().filename().string();
    example->Listing = Lines(entry.path() / "OUTFIL1");
    if (!example->Results.ReadFile(entry.path() / "OUTFIL4")) continue;
    example->Producers = Producers(fs::path(EXAMPLES_DIR) / example->Name / "INFILE1");
    examples.push_back(std::move(example));
  }
  std::ranges::sort(examples, {}, [](const auto& e) { return e->Name; });
  return examples;
}

TEST(SankeyListing, PowerHeatAndDriveLossBandsAreTheListingsFigures) {
  int checked = 0, drivesChecked = 0;
  for (const auto& example : Examples()) {
    SCOPED_TRACE(example->Name);
    const TSankeyFlows flows = ReadSankeyFlows(&example->Results, TSankeyQuantity::Energy, example->Producers);
    if (flows.Nodes.empty()) continue;
    std::vector<int> listed;
    std::vector<TRow> listedPower;
    for (const auto& [section, rows] : PowerTable(example->Listing)) {
      for (const TRow& row : rows) {
        listed.push_back(row.Number);
        listedPower.push_back(row);
        // Generators and the fuel sources at the plant's border are no boxes.
        const TSankeyNode* node = row.Name == "GENERATOR" ? nullptr : flows.Node(row.Number);
        if (!node) continue;
        const std::string what = section + " " + row.Name + " " + std::to_string(row.Number);
        if (section == "DELIVERED" && row.Value > 0) {
          ExpectListed(node->Delivered, row.Value, what);
        } else {
          ExpectListed(node->Supplied, std::fabs(row.Value), what);
        }
        ++checked;
      }
    }
    // A turbine that drives a generator is listed with the generator's
    // power; its own is what the steam gives up (the table of power
    // transmitted) less its mechanical losses.
    const std::map<int, double> mechanical = MechanicalEfficiencies(example->Listing);
    for (const TRow& row : Transmitted(example->Listing)) {
      if (row.Name != "TURBINE" || std::ranges::find(listed, row.Number) != listed.end()) continue;
      ASSERT_NE(flows.Node(row.Number), nullptr) << row.Number;
      ASSERT_TRUE(mechanical.contains(row.Number)) << row.Number;
      ExpectListed(flows.Node(row.Number)->Delivered, row.Value * mechanical.at(row.Number) / 100,
                   "turbine " + std::to_string(row.Number));
      ++checked;
    }
    // The energy diagram's only losses are what a drive loses of the power
    // it runs a pump or compressor with, and a turbine's bearings of what
    // the steam gives up, as the listing states them: by its efficiencies
    // of what the machine's flows take up or give off (its power
    // transmitted), or as the power it lists less that.
    const std::map<int, double> drives = DriveEfficiencies(example->Listing);
    const std::vector<TRow> transmitted = Transmitted(example->Listing);
    for (const TSankeyNode& node : flows.Nodes) {
      const auto row = std::ranges::find(transmitted, node.Number, &TRow::Number);
      double expected = 0;
      if (const auto drive = drives.find(node.Number); drive != drives.end() && row != transmitted.end()) {
        expected = std::fabs(row->Value) * (100 / drive->second - 1);
        ++drivesChecked;
      } else if (const auto power = std::ranges::find(listedPower, node.Number, &TRow::Number);
                 power != listedPower.end() && row != transmitted.end() && row->Value < 0) {
        // A pump a turbine drives: the power the listing gives it less what
        // its flows take up (MW with three decimals).
        EXPECT_NEAR(node.Loss, std::fabs(power->Value) + row->Value, 0.6) << node.Number;
        ++drivesChecked;
        continue;
      } else if (mechanical.contains(node.Number) && row != transmitted.end()) {
        expected = std::fabs(row->Value) * (1 - mechanical.at(node.Number) / 100);
        ++drivesChecked;
      } else if (row != transmitted.end() && row->Name == "PUMP") {
        continue;  // a pump a turbine drives beside a generator: the listing states no power of it
      }
      EXPECT_NEAR(node.Loss, expected, 0.06) << node.Number;
    }
  }
  EXPECT_GE(checked, 40);
  EXPECT_GE(drivesChecked, 10);
}

// The condenser's heat leaves the plant with the cooling water; the steam
// of the exergy example's heat exchanger 5, which its production function
// names, is what the plant produces, while its flue gas leaves the plant.
TEST(SankeyListing, StreamsAcrossTheBorderAreNamedAsTheDataSetNamesThem) {
  std::map<std::string, std::unique_ptr<TExample>> byName;
  for (auto& example : Examples()) byName[example->Name] = std::move(example);
  struct Case {
    const char* example;
    int apparatus;
    bool produced;
  } cases[] = {{"steam-plant", 5, false}, {"exergy", 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    const TExample& example = *byName.at(c.example);
    const TSankeyFlows flows = ReadSankeyFlows(const_cast<nerida::TCalculationResults*>(&example.Results),
                                               TSankeyQuantity::Energy, example.Producers);
    const TSankeyNode* node = flows.Node(c.apparatus);
    ASSERT_NE(node, nullptr);
    const std::vector<TRow> heat = ExchangedHeat(example.Listing);
    const auto listed = std::ranges::find(heat, c.apparatus, &TRow::Number);
    ASSERT_NE(listed, heat.end());
    ExpectListed(c.produced ? node->Produced() : node->Leaving(), listed->Value, "heat");
    EXPECT_EQ(node->Loss, 0.0f);
    if (c.produced) {
      EXPECT_GT(node->Leaving(), 0.0f);  // the flue gas
    } else {
      EXPECT_EQ(node->Produced(), 0.0f);
    }
  }
}

// The combined cycle's fuel enters at 15 degC, below the reference of
// 25 degC; its one pipe keeps one state, so the ends of its medium leave
// the reference open and only its temperature tells the side. The
// combustor, a box of its own here as in a plant without the gas turbine's
// compound, takes in what the listing's balance of the fuel source on the
// lower heating value gives off (its definition 2), and its pipes bring
// what the listing says they do, to the listing's last digit: counted
// above the reference, the fuel's sensible heat would open the box by
// twice its 57.9 kW.
TEST(SankeyListing, AFuelColderThanTheReferenceBringsLessThanItsHeatingValue) {
  for (const auto& example : Examples()) {
    if (example->Name != "combined-cycle") continue;
    const TSankeyFlows flows = ReadSankeyFlows(&example->Results, TSankeyQuantity::Energy, example->Producers);
    const std::vector<TRow> transmitted = Transmitted(example->Listing, 3);
    const auto source = std::ranges::find(transmitted, 14, &TRow::Number);
    const auto combustor = std::ranges::find(transmitted, 15, &TRow::Number);
    ASSERT_NE(source, transmitted.end());
    ASSERT_NE(combustor, transmitted.end());
    const TSankeyNode* node = flows.Node(15);
    ASSERT_NE(node, nullptr);
    // The listing prints MW with three decimals; the export's flows are
    // 4-byte floats, good to a few millionths of the box's 186 MW.
    const double digits = 1e-5 * node->TotalIn();
    EXPECT_NEAR(node->Entering(), -source->Value, 0.6 + digits);
    EXPECT_NEAR(node->In + node->Entering() - node->Out - node->Leaving(), combustor->Value, 0.6 + digits);
    EXPECT_NEAR(node->TotalIn(), node->TotalOut(), digits);
    return;
  }
  FAIL() << "no combined cycle";
}

TEST(SankeyListing, ExergyLossesAreTheListingsFigures) {
  int checked = 0;
  for (const auto& example : Examples()) {
    if (!HasExergyResults(&example->Results)) continue;
    SCOPED_TRACE(example->Name);
    const TSankeyFlows flows = ReadSankeyFlows(&example->Results, TSankeyQuantity::Exergy, example->Producers);
    for (const TRow& row : ExergyLosses(example->Listing)) {
      const TSankeyNode* node = flows.Node(row.Number);
      if (!node || row.Name == "PIPE") continue;
      EXPECT_NEAR(node->Loss, std::max(0.0, row.Value), std::max(1e-3 * row.Value, 0.02))
          << row.Name << " " << row.Number;
      ++checked;
    }
  }
  EXPECT_GE(checked, 10);
}

// The streams at the plant's border of the listing's exergy table, each
// by its sink's or source's number (TYPE 10 under "MEDIUM TO/FROM
// ENVIRONMENT"), booked by its columns: LOSSES lost leaving the plant,
// POWER/HEAT taken in entering it, given off produced.
struct TBorderRow {
  std::string Name;
  TBorderKind Kind;
  double Value;
};
std::vector<TBorderRow> BorderRows(const std::vector<std::string>& lines) {
  static const std::regex row(
      R"(^\s*\|\s+(\d+)\s+.*?\s+10\s+\|\s+-?\d+\.\d+\s+\|\s+(-?\d+\.\d+)\s+\|\s+(-?\d+\.\d+)\s+\|)");
  std::vector<TBorderRow> rows;
  bool inside = false;
  for (const std::string& line : lines) {
    if (line.find("MEDIUM TO/FROM ENVIRONMENT") != std::string::npos) inside = true;
    if (line.find("TOTAL:") != std::string::npos) inside = false;
    std::smatch m;
    if (!inside || !std::regex_search(line, m, row)) continue;
    const double power = std::stod(m[2].str()), loss = std::stod(m[3].str());
    if (loss > 0)
      rows.push_back({m[1].str(), TBorderKind::LostLeaving, loss});
    else
      rows.push_back({m[1].str(), power < 0 ? TBorderKind::Entering : TBorderKind::Produced, std::fabs(power)});
  }
  return rows;
}

// An export as it was written before its exergy rows carried their
// booking: each row, the last lines of the file after their count, one
// field shorter.
std::string WithoutBooking(const fs::path& file) {
  std::vector<std::string> lines = Lines(file);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // The count line: the number of lines after it.
  std::size_t count = 0;
  for (std::size_t c = lines.size(); c-- > 0;) {
    const std::string& line = lines[c];
    if (line.substr(std::min(line.find_first_not_of(' '), line.size())) == std::to_string(lines.size() - 1 - c)) {
      count = c;
      break;
    }
  }
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i)
    text += (i > count ? lines[i].substr(0, lines[i].rfind(',')) : lines[i]) + "\r\n";
  return text;
}

// Every stream at the plant's border is a flow of its own at one box,
// named by its sink or source and booked as the listing books it, with its
// figure; no box has another. Read from an export written before the rows
// carried the engine's booking, which the diagram then takes from the
// rows' figures, every box has the same flows.
TEST(SankeyListing, EveryBorderStreamIsAFlowOfItsOwnAsTheListingBooksIt) {
  int checked = 0;
  for (const auto& example : Examples()) {
    if (!HasExergyRows(&example->Results)) continue;
    SCOPED_TRACE(example->Name);
    const TSankeyFlows flows = ReadSankeyFlows(&example->Results, TSankeyQuantity::Exergy, example->Producers);
    const std::vector<TBorderRow> rows = BorderRows(example->Listing);
    ASSERT_FALSE(rows.empty());
    std::size_t named = 0;
    for (const TSankeyNode& node : flows.Nodes) named += node.Border.size();
    EXPECT_EQ(named, rows.size());
    for (const TBorderRow& row : rows) {
      SCOPED_TRACE("sink or source " + row.Name);
      int found = 0;
      for (const TSankeyNode& node : flows.Nodes) {
        for (const TBorderFlow& flow : node.Border) {
          if (flow.Name != row.Name) continue;
          ++found;
          EXPECT_EQ(flow.Kind, row.Kind);
          EXPECT_NEAR(flow.Value, row.Value, 0.005 + 1.2e-7 * row.Value);
        }
      }
      EXPECT_EQ(found, 1);
      ++checked;
    }

    std::istringstream old(WithoutBooking(fs::path(GOLDEN_DIR) / example->Name / "OUTFIL4"));
    nerida::TCalculationResults before;
    ASSERT_TRUE(before.read(old));
    const TSankeyFlows unbooked = ReadSankeyFlows(&before, TSankeyQuantity::Exergy, example->Producers);
    ASSERT_EQ(unbooked.Nodes.size(), flows.Nodes.size());
    for (std::size_t i = 0; i < flows.Nodes.size(); ++i) {
      const std::vector<TBorderFlow>& want = flows.Nodes[i].Border;
      const std::vector<TBorderFlow>& got = unbooked.Nodes[i].Border;
      ASSERT_EQ(got.size(), want.size()) << "box " << flows.Nodes[i].Number;
      for (std::size_t f = 0; f < want.size(); ++f) {
        EXPECT_EQ(got[f].Name, want[f].Name);
        EXPECT_EQ(got[f].Kind, want[f].Kind);
        EXPECT_EQ(got[f].Value, want[f].Value);
      }
    }
  }
  // The exergy example's five streams and the steam plant's two.
  EXPECT_GE(checked, 7);
}

// Every apparatus's box gives off what it takes in, within a thousandth,
// in both diagrams; in the energy diagram its pipes bring what the listing's
// energy balance on the lower heating value (its definition 2, the basis on
// which it counts fuel) says they do.
TEST(SankeyListing, EveryBoxBalancesAndItsPipesBringWhatTheListingSays) {
  int checked = 0;
  for (const auto& example : Examples()) {
    SCOPED_TRACE(example->Name);
    for (const TSankeyQuantity quantity : {TSankeyQuantity::Energy, TSankeyQuantity::Exergy}) {
      if (quantity == TSankeyQuantity::Exergy && !HasExergyResults(&example->Results)) continue;
      const TSankeyFlows flows = ReadSankeyFlows(&example->Results, quantity, example->Producers);
      const std::vector<TRow> transmitted = Transmitted(example->Listing, 3);
      for (const TSankeyNode& node : flows.Nodes) {
        const double in = node.TotalIn(), out = node.TotalOut();
        const double size = std::max(std::fabs(in), std::fabs(out));
        EXPECT_NEAR(in, out, std::max(1e-3 * size, 0.05)) << "box " << node.Number;
        const auto row = std::ranges::find(transmitted, node.Number, &TRow::Number);
        if (quantity == TSankeyQuantity::Exergy || row == transmitted.end()) continue;
        const double pipes = node.In + node.Entering() - node.Out - node.Leaving() - node.Produced();
        EXPECT_NEAR(pipes, row->Value, std::max(1e-3 * size, 0.6)) << "the pipes of box " << node.Number;
        ++checked;
      }
    }
  }
  EXPECT_GE(checked, 120);
}

}  // namespace
}  // namespace corvane::document
