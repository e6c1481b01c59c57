// The state a pair routine placed, as the volume, enthalpy and entropy
// there, for either edition of the library (edition.h): the functions on
// which the (h,s), (u,s), (v,h), (v,s) and (v,u) routines iterate.
#pragma once

#include <algorithm>

#include "engine/water_ifc67/reduced.h"

namespace vorcalc::ifc67 {

struct PlacedValues {
  double p, v, h, s;
  double u() const { return h - 100.0 * p * v; }
};

template <class E>
struct PairState {
  static PlacedValues wet(const PlacedValues& liquid, const PlacedValues& vapour, double x) {
    auto mix = [x](double l, double v) { return l + (v - l) * x; };
    return {liquid.p, mix(liquid.v, vapour.v), mix(liquid.h, vapour.h), mix(liquid.s, vapour.s)};
  }

  // Region 1 or 2 at (p, T), region 3 at (v, T).
  static PlacedValues region1(double p, double t) { return {p, E::v1(p, t), E::h1(p, t), E::s1(p, t)}; }
  static PlacedValues region2(double p, double t) { return {p, E::v2(p, t), E::h2(p, t), E::s2(p, t)}; }
  static PlacedValues region3(double v, double t) { return {E::p3(v, t), v, E::h3(v, t), E::s3(v, t)}; }

  // The state placed in sub-region r with the pair (a, t); a wet state lies
  // on the saturation line at the pressure ps. Its saturated volumes on
  // region 3 start from 0.0088 m3/kg on the vapour side, not from the upper
  // volume bound of the state routines.
  static PlacedValues placed(int r, double a, double t, double ps, double tol) {
    switch (r) {
      case 1: return region1(a, t);
      case 2: return region2(a, t);
      case 3:
      case 4: return region3(a, t);
      case 5: {
        double l1 = std::min(6e-5 * t - 0.01899, kCritV), l2 = 0.00174;
        const double vl = E::root(E::p3, t, ps, l1, l2, tol);
        double g1 = std::max(0.08611 - 0.000222 * t, kCritV), g2 = 0.0088;
        const double vv = E::root(E::p3, t, ps, g1, g2, tol);
        PlacedValues liquid = region3(vl, t), vapour = region3(vv, t);
        liquid.p = ps;
        return wet(liquid, vapour, a);
      }
      default: return wet(region1(ps, t), region2(ps, t), a);
    }
  }

  static PlacedValues at_ts(double t, double s, double tol) {
    double first = t, second = s;
    const int r = E::ts(first, second, tol);
    return placed(r, first, second, r >= 5 ? E::psat(second) : 0.0, tol);
  }

  static PlacedValues at_pv(double p, double v, double tol) {
    double first = p, second = v;
    const int r = E::pv(first, second, tol);
    return placed(r, first, second, p, tol);
  }

  static double h_ts(const double& t, const double& s, const double& tol) { return at_ts(t, s, tol).h; }
  static double u_ts(const double& t, const double& s, const double& tol) { return at_ts(t, s, tol).u(); }
  static double h_pv(const double& p, const double& v, const double& tol) { return at_pv(p, v, tol).h; }
  static double s_pv(const double& p, const double& v, const double& tol) { return at_pv(p, v, tol).s; }
  static double u_pv(const double& p, const double& v, const double& tol) { return at_pv(p, v, tol).u(); }
};

}  // namespace vorcalc::ifc67
