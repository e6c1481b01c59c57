// CSD mixture parameters: the combining rules, the temperature
// derivatives against difference quotients, and the ideal-gas integrals.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/refmix/csdmix.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix::csdmix_test {
namespace {

class Csdmix : public RefmixTest {};

constexpr std::int32_t kR22 = 7, kR32 = 9, kR134A = 18;

TEST_F(Csdmix, PureR134aIsItsOwnRecord) {
  place_mixture({kR134A});
  double a = 0, b = 0;
  CSDMIX(2, 250.0, Composition{1, 0, 0, 0, 0}, a, b);
  // By hand from the record: a = 3582.1714 exp(-0.0028111362*250
  // - 1.4467888e-6*250^2) = 1620.54223, b = 0.14175031 - 0.0001627631*250
  // - 6.2893264e-8*250^2 = 0.097128706
  const double a_hand = 3582.1714 * std::exp(-0.0028111362 * 250 - 1.4467888e-6 * 62500);
  const double b_hand = 0.14175031 - 0.0001627631 * 250 - 6.2893264e-8 * 62500;
  EXPECT_NEAR(a, 1620.54223, 1e-5);
  EXPECT_DOUBLE_EQ(a, a_hand);
  EXPECT_DOUBLE_EQ(b, b_hand);
  EXPECT_DOUBLE_EQ(REFMIX.CSD.DADT, a_hand * (-0.0028111362 - 2 * 1.4467888e-6 * 250));
  EXPECT_DOUBLE_EQ(REFMIX.CSD.DBDT, -0.0001627631 - 2 * 6.2893264e-8 * 250);
  EXPECT_DOUBLE_EQ(REFMIX.CSD.D2BDT2, 2 * -6.2893264e-8);
}

// a(T) of the binary with a temperature-dependent interaction parameter.
double amix(double T, const Composition& x) {
  double a = 0, b = 0;
  CSDMIX(0, T, x, a, b);
  return a;
}

TEST_F(Csdmix, DerivativesOfAMatchDifferenceQuotientsWithASlopedPair) {
  PairTable f0{}, f1{};
  f0(1, 2) = -0.016;
  f1(1, 2) = 0.0002;  // as fitted for R32/R125; large enough to matter
  place_mixture({kR32, kR134A, kR22}, kModelCsd, f0, f1);
  const Composition x{0.3, 0.5, 0.2, 0, 0};
  for (double T : {220.0, 273.15, 330.0}) {
    SCOPED_TRACE(T);
    double a = 0, b = 0;
    CSDMIX(2, T, x, a, b);
    const double dadt = REFMIX.CSD.DADT, d2adt2 = REFMIX.CSD.D2ADT2;
    const double h = 1e-3;
    const double q1 = (amix(T + h, x) - amix(T - h, x)) / (2 * h);
    const double q2 = (amix(T + h, x) - 2 * amix(T, x) + amix(T - h, x)) / (h * h);
    EXPECT_NEAR(dadt, q1, 1e-6 * std::fabs(q1));
    EXPECT_NEAR(d2adt2, q2, 1e-6 * std::fabs(q2) + 1e-6);
  }
}

TEST_F(Csdmix, DbdtKeepsItsLinearRule) {
  place_mixture({kR32, kR134A});
  const Composition x{0.4, 0.6, 0, 0, 0};
  double a = 0, b = 0;
  CSDMIX(1, 250.0, x, a, b);
  const double linear = 0.4 * (-7.5238102e-5 - 2 * 5.301071e-8 * 250) +
                        0.6 * (-0.0001627631 - 2 * 6.2893264e-8 * 250);
  EXPECT_DOUBLE_EQ(REFMIX.CSD.DBDT, linear);
}

TEST_F(Csdmix, EdgeCases) {
  struct Case {
    const char* what;
    std::initializer_list<std::int32_t> fluids;
    Composition x;
    double f0;
  };
  const Case cases[] = {
      {"no interaction: the geometric mean", {kR32, kR134A}, {0.4, 0.6}, 0.0},
      {"with interaction", {kR32, kR134A}, {0.4, 0.6}, -0.01},
      {"equal fluids: b_ij = b up to the power 0.33333", {kR22, kR22}, {0.5, 0.5}, 0.0},
  };
  const double T = 260.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    REFMIX = RefmixState{};
    PairTable f0{};
    f0(1, 2) = c.f0;
    place_mixture(c.fluids, kModelCsd, f0);
    double a = 0, b = 0;
    CSDMIX(0, T, c.x, a, b);
    const CsdResults& r = REFMIX.CSD;
    const double x1 = c.x[0], x2 = c.x[1];
    const double a_hand = x1 * x1 * r.AI[0] + x2 * x2 * r.AI[1] +
                          2 * (1 - c.f0) * x1 * x2 * std::sqrt(r.AI[0] * r.AI[1]);
    EXPECT_NEAR(a, a_hand, 1e-12 * a);
    if (r.AI[0] == r.AI[1]) {
      EXPECT_NEAR(a, r.AI[0], 1e-12 * a);
      // b_ij = ((2 b^0.33333)/2)^3 = b^0.99999, not b: the rule's power is 0.33333.
      const double bij = std::pow(r.BI[0], 3 * 0.33333);
      EXPECT_NEAR(b, 0.5 * r.BI[0] + 0.5 * bij, 1e-12 * b);
      EXPECT_GT(std::fabs(bij - r.BI[0]), 1e-6 * r.BI[0]);
    }
  }
}

