#include "engine/apparatus/heat_exchanger.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/apparatus/heat_transfer.h"
#include "engine/apparatus/hex_ends.h"
#include "engine/apparatus/test_fixture.h"
#include "engine/medium/properties.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/wsform.h"
#include "engine/solver/lnkpass.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc::heat_exchanger_test {
namespace {

using testing_support::Plant;
constexpr double kNo = -8888.8;

// A heat exchanger at position 1 (number 6) between boundaries: pipe 1
// side-1 outlet, 2 side-1 inlet, 3 side-2 outlet, 4.. side-2 inlets.
struct HexPlant : Plant {
  explicit HexPlant(std::int32_t side2_inlets = 1, std::int32_t side2_outlets = 1)
      : Plant(3, 2 + side2_inlets + side2_outlets) {
    APNUM[0] = 6;
    APTYPE[0] = 6;
    pipe(1, 1, 2);
    pipe(2, 2, 1);
    std::int32_t k = 3;
    for (std::int32_t o = 0; o < side2_outlets; ++o) pipe(k++, 1, 3);
    for (std::int32_t i = 0; i < side2_inlets; ++i) pipe(k++, 3, 1);
    APSID1[0] = 1;
    APSID1[3] = 2;
    set(1, 5.0);   // PIN1
    set(3, 0.0);   // DELP1
    set(9, 5.0);   // PIN2
    set(11, 0.0);  // DELP2
  }
  void set(std::int32_t slot, double v) { APDAT[static_cast<std::size_t>(slot - 1) * 3] = v; }
  void off_design(double ka, double desmas, double etha) {
    HXODAT[0] = ka;
    HXODAT[3] = desmas;
    HXODAT[6] = etha;
  }
  double h_pT(double T) {
    std::int32_t pipe = 1;
    return HPTMED(5.0, T, 1.0, -1.0, pipe, composition_of(data()));
  }
  // Runs the pass routine as the dispatcher does until it is done: a sweep
  // that made no progress while the exchanger waited for its kA lets the
  // next sweep take it.
  std::int32_t run(std::int32_t iter, std::int32_t sweeps = 6) {
    std::int32_t status = 99;
    bool stalled = false;
    for (std::int32_t s = 0; s < sweeps && status != 0; ++s) {
      PassData d = data();
      d.ITER = iter;
      d.stalled = stalled;
      const std::int32_t before = status;
      CALHEX(1, status, d);
      stalled = d.waiting && status >= before;
    }
    return status;
  }
  double Tat(std::int32_t k) { return T(k, k == 1 || k == 3 ? 1 : 2); }
  double Hat(std::int32_t k) { return h(k, k == 1 || k == 3 ? 1 : 2); }
};

struct HeatExchanger : testing::ApparatusTest {
  void SetUp() override {
    ApparatusTest::SetUp();
    SETF97();
  }
};

// Water/water with KA and both inlets given: Q = kA * LMTD and both energy
// balances close; with NTU = 1 and equal capacity rates the effectiveness
// is 1/2 in counter-flow and (1 - e^-2)/2 in parallel flow, which gives
// the terminal differences by hand.
TEST_F(HeatExchanger, CapacityClosesBothSides) {
  struct Case {
    double rpsm, effectiveness;
  };
  for (const Case& c : {Case{1.0, 0.5}, Case{-1.0, (1.0 - std::exp(-2.0)) / 2.0}}) {
    HexPlant pl;
    pl.set(4, 20.0);   // TIN1
    pl.set(12, 90.0);  // TIN2
    pl.set(8, c.rpsm);
    const double cp = (pl.h_pT(90.0) - pl.h_pT(20.0)) / 70.0;
    pl.off_design(cp, 0.0, 0.0);
    // Two sweeps: the sides are linked, then the exchanger waits for a
    // neighbour to give an open end; none does, and the third closes both.
    EXPECT_NE(pl.run(1, 2), 0);
    EXPECT_EQ(pl.run(1), 0);
    const double q1 = pl.PIPMFL[0] * (pl.Hat(1) - pl.Hat(2)), q2 = pl.PIPMFL[2] * (pl.Hat(4) - pl.Hat(3));
    EXPECT_NEAR(q1, q2, 1e-6);
    const double T[4] = {pl.Tat(1), pl.Tat(2), pl.Tat(3), pl.Tat(4)};
    EXPECT_NEAR(q1, cp * ends_lmtd(c.rpsm, T), 0.01);
    const double rise = c.effectiveness * 70.0;
    if (c.rpsm > 0.0) {
      EXPECT_NEAR(T[3] - T[0], 90.0 - (20.0 + rise), 0.3);  // DTH: side-2 inlet - side-1 outlet
      EXPECT_NEAR(T[2] - T[1], 90.0 - rise - 20.0, 0.3);    // DTL: side-2 outlet - side-1 inlet
    } else {
      EXPECT_NEAR(T[3] - T[1], 70.0, 1e-6);
      EXPECT_NEAR(T[2] - T[0], 70.0 - 2.0 * rise, 0.3);
    }
  }
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(NWRNS(), 0);
}

// Terminal differences and the start flows of side 1 with one end left to
// the energy balance.
TEST_F(HeatExchanger, TerminalDifferences) {
  struct Case {
    const char* what;
    double rpsm, delth, deltl;
    double tout1;
    double expected_tin2;  // kNo: side-2 inlet left open
    double start_flow;
  };
  const Case cases[] = {
      {"counter-flow DELTH", 1.0, 5.0, kNo, 80.0, 85.0, 1.0},
      {"no RPSM", kNo, 5.0, kNo, 80.0, 85.0, 1.0},
      {"negative DELTH", 1.0, -50.0, kNo, 80.0, 30.0, 1.0},
      {"both below -99", 1.0, -100.0, -100.0, 80.0, kNo, 1.0},
      {"parallel DELTH ties the inlets", -2.0, 5.0, kNo, 80.0, 25.0, 2.0},
  };
  for (const Case& c : cases) {
    HexPlant pl;
    pl.set(4, 20.0);  // TIN1
    pl.set(5, c.tout1);
    pl.set(15, c.delth);
    pl.set(16, c.deltl);
    pl.set(8, c.rpsm);
    pl.run(0, 1);
    if (c.expected_tin2 == kNo) {
      EXPECT_LT(pl.kh(4, 2), 2) << c.what;
    } else {
      EXPECT_EQ(pl.kh(4, 2), 2) << c.what;
      EXPECT_NEAR(pl.h(4, 2), pl.h_pT(c.expected_tin2), 1e-9) << c.what;
      EXPECT_DOUBLE_EQ(pl.PIPMFL[0], c.start_flow) << c.what;
      EXPECT_DOUBLE_EQ(pl.PIPMFL[1], c.start_flow) << c.what;
    }
  }
}

// Two side-2 inlets with flows 2 and 0 (counted as 1) and enthalpies 100
// and 400 mix to 200 kJ/kg; DELTH then gives the side-1 outlet.
TEST_F(HeatExchanger, SecondaryInletsMix) {
  HexPlant pl(2);
  pl.PIPMFL = {1.0, 1.0, 1.0, 2.0, 0.0};
  for (std::int32_t k : {4, 5}) {
    pl.h(k, 2) = k == 4 ? 100.0 : 400.0;
    pl.kh(k, 2) = 2;
    pl.p(k, 2) = 5.0;
    pl.kp(k, 2) = 2;
  }
  PassData d = pl.data();
  for (std::int32_t k : {1, 2}) {
    pl.p(k, k) = 5.0;
    pl.kp(k, k) = 2;
  }
  HEXTTD(1, 1.0, kNo, 5.0, d, d);
  std::int32_t outlet = 3;
  const double T2in = TPHMED(5.0, 200.0, 1.0, -1.0, outlet, composition_of(d));
  EXPECT_NEAR(pl.h(1, 1), pl.h_pT(T2in - 5.0), 1e-9);
  EXPECT_NEAR(pl.h(4, 2), 100.0, 0.0);  // several inlets keep their own states
}

TEST_F(HeatExchanger, RatioAboveTheLimitIsWarnedAndCut) {
  HexPlant pl;
  pl.set(4, 20.0);
  pl.set(12, 90.0);
  pl.set(15, 5.0);
  pl.off_design(1.0, -10.0, 0.8);
  pl.PIPMFL = {1.0, 1.0, 15.0, 15.0};
  pl.PIPMRK.assign(4, 2);
  pl.run(1, 1);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_THAT(messages(), ::testing::ElementsAre(
                              "", " 4.05 WARNING ---> MASSFLOW RATIO OF HEAT EXCHANGER (APPARATUS NUMBER   6) IS",
                              "                   1.500 AND IS LIMITED TO 1.3 .",
                              "                   THE VALUE 1.3 WILL BE USED FOR FURTHER CALCULATIONS.", ""));
}

// The exchanger between four sources and sinks, calculated by the pass of
// the whole plant in a later main iteration: every pipe end is complete and
// the outlets agree with the hand calculation (NTU = 1, equal capacity
// rates: effectiveness 1/2 in counter-flow, (1 - e^-2)/2 in parallel flow).
TEST_F(HeatExchanger, InAPlantOfSourcesAndSinks) {
  for (const double rpsm : {1.0, -1.0}) {
    Plant pl(5, 4);
    pl.APNUM = {6, 20, 30, 40, 50};
    pl.APTYPE = {6, 10, 10, 10, 10};
    pl.pipe(1, 1, 2);
    pl.pipe(2, 3, 1);
    pl.pipe(3, 1, 4);
    pl.pipe(4, 5, 1);
    pl.APSID1[0] = 1;
    pl.APSID1[5] = 2;
    const auto set = [&](std::int32_t slot, double v) { pl.APDAT[static_cast<std::size_t>(slot - 1) * 5] = v; };
    set(1, 5.0);
    set(3, 0.0);
    set(4, 20.0);
    set(8, rpsm);
    set(9, 5.0);
    set(11, 0.0);
    set(12, 90.0);
    pl.PIPMFL.assign(4, 1.0);
    pl.PIPMRK.assign(4, 2);
    for (std::size_t k = 0; k < 4; ++k) pl.PIPP[8 + k] = 0.0;  // no pressure loss along the pipes
    HexPlant ref;
    const double cp = (ref.h_pT(90.0) - ref.h_pT(20.0)) / 70.0;
    pl.HXODAT[0] = cp;
    PassData d = pl.data();
    d.ITER = 1;
    LNKPASS(d);
    EXPECT_EQ(NERRS(), 0);
    for (std::int32_t k = 1; k <= 4; ++k) {
      for (std::int32_t j : {1, 2}) EXPECT_GE(pl.kh(k, j), 2) << k << " " << j;
    }
    const double rise = 70.0 * (rpsm > 0.0 ? 0.5 : (1.0 - std::exp(-2.0)) / 2.0);
    EXPECT_NEAR(pl.T(1, 2), 20.0 + rise, 0.3) << rpsm;  // at the sink
    EXPECT_NEAR(pl.T(3, 2), 90.0 - rise, 0.3) << rpsm;
  }
}

TEST_F(HeatExchanger, TwoOutletsOnASideAreAnError) {
  HexPlant pl(1, 2);
  EXPECT_EQ(pl.run(1, 1), 99);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(),
              ::testing::ElementsAre("", " 4.11 ERROR ---> NUMBER OF OUTLET PIPES MORE THAN ONE NOT ALLOWED FOR",
                                     "                 HEAT EXCHANGER (APPARATUS NUMBER   6).", ""));
}

