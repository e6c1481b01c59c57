/*
 * Tests for the pipe-state routines and the apparatus enthalpy step. Each test builds a small
 * Plant and sets pressures, enthalpies, temperatures and knowledge levels in its tables. It then
 * takes a PassData view of those tables and calls one routine on a list of pipes. Afterwards it
 * reads the written values and levels back from the same Plant and checks the warning and error
 * counters and the message output.
 */
#include "engine/passkit/pipestate.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/medium/properties.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::Plant;
using testing_support::SolverFiles;

class PipeStates : public SolverFiles {};

TEST_F(PipeStates, EnthalpyRulesInTheirOrder) {
  // One water pipe at 10 bar, no pressure drop, 5 kJ/kg enthalpy drop.
  struct Case {
    const char* what;
    // Knowledge levels at the start and end of the pipe for temperature, quality and enthalpy.
    std::int32_t kts, kte, kxs, kxe, khs, khe;
    std::int32_t selector;
    bool open;  // nothing gives the enthalpy
    // Expected start and end enthalpy after the call; the open case expects both 800 values
    // untouched.
    double hs, he;  // expected; 0: computed from a property (checked apart)
  };
  // Worked example: with only the start known (level 2 or 3), end = 800 - 5 = 795; with only the
  // end known, start = 800 + 5 = 805; with both known, neither moves.
  const Case cases[] = {
      {"start enthalpy known", 0, 0, 0, 0, 2, 0, kSelectEnd, false, 800.0, 795.0},
      {"end enthalpy known", 0, 0, 0, 0, 0, 2, kSelectEnd, false, 805.0, 800.0},
      {"end known, start kept", 0, 0, 0, 0, 2, 2, kSelectEnd, false, 800.0, 800.0},
      {"start known at level 3", 0, 0, 0, 0, 3, 0, kSelectStart, false, 800.0, 795.0},
      {"nothing known", 0, 0, 0, 0, 0, 0, kSelectEnd, true, 800.0, 800.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Plant pl(2, 1);
    pl.p(1, 1) = pl.p(1, 2) = 10.0;
    pl.h(1, 1) = pl.h(1, 2) = 800.0;
    // Column 3 of the enthalpy table holds the drop along the pipe, here 5 kJ/kg.
    pl.h(1, 3) = 5.0;
    pl.kt(1, 1) = c.kts, pl.kt(1, 2) = c.kte, pl.kx(1, 1) = c.kxs, pl.kx(1, 2) = c.kxe;
    pl.kh(1, 1) = c.khs, pl.kh(1, 2) = c.khe;
    PassData d = pl.data();
    const std::vector<std::int32_t> list = {1};
    std::int32_t count = 3;
    EXPECT_EQ(PIPSTA(c.selector, 1, list, count, d), c.open);
    // The counter grows by one only when the pipe is left open, from 3 to 4.
    EXPECT_EQ(count, c.open ? 4 : 3);
    EXPECT_DOUBLE_EQ(pl.h(1, 1), c.hs);
    EXPECT_DOUBLE_EQ(pl.h(1, 2), c.he);
    if (c.open) continue;
    // Quality and temperature only at the selected end.
    const std::int32_t j = c.selector == kSelectStart ? 1 : 2;
    EXPECT_EQ(pl.kt(1, j), 2);
    EXPECT_EQ(pl.kt(1, 3 - j), 0);
    EXPECT_EQ(pl.kx(1, j), 2);
    EXPECT_EQ(pl.kx(1, 3 - j), 0);
    std::int32_t pipe = -1;
    Composition comp{};
    // The temperature must match TPHMED at 10 bar and the enthalpy just written at that end.
    EXPECT_DOUBLE_EQ(pl.T(1, j), TPHMED(10.0, pl.h(1, j), 1.0, -1.0, pipe, comp));
  }
  EXPECT_EQ(NWRNS(), 0);
}

// Pipe 1 has both temperatures fixed, which is more data than it can use; pipe 3 has only its end
// temperature fixed. Only pipes 1 and 3 are listed, with n = 2.
TEST_F(PipeStates, TooMuchDataDropsTheStartTemperature) {
  Plant pl(2, 3);
  for (std::int32_t k = 1; k <= 3; ++k) {
    pl.p(k, 1) = pl.p(k, 2) = 10.0;
    pl.T(k, 1) = 150.0;
    pl.T(k, 2) = 120.0;
    pl.kt(k, 1) = pl.kt(k, 2) = 3;
  }
  pl.kt(3, 1) = 0;  // pipe 3: only the end temperature fixed
  PassData d = pl.data();
  const std::vector<std::int32_t> list = {1, 3};
  std::int32_t count = 0;
  EXPECT_FALSE(PIPSTA(kSelectStart, 2, list, count, d));
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(messages(),
            "\r\n 4.04 WARNING ---> TOO MUCH DATA AVAILABLE FOR PIPE  -1 (NOTE THAT THE INTERNAL\r\n"
            "                   PIPE NUMBER IS USED).\r\n"
            "                   TO PROCEED CALCULATION, THE DATA AT THE INLET OF THIS PIPE\r\n"
            "                   IS NEGLECTED.\r\n"
            "                   LEAVE OUT A PRESSURE OR TEMPERATURE TO AVOID THIS MESSAGE !\r\n");
  // The end temperature wins; the start temperature follows from h.
  std::int32_t pipe = -1;
  Composition comp{};
  // The end enthalpy comes from the fixed 120 degrees, and the start takes the same value, so the
  // start temperature comes back as about 120.
  EXPECT_DOUBLE_EQ(pl.h(1, 2), HPTMED(10.0, 120.0, 1.0, -1.0, pipe, comp));
  EXPECT_DOUBLE_EQ(pl.h(1, 1), pl.h(1, 2));
  EXPECT_EQ(pl.kt(1, 1), 2);
  EXPECT_NEAR(pl.T(1, 1), 120.0, 1e-6);
  EXPECT_EQ(pl.kx(1, 1), 2);
  EXPECT_EQ(pl.x(1, 1), 0.0);
  // The second listed pipe is expected to get the same start enthalpy as pipe 1.
  EXPECT_EQ(pl.h(3, 1), pl.h(1, 1));
}

TEST_F(PipeStates, NoQualityForGasesAndLiquids) {
  // Temperatures known at the selected end: no property is asked for.
  struct Case {
    double code;
    std::int32_t kx;
    double x;
  };
  // Media codes 1.0 and 2.0 leave the quality at 0.7 with level 0, while -7.05 gets quality 0 at
  // level 2.
  for (const Case& c : {Case{1.0, 0, 0.7}, Case{2.0, 0, 0.7}, Case{-7.05, 2, 0.0}}) {
    SCOPED_TRACE(c.code);
    Plant pl(2, 1);
    pl.MEDCOD[0] = c.code;
    pl.x(1, 2) = 0.7;
    pl.kh(1, 1) = 2;
    pl.kt(1, 2) = 2;
    PassData d = pl.data();
    const std::vector<std::int32_t> list = {1};
    std::int32_t count = 0;
    bool done = false;
    PIPSTB(kSelectEnd, 1, list, count, d, done);
    EXPECT_TRUE(done);
    EXPECT_EQ(pl.kx(1, 2), c.kx);
    EXPECT_EQ(pl.x(1, 2), c.x);
  }
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(PipeStates, EnthalpyRiseAcrossAnApparatus) {
  struct Case {
    const char* what;
    std::int32_t in_end, out_start;  // enthalpy levels
    double in_h, out_h;
    std::int32_t status;
  };
  // With outlet start 300 known and a rise of 50, the inlet end becomes 250 at level 2, even when
  // it was fixed. With only the inlet end 100 known, the outlet start becomes 150. With neither
  // known, the status becomes 6.
  const Case cases[] = {
      // A known outlet start overwrites the inlet end, even a fixed one.
      {"outlet known overwrites fixed inlet", 3, 2, 100.0, 300.0, 0},
      {"inlet known gives outlet", 2, 0, 100.0, 150.0, 0},
      {"neither known", 0, 0, 0.0, 0.0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Plant pl(3, 2);
    pl.pipe(1, 1, 2);
    pl.pipe(2, 2, 3);
    for (std::int32_t k = 1; k <= 2; ++k) {
      pl.p(k, 1) = pl.p(k, 2) = 10.0;
      pl.kt(k, 1) = pl.kt(k, 2) = pl.kx(k, 1) = pl.kx(k, 2) = 2;  // no property calls
    }
    pl.h(1, 2) = 100.0;
    pl.kh(1, 2) = c.in_end;
    pl.h(2, 1) = 300.0;
    pl.kh(2, 1) = c.out_start;
    // The value is cleared so that an outlet start below level 2 cannot pass for a known 300.
    if (c.out_start < 2) pl.h(2, 1) = 0.0;
    PassData d = pl.data();
    const std::vector<std::int32_t> lin = {1}, lout = {2};
    // Starting at 99 shows whether DPPROP writes the status at all.
    std::int32_t status = 99;
    DPPROP(50.0, status, 1, lin, 1, lout, d);
    EXPECT_EQ(status, c.status);
    if (c.status != 0) continue;
    EXPECT_DOUBLE_EQ(pl.h(2, 1) - pl.h(1, 2), 50.0);
    EXPECT_DOUBLE_EQ(pl.h(2, 1), c.out_h == 150.0 ? 150.0 : 300.0);
    EXPECT_EQ(pl.kh(1, 2), 2);
  }
}

}  // namespace
}  // namespace vorcalc
