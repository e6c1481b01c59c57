// The bracketing search of the pair routines that look for a temperature
// or pressure at which a state property has its given value: the passes
// from two start values (both editions), and VAPOFALSI, the engine's.
#pragma once

#include <cmath>

#include "engine/water_ifc67/iterate.h"

namespace vorcalc {

// Tests both start values, then runs the passes of regula falsi with
// bisection; a start value counts only when its residual lies strictly
// within eps. False when the passes ran out (x is then the last
// false-position point).
template <ifc67::ZeroProduct Z, class G>
bool falsi_search(G&& g, double eps, double tol, double& a, double& b, double& x) {
  double ga = g(a);
  x = a;
  if (std::fabs(ga) < eps) return true;
  double gb = g(b);
  x = b;
  if (std::fabs(gb) < eps) return true;
  x = a;
  return ifc67::falsi_passes<Z>(g, a, b, ga, gb, eps, tol, x);
}

// Solves f(x, fixed, tol) = target for x by regula falsi with bisection
// from the start values a, b (overwritten; they need not bracket the root).
// After 40 passes it returns the last false-position point, silently.
template <class F>
double VAPOFALSI(F&& f, double fixed, double target, double& a, double& b, double tol) {
  auto g = [&](double x) { return f(x, fixed, tol) - target; };
  double x = a;
  falsi_search<ifc67::ZeroProduct::OtherSide>(g, std::fabs(target * tol), tol, a, b, x);
  return x;
}

}  // namespace vorcalc
