// Interaction parameters: the fitted pairs, the estimates from dipole
// moments and sizes, the tables of all pairs, and the refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/refmix/interaction.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix::interaction_test {
namespace {

class Interaction : public RefmixTest {};

constexpr std::int32_t kR13B1 = 4, kR134 = 17, kR22 = 7, kR32 = 9, kR114 = 11, kR125 = 16,
                       kR134A = 18, kR152A = 23, kR236EA = 29, kNH3 = 38;

TEST_F(Interaction, KijestHandsOutFittedPairsAndEstimates) {
  struct Case {
    std::int32_t a, b;
    double f0, f1;
  };
  // Fitted: R22/R134A 0.009; R32/R125 -0.016 with 0.0002/K. Estimated:
  // R22/R32 by hand from mu/b at 0.75 Tc (R22 1.458 D, b(276.975 K);
  // R32 1.978 D, b(263.52 K)): X = 11.0118903, f0 = 0.0131776365.
  // Ammonia's pairs the same way, NH3 1.47 D over its fitted b(304.05 K) =
  // 0.0323141646 m3/kmol, mu/b = 45.4908866: with R22 (mu/b 19.5593955)
  // X = 20.1958538, f0 = 0.0553914477; with R32 (36.3069231) X = -6.6001903,
  // the branch for X < 0, f0 = -0.0026531929; with R134A (2.058 D over
  // b(280.725 K) = 0.0911022391, 22.5900046) X = 15.3468793, f0 = 0.0311959784.
  const Case cases[] = {
      {kR22, kR134A, 0.009, 0},
      {kR32, kR125, -0.016, 0.0002},
      {kR125, kR32, -0.016, 0.0002},
      {kR22, kR32, 0.013177636477550804, 0},
      {kR22, kNH3, 0.05539144769226606, 0},
      {kNH3, kR32, -0.0026531929496248444, 0},
      {kR134A, kNH3, 0.03119597838821113, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << "/" << c.b);
    REFMIX.SETUP.NC = 2;
    PairTable f0{}, f1{};
    KIJEST(FluidList{c.a, c.b, 0, 0, 0}, f0, f1);
    EXPECT_NEAR(f0(1, 2), c.f0, 1e-12);
    EXPECT_EQ(f0(2, 1), f0(1, 2));
    EXPECT_EQ(f1(1, 2), c.f1);
    EXPECT_EQ(f1(2, 1), c.f1);
    EXPECT_EQ(f0(1, 1), 0);
    EXPECT_EQ(f0(2, 2), 0);
    EXPECT_EQ(REFMIX.SETUP.FIJ0(1, 2), f0(1, 2));
    EXPECT_EQ(REFMIX.SETUP.FIJ1(2, 1), f1(2, 1));
  }
  EXPECT_TRUE(lines().empty());
}

TEST_F(Interaction, KijtabIsKijestsTableOfAllPairs) {
  REFMIX.SETUP.NC = 2;
  PairTable f0{}, f1{};
  KIJEST(FluidList{kR22, kR134A, 0, 0, 0}, f0, f1);
  FluidPairTable t0{}, t1{};
  t0.v.fill(7.0);  // whatever the caller's tables held
  KIJTAB(t0, t1);
  int sloped = 0;
  for (int i = 1; i <= kPairTableSize; ++i) {
    for (int j = 1; j <= kPairTableSize; ++j) {
      ASSERT_EQ(t0(i, j), REFMIX.F0TAB(i, j)) << i << "/" << j;
      ASSERT_EQ(t1(i, j), REFMIX.F1TAB(i, j)) << i << "/" << j;
      ASSERT_EQ(t0(i, j), t0(j, i)) << i << "/" << j;
      ASSERT_EQ(t1(i, j), t1(j, i)) << i << "/" << j;
      if (i < j && t1(i, j) != 0) ++sloped;
    }
    EXPECT_EQ(t0(i, i), 0);
    EXPECT_EQ(t1(i, i), 0);
  }
  // The 65 fitted pairs include 11 with a temperature coefficient.
  EXPECT_EQ(sloped, 11);
  EXPECT_EQ(t0(kR22, kR152A), -0.048);
  EXPECT_EQ(t0(kR152A, kR22), -0.048);
  EXPECT_EQ(t0(39, 5), 0);
  // An estimate is kept 10 below its value (so is one of two fluids whose
  // records are estimated from the basic table, and one of ammonia's).
  EXPECT_NEAR(t0(kR22, kR32), 0.013177636477550804 - 10, 1e-12);
  EXPECT_LT(t0(kR13B1, kR134), -9);
  EXPECT_NEAR(t0(kR22, kNH3), 0.05539144769226606 - 10, 1e-12);
  // Every estimate visits its pair slots; the last pair is 38 with itself.
  EXPECT_EQ(REFMIX.SETUP.pair_slot[0].fluid, kNH3);
  EXPECT_EQ(REFMIX.SETUP.pair_slot[1].fluid, kNH3);
}

TEST_F(Interaction, FluidNumbersOutsideTheTableAreRefused) {
  struct Case {
    std::int32_t fluid;
    const char* kijpar;
    const char* kijest;
  };
  const Case cases[] = {
      {0, " *** KIJPAR: NO FLUID NUMBER 0 (FLUIDS 1 TO 38)",
       " *** KIJEST: NO FLUID NUMBER 0 (FLUIDS 1 TO 38)"},
      {39, " *** KIJPAR: NO FLUID NUMBER 39 (FLUIDS 1 TO 38)",
       " *** KIJEST: NO FLUID NUMBER 39 (FLUIDS 1 TO 38)"},
      {-1, " *** KIJPAR: NO FLUID NUMBER -1 (FLUIDS 1 TO 38)",
       " *** KIJEST: NO FLUID NUMBER -1 (FLUIDS 1 TO 38)"},
  };
  REFMIX.SETUP.NC = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fluid);
    double f = 1.5;
    KIJPAR(kR22, c.fluid, f);
    EXPECT_EQ(f, 1.5);
    EXPECT_EQ(lines().back(), c.kijpar);
    PairTable f0{}, f1{};
    f0(1, 2) = 2.5;
    KIJEST(FluidList{kR22, c.fluid, 0, 0, 0}, f0, f1);
    EXPECT_EQ(f0(1, 2), 2.5);
    EXPECT_EQ(lines().back(), c.kijest);
  }
  EXPECT_EQ(REFMIX.F0TAB(kR22, kR134A), 0);  // never built
}

