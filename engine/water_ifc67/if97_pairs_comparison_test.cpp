// The further pair routines on states of the project's IAPWS-IF97
// package: given two IAPWS-IF97 properties of a state, IFC-67 must find
// that state within the known differences of the two formulations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_ifc67/test_messages.h"
#include "engine/water_ifc67/test_states.h"

namespace vorcalc::ifc67 {
namespace {

using If97Pairs = MessageFile;

// An IAPWS-IF97 state of region 1 or 2 at (p, T) in bar and °C.
Given of97(double p, double t, bool liquid) {
  const double pm = p / 10.0, tk = t + 273.15;  // MPa, K
  if (liquid) return {p, t, V1PT(pm, tk), H1PT(pm, tk), S1PT(pm, tk), 0.0};
  return {p, t, V2PT(pm, tk), H2PT(pm, tk), S2PT(pm, tk), 1.0};
}

struct Pair {
  const char* name;
  PairRoutine pair;
  double (*first)(const Given&);
  double (*second)(const Given&);
  bool liquid_too;  // the pair fixes liquid states as well
  double dt;        // K
  double dp_rel;
};

TEST_F(If97Pairs, StatesOfRegionsOneAndTwo) {
  const Pair pairs[] = {
      {"(p,u)", VAPORPU, of::p, of::u, true, 2.0, 0.0},
      {"(p,v)", VAPORPV, of::p, of::v, false, 2.0, 0.0},
      {"(T,v)", VAPORTV, of::t, of::v, false, 0.0, 0.005},
      {"(T,s)", VAPORTS, of::t, of::s, false, 0.0, 0.01},
      {"(h,s)", VAPORHS, of::h, of::s, true, 2.0, 0.01},
      {"(u,s)", VAPORUS, of::u, of::s, false, 2.0, 0.01},
      {"(v,h)", VAPORVH, of::v, of::h, false, 2.0, 0.01},
      {"(v,s)", VAPORVS, of::v, of::s, false, 2.0, 0.01},
      {"(v,u)", VAPORVU, of::v, of::u, false, 2.0, 0.01},
  };
  std::vector<std::pair<Given, bool>> states;
  for (double p : {1.0, 10.0, 50.0, 100.0}) {
    const double ts = VAPOTSAT(p);
    for (double t = 30.0; t <= 600.0; t += 30.0) {
      if (t < ts - 10.0) states.push_back({of97(p, t, true), true});
      if (t > ts + 20.0) states.push_back({of97(p, t, false), false});
    }
  }
  for (const auto& pr : pairs) {
    int checked = 0;
    for (const auto& [st, liquid] : states) {
      if (liquid && !pr.liquid_too) continue;
      const Given g = state_of(pr.pair, pr.first(st), pr.second(st));
      EXPECT_NEAR(g.t, st.t, pr.dt) << pr.name << " at " << st.p << " bar " << st.t << " C";
      // A liquid's pressure follows from its enthalpy or energy only
      // within tens of bar across the two formulations.
      if (!liquid) {
        EXPECT_NEAR(g.p / st.p, 1.0, pr.dp_rel) << pr.name << " at " << st.p << " bar " << st.t << " C";
      }
      ++checked;
    }
    EXPECT_GT(checked, 30) << pr.name;
  }
}

}  // namespace
}  // namespace vorcalc::ifc67
