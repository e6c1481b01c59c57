#include "engine/passkit/pressure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::Plant;

constexpr double kEps = 9.999999747378752e-05;
constexpr double kMarker = -8888.8;

TEST(PressureCodes, CarryForwardAndBackward) {
  struct Case {
    const char* what;
    double code, from;
    bool carried;
    double forward, backward;
  };
  const Case cases[] = {
      {"1000: no drop", 1000.0, 10.0, true, 10.0, 10.0},
      {"1002.5: 2.5 bar lower", 1002.5, 10.0, true, 7.5, 12.5},
      {"990: 10 bar higher", 990.0, 10.0, true, 20.0, 0.0},
      {"relative 0.05", 0.05, 10.0, true, 9.5, 10.0 / 0.95},
      {"relative -0.1", -0.1, 10.0, true, 11.0, 10.0 / 1.1},
      {"marker: no relation", kMarker, 10.0, false, -1.0, -1.0},
      {"-999: no relation", -999.0, 10.0, false, -1.0, -1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double end = -1.0, start = -1.0;
    EXPECT_EQ(carry_forward(c.from, c.code, true, end), c.carried);
    EXPECT_EQ(carry_backward(c.from, c.code, start), c.carried);
    EXPECT_DOUBLE_EQ(end, c.forward);
    EXPECT_DOUBLE_EQ(start, c.backward);
  }
  // Exactly 1000 copies the value bit for bit only when asked to.
  double end = 0.0;
  ASSERT_TRUE(carry_forward(0.1 + 0.2, 1000.0 + 1e-13, true, end));
  EXPECT_EQ(end, 0.1 + 0.2);
  // A relative code of 1 carries 0 forward and nothing backward.
  ASSERT_TRUE(carry_forward(5.0, 1.0, true, end));
  EXPECT_EQ(end, 0.0);
  double start = 7.0;
  EXPECT_FALSE(carry_backward(0.0, 1.0, start));
  EXPECT_EQ(start, 7.0);
}

TEST(PressureCodes, SettingASideKeepsFixedLevelsAndCarriesUnknownEnds) {
  // Pipe 1: unknown far end, code 1001 (1 bar drop); pipe 2: far end
  // known, stays; pipe 3: fixed at the apparatus, value overwritten, level kept.
  struct Case {
    const char* what;
    bool at_start;
    std::int32_t level;
  };
  for (const Case& c : {Case{"PSETOUT level 2", true, 2}, Case{"PSETOUT level 3", true, 3},
                        Case{"PSETIN level 2", false, 2}}) {
    SCOPED_TRACE(c.what);
    Plant pl(2, 3);
    const std::int32_t here = c.at_start ? 1 : 2, far = 3 - here;
    for (std::int32_t k = 1; k <= 3; ++k) pl.p(k, 3) = 1001.0;
    pl.p(2, far) = 4.0;
    pl.kp(2, far) = 2;
    pl.p(3, here) = 99.0;
    pl.kp(3, here) = 3;
    const std::vector<std::int32_t> list = {1, 2, 3};
    const PassData d = pl.data();
    if (c.at_start)
      PSETOUT(list, 3, 6.0, c.level, d);
    else
      PSETIN(list, 3, 6.0, c.level, d);
    for (std::int32_t k = 1; k <= 3; ++k) EXPECT_EQ(pl.p(k, here), 6.0) << k;
    EXPECT_EQ(pl.kp(1, here), c.level);
    EXPECT_EQ(pl.kp(3, here), 3);
    EXPECT_EQ(pl.p(1, far), c.at_start ? 5.0 : 7.0);
    EXPECT_EQ(pl.kp(1, far), 2);
    EXPECT_EQ(pl.p(2, far), 4.0);
  }
}

TEST(PressureCodes, HighestAndLowestKnownPressure) {
  struct Case {
    const char* what;
    bool high;
    std::int32_t mode;
    std::vector<int> known;  // per pipe: 0 none, 1 start, 2 end
    std::int32_t result;
    double p;
    std::int32_t mode_after;
  };
  // Start pressures 3, 5, 4 and end pressures 2, 4, 3 (code 1001).
  const Case cases[] = {
      {"highest over known starts", true, 0, {1, 1, 1}, 0, 5.0, 2},
      {"highest from a carried-back end", true, 0, {1, 2, 1}, 0, 5.0, 2},
      {"lowest over known ends", false, 0, {2, 2, 2}, 0, 2.0, 2},
      {"lowest from a carried start", false, 0, {1, 2, 2}, 0, 2.0, 2},
      {"unknown pipe ends the search", true, 0, {1, 0, 1}, 1, 3.0, 0},
      {"mode 4 passes it over", true, 4, {1, 0, 1}, 0, 4.0, 2},
      {"mode 4, nothing known", true, 4, {0, 0, 0}, 1, 0.01 * kEps, 4},
      {"lowest, nothing known", false, 4, {0, 0, 0}, 1, 100.0 / kEps, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Plant pl(2, 3);
    const double starts[] = {3.0, 5.0, 4.0};
    for (std::int32_t k = 1; k <= 3; ++k) {
      pl.p(k, 3) = 1001.0;
      const int how = c.known[static_cast<std::size_t>(k - 1)];
      if (how == 1) pl.p(k, 1) = starts[k - 1], pl.kp(k, 1) = 2;
      if (how == 2) pl.p(k, 2) = starts[k - 1] - 1.0, pl.kp(k, 2) = 2;
    }
    const std::vector<std::int32_t> list = {1, 2, 3};
    double p = -1.0;
    std::int32_t mode = c.mode;
    const PassData d = pl.data();
    const std::int32_t r = c.high ? PHIGH(kEps, list, 3, p, mode, d) : PLOW(kEps, list, 3, p, mode, d);
    EXPECT_EQ(r, c.result);
    EXPECT_DOUBLE_EQ(p, c.p);
    EXPECT_EQ(mode, c.mode_after);
  }
}

// Apparatus 2 with inlet pipes 1, 2 (from apparatus 1) and outlet pipes 3,
// 4 (to apparatus 3), all without pressure drop.
TEST(PressureCodes, CouplingInletAndOutletPressure) {
  struct Case {
    const char* what;
    std::int32_t nin, nout;
    double in_end[2], out_start[2];  // 0: unknown
    double PIN, POUT, DELP;
    std::int32_t result;
    double PIN_after, POUT_after;
    double in_after, out_after;  // pressures on the pipes afterwards; 0: unknown
  };
  const Case cases[] = {
      {"two inlets 10 and 12 give 10", 2, 2, {10, 12}, {0, 0}, 0, 0, kMarker, 1, 10, 0.01 * kEps, 10, 0},
      {"inlets set, outlets by DELP", 2, 2, {10, 12}, {0, 0}, 0, 0, 3, 0, 10, 7, 10, 7},
      {"PIN known overrides the pipes", 2, 2, {10, 12}, {0, 0}, 8, 0, 3, 0, 8, 5, 8, 5},
      {"no outlets: POUT written back", 2, 0, {0, 0}, {0, 0}, 9, 0, 2.5, 0, 9, 6.5, 9, 0},
      {"no outlets, no DELP: done", 2, 0, {0, 0}, {0, 0}, 9, -5, kMarker, 0, 9, -5, 9, 0},
      {"POUT known, DELP: PIN", 2, 2, {0, 0}, {0, 0}, 0, 4, 1.5, 0, 5.5, 4, 5.5, 4},
      {"POUT known, no inlets", 0, 2, {0, 0}, {0, 0}, 0, 4, 1.5, 0, 5.5, 4, 0, 4},
      {"POUT known, inlets unknown", 2, 2, {0, 0}, {0, 0}, 0, 4, kMarker, 1, 100.0 / kEps, 4, 0, 4},
      {"outlet pipes give POUT, DELP gives PIN", 2, 2, {0, 0}, {6, 7}, 0, 0, 2, 0, 9, 7, 9, 7},
      {"nothing known anywhere", 2, 2, {0, 0}, {0, 0}, 0, 0, 2, 1, 100.0 / kEps, 0.01 * kEps, 0, 0},
      {"no inlet pipes, DELP: refused", 0, 2, {0, 0}, {6, 7}, 0, 0, 2, 1, 0, 0, 0, 0},
      {"no inlet pipes, no DELP", 0, 2, {0, 0}, {6, 7}, 0, 0, kMarker, 0, 0, 7, 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Plant pl(3, 4);
    for (std::int32_t k = 1; k <= 4; ++k) pl.p(k, 3) = 1000.0;
    for (std::int32_t i = 0; i < 2; ++i) {
      if (c.in_end[i] > 0) pl.p(i + 1, 2) = c.in_end[i], pl.kp(i + 1, 2) = 2;
      if (c.out_start[i] > 0) pl.p(i + 3, 1) = c.out_start[i], pl.kp(i + 3, 1) = 2;
    }
    const std::vector<std::int32_t> lin = {1, 2}, lout = {3, 4};
    double PIN = c.PIN, POUT = c.POUT;
    std::int32_t status = 8;
    const std::int32_t r = PRSLK1(kEps, c.nout, lout, POUT, c.nin, lin, PIN, c.DELP, pl.data(), status);
    EXPECT_EQ(r, c.result);
    EXPECT_EQ(status, r == 0 ? 7 : 8);
    EXPECT_DOUBLE_EQ(PIN, c.PIN_after);
    EXPECT_DOUBLE_EQ(POUT, c.POUT_after);
    for (std::int32_t k = 1; k <= 2 && c.nin > 0; ++k) {
      EXPECT_EQ(pl.kp(k, 2) >= 2, c.in_after > 0) << k;
      if (c.in_after > 0) {
        EXPECT_DOUBLE_EQ(pl.p(k, 2), c.in_after) << k;
      }
    }
    for (std::int32_t k = 3; k <= 4 && c.out_after > 0; ++k) {
      EXPECT_DOUBLE_EQ(pl.p(k, 1), c.out_after) << k;
    }
  }
}

// The reset of two pipe-code lists: their first n entries and the real
// become "not given" (the real as its single-precision value); the rest
// of the lists is left alone.
TEST(PressureCodes, ResetMarksTheFirstEntriesNotGiven) {
  std::vector<std::int32_t> list1{1, 2, 3, 4}, list2{5, 6, 7, 8};
  double r = 1.5;
  PCODRST(3, list1, list2, r);
  EXPECT_EQ(list1, (std::vector<std::int32_t>{-8888, -8888, -8888, 4}));
  EXPECT_EQ(list2, (std::vector<std::int32_t>{-8888, -8888, -8888, 8}));
  EXPECT_EQ(r, -8888.7998046875);
}

TEST(EnergyBalance, EnthalpyOfThePipeTheBalanceLeavesOpen) {
  // Apparatus 2: inlets 1 (2 kg/s, 100 kJ/kg at its end) and 2 (1 kg/s,
  // 400); outlet 3 (3 kg/s) whose start enthalpy follows.
  Plant pl(3, 4);
  pl.pipe(1, 1, 2);
  pl.pipe(2, 1, 2);
  pl.pipe(3, 2, 3);
  pl.pipe(4, 2, 3);
  pl.PIPMFL = {2.0, 1.0, 3.0, 0.0};
  pl.h(1, 2) = 100.0;
  pl.h(2, 2) = 400.0;
  pl.h(4, 1) = 250.0;
  pl.h(4, 2) = 150.0;
  const PassData d = pl.data();
  EXPECT_DOUBLE_EQ(EBENTH(kEps, 2, 3, 0.0, d), 200.0);
  EXPECT_DOUBLE_EQ(EBENTH(kEps, 2, 3, 60.0, d), 180.0);
  // An inlet: (Q - S) / m with S = -3 x 0 (pipe 3 start) - 0 + 1 x 400.
  pl.h(3, 1) = 200.0;
  EXPECT_DOUBLE_EQ(EBENTH(kEps, 2, 1, 0.0, d), (0.0 - (400.0 - 600.0)) / 2.0);
  // No flow: the mean of the pipe's own ends; not at the apparatus: 0.
  EXPECT_DOUBLE_EQ(EBENTH(kEps, 2, 4, 0.0, d), 200.0);
  EXPECT_DOUBLE_EQ(EBENTH(kEps, 3, 1, 0.0, d), 0.0);
}

// The absorbers' pipe codes: apparatus 1 (number 10) with inlets 1 and 2
// from apparatus 2, whose codes at the absorber are the cases', and
// outlet 3 (and outlet 4 where a case has two), all on side 2. A refusal is its message,
// a counted error and a stop.
using AbsorberCodes = testing_support::SolverFiles;

TEST_F(AbsorberCodes, CheckedAndOrderedOrTheRunStops) {
  struct Case {
    std::int32_t type, code1, code2;
    bool two_outlets;
    std::string message;  // empty: accepted
    std::int32_t first;   // the first inlet then
  };
  const std::string head = "\r\n 4.", pad(17, ' ');
  const Case cases[] = {
      {18, 2, 3, false, "", 1},
      {18, 3, 2, false, "", 1},
      {18, 2, 3, true,
       head + "11 ERROR ---> NUMBER OF OUTLET PIPES MORE THAN ONE NOT ALLOWED FOR\r\n" + pad +
           "ABSORBER (APPARATUS NUMBER  10).\r\n",
       0},
      {18, 2, 2, false, head + "86 ERROR ---> THERE IS NO PIPE WITH CODE 3 FOR APPARATUS NUMBER  10 .\r\n", 0},
      {18, 3, 1, false, head + "87 ERROR ---> THERE IS NO PIPE WITH CODE 2 FOR APPARATUS NUMBER  10 .\r\n", 0},
      {17, 2, 3, false, "", 1},
      {17, 3, 2, false, "", 2},
      {17, 2, 2, false,
       head + "88 ERROR ---> PIPESCODES ARE NOT RIGHT, CHECK THE INPUT DATA FOR\r\n" + pad +
           "APPARATUS NUMBER  10 .\r\n",
       0},
      {17, 3, 1, false,
       head + "88 ERROR ---> PIPESCODES ARE NOT RIGHT, CHECK THE INPUT DATA FOR\r\n" + pad +
           "APPARATUS NUMBER  10 .\r\n",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + ": " + std::to_string(c.code1) + ", " + std::to_string(c.code2));
    std::filesystem::remove(dir_ / "OUTFIL3");
    open_units();
    RSTCNT();
    Plant plant(2, 4);
    plant.pipe(1, 2, 1, 1, c.code1);
    plant.pipe(2, 2, 1, 1, c.code2);
    plant.pipe(3, 1, 2);
    plant.pipe(4, c.two_outlets ? 1 : 2, 2);  // else a pipe elsewhere
    std::vector<std::int32_t> in(4, 0), out(4, 0);
    std::int32_t nin = 0, nout = 0;
    bool stopped = false;
    try {
      PCODCHK(1, 10, c.type, 2, in, out, nin, nout, plant.data());
    } catch (const corvane::runtime::RunStopped&) {
      stopped = true;
    }
    EXPECT_EQ(messages(), c.message);
    EXPECT_EQ(stopped, !c.message.empty());
    EXPECT_EQ(NERRS(), c.message.empty() ? 0 : 1);
    if (c.message.empty()) {
      EXPECT_EQ(nin, 2);
      EXPECT_EQ(nout, 1);
      EXPECT_EQ(in[0], c.first);
    }
  }
}

}  // namespace
}  // namespace vorcalc
