// The solvers of the two-phase pairs: (p, x), (T, x), (v, x) and (s, x).
#include "engine/water_if97/solvers.h"

#include <cmath>

#include "engine/base/marker.h"
#include "engine/water_if97/limits.h"
#include "engine/water_if97/region4.h"
#include "engine/water_if97/roots.h"
#include "engine/water_if97/saturation.h"

namespace vorcalc {

double wet_quality(double y, double yl, double yv) { return yv != yl ? (y - yl) / (yv - yl) : 0.0; }

namespace {

// Region 4 at (x, T), or no state.
void wet_or_none(bool wet, double x, double T, double& a, double& b, std::int32_t& region) {
  region = wet ? 4 : 6;
  a = wet ? x : 0.0;
  b = wet ? T : 0.0;
}

}  // namespace

void ST97PX(double p, double x, double& a, double& b, std::int32_t& region) {
  const bool wet = C97PMIN() <= p && p <= C97PC();
  wet_or_none(wet, x, wet ? TS4P(p) : 0.0, a, b, region);
}

void ST97TX(double T, double x, double& a, double& b, std::int32_t& region) {
  wet_or_none(C97TTRP() <= T && T <= C97TC(), x, T, a, b, region);
}

void ST97VX(double v, double x, double tol, double& a, double& b, std::int32_t& region) {
  if (v < C97VC()) {
    region = 0;
    a = x;
    b = kNotGivenPreset;
    return;
  }
  double t1 = C97TTRP();
  double t2 = C97TC();
  const double T = ROOTDXT(V4TX, x, v, t1, t2, tol);
  // A search that ends without its root gives 0, which is no temperature:
  // no state rather than a wet state at 0 K. Starts that do not bracket
  // can also carry the search past the critical temperature, where V4TX
  // describes no wet state.
  wet_or_none(T != 0.0 && T <= C97TC(), x, T, a, b, region);
}

void ST97SX(double s, double x, double tol, double& a, double& b, std::int32_t& region) {
  // A secant on T with absolute tolerances, capped at the critical
  // temperature; bounded so that a wandering secant ends as no state.
  constexpr int kSteps = 200;
  double t0 = s < C97SC() ? 473.15 : C97TTRP();
  double r0 = s - S4TX(x, t0, tol);
  double t1 = t0 + 1.0;
  double r1 = s - S4TX(x, t1, tol);
  int steps = 0;
  while (std::fabs(t1 - t0) >= tol && std::fabs(r1 - r0) >= tol) {
    if (++steps > kSteps) break;
    double t2 = t1 - r1 * (t1 - t0) / (r1 - r0);
    if (t2 > C97TC()) t2 = C97TC();
    t0 = t1;
    r0 = r1;
    t1 = t2;
    r1 = s - S4TX(x, t1, tol);
  }
  wet_or_none(steps <= kSteps && std::isfinite(t1), x, t1, a, b, region);
}

}  // namespace vorcalc
