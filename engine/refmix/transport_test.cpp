// Hard-sphere terms, the reference fluid's transport functions and the
// critical enhancement of its conductivity.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "engine/refmix/mbwr.h"
#include "engine/refmix/test_fixture.h"
#include "engine/refmix/transport.h"

namespace vorcalc::refmix {
namespace {

// The dilute limit of the one-component Enskog term is sqrt(M)/s^2 (the
// contact value tends to 1): by hand, sqrt(4)/2^2 = 0.5, sqrt(1)/1 = 1,
// sqrt(100.5)/0.7^2 = 20.4589.
TEST(Enskog, OneComponentTendsToTheDiluteLimit) {
  struct Case {
    double s, m, x, limit;
  };
  const Case cases[] = {{2, 4, 1, 0.5}, {1, 1, 1, 1}, {0.7, 100.5, 1, 20.4589}};
  for (const auto& c : cases) {
    double eta = 0;
    ENSKG1(0, 1e-9, c.s, c.m, c.x, eta);
    EXPECT_NEAR(eta, c.limit, 1e-4 * c.limit) << c.s;
  }
}

// For one component the mixture's linear system reduces to the single
// fluid's closed form, at every density up to dense liquid packings.
TEST(Enskog, MixtureOfOneEqualsTheSingleFluid) {
  const double densities[] = {1e-6, 0.05, 0.3, 0.6, 0.9};
  for (double rho : densities) {
    PairDiameters sig{};
    sig[0][0] = 1;
    double mix = 0, one = 0;
    ENSKGM(1, rho, sig, {1}, {1}, mix);
    ENSKG1(0, rho, 1.0, 1.0, 1.0, one);
    EXPECT_NEAR(mix, one, 1e-12 * one) << rho;
    EXPECT_GT(one, 0) << rho;
  }
}

// Two identical species are one fluid whatever the split.
TEST(Enskog, IdenticalComponentsAreOneFluid) {
  PairDiameters sig{};
  for (auto& row : sig) row.fill(1.2);
  double mix = 0, one = 0;
  ENSKGM(2, 0.4, sig, {3, 3}, {0.3, 0.7}, mix);
  ENSKG1(0, 0.4, 1.2, 3.0, 1.0, one);
  EXPECT_NEAR(mix, one, 1e-10 * one);
}

// Beyond close packing the contact values are undefined: no value.
TEST(Enskog, PackingBeyondCloseGivesZero) {
  PairDiameters sig{};
  sig[0][0] = 1;
  double mix = 1, one = 1;
  ENSKGM(1, 2.0, sig, {1}, {1}, mix);  // xi3 = 1.047
  ENSKG1(0, 2.0, 1.0, 1.0, 1.0, one);
  EXPECT_EQ(mix, 0);
  EXPECT_EQ(one, 0);
}

// The correlation against the classic Lennard-Jones tables (Hirschfelder,
// Curtiss and Bird, 1954): T* = 1: 1.439 and 1.587; T* = 2: 1.075 and
// 1.175; T* = 5: 0.8422 and 0.9268. The fit holds within 0.5 %.
TEST(Omegan, MatchesTheLennardJonesTables) {
  struct Case {
    int l;
    double tstar, table;
  };
  const Case cases[] = {{1, 1, 1.439}, {2, 1, 1.587}, {1, 2, 1.075},
                        {2, 2, 1.175}, {1, 5, 0.8422}, {2, 5, 0.9268}};
  for (const auto& c : cases)
    EXPECT_NEAR(OMEGAN(c.l, c.l, c.tstar), c.table, 0.005 * c.table) << c.l << " " << c.tstar;
  // By hand: 1.16145 + 0.52487 e^-0.7732 + 2.16178 e^-2.43787 = 1.592520.
  EXPECT_NEAR(OMEGAN(2, 2, 1.0), 1.592520, 1e-6);
}

TEST(Quartc, XToTheFourthLessOne) {
  QuarticRoots r{};
  std::int32_t iflag = -1;
  QUARTC(0, 0, 0, -1, r, iflag);
  EXPECT_EQ(iflag, 0);
  const std::complex<float> expected[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int k = 0; k < 4; ++k) EXPECT_LT(std::abs(r[k] - expected[k]), 1e-6f) << k;
}

// (x^2 - 1)(x^2 - 4) = x^4 - 5x^2 + 4: four real roots, a resolvent cubic
// with three real roots.
TEST(Quartc, ThreeRealResolventRootsLeaveTheRootsAlone) {
  QuarticRoots r{};
  r.fill({7, 7});
  std::int32_t iflag = 0;
  QUARTC(0, -5, 0, 4, r, iflag);
  EXPECT_EQ(iflag, 1);
  for (const auto& root : r) EXPECT_EQ(root, std::complex<float>(7, 7));
}

// A quartic with two real roots and a conjugate pair, (x - 2)(x + 3)(x^2 +
// 2x + 5) = x^4 + 3x^3 + x^2 - 7x - 30: roots 2, -3, -1 +- 2i.
TEST(Quartc, RealPairAndConjugatePair) {
  QuarticRoots r{};
  std::int32_t iflag = -1;
  QUARTC(3, 1, -7, -30, r, iflag);
  EXPECT_EQ(iflag, 0);
  for (const auto& root : r) {
    const std::complex<double> x(root.real(), root.imag());
    const auto value = x * x * x * x + 3.0 * x * x * x + x * x - 7.0 * x - 30.0;
    EXPECT_LT(std::abs(value), 1e-4) << root;
  }
}

class ReferenceTransport : public RefmixTest {
 protected:
  void SetUp() override {
    RefmixTest::SetUp();
    // R134A on itself: the reduction ratios of the MBWR routines are 1.
    ASSERT_TRUE(place_pure_ecs(18));
    REFMIX.ECS.FREF = REFMIX.ECS.HREF = 1;
  }
};

// Dense terms vanish at zero density and the enhancement is 0 where the
// model stops: above 30 mol/L and at the reference temperature.
TEST_F(ReferenceTransport, TermsVanishAtTheirLimits) {
  EXPECT_EQ(ETADNS(0, 300), 0);
  EXPECT_LT(ETADNS(1e-6, 300), ETADNS(1e-3, 300));
  EXPECT_EQ(LAMDNS(0, 300), 0);
  EXPECT_EQ(CRTLAM(30.0001, 300, 2e9, 1.5), 0);
  const double tref = 374.255 * 1.5;
  EXPECT_EQ(CRTLAM(5, tref, 2e9, 1.5), 0);
}

// R134A on the reference fluid's own terms against published values
// (without the critical enhancement, negligible at these states): density
// from the equation of Tillner-Roth and Baehr (J. Phys. Chem. Ref. Data 23,
// 657, 1994; 1294.8 kg/m3 for the saturated liquid at 0 C, as in the NIST
// Chemistry WebBook), viscosity from the correlation of Huber, Laesecke and
// Perkins (Ind. Eng. Chem. Res. 42, 3163, 2003), conductivity from Perkins,
// Laesecke and Nieto de Castro (Fluid Phase Equilib. 80, 1992), as
// tabulated for R-134a in the ASHRAE Handbook, Fundamentals,
// thermophysical properties of refrigerants.
//   state                       density  viscosity   conductivity
//   gas, 300 K, 100 kPa         0.0409   11.9 uPa s  14.0 mW/(m K)
//   saturated liquid, 0 C       12.69    267 uPa s   92.0 mW/(m K)
// The tolerances catch a 5 % error. (The dense viscosity term once gave
// 285.8 uPa s for the liquid, 7 % above the published value: its
// coefficients did not reproduce that correlation, and are now our fit to
// it.)
TEST_F(ReferenceTransport, AgreesWithPublishedValues) {
  struct Case {
    double p, t;
    std::int32_t kph;
    double rho, eta, eta_tol, lam, lam_tol;
  };
  const Case cases[] = {{1.0, 300, 2, 0.0409, 11.9e-6, 0.03, 14.0e-3, 0.03},
                        {2.93, 273.15, 1, 12.69, 267e-6, 0.04, 92.0e-3, 0.04}};
  for (const auto& c : cases) {
    const double rho = RHOFR(c.p, 0, c.t, c.kph);
    ASSERT_NEAR(rho, c.rho, 0.002 * c.rho) << c.t;
    double cp, cv, eta, lam;
    REFTRN(rho, c.t, cp, cv, eta, lam);
    EXPECT_NEAR(eta, c.eta, c.eta_tol * c.eta) << c.t;
    EXPECT_NEAR(lam, c.lam, c.lam_tol * c.lam) << c.t;
    EXPECT_GT(cp, cv) << c.t;
  }
}

// The ideal-gas heat capacity of R134A at 300 K is 87.0 kJ/(kmol K)
// (0.853 kJ/(kg K) times 102.03); the gas at 1 bar lies a little above it,
// and its cp - cv exceeds R by the attraction of the molecules (some 10 %
// with the second virial coefficient of about -0.45 L/mol).
TEST_F(ReferenceTransport, HeatCapacityOfTheGas) {
  double cp, cv, eta, lam;
  REFTRN(RHOFR(1.0, 0, 300, 2), 300, cp, cv, eta, lam);
  EXPECT_NEAR(cp, 88.5, 1.5);
  EXPECT_GT(cp - cv, 8.314);
  EXPECT_LT(cp - cv, 1.2 * 8.314);
}

// Near the critical point the enhancement is positive and grows towards
// it along the critical isochore (5.0167 mol/L).
TEST_F(ReferenceTransport, EnhancementGrowsTowardsTheCriticalPoint) {
  const double qd = 1 / 5.0e-10;
  double last = 0;
  for (double t : {400.0, 380.0, 376.0}) {
    const double lam = CRTLAM(5.0167, t, qd, 1.5);
    EXPECT_GT(lam, last) << t;
    last = lam;
  }
}

}  // namespace
}  // namespace vorcalc::refmix
