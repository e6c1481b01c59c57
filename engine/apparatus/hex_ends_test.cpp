#include "engine/apparatus/hex_ends.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

#include "engine/apparatus/heat_transfer.h"
#include "engine/apparatus/test_fixture.h"
#include "engine/medium/properties.h"
#include "engine/base/counters.h"
#include "engine/base/wsform.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::Plant;

// A heat exchanger at position 1 (number 10) between two boundaries: pipe
// 1 its side-1 outlet, 2 its side-1 inlet, 3 its side-2 outlet, 4 its
// side-2 inlet; pipe k is the end at position k. All water at pressure p.
struct ExchangerPlant : Plant {
  explicit ExchangerPlant(double pressure) : Plant(3, 4) {
    pipe(1, 1, 2);
    pipe(2, 2, 1);
    pipe(3, 1, 3);
    pipe(4, 3, 1);
    APSID1[0] = 1;
    APSID1[3] = 2;
    for (std::int32_t k = 1; k <= 4; ++k) {
      for (int j : {1, 2}) {
        p(k, j) = pressure;
        kp(k, j) = 2;
      }
    }
  }
  static std::int32_t end(std::int32_t k) { return k % 2 == 1 ? 1 : 2; }
  void known(std::int32_t k, double temperature) {
    T(k, end(k)) = temperature;
    kt(k, end(k)) = 2;
    h(k, end(k)) = h_pT(p(k, end(k)), temperature);
    kh(k, end(k)) = 2;
  }
  double h_pT(double pressure, double temperature) {
    std::int32_t pipe = 1;
    return HPTMED(pressure, temperature, 1.0, -1.0, pipe, composition_of(data()));
  }
  double H(std::int32_t k) { return h(k, end(k)); }
  double Te(std::int32_t k) { return T(k, end(k)); }
};

struct HexEnds : testing::ApparatusTest {
  void SetUp() override {
    ApparatusTest::SetUp();
    SETF97();
  }
};

// Every row of the case table: which two ends are sought, from which start
// temperature, with the energy balance of both streams closed.
TEST_F(HexEnds, CaseTableInTheFirstMainIteration) {
  struct Case {
    const char* what;
    double pressure, rpsm;
    std::optional<double> T1, T2, T3, T4;
    std::int32_t first;  // the first sought position
    double start;
  };
  const std::optional<double> no;
  const Case cases[] = {
      {"T1 T2 counter", 50.0, 2.0, 60.0, 20.0, no, no, 3, 40.0},  // 20 + max(20, 10)
      {"T1 T2 parallel", 50.0, -2.0, 60.0, 20.0, no, no, 3, 70.0},
      {"T1 T2 T3: upper row", 50.0, 2.0, 60.0, 20.0, 50.0, no, 3, 40.0},
      {"T3 T4 counter", 50.0, 2.0, no, no, 80.0, 90.0, 1, 80.0},  // 90 - max(5, 10)
      {"T3 T4 parallel", 50.0, -2.0, no, no, 80.0, 90.0, 1, 70.0},
      {"T1 T3 counter", 50.0, 2.0, 100.0, no, 150.0, no, 4, 175.0},
      {"T1 T3 parallel", 50.0, -2.0, 100.0, no, 150.0, no, 4, 250.0},  // 150 + max(50, 100)
      {"T1 T3 capped", 150.0, -5.0, 100.0, no, 500.0, no, 4, 800.0},
      {"T1 T3 not capped", 50.0, -5.0, 100.0, no, 500.0, no, 4, 900.0},
      {"T1 T4", 50.0, 2.0, 60.0, no, no, 90.0, 3, 75.0},
      {"T2 T4", 50.0, 2.0, no, 20.0, no, 90.0, 1, 55.0},
      {"T2 T3", 50.0, 2.0, no, 20.0, 50.0, no, 1, 35.0},
  };
  for (const Case& c : cases) {
    ExchangerPlant pl(c.pressure);
    const std::optional<double> Ts[4] = {c.T1, c.T2, c.T3, c.T4};
    for (std::int32_t k = 1; k <= 4; ++k) {
      if (Ts[k - 1]) pl.known(k, *Ts[k - 1]);
    }
    PassData d = pl.data();
    d.ITER = 0;
    EXPECT_EQ(HEXEQS(1, 2.0, c.rpsm, 0.0, d, d, d), 0) << c.what;
    EXPECT_NEAR(pl.Te(c.first), c.start, 0.01) << c.what;
    EXPECT_DOUBLE_EQ(pl.PIPMFL[0], std::fabs(c.rpsm)) << c.what;  // side-1 start flows
    EXPECT_DOUBLE_EQ(pl.PIPMFL[1], std::fabs(c.rpsm)) << c.what;
    EXPECT_DOUBLE_EQ(pl.PIPMFL[2], 1.0) << c.what;
    const double q1 = pl.PIPMFL[0] * (pl.H(1) - pl.H(2)), q2 = pl.PIPMFL[2] * (pl.H(4) - pl.H(3));
    EXPECT_NEAR(q1, q2, 1e-9) << c.what;
    for (std::int32_t k = 1; k <= 4; ++k) {
      EXPECT_GE(pl.kh(k, ExchangerPlant::end(k)), 2) << c.what << " end " << k;
      EXPECT_NEAR(pl.Te(k), TPHMED(c.pressure, pl.H(k), 1.0, -1.0, k, composition_of(d)), 0.01) << c.what;
    }
  }
  EXPECT_EQ(NWRNS(), 0);
}

