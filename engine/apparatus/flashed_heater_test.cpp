#include "engine/apparatus/flashed_heater.h"

#include <gmock/gmock.h>

#include <cmath>
#include <utility>

#include "engine/apparatus/condensing_side.h"
#include "engine/apparatus/heat_transfer.h"
#include "engine/apparatus/test_fixture.h"
#include "engine/medium/properties.h"
#include "engine/base/counters.h"
#include "engine/base/wsform.h"
#include "engine/passkit/optimiser_state.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc::flashed_heater_test {
namespace {

using testing_support::Plant;
using ::testing::ElementsAre;
constexpr double kNo = -8888.8;

TEST(FlashedHeaterCorrection, AtTheDesignRatioEveryDifferenceStays) {
  for (const double D : {-2.0, -1.984, 0.0, 1.979, 2.0, 4.998, 5.0, 10.0, 12.5, 15.0, 17.0, 20.0})
    EXPECT_NEAR(FLHCOR(D, 1.0, 5), D, 1e-5) << D;
}

// The record pair by the difference: at 15 the curves a and b, at 2 d and
// e, at -2 e and f (table values, highest power first).
TEST(FlashedHeaterCorrection, PairsOfCurves) {
  const auto poly = [](std::initializer_list<double> c, double r) {
    double v = 0.0;
    for (const double k : c) v = v * r + k;
    return v;
  };
  const double r = 1.2;
  const double a = poly({14.066, -32.663, 31.802, 5.274, 1.571}, r), b = poly({9.015, -23.046, 24.726, 3.131, 1.192}, r),
               dd = poly({3.04, -8.191, 8.907, 1.02, 0.222}, r), e = poly({0.0, 0.0, 1.826, 0.242, -0.089}, r),
               f = poly({1.161, -1.651, 0.786, 0.206, -2.486}, r);
  struct Case {
    double D, expected;
  };
  const Case cases[] = {
      {15.0, b + (a - b) * (15.0 - 15.018) / (20.05 - 15.018)},
      {2.0, e + (dd - e) * (2.0 - 1.979) / (4.998 - 1.979)},
      {-2.0, f + (e - f) * (-2.0 + 1.984) / (1.979 + 1.984)},
  };
  for (const Case& c : cases) EXPECT_NEAR(FLHCOR(c.D, r, 5), c.expected, 1e-5) << c.D;
}

struct FlashedHeater : testing::ApparatusTest {
  void SetUp() override {
    ApparatusTest::SetUp();
    SETF97();
    ABORTF = false;
    OPTACT = false;
  }
};

TEST_F(FlashedHeater, CorrectionOutOfRangeIsWarned) {
  EXPECT_DOUBLE_EQ(FLHCOR(25.0, 1.2, 5), 25.0);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_THAT(messages(), ElementsAre("", " 4.010 WARNING ---> APPARATUS NO.    5 ,DELTH/L = 25.000", "",
                                      "                    DELTH OR DELTL OUT OF RANGE FOR CORRECTION",
                                      "                    WITH ACTUAL MASSFLOW.", "",
                                      "                    VALID RANGE : -2 <= DELTH/L <= 20", "",
                                      "                    NO CORRECTION APPLIED!", ""));
}

// A flashed heater at position 1 (number 5): pipe 1 side-1 outlet, 2 side-1
// inlet, 3 the drain (side-2 outlet), 4 the steam inlet (line code 2), and
// further side-2 inlets from 5 on.
struct HeaterPlant : Plant {
  explicit HeaterPlant(std::int32_t extra_inlets = 0) : Plant(3, 4 + extra_inlets) {
    APNUM[0] = 5;
    APTYPE[0] = 5;
    pipe(1, 1, 2);
    pipe(2, 2, 1);
    pipe(3, 1, 3);
    pipe(4, 3, 1, 1, 2);
    for (std::int32_t k = 5; k <= 4 + extra_inlets; ++k) pipe(k, 3, 1);
    APSID1[0] = 1;
    APSID1[3] = 2;
  }
  void set(std::int32_t slot, double v) { APDAT[static_cast<std::size_t>(slot - 1) * 3] = v; }
  std::int32_t run(std::int32_t iter = 0) {
    std::int32_t status = 99;
    PassData d = data();
    d.ITER = iter;
    CALFLHT(1, status, d);
    return status;
  }
  double h_pT(double p, double T) {
    std::int32_t pipe = 1;
    return HPTMED(p, T, 1.0, -1.0, pipe, composition_of(data()));
  }
  // Feed water 20 degC at 10 bar, steam at 2 bar leaving as saturated
  // drain (DELTL 0), and the feed-water outlet DELTH below saturation.
  void feed_water_and_steam(double delth) {
    for (const auto& [slot, v] : {std::pair{1, 10.0}, {3, 0.0}, {4, 20.0}, {9, 2.0}, {11, 0.0}, {15, delth}, {16, 0.0}})
      set(slot, v);
  }
  // The steam arriving in pipe 4 with enthalpy h at temperature T, the
  // flows of a main iteration (10 kg/s of feed water, 0.5 of steam) and
  // the capacity KA.
  void steam_in(double h, double T, double KA) {
    for (const std::int32_t end : {1, 2}) {
      this->h(4, end) = h;
      kh(4, end) = 2;
      this->T(4, end) = T;
      kt(4, end) = 2;
      x(4, end) = 1.0;
      kx(4, end) = 2;
    }
    PIPMFL = {10.0, 10.0, 0.5, 0.5};
    PIPMRK.assign(4, 2);
    HXODAT[0] = KA;
  }
};

// Feed water 20 degC at 10 bar heated by steam at 2 bar: DELTL = 0 lets
// the drain leave as saturated liquid at the steam pressure and DELTH = 5
// puts the feed-water outlet 5 K below the steam's saturation.
TEST_F(FlashedHeater, DrainAndFeedWaterOutlet) {
  HeaterPlant pl;
  pl.feed_water_and_steam(5.0);
  pl.x(4, 2) = 1.0;
  pl.run();
  EXPECT_FALSE(ABORTF);
  const double Ts = TPXMED(2.0, 1.0, 1.0, -1.0, 4);
  EXPECT_EQ(pl.kh(3, 1), 2);
  EXPECT_NEAR(pl.h(3, 1), HPXMED(2.0, 0.0, 1.0, -1.0, 3), 1e-9);
  EXPECT_EQ(pl.kh(1, 1), 2);
  EXPECT_NEAR(pl.h(1, 1), pl.h_pT(10.0, (1.0 - 1e-6) * Ts - 5.0), 1e-9);
  EXPECT_EQ(NERRS(), 0);
}

// With KA the four-pipe step closes the heater: the heat the steam gives
// off down to its saturated drain passes with kA * LMTD.
TEST_F(FlashedHeater, CapacityClosesTheFeedWaterOutlet) {
  HeaterPlant pl;
  pl.feed_water_and_steam(kNo);
  const double hv = HPXMED(2.0, 1.0, 1.0, -1.0, 4), Ts = TPXMED(2.0, 1.0, 1.0, -1.0, 4);
  pl.steam_in(hv, Ts, 20.0);
  EXPECT_EQ(pl.run(1), 0);
  const double q = 0.5 * (hv - pl.h(3, 1));
  EXPECT_NEAR(pl.h(3, 1), HPXMED(2.0, 0.0, 1.0, -1.0, 3), 1e-9);  // saturated drain
  const double T1 = pl.T(1, 1);
  EXPECT_NEAR(q, 20.0 * LMTD(pl.T(3, 1) - 20.0, Ts - T1), 0.01);
  EXPECT_EQ(NERRS(), 0);
}

// A terminal difference given besides KA (an off-design data set that kept
// the design's DELTH) fixes the feed-water outlet; the superheated steam
// arriving at the heater keeps its state, as its pipe brought it, and the
// heater is complete.
TEST_F(FlashedHeater, TerminalDifferenceAndCapacityLeaveTheSteamAsItArrives) {
  HeaterPlant pl;
  pl.feed_water_and_steam(5.0);
  const double h_steam = pl.h_pT(2.0, 200.0), Ts = TPXMED(2.0, 1.0, 1.0, -1.0, 4);
  pl.steam_in(h_steam, 200.0, 20.0);
  EXPECT_EQ(pl.run(1), 0);
  EXPECT_DOUBLE_EQ(pl.h(4, 2), h_steam);
  EXPECT_DOUBLE_EQ(pl.T(4, 2), 200.0);
  EXPECT_NEAR(pl.h(1, 1), pl.h_pT(10.0, (1.0 - 1e-6) * Ts - 5.0), 1e-9);
  EXPECT_NEAR(pl.h(3, 1), HPXMED(2.0, 0.0, 1.0, -1.0, 3), 1e-9);
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(NWRNS(), 0);
}

TEST_F(FlashedHeater, TurnsAndRatio) {
  struct Case {
    const char* what;
    double delth, deltl;
    bool steam_check;
  };
  const Case cases[] = {
      {"no differences: one turn", kNo, kNo, false},
      {"DELTL 0: steam check", kNo, 0.0, true},
      {"DELTH: steam check", 5.0, kNo, true},
  };
  for (const Case& c : cases) {
    HeaterPlant pl;
    pl.set(15, c.delth);
    pl.set(16, c.deltl);
    ABORTF = true;  // the steam check clears it
    pl.run();
    EXPECT_EQ(!ABORTF, c.steam_check) << c.what;
  }
}

TEST_F(FlashedHeater, RatioAboveTheLimitIsCutAndWarned) {
  HeaterPlant pl;
  pl.set(15, 5.0);
  pl.HXODAT = {0.0, 0.0, 0.0, 10.0, 0.0, 0.0, 0.8, 0.0, 0.0};
  pl.PIPMFL = {15.0, 15.0, 1.0, 1.0};
  pl.run(1);
  EXPECT_EQ(NWRNS(), 1);
  const auto m = messages();
  ASSERT_GE(m.size(), 5u);
  EXPECT_THAT(std::vector<std::string>(m.begin(), m.begin() + 5),
              ElementsAre("", " 4.05 WARNING ---> MASSFLOW RATIO OF FLASHED HEATER (APPARATUS NUMBER   5) IS",
                          "                   1.500 AND IS LIMITED TO 1.3 .",
                          "                   THE VALUE 1.3 WILL BE USED FOR FURTHER CALCULATIONS.", ""));
}

TEST_F(FlashedHeater, TwoOutletsOnASideAreAnError) {
  HeaterPlant pl;
  pl.pipe(2, 1, 2);  // a second side-1 outlet
  pl.APSID1[3] = 0;
  EXPECT_EQ(pl.run(), 99);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(), ElementsAre("", " 4.11 ERROR ---> NUMBER OF OUTLET PIPES MORE THAN ONE NOT ALLOWED FOR",
                                      "                 FLASHED HEATER (APPARATUS NUMBER   5).", ""));
}

