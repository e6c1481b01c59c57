// The density search on the MBWR equations: phase choices, starts above
// the critical point, the bisection and its messages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/refmix/mbwr.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix {
namespace {

class MbwrDensity : public RefmixTest {
 protected:
  void SetUp() override {
    RefmixTest::SetUp();
    ASSERT_TRUE(place_pure_ecs(18));
    double ps, rl, rv;
    SATF(0.0, ps, rl, rv);
    SAT0(0.0, ps, rl, rv);
  }
  static double pressure(double rho, double T) {
    double p, dp, g;
    MBWROW(p, rho, T, dp, g);
    return p;
  }
};

TEST_F(MbwrDensity, PhaseChoices) {
  // At 300 K R134A boils at about 7.0 bar (saturated densities about 11.8
  // and 0.33 mol/L).
  struct Case {
    double P;
    std::int32_t kph;
    bool liquid;
  };
  const Case cases[] = {
      {20.0, 1, true}, {20.0, 0, true},   // compressed liquid
      {3.0, 2, false}, {3.0, 0, false},   // superheated vapour
      {3.0, 1, true},                     // superheated liquid, asked for
      {-50.0, 1, true},                   // liquid under tension, asked for
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.P << " bar, KPH " << c.kph);
    const double rho = RHOF(c.P, 0.0, 300.0, c.kph);
    EXPECT_NEAR(pressure(rho, 300.0), c.P, 1e-5 * std::fabs(c.P));
    if (c.liquid) {
      EXPECT_GT(rho, 10.0);
    } else {
      EXPECT_LT(rho, 0.33);
    }
    // The reference block holds the same equation here.
    EXPECT_NEAR(RHOFR(c.P, 0.0, 300.0, c.kph), rho, 1e-9 * rho);
  }
  // A given start with KPH 0 finds the root near it.
  const double rho = RHOF(3.0, 0.1, 300.0, 0);
  EXPECT_LT(rho, 0.33);
  EXPECT_TRUE(lines().empty());
}

TEST_F(MbwrDensity, AboveTheCriticalTemperature) {
  // Vapour below Pc starts from the ideal gas; the result is the one root.
  const double gas = RHOF(10.0, 0.0, 400.0, 2);
  EXPECT_NEAR(pressure(gas, 400.0), 10.0, 1e-5);
  EXPECT_LT(gas, 0.5);
  // Above Pc each call starts from the last density (2 rhoc the first
  // time): different starts, one answer within the tolerances.
  REFMIX.KEPT.rhof_last = 0;
  const double first = RHOF(60.0, 0.0, 400.0, 1);
  EXPECT_EQ(REFMIX.KEPT.rhof_last, first);
  REFMIX.KEPT.rhof_last = 1.0;
  const double second = RHOF(60.0, 0.0, 400.0, 1);
  EXPECT_NEAR(second, first, 1e-5 * first);
  EXPECT_NEAR(pressure(first, 400.0), 60.0, 6e-5);
  EXPECT_TRUE(lines().empty());
}

TEST_F(MbwrDensity, BisectionMessages) {
  struct Case {
    double P, T;
    std::int32_t kph;
    const char* line;
  };
  const Case cases[] = {
      // Above any pressure the equation reaches below 1.25 times its
      // highest density: the bracket closes at its top.
      {1e9, 300.0, 0, " RHOF failed at T =  300.000 P = 0.1000000E+10     "},
      // A tension asked of the vapour side: every vapour pressure is above
      // it, the lower bound stays 0 and the halvings run out.
      {-50.0, 280.0, 0, " RHOF halted at T =  280.000 P = -50.00000         "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::size_t before = lines().size();
    const double rho = RHOF(c.P, 0.0, c.T, c.kph);
    EXPECT_GE(rho, 0);
    const std::vector<std::string> got = lines();
    ASSERT_EQ(got.size(), before + 1);
    EXPECT_EQ(got.back(), c.line);
  }
  // RHOFR writes the same lines.
  RHOFR(1e9, 0.0, 300.0, 0);
  EXPECT_EQ(lines().back(), " RHOF failed at T =  300.000 P = 0.1000000E+10     ");
}

}  // namespace
}  // namespace vorcalc::refmix
