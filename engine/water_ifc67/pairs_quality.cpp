// The pair routine on entropy and quality: the temperature of the wet state
// with the given entropy at the given quality.
#include <algorithm>
#include <cmath>

#include "runtime/format.h"
#include "water_ifc67/control.h"
#include "water_ifc67/iterate.h"
#include "water_ifc67/pairs.h"
#include "water_ifc67/reduced.h"
#include "water_ifc67/regions.h"
#include "water_ifc67/saturation.h"
#include "water_ifc67/volumes3.h"

namespace vorcalc {

namespace {

constexpr double kCritS = 4.442864888;  // kJ/(kg K), where s' and s'' meet
constexpr double kTripleP = 0.006112444;

// The iteration has no end of its own for states it cannot reach (outside
// the wet region, or on a quality line whose entropy crosses the critical
// one); the wet states it does reach take up to a few hundred steps.
constexpr int kMaxSteps = 1000;

}  // namespace

// Each step draws the line through the critical point (374.15 °C, s_c) and
// the quality line's entropy at the present temperature, and takes the
// temperature at which that line reaches s.
int VAPORSX(double& s, double& x, const double& tol) {
  using corvane::runtime::write_fmt;
  if (s == 4.44286488) {
    write_fmt(VAPOCTL.message_unit, "(' POINT IS BELOW CRITICAL POINT  S=',D16.9)", s);
    return 7;
  }
  const double tol_s = std::max(tol, tol * s);
  double t = 0.01;
  double ps3 = 0.0;  // the last saturation pressure of a step above 350 °C
  for (int step = 0; step < kMaxSteps; ++step) {
    int region;
    double sl, sv;
    if (t <= 350.0) {
      const double ps = std::max(VAPO_PT(t), kTripleP);
      sl = VAPOS1(ps, t);
      sv = VAPOS2(ps, t);
      region = 6;
    } else {
      // Beyond the critical temperature the line is reported and the last
      // pressure kept.
      const double ps = VAPO_PT(t);
      if (t <= ifc67::kCritTC) ps3 = ps;
      const double vl = ifc67::liquid_volume3(t, ps3, tol);
      double v1 = std::max(0.08611 - 0.000222 * t, ifc67::kCritV), v2 = 0.0088;
      const double vv = VAPOROOT(VAPOP3, t, ps3, v1, v2, tol);
      sl = VAPOS3(vl, t);
      sv = VAPOS3(vv, t);
      region = 5;
    }
    const double sx = sl + (sv - sl) * x;
    double t_new = ifc67::kCritTC + (s - kCritS) * (t - ifc67::kCritTC) / (sx - kCritS);
    if (t_new < 0.01) t_new = 0.01;
    if (tol * t >= std::fabs(t_new - t) || tol_s >= std::fabs(sx - s)) {
      s = x;
      x = t_new;
      return region;
    }
    if (t_new > ifc67::kCritTC) {
      write_fmt(VAPOCTL.message_unit, "(' POINT IS NOT IN WET-REGION  S=',D16.9,' X=',D16.9)", s,
                x);
    }
    t = t_new;
  }
  ifc67::iteration_warning("VAPORSX");
  return 7;
}

}  // namespace vorcalc
