// The pair routines on the specific volume: (p,v) places the state itself;
// (v,h), (v,s) and (v,u) search the pressure at which the state of the
// given volume has the given property and let (p,v) place it.
#include <algorithm>

#include "water_ifc67/falsi.h"
#include "water_ifc67/iterate.h"
#include "water_ifc67/pair_properties.h"
#include "water_ifc67/pairs.h"
#include "water_ifc67/reduced.h"
#include "water_ifc67/regions.h"
#include "water_ifc67/saturation.h"
#include "water_ifc67/volumes3.h"

namespace vorcalc {

namespace {

constexpr double kP350 = 165.3512406;  // psat(350 °C)

// The distance of v from w in units of 0.01 % of their mean.
double ratio(double v, double w) { return 20000.0 * (v - w) / (v + w); }

}  // namespace

int VAPORPV(double& p, double& v, const double& tol) {
  // Regions 1 and 2: T from v1 or v2 at p; (p, T) stays the pair.
  auto on_pressure = [&](auto f, double t1, double t2) { v = VAPO_I1(f, p, v, t1, t2, tol); };
  // Region 3: T from p3 at v; (v, T) becomes the pair.
  auto on_volume = [&](double t1, double t2) {
    const double t = VAPO_I1(VAPOP3, v, p, t1, t2, tol);
    p = v;
    v = t;
  };
  auto wet = [&](double vl, double vv, double ts) {
    p = (v - vl) / (vv - vl);
    v = ts;
  };

  if (p > kP350) {
    if (ratio(v, VAPOV1(p, 350.0)) < 5.0) {
      on_pressure(VAPOV1, 0.01, 350.0);
      return 1;
    }
    if (p > ifc67::kCritP) {
      double v1 = 0.001314782578, v2 = ifc67::kCritV;
      const double vc = VAPOROOT(VAPOP3, ifc67::kCritTC, p, v1, v2, tol);
      if (v <= vc) {
        on_volume(350.0, ifc67::kCritTC);
        return 4;
      }
      const double tl = VAPOTL(p);
      if (ratio(v, VAPOV2(p, tl)) < -5.0) {
        on_volume(ifc67::kCritTC, tl);
        return 3;
      }
      on_pressure(VAPOV2, tl, 800.0);
      return 2;
    }
    const double ts = VAPOTSAT(p);
    const double vl = ifc67::liquid_volume3(ts, p, tol);
    const double vv = ifc67::vapour_volume3(ts, p, tol);
    if (vl < v && v < vv) {
      wet(vl, vv, ts);
      return 5;
    }
    if (v <= vl) {
      on_volume(350.0, ifc67::kCritTC);
      return 4;
    }
    const double tl = VAPOTL(p);
    if (ratio(v, VAPOV2(p, tl)) <= -5.0) {
      on_volume(ifc67::kCritTC, tl);
      return 3;
    }
    on_pressure(VAPOV2, tl, 800.0);
    return 2;
  }
  const double ts = VAPOTSAT(p);
  const double vl = VAPOV1(p, ts);
  const double vv = VAPOV2(p, ts);
  if (v <= vl) {
    on_pressure(VAPOV1, 0.01, ts);
    return 1;
  }
  if (v >= vv) {
    on_pressure(VAPOV2, ts, 800.0);
    return 2;
  }
  wet(vl, vv, ts);
  return 6;
}

namespace {

// How a volume routine opens its pressure search.
struct PressureSearch {
  double low_cap;         // upper limit of the lower start pressure
  bool tie_lowers_high;  // y(1 bar) = y: false keeps both start values
  bool from_low;          // the search starts from p_lo (else from p_hi)
};

// The pressure at which f(p, v) = y, then (p,v) places the state: v
// receives the first member of the pair and y the temperature.
template <class F>
int search_pressure(F f, const PressureSearch& how, double& v, double& y, double tol) {
  double lo = 0.006112444;
  if (v < 0.001000223493) lo = std::min(how.low_cap, 2.2851e7 * (0.001000223493 - v));
  double hi = 1000.0;
  if (v > 0.004341059548) hi = 4.341059548 / v;
  if (lo < 1.0 && hi > 1.0) {
    const double d = f(1.0, v, tol) - y;
    if (d < 0.0) {
      lo = 1.0;
    } else if (d > 0.0 || how.tie_lowers_high) {
      hi = 1.0;
    }
  }
  double p = how.from_low ? VAPOFALSI(f, v, y, lo, hi, tol) : VAPOFALSI(f, v, y, hi, lo, tol);
  const int r = VAPORPV(p, v, tol);
  y = v;
  v = p;
  return r;
}

constexpr double kNoCap = 1e300;  // the lower start pressure is not limited

}  // namespace

int VAPORVH(double& v, double& h, const double& tol) {
  return search_pressure(VAPOHPV, {kNoCap, false, false}, v, h, tol);
}

int VAPORVS(double& v, double& s, const double& tol) {
  return search_pressure(VAPOSPV, {990.0, true, true}, v, s, tol);
}

int VAPORVU(double& v, double& u, const double& tol) {
  return search_pressure(VAPOUPV, {kNoCap, true, true}, v, u, tol);
}

}  // namespace vorcalc
