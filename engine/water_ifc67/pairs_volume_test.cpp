// The region decisions of the (p,v) routine at its bounds and ties, and the
// pressure searches of (v,h), (v,s) and (v,u).
#include <gtest/gtest.h>

#include "engine/water_ifc67/iterate.h"
#include "engine/water_ifc67/pair_properties.h"
#include "engine/water_ifc67/test_messages.h"
#include "engine/water_ifc67/test_states.h"
#include "engine/water_ifc67/volumes3.h"

namespace vorcalc::ifc67 {
namespace {

using VolumePairs = MessageFile;

// A volume at the distance r from w, in units of 0.01 % of their mean (the
// routine's ratio).
double at_ratio(double w, double r) { return w * (20000.0 + r) / (20000.0 - r); }

TEST_F(VolumePairs, PressureAndVolumeDecisions) {
  const double ts1 = VAPOTSAT(10.0);
  const double vl1 = VAPOV1(10.0, ts1), vv1 = VAPOV2(10.0, ts1);
  const double ts350 = VAPOTSAT(kP350);
  const double ts2 = VAPOTSAT(200.0);
  const double vl2 = liquid_volume3(ts2, 200.0, kTol), vv2 = vapour_volume3(ts2, 200.0, kTol);
  const double ts3 = VAPOTSAT(221.0);
  double c1 = 0.001314782578, c2 = 0.00317;
  const double vc = VAPOROOT(VAPOP3, 374.15, 300.0, c1, c2, kTol);
  const double w2 = VAPOV2(200.0, VAPOTL(200.0)), w3 = VAPOV2(300.0, VAPOTL(300.0));
  const Decision cases[] = {
      {"v' below psat(350 C) region 1", VAPORPV, 10.0, vl1, 1},
      {"v'' region 2", VAPORPV, 10.0, vv1, 2},
      {"wet", VAPORPV, 10.0, 0.5 * (vl1 + vv1), 6},
      {"psat(350 C) takes the low branch", VAPORPV, kP350,
       0.5 * (VAPOV1(kP350, ts350) + VAPOV2(kP350, ts350)), 6},
      {"near v1(p, 350 C) region 1", VAPORPV, 200.0, at_ratio(VAPOV1(200.0, 350.0), 4.9), 1},
      {"v' above psat(350 C) region 4", VAPORPV, 200.0, vl2, 4},
      {"wet above psat(350 C)", VAPORPV, 200.0, 0.5 * (vl2 + vv2), 5},
      {"v'' to the boundary test", VAPORPV, 200.0, vv2, 3},
      {"ratio -5 and below region 3", VAPORPV, 200.0, at_ratio(w2, -5.001), 3},
      {"above ratio -5 region 2", VAPORPV, 200.0, at_ratio(w2, -4.999), 2},
      {"wet just below 221.2 bar", VAPORPV, 221.0,
       0.5 * (liquid_volume3(ts3, 221.0, kTol) + vapour_volume3(ts3, 221.0, kTol)), 5},
      {"critical isotherm volume region 4", VAPORPV, 300.0, vc, 4},
      {"below ratio -5 region 3", VAPORPV, 300.0, at_ratio(w3, -5.001), 3},
      {"ratio above -5 region 2", VAPORPV, 300.0, at_ratio(w3, -4.999), 2},
      {"supercritical steam", VAPORPV, 300.0, 0.02, 2},
  };
  expect_regions(cases);
  // At v' and v'' the temperature searches end at their start value Ts.
  EXPECT_EQ(place(VAPORPV, 10.0, vl1).second, ts1);
  EXPECT_EQ(place(VAPORPV, 10.0, vv1).second, ts1);
  const Placed wet = place(VAPORPV, 10.0, 0.25 * vl1 + 0.75 * vv1);
  EXPECT_EQ(wet.first, (0.25 * vl1 + 0.75 * vv1 - vl1) / (vv1 - vl1));
  EXPECT_EQ(wet.second, ts1);
  const Placed liquid = place(VAPORPV, 300.0, vc * 0.98);
  EXPECT_EQ(liquid.first, vc * 0.98);
  EXPECT_GT(liquid.second, 350.0);
  EXPECT_LT(liquid.second, 374.15);
}

// The probe at 1 bar: a property that equals its value there closes the
// search of (v,s) and (v,u) at 1 bar itself.
TEST_F(VolumePairs, ProbeAtOneBar) {
  const double v = 2.5;
  double a = v, s = VAPOSPV(1.0, v, kTol);
  EXPECT_EQ(VAPORVS(a, s, kTol), 2);
  EXPECT_EQ(a, 1.0);
  a = v;
  double u = VAPOUPV(1.0, v, kTol);
  EXPECT_EQ(VAPORVU(a, u, kTol), 2);
  EXPECT_EQ(a, 1.0);
  a = v;
  double h = VAPOHPV(1.0, v, kTol);
  EXPECT_EQ(VAPORVH(a, h, kTol), 2);
  EXPECT_NEAR(a, 1.0, 1e-6);
}

}  // namespace
}  // namespace vorcalc::ifc67
