// The pair routines on the specific volume, for either edition of the
// library (edition.h): (p,v) places the state itself; (v,h), (v,s) and
// (v,u) search the pressure at which the state of the given volume has the
// given property and let (p,v) place it.
#pragma once

#include <algorithm>

#include "engine/water_ifc67/pressure_pairs.h"
#include "engine/water_ifc67/reduced.h"
#include "engine/water_ifc67/temperature_pairs.h"

namespace vorcalc::ifc67 {

// The distance of v from w in units of 0.01 % of their mean.
inline double volume_ratio(double v, double w) { return 20000.0 * (v - w) / (v + w); }

template <class E>
int pressure_volume_pair(double& p, double& v, double tol) {
  // Regions 1 and 2: T from v1 or v2 at p; (p, T) stays the pair.
  auto on_pressure = [&](auto f, double t1, double t2) { v = E::falsi(f, p, v, t1, t2, tol); };
  // Region 3: T from p3 at v; (v, T) becomes the pair.
  auto on_volume = [&](double t1, double t2) {
    const double t = E::falsi(E::p3, v, p, t1, t2, tol);
    p = v;
    v = t;
  };
  auto wet = [&](double vl, double vv, double ts) {
    p = (v - vl) / (vv - vl);
    v = ts;
  };

  if (p > kP350) {
    if (volume_ratio(v, E::v1(p, 350.0)) < 5.0) {
      on_pressure(E::v1, 0.01, 350.0);
      return 1;
    }
    if (p > kCritP) {
      double v1 = 0.001314782578, v2 = kCritV;
      const double vc = E::root(E::p3, kCritTC, p, v1, v2, tol);
      if (v <= vc) {
        on_volume(350.0, kCritTC);
        return 4;
      }
      const double tl = E::boundary_temperature(p);
      if (volume_ratio(v, E::v2(p, tl)) < -5.0) {
        on_volume(kCritTC, tl);
        return 3;
      }
      on_pressure(E::v2, tl, 800.0);
      return 2;
    }
    const double ts = E::tsat(p);
    const double vl = E::liquid_volume3(ts, p, tol);
    const double vv = E::vapour_volume3(ts, p, tol);
    if (vl < v && v < vv) {
      wet(vl, vv, ts);
      return 5;
    }
    if (v <= vl) {
      on_volume(350.0, kCritTC);
      return 4;
    }
    const double tl = E::boundary_temperature(p);
    if (volume_ratio(v, E::v2(p, tl)) <= -5.0) {
      on_volume(kCritTC, tl);
      return 3;
    }
    on_pressure(E::v2, tl, 800.0);
    return 2;
  }
  const double ts = E::tsat(p);
  const double vl = E::v1(p, ts);
  const double vv = E::v2(p, ts);
  if (v <= vl) {
    on_pressure(E::v1, 0.01, ts);
    return 1;
  }
  if (v >= vv) {
    on_pressure(E::v2, ts, 800.0);
    return 2;
  }
  wet(vl, vv, ts);
  return 6;
}

// How a volume routine opens its pressure search.
struct PressureSearch {
  double low_cap;         // upper limit of the lower start pressure
  bool tie_lowers_high;  // y(1 bar) = y: false keeps both start values
  bool from_low;          // the search starts from p_lo (else from p_hi)
};

inline constexpr double kNoCap = 1e300;  // the lower start pressure is not limited
inline constexpr PressureSearch kSearchVH{kNoCap, false, false};
inline constexpr PressureSearch kSearchVS{990.0, true, true};
inline constexpr PressureSearch kSearchVU{kNoCap, true, true};

// The pressure at which f(p, v, tol) = y, then (p,v) places the state: v
// receives the first member of the pair and y the temperature.
template <class E, class F>
int volume_search(F f, const PressureSearch& how, double& v, double& y, double tol) {
  double lo = kTripleP;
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
  double p = how.from_low ? E::search(f, v, y, lo, hi, tol) : E::search(f, v, y, hi, lo, tol);
  const int r = E::pv(p, v, tol);
  y = v;
  v = p;
  return r;
}

}  // namespace vorcalc::ifc67
