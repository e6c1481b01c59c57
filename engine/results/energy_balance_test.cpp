#include "engine/results/energy_balance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/results/testdata_file.h"
#include "engine/passkit/run_state.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc::energy_balance_test {
namespace {

using testing_support::expected;

// A turbine, a boiler, a node, a pump and a condenser in input order (the
// table lists them by TYPE); pipe 106 runs from the node back to the node
// and carries a fuel's heating values; pipes 102 (pressure and temperature
// change) and 104 (temperature change alone) get pipe rows.
struct Balance : testing_support::SolverFiles {
  static constexpr std::int32_t napp = 5, nlin = 6;
  testing_support::Plant plant{napp, nlin};
  std::string names = "TURBINE     BOILER      NODE        PUMP        CONDENSER   ";
  std::vector<double> e = {45678.9, -120000.0, 0.0, -234.5, 12345.6};
  std::vector<double> h0 = {63, 63, 63, 63, 63, 20, 2528, 2528, 2528, 2528, 2528, 30};

  Balance() {
    plant.APNUM = {21, 22, 23, 24, 25}, plant.APTYPE = {30, 10, 91, 80, 40};
    plant.PIPCON = {2, 1, 1, 5, 4, 3, 1, 3, 5, 4, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    plant.PIPNUM = {101, 102, 103, 104, 105, 106};
    plant.PIPMFL = {50, 40, 10, 50, 50, 3};
    plant.PIPH = {3400, 2900, 2300, 140, 150, 2900, 3400, 2890, 2300, 142, 150, 2900, 0, 0, 0, 0, 0, 0};
    plant.PIPP = {100, 10, 0.05, 0.05, 120, 10, 100, 9.5, 0.05, 0.05, 120, 10, 0, 0, 0, 0, 0, 0};
    plant.PIPT = {500, 200, 33, 33, 35, 200, 500, 199, 33, 33.5, 35, 200};
    plant.PIPLHV[5] = 1000, plant.PIPHHV[5] = 1100;
  }
  void SetUp() override {
    SolverFiles::SetUp();
    reset_run_state();
  }
  void table() {
    const PassData d = plant.data();
    ENBTAB(d, d, e, names, h0, 9.999999747378752e-05);
  }
};

// 12345.6 kW is 12.346 MW through the single-precision factor; the node's
// pipe back to itself counts only as leaving it.
TEST_F(Balance, FirstTableOfTheRun) {
  table();
  EXPECT_EQ(listing(), expected("energy_balance.txt"));
}

// A later header is marked as continued and has no definitions.
TEST_F(Balance, LaterHeaderIsContinued) {
  ENBHDR();
  table();
  const std::string text = listing();
  EXPECT_EQ(text.find("DEFINITION OF TOTAL ENERGY"), text.rfind("DEFINITION OF TOTAL ENERGY"));
  EXPECT_NE(text.find("1\r\n ENERGY BALANCE OF THE SYSTEM (CONTINUED)\r\n ========================================\r\n"
                      "\r\n\r\n                                          POWER / HEAT"),
            std::string::npos);
}

// Without changes of state along the pipes no empty line and no pipe row
// stands before the totals.
TEST_F(Balance, NoPipeRows) {
  plant.PIPP = std::vector<double>(18, 1.0), plant.PIPT = std::vector<double>(12, 20.0);
  table();
  const std::string text = listing();
  EXPECT_EQ(text.find("PIPE"), std::string::npos);
  EXPECT_NE(text.find("   23    NODE           9             0.000               101.140                 2.870\r\n"
                      "                                -------------- +"),
            std::string::npos);
}

}  // namespace
}  // namespace vorcalc::energy_balance_test
