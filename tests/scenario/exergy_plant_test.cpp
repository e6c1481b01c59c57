// examples/exergy/exergy.cir as a user gets it: copied to a folder of the
// user's, opened and calculated; the listing gives the exergy losses and
// efficiencies of the example's kept listing (the pipes' states are
// compared with the other bundled plant files', in plant_files_test.cpp).

#include <string>
#include <vector>

#include "frontend/resultview/apparatus_box.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing {
namespace {

using ShippedExergyPlant = Scenario;

// The line that holds the part, from the part's end on: the names the
// program gives its apparatus ("Heat Exchgr.") are not the engine's own
// ("HEAT EXCHR+E"), so a row is compared after them.
std::string After(const std::string& text, const std::string& part) {
  const std::string line = LineWith(text, part);
  return line.empty() ? line : line.substr(line.find(part) + part.size());
}

TEST_F(ShippedExergyPlant, OpenedAndCalculatedItGivesTheExamplesExergyEfficienciesAndTheCombustorsBox) {
  ASSERT_NO_THROW(OpenExample("exergy"));
  Calculate();
  ExpectNoQuestions();
  EXPECT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
  const std::string kept = Upper(Bytes(fs::path(GOLDEN_DIR) / "exergy" / "OUTFIL1"));
  const std::string listing = Upper(Listing);

  // The fuel's exergy absorbed.
  std::vector<std::string> rows = {"| ABSORBED    ||   1  SINK/SOURCE    10  |"};
  // The exergy each apparatus destroys, its share and efficiencies, and
  // what the sinks and sources take from or give to the environment.
  const std::vector<std::pair<std::string, std::string>> renamed = {
      {"|   5  HEAT EXCHR+E   12      |", "|   5  HEAT EXCHGR.   12      |"},
      {"|   3  COMBUSTOR      13      |", "|   3  COMBUSTOR      13      |"}};
  for (const int sink : {1, 2, 4, 6, 7}) rows.push_back("|   " + std::to_string(sink) + "  SINK/SOURCE    10      |");
  for (const std::string& row : rows) {
    ASSERT_NE(LineWith(kept, row), "") << row;
    EXPECT_EQ(After(listing, row), After(kept, row)) << row;
  }
  for (const auto& [engine, program] : renamed) {
    ASSERT_NE(LineWith(kept, engine), "") << engine;
    EXPECT_EQ(After(listing, program), After(kept, engine)) << program;
  }

  // The combustor's box, chosen to show its pressure drop, shows the
  // one it was given.
  TApparatus& combustor = ApparatusNumbered(User->Plant(), 3);
  EXPECT_TRUE(User->Canvas().DisplayStatus().ResultsShown);
  ASSERT_NO_THROW(User->ShowResults(combustor));
  ASSERT_NO_THROW(User->ChooseResults(combustor, {QStringLiteral("Pressure difference")}));
  User->Canvas().GetWidget()->grab();
  resultview::TShowApparatusResult* box = combustor.GetResultBox();
  ASSERT_EQ(box->ShownResults(), std::vector<int>{466});
  EXPECT_EQ(box->LineText(0), "@Dp| = 0.05 bar");
}

}  // namespace
}  // namespace corvane::scenario::testing
