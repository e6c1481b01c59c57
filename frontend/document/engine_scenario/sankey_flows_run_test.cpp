// The Sankey diagrams of bundled plants, read from what the real engine
// writes, against the engine's own listing: the energy diagram's flows are
// signed relative to the plant's reference and the heat the condenser gives
// to the cooling water leaves the plant; the exergy diagram's bands are the
// export's exergy flows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "frontend/apparatus/kind_support.h"
#include "frontend/document/sankey_flows.h"
#include "platform/outside/nerida/calculation_results.h"

namespace corvane::document {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The example's data set, changed as asked, run through the engine in a
// scratch folder of its own; the folder.
fs::path RunEngine(const std::string& example, const std::string& name, const std::string& dataSet) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("sankey_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "INFILE1", std::ios::binary) << dataSet;
  fs::copy_file(fs::path(EXAMPLES_DIR) / example / "INFILE3", dir / "INFILE3");
  fs::copy_file(fs::path(VORCALC_PROGRAM).parent_path() / "VANEGAS", dir / "INFILE2");
  const std::string command = "cd '" + dir.string() + "' && '" + VORCALC_PROGRAM + "' -s </dev/null >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << Bytes(dir / "OUTFIL3");
  return dir;
}

// The condenser's heat in the listing's table of heat exchanging equipment,
// kW: "    5    CONDENSER      4          20908.90    ...".
double ListedCondenserHeat(const std::string& listing) {
  static const std::regex row(R"(\n\s+5\s+CONDENSER\s+4\s+([0-9]+\.[0-9]+)\s)");
  std::smatch match;
  double heat = 0;
  for (auto at = listing.cbegin(); std::regex_search(at, listing.cend(), match, row); at = match.suffix().first)
    heat = std::stod(match[1].str());
  return heat;
}

// The steam plant as shipped (cooling water 20 -> 30 degC, about the
// reference of 25 degC) and with its cooling water at 10 -> 20 degC,
// wholly below it, where the export's unsigned flows made the condenser's
// rejected heat look twice as large.
TEST(SankeyFlowsRun, WhatTheCondenserRejectsLeavesThePlant) {
  const std::string shipped = Bytes(fs::path(EXAMPLES_DIR) / "steam-plant" / "INFILE1");
  const std::string cold =
      Replaced(Replaced(shipped, "TOUT=20.0, DELM=500.0", "TOUT=10.0, DELM=500.0"), "TOUT1=30.0", "TOUT1=20.0");
  struct Case {
    const char* name;
    std::string dataSet;
  } cases[] = {{"shipped", shipped}, {"cold", cold}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = RunEngine("steam-plant", c.name, c.dataSet);
    const double heat = ListedCondenserHeat(Bytes(dir / "OUTFIL1"));
    ASSERT_GT(heat, 20000.0);
    nerida::TCalculationResults results;
    ASSERT_TRUE(results.ReadFile(dir / "OUTFIL4"));
    const TSankeyFlows flows = ReadSankeyFlows(&results, TSankeyQuantity::Energy);

    const TSankeyNode* condenser = flows.Node(5);
    ASSERT_NE(condenser, nullptr);
    EXPECT_NEAR(condenser->Leaving(), heat, 1e-3 * heat);
    EXPECT_EQ(condenser->Loss, 0.0f);
    EXPECT_EQ(condenser->Delivered, 0.0f);
    // The cooling water's source and sink are the plant's border.
    EXPECT_EQ(flows.Node(11), nullptr);
    EXPECT_EQ(flows.Node(12), nullptr);
    // Its inflow lies below the reference in the cold plant.
    const auto inflow = std::ranges::find(flows.Bands, 1, &TSankeyBand::Pipe);
    ASSERT_NE(inflow, flows.Bands.end());
    EXPECT_TRUE(inflow->Border);
    EXPECT_LT(inflow->End, 0.0f);
    // Power leaves the turbines; the pumps are driven.
    EXPECT_GT(flows.Node(2)->Delivered + flows.Node(4)->Delivered, 0.0f);
    EXPECT_GT(flows.Node(9)->Supplied, 100.0f);
    for (const TSankeyNode& node : flows.Nodes) {
      if (node.Number != 2 && node.Number != 4) {
        EXPECT_EQ(node.Delivered, 0.0f) << node.Number;
      }
    }
  }
}

// With an environment the exergy diagram's bands are the export's exergy
// flows, pipe by pipe, also where the environment lacks an element of a
// fluid (the standard coal's sulphur, chlorine, fluorine and silicon
// against the first environment); without one the run has no exergy to
// show.
TEST(SankeyFlowsRun, ExergyBandsAreTheExportsExergyFlows) {
  const auto shipped = [](const char* example) { return Bytes(fs::path(EXAMPLES_DIR) / example / "INFILE1"); };
  struct Case {
    const char* name;
    const char* example;
    std::string dataSet;
  } cases[] = {{"steam-plant-exergy", "steam-plant-exergy", shipped("steam-plant-exergy")},
               {"exergy", "exergy", shipped("exergy")},
               {"coal", "exergy", Replaced(shipped("exergy"), "SPECIE='CH4', MOLFR=1.0", "DEFAUL='STANCOAL'")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = RunEngine(c.example, c.name, c.dataSet);
    nerida::TCalculationResults results;
    ASSERT_TRUE(results.ReadFile(dir / "OUTFIL4"));
    ASSERT_TRUE(HasExergyResults(&results));
    const TSankeyFlows flows = ReadSankeyFlows(&results, TSankeyQuantity::Exergy);
    const std::vector<nerida::TAResult*> pipes = apparatus::kinds::Pipes(results);
    ASSERT_EQ(flows.Bands.size(), pipes.size());
    for (std::size_t i = 0; i < pipes.size(); ++i) {
      EXPECT_EQ(flows.Bands[i].Start, apparatus::kinds::Value(pipes[i], 308, 0));
      EXPECT_EQ(flows.Bands[i].End, apparatus::kinds::Value(pipes[i], 308, 1));
    }
  }
  const fs::path dir = RunEngine("steam-plant", "no-environment", Bytes(fs::path(EXAMPLES_DIR) / "steam-plant" / "INFILE1"));
  nerida::TCalculationResults results;
  ASSERT_TRUE(results.ReadFile(dir / "OUTFIL4"));
  EXPECT_FALSE(HasExergyResults(&results));
}

}  // namespace
}  // namespace corvane::document
