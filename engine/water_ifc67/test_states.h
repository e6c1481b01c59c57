// Test helper: states of the formulation from (p, T) or (T, x), with every
// property a pair routine can be given, for round trips through the pair
// routines.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/water_ifc67/pairs.h"
#include "engine/water_ifc67/regions.h"
#include "engine/water_ifc67/saturation.h"
#include "engine/water_ifc67/state.h"

namespace vorcalc::ifc67 {

inline constexpr double kTol = 1e-8;           // the state routine's tolerance
inline constexpr double kP350 = 165.3512406;   // psat(350 °C)

struct Given {
  double p, t, v, h, s, x;
  double u() const { return h - 100.0 * p * v; }
};

// The properties a pair routine can be given, by name.
namespace of {
inline double p(const Given& g) { return g.p; }
inline double t(const Given& g) { return g.t; }
inline double v(const Given& g) { return g.v; }
inline double h(const Given& g) { return g.h; }
inline double s(const Given& g) { return g.s; }
inline double u(const Given& g) { return g.u(); }
}  // namespace of

inline Given state_of(PairRoutine pair, double a, double b) {
  std::array<double, 6> r{};
  VAPOPROP(pair, a, b, "P,T,V,H,S,X.", r);
  return {r[0], r[1], r[2], r[3], r[4], r[5]};
}

// Single-phase states over regions 1, 2 and 3 on a (p, T) grid, away from
// the saturation line and from the region 2/3 boundary, where the
// formulation's equations do not quite meet.
inline std::vector<Given> single_phase_states() {
  std::vector<Given> out;
  for (double p : {0.05, 1.0, 10.0, 80.0, 165.0, 170.0, 200.0, 221.2, 230.0, 300.0, 500.0, 900.0}) {
    for (double t = 5.0; t <= 790.0; t += 15.0) {
      if (p <= 221.2 && std::fabs(t - VAPOTSAT(p)) < 0.5) continue;
      if (p > 165.3512406 && std::fabs(t - VAPOTL(p)) < 1.0) continue;
      // Regions 1 and 3 meet at 350 °C with a small step of their own.
      if (p > 165.3512406 && std::fabs(t - 350.0) < 1.0) continue;
      out.push_back(state_of(VAPORPT, p, t));
    }
  }
  return out;
}

// Wet states at both sides of 350 °C.
inline std::vector<Given> wet_states() {
  std::vector<Given> out;
  for (double t : {0.5, 20.0, 100.0, 250.0, 340.0, 355.0, 365.0, 372.0}) {
    for (double x : {0.1, 0.5, 0.9}) out.push_back(state_of(VAPORTX, t, x));
  }
  return out;
}

// A value y with y − base exactly d in double arithmetic, for the ties of
// the region decisions.
inline double at_difference(double base, double d) {
  double y = base + d;
  for (int i = 0; i < 16 && y - base != d; ++i) {
    y = std::nextafter(y, y - base < d ? HUGE_VAL : -HUGE_VAL);
  }
  return y;
}

struct Placed {
  int region;
  double first, second;
};

inline Placed place(PairRoutine pair, double a, double b) {
  const int r = pair(a, b, kTol);
  return {r, a, b};
}

// The routine refuses (a, b): sub-region 7, both values left as they were.
inline void expect_refused(PairRoutine pair, double a, double b) {
  const Placed r = place(pair, a, b);
  EXPECT_EQ(r.region, 7) << a << " " << b;
  EXPECT_EQ(r.first, a);
  EXPECT_EQ(r.second, b);
}

// One region decision: the pair routine places (a, b) in `region`.
struct Decision {
  const char* what;
  PairRoutine pair;
  double a, b;
  int region;
};

template <std::size_t N>
void expect_regions(const Decision (&cases)[N]) {
  for (const auto& c : cases) EXPECT_EQ(place(c.pair, c.a, c.b).region, c.region) << c.what;
}

}  // namespace vorcalc::ifc67
