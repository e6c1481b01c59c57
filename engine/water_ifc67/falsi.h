// VAPOFALSI: the bracketing search of the pair routines that look for a
// temperature or pressure at which a state property has its given value.
#pragma once

#include <cmath>

#include "water_ifc67/iterate.h"

namespace vorcalc {

// Solves f(x, fixed, tol) = target for x by regula falsi with bisection
// from the start values a, b (overwritten; they need not bracket the root).
// A start value counts only when its deviation lies strictly within
// |target·tol|. After 40 passes it returns the last false-position point,
// silently.
template <class F>
double VAPOFALSI(F&& f, double fixed, double target, double& a, double& b, double tol) {
  auto g = [&](double x) { return f(x, fixed, tol) - target; };
  const double eps = std::fabs(target * tol);
  double ga = g(a);
  if (std::fabs(ga) < eps) return a;
  double gb = g(b);
  if (std::fabs(gb) < eps) return b;
  double x = a;
  ifc67::falsi_passes<ifc67::ZeroProduct::OtherSide>(g, a, b, ga, gb, eps, tol, x);
  return x;
}

}  // namespace vorcalc
