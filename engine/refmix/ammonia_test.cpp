// The ammonia equation: its caloric check values, published saturation
// data, and the edges of its iterations.
#include "engine/refmix/ammonia.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/refmix/ammonia_equation.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/test_fixture.h"
#include "engine/base/counters.h"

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

TEST_F(Ammonia, SaturationTemperatureAndItsRange) {
  EXPECT_NEAR(NH3TSP(1.0), 239.82, 0.05);
  // Outside 0.058 < P < 111.9 atm, and from about 111.23 atm up where a
  // chord step carries T above 405.5 K (the vapour-pressure equation then
  // gives 0 and the chord could never converge): 0 after at most ITMAX
  // steps.
  for (double P : {0.0, 0.0579, 0.057999998331069946, 111.9000015258789, 120.0, 111.5}) {
    EXPECT_EQ(NH3TSP(P), 0.0) << P;
  }
  const double T = NH3TSP(100.0);
  EXPECT_GT(T, 390);
  EXPECT_NEAR(NH3PS(T), 100.0, 1e-3);
}

TEST_F(Ammonia, SaturationEdges) {
  double xl = 0, xv = 0, P = -1, VL = -1, VV = -1;
  std::int32_t ierr = 0;
  // Between 405.4 and 405.5 K: flagged, with a pressure and volumes.
  NH3SAT(405.45, xl, xv, P, VL, VV, kPure, ierr);
  EXPECT_EQ(ierr, kAmmoniaOutOfRange);
  EXPECT_GT(P, 11000);
  EXPECT_GT(VV, VL);
  EXPECT_EQ(xl, 1);
  EXPECT_EQ(xv, 1);
  // Above 405.5 K: P = 0 and no density iteration.
  VL = VV = -1;
  NH3SAT(405.6, xl, xv, P, VL, VV, kPure, ierr);
  EXPECT_EQ(ierr, kAmmoniaOutOfRange);
  EXPECT_EQ(P, 0);
  EXPECT_EQ(VL, -1);
  EXPECT_EQ(VV, -1);

  // No saturation temperature: flagged, T and the volumes untouched.
  struct Case {
    double P;  // kPa
  };
  for (const Case& c : {Case{5.0}, Case{11300.0}, Case{11335.0}, Case{20000.0}}) {
    double T = -1;
    VL = VV = -1;
    ierr = 0;
    NH3SAP(c.P, xl, xv, T, VL, VV, kPure, ierr);
    EXPECT_EQ(ierr, kAmmoniaOutOfRange) << c.P;
    EXPECT_EQ(T, -1) << c.P;
    EXPECT_EQ(VL, -1) << c.P;
    EXPECT_EQ(VV, -1) << c.P;
  }
}

// The derivative orders of NH3TRM against central differences of Q over
// tau and rho, and its cache: a higher order reads the powers of the last
// (0, 0) call.
TEST_F(Ammonia, TermDerivativesAndCache) {
  const auto Q = [](double tau, double rho) {
    double r = 0;
    NH3TRM(r, 0, 0, 500 / tau, rho);
    return r;
  };
  const double tau = 2.0, rho = 0.4, h = 1e-4;
  struct Case {
    std::int32_t I, J;
    double quotient;
  };
  const Case cases[] = {
      {1, 0, (Q(tau + h, rho) - Q(tau - h, rho)) / (2 * h)},
      {0, 1, (Q(tau, rho + h) - Q(tau, rho - h)) / (2 * h)},
      {2, 0, (Q(tau + h, rho) - 2 * Q(tau, rho) + Q(tau - h, rho)) / (h * h)},
      {0, 2, (Q(tau, rho + h) - 2 * Q(tau, rho) + Q(tau, rho - h)) / (h * h)},
      {1, 1, (Q(tau + h, rho + h) - Q(tau + h, rho - h) - Q(tau - h, rho + h) +
              Q(tau - h, rho - h)) / (4 * h * h)},
  };
  for (const Case& c : cases) {
    double r = 0, T = 500 / tau, d = rho;
    NH3TRM(r, 0, 0, T, d);
    NH3TRM(r, c.I, c.J, T, d);
    EXPECT_NEAR(r, c.quotient, 1e-5 * std::fabs(c.quotient) + 1e-4) << c.I << c.J;
  }

  // (1, 0) at another T without a new (0, 0) call: the old powers.
  double d = rho, at_tau = 0, later = 0;
  NH3TRM(at_tau, 0, 0, 500 / tau, d);
  NH3TRM(at_tau, 1, 0, 500 / tau, d);
  NH3TRM(later, 1, 0, 300.0, d);
  EXPECT_EQ(later, at_tau);

  // A tiny density is raised in the caller's variable; a negative order
  // gives 0.
  double r = 1, tiny = 1e-12;
  NH3TRM(r, 0, 0, 300.0, tiny);
  EXPECT_EQ(tiny, 1e-8);
  NH3TRM(r, -1, 0, 300.0, tiny);
  EXPECT_EQ(r, 0);

  // At tau = 1.233349778, dtau is 1e-8.
  d = rho;
  NH3TRM(r, 0, 0, 500 / 1.233349778, d);
  EXPECT_EQ(REFMIX.NH3.DTPOW[1], 1e-8);
}

