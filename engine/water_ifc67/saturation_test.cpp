#include "engine/water_ifc67/saturation.h"

#include <cmath>

#include "engine/water_ifc67/test_messages.h"

namespace vorcalc::ifc67 {
namespace {

using Saturation = MessageFile;

// The fixed points of the line and their inversion.
TEST_F(Saturation, FixedPointsAndInversion) {
  struct Case {
    double t, p, p_tol;
  };
  const Case cases[] = {
      {0.01, 0.006112444, 1e-11}, {100.0, 1.0133, 1e-4}, {350.0, 165.3512406, 1e-6},
      {374.15, 221.2, 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(VAPO_PT(c.t), c.p, c.p_tol) << c.t;
    EXPECT_NEAR(VAPOTSAT(VAPO_PT(c.t)), c.t, 1e-9) << c.t;
  }
  EXPECT_EQ(VAPO_PT(374.15), 221.2);
  EXPECT_TRUE(lines().empty());
}

TEST_F(Saturation, SaturationTemperatureMeetsItsTolerance) {
  EXPECT_EQ(VAPOTSAT(221.2), 374.15);
  EXPECT_NEAR(VAPOTSAT(0.006112444), 0.01, 4e-9);
  const double t = VAPOTSAT(1.0);
  EXPECT_NEAR(t, 99.63, 0.005);
  EXPECT_NEAR(VAPO_PT(t), 1.0, 1e-11);
  for (double p = 0.01; p < 221.2; p *= 1.7) EXPECT_NEAR(VAPO_PT(VAPOTSAT(p)) / p, 1.0, 1e-11) << p;
}

TEST_F(Saturation, AboveTheCriticalTemperatureReportsAndGivesZero) {
  EXPECT_EQ(VAPO_PT(374.2), 0.0);
  const auto got = lines();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], " *** VAPOFTN-ERROR: Out of range, T=  0.37420000D+03 ***");
}

TEST_F(Saturation, PressuresOutsideTheLine) {
  // Below the triple point: reported, then the extrapolated line.
  EXPECT_NEAR(VAPOTSAT(0.006), -0.245, 0.001);
  auto got = lines();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], " *** VAPOFTN-ERROR: Out of range, P=  0.60000000D-02 ***");

  // Above the critical pressure: reported, iterates beyond 374.15 °C
  // reported, and the line's end returned rather than a meaningless value.
  EXPECT_EQ(VAPOTSAT(250.0), 374.15);
  got = lines();
  ASSERT_GE(got.size(), 3u);
  EXPECT_EQ(got[1], " *** VAPOFTN-ERROR: Out of range, P=  0.25000000D+03 ***");
  EXPECT_EQ(got[2].rfind(" *** VAPOFTN-ERROR: Out of range, T= ", 0), 0u) << got[2];
}

TEST_F(Saturation, NewtonSaturationTemperature) {
  EXPECT_NEAR(VAPOTSN(1.0), VAPOTSAT(1.0), 0.01);
  EXPECT_NEAR(VAPOTSN(100.0), VAPOTSAT(100.0), 0.05);
  EXPECT_NEAR(VAPOTSN(200.0), VAPOTSAT(200.0), 1e-6);
  EXPECT_EQ(VAPOTSN(221.2), 374.15);
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(VAPOTSN(221.3), 0.0);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0], " *** VAPOFTN-ERROR: Out of range, P=  0.22130000D+03 ***");
}

TEST_F(Saturation, DerivativeOfTheLine) {
  for (double t : {10.0, 100.0, 250.0, 370.0}) {
    const double ps = VAPO_PTD(t);
    EXPECT_EQ(ps, VAPO_PT(t));
    const double numeric = (VAPO_PT(t + 1e-4) - VAPO_PT(t - 1e-4)) / 2e-4;
    EXPECT_NEAR(VAPOCACHE.dpsat / numeric, 1.0, 1e-7) << t;
  }
}

}  // namespace
}  // namespace vorcalc::ifc67
