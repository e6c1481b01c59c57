// The bundled plant files as a user gets them: copied to a folder of the
// user's, opened, calculated; the listing gives the lines of the example's
// kept listing.

#include <string>
#include <vector>

#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/pipe_box.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing {
namespace {

using ShippedPlant = Scenario;

TEST_F(ShippedPlant, OpenedAndCalculatedItGivesTheExamplesEfficiencyNetPowerAndHeatInput) {
  ASSERT_NO_THROW(OpenExample("steam-plant"));
  // Results on, the boxes of the boiler, both turbines, the condenser and
  // both ends of the live-steam pipe shown.
  EXPECT_TRUE(User->Canvas().DisplayStatus().ResultsShown);
  for (const int number : {1, 2, 4, 5}) {
    EXPECT_TRUE(ApparatusNumbered(User->Plant(), number).GetResultBox()->IsVisible()) << number;
  }
  TPipe& steam = PipeNumbered(User->Plant(), 3);
  EXPECT_TRUE(steam.GetInletResult()->IsVisible());
  EXPECT_TRUE(steam.GetOutletResult()->IsVisible());
  Calculate();
  ExpectNoQuestions();
  EXPECT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
  // The hand-written data set names its apparatus in capitals, the
  // program as their kinds are named ("BOILER", "Boiler"): the lines are
  // compared in capitals.
  const std::string kept = Upper(Bytes(fs::path(GOLDEN_DIR) / "steam-plant" / "OUTFIL1"));
  const std::string listing = Upper(Listing);
  for (const char* line : kSystemLines) {
    ASSERT_NE(LineWith(kept, line), "") << line;
    EXPECT_EQ(LineWith(listing, line), LineWith(kept, line));
  }
}

// examples/refrigeration-r22/refrigeration-r22.cir: every pipe's state at
// its start, with R22 in the refrigerant's loop, and the compressor's power.
TEST_F(ShippedPlant, RefrigerationPlantOpenedAndCalculatedGivesTheExamplesPipesAndCompressorPower) {
  ASSERT_NO_THROW(OpenExample("refrigeration-r22"));
  Calculate();
  ExpectNoQuestions();
  EXPECT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
  const std::string kept = Upper(Bytes(fs::path(GOLDEN_DIR) / "refrigeration-r22" / "OUTFIL1"));
  const std::string listing = Upper(Listing);
  std::vector<std::string> lines = {"| AUX.POWER   ||   1  COMPRESSOR     29  |"};
  for (int pipe = 1; pipe <= 8; ++pipe) {
    const char* medium = pipe <= 4 ? "WATERSTM" : "R22     ";
    // The program shows the rows one column left of the kept listing: they
    // are found from the pipe's number on.
    lines.push_back(std::to_string(pipe) + "  " + medium + "   |");
  }
  for (const std::string& line : lines) {
    ASSERT_NE(LineWith(kept, line), "") << line;
    EXPECT_EQ(LineWith(listing, line), LineWith(kept, line));
  }
}

}  // namespace
}  // namespace corvane::scenario::testing