TEST_F(Csdmix, IdealGasIntegrals) {
  place_mixture({kR22, kR134A});
  REFMIX.SETUP.TREF = {250.0, 260.0};
  const Composition x{0.5, 0.5};
  double a = 0, b = 0;
  CSDMIX(1, 250.0, x, a, b);
  EXPECT_EQ(REFMIX.CSD.S0I[0], 0.0);  // T = T0 exactly
  // H0I of R22 at 250 K: 21.9839*250 + 0.1277439*250^2/2 - 4.788723e-5*250^3/3.
  EXPECT_NEAR(REFMIX.CSD.H0I[0], 5495.975 + 3991.996875 - 249.41265625, 1e-9);

  // IQ = 4 refreshes CP0I and leaves H0I and S0I of the previous call.
  const auto h0 = REFMIX.CSD.H0I;
  const auto s0 = REFMIX.CSD.S0I;
  CSDMIX(4, 300.0, x, a, b);
  EXPECT_EQ(REFMIX.CSD.H0I, h0);
  EXPECT_EQ(REFMIX.CSD.S0I, s0);
  EXPECT_NEAR(REFMIX.CSD.CP0I[0], 55.9972193, 1e-9);  // 21.9839 + 0.1277439*300 - 4.788723e-5*300^2

  // S0I is the integral of (cp0 - R)/T from T0 (Simpson's rule, 2000 panels).
  CSDMIX(1, 300.0, x, a, b);
  const double t0 = 260.0, t1 = 300.0;
  const int n = 2000;
  double sum = 0;
  for (int k = 0; k <= n; ++k) {
    const double t = t0 + (t1 - t0) * k / n;
    const double cp = 19.4006 + 0.258531 * t - 0.000129665 * t * t;
    const double w = (k == 0 || k == n) ? 1 : (k % 2 ? 4 : 2);
    sum += w * (cp - RGAS) / t;
  }
  EXPECT_NEAR(REFMIX.CSD.S0I[1], sum * (t1 - t0) / (3 * n), 1e-7);
}

TEST_F(Csdmix, NoComponentsGiveZeroAndLeaveTheComponentValues) {
  place_mixture({kR22});
  double a = 0, b = 0;
  CSDMIX(2, 250.0, Composition{1}, a, b);
  const double ai = REFMIX.CSD.AI[0];
  REFMIX.SETUP.NC = 0;
  CSDMIX(2, 300.0, Composition{1}, a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(REFMIX.CSD.DADT, 0);
  EXPECT_EQ(REFMIX.CSD.D2ADT2, 0);
  EXPECT_EQ(REFMIX.CSD.AI[0], ai);
}

}  // namespace
}  // namespace vorcalc::refmix::csdmix_test