TEST_F(Interaction, KijparEstimates) {
  // R22 with itself: equal mu/b = 19.5593955 (1.458 D over b at 276.975 K)
  // gives X = 6 - 0.6 r = -5.7356373 and the branch for X < 0:
  // f0 = 0.00022 X + 6.83e-7 X^4/(0.000275 X^3 - 1) = -0.0019645523.
  double f = 0;
  KIJPAR(kR22, kR22, f);
  EXPECT_NEAR(f, -0.0019645522551637908 - 10, 1e-12);
  KIJPAR(kR22, kR32, f);
  EXPECT_NEAR(f, 0.013177636477550804 - 10, 1e-12);
  EXPECT_EQ(REFMIX.SETUP.pair_slot[0].fluid, kR22);
  EXPECT_EQ(REFMIX.SETUP.pair_slot[1].fluid, kR32);
  EXPECT_EQ(REFMIX.SETUP.pair_slot[1].mu0, 1.978);
}

TEST_F(Interaction, PolparDipoleMoments) {
  REFMIX.SETUP.pair_slot[0] = {kR236EA, 0.472756, 0.0023585, 0};
  REFMIX.SETUP.pair_slot[1] = {kR22, 1.458, 0, 0};
  REFMIX.SETUP.pair_slot[2] = {kR114, 0, 0.96, 1.9};
  struct Case {
    std::int32_t slot;
    double T, mu;
  };
  const Case cases[] = {
      {1, 300.0, 0.472756 + 0.0023585 * 300},  // linear in T
      {1, 200.0, 0.472756 + 0.0023585 * 200},
      {2, 150.0, 1.458},  // mu1 = 0: mu0 at every T
      {2, 400.0, 1.458},
      // Two conformers: e = exp(-1.9/(0.083144*300)),
      // mu = sqrt(2*0.96^2 e/(1 + 2e)) = 0.7736969.
      {3, 300.0, 0.7736968982248985},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.slot << " " << c.T);
    double mu = 0;
    POLPAR(c.slot, c.T, mu);
    EXPECT_NEAR(mu, c.mu, 1e-13);
  }
  double mu = 4.0;
  POLPAR(6, 300.0, mu);
  EXPECT_EQ(mu, 4.0);
  EXPECT_EQ(lines().back(), " *** POLPAR: NO COMPONENT SLOT 6 (SLOTS 1 TO 5)");
}

}  // namespace
}  // namespace vorcalc::refmix::interaction_test
