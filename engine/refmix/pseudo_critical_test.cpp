// The pseudo-critical search on the CSD equation.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/refmix/csdmix.h"
#include "engine/refmix/pseudo_critical.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix::pseudo_critical_test {
namespace {

class CritxSearchTest : public RefmixTest {};

const Composition kBinary{0.4, 0.6, 0, 0, 0};  // R32/R134A

void place_binary() {
  PairTable f0{};
  f0(1, 2) = -0.01;  // the fitted R32/R134A value
  place_mixture({9, 18}, kModelCsd, f0);
}

TEST_F(CritxSearchTest, ConvergesOnR32R134aAndRestartsInOneStep) {
  place_binary();
  double T = 0;  // replaced by 300 K
  const CritxSearch first = critx_search(kBinary, T);
  ASSERT_TRUE(first.converged);
  EXPECT_GT(first.steps, 1);
  // The fixed point T = 0.2273291051387787 a(T)/(R b(T)) of this mixture,
  // solved by bisection outside the library: 377.32773 K, where
  // Pc* = 0.023869439959526062 a/b^2 = 5580.236 kPa.
  EXPECT_NEAR(T, 377.32773, 0.02);
  EXPECT_NEAR(kCriticalPressureFactor * first.a / (first.b * first.b), 5580.236, 0.5);
  EXPECT_NEAR(kCriticalVolumeFactor * first.b, 0.1774987, 2e-5);
  EXPECT_TRUE(lines().empty());

  double warm = T;
  const CritxSearch second = critx_search(kBinary, warm);
  EXPECT_TRUE(second.converged);
  EXPECT_EQ(second.steps, 1);
  EXPECT_EQ(warm, T);
}

TEST_F(CritxSearchTest, StartValues) {
  place_binary();
  struct Case {
    double start;
  };
  const Case cases[] = {{-5.0}, {150.0}, {360.0}, {900.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    double T = c.start;
    EXPECT_TRUE(critx_search(kBinary, T).converged);
    EXPECT_NEAR(T, 377.32773, 0.02);
  }
}

TEST_F(CritxSearchTest, HalvesTheTemperatureWhereBVanishes) {
  // A fixture fluid with constant a and b(T) = |0.5 - T/512| m3/kmol, zero
  // at the start of 256 K. From 128 K on the search has b > 0; its fixed
  // point lies where T (0.5 - T/512) = 0.2273291051387787 a/R, 100 K for
  // a = 100 R (0.5 - 100/512)/0.2273291051387787.
  place_mixture({18});
  const double a0 = 100 * RGAS * (0.5 - 100.0 / 512) / 0.2273291051387787;
  REFMIX.SETUP.csd[0] = {a0, 0, 0, 0.5, -1.0 / 512, 0, 0, 0, 0, 0};
  double T = 256.0;
  const CritxSearch s = critx_search(Composition{1}, T);
  EXPECT_TRUE(s.converged);
  EXPECT_NEAR(T, 100.0, 0.02);

  // Nothing in the composition: b stays 0, the temperature is halved at
  // every one of the 20 steps, and the search says so.
  T = 300.0;
  const CritxSearch none = critx_search(Composition{}, T);
  EXPECT_FALSE(none.converged);
  EXPECT_EQ(none.steps, 20);
  EXPECT_EQ(T, 300.0 / 1048576.0);
  EXPECT_EQ(lines(), std::vector<std::string>{" *** CRITX DID NOT CONVERGE"});
}

TEST_F(CritxSearchTest, CritxGivesThePseudoCriticalPoint) {
  place_binary();
  double T = 0, pc = 0, v3 = 0;
  CRITX(kBinary, T, pc, v3);
  // The same fixed point as above, solved outside the library.
  EXPECT_NEAR(T, 377.32773, 0.02);
  EXPECT_NEAR(pc, 5580.236, 0.5);
  EXPECT_NEAR(v3, 0.1774987, 2e-5);
  EXPECT_TRUE(lines().empty());
}

TEST_F(CritxSearchTest, CritxOfAPureFluidIsItsCriticalPoint) {
  // R134A; with its CSD record cleared a search could not find anything,
  // so the published critical point (374.21 K, 4059 kPa, 0.1993 m3/kmol
  // from 512 kg/m3; the fluid table's pressure is 0.2 % higher) shows
  // that none was made.
  place_mixture({18});
  REFMIX.SETUP.csd[0] = {};
  double T = 250, pc = 0, v3 = 0;
  CRITX(Composition{1}, T, pc, v3);
  EXPECT_NEAR(T, 374.21, 0.1);
  EXPECT_NEAR(pc, 4059.3, 10);
  EXPECT_NEAR(v3, 102.03 / 512, 0.003);
  EXPECT_TRUE(lines().empty());
}

}  // namespace
}  // namespace vorcalc::refmix::pseudo_critical_test
