// Root finders: a bracketing root finder for a scalar function of ten
// arguments (the fuel cells' current and voltage), all real and complex
// roots of a real polynomial (the gas-phase equilibria), and the choice of
// the one physically admissible root among them. They keep no state and
// write nothing, except ROOTSEL's message when the choice fails.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "platform/runtime/text.h"

namespace vorcalc {

// How Brent's iteration ended.
enum class BrentOutcome { Root, NoConvergence, Stopped };

// Brent's iteration on the bracket a, b whose function values fa, fb differ
// in sign: inverse quadratic interpolation, secant or bisection, until half
// the bracket is within 0.5 tol + 4.440892098500626e-16 |b| or f is 0 at
// b. `f(z, fz)` evaluates the function at z into fz, and false from it
// stops the search; after 100 evaluations the search gives up. a and b are
// left as the iteration left them: b is the root, or the last iterate.
template <class F>
BrentOutcome brent_search(F&& f, double& a, double fa, double& b, double fb, double tol) {
  constexpr double kTwiceEpsilon = 4.440892098500626e-16;
  constexpr int kEvaluations = 100;
  const auto same_sign = [](double u, double v) { return (u > 0.0 && v > 0.0) || (u < 0.0 && v < 0.0); };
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
    const double tol1 = kTwiceEpsilon * std::fabs(b) + 0.5 * tol;
    const double xm = 0.5 * (c - b);
    if (std::fabs(xm) <= tol1 || fb == 0.0) return BrentOutcome::Root;
    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
      // Interpolation: secant with two points, inverse quadratic with three.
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
    if (!f(b, fb)) return BrentOutcome::Stopped;
    if (++evaluations == kEvaluations) return BrentOutcome::NoConvergence;
  }
}

// A function of ten real arguments whose root is sought in one of them.
using TenArgumentFunction = double (*)(const std::array<double, 10>& a);

// The status texts of BRENTR.
inline constexpr std::string_view kBrentOk = "No errors";
inline constexpr std::string_view kBrentNoBracket = "Error: root has not been bracketed";
inline constexpr std::string_view kBrentTooMany = "Error: exceeding maximum iterations";
inline constexpr std::string_view kBrentBadArgument = "Error: argument number out of range";

// f(a) with its k-th argument (1..10) replaced by x; 0 for any other k.
double FNSEL(double x, std::int32_t k, TenArgumentFunction f, const std::array<double, 10>& a);

// A root of f in its k-th argument between x1 and x2 by Brent's method
// (tolerance tol on |f| at a bound and on the bracket). x1 and x2 return
// the last bracket. The result is 0 with an error status when the bounds do
// not bracket a root, after 100 evaluations in the loop, or when k is not
// an argument number of f.
double BRENTR(corvane::runtime::Text<40>& status, double& x1, double& x2, double tol, std::int32_t k,
              TenArgumentFunction f, const std::array<double, 10>& a);

// One quadratic factor x^2 + q(2) x + q(1) of the polynomial p(1..np)
// (ascending powers) by Bairstow's iteration from the q given, at most lim
// steps; q(3), q(4) return the remainder's terms. status: 0 found, 1 poor
// convergence, -1 the polynomial is degenerate, -2 its degree is below 2,
// -3 no factor could be computed.
void QFACT(std::span<const double> p, std::int32_t np, std::span<double, 4> q, std::int32_t lim,
           std::int32_t& status);

// All roots of c(1) + c(2) x + ... + c(n) x^(n-1): m roots in re/im(1..m),
// real roots with imaginary part exactly 0, a complex pair with the
// positive imaginary part first. Slots that hold no root have not-a-number
// parts; slot n holds the largest relative deviation of the polynomial
// rebuilt from the roots (work returns its coefficients). c is left
// normalised to a leading coefficient of 1. ier: 0 no error, 1 a factor
// converged poorly, 2 zero or constant polynomial (m = 0), 3 no factor
// found (m counts the roots found), -1 the rebuilt polynomial deviates by
// more than 1e-6.
void POLRTS(std::span<double> c, std::int32_t n, std::span<double> re, std::span<double> im,
            std::span<double> work, std::int32_t& m, std::int32_t& ier);

// Picks, among the roots 1..n-1, the one real root z that a reaction can
// reach: 0 < z <= min(a, b) (the amounts it consumes) or 0 <= -z <=
// min(c, d) (the amounts it produces, per unit of extent). isel is its
// index; when there is not exactly one, "ERROR: NUMBER OF SOLUTIONS= " is
// written with the count, one error is counted and fail is set, and isel
// is the last admissible index (0 when there is none).
void ROOTSEL(std::int32_t& isel, std::int32_t n, std::span<const double> re, std::span<const double> im, double a,
             double b, double c, double d, bool& fail);

}  // namespace vorcalc
