#include "engine/apparatus/heat_transfer.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/apparatus/test_fixture.h"
#include "engine/medium/properties.h"
#include "engine/base/counters.h"
#include "engine/base/wsform.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::Plant;

TEST(Lmtd, EndDifferences) {
  struct Case {
    double a, b, expected;
  };
  const Case cases[] = {
      {10.0, 10.00005, 10.00005},         // equal within 1e-4: the larger
      {10.00005, 10.0, 10.00005},
      {10.0, 20.0, 10.0 / std::log(2.0)},  // 14.427
      {20.0, 10.0, 10.0 / std::log(2.0)},
      {-10.0, -20.0, 10.0 / std::log(2.0)},  // both negative: the magnitude
      {5.0, -3.0, 0.0},                    // opposite signs
      {0.0, 7.0, 0.0},                     // one end without difference
      {40.0, 40.0, 40.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(LMTD(c.a, c.b), c.expected, 1e-12) << c.a << " " << c.b;
}

// A water/water exchanger at 5 bar, one pipe per end (pipe k at position
// k), side 1 heated from 20 to 50 degC at 1 kg/s, side-2 inlet at 90 degC.
struct Exchanger : Plant {
  ExchangerEnds ends;
  Exchanger() : Plant(1, 4) {
    PIPMFL.assign(4, 1.0);
    const double T[4] = {50.0, 20.0, 0.0, 90.0};
    for (std::size_t k = 0; k < 4; ++k) {
      ends.pipe[k] = static_cast<std::int32_t>(k + 1);
      ends.p[k] = 5.0;
      ends.medium[k] = -1.0;
      ends.xi[k] = 1.0;
      ends.T[k] = T[k];
      if (k != 2) ends.h[k] = h_pT(5.0, T[k]);
    }
  }
  double h_pT(double p, double T) {
    std::int32_t pipe = 1;
    return HPTMED(p, T, 1.0, -1.0, pipe, composition_of(data()));
  }
};

struct HeatTransfer : testing::ApparatusTest {
  void SetUp() override {
    ApparatusTest::SetUp();
    SETF97();
  }
};

// The side-2 outlet from kA: with the heat flow of side 1 the equation
// LMTD(T4 - T1, T3 - T2) = Q / kA fixes T3 alone.
TEST_F(HeatTransfer, SoughtOutletFromTheHeatTransferEquation) {
  for (const double T3 : {60.0, 45.0, 80.0, 30.0}) {
    Exchanger x;
    const double Q = x.ends.h[0] - x.ends.h[1];
    SoughtEnd s;
    s.no = 7;
    s.mainit = 3;
    s.i = 3;
    s.j = 4;
    s.dt_known = 90.0 - 50.0;
    s.kA = Q / LMTD(s.dt_known, T3 - 20.0);
    x.ends.T[2] = 70.0;
    std::int32_t selector = kHeatFromOpposite;
    PassData d = x.data();
    TNEWHX(s, x.ends, selector, d);
    EXPECT_NEAR(x.ends.T[2], T3, 2e-3);
    EXPECT_NEAR(x.ends.h[2], x.h_pT(5.0, x.ends.T[2]), 1e-6);
    EXPECT_EQ(selector, kHeatFromOpposite);
  }
  EXPECT_EQ(NWRNS(), 0);
}

// In the first main iteration only the start state is set: from the start
// temperature, capped at 750 degC for water, or from the saturated state
// when the start lies across saturation from the other end of the stream.
TEST_F(HeatTransfer, FirstMainIterationSetsTheStartState) {
  struct Case {
    double p, T_start, T_other;  // the sought side-2 outlet and its inlet
    double expected_T;
    int saturated;  // -1 none, 0 liquid, 1 vapour at p
  };
  const Case cases[] = {
      {5.0, 70.0, 90.0, 70.0, -1},
      {50.0, 900.0, 950.0, 750.0, -1},   // capped start
      {5.0, 200.0, 90.0, -1.0, 0},     // above saturation, other end subcooled
      {5.0, 100.0, 300.0, -1.0, 1},    // below saturation, other end superheated
  };
  for (const Case& c : cases) {
    Exchanger x;
    x.ends.p[2] = x.ends.p[3] = c.p;
    x.ends.T[2] = c.T_start;
    x.ends.h[3] = x.h_pT(c.p, c.T_other);
    SoughtEnd s;
    s.mainit = 0;
    s.i = 3;
    s.j = 4;
    s.kA = 1.0;
    std::int32_t selector = kHeatFromOpposite;
    PassData d = x.data();
    TNEWHX(s, x.ends, selector, d);
    if (c.saturated < 0) {
      EXPECT_NEAR(x.ends.T[2], c.expected_T, 0.01);  // T(p, h) round trip
      EXPECT_NEAR(x.ends.h[2], x.h_pT(c.p, c.expected_T), 1e-9);
    } else {
      EXPECT_NEAR(x.ends.h[2], HPXMED(c.p, c.saturated, 1.0, -1.0, 3), 1e-9);
      EXPECT_NEAR(x.ends.T[2], TPXMED(c.p, 0.5, 1.0, -1.0, 3), 1e-6);
    }
  }
}

// Without flow on either side no heat passes, while the end difference
// cannot fall to 0 without crossing the facing end: the secant runs into
// its limit, warns once, and the sought end stays 0.1 K beyond the facing
// temperature at most.
TEST_F(HeatTransfer, IterationLimitIsWarnedOnce) {
  Exchanger x;
  x.PIPMFL.assign(4, 0.0);
  SoughtEnd s;
  s.no = 12;
  s.mainit = 1;
  s.i = 3;
  s.j = 4;
  s.dt_known = 40.0;
  s.kA = 1.0;
  x.ends.T[2] = 70.0;
  std::int32_t selector = kHeatFromOpposite;
  PassData d = x.data();
  TNEWHX(s, x.ends, selector, d);
  EXPECT_GE(x.ends.T[2], 20.0 + 0.1 - 1e-9);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_THAT(messages(), ::testing::ElementsAre(
                              "", " 4.31 WARNING ---> FOR A HEAT EXCHANGER WITH APPARATUS NUMBER   12, ",
                              "                   A TEMPERATURE CANNOT BE COMPUTED FROM THE HEAT TRANSFER",
                              "                   EQUATION, FOR THE ITERATION  PROCESS DOES NOT CONVERGE !", ""));
}

// A sought end that stays wet while its own side has no flow: the residual
// stalls away from zero whichever side gives the heat flow, so the
// restarts would alternate the sides for ever; they are bounded and the
// last iterate stays.
TEST_F(HeatTransfer, RestartsOfAStalledResidualAreBounded) {
  Exchanger x;
  x.PIPMFL = {1.0, 1.0, 0.0, 0.0};
  x.ends.p[2] = x.ends.p[3] = 2.0;
  x.ends.h[3] = x.h_pT(2.0, 90.0);  // subcooled side-2 inlet
  x.ends.T[2] = 150.0;              // above saturation: starts as saturated liquid
  SoughtEnd s;
  s.mainit = 1;
  s.i = 3;
  s.j = 4;
  s.dt_known = 40.0;
  s.kA = 1.0;
  std::int32_t selector = kHeatFromOpposite;
  PassData d = x.data();
  TNEWHX(s, x.ends, selector, d);
  EXPECT_NE(selector, kHeatFromOpposite);
  EXPECT_NEAR(x.ends.T[2], TPXMED(2.0, 0.0, 1.0, -1.0, 3), 1e-6);
  EXPECT_EQ(NWRNS(), 0);
}

}  // namespace
}  // namespace vorcalc
