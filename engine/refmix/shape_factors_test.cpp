// Shape factors of a component and the mixing rules of the
// corresponding-states branch.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/refmix/ecs.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix {
namespace {

class ShapeFactors : public RefmixTest {
 protected:
  void SetUp() override {
    RefmixTest::SetUp();
    ASSERT_TRUE(place_pure_ecs(7));  // R22
  }
};

TEST_F(ShapeFactors, GeneralisedFormOfR22) {
  // f = F0K theta, h = H0K phi with theta = 1 + c (A1 + A2 ln Tr), phi =
  // 1 + c (B1 + B2 ln Tr), c = omega - 0.32668, Tr clamped to [0.3, 2],
  // evaluated outside the library from R22's record (single-precision
  // values): F0K = 0.98694746, H0K = 0.80220355.
  struct Case {
    double T;
    double fk, hk, ftk, htk;
    std::int32_t iflag;
  };
  const Case cases[] = {
      {273.15, 0.961475927279252, 0.830204216833551, 0.0662011485740992, -0.00854286491222971, 0},
      {100.0, 0.904037557891369, 0.836604315017999, 0.0704072636768505, -0.00847751122801692, 0},
      {800.0, 1.02479078294774, 0.823149328313371, 0, 0, 0},
      // The reference temperature T/f falls below 150 K in both passes.
      {130.0, 0.914216050421068, 0.835470171548155, 0.0696233791595733, -0.00848901937555732, 1},
  };
  const EcsArea& e = REFMIX.ECS;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.T);
    std::int32_t iflag = -1;
    FRSTVP(1, c.T, iflag, kShapeFirst);
    EXPECT_EQ(iflag, c.iflag);
    EXPECT_NEAR(e.FK[0], c.fk, 1e-13);
    EXPECT_NEAR(e.HK[0], c.hk, 1e-13);
    EXPECT_NEAR(e.FTK[0], c.ftk, 1e-13);
    EXPECT_NEAR(e.HTK[0], c.htk, 1e-13);
    // A pure fluid: the ratios of the fluid are its factors, and the MBWR
    // routines reduce by them.
    EXPECT_EQ(e.FX, e.FK[0]);
    EXPECT_EQ(e.HX, e.HK[0]);
    EXPECT_EQ(e.FREF, e.FX);
    EXPECT_EQ(e.HREF, e.HX);
  }
  EXPECT_EQ(e.CMPLST[0], REFMIX.CMP.TCK[0]);
  EXPECT_EQ(e.CMPLST[4], REFMIX.CMP.ZCK[0]);
  EXPECT_TRUE(lines().empty());
}

TEST_F(ShapeFactors, ModesAndTheReferenceFluid) {
  EcsArea& e = REFMIX.ECS;
  for (std::int32_t mode : {kShapeAgain, kShapeFirstNoDerivatives}) {
    SCOPED_TRACE(mode);
    e.FTK[0] = e.HTK[0] = 7;
    std::int32_t iflag;
    FRSTVP(1, 273.15, iflag, mode);
    EXPECT_NEAR(e.FK[0], 0.961475927279252, 1e-13);
    EXPECT_EQ(e.FTK[0], 7);
    EXPECT_EQ(e.HTK[0], 7);
  }
  // R134A is its own reference at every temperature.
  REFMIX.CMP.NFK[0] = kReferenceFluid;
  for (double T : {120.0, 300.0, 900.0}) {
    std::int32_t iflag = -1;
    FRSTVP(1, T, iflag, kShapeFinal);
    EXPECT_EQ(iflag, 0);
    EXPECT_EQ(e.FK[0], 1);
    EXPECT_EQ(e.HK[0], 1);
    EXPECT_EQ(e.FTK[0], 0);
    EXPECT_EQ(e.HTK[0], 0);
  }
}

TEST_F(ShapeFactors, APureFluidOnItsOwnEquationIsNotReduced) {
  // R22's data under the number of R290, which has an equation of its own
  // (row 5): the factors are computed, the ratios of the MBWR routines are 1
  // and the derivative terms 0.
  REFMIX.CMP.NFK[0] = 25;
  const EcsArea& e = REFMIX.ECS;
  std::int32_t iflag;
  FRSTVP(1, 273.15, iflag, kShapeFirst);
  EXPECT_NEAR(e.FK[0], 0.961475927279252, 1e-13);
  EXPECT_EQ(e.FX, e.FK[0]);
  EXPECT_EQ(e.FREF, 1);
  EXPECT_EQ(e.HREF, 1);
  EXPECT_EQ(e.FTK[0], 0);
  EXPECT_EQ(e.HTK[0], 0);
}

