#include "gasmix/gmbrent.h"

#include <algorithm>
#include <cmath>

#include "runtime/format.h"
#include "shell/counters.h"
#include "shell/files.h"

namespace vorcalc {

namespace {

constexpr double kTwiceEpsilon = 4.440892098500626e-16;
constexpr int kMaxEvaluations = 100;

bool same_sign(double u, double v) { return (u > 0.0 && v > 0.0) || (u < 0.0 && v < 0.0); }

void warn_iteration_limit() {
  CNTWRN();
  corvane::runtime::write_fmt(kUnitMessages, "(/,A,/,A,/)",
                              " 5.02 Warning ---> Brent's method used in GasMix calculations",
                              "                   has reached maximum number of iterations.");
}

}  // namespace

double GMBRENT(MixtureFunction f, double p, double target, double& a, double& b, double tol,
               std::span<const SpeciesName> names, std::span<const double> x, std::int32_t n) {
  const auto g = [&](double T) { return f(p, T, names, x, n) - target; };
  double fa = g(a);
  if (std::abs(fa) < tol) return a;
  double fb = g(b);
  if (std::abs(fb) < tol) return b;
  if (same_sign(fa, fb)) return 0.0;
  double c = b, fc = fb, d = 0.0, e = 0.0;
  for (int evaluations = 0; evaluations < kMaxEvaluations; ++evaluations) {
    if (same_sign(fb, fc)) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::abs(fc) < std::abs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const double tol1 = 0.5 * tol + kTwiceEpsilon * std::abs(b);
    const double xm = 0.5 * (c - b);
    if (std::abs(xm) <= tol1 || fb == 0.0) return b;
    if (std::abs(e) >= tol1 && std::abs(fa) > std::abs(fb)) {
      const double s = fb / fa;
      double P, Q;
      if (a == c) {
        P = 2.0 * xm * s;
        Q = 1.0 - s;
      } else {
        const double q = fa / fc, r = fb / fc;
        P = s * (2.0 * xm * q * (q - r) - (b - a) * (r - 1.0));
        Q = (q - 1.0) * (r - 1.0) * (s - 1.0);
      }
      if (P > 0.0) Q = -Q;
      P = std::abs(P);
      if (2.0 * P < std::min(3.0 * xm * Q - std::abs(tol1 * Q), std::abs(e * Q))) {
        e = d;
        d = P / Q;
      } else {
        d = xm;
        e = d;
      }
    } else {
      d = xm;
      e = d;
    }
    a = b;
    fa = fb;
    b += std::abs(d) > tol1 ? d : (xm >= 0.0 ? tol1 : -tol1);
    fb = g(b);
  }
  warn_iteration_limit();
  return 0.0;
}

}  // namespace vorcalc