TEST_F(HeatExchanger, SixSecondaryInletsStopTheRun) {
  HexPlant pl(6);
  PassData d = pl.data();
  EXPECT_THROW(HEXTTD(1, 1.0, 5.0, 5.0, d, d), corvane::runtime::RunStopped);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(), ::testing::ElementsAre("", " 4.46 ERROR ---> NUMBER OF INLET OR OUTLET PIPES NOT CORRECT",
                                                 "                 FOR HEAT EXCHANGER WITH APPARATUS NUMBER    6", "",
                                                 "                 PROGRAM DETECTED:",
                                                 "                 -----------------",
                                                 "                 PRIMARY   INLET  PIPES:  1",
                                                 "                 PRIMARY   OUTLET PIPES:  1",
                                                 "                 SECONDARY INLET  PIPES:  6",
                                                 "                 SECONDARY OUTLET PIPES:  1", "",
                                                 "                 CORRECT VALUES ARE:",
                                                 "                 -------------------",
                                                 "                 PRIMARY   INLET  PIPES: 1",
                                                 "                 PRIMARY   OUTLET PIPES: 1",
                                                 "                 SECONDARY INLET  PIPES: 1 <= n <= 5",
                                                 "                 SECONDARY OUTLET PIPES: 1", ""));
}

}  // namespace
}  // namespace vorcalc::heat_exchanger_test
