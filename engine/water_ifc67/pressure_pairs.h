// The region decision of the pair routines on pressure with enthalpy,
// entropy or internal energy, for either edition of the library
// (edition.h). The three differ only in their region functions and in the
// margins, ties and start order of the decision (the traits below).
#pragma once

#include "engine/water_ifc67/reduced.h"

namespace vorcalc::ifc67 {

inline constexpr double kP350 = 165.3512406;  // psat(350 °C), bar

namespace on_pressure {

template <class E>
struct Enthalpy {
  static double f1(const double& p, const double& t) { return E::h1(p, t); }
  static double f2(const double& p, const double& t) { return E::h2(p, t); }
  static double f3(const double& v, const double& t) { return E::h3(v, t); }
  // d = y − f1(p, 350 °C) above psat(350 °C): still region 1, searched
  // from these start temperatures.
  static bool region1_band(double d) { return d < E::kMarginH; }
  static constexpr double kRegion1Starts[2] = {350.0, 0.01};
  // d = y − f2(p, T_L): region 2 above and below the critical pressure.
  static bool region2_super(double d) { return d > -E::kMarginH; }
  static bool region2_sub(double d) { return d > -E::kMarginH; }
  // d = y − y' below psat(350 °C): region 1.
  static bool region1_low(double d, double /*tol*/) { return d <= 0.0; }
  // d = y − y' or y − y'' on the saturation line: below the saturated value.
  static bool below_saturated(double d) { return d < 0.0; }
};

template <class E>
struct Entropy {
  static double f1(const double& p, const double& t) { return E::s1(p, t); }
  static double f2(const double& p, const double& t) { return E::s2(p, t); }
  static double f3(const double& v, const double& t) { return E::s3(v, t); }
  static bool region1_band(double d) { return d < E::kMarginS; }
  static constexpr double kRegion1Starts[2] = {350.0, 0.01};
  static bool region2_super(double d) { return d > E::kMarginS; }
  static bool region2_sub(double d) { return d >= E::kMarginS; }
  static bool region1_low(double d, double tol) { return d <= tol; }
  static bool below_saturated(double d) { return d < 0.0; }
};

// Internal energy: a saturated value itself belongs to the side below it,
// and region 2 begins only 0.2 kJ/kg above the boundary.
template <class E>
struct Energy {
  static double f1(const double& p, const double& t) { return E::u1(p, t); }
  static double f2(const double& p, const double& t) { return E::u2(p, t); }
  static double f3(const double& v, const double& t) { return E::u3(v, t); }
  static bool region1_band(double d) { return d <= E::kMarginH; }
  static constexpr double kRegion1Starts[2] = {0.01, 350.0};
  static bool region2_super(double d) { return d > E::kMarginH; }
  static bool region2_sub(double d) { return d > E::kMarginH; }
  static bool region1_low(double d, double /*tol*/) { return d <= 0.0; }
  static bool below_saturated(double d) { return d <= 0.0; }
};

template <class E, class P>
int pressure_pair(double& p, double& y, double tol) {
  // T from the region-1 or region-2 function between two start temperatures.
  auto solve_t = [&](auto f, double t1, double t2) { y = E::falsi(f, p, y, t1, t2, tol); };
  // (v, T) on the region-3 equation.
  auto solve_vt = [&](double va, double vb, double ta, double tb) {
    E::nested(P::f3, y, E::p3, p, va, vb, ta, tb, tol);
    p = va;
    y = ta;
  };

  if (p > kP350) {
    if (P::region1_band(y - P::f1(p, 350.0))) {
      solve_t(P::f1, P::kRegion1Starts[0], P::kRegion1Starts[1]);
      return 1;
    }
    if (p > kCritP) {
      const double vc = E::critical_isotherm_volume(p, tol);
      if (y <= P::f3(vc, kCritTC)) {
        solve_vt(vc, E::v1(p, 350.0), kCritTC, 350.0);
        return 4;
      }
      const double tl = E::boundary_temperature(p);
      if (P::region2_super(y - P::f2(p, tl))) {
        solve_t(P::f2, tl, 800.0);
        return 2;
      }
      solve_vt(E::v2(p, tl), vc, tl, kCritTC);
      return 3;
    }
    const double ts = E::tsat(p);
    const double vl = E::liquid_volume3(ts, p, tol);
    const double yl = P::f3(vl, ts);
    if (P::below_saturated(y - yl)) {
      solve_vt(E::v1(p, 350.0), vl, 350.0, ts);
      return 4;
    }
    const double vv = E::vapour_volume3(ts, p, tol);
    const double yv = P::f3(vv, ts);
    if (P::below_saturated(y - yv)) {
      p = (y - yl) / (yv - yl);
      y = ts;
      return 5;
    }
    const double tl = E::boundary_temperature(p);
    if (P::region2_sub(y - P::f2(p, tl))) {
      solve_t(P::f2, tl, 800.0);
      return 2;
    }
    solve_vt(E::v2(p, tl), vv, tl, ts);
    return 3;
  }
  const double ts = E::tsat(p);
  const double yl = P::f1(p, ts);
  const double yv = P::f2(p, ts);
  if (P::region1_low(y - yl, tol)) {
    solve_t(P::f1, 0.01, ts);
    return 1;
  }
  if (P::below_saturated(y - yv)) {
    p = (y - yl) / (yv - yl);
    y = ts;
    return 6;
  }
  solve_t(P::f2, ts, 800.0);
  return 2;
}

}  // namespace on_pressure
}  // namespace vorcalc::ifc67
