// The Brent iteration that every search of the lithium bromide-water
// package runs: inverse quadratic interpolation, secant or bisection on a
// bracket, at most 100 further evaluations.
#pragma once

#include <algorithm>
#include <cmath>

namespace vorcalc::libr {

inline constexpr double kTwoEpsilon = 4.440892098500626e-16;
inline constexpr int kEvaluations = 100;

enum class Outcome { Root, NoConvergence, Stopped };

struct Search {
  Outcome outcome;
  double b;  // the root, or the last iterate
};

inline bool same_sign(double f1, double f2) { return (f1 > 0.0 && f2 > 0.0) || (f1 < 0.0 && f2 < 0.0); }

// `f(z, fz)` evaluates the function at z into fz; false stops the search.
// a and b bracket the root with the values fa and fb.
template <class F>
Search brent(F&& f, double a, double fa, double b, double fb, double tol) {
  double c = b, fc = fb, d = 0.0, e = 0.0;
  for (int evaluations = 0;;) {
    if (same_sign(fb, fc)) {
      c = a, fc = fa;
      d = e = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b, b = c, c = a;
      fa = fb, fb = fc, fc = fa;
    }
    const double tol1 = kTwoEpsilon * std::fabs(b) + 0.5 * tol;
    const double xm = 0.5 * (c - b);
    if (std::fabs(xm) <= tol1 || fb == 0.0) return {Outcome::Root, b};
    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
      const double s = fb / fa;
      double p = 0.0, q = 0.0;
      if (a == c) {
        p = 2.0 * xm * s;
        q = 1.0 - s;
      } else {
        const double q1 = fa / fc, r = fb / fc;
        p = s * (2.0 * xm * q1 * (q1 - r) - (b - a) * (r - 1.0));
        q = (q1 - 1.0) * (r - 1.0) * (s - 1.0);
      }
      if (p > 0.0) q = -q;
      p = std::fabs(p);
      if (2.0 * p < std::min(3.0 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = xm, e = d;
      }
    } else {
      d = xm, e = d;
    }
    a = b, fa = fb;
    b += std::fabs(d) > tol1 ? d : (xm < 0.0 ? -tol1 : tol1);
    if (!f(b, fb)) return {Outcome::Stopped, b};
    if (++evaluations == kEvaluations) return {Outcome::NoConvergence, b};
  }
}

// The one-variable search with an absolute tolerance on the end residuals:
// the end whose residual is below `tol`, the root, -8888.8 with code 5 when
// the ends do not bracket, 0 with code 4 after 100 evaluations.
template <class F>
double bracketed_root(F&& g, double a, double b, double tol, int& code) {
  const double fa = g(a);
  if (std::fabs(fa) < tol) return a;
  const double fb = g(b);
  if (std::fabs(fb) < tol) return b;
  if (same_sign(fa, fb)) {
    code = 5;
    return -8888.8;
  }
  const Search s = brent([&](double z, double& fz) { return fz = g(z), true; }, a, fa, b, fb, tol);
  if (s.outcome == Outcome::Root) return s.b;
  code = 4;
  return 0.0;
}

}  // namespace vorcalc::libr