// Converged: both balances and Q = kA * LMTD. Equal capacity rates with
// NTU = 1 give the effectiveness 1/2 in counter-flow and (1 - e^-2)/2 in
// parallel flow (water's cp varies by well under one percent here).
TEST_F(HexEnds, ConvergedWaterExchanger) {
  struct Case {
    double rpsm;
    bool side1_known;  // else both inlets known
    double effectiveness;
  };
  const Case cases[] = {
      {1.0, false, 0.5},
      {-1.0, false, (1.0 - std::exp(-2.0)) / 2.0},
      {1.0, true, 0.5},
      {-1.0, true, (1.0 - std::exp(-2.0)) / 2.0},
  };
  for (const Case& c : cases) {
    ExchangerPlant pl(5.0);
    const double cp = (pl.h_pT(5.0, 90.0) - pl.h_pT(5.0, 20.0)) / 70.0;
    const double kA = cp;  // NTU = 1 at 1 kg/s
    const double rise = c.effectiveness * 70.0;
    pl.known(2, 20.0);
    if (c.side1_known) {
      pl.known(1, 20.0 + rise);
    } else {
      pl.known(4, 90.0);
    }
    PassData d = pl.data();
    d.ITER = 2;
    EXPECT_EQ(HEXEQS(1, kA, c.rpsm, 0.0, d, d, d), 0);
    const double q1 = pl.H(1) - pl.H(2), q2 = pl.H(4) - pl.H(3);
    EXPECT_NEAR(q1, q2, 1e-6);
    double T[4] = {pl.Te(1), pl.Te(2), pl.Te(3), pl.Te(4)};
    EXPECT_NEAR(q1, kA * ends_lmtd(c.rpsm, T), 0.01);
    EXPECT_NEAR(pl.Te(1), 20.0 + rise, 0.3);
    EXPECT_NEAR(pl.Te(4) - pl.Te(3), rise, 0.3);
  }
  EXPECT_EQ(NWRNS(), 0);
}

// Fewer than two known temperatures: nothing is solved and no end that was
// never known is written.
TEST_F(HexEnds, WithoutTwoKnownTemperaturesNothingIsInvented) {
  ExchangerPlant pl(5.0);
  pl.known(2, 20.0);
  PassData d = pl.data();
  d.ITER = 1;
  EXPECT_EQ(HEXEQS(1, 1.0, 1.0, 0.0, d, d, d), 1);
  for (std::int32_t k : {1, 3, 4}) {
    EXPECT_LT(pl.kh(k, ExchangerPlant::end(k)), 2);
    EXPECT_LT(pl.kt(k, ExchangerPlant::end(k)), 2);
  }
}

// A side with two inlets is left alone.
TEST_F(HexEnds, OtherPipeCountsDoNothing) {
  ExchangerPlant pl(5.0);
  pl.pipe(1, 3, 1);  // a second side-2 inlet, no side-1 outlet
  pl.known(2, 20.0);
  pl.known(4, 90.0);
  PassData d = pl.data();
  EXPECT_EQ(HEXEQS(1, 1.0, 1.0, 0.0, d, d, d), 0);
  EXPECT_EQ(pl.kh(3, 1), 0);
}

// A cross case whose start gives crossing temperatures in the first main
// iteration with the side-1 ends within 5 K: the flow of the pipe at
// position 4 doubles and the solve starts again from the first start
// temperature.
TEST_F(HexEnds, CrossInTheFirstMainIterationDoublesTheFlow) {
  ExchangerPlant pl(5.0);
  pl.known(2, 20.0);
  pl.known(4, 26.0);
  PassData d = pl.data();
  d.ITER = 0;
  EXPECT_EQ(HEXEQS(1, 1.0, 3.0, 0.0, d, d, d), 0);
  EXPECT_DOUBLE_EQ(pl.PIPMFL[3], 2.0);
  EXPECT_NEAR(pl.Te(1), 23.0, 0.01);
  EXPECT_NEAR(3.0 * (pl.H(1) - pl.H(2)), 2.0 * (pl.H(4) - pl.H(3)), 1e-9);
}

// A required mean difference that no outlet state reaches: the same-side
// solver stops on its limit with warning 4.30.
TEST_F(HexEnds, SameSideLimitIsWarned) {
  ExchangerPlant pl(5.0);
  pl.known(1, 60.0);
  pl.known(2, 20.0);
  PassData d = pl.data();
  d.ITER = 1;
  HEXEQS(1, 1e-3, 1.0, 0.0, d, d, d);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_THAT(messages(),
              ::testing::ElementsAre("", " 4.30 WARNING ---> FOR A HEAT EXCHANGER WITH APPARATUS NUMBER   10, ",
                                     "                   TWO TEMPERATURES CANNOT BE COMPUTED WITH THE ENERGY BALANCE ",
                                     "                   AND THE HEAT TRANSFER EQUATION, FOR THE ITERATION PROCESS ",
                                     "                   DOES NOT CONVERGE.",
                                     "                   VARIATION OF RPSM IN APPARATUS WITH EEQCOD=2 MAY LEAD TO A",
                                     "                   BETTER ITERATION PROCESS !", ""));
}

}  // namespace
}  // namespace vorcalc
