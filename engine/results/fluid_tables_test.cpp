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
  const std::vector<std::int32_t> pipnum = {1, 2, 3};
  const std::vector<double> p = {100, 1.05, 0.05, 98, 1.02, 0.05, 0, 0, 0};
  const std::vector<double> h = {3432.5, 1350, 100, 3425, 150, 100, 0, 0, 0};
  const std::vector<double> T = {535, 1200, 30, 530, 150, 30};
  const std::vector<double> x = {1, 0, 0, 1, 0, 0}, ex = std::vector<double>(6, 0.0);
  const std::vector<double> medcod = {-1, 1, -5}, xi = {0, 0, 0.4}, m = {10, 0.5, 1234.5};
  std::vector<double> mm = {0, 0.0283, 0};
  PipeTableData d;
  d.NLIN = 3;
  d.PIPNUM = pipnum, d.PIPP = p, d.PIPH = h, d.MEDCOD = medcod, d.PIPT = T, d.PIPX = x, d.PIPXI = xi;
  d.PIPMFL = m, d.PIPEX = ex, d.PIPMM = mm;
  PIPTAB(true, d, true);
  EXPECT_EQ(listing(), expected("pipe_table_reduced.txt"));
  EXPECT_EQ(mm[0], 0.0180152);
  EXPECT_EQ(mm[1], 0.0283);  // a gas mixture keeps its own
}

// Liquid pipes take their molar mass from the liquids package: 30 %
// ethylene glycol 0.001/(0.3/62.07 + 0.7/18.0152), compressed water
// 0.0180152, Pekasol none (-1).
TEST_F(PipeTables, LiquidMolarMasses) {
  const std::vector<std::int32_t> pipnum = {1, 2, 3};
  const std::vector<double> p = {2, 2, 2, 2, 2, 2, 0, 0, 0};
  const std::vector<double> h = {25.33867, 30, 10, 25, 30, 10, 0, 0, 0};
  const std::vector<double> T = {6.85, 7, 5, 6, 7, 5};
  const std::vector<double> x = std::vector<double>(6, 0.0), ex = std::vector<double>(6, 0.0);
  const std::vector<double> medcod = {-7.05, -7.01, -7.03}, xi = {0.3, 0, 0.5}, m = {10, 10, 10};
  std::vector<double> mm = {0, 0, 0};
  PipeTableData d;
  d.NLIN = 3;
  d.PIPNUM = pipnum, d.PIPP = p, d.PIPH = h, d.MEDCOD = medcod, d.PIPT = T, d.PIPX = x, d.PIPXI = xi;
  d.PIPMFL = m, d.PIPEX = ex, d.PIPMM = mm;
  PIPTAB(true, d, true);
  EXPECT_NEAR(mm[0], 0.02288888, 5e-9);
  EXPECT_EQ(mm[1], 0.0180152);
  EXPECT_EQ(mm[2], -1.0);
}

// A run gone astray on absurd input can leave a flow that is no number;
// its row still prints, the flow as the edit descriptor shows a NaN.
TEST_F(PipeTables, AFlowThatIsNoNumberStillPrintsItsRow) {
  const std::vector<std::int32_t> pipnum = {1};
  const std::vector<double> p = {100, 98, 0}, h = {3432.5, 3425, 0}, T = {535, 530};
  const std::vector<double> x = {1, 1}, ex = {0, 0}, medcod = {-1}, xi = {0};
  const std::vector<double> m = {std::numeric_limits<double>::quiet_NaN()};
  std::vector<double> mm = {0};
  PipeTableData d;
  d.NLIN = 1;
  d.PIPNUM = pipnum, d.PIPP = p, d.PIPH = h, d.MEDCOD = medcod, d.PIPT = T, d.PIPX = x, d.PIPXI = xi;
  d.PIPMFL = m, d.PIPEX = ex, d.PIPMM = mm;
  PIPTAB(true, d, true);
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