TEST_F(ShapeFactors, FrstvcStoresTheConstantsFirst) {
  // R22's constants given as arguments to an empty slot 2 of a binary.
  place_mixture({7, 18}, kModelCsd);
  const ComponentArea& c = REFMIX.CMP;
  std::int32_t iflag = -1;
  REFMIX.CMP.ECSK[1] = REFMIX.CMP.ECSK[0];
  FRSTVC(2, 273.15, c.WK[0], c.DCK[0], c.TCK[0], c.ZCK[0], iflag, kShapeFirst);
  EXPECT_EQ(iflag, 0);
  EXPECT_NEAR(c.F0K[1], 0.9869474594451704, 1e-15);
  EXPECT_NEAR(c.H0K[1], 0.8022035475466193, 1e-15);
  EXPECT_NEAR(REFMIX.ECS.FK[1], 0.961475927279252, 1e-13);
  // Not a pure fluid: FX is the caller's and FREF follows it.
  EXPECT_EQ(REFMIX.ECS.FREF, REFMIX.ECS.FX);
}

TEST_F(ShapeFactors, SlotsOutsideTheAreaAreRefused) {
  std::int32_t iflag = 3;
  FRSTVP(6, 300.0, iflag, kShapeFirst);
  FRSTVP(0, 300.0, iflag, kShapeFirst);
  EXPECT_EQ(iflag, 3);
  EXPECT_EQ(lines(), (std::vector<std::string>{" *** FRSTVP: NO COMPONENT SLOT 6 (SLOTS 1 TO 5)",
                                               " *** FRSTVP: NO COMPONENT SLOT 0 (SLOTS 1 TO 5)"}));
}

class Ecsmix : public RefmixTest {
 protected:
  void SetUp() override {
    RefmixTest::SetUp();
    place_mixture({7, 18}, kModelCsd);
    EcsArea& e = REFMIX.ECS;
    e.KFIJ.fill(1);
    e.LHIJ.fill(1);
    e.FK[0] = 0.9;
    e.HK[0] = 0.8;
    e.FTK[0] = 0.07;
    e.HTK[0] = -0.01;
    e.FRK[0] = 0.02;
    e.HRK[0] = -0.03;
    e.FX = 0.9;
    e.HX = 0.8;
  }
};

TEST_F(Ecsmix, OneComponentTakingPartGivesItsOwnTerms) {
  // Component 2 is left out although its fraction is not 0: it adds
  // nothing and keeps its roots.
  EcsArea& e = REFMIX.ECS;
  e.CMPOUT[1] = true;
  e.FK[1] = 2;
  e.HK[1] = 3;
  e.SQF[1] = e.CBH[1] = 42;
  ECSMIX(Composition{1, 0.5});
  EXPECT_NEAR(e.FTX, 0.07, 1e-15);
  EXPECT_NEAR(e.HTX, -0.01, 1e-15);
  EXPECT_NEAR(e.FRX, 0.02, 1e-15);
  EXPECT_NEAR(e.HRX, -0.03, 1e-15);
  EXPECT_EQ(e.SQF[1], 42);
  EXPECT_EQ(e.CBH[1], 42);
  EXPECT_NEAR(e.SQF[0], std::sqrt(0.9), 1e-15);

  // A negative h keeps its sign in the cube root.
  e.HK[0] = -0.8;
  e.HX = -0.8;
  ECSMIX(Composition{1, 0.5});
  EXPECT_NEAR(e.CBH[0], -std::cbrt(0.8), 1e-15);
}

TEST_F(Ecsmix, NothingToMixLeavesTheTermsZero) {
  EcsArea& e = REFMIX.ECS;
  struct Case {
    const char* what;
    bool out1, out2;
    double ftk;
  };
  // Nobody taking part; and f_T = 1, where the system for the terms has
  // no solution (its first row, P, vanishes).
  const Case cases[] = {{"no component", true, true, 0.07}, {"f_T = 1", false, true, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    e.FTX = e.HTX = e.FRX = e.HRX = 9;
    e.CMPOUT[0] = c.out1;
    e.CMPOUT[1] = c.out2;
    e.FTK[0] = c.ftk;
    ECSMIX(Composition{1, 0});
    EXPECT_EQ(e.FTX, 0);
    EXPECT_EQ(e.HTX, 0);
    EXPECT_EQ(e.FRX, 0);
    EXPECT_EQ(e.HRX, 0);
  }
}

}  // namespace
}  // namespace vorcalc::refmix