// The rules at the condensing side, each from a known state of the four
// ends at 0.05 bar (condensate) and 1 bar (primary side).
struct SteamCheck : FlashedHeater {
  HeaterPlant pl;
  void known_p(std::int32_t k, std::int32_t j, double p) {
    pl.p(k, j) = p;
    pl.kp(k, j) = 2;
  }
  void known_T(std::int32_t k, std::int32_t j, double T) {
    pl.T(k, j) = T;
    pl.kt(k, j) = 2;
  }
  void check(std::int32_t satflg, double deltl, double delth, double dtsubc) {
    PassData d = pl.data();
    STMCHK(1, satflg, deltl, delth, dtsubc, side_pipes(1, 1, d), side_pipes(1, kSide2, d), d, d, d);
  }
};

TEST_F(SteamCheck, SubcooledCondensate) {
  known_p(3, 1, 0.05);
  check(0, kNo, kNo, 3.0);
  const double Ts = TPXMED(0.05, 0.0, 1.0, -1.0, 3);
  EXPECT_NEAR(pl.h(3, 1), pl.h_pT(0.05, Ts - 3.0), 1e-9);
  EXPECT_FALSE(ABORTF);
}

TEST_F(SteamCheck, SteamAtTheSecondaryOutlet) {
  known_p(3, 1, 0.05);
  known_T(2, 2, 30.0);
  check(0, 5.0, kNo, kNo);
  EXPECT_TRUE(ABORTF);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_NEAR(pl.h(3, 1), pl.h_pT(0.05, 35.0), 1e-9);  // stored all the same
  // List-directed records: a blank before each text, which starts with one.
  EXPECT_THAT(messages(), ElementsAre("  Error: steam at secundary outlet of flashed", "  heater (app. nr.           5 )",
                                      "  Possible causes:", "  - Temperature at primary inlet too high",
                                      "  - Low terminal temperature diff. too high", "  - Pressure at secundary outlet too low"));
}

