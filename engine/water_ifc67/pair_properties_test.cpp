// The properties at (T,s) and (p,v) agree with the state routine on the
// same pair in every sub-region.
#include <gtest/gtest.h>

#include "engine/water_ifc67/pair_properties.h"
#include "engine/water_ifc67/test_messages.h"
#include "engine/water_ifc67/test_states.h"

namespace vorcalc::ifc67 {
namespace {

using PairProperties = MessageFile;

TEST_F(PairProperties, AgreeWithTheStateRoutine) {
  struct Case {
    PairRoutine pair;  // the state is taken from this pair
    double a, b;
    int region;  // of (T,s) and (p,v)
  };
  const Case cases[] = {
      {VAPORPT, 50.0, 100.0, 1}, {VAPORPT, 10.0, 300.0, 2},  {VAPORPT, 200.0, 365.0, 4},
      {VAPORPT, 300.0, 400.0, 3}, {VAPORTX, 100.0, 0.4, 6}, {VAPORTX, 360.0, 0.4, 5},
  };
  for (const auto& c : cases) {
    const Given g = state_of(c.pair, c.a, c.b);
    // The saturated vapour volume starts from 0.0088 m3/kg here, from the
    // region's bound in the state routine: both find the same root.
    EXPECT_EQ(place(VAPORTS, g.t, g.s).region, c.region) << c.a << " " << c.b;
    EXPECT_EQ(place(VAPORPV, g.p, g.v).region, c.region) << c.a << " " << c.b;
    EXPECT_NEAR(VAPOHTS(g.t, g.s, kTol), g.h, 1e-7 * g.h) << c.a << " " << c.b;
    EXPECT_NEAR(VAPOUTS(g.t, g.s, kTol), g.u(), 1e-7 * g.u()) << c.a << " " << c.b;
    EXPECT_NEAR(VAPOHPV(g.p, g.v, kTol), g.h, 1e-7 * g.h) << c.a << " " << c.b;
    EXPECT_NEAR(VAPOSPV(g.p, g.v, kTol), g.s, 1e-7 * g.s) << c.a << " " << c.b;
    EXPECT_NEAR(VAPOUPV(g.p, g.v, kTol), g.u(), 1e-7 * g.u()) << c.a << " " << c.b;
  }
}

}  // namespace
}  // namespace vorcalc::ifc67
