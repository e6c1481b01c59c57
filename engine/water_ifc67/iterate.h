// The library's one-variable searches: regula falsi with bisection, shared
// by the saturation temperature, the root finder VAPOROOT and the iteration
// VAPO_I1 (the library's VAPO$I1). Each search allows at most 40 passes.
#pragma once

#include <cmath>

#include "engine/water_ifc67/control.h"

namespace vorcalc::ifc67 {

inline constexpr int kMaxPasses = 40;

// Which way a product of two residuals that is exactly zero counts: the
// searches differ only there.
enum class ZeroProduct { SameSide, OtherSide };

// Passes of regula falsi with bisection on g from the interval (x1, g1),
// (x2, g2). Returns true with the result in `x` when the interval shrinks
// below |x1|·tol (x is then the midpoint) or a residual falls below eps
// (x is that point); false after the last pass, with `x` the last
// false-position point. x1, x2, g1, g2 follow the interval.
template <ZeroProduct Z, class G>
bool falsi_passes(G&& g, double& x1, double& x2, double& g1, double& g2, double eps, double tol,
                  double& x) {
  auto same = [](double prod) { return Z == ZeroProduct::SameSide ? prod >= 0.0 : prod > 0.0; };
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    if (std::fabs(x1) * tol > std::fabs(x1 - x2)) {
      x = 0.5 * (x1 + x2);
      return true;
    }
    const double x3 = x1 - (x1 - x2) * g1 / (g1 - g2);
    const double g3 = g(x3);
    x = x3;
    if (eps > std::fabs(g3)) return true;
    if (same(g1 * g3)) {
      const double xm = 0.5 * (x3 + x2);
      const double gm = g(xm);
      if (same(g2 * gm)) {
        x1 = x3, g1 = g3, x2 = xm, g2 = gm;
      } else {
        x1 = xm, g1 = gm;
      }
    } else {
      const double xm = 0.5 * (x3 + x1);
      const double gm = g(xm);
      if (same(g1 * gm)) {
        x1 = xm, g1 = gm, x2 = x3, g2 = g3;
      } else {
        x2 = xm, g2 = gm;
      }
    }
  }
  return false;
}

}  // namespace vorcalc::ifc67

namespace vorcalc {

// VAPO$I1: solves f(fixed, x) = target for x from the start values x1, x2
// (overwritten as the interval narrows); tol is relative. Without
// convergence after 40 passes it writes the library's iteration warning and
// returns the last false-position point.
template <class F>
double VAPO_I1(F&& f, double fixed, double target, double& x1, double& x2, double tol) {
  auto g = [&](double x) { return f(fixed, x) - target; };
  const double eps = std::fabs(target * tol);
  double g1 = g(x1);
  if (eps > std::fabs(g1)) return x1;
  double g2 = g(x2);
  if (eps > std::fabs(g2)) return x2;
  double x = x1;
  if (!ifc67::falsi_passes<ifc67::ZeroProduct::SameSide>(g, x1, x2, g1, g2, eps, tol, x)) {
    ifc67::iteration_warning("VAPO$I1");
  }
  return x;
}

// VAPOROOT: solves f(x, fixed) = target for x from the start values x1, x2
// (overwritten as the search proceeds). Without a bracket it takes secant
// steps; with one, regula falsi with bisection. It never reports: without
// convergence it returns its last secant point or the midpoint of its last
// interval.
template <class F>
double VAPOROOT(F&& f, double fixed, double target, double& x1, double& x2, double tol) {
  auto g = [&](double x) { return f(x, fixed) - target; };
  const double eps = std::fabs(target * tol);
  double g1 = g(x1);
  if (std::fabs(g1) <= eps) return x1;
  double g2 = g(x2);
  if (std::fabs(g2) <= eps) return x2;
  if (g1 * g2 > 0.0) {
    double x3 = x1;
    for (int step = 0; step < ifc67::kMaxPasses; ++step) {
      g1 = g(x1);
      x3 = x1 + (x2 - x1) * g1 / (g1 - g2);
      if (eps > std::fabs(g(x3))) return x3;
      x2 = x1, g2 = g1, x1 = x3;
    }
    return x3;
  }
  double x = x1;
  if (!ifc67::falsi_passes<ifc67::ZeroProduct::OtherSide>(g, x1, x2, g1, g2, eps, tol, x)) x = 0.5 * (x1 + x2);
  return x;
}

}  // namespace vorcalc
