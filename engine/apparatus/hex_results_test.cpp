#include "engine/apparatus/hex_results.h"

#include <gmock/gmock.h>

#include <vector>

#include "engine/apparatus/test_fixture.h"
#include "engine/medium/properties.h"
#include "engine/base/wsform.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc::hex_results_test {
namespace {

using testing_support::Plant;
constexpr double kNo = -8888.8;

// A turbine at position 1 and the apparatus at position 2 (pipe 1 side-1
// outlet at 50 degC, 2 side-1 inlet at 20, 3.. side-2 outlets at 40,
// then side-2 inlets at 60, the first with line code 2).
struct ResultPlant : Plant {
  ResultPlant(std::int32_t type, double rpsm, std::int32_t side2_outlets = 1)
      : Plant(4, 3 + side2_outlets) {
    APTYPE = {3, type, 10, 10};
    pipe(1, 2, 3);
    pipe(2, 3, 2);
    for (std::int32_t k = 3; k < 3 + side2_outlets; ++k) pipe(k, 2, 4);
    pipe(3 + side2_outlets, 4, 2, 1, 2);
    APSID1[1] = 1;
    APSID1[5] = 2;
    APDAT[static_cast<std::size_t>(7) * 4 + 1] = rpsm;
    T(1, 1) = 50.0;
    T(2, 2) = 20.0;
    for (std::int32_t k = 3; k < 3 + side2_outlets; ++k) T(k, 1) = 40.0;
    T(3 + side2_outlets, 2) = 60.0;
    p(3 + side2_outlets, 2) = PTXMED(45.0, 1.0, 1.0, -1.0, 1);
    PIPMFL.assign(PIPMFL.size(), 3.0);
  }
};

struct HexResults : testing::ApparatusTest {
  void SetUp() override {
    ApparatusTest::SetUp();
    SETF97();
  }
};

TEST_F(HexResults, TerminalDifferencesAndDesignFlow) {
  struct Case {
    const char* what;
    std::int32_t type;
    double rpsm;
    std::int32_t outlets;
    double dth, dtl;
  };
  const Case cases[] = {
      {"heat exchanger counter-flow", 6, 1.0, 1, 60.0 - 50.0, 40.0 - 20.0},
      {"RPSM 0 is counter-flow", 6, 0.0, 1, 10.0, 20.0},
      {"RPSM not given", 12, kNo, 1, 10.0, 20.0},
      {"parallel flow", 6, -1.0, 1, 60.0 - 20.0, 40.0 - 50.0},
      {"condenser: steam at saturation", 4, kNo, 1, 45.0 - 50.0, 20.0},
      {"flashed heater", 5, kNo, 1, 45.0 - 50.0, 20.0},
      {"two side-2 outlets keep the pair", 6, 1.0, 2, -1.0, -2.0},
  };
  for (const Case& c : cases) {
    ResultPlant pl(c.type, c.rpsm, c.outlets);
    std::vector<double> dt = {-1.0, -2.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    PassData d = pl.data();
    d.NTURB = 1;
    HEXRES(d, d, d.NTURB, dt);
    EXPECT_NEAR(dt[0], c.dth, 1e-6) << c.what;
    EXPECT_NEAR(dt[1], c.dtl, 1e-6) << c.what;
    EXPECT_DOUBLE_EQ(pl.HXODAT[5], 3.0) << c.what;  // DESMAS of position 2
  }
}

// A flashed heater whose drain leaves to a lower pressure: its pipe starts
// wet at 0.05 bar with the enthalpy of water boiling at the shell's 45 C.
// The drain counts where it leaves the shell, at 45 C, not at the 32.9 C
// it flashes down to; a subcooled drain at a lower pressure keeps its own
// temperature.
TEST_F(HexResults, FlashedDrainCountsWhereItLeavesTheShell) {
  struct Case {
    const char* what;
    double x, h, dtl;
  };
  const double shell = PTXMED(45.0, 1.0, 1.0, -1.0, 1), boiling = HPXMED(shell, 0.0, 1.0, -1.0, 1);
  const Case cases[] = {{"flashed", 0.05, boiling, 45.0 - 20.0}, {"subcooled", 0.0, 167.0, 40.0 - 20.0}};
  for (const Case& c : cases) {
    ResultPlant pl(5, kNo);
    pl.p(3, 1) = 0.05;
    pl.h(3, 1) = c.h;
    pl.x(3, 1) = c.x;
    pl.T(3, 1) = c.x > 0.0 ? 32.88 : 40.0;
    std::vector<double> dt(8, 0.0);
    PassData d = pl.data();
    d.NTURB = 1;
    HEXRES(d, d, d.NTURB, dt);
    EXPECT_NEAR(dt[1], c.dtl, 1e-3) << c.what;
  }
}

}  // namespace
}  // namespace vorcalc::hex_results_test
