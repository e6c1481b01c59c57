// The pair routine on entropy and quality, for either edition of the
// library (edition.h): the temperature of the wet state with the given
// entropy at the given quality.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/water_ifc67/reduced.h"
#include "engine/water_ifc67/temperature_pairs.h"

namespace vorcalc::ifc67 {

inline constexpr double kCritS = 4.442864888;  // kJ/(kg K), where s' and s'' meet

// The iteration has no end of its own for states it cannot reach (outside
// the wet region, or on a quality line whose entropy crosses the critical
// one); the wet states it does reach take up to a few hundred steps.
inline constexpr int kMaxQualitySteps = 1000;

// Each step draws the line through the critical point (374.15 °C, s_c) and
// the quality line's entropy at the present temperature, and takes the
// temperature at which that line reaches s. Past the last step: the
// edition's iteration warning and sub-region 7.
template <class E>
int entropy_quality_pair(double& s, double& x, double tol) {
  if (s == 4.44286488) {
    E::refuse_sx(s);
    return 7;
  }
  const double tol_s = std::max(tol, tol * s);
  double t = 0.01;
  double ps3 = 0.0;  // the last saturation pressure of a step above 350 °C
  for (int step = 0; step < kMaxQualitySteps; ++step) {
    int region;
    double sl, sv;
    if (t <= 350.0) {
      const double ps = std::max(E::psat(t), kTripleP);
      sl = E::s1(ps, t);
      sv = E::s2(ps, t);
      region = 6;
    } else {
      // Beyond the critical temperature the line is reported and the last
      // pressure kept.
      const double ps = E::psat(t);
      if (t <= kCritTC) ps3 = ps;
      const double vl = E::liquid_volume3(t, ps3, tol);
      double v1 = std::max(0.08611 - 0.000222 * t, kCritV), v2 = 0.0088;
      const double vv = E::root(E::p3, t, ps3, v1, v2, tol);
      sl = E::s3(vl, t);
      sv = E::s3(vv, t);
      region = 5;
    }
    const double sx = sl + (sv - sl) * x;
    double t_new = kCritTC + (s - kCritS) * (t - kCritTC) / (sx - kCritS);
    if (t_new < 0.01) t_new = 0.01;
    if (tol * t >= std::fabs(t_new - t) || tol_s >= std::fabs(sx - s)) {
      s = x;
      x = t_new;
      return region;
    }
    if (t_new > kCritTC) E::not_wet_sx(s, x);
    t = t_new;
  }
  E::exhausted("VAPORSX");
  return 7;
}

}  // namespace vorcalc::ifc67
