// Component loading: the slot's values from the fluid's ECS record, the
// two MBWR blocks, and the refusals.
#include <gtest/gtest.h>

#include "engine/refmix/components.h"
#include "engine/refmix/test_fixture.h"
#include "platform/runtime/numeric.h"
#include "engine/base/marker.h"

namespace vorcalc::refmix {
namespace {

using corvane::runtime::f32;

class Lodcmp : public RefmixTest {};

void expect_row1(const MbwrBlock& m) {
  EXPECT_EQ(m.Rm, 0.08314471);
  EXPECT_EQ(m.Pc, 40.56);
  EXPECT_EQ(m.rhoc, 5.0308);
  EXPECT_EQ(m.Tc, 374.179);
  EXPECT_EQ(m.omega, 0.32668);
  EXPECT_EQ(m.M, 102.03);
  // Zc = 40.56/(0.08314471*5.0308*374.179), gamma = 1/5.0308^2.
  EXPECT_NEAR(m.Zc, 0.2591474031295064, 1e-15);
  EXPECT_NEAR(m.gamma, 0.03951171635867684, 1e-16);
  EXPECT_EQ(m.b[0], 0.096520936222);
  EXPECT_EQ(m.b[31], 2.2623838566);
  EXPECT_EQ(m.pt, 0.003935);
  EXPECT_EQ(m.rhot, 15.609);
  EXPECT_EQ(m.Tt, 169.853);
}

TEST_F(Lodcmp, R134aInAnySlotGivesRowOneInBothBlocks) {
  for (std::int32_t slot : {1, 3}) {
    SCOPED_TRACE(slot);
    REFMIX = RefmixState{};
    place_mixture({18, 18, 18}, kModelCorrespondingStates);
    FluidList nf{18, 18, 18, 0, 0};
    ASSERT_TRUE(LODCMP(slot, nf));
    expect_row1(REFMIX.MBWR0);
    expect_row1(REFMIX.MBWRF);
    const int k = slot - 1;
    EXPECT_EQ(REFMIX.CMP.NFK[k], 18);
    EXPECT_EQ(REFMIX.CMP.name[k].trim(), "1,1,1,2-TETRAFLUOROETHANE");
    // Held in single precision: 374.179 K as 374.1789855957031.
    EXPECT_EQ(REFMIX.CMP.TCK[k], f32(374.179));
    EXPECT_NEAR(REFMIX.CMP.TCK[k], 374.179, 2e-5);
    EXPECT_NEAR(REFMIX.CMP.DCK[k], 5.0308, 1e-6);
    EXPECT_EQ(REFMIX.CMP.PCK[k], f32(40.56));
    EXPECT_EQ(REFMIX.CMP.SIGK[k], f32(5.067));
    EXPECT_EQ(REFMIX.CMP.EPSK[k], f32(277.74));
    EXPECT_TRUE(REFMIX.CMP.LJOK[k]);
    EXPECT_EQ(REFMIX.CMP.SCLK[k], 1);
  }
}

TEST_F(Lodcmp, R22SlotFromItsRecord) {
  place_mixture({7});
  ASSERT_TRUE(LODCMP(1, FluidList{7, 0, 0, 0, 0}));
  const ComponentArea& c = REFMIX.CMP;
  EXPECT_EQ(c.PCK[0], f32(49.9));
  // DCK = 1000/167.8979 (single precision) = 5.956000518750778 mol/L;
  // ZCK = 49.9/(DCK*0.0831434*369.295) = 0.2728629740218941.
  EXPECT_NEAR(c.DCK[0], 5.956000518750778, 1e-13);
  EXPECT_NEAR(c.ZCK[0], 0.2728629740218941, 1e-13);
  EXPECT_EQ(c.TCK[0], f32(369.295));
  EXPECT_EQ(c.WK[0], f32(0.22057831));
  EXPECT_EQ(c.WMK[0], f32(86.469002));
  EXPECT_EQ(c.TBK[0], f32(232.39999));
  EXPECT_EQ(c.ECSK[0][0], f32(41.911426));
  EXPECT_EQ(c.ECSK[0][10], 1);  // the fluid's own liquid-density form
  EXPECT_EQ(c.ECSK[0][14], f32(0.083326203));
  EXPECT_EQ(c.ETAK[0][0], f32(-15.572817));
  EXPECT_EQ(c.ETAK[0][6], 315);
  EXPECT_EQ(c.TCNK[0][0], f32(0.1684));
  EXPECT_EQ(c.TCNK[0][6], f32(366.48334));
  EXPECT_EQ(c.KCLSK[0], 11);
  EXPECT_EQ(c.TRNK[0][0], f32(-5.5443777));
  EXPECT_EQ(c.TRNK[0][3], f32(0.7349));
  EXPECT_FALSE(c.LJOK[0]);  // its Lennard-Jones values are 0
  EXPECT_EQ(c.name[0].trim(), "CHLORODIFLUOROMETHANE");
  EXPECT_TRUE(REFMIX.MBWRF.b == REFMIX.MBWR0.b);
}

// R32, R124, n-pentane and isopentane carry the MBWR equations we fitted to
// their reference equations: the pure fluid of kind 2 is computed on its
// own row, whose critical constants the block takes, and maps onto nothing
// (FREF = HREF = 1) while its shape factors are still computed.
TEST_F(Lodcmp, PureFittedFluidOfModelKindTwoGetsItsOwnRow) {
  struct Case {
    std::int32_t fluid, row;
    double Tc;  // of the row, K
  };
  for (const Case& c : {Case{9, 4, 351.36}, Case{15, 3, 395.62}, Case{33, 8, 469.69}, Case{34, 9, 460.51}}) {
    SCOPED_TRACE(c.fluid);
    SetUp();
    place_mixture({c.fluid}, kModelCorrespondingStates);
    ASSERT_TRUE(LODCMP(1, FluidList{c.fluid, 0, 0, 0, 0}));
    expect_row1(REFMIX.MBWR0);
    EXPECT_TRUE(REFMIX.MBWRF.b == own_equation(c.row).b);
    EXPECT_EQ(REFMIX.MBWRF.Tc, c.Tc);
    std::int32_t flag = -1;
    FRSTVP(1, 0.8 * c.Tc, flag, 0);
    EXPECT_EQ(REFMIX.ECS.FREF, 1);
    EXPECT_EQ(REFMIX.ECS.HREF, 1);
    EXPECT_NE(REFMIX.ECS.FK[0], 1);
    EXPECT_TRUE(lines().empty());
  }
}

TEST_F(Lodcmp, PureR125OfModelKindTwoGetsItsOwnEquation) {
  place_mixture({16}, kModelCorrespondingStates);
  ASSERT_TRUE(LODCMP(1, FluidList{16, 0, 0, 0, 0}));
  expect_row1(REFMIX.MBWR0);
  EXPECT_TRUE(REFMIX.MBWRF.b == own_equation(10).b);
  EXPECT_EQ(REFMIX.MBWRF.Pc, 36.29);
  EXPECT_EQ(REFMIX.MBWRF.rhoc, 4.75996);
  EXPECT_EQ(REFMIX.MBWRF.Tc, 339.33);
  EXPECT_TRUE(lines().empty());
}

TEST_F(Lodcmp, R32InABinaryLeavesTheReferenceBlock) {
  place_mixture({9, 18}, kModelCorrespondingStates);
  const FluidList nf{9, 18, 0, 0, 0};
  ASSERT_TRUE(LODCMP(1, nf));
  expect_row1(REFMIX.MBWRF);
  EXPECT_TRUE(lines().empty());
  // R32's corresponding-states values (its fitted record) are loaded, with
  // its published Lennard-Jones values.
  EXPECT_NEAR(REFMIX.CMP.TCK[0], 351.255, 1e-4);
  EXPECT_NEAR(REFMIX.CMP.ZCK[0], 57.82 / (8.15008 * 0.0831434 * 351.255), 1e-6);
  EXPECT_TRUE(REFMIX.CMP.LJOK[0]);
  EXPECT_EQ(REFMIX.CMP.SIGK[0], f32(4.098));
  EXPECT_EQ(REFMIX.CMP.KCLSK[0], 11);
}

TEST_F(Lodcmp, NumbersOutsideTheTablesAreRefusedWithTheirLine) {
  struct Case {
    std::int32_t slot, fluid;
    const char* line;
  };
  const Case cases[] = {
      {1, 0, " *** LODCMP: NO FLUID NUMBER 0 (FLUIDS 1 TO 38)"},
      {1, 39, " *** LODCMP: NO FLUID NUMBER 39 (FLUIDS 1 TO 38)"},
      {1, -1, " *** LODCMP: NO FLUID NUMBER -1 (FLUIDS 1 TO 38)"},
      {0, 18, " *** LODCMP: NO COMPONENT SLOT 0 (SLOTS 1 TO 5)"},
      {6, 18, " *** LODCMP: NO COMPONENT SLOT 6 (SLOTS 1 TO 5)"},
  };
  place_mixture({18});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::size_t before = lines().size();
    FluidList nf{};
    nf.fill(18);
    if (c.slot >= 1 && c.slot <= 5) nf[c.slot - 1] = c.fluid;
    EXPECT_FALSE(LODCMP(c.slot, nf));
    const std::vector<std::string> now = lines();
    ASSERT_EQ(now.size(), before + 1);
    EXPECT_EQ(now.back(), c.line);
  }
  EXPECT_EQ(REFMIX.CMP.NFK, (FluidList{}));
  EXPECT_EQ(REFMIX.MBWRF.Pc, 0);
}

}  // namespace
}  // namespace vorcalc::refmix
