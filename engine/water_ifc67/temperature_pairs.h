// The region decision of the pair routines on temperature with volume,
// enthalpy, internal energy or entropy, for either edition of the library
// (edition.h). All four run one decision at the given T: the saturation
// line from regions 1 and 2 up to 350 °C and from region 3 above, then the
// boundary of region 2 up to 590 °C. They differ in their region
// functions, in the ties and margins of the tests, in the start values of
// the searches and in the states they refuse (the traits below).
#pragma once

#include "engine/water_ifc67/boundary.h"
#include "engine/water_ifc67/reduced.h"

namespace vorcalc::ifc67 {

inline constexpr double kVolume3Low = 0.001314782578;   // v' at 350 °C
inline constexpr double kVolume3High = 0.008799105448;  // v'' at 350 °C
inline constexpr double kTripleP = 0.006112444;          // bar

struct Starts {
  double first, second;
};

namespace on_temperature {

// Traits: f1, f2 at (p, T) and f3 at (v, T) of the given quantity;
// region1(d) and wet(d) on d = y − y' and d = y − y'' up to 350 °C;
// region3(y, y_L) against the quantity on the region-2 boundary; the start
// values of the searches. kGivenVolume: the given value is already region
// 3's own first member, so sub-regions 3 and 4 need no search.
template <class E>
struct Volume {
  static constexpr bool kGivenVolume = true;
  static bool refused(double, double) { return false; }
  static double f1(const double& p, const double& t) { return E::v1(p, t); }
  static double f2(const double& p, const double& t) { return E::v2(p, t); }
  static double f3(const double& v, const double& /*t*/) { return v; }
  static bool region1(double d) { return d < 0.0; }
  static bool wet(double d) { return d <= 0.0; }
  static bool wet_above_350(double t) { return t <= kCritTC; }
  // Region 3 only below v_L by about 0.05 % of their mean.
  static bool region3(double v, double vl) { return (v - vl) * 20000.0 / (vl + v) <= -5.0; }
  // From the triple-point pressure: steam volumes grow as 1/p, and a
  // search that starts above the pressure it looks for runs off to
  // negative pressures.
  static Starts steam_low(double ps) { return {kTripleP, ps}; }
  static Starts steam_high(double top) { return {top, 0.00611244}; }
};

template <class E>
struct Enthalpy {
  static constexpr bool kGivenVolume = false;
  // Liquid enthalpies hardly depend on the pressure: refused up to 350 °C.
  static bool refused(double t, double h) {
    if (h > 1400.0) return false;
    E::refuse_th(t, h);
    return true;
  }
  static double f1(const double& p, const double& t) { return E::h1(p, t); }
  static double f2(const double& p, const double& t) { return E::h2(p, t); }
  static double f3(const double& v, const double& t) { return E::h3(v, t); }
  static bool region1(double d) { return d <= 0.0; }
  static bool wet(double d) { return d <= 0.0; }
  static bool wet_above_350(double t) { return t <= kCritTC; }
  static bool region3(double h, double hl) { return h - hl <= E::kMarginH; }
  static Starts steam_low(double ps) { return {0.01, ps}; }
  static Starts steam_high(double top) { return {top, 0.001}; }
  static Starts liquid3(double) { return {kVolume3Low, kCritV}; }
  static Starts vapour3(double) { return {kVolume3High, 0.00137}; }
};

template <class E>
struct Energy {
  static constexpr bool kGivenVolume = false;
  static bool refused(double t, double u) {
    if (u > 250.0) return false;
    E::refuse_tu(t, u);
    return true;
  }
  static double f1(const double& p, const double& t) { return E::u1(p, t); }
  static double f2(const double& p, const double& t) { return E::u2(p, t); }
  static double f3(const double& v, const double& t) { return E::u3(v, t); }
  static bool region1(double d) { return d <= 0.0; }
  static bool wet(double d) { return d <= 0.0; }
  // The critical isotherm itself goes to the boundary test.
  static bool wet_above_350(double t) { return t < kCritTC; }
  static bool region3(double u, double ul) { return u - ul <= E::kMarginH; }
  static Starts steam_low(double ps) { return {ps, kTripleP}; }
  static Starts steam_high(double top) { return {kTripleP, top}; }
  static Starts liquid3(double) { return {kVolume3Low, kCritV}; }
  static Starts vapour3(double) { return {kVolume3High, 0.00137}; }
};

template <class E>
struct Entropy {
  static constexpr bool kGivenVolume = false;
  static bool refused(double, double) { return false; }
  static double f1(const double& p, const double& t) { return E::s1(p, t); }
  static double f2(const double& p, const double& t) { return E::s2(p, t); }
  static double f3(const double& v, const double& t) { return E::s3(v, t); }
  static bool region1(double d) { return d <= 0.0; }
  static bool wet(double d) { return d < 0.0; }
  static bool wet_above_350(double t) { return t <= kCritTC; }
  static bool region3(double s, double sl) { return s - sl <= E::kMarginS; }
  static Starts steam_low(double ps) { return {kTripleP, ps}; }
  static Starts steam_high(double top) { return {top, kTripleP}; }
  static Starts liquid3(double) { return {kCritV, kVolume3Low}; }
  static Starts vapour3(double t) { return {0.00137, 0.01545 - 2.18e-5 * t}; }
};

// The edition's region-3 root of f(x, T) = target from two start values.
template <class E, class F>
double root_from(F f, double t, double target, Starts s, double tol) {
  double x1 = s.first, x2 = s.second;
  return E::root(f, t, target, x1, x2, tol);
}

// The region-3 volume of a state with the given value y at T.
template <class E, class P>
double region3_volume(double y, double t, bool liquid, double tol) {
  if constexpr (P::kGivenVolume) {
    return y;
  } else {
    return root_from<E>(P::f3, t, y, liquid ? P::liquid3(t) : P::vapour3(t), tol);
  }
}

template <class E, class P>
int temperature_pair(double& t, double& y, double tol) {
  const double temp = t;
  auto placed = [&](int region, double first) {
    t = first;
    y = temp;
    return region;
  };
  if (temp <= 350.0) {
    if (P::refused(temp, y)) return 7;
    const double ps = E::psat(temp);
    const double yl = P::f1(ps, temp);
    if (P::region1(y - yl)) return placed(1, root_from<E>(P::f1, temp, y, {ps, 1000.0}, tol));
    const double yv = P::f2(ps, temp);
    if (P::wet(y - yv)) return placed(6, (y - yl) / (yv - yl));
    return placed(2, root_from<E>(P::f2, temp, y, P::steam_low(ps), tol));
  }
  if (P::wet_above_350(temp)) {
    const double ps = E::psat(temp);
    const double yl = P::f3(E::liquid_volume3(temp, ps, tol), temp);
    if (y <= yl) return placed(4, region3_volume<E, P>(y, temp, true, tol));
    const double yv = P::f3(E::vapour_volume3(temp, ps, tol), temp);
    if (y <= yv) return placed(5, (y - yl) / (yv - yl));
  }
  // Above 590 °C the boundary lies beyond 1000 bar: region 2 at once.
  // Below, region 2 ends at the boundary, and its search starts there: the
  // region-2 equation taken on towards 1000 bar turns back and has roots
  // of its own there.
  double top = 1000.0;
  if (temp <= 590.0) {
    top = boundary_pressure(temp);
    if (P::region3(y, P::f2(top, temp))) return placed(3, region3_volume<E, P>(y, temp, false, tol));
  }
  return placed(2, root_from<E>(P::f2, temp, y, P::steam_high(top), tol));
}

}  // namespace on_temperature
}  // namespace vorcalc::ifc67
