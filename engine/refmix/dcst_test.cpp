// The density of a corresponding-states fluid or mixture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/refmix/ecs.h"
#include "engine/refmix/mbwr.h"
#include "engine/refmix/own_fluid.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix {
namespace {

class Dcst : public RefmixTest {
 protected:
  // R22 and R134A loaded as a binary, with the pair factors the transport
  // set-up gives two class-11 fluids: k = 1 and l = 1 + 0.07 ln q, q =
  // (5.956001/5.0308)^(1/3), evaluated outside the library.
  void place_binary(const Composition& x) {
    place_mixture({7, 18}, kModelCsd);
    const FluidList nf{7, 18, 0, 0, 0};
    ASSERT_TRUE(LODCMP(1, nf));
    ASSERT_TRUE(LODCMP(2, nf));
    EcsArea& e = REFMIX.ECS;
    e.KFIJ.fill(1);
    e.LHIJ.fill(1);
    e.LHIJ[pair_index(1, 0)] = 1.0039400;
    double rho;
    std::int32_t ierr;
    DCST(1.0, rho, 300.0, x, -1, ierr);
    SAT0(0.0, rho, rho, rho);
  }
};

TEST_F(Dcst, InitialisationPreparesTheComponents) {
  place_binary(Composition{0.5, 0});
  const ComponentArea& c = REFMIX.CMP;
  const EcsArea& e = REFMIX.ECS;
  EXPECT_FALSE(e.CMPOUT[0]);
  EXPECT_TRUE(e.CMPOUT[1]);
  EXPECT_NEAR(c.F0K[0], 0.9869474594451704, 1e-15);
  EXPECT_NEAR(c.H0K[0], 0.8022035475466193, 1e-15);
  // R134A's critical constants are held in single precision, and its
  // critical compressibility is formed with 0.0831434 where the block's
  // has 0.08314471.
  EXPECT_NEAR(c.F0K[1], 1, 1e-7);
  EXPECT_NEAR(c.H0K[1], 0.0831434 / 0.08314471, 1e-7);
}

TEST_F(Dcst, PureReferenceFluidIsItsOwnEquation) {
  ASSERT_TRUE(place_pure_ecs(18));
  double ps, rl, rv;
  SAT0(0.0, ps, rl, rv);
  for (std::int32_t kph : {0, 1, 2}) {
    SCOPED_TRACE(kph);
    double rho = 0;
    std::int32_t ierr = -1;
    DCST(20.0, rho, 300.0, Composition{1}, kph, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(REFMIX.ECS.FX, 1);
    EXPECT_EQ(REFMIX.ECS.HX, 1);
    EXPECT_NEAR(rho, RHOFR(20.0, 0.0, 300.0, kph), 1e-9 * rho);
  }
  EXPECT_TRUE(lines().empty());
}

TEST_F(Dcst, PureR22AtItsSaturation) {
  // At R22's conformal saturation pressure the liquid and vapour searches
  // end on the saturated densities that the saturation routine gives.
  ASSERT_TRUE(place_pure_ecs(7));
  double ps, rl, rv;
  SAT0(0.0, ps, rl, rv);
  SATF(0.0, ps, rl, rv);
  double p_kpa;
  PSATCS(273.15, p_kpa, rl, rv);
  const EcsArea& e = REFMIX.ECS;
  struct Case {
    std::int32_t kph;
    double expected;
  };
  for (const Case& c : {Case{1, rl}, Case{2, rv}}) {
    SCOPED_TRACE(c.kph);
    double rho = 0;
    std::int32_t ierr = -1;
    DCST(p_kpa / 100, rho, 273.15, Composition{1}, c.kph, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(rho, c.expected, 1e-5 * c.expected);
    // The ratios are the component's factors at T itself (f = 0.96147593,
    // h = 0.83020422, see the shape-factor table), with its derivative
    // terms as the mixture's.
    EXPECT_EQ(e.FX, e.FK[0]);
    EXPECT_EQ(e.HX, e.HK[0]);
    EXPECT_NEAR(e.FX, 0.961475927279252, 1e-13);
    EXPECT_NEAR(e.FTX, e.FTK[0], 1e-15);
    EXPECT_NEAR(e.HTX, e.HTK[0], 1e-15);
  }
  EXPECT_TRUE(lines().empty());
}

TEST_F(Dcst, AComponentLeftOutChangesNothing) {
  // R22 with R134A at fraction 0 gives pure R22's density.
  ASSERT_TRUE(place_pure_ecs(7));
  double rho_pure = 0;
  std::int32_t ierr;
  DCST(10.0, rho_pure, 280.0, Composition{1}, 1, ierr);
  place_binary(Composition{1, 0});
  double rho = 0;
  DCST(10.0, rho, 280.0, Composition{1, 0}, 1, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(rho, rho_pure, 1e-12 * rho);
}

TEST_F(Dcst, Binary) {
  // R22/R134A 0.5/0.5 at 280 K and 10 bar: a liquid denser (in mol/L)
  // than R134A's and less dense than R22's at that state.
  const Composition x{0.5, 0.5};
  place_binary(x);
  double rho = 0;
  std::int32_t ierr = -1;
  DCST(10.0, rho, 280.0, x, 1, ierr);
  EXPECT_EQ(ierr, 0);
  const double rho134a = RHOFR(10.0, 0.0, 280.0, 1);
  EXPECT_GT(rho, rho134a);
  EXPECT_LT(rho, 1.2 * rho134a);
  const EcsArea& e = REFMIX.ECS;
  EXPECT_GT(e.FX, e.FK[0]);
  EXPECT_LT(e.FX, 1);
  EXPECT_TRUE(lines().empty());
  // Above the reference's critical temperature two calls start from
  // different densities (the kept one) and agree.
  REFMIX.KEPT.dcst_last = 0;
  double first = 0, second = 0;
  DCST(60.0, first, 420.0, x, 1, ierr);
  REFMIX.KEPT.dcst_last *= 0.5;
  DCST(60.0, second, 420.0, x, 1, ierr);
  EXPECT_NEAR(second, first, 1e-5 * first);
}

TEST_F(Dcst, Failures) {
  // At 130 K R22's reference temperature lies below 150 K: the factors
  // come from the floor and the flag says so.
  ASSERT_TRUE(place_pure_ecs(7));
  double rho = 0;
  std::int32_t ierr = 0;
  DCST(1.0, rho, 130.0, Composition{1}, 1, ierr);
  EXPECT_EQ(ierr, 1);
  EXPECT_GT(rho, 0);

  // The density step writes RHOF's line with the conformal state: here
  // R134A's own, T0 = T and P0 = P.
  ASSERT_TRUE(place_pure_ecs(18));
  DCST(1e9, rho, 300.0, Composition{1}, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(lines().back(), " RHOF failed at T =  300.000 P = 0.1000000E+10     ");
}

TEST_F(Dcst, MixingPassesThatDoNotSettle) {
  // A fixture binary of R22 with an R22 whose critical temperature is
  // 250 K and whose f changes twenty times faster with temperature (A2 =
  // 20): each pass moves the other component's equivalent temperature too
  // far, and after 20 passes the routine says so and goes on.
  place_mixture({7, 7}, kModelCsd);
  const FluidList nf{7, 7, 0, 0, 0};
  ASSERT_TRUE(LODCMP(1, nf));
  ASSERT_TRUE(LODCMP(2, nf));
  REFMIX.ECS.KFIJ.fill(1);
  REFMIX.ECS.LHIJ.fill(1);
  REFMIX.CMP.ECSK[1][12] = 20;
  REFMIX.CMP.TCK[1] = 250;
  const Composition x{0.5, 0.5};
  double rho = 0;
  std::int32_t ierr = 0;
  DCST(1.0, rho, 300.0, x, -1, ierr);
  DCST(10.0, rho, 200.0, x, 1, ierr);
  EXPECT_EQ(ierr, 1);
  EXPECT_GT(rho, 0);
  EXPECT_EQ(lines(), std::vector<std::string>{" DCST FAILED TO CONVERGE "});
}

}  // namespace
}  // namespace vorcalc::refmix