TEST_F(SteamCheck, SteamPressureFromDelth) {
  known_T(1, 1, 40.0);
  pl.p(4, 1) = 0.01;  // a start pressure below the new end pressure
  pl.kp(4, 1) = 2;
  check(0, kNo, 3.0, kNo);
  EXPECT_NEAR(pl.p(4, 2), (1.0 + 1e-6) * PTXMED(43.0, 0.0, 1.0, -1.0, 4), 1e-12);
  EXPECT_EQ(pl.kp(4, 2), 2);
  EXPECT_EQ(pl.kp(4, 1), 0);
}

TEST_F(SteamCheck, DelthBelowMinus99IsNotGiven) {
  known_T(1, 1, 40.0);
  check(0, kNo, -100.0, kNo);
  EXPECT_EQ(pl.kp(4, 2), 0);
}

TEST_F(SteamCheck, ConflictingDeltlIsWarned) {
  known_T(2, 2, 30.0);
  known_T(3, 1, 45.0);
  check(0, 5.0, kNo, kNo);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_THAT(messages(), ElementsAre("", " 4.43 WARNING ---> CONFLICT OCCURED DURING CALCULATION OF TEMPERATURES IN",
                                      "                   PIPES CONNECTED WITH FLASHED HEATER OR CONDENSER",
                                      "                   (APPARATUS NUMBER   5).",
                                      "                   THE SPECIFIED TEMPERATURE DIFFERENCE \"DELTL\" DOES NOT FIT",
                                      "                   WITH THE TEMPERATURES AT THE PRIMARY INLET SIDE AND THE",
                                      "                   SECONDARY OUTLET SIDE (SPECIFIED OR COMPUTED):",
                                      "                   - DELTL =     5.0000", "                   - TIN1  =    30.0000",
                                      "                   - TOUT2 =    45.0000", ""));
}

TEST_F(SteamCheck, EachPipeErrorCountsOne) {
  pl.pipe(4, 3, 1, 1, 1);  // no steam line
  pl.pipe(2, 1, 2);        // side 1 without an inlet, side 2 with two outlets
  pl.APSID1[3] = 0;
  check(0, kNo, kNo, kNo);
  EXPECT_TRUE(ABORTF);
  EXPECT_EQ(NERRS(), 3);
  EXPECT_THAT(messages(), ElementsAre("", " 4.41 ERROR ---> NUMBER OF INLET OR OUTLET PIPES NOT CORRECT FOR",
                                      "                 FLASHED HEATER OR CONDENSOR (APPARATUS NUMBER   5).", "", "",
                                      " 4.41 ERROR ---> NUMBER OF INLET OR OUTLET PIPES NOT CORRECT FOR",
                                      "                 FLASHED HEATER OR CONDENSOR (APPARATUS NUMBER   5).", "", "",
                                      " 4.42 ERROR ---> NO STEAM PIPE RECOGNISED FOR FLASHED HEATER OR CONDENSOR",
                                      "                 (APPARATUS NUMBER   5).", ""));
}

}  // namespace
}  // namespace vorcalc::flashed_heater_test
