#include "engine/water_if97/roots.h"

#include <cmath>

namespace vorcalc {
namespace {

constexpr int kIterations = 40;

// A point of a search: the variable, its residual f - target and, in the
// two-level search, the volume found at that temperature.
struct Point {
  double x;
  double d;
  double v;
};

enum class End { kResidual, kInterval, kExhausted };

struct Outcome {
  End end;
  Point last;  // the last regula falsi point (`first` before any)
};

// The bracket iterations on the ends a and b, which move in place. The
// residual of the regula falsi point is tested before the bisection step,
// or after it in the two-level search. Equal residuals at both ends leave
// no regula falsi point; the midpoint stands in for it.
template <class Eval>
Outcome bracket(const Eval& eval, Point& a, Point& b, Point first, double ftol, double tol, bool test_after_step) {
  Point p3 = first;
  for (int k = 0; k < kIterations; ++k) {
    if (std::fabs(a.x) * tol > std::fabs(a.x - b.x)) return {End::kInterval, p3};
    const double x3 = a.d != b.d ? a.x - (a.x - b.x) * a.d / (a.d - b.d) : 0.5 * (a.x + b.x);
    p3 = eval(x3);
    if (!test_after_step && ftol > std::fabs(p3.d)) return {End::kResidual, p3};
    if (a.d * p3.d < 0.0) {
      const Point m = eval(0.5 * (p3.x + a.x));
      if (a.d * m.d < 0.0) {
        b = m;
      } else {
        a = m;
        b = p3;
      }
    } else {
      const Point m = eval(0.5 * (p3.x + b.x));
      if (b.d * m.d < 0.0) {
        a = m;
      } else {
        a = p3;
        b = m;
      }
    }
    if (test_after_step && ftol > std::fabs(p3.d)) return {End::kResidual, p3};
  }
  return {End::kExhausted, p3};
}

// The one-variable search on g(x) = f(x) - target. Starts that do not
// bracket take secant iterations when `secant` is set. `exhausted` picks
// the result after 40 iterations from the last point.
// `g2`, where given, is g(x2) known already.
template <class G>
double search(const G& g, double target, double& x1, double& x2, double tol, bool secant, bool zero_when_exhausted,
              const double* g2 = nullptr) {
  const double ftol = std::fabs(target * tol);
  const auto eval = [&g](double x) { return Point{x, g(x), 0.0}; };
  Point a = eval(x1);
  if (ftol > std::fabs(a.d)) return x1;
  Point b = g2 != nullptr ? Point{x2, *g2, 0.0} : eval(x2);
  if (ftol > std::fabs(b.d)) return x2;
  if (secant && a.d * b.d > 0.0) {
    double d_prev = b.d;
    double x3 = x1;
    for (int k = 0; k < kIterations; ++k) {
      const double d1 = g(x1);
      if (d1 == d_prev) return x1;  // a flat secant gives no next point
      x3 = x1 + (x2 - x1) * d1 / (d1 - d_prev);
      if (ftol > std::fabs(g(x3))) return x3;
      x2 = x1;
      x1 = x3;
      d_prev = d1;
    }
    return x3;
  }
  const Outcome o = bracket(eval, a, b, a, ftol, tol, false);
  x1 = a.x;
  x2 = b.x;
  switch (o.end) {
    case End::kResidual:
      return o.last.x;
    case End::kInterval:
      return 0.5 * (x1 + x2);
    case End::kExhausted:
      break;
  }
  return zero_when_exhausted ? 0.0 : o.last.x;
}

void two_level(Objective fo, double to, Objective fi, double ti, double& v1, double& v2, double& T1, double& T2,
               double tol, bool follow_volumes) {
  const double ftol = std::fabs(to * tol);
  const double tol_inner = std::pow(tol, 1.25);
  Point a{T1, 0.0, v1};
  Point b{T2, 0.0, v2};
  const auto volume = [&](double T) {
    double s1 = follow_volumes ? a.v : v1;
    double s2 = follow_volumes ? b.v : v2;
    return ROOTXD(fi, T, ti, s1, s2, tol_inner);
  };
  const auto eval = [&](double T) {
    const double v = volume(T);
    return Point{T, fo(v, T) - to, v};
  };
  const Point at1 = eval(T1);
  const Point at2 = eval(T2);
  Point result = at1;
  if (!(ftol > std::fabs(at1.d))) {
    a.d = at1.d;
    b.d = at2.d;
    result = bracket(eval, a, b, at1, ftol, tol, true).last;
  }
  v1 = v2 = result.v;
  T1 = T2 = result.x;
}

}  // namespace

double ROOTDX(Objective f, double data, double target, double& x1, double& x2, double tol) {
  return search([&](double x) { return f(data, x) - target; }, target, x1, x2, tol, false, false);
}

double rootdx_known_end(Objective f, double data, double target, double& x1, double& x2, double f2, double tol) {
  const double g2 = f2 - target;
  return search([&](double x) { return f(data, x) - target; }, target, x1, x2, tol, false, false, &g2);
}

double ROOTXD(Objective f, double data, double target, double& x1, double& x2, double tol) {
  return search([&](double x) { return f(x, data) - target; }, target, x1, x2, tol, true, false);
}

double ROOTDXT(ObjectiveTol f, double data, double target, double& x1, double& x2, double tol) {
  return search([&](double x) { return f(data, x, tol) - target; }, target, x1, x2, tol, false, true);
}

double ROOTXDT(ObjectiveTol f, double data, double target, double& x1, double& x2, double tol) {
  return search([&](double x) { return f(x, data, tol) - target; }, target, x1, x2, tol, false, true);
}

void ROOT2D(Objective fo, double to, Objective fi, double ti, double& v1, double& v2, double& T1, double& T2,
            double tol) {
  two_level(fo, to, fi, ti, v1, v2, T1, T2, tol, false);
}

void ROOT2DB(Objective fo, double to, Objective fi, double ti, double& v1, double& v2, double& T1, double& T2,
             double tol) {
  two_level(fo, to, fi, ti, v1, v2, T1, T2, tol, true);
}

}  // namespace vorcalc
