#include "engine/results/isentropic.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/counters.h"
#include "engine/base/marker.h"
#include "engine/base/wsform.h"
#include "engine/passkit/solver_fixture.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region4.h"

namespace vorcalc {
namespace {

using testing_support::Plant;

// The temperature [K] at which f, rising with T, is zero, by bisection.
template <class F>
double solve_for_t(F f, double lo, double hi) {
  for (int k = 0; k < 200 && hi - lo > 1e-12; ++k) (f(0.5 * (lo + hi)) < 0.0 ? lo : hi) = 0.5 * (lo + hi);
  return 0.5 * (lo + hi);
}

// Positions: 1 a turbine (no ETHAI) with outlets at 50, 20 and 1200 bar;
// 2 a pump (no ETHAI) from 30 to 800 bar; 3 a node that closes the pipes;
// 4 a compressor whose only outlet is at 1200 bar; 5 a pump with ETHAI.
// Inlet states at IAPWS-IF97 verification points: the turbine's at 700 K
// and 300 bar (s = 5.17540298), the pumps' at 300 K and 30 bar (h =
// 115.331273, s = 0.392294792).
struct Isentropic : testing_support::SolverFiles {
  Plant pl{5, 9};
  void SetUp() override {
    SolverFiles::SetUp();
    SETF97();
    pl.APTYPE = {3, 8, 9, 29, 8};
    pl.APDAT[static_cast<std::size_t>(6 * 5 + 4)] = 0.8;  // ETHAI of position 5
    struct Pipe { std::int32_t from, to; double p, h; };
    const Pipe pipes[] = {{3, 1, 300, 2631.49474}, {1, 3, 50, 2900}, {1, 3, 20, 2300},
                          {3, 2, 30, 115.331273}, {2, 3, 800, 170},  {3, 4, 1, 300},
                          {4, 3, 1200, 400},      {3, 5, 30, 115.331273}, {5, 3, 800, 170}};
    for (std::int32_t k = 1; const Pipe& q : pipes) {
      pl.pipe(k, q.from, q.to);
      for (std::int32_t e = 1; e <= 2; ++e) pl.p(k, e) = q.p, pl.h(k, e) = q.h;
      ++k;
    }
  }
  void TearDown() override {
    SETF67();
    SolverFiles::TearDown();
  }
  double efficiency(std::int32_t i) { return pl.APDAT[static_cast<std::size_t>(14 * 5 + i - 1)]; }
};

// An efficiency of 1 or more is no machine's: it is an error.
TEST_F(Isentropic, TurbinePumpAndAnEfficiencyAboveOne) {
  PassData d = pl.data();
  ISNEFF(d, d, d.EPS);

  // Turbine: wet at 20 bar, the lowest outlet below 1000 bar.
  const double ts = TS4P(2.0), sf = S1PT(2.0, ts), sg = S2PT(2.0, ts);
  const double hs_turbine = H1PT(2.0, ts) + (5.17540298 - sf) / (sg - sf) * (H2PT(2.0, ts) - H1PT(2.0, ts));
  // The engine's entropy from (p, h) goes through the backward temperature
  // equation of region 2, good to some 1e-4 here.
  EXPECT_NEAR(efficiency(1), (2631.49474 - 2300.0) / (2631.49474 - hs_turbine), 5e-4);
  // Pump: compressed liquid at 800 bar; 170 kJ/kg lies below the
  // isentropic end, so the efficiency comes out above 1.
  const double t800 = solve_for_t([](double t) { return S1PT(80.0, t) - 0.392294792; }, 273.16, 400.0);
  const double pump = (H1PT(80.0, t800) - 115.331273) / (170.0 - 115.331273);
  EXPECT_GT(pump, 1.0);
  EXPECT_NEAR(efficiency(2), pump, 1e-5);
  EXPECT_EQ(efficiency(4), kNotGiven);  // no outlet below 1000 bar
  EXPECT_EQ(efficiency(5), kNotGiven);  // ETHAI given

  EXPECT_EQ(NWRNS(), 0);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(messages(),
            "\r\n"
            " 4.20 ERROR ---> IN EFFICIENCY CALCULATION OF APPARATUS NUMBER  20 :\r\n"
            "                 - INGOING   PIPE =   4, H =    115.3    , P =     30.000    \r\n"
            "                 - OUTGOING  PIPE =   5, H =    170.0    , P =     800.00    \r\n"
            "                 CHECK THE INLET AND THE OUTLET FOR THERMODYNAMIC PROPERTIES\r\n"
            "                 OF STATE !\r\n"
            "\r\n");
}

// A pump without a change of state: F is 0 (or 0/0) and the efficiency
// stays as it was, without a message.
TEST_F(Isentropic, NoChangeOfStateLeavesTheEfficiency) {
  for (std::int32_t e = 1; e <= 2; ++e) pl.p(5, e) = 30, pl.h(5, e) = 115.331273;
  PassData d = pl.data();
  ISNEFF(d, d, d.EPS);
  EXPECT_EQ(efficiency(2), kNotGiven);
  EXPECT_EQ(NWRNS(), 0);
}

}  // namespace
}  // namespace vorcalc
