// The region decision of the (p,u) routine at its bounds and ties, where it
// differs from (p,h): a saturated value belongs to the side below it, and
// region 2 begins only 0.2 kJ/kg above the boundary.
#include <gtest/gtest.h>

#include "platform/runtime/numeric.h"
#include "engine/water_ifc67/energies.h"
#include "engine/water_ifc67/test_messages.h"
#include "engine/water_ifc67/test_states.h"
#include "engine/water_ifc67/volumes3.h"

namespace vorcalc::ifc67 {
namespace {

using EnergyPairs = MessageFile;
using corvane::runtime::f32;

TEST_F(EnergyPairs, PressureAndEnergyDecisions) {
  const double ts1 = VAPOTSAT(10.0);
  const double ul1 = VAPOU1(10.0, ts1), uv1 = VAPOU2(10.0, ts1);
  const double ts2 = VAPOTSAT(200.0);
  const double ul2 = VAPOU3(liquid_volume3(ts2, 200.0, kTol), ts2);
  const double uv2 = VAPOU3(vapour_volume3(ts2, 200.0, kTol), ts2);
  const double u350 = VAPOU1(300.0, 350.0);
  const double uc = VAPOU3(critical_isotherm_volume(300.0, kTol), 374.15);
  const double ul3 = VAPOU2(300.0, VAPOTL(300.0));
  const Decision cases[] = {
      {"u' region 1", VAPORPU, 10.0, ul1, 1},
      {"u'' wet", VAPORPU, 10.0, uv1, 6},
      {"steam", VAPORPU, 10.0, uv1 + 1.0, 2},
      {"psat(350 C) takes the low branch", VAPORPU, kP350, 2000.0, 6},
      {"0.2 above u1(p, 350 C) region 1", VAPORPU, 300.0, at_difference(u350, f32(0.2)), 1},
      {"critical isotherm region 4", VAPORPU, 300.0, uc, 4},
      {"between the two region 4", VAPORPU, 300.0, 0.5 * (u350 + uc), 4},
      {"0.2 above u_L region 3", VAPORPU, 300.0, at_difference(ul3, f32(0.2)), 3},
      {"more than 0.2 above u_L", VAPORPU, 300.0, ul3 + 0.3, 2},
      {"u' above psat(350 C) region 4", VAPORPU, 200.0, ul2, 4},
      {"u'' above psat(350 C) wet", VAPORPU, 200.0, uv2, 5},
      {"above u'' region 3", VAPORPU, 200.0, uv2 + 1.0, 3},
  };
  ASSERT_EQ(at_difference(u350, f32(0.2)) - u350, f32(0.2));
  ASSERT_EQ(at_difference(ul3, f32(0.2)) - ul3, f32(0.2));
  expect_regions(cases);
  // u' at low pressure ends the liquid search at its upper start Ts; u''
  // is saturated vapour.
  EXPECT_EQ(place(VAPORPU, 10.0, ul1).second, ts1);
  EXPECT_EQ(place(VAPORPU, 10.0, uv1).first, 1.0);
  const Placed wet = place(VAPORPU, 200.0, 0.5 * (ul2 + uv2));
  EXPECT_NEAR(wet.first, 0.5, 1e-12);
  EXPECT_EQ(wet.second, ts2);
  // Within the band the region-1 search ends slightly above 350 °C.
  const Placed band = place(VAPORPU, 300.0, u350 + 0.1);
  EXPECT_GT(band.second, 350.0);
  EXPECT_LT(band.second, 350.1);
  const Placed liquid3 = place(VAPORPU, 300.0, 0.5 * (u350 + uc));
  EXPECT_GT(liquid3.second, 350.0);
  EXPECT_LT(liquid3.second, 374.15);
}

}  // namespace
}  // namespace vorcalc::ifc67
