/*
 * These tests check the post-processing routines against hand-built plants. FEASCHK reports
 * infeasible pipes and unbalanced nodes and valves to the message file, and the tests compare its
 * exact text and the error and warning counts. PRTSEL is called over a table of cases, and the
 * tests read back the print flags it sets. APDERV is checked on eight apparatus with worked
 * values.
 */
#include "engine/results/postprocessing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/passkit/solver_fixture.h"
#include "engine/base/cyccom.h"
#include "engine/base/marker.h"

namespace vorcalc {
namespace {

using Feasibility = testing_support::SolverFiles;

TEST_F(Feasibility, PipesNodesAndValves) {
  // Pipes 11..15; columns: start, end.
  testing_support::Plant pl(5, 5);
  pl.PIPNUM = {11, 12, 13, 14, 15};
  // Only pipe 11 is warned: its flow of -0.0005 trips the check, and pipe 12's -0.0004 does not.
  pl.PIPMFL = {-0.0005, -0.0004, 1, 1, 1};
  pl.PIPP = {1, 1, -0.1, 1, 1, /**/ 1, 1, 1, 1, 1, /**/ 0, 0, 0, 0, 0};
  // A temperature of exactly -273.15 passes; -273.2 in pipe 15 is the error.
  pl.PIPT = {20, 20, 20, -273.15, -273.2, /**/ 20, 20, 20, 20, 20};
  // Apparatus 1..5: node off by 0.5, node+E without DELE off by 0.4,
  // node+E with DELE 120 at 120, valve off by 0.7, node+E with DELE 120 at 0.
  const std::vector<std::int32_t> apnum = {21, 22, 23, 24, 25};
  const std::vector<std::int32_t> aptype = {90, 110, 111, 140, 110};
  const std::vector<double> e = {0.5, 0.4, 120, -0.7, 0};
  std::vector<double> apdat(5 * 50, kNotGiven);
  // The offset 2 + 6*5 is apparatus 3, item 7, in the 5-row layout by columns. Apparatus 23
  // balances, 120 - 120 = 0, while 25 is off by 0 - 120 and is warned.
  apdat[2 + 6 * 5] = 120, apdat[4 + 6 * 5] = 120;
  FEASCHK(pl.data(), apnum, aptype, e, apdat);
  EXPECT_EQ(messages(),
            "\r\n Warning: negative mass flow in pipe  11\r\n"
            "\r\n Error: infeasible pressure in pipe   13\r\n"
            "\r\n Error: infeasible temperature in pipe   15\r\n"
            " Warning: non-zero energy balance for node (EEQCOD=2)  21\r\n"
            " Warning: non-zero energy balance for valve   24\r\n"
            " Warning: non-zero energy balance for node (EEQCOD=1)  25\r\n");
  // The two errors are those of pipes 13 and 15, and the warnings are pipe 11 plus three balances.
  EXPECT_EQ(NERRS(), 2);
  EXPECT_EQ(NWRNS(), 4);
}

TEST_F(Feasibility, NothingToReport) {
  const std::vector<std::int32_t> apnum = {1}, aptype = {90};
  testing_support::Plant pl(1, 1);
  // A balance of 0.49 stays under the 0.5 limit, so nothing is written.
  FEASCHK(pl.data(), apnum, aptype, std::vector<double>{0.49}, std::vector<double>(50, kNotGiven));
  EXPECT_EQ(messages(), "");
}

TEST(TableSelection, ByPrintLevelAndApparatus) {
  struct Case {
    std::int32_t L, nspec;
    bool exergy;
    std::vector<std::int32_t> codes;
    std::int32_t numgen, ndload, ntdp;
    const char* on;  // PIPCOM .. CONFIG
  };
  const Case cases[] = {
      {0, 3, true, {30, 80, 80, 40, 210}, 0, 0, 1, "1111111111111111"},
      {3, 0, false, {80, 80}, 0, 1, 2, "0011001110110000"},  // turbine-driven pumps only
      {99, 3, true, {30, 80, 40, 210}, 1, 0, 0, "0000000000000000"},
      {-1, 1, false, {103}, 1, 0, 0, "1111011110101001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.on);
    // Setting every flag true first shows that PRTSEL leaves the last four flags as it found them.
    PRTFLG.fill(true);
    PRTSEL(c.L, c.nspec, c.exergy, c.codes, static_cast<std::int32_t>(c.codes.size()), c.numgen, c.ndload, c.ntdp);
    std::string on;
    for (std::size_t f = 0; f < kTHEDAT; ++f) on += PRTFLG[f] ? '1' : '0';
    EXPECT_EQ(on, c.on);
    for (std::size_t f = kTHEDAT; f < kPrintFlags; ++f) EXPECT_TRUE(PRTFLG[f]);
  }
}

TEST(DerivedItems, FuelPowerAndDriveEfficiency) {
  constexpr std::int32_t napp = 8;
  // boiler, turbine, pump (ETHAM), turbine-driven pump, compressor (no
  // efficiencies), fuel cells: DELEP, DELE not given, DELE and DCAC.
  const std::vector<std::int32_t> codes = {10, 30, 80, 80, 290, 210, 210, 210};
  const std::vector<double> e = {-90000, 40000, -450, -300, -5, 1000, 1000, 1000};
  std::vector<double> apdat(napp * 50, kNotGiven);
  // item(i, k) maps 1-based apparatus i and item k to the offset (k-1)*napp + (i-1).
  const auto item = [&](std::int32_t i, std::int32_t k) -> double& { return apdat[(k - 1) * napp + (i - 1)]; };
  item(1, 10) = 0.9, item(1, 17) = 50000;
  item(2, 8) = 0.98;
  item(3, 8) = 0.9;
  item(6, 23) = 0.25;
  item(8, 7) = 10, item(8, 24) = 0.9;
  // This is one &TDP record of 10 entries, whose first entry names apparatus 4 as a turbine-driven
  // pump.
  const std::vector<std::int32_t> tdppmp = {4, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  APDERV(napp, e, codes, apdat, tdppmp, 1, 10);
  // The fuel flow is 90000 / (0.9 * 50000) = 2.
  EXPECT_DOUBLE_EQ(item(1, 8), 90000 / (0.9 * 50000));
  EXPECT_DOUBLE_EQ(item(2, 25), 40000 * 0.98);
  EXPECT_DOUBLE_EQ(item(3, 16), 0.9);
  EXPECT_DOUBLE_EQ(item(3, 25), -450 / 0.9);
  // The driven pump gets an efficiency of 1, so its power equals its balance of -300.
  EXPECT_DOUBLE_EQ(item(4, 16), 1.0);
  EXPECT_DOUBLE_EQ(item(4, 25), -300);
  EXPECT_DOUBLE_EQ(item(5, 16), static_cast<double>(0.7775f));
  // With DELEP 0.25 the result is 1000 - 250/1.25 = 800.
  EXPECT_DOUBLE_EQ(item(6, 25), 1000 - 0.25 * 1000 / 1.25);
  EXPECT_DOUBLE_EQ(item(7, 25), 1000);
  // With DELE 10 and DCAC 0.9 the result is (1000 - 10) * 0.9 = 891.
  EXPECT_DOUBLE_EQ(item(8, 25), (1000 - 10) * 0.9);
}

}  // namespace
}  // namespace vorcalc
