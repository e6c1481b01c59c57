#include "engine/results/fluid_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/passkit/solver_fixture.h"

namespace vorcalc::fluid_tables_test {
namespace {

using PipeTables = testing_support::SolverFiles;

std::string expected(const char* name) {
  std::ifstream in(std::filesystem::path(RESULTS_TESTDATA_DIR) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A steam pipe, a gas pipe and an ammonia-water pipe.
TEST_F(PipeTables, ReducedTableWithMassFractions) {
  testing_support::Plant plant(0, 3);
  plant.PIPP = {100, 1.05, 0.05, 98, 1.02, 0.05, 0, 0, 0};
  plant.PIPH = {3432.5, 1350, 100, 3425, 150, 100, 0, 0, 0};
  plant.PIPT = {535, 1200, 30, 530, 150, 30};
  plant.PIPX = {1, 0, 0, 1, 0, 0};
  plant.MEDCOD = {-1, 1, -5}, plant.PIPXI = {0, 0, 0.4}, plant.PIPMFL = {10, 0.5, 1234.5};
  plant.PIPMM[1] = 0.0283;
  const std::vector<double> ex(6, 0.0);
  const PassData d = plant.data();
  PIPTAB(true, d, d.EPS, ex, true);
  EXPECT_EQ(listing(), expected("pipe_table_reduced.txt"));
  EXPECT_EQ(plant.PIPMM[0], 0.0180152);
  EXPECT_EQ(plant.PIPMM[1], 0.0283);  // a gas mixture keeps its own
}

// Liquid pipes take their molar mass from the liquids package: 30 %
// ethylene glycol 0.001/(0.3/62.07 + 0.7/18.0152), compressed water
// 0.0180152, Pekasol none (-1).
TEST_F(PipeTables, LiquidMolarMasses) {
  testing_support::Plant plant(0, 3);
  plant.PIPP = {2, 2, 2, 2, 2, 2, 0, 0, 0};
  plant.PIPH = {25.33867, 30, 10, 25, 30, 10, 0, 0, 0};
  plant.PIPT = {6.85, 7, 5, 6, 7, 5};
  plant.MEDCOD = {-7.05, -7.01, -7.03}, plant.PIPXI = {0.3, 0, 0.5}, plant.PIPMFL = {10, 10, 10};
  const std::vector<double> ex(6, 0.0);
  const PassData d = plant.data();
  PIPTAB(true, d, d.EPS, ex, true);
  EXPECT_NEAR(plant.PIPMM[0], 0.02288888, 5e-9);
  EXPECT_EQ(plant.PIPMM[1], 0.0180152);
  EXPECT_EQ(plant.PIPMM[2], -1.0);
}

// A run gone astray on absurd input can leave a flow that is no number;
// its row still prints, the flow as the edit descriptor shows a NaN.
TEST_F(PipeTables, AFlowThatIsNoNumberStillPrintsItsRow) {
  testing_support::Plant plant(0, 1);
  plant.PIPP = {100, 98, 0}, plant.PIPH = {3432.5, 3425, 0}, plant.PIPT = {535, 530};
  plant.PIPX = {1, 1}, plant.PIPXI = {0};
  plant.PIPMFL = {std::numeric_limits<double>::quiet_NaN()};
  const std::vector<double> ex = {0, 0};
  const PassData d = plant.data();
  PIPTAB(true, d, d.EPS, ex, true);
  const std::string text = listing();
  const std::size_t row = text.find("    1  WATERSTM");
  ASSERT_NE(row, std::string::npos) << text;
  EXPECT_NE(text.find("NaN", row), std::string::npos) << text;
  EXPECT_NE(text.find("100.00", row), std::string::npos) << text;
}

TEST_F(PipeTables, NoServerFluidsNoAppliedFluidsTable) {
  APFLTB(3, std::vector<double>{-1, 1, -5});
  EXPECT_EQ(listing(), "");
}

}  // namespace
}  // namespace vorcalc::fluid_tables_test
