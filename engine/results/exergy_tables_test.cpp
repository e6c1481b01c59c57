#include "results/exergy_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/testdata_file.h"
#include "solver/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::expected;

// Water, a gas, a fuel of LHV 42000 kJ/kg (its chemical exergy estimated
// as 0.9775 x 42000 + 2410 = 43465 kJ/kg) and water below the environment
// enthalpy, whose thermo-mechanical energy shows positive. An empty line
// follows the third pipe, none the fourth.
struct Flows : testing_support::SolverFiles {
  static constexpr std::int32_t nlin = 4;
  std::vector<std::int32_t> pipnum = {1, 2, 3, 7};
  std::vector<double> medcod = {-1.0, 1.0, 2.0, -1.0}, m = {50, 20, 1.5, 50};
  std::vector<double> h = {3400, 900, 25, 40, 3390, 850, 25, 41, 0, 0, 0, 0};
  std::vector<double> hhv = {0, 5, 46000, 0}, lhv = {0, 4, 42000, 0};
  std::vector<double> h0 = {63, 300, 10, 63, 2528, 310, 10, 2528};
  std::vector<double> ex = {1300, 250, 43465, 0.5, 1290, 230, 43465, 0.6}, exch = {0, 12, 43465, 0};
};

TEST_F(Flows, PipesWithTheFuelNote) {
  EXFTAB(nlin, h, medcod, pipnum, m, lhv, hhv, ex, h0, exch);
  EXPECT_EQ(listing(), expected("exergy_flows.txt"));
}

TEST(FuelExergy, MaximumFaultOfTheEstimate) {
  EXPECT_DOUBLE_EQ(FUELEF(42000.0), 342.0);
  EXPECT_DOUBLE_EQ(FUELEF(0.0), 69.0);
}

}  // namespace
}  // namespace vorcalc
