// Every pair routine inverts (p,T) and (T,x): a state is taken from those
// and handed back to the pair routine as two of its properties; the state
// found must give the two values back and lie at the same temperature,
// pressure and quality. Over regions 1, 2 and 3 and the wet region.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/water_ifc67/boundary.h"
#include "frontend/waterlib/guard.h"
#include "frontend/waterlib/saturation.h"
#include "frontend/waterlib/test_support.h"

namespace corvane::vapo {
namespace {

using RoundTrip = Messages;

// Single-phase states on a (p, T) grid over the formulation's range, away
// from the saturation line and from the region 2/3 boundary and the 350 °C
// isotherm above psat(350 °C), where the regions' equations do not quite
// meet.
std::vector<Given> single_phase_states() {
  std::vector<Given> out;
  for (double p : {0.05, 1.0, 10.0, 80.0, 165.0, 170.0, 200.0, 221.2, 230.0, 300.0, 500.0, 900.0}) {
    for (double t = 5.0; t <= 790.0; t += 15.0) {
      if (p <= 221.2 && std::fabs(t - VAPOQIT(p)) < 0.5) continue;
      if (p > 165.3512406 && std::fabs(t - vorcalc::ifc67::boundary_temperature<VapoGuard>(p)) < 1.0) continue;
      if (p > 165.3512406 && std::fabs(t - 350.0) < 1.0) continue;
      out.push_back(state_of(vaporpt_, p, t));
    }
  }
  return out;
}

std::vector<Given> wet_states() {
  std::vector<Given> out;
  for (double t : {0.5, 20.0, 100.0, 250.0, 340.0, 355.0, 365.0, 372.0}) {
    for (double x : {0.1, 0.5, 0.9}) out.push_back(state_of(vaportx_, t, x));
  }
  return out;
}

namespace of {
double p(const Given& g) { return g.p; }
double t(const Given& g) { return g.t; }
double v(const Given& g) { return g.v; }
double h(const Given& g) { return g.h; }
double s(const Given& g) { return g.s; }
double u(const Given& g) { return g.u(); }
double x(const Given& g) { return g.x; }
}  // namespace of

bool all(const Given&) { return true; }
// At the critical pressure itself the nested search's inner volumes start
// on the flat critical isotherm, and this edition's region-3 root finder,
// restarting from 0.0045 m3/kg, runs off (the editions test shows it).
bool off_critical_pressure(const Given& g) { return std::fabs(g.p - 221.2) > 0.01; }
// Near the density maximum the liquid's volume singles out no state.
bool above_10c(const Given& g) { return g.t > 10.0; }
// (T,h) refuses liquid enthalpies up to 1400 kJ/kg, (T,u) energies up to 250.
bool th_placed(const Given& g) { return g.t > 350.0 || g.h > 1400.0; }
bool tu_placed(const Given& g) { return g.t > 350.0 || g.u() > 250.0; }
// (u,s) refuses u below 250 kJ/kg; in cold liquid neither u nor s tells
// the pressure.
// Compressed liquid above 300 bar between 300 and 350 °C lies next to the
// region-3 equation's extrapolation beyond 1000 bar, where this edition's
// search finds a second root (reported out of range; the editions test
// shows it).
bool us_placed(const Given& g) {
  return g.u() >= 250.0 && (g.x > 0.0 || g.t > 300.0) && !(g.x == 0.0 && g.p >= 300.0 && g.t < 350.0);
}
bool wet(const Given& g) { return g.x > 0.0 && g.x < 1.0; }
// The (s,x) iteration runs through the critical point: it reaches the
// quality lines that keep to one side of the critical entropy (not x = 0.5,
// which crosses it), a little away from the critical temperature and from
// its start at 0.01 °C.
bool sx_reached(const Given& g) { return wet(g) && g.x != 0.5 && g.t > 1.0 && g.t < 370.0; }
// (v,x) places the volumes that its end temperatures bracket: above the
// critical volume.
bool vx_placed(const Given& g) { return wet(g) && g.v > 0.00317; }

struct Pair {
  const char* name;
  VapoPairRoutine pair;
  double (*first)(const Given&);
  double (*second)(const Given&);
  bool (*placed)(const Given&);
  double dt;      // K
  double dp_rel;  // wide where the pair hardly depends on the pressure
  int at_least;   // states checked
};

TEST_F(RoundTrip, EveryPairGivesItsStateBack) {
  const Pair pairs[] = {
      {"(p,h)", vaporph_, of::p, of::h, off_critical_pressure, 1e-4, 1e-8, 400},
      {"(p,s)", vaporps_, of::p, of::s, off_critical_pressure, 1e-4, 1e-8, 400},
      {"(p,u)", vaporpu_, of::p, of::u, off_critical_pressure, 1e-4, 1e-8, 400},
      {"(p,v)", vaporpv_, of::p, of::v, above_10c, 2e-4, 1e-7, 400},
      {"(T,v)", vaportv_, of::t, of::v, all, 0.0, 1e-4, 400},
      {"(T,h)", vaporth_, of::t, of::h, th_placed, 0.0, 2e-3, 400},
      {"(T,u)", vaportu_, of::t, of::u, tu_placed, 0.0, 5e-3, 400},
      {"(T,s)", vaports_, of::t, of::s, all, 0.0, 2e-2, 400},
      {"(h,s)", vaporhs_, of::h, of::s, all, 2e-4, 5e-4, 400},
      {"(u,s)", vaporus_, of::u, of::s, us_placed, 1e-2, 2e-2, 400},
      {"(v,h)", vaporvh_, of::v, of::h, above_10c, 2e-4, 1e-2, 400},
      {"(v,s)", vaporvs_, of::v, of::s, above_10c, 2e-4, 1e-2, 400},
      {"(v,u)", vaporvu_, of::v, of::u, above_10c, 2e-4, 1e-2, 400},
      {"(p,x)", vaporpx_, of::p, of::x, wet, 2e-6, 1e-8, 24},
      {"(T,x)", vaportx_, of::t, of::x, wet, 0.0, 1e-12, 24},
      {"(s,x)", vaporsx_, of::s, of::x, sx_reached, 2e-5, 2e-6, 12},
      {"(v,x)", vaporvx_, of::v, of::x, vx_placed, 2e-5, 2e-6, 18},
  };
  auto states = single_phase_states();
  const auto wet_ones = wet_states();
  states.insert(states.end(), wet_ones.begin(), wet_ones.end());
  for (const auto& pr : pairs) {
    int checked = 0;
    for (const auto& g : states) {
      if (!pr.placed(g)) continue;
      const Given back = state_of(pr.pair, pr.first(g), pr.second(g));
      SCOPED_TRACE(::testing::Message() << pr.name << " from " << g.p << " bar " << g.t << " C x "
                                        << g.x);
      if (pr.dt > 0.0 || pr.first != of::t) {
        EXPECT_NEAR(pr.first(back) / pr.first(g), 1.0, 2e-8);
        EXPECT_NEAR(pr.second(back), pr.second(g), 2e-8 * std::max(1.0, std::fabs(pr.second(g))));
      }
      EXPECT_NEAR(back.t, g.t, pr.dt);
      EXPECT_NEAR(back.p / g.p, 1.0, pr.dp_rel);
      EXPECT_NEAR(back.x, g.x, 1e-6);
      ++checked;
    }
    EXPECT_GE(checked, pr.at_least) << pr.name;
  }
}

}  // namespace
}  // namespace corvane::vapo
