// The (s,x) routine: wet states found back from their entropy, the states
// it refuses, and the bound on its iteration.
#include <gtest/gtest.h>

#include <string>

#include "engine/water_ifc67/test_messages.h"
#include "engine/water_ifc67/test_states.h"

namespace vorcalc::ifc67 {
namespace {

using EntropyQuality = MessageFile;

TEST_F(EntropyQuality, WetStatesFoundBack) {
  struct Case {
    double t, x;
    int region;
  };
  const Case cases[] = {{0.5, 0.1, 6},   {20.0, 0.1, 6},  {100.0, 0.3, 6},  {100.0, 0.9, 6},
                        {200.0, 0.7, 6}, {300.0, 0.9, 6}, {340.0, 1.0, 6},  {349.9, 0.3, 6},
                        {350.1, 0.3, 5}, {355.0, 0.0, 5}, {365.0, 0.3, 5},  {370.0, 0.9, 5}};
  for (const auto& c : cases) {
    const Given g = state_of(VAPORTX, c.t, c.x);
    const Placed r = place(VAPORSX, g.s, c.x);
    EXPECT_EQ(r.region, c.region) << c.t << " C x " << c.x;
    EXPECT_EQ(r.first, c.x);
    // The iteration stops when the entropy matches within tol.
    EXPECT_NEAR(r.second, c.t, 2e-5) << c.t << " C x " << c.x;
  }
  // Above 350 °C the vapour volume's search starts at 0.0088 m3/kg, just
  // beyond region 3, which the region routine reports; nothing else is
  // written.
  for (const auto& l : lines()) EXPECT_NE(l.find("V=  0.88000000D-02"), std::string::npos) << l;
}

TEST_F(EntropyQuality, EdgesOfTheIteration) {
  // On the critical entropy the first step lands on the critical point.
  const Placed crit = place(VAPORSX, 4.442864888, 0.5);
  EXPECT_EQ(crit.region, 5);
  EXPECT_EQ(crit.second, 374.15);
  // Beyond the quality line's entropy at 0.01 °C: held there.
  for (double s : {5.0, 9.2}) {
    const Placed r = place(VAPORSX, s, 0.5);
    EXPECT_EQ(r.region, 6);
    EXPECT_EQ(r.second, 0.01);
  }
  EXPECT_TRUE(lines().empty());
}

TEST_F(EntropyQuality, RefusedAndUnreachedStates) {
  expect_refused(VAPORSX, 4.44286488, 0.5);
  auto got = lines();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], " POINT IS BELOW CRITICAL POINT  S= 0.444286488D+01");

  // On the quality line x = 0.5 the entropy crosses the critical one near
  // 25 °C: from 50 °C the steps leave the wet region and never settle. The
  // bounded iteration warns and gives up, and the state routine reports the
  // sub-region.
  const Given g = state_of(VAPORTX, 50.0, 0.5);
  expect_refused(VAPORSX, g.s, 0.5);
  got = lines();
  ASSERT_GT(got.size(), 2u);
  EXPECT_EQ(got[1], " POINT IS NOT IN WET-REGION  S= 0.439054320D+01 X= 0.500000000D+00");
  EXPECT_EQ(got.back(),
            " *** VAPOFTN-WARNING: Maximum number of iterations exceeded (code: VAPORSX) ***");
}

}  // namespace
}  // namespace vorcalc::ifc67