TEST_F(Ammonia, IdealGasFunctions) {
  double g, s, cp, u, g10, s10, cp10, u10;
  NH3IG0(5.0, g, s, cp, u);
  NH3IG0(10.0, g10, s10, cp10, u10);
  EXPECT_EQ(g, g10);
  EXPECT_EQ(s, s10);
  EXPECT_EQ(cp, cp10);
  EXPECT_EQ(u, u10);

  // S0 = -d(t G0)/dt, CP0 = t dS0/dt, U0 = S0 + G0 - 1, by differences.
  const double T = 300, h = 1e-3;
  double gp, sp, cpp, up, gm, sm, cpm, um;
  NH3IG0(T, g, s, cp, u);
  NH3IG0(T + h, gp, sp, cpp, up);
  NH3IG0(T - h, gm, sm, cpm, um);
  EXPECT_NEAR(s, -((T + h) * gp - (T - h) * gm) / (2 * h), 1e-7);
  EXPECT_NEAR(cp, T * (sp - sm) / (2 * h), 1e-6);
  EXPECT_EQ(u, s + g - 1);
  // The ideal gas of ammonia near room temperature: cp about 35.6 kJ/(kmol K).
  EXPECT_NEAR(cp * RGAS, 35.6, 0.3);
}

// The functions of the stored sums right after NH3CAL, against central
// differences of evaluations at neighbouring states.
TEST_F(Ammonia, FunctionsOfTheStoredSums) {
  const double T = 280, V = 0.03, h = 1e-3;
  const double rho = 0.001 * 17.03 / V;
  double H, CV, CP, W;
  const auto p_at = [&](double t, double r) {
    NH3CAL(1, t, 0.001 * 17.03 / r, kPure, H, CV, CP, W);
    return NH3P(r, t);
  };
  const double dpdt = (p_at(T + h, rho) - p_at(T - h, rho)) / (2 * h);
  const double dpdrho = (p_at(T, rho + 1e-6) - p_at(T, rho - 1e-6)) / 2e-6;
  NH3CAL(1, T, V, kPure, H, CV, CP, W);
  EXPECT_NEAR(NH3TDP(rho, T), T * dpdt, 1e-5 * T * dpdt);
  EXPECT_NEAR(NH3DPD(rho, T), dpdrho, 1e-5 * dpdrho);
  const double r = 0.4882 * 17.03;
  EXPECT_NEAR(NH3CPR(rho, T, CV / r) * r, CP, 1e-12 * CP);

  double g0, s0, cp0, u0;
  NH3IG0(T, g0, s0, cp0, u0);
  EXPECT_DOUBLE_EQ(NH3SR(rho, T, s0) * r, NH3S(T, V));

  // NH3RHO finds the density back from the pressure.
  const double P = NH3P(rho, T);
  double found = 0, slope = 0;
  NH3RHO(found, P, 0.7, T, slope);
  EXPECT_NEAR(found, rho, 1e-6 * rho);
  EXPECT_NEAR(slope, NH3DPD(found, T), 1e-3 * slope);
}

TEST_F(Ammonia, FunctionsOfTemperature) {
  EXPECT_EQ(NH3SIG(202.9), -9.9999);
  EXPECT_EQ(NH3SIG(401.1), -9.9999);
  EXPECT_NEAR(NH3SIG(203.0), 0.090301 * std::pow(1 - 203 / 405.5, 1.0862), 1e-15);
  EXPECT_NEAR(NH3SIG(401.0), 0.090301 * std::pow(1 - 401 / 405.5, 1.0862), 1e-15);
  EXPECT_EQ(NH3PS(405.6), 0);
  EXPECT_EQ(NH3DPS(405.45), 0);
  // The slope of the second set against the first set's pressure.
  const double slope = (NH3PS(300.01) - NH3PS(299.99)) / 0.02;
  EXPECT_NEAR(NH3DPS(300.0), slope, 0.005 * slope);
}

}  // namespace
}  // namespace vorcalc::refmix
