// The ammonia equation: its caloric check values, published saturation
// data, and the edges of its iterations.
#include "refmix/ammonia.h"

#include <gtest/gtest.h>

#include <cmath>

#include "refmix/ammonia_equation.h"
#include "refmix/properties.h"
#include "refmix/test_fixture.h"
#include "shell/counters.h"

namespace vorcalc::refmix {
namespace {

constexpr std::int32_t kNH3 = 38;
const Composition kPure{1};

class Ammonia : public RefmixTest {
 protected:
  void SetUp() override {
    RefmixTest::SetUp();
    place_mixture({kNH3}, kModelAmmonia);
  }
};

// Agreement to 7 significant digits.
void expect_digits(double value, double expected) {
  EXPECT_NEAR(value, expected, 5e-7 * std::fabs(expected)) << "expected " << expected;
}

TEST_F(Ammonia, CaloricCheckValues) {
  struct Case {
    double T, V, H, CV, CP, W;
  };
  const Case cases[] = {
      {300, 20, 9985.8592, 28.276428, 37.234650, 433.63694},
      {250, 0.025, -14497.608, 50.401924, 74.988056, 1666.5035},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.T);
    double H = 0, CV = 0, CP = 0, W = 0;
    HCVCPW(1, c.T, c.V, kPure, H, CV, CP, W);
    expect_digits(H, c.H);
    expect_digits(CV, c.CV);
    expect_digits(CP, c.CP);
    expect_digits(W, c.W);
  }
}

TEST_F(Ammonia, SaturationAgainstPublishedTables) {
  // Published saturation pressures (kPa) and, at 0 and 40 C, the densities
  // of both phases (kg/m3).
  struct Case {
    double T, P, rho_l, rho_v;
  };
  const Case cases[] = {
      {253.15, 190.08, 0, 0},
      {273.15, 429.38, 638.57, 3.4567},
      {293.15, 857.48, 0, 0},
      {313.15, 1555.4, 579.44, 12.034},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.T);
    double xl = 0, xv = 0, P = 0, VL = 0, VV = 0;
    std::int32_t ierr = 5;
    NH3SAT(c.T, xl, xv, P, VL, VV, kPure, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(xl, 1);
    EXPECT_EQ(xv, 1);
    EXPECT_NEAR(P, c.P, 1e-3 * c.P);
    if (c.rho_l > 0) {
      EXPECT_NEAR(17.03 / VL, c.rho_l, 2e-3 * c.rho_l);
      EXPECT_NEAR(17.03 / VV, c.rho_v, 2e-3 * c.rho_v);
    }
    // NH3SAP inverts it.
    double T = 0, vl = 0, vv = 0;
    NH3SAP(P, xl, xv, T, vl, vv, kPure, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(T, c.T, 0.01);
  }
}

TEST_F(Ammonia, LatentHeatAtZeroCelsius) {
  double xl, xv, P, VL, VV;
  std::int32_t ierr;
  NH3SAT(273.15, xl, xv, P, VL, VV, kPure, ierr);
  double hl, hv, cv, cp, w;
  NH3CAL(1, 273.15, VL, kPure, hl, cv, cp, w);
  NH3CAL(1, 273.15, VV, kPure, hv, cv, cp, w);
  EXPECT_NEAR((hv - hl) / 17.03, 1262, 0.005 * 1262);
}

TEST_F(Ammonia, NormalBoilingPoint) {
  EXPECT_NEAR(NH3TSP(1.0), 239.82, 0.05);
}

}  // namespace
}  // namespace vorcalc::refmix
