#include "engine/water_ifc67/regions.h"

#include <cmath>

#include "engine/water_ifc67/guard.h"
#include "engine/water_ifc67/iterate.h"
#include "engine/water_ifc67/reduced.h"
#include "engine/water_ifc67/region1.h"
#include "engine/water_ifc67/test_messages.h"

namespace vorcalc::ifc67 {
namespace {

using Regions = MessageFile;

// The verified values of the formulation with this library's constants.
TEST_F(Regions, CheckValues) {
  struct Case {
    const char* what;
    double got, want, tol;
  };
  const Case cases[] = {
      {"v1(1000 bar, 350 C)", VAPOV1(1000.0, 350.0), 0.0013147825772, 1e-12},
      {"v2(165.3512406 bar, 350 C)", VAPOV2(165.3512406, 350.0), 0.008799105446, 1e-11},
      {"s3 at the critical point", VAPOS3(0.00317, 374.15), 4.4428648878, 1e-9},
      {"v1(100 bar, 100 C)", VAPOV1(100.0, 100.0), 1.0386106e-3, 1e-10},
      {"h1(100 bar, 100 C)", VAPOH1(100.0, 100.0), 426.504, 1e-3},
      {"s1(100 bar, 100 C)", VAPOS1(100.0, 100.0), 1.29919, 1e-5},
      {"h1 at the triple point", VAPOH1(0.006112444, 0.01), 0.0006, 5e-5},
      {"s1 at the triple point", VAPOS1(0.006112444, 0.01), 0.0, 5e-6},
      {"v2(1 bar, 200 C)", VAPOV2(1.0, 200.0), 2.172328, 1e-6},
      {"h2(1 bar, 200 C)", VAPOH2(1.0, 200.0), 2875.357, 1e-3},
      {"s2(1 bar, 200 C)", VAPOS2(1.0, 200.0), 7.83495, 1e-5},
      {"v2(100 bar, 500 C)", VAPOV2(100.0, 500.0), 3.275978e-2, 1e-8},
      {"h2(100 bar, 500 C)", VAPOH2(100.0, 500.0), 3374.60, 1e-2},
      {"p3(0.0017, 360 C)", VAPOP3(0.0017, 360.0), 248.906, 1e-3},
      {"h3(0.0017, 360 C)", VAPOH3(0.0017, 360.0), 1701.69, 1e-2},
      {"p3 on the boundary at 400 C", VAPOP3(VAPOV2(VAPOPL(400.0), 400.0), 400.0), 242.396, 1e-3},
      {"h3 on the boundary at 400 C", VAPOH3(VAPOV2(VAPOPL(400.0), 400.0), 400.0), 2628.310, 1e-3},
      {"h2 on the boundary at 400 C", VAPOH2(VAPOPL(400.0), 400.0), 2628.372, 1e-3},
      {"h3 at the critical point", VAPOH3(0.00317, 374.15), 2107.4, 0.05},
      {"p3 at the critical point", VAPOP3(0.00317, 374.15), 221.2, 1e-4},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.got, c.want, c.tol) << c.what;
}

TEST_F(Regions, BoundaryBetweenRegions2And3) {
  EXPECT_NEAR(VAPOPL(350.0), 165.3512406, 1e-6);
  EXPECT_NEAR(VAPOPL(590.0), 1000.0, 1e-6);
  EXPECT_NEAR(VAPOPL(400.0), 242.37, 0.005);
  for (double t = 350.0; t <= 590.0; t += 20.0) EXPECT_NEAR(VAPOTL(VAPOPL(t)), t, 1e-9) << t;
  EXPECT_NEAR(VAPOTL(165.3512406), 350.0, 1e-6);
}

// The library's additive constants ride on every enthalpy and entropy,
// and bring the saturated liquid at the triple point to u = 0, s = 0.
TEST_F(Regions, AdditiveConstants) {
  const double dh = 70.1204 * 1.041659047737673e-08;
  const double ds = 0.1083275143 * 1.592682542006834e-06;
  const double th = theta_of(0.01);
  const auto z = zeta1<EngineGuard, false>(Jet<false>::var_x(0.006112444 / 221.2),
                                           Jet<false>::var_y(th));
  EXPECT_NEAR(VAPOH1(0.006112444, 0.01) - 70.1204 * (z.v - th * z.y), dh, 1e-13);
  EXPECT_NEAR(VAPOS1(0.006112444, 0.01) - 0.1083275143 * -z.y, ds, 1e-15);
  EXPECT_NEAR(VAPOU1(0.006112444, 0.01), 0.0, 1e-9);
  EXPECT_NEAR(VAPOS1(0.006112444, 0.01), 0.0, 1e-10);
}

// c_p is (∂h/∂T)_p in every region.
TEST_F(Regions, HeatCapacityIsTheTemperatureDerivativeOfEnthalpy) {
  struct Case {
    double p, t;
  };
  const double d = 1e-3;
  for (const Case c : {Case{1.0, 20.0}, Case{100.0, 300.0}, Case{1000.0, 340.0}}) {
    const double numeric = (VAPOH1(c.p, c.t + d) - VAPOH1(c.p, c.t - d)) / (2 * d);
    EXPECT_NEAR(VAPOCP1(c.p, c.t) / numeric, 1.0, 1e-6) << c.p << " " << c.t;
  }
  for (const Case c : {Case{1.0, 200.0}, Case{100.0, 500.0}, Case{200.0, 700.0}}) {
    const double numeric = (VAPOH2(c.p, c.t + d) - VAPOH2(c.p, c.t - d)) / (2 * d);
    EXPECT_NEAR(VAPOCP2(c.p, c.t) / numeric, 1.0, 1e-6) << c.p << " " << c.t;
  }
  // Region 3 along an isobar: v(T) from p3(v, T) = p.
  for (const Case c : {Case{250.0, 380.0}, Case{300.0, 400.0}, Case{200.0, 360.0}}) {
    auto h_at = [&](double t) {
      double v1 = 0.0013, v2 = 0.0088;
      const double v = VAPOROOT(VAPOP3, t, c.p, v1, v2, 1e-14);
      return VAPOH3(v, t);
    };
    double v1 = 0.0013, v2 = 0.0088;
    const double v = VAPOROOT(VAPOP3, c.t, c.p, v1, v2, 1e-14);
    const double numeric = (h_at(c.t + d) - h_at(c.t - d)) / (2 * d);
    EXPECT_NEAR(VAPOCP3(v, c.t) / numeric, 1.0, 1e-5) << c.p << " " << c.t;
  }
}

TEST_F(Regions, RepeatedPointIsNotEvaluatedAgain) {
  const double h = VAPOH1(10.0, 100.0);
  const auto n = VAPOCACHE.reg1.evaluations;
  EXPECT_EQ(VAPOH1(10.0, 100.0), h);
  EXPECT_EQ(VAPOS1(10.0, 100.0), VAPOCACHE.reg1.s);
  EXPECT_EQ(VAPOCACHE.reg1.evaluations, n);
  // The regions keep their points apart.
  VAPOH2(1.0, 200.0);
  VAPOP3(0.002, 380.0);
  EXPECT_EQ(VAPOCACHE.reg1.first, 10.0);
  EXPECT_EQ(VAPOCACHE.reg1.evaluations, n);
}

TEST_F(Regions, RangeReports) {
  VAPOREG1(1100.0, 360.0);
  VAPOREG1(1100.0, 360.0);  // cached: no second report
  VAPOREG1(1000.005, 100.0);
  VAPOREG1(1000.02, 100.0);
  VAPOREG2(0.006112444 * 0.99998, 20.0);
  VAPOREG2(100.0, 800.0 * 1.00002);
  VAPOREG3(0.0013, 360.0);
  VAPOREG3(0.005, 349.999);  // within 0.99999 of the lower bound
  VAPOREG3(0.005, 349.99);
  const auto got = lines();
  const std::vector<std::string> want = {
      " *** VAPOFTN-ERROR: Out of range, P=  0.11000000D+04, T=  0.36000000D+03 ***",
      " *** VAPOFTN-ERROR: Out of range, P=  0.11000000D+04, T=  0.36000000D+03 ***",
      " *** VAPOFTN-ERROR: Out of range, P=  0.10000200D+04, T=  0.10000000D+03 ***",
      " *** VAPOFTN-ERROR: Out of range, P=  0.61123218D-02, T=  0.20000000D+02 ***",
      " *** VAPOFTN-ERROR: Out of range, P=  0.10000000D+03, T=  0.80001600D+03 ***",
      " *** VAPOFTN-ERROR: Out of range, V=  0.13000000D-02, T=  0.36000000D+03 ***",
      " *** VAPOFTN-ERROR: Out of range, V=  0.50000000D-02, T=  0.34999000D+03 ***",
  };
  EXPECT_EQ(got, want);
  EXPECT_EQ(VAPOCTL.error_count, 7);
  // Reported points are evaluated all the same.
  EXPECT_GT(VAPOCACHE.reg3.a, 0.0);
}

// The near-critical terms count only below 374.15 °C and 0.00317 m3/kg:
// they vanish smoothly at the critical isotherm, and are cut off at the
// critical volume (inside the two-phase region below 374.15 °C).
TEST_F(Regions, NearCriticalTerms) {
  EXPECT_NEAR(VAPOP3(0.002, 374.15 - 1e-9), VAPOP3(0.002, 374.15 + 1e-9), 1e-6);
  const double inside = VAPOP3(0.00317 * (1 - 1e-12), 360.0);
  const double outside = VAPOP3(0.00317 * (1 + 1e-12), 360.0);
  EXPECT_NEAR(inside - outside, 10.0, 0.5);
}

// A logarithm of a non-positive argument goes through the engine's guarded
// logarithm: a counted warning, and the value of |β|.
TEST_F(Regions, GuardedLogarithm) {
  const double s = VAPOS2(-1.0, 200.0);
  EXPECT_NEAR(s, VAPOS2(1.0, 200.0), 20.0);
  EXPECT_EQ(NWRNS(), 1);
  const auto got = lines();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], " *** VAPOFTN-ERROR: Out of range, P= -0.10000000D+01, T=  0.20000000D+03 ***");
  EXPECT_EQ(got[1], "  *** WARNING: natural logarithm of a negative number ***");
}

TEST_F(Regions, TransportProperties) {
  // The 1975 viscosity at 20 °C and 998.2 kg/m3.
  EXPECT_NEAR(VAPODV(1.0 / 998.2, 20.0), 1002.75e-6, 0.005e-6);
  // Steam at 1 bar, 200 °C: 16.2 µPa s by the 1975 release.
  EXPECT_NEAR(VAPODV(VAPOV2(1.0, 200.0), 200.0), 16.18e-6, 0.05e-6);
  // The conductivity correlation, W/(m K), in each of its temperature bands.
  EXPECT_NEAR(VAPOTC(1.0 / 998.2, 20.0), 0.6163888836510394, 1e-14);
  EXPECT_NEAR(VAPOTC(1.0 / 600.0, 320.0), 0.4455551518182163, 1e-14);
  EXPECT_NEAR(VAPOTC(1.0 / 500.0, 400.0), 0.3744271252331964, 1e-14);
  EXPECT_NEAR(VAPOTC(2.17232825435, 200.0), 0.03318214492910648, 1e-15);
}

}  // namespace
}  // namespace vorcalc::ifc67
