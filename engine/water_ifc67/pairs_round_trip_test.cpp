// Every pair routine inverts (p,T) and (T,x): a state is taken from those
// and handed back to the pair routine as two of its properties; the state
// found must give the two values back and lie at the same pressure,
// temperature and quality.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/water_ifc67/test_messages.h"
#include "engine/water_ifc67/test_states.h"

namespace vorcalc::ifc67::pairs_round_trip_test {
namespace {

using RoundTrip = MessageFile;

bool all(const Given&) { return true; }
// Near the density maximum the liquid's volume singles out no state.
bool above_10c(const Given& g) { return g.t > 10.0; }
// The (T,h) routine refuses liquid enthalpies up to 1400 kJ/kg.
bool th_placed(const Given& g) { return g.t > 350.0 || g.h > 1400.0; }
bool tu_placed(const Given& g) { return g.t > 350.0 || g.u() > 250.0; }
// (u,s) refuses u below 250 kJ/kg; in cold liquid neither u nor s tells
// the pressure.
bool us_placed(const Given& g) { return g.u() >= 250.0 && (g.x > 0.0 || g.t > 300.0); }

struct Pair {
  const char* name;
  PairRoutine pair;
  double (*first)(const Given&);
  double (*second)(const Given&);
  bool (*placed)(const Given&);
  double dt;      // K
  double dp_rel;  // wide where the pair hardly depends on the pressure
};

TEST_F(RoundTrip, EveryPairGivesItsStateBack) {
  const Pair pairs[] = {
      {"(p,u)", VAPORPU, of::p, of::u, all, 1e-4, 1e-8},
      {"(p,v)", VAPORPV, of::p, of::v, above_10c, 2e-4, 1e-7},
      {"(T,v)", VAPORTV, of::t, of::v, all, 0.0, 1e-4},
      {"(T,h)", VAPORTH, of::t, of::h, th_placed, 0.0, 2e-3},
      {"(T,u)", VAPORTU, of::t, of::u, tu_placed, 0.0, 5e-3},
      {"(T,s)", VAPORTS, of::t, of::s, all, 0.0, 2e-2},
      {"(h,s)", VAPORHS, of::h, of::s, all, 2e-4, 5e-4},
      {"(u,s)", VAPORUS, of::u, of::s, us_placed, 1e-2, 2e-2},
      {"(v,h)", VAPORVH, of::v, of::h, above_10c, 2e-4, 1e-2},
      {"(v,s)", VAPORVS, of::v, of::s, above_10c, 2e-4, 1e-2},
      {"(v,u)", VAPORVU, of::v, of::u, above_10c, 2e-4, 1e-2},
  };
  auto states = single_phase_states();
  const auto wet = wet_states();
  states.insert(states.end(), wet.begin(), wet.end());
  for (const auto& pr : pairs) {
    int checked = 0;
    for (const auto& g : states) {
      if (!pr.placed(g)) continue;
      const Given back = state_of(pr.pair, pr.first(g), pr.second(g));
      SCOPED_TRACE(::testing::Message() << pr.name << " from " << g.p << " bar " << g.t << " C x "
                                        << g.x);
      EXPECT_NEAR(pr.first(back) / pr.first(g), 1.0, 2e-8);
      EXPECT_NEAR(pr.second(back), pr.second(g), 2e-8 * std::max(1.0, std::fabs(pr.second(g))));
      EXPECT_NEAR(back.t, g.t, pr.dt);
      EXPECT_NEAR(back.p / g.p, 1.0, pr.dp_rel);
      EXPECT_NEAR(back.x, g.x, 1e-6);
      ++checked;
    }
    EXPECT_GT(checked, 400) << pr.name;
  }
}

}  // namespace
}  // namespace vorcalc::ifc67::pairs_round_trip_test
