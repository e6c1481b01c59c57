// The plant's products as the listing's exergy table books them and as the
// front end's exergy Sankey diagram draws them, from the same run: the
// exergy example's steam, and with the standard environment the
// absorption chiller's chilled and cooling water and the R22 cycle's
// chilled water. A sink the table books as delivered (POWER/HEAT = TOTAL,
// no loss) takes a stream the diagram draws as produced at the apparatus
// it leaves; a stream the diagram draws as produced is booked so; what the
// diagram draws as produced at an apparatus is what the table delivers
// from it, and what the plant's sources of the same medium bring there
// (the feed water) enters on its own band. The diagram takes which sinks
// take the products from the export, its figures from the pipes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "frontend/apparatus/kind_support.h"
#include "frontend/document/sankey_energy.h"
#include "frontend/document/sankey_flows.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "tests/engine_run.h"

namespace exergy_products_test {
namespace {

namespace fs = std::filesystem;
namespace document = corvane::document;
namespace nerida = corvane::nerida;

// A row of the exergy table's part on what passes to or from the
// environment: TOTAL, POWER/HEAT and LOSSES, kW.
struct Row {
  double total = 0, power = 0, loss = 0;
};

std::map<int, Row> EnvironmentRows(const std::vector<std::string>& lines) {
  static const std::regex row(R"(^\s*\|\s+(\d+)\s+.*?\s+10\s+\|\s+(-?\d+\.\d+) \|\s+(-?\d+\.\d+) \|\s+(-?\d+\.\d+) \|)");
  std::map<int, Row> rows;
  bool inside = false;
  for (const std::string& line : lines) {
    if (line.find("MEDIUM TO/FROM ENVIRONMENT") != std::string::npos) inside = true;
    if (line.find("TOTAL:") != std::string::npos) inside = false;
    std::smatch m;
    if (inside && std::regex_search(line, m, row))
      rows[std::stoi(m[1].str())] = {std::stod(m[2].str()), std::stod(m[3].str()), std::stod(m[4].str())};
  }
  return rows;
}

struct Products : corvane::end_to_end::Engine {};

TEST_F(Products, TheListingAndTheExergyDiagramNameTheSameProducts) {
  struct Case {
    const char* example;
    std::vector<int> producers;  // the apparatus its production functions (IPAPP) name
    std::set<int> products;      // the sinks that take the products
  };
  const Case cases[] = {
      {"exergy", {5}, {7}}, {"absorption-chiller", {1, 5, 7}, {16, 18}}, {"refrigeration-r22", {4}, {8}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    start_over_with(c.example);
    std::string data = text("INFILE1");
    if (data.find("&ENVIRN") == std::string::npos)
      data.insert(data.find(" @ EOF DS"), " &ENVIRN DEFAUL='ENV1', HEAVAL=1 &END\r\n");
    write("INFILE1", data);
    ASSERT_EQ(run("-s"), 0);
    const std::map<int, Row> rows = EnvironmentRows(lines("OUTFIL1"));
    nerida::TCalculationResults results;
    ASSERT_TRUE(results.ReadFile(dir / "OUTFIL4"));
    const document::TSankeyFlows flows =
        document::ReadSankeyFlows(&results, document::TSankeyQuantity::Exergy, c.producers);
    // Each pipe's medium, by its number.
    std::map<int, std::pair<std::string, int>> medium;
    for (const nerida::TAResult* pipe : corvane::apparatus::kinds::Pipes(results))
      medium[corvane::apparatus::kinds::Integer(pipe, nerida::code::kNumber, 0)] = document::PipeMedium(pipe);

    std::set<int> booked;
    for (const auto& [sink, row] : rows)
      if (row.total > 0 && row.power == row.total && row.loss == 0) booked.insert(sink);
    EXPECT_EQ(booked, c.products);
    int produced = 0;
    for (const document::TSankeyNode& node : flows.Nodes) {
      SCOPED_TRACE("apparatus " + std::to_string(node.Number));
      // The listing's products from here and what the plant's sources of
      // their media bring here.
      double delivered = 0, brought = 0;
      std::set<std::pair<std::string, int>> media;
      for (const document::TSankeyBand& band : flows.Bands)
        if (band.Border && band.From == node.Number && booked.contains(band.To))
          delivered += rows.at(band.To).power, media.insert(medium.at(band.Pipe));
      for (const document::TSankeyBand& band : flows.Bands)
        if (band.Border && band.To == node.Number && rows.contains(band.From) && media.contains(medium.at(band.Pipe)))
          brought -= rows.at(band.From).power;
      // Figures of two decimals, and the diagram's of eight digits.
      EXPECT_NEAR(node.Produced(), delivered, 0.02 + 1e-7 * delivered);
      EXPECT_GE(node.Entering(), brought - 0.02);
      produced += node.Produced() > 0;
    }
    EXPECT_EQ(produced, static_cast<int>(c.products.size()));
  }
}

}  // namespace
}  // namespace exergy_products_test
