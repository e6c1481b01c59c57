// The region routines of an edition of the library over its last-point
// caches, and the property equations built on them: region 1 and 2 at
// (p, T), region 3 at (v, T). Each property equation runs its region
// routine first, so consecutive properties of one state share one
// evaluation and a repeated point costs one comparison. A new point is
// range-checked (each bound on its own, reported and evaluated all the
// same). Units: bar, °C, m3/kg, kJ/kg, kJ/(kg K).
#pragma once

#include "engine/water_ifc67/properties.h"
#include "engine/water_ifc67/region1.h"
#include "engine/water_ifc67/region2.h"
#include "engine/water_ifc67/region3.h"

namespace vorcalc::ifc67 {

struct Range {
  double lo, hi;
  bool outside(double x) const { return x < lo * 0.99999 || x > hi * 1.00001; }
};
inline constexpr Range kRangeP{0.006112444, 1000.0};
inline constexpr Range kRangeT1{0.01, 350.0};
inline constexpr Range kRangeT2{0.01, 800.0};
inline constexpr Range kRangeV3{0.001314782578, 0.008799105448};
inline constexpr Range kRangeT3{350.0, 590.0};

// R, the edition's region policy, gives: Guard; kZero, its additive
// constants; kNames, its three region routines' names; report(name, code,
// first, second), one failed range test; cache(), its points reg1, reg2,
// reg3 (each with first, second, a, h, s, cp, cp_ready); fresh(point,
// compute) and fresh_cp(point, compute) around the evaluation of a new
// point and of its heat capacity, reused(point) and reused_cp(point) when
// the cached ones are read again.
template <class R>
struct RegionFunctions {
  using Guard = typename R::Guard;

  template <class Point, class Props>
  static void take(Point& c, double first, double second, const Range& r1, const Range& r2,
                   const char* name, int code, Props props) {
    if (first == c.first && second == c.second) {
      R::reused(c);
      return;
    }
    c.first = first;
    c.second = second;
    c.cp_ready = false;
    if (r1.outside(first)) R::report(name, code, first, second);
    if (r2.outside(second)) R::report(name, code, first, second);
    R::fresh(c, [&] {
      const StateProps s = props(first, second);
      c.a = s.a;
      c.h = s.h;
      c.s = s.s;
    });
  }

  template <class Point, class CpOf>
  static double cp_of(Point& c, CpOf cp) {
    if (c.cp_ready) {
      R::reused_cp(c);
    } else {
      R::fresh_cp(c, [&] { c.cp = cp(c.first, c.second); });
      c.cp_ready = true;
    }
    return c.cp;
  }

  static void reg1(double p, double t) {
    take(R::cache().reg1, p, t, kRangeP, kRangeT1, R::kNames[0], 12, [](double a, double b) {
      return gibbs_props(zeta1<Guard, false>, a, b, R::kZero);
    });
  }
  static void reg2(double p, double t) {
    take(R::cache().reg2, p, t, kRangeP, kRangeT2, R::kNames[1], 12, [](double a, double b) {
      return gibbs_props(zeta2<Guard, false>, a, b, R::kZero);
    });
  }
  static void reg3(double v, double t) {
    take(R::cache().reg3, v, t, kRangeV3, kRangeT3, R::kNames[2], 42, [](double a, double b) {
      return helmholtz_props(psi3<Guard, false>, a, b, R::kZero);
    });
  }

  static double v1(const double& p, const double& t) { reg1(p, t); return R::cache().reg1.a; }
  static double h1(const double& p, const double& t) { reg1(p, t); return R::cache().reg1.h; }
  static double s1(const double& p, const double& t) { reg1(p, t); return R::cache().reg1.s; }
  static double u1(const double& p, const double& t) {
    reg1(p, t);
    return R::cache().reg1.h - 100.0 * p * R::cache().reg1.a;
  }
  static double cp1(const double& p, const double& t) {
    reg1(p, t);
    return cp_of(R::cache().reg1, [](double a, double b) { return gibbs_cp(zeta1<Guard, true>, a, b); });
  }

  static double v2(const double& p, const double& t) { reg2(p, t); return R::cache().reg2.a; }
  static double h2(const double& p, const double& t) { reg2(p, t); return R::cache().reg2.h; }
  static double s2(const double& p, const double& t) { reg2(p, t); return R::cache().reg2.s; }
  static double u2(const double& p, const double& t) {
    reg2(p, t);
    return R::cache().reg2.h - 100.0 * p * R::cache().reg2.a;
  }
  static double cp2(const double& p, const double& t) {
    reg2(p, t);
    return cp_of(R::cache().reg2, [](double a, double b) { return gibbs_cp(zeta2<Guard, true>, a, b); });
  }

  static double p3(const double& v, const double& t) { reg3(v, t); return R::cache().reg3.a; }
  static double h3(const double& v, const double& t) { reg3(v, t); return R::cache().reg3.h; }
  static double s3(const double& v, const double& t) { reg3(v, t); return R::cache().reg3.s; }
  static double u3(const double& v, const double& t) {
    reg3(v, t);
    return R::cache().reg3.h - 100.0 * R::cache().reg3.a * v;
  }
  static double cp3(const double& v, const double& t) {
    reg3(v, t);
    return cp_of(R::cache().reg3,
                 [](double a, double b) { return helmholtz_cp(psi3<Guard, true>, a, b); });
  }
};

}  // namespace vorcalc::ifc67
