// The library's root finders. Each solves f(z) = target from two start
// values, with the residual tolerance |tol·target| and the bracket
// tolerance |z1 − z2| < |z1|·tol, in at most 40 steps; one that runs out
// writes its warning and returns its last value. The argument order of f
// follows the callers: VAPOQI1 f(other, z), VAPOQI2 f(z, other),
// VAPOQI3 f(z, other, tol).
#pragma once

#include <cmath>

#include "engine/water_ifc67/falsi.h"
#include "engine/water_ifc67/nested.h"
#include "frontend/waterlib/library.h"

namespace corvane::vapo {

using vorcalc::ifc67::ZeroProduct;

// The bracketing scheme (a residual product of zero keeps the root between
// the new point and z2).
template <class G>
double bracketing(G&& g, double target, double& z1, double& z2, double tol, const char* code) {
  double z = z1;
  if (!vorcalc::falsi_search<ZeroProduct::SameSide>(g, std::fabs(target * tol), tol, z1, z2, z)) {
    iteration_warning(code);
  }
  return z;
}

template <class F>
double VAPOQI1(F&& f, double other, double target, double& z1, double& z2, double tol) {
  return bracketing([&](double z) { return f(other, z) - target; }, target, z1, z2, tol, "VAPOQI1");
}

template <class F>
double VAPOQI3(F&& f, double other, double target, double& z1, double& z2, double tol) {
  return bracketing([&](double z) { return f(z, other, tol) - target; }, target, z1, z2, tol,
                    "VAPOQI3");
}

// Every volume on region 3. Start values that do not bracket the root
// restart as secant steps from z1 = 0.0045 m3/kg, between the two sides
// of the critical volume's neighbourhood.
template <class F>
double VAPOQI2(F&& f, double other, double target, double& z1, double& z2, double tol) {
  auto g = [&](double z) { return f(z, other) - target; };
  const double eps = std::fabs(target * tol);
  double g1 = g(z1);
  if (std::fabs(g1) < eps) return z1;
  double g2 = g(z2);
  if (std::fabs(g2) < eps) return z2;
  if (g1 * g2 < 0.0) {
    double z = z1;
    if (vorcalc::ifc67::falsi_passes<ZeroProduct::SameSide>(g, z1, z2, g1, g2, eps, tol, z)) return z;
    iteration_warning("VAPOQI2-a");
    return 0.5 * (z1 + z2);
  }
  z1 = 0.0045;
  double zs = z1;
  for (int step = 0; step < vorcalc::ifc67::kMaxPasses; ++step) {
    g1 = g(z1);
    zs = z1 + (z2 - z1) * g1 / (g1 - g2);
    if (std::fabs(g(zs)) < eps) return zs;
    z2 = z1, g2 = g1, z1 = zs;
  }
  iteration_warning("VAPOQI2-b");
  return zs;
}

// (v, T) on region 3 with f(v, T) = y and g(v, T) = z: the outer search on
// T, every trial volume by VAPOQI2 with the tolerance tol^1.25.
template <class F, class G>
void VAPOQID(F&& f, double y, G&& g, double z, double& va, double& vb, double& ta, double& tb,
             double tol) {
  auto root = [](auto&& fn, double t, double target, double& v1, double& v2, double tol_in) {
    return VAPOQI2(fn, t, target, v1, v2, tol_in);
  };
  vorcalc::ifc67::nested_search(root, [] { iteration_warning("VAPOQID"); }, f, y, g, z, va, vb,
                                ta, tb, tol);
}

}  // namespace corvane::vapo
