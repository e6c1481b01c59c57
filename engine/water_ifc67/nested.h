// A state (v, T) on the region-3 equation with F(v, T) = Y and G(v, T) = Z.
// The outer search runs on T by regula falsi with bisection; at every trial
// T the inner root finder solves G(v, T) = Z for v from the start volumes
// vA, vB as they were on entry. Each edition brings its inner root finder
// and its warning; VAPO_ID (the library's VAPO$ID) is the engine's.
#pragma once

#include <cmath>

#include "engine/water_ifc67/control.h"
#include "engine/water_ifc67/iterate.h"

namespace vorcalc::ifc67 {

// On return vA = vB = the volume found and TA = TB = its temperature (the
// last iterate when the 40 outer passes ran out; `exhausted` is called
// then).
template <class Root, class Exhausted, class F, class G>
void nested_search(Root&& root, Exhausted&& exhausted, F&& f, double y, G&& g, double z,
                   double& va, double& vb, double& ta, double& tb, double tol) {
  const double eps_out = std::fabs(y * tol);
  const double tol_in = std::pow(tol, 1.25);
  const double va0 = va, vb0 = vb;
  auto volume = [&](double t) {
    double v1 = va0, v2 = vb0;
    return root(g, t, z, v1, v2, tol_in);
  };
  double v_cur = volume(ta);
  double t_cur = ta;
  double fa = f(v_cur, ta) - y;
  const double v_b = volume(tb);
  double fb = f(v_b, tb) - y;
  if (std::fabs(fa) >= eps_out) {
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
      if (std::fabs(ta) * tol > std::fabs(ta - tb)) break;
      const double tc = ta - (ta - tb) * fa / (fa - fb);
      const double vc = volume(tc);
      const double fc = f(vc, tc) - y;
      v_cur = vc;
      t_cur = tc;
      if (fa * fc >= 0.0) {
        const double tm = 0.5 * (tc + tb);
        const double fm = f(volume(tm), tm) - y;
        if (fb * fm >= 0.0) {
          ta = tc, fa = fc, tb = tm, fb = fm;
        } else {
          ta = tm, fa = fm;
        }
      } else {
        const double tm = 0.5 * (tc + ta);
        const double fm = f(volume(tm), tm) - y;
        if (fa * fm >= 0.0) {
          ta = tm, fa = fm, tb = tc, fb = fc;
        } else {
          tb = tm, fb = fm;
        }
      }
      if (pass == kMaxPasses) {
        exhausted();
        break;
      }
      if (std::fabs(fc) < eps_out) break;
    }
  }
  va = vb = v_cur;
  ta = tb = t_cur;
}

}  // namespace vorcalc::ifc67

namespace vorcalc {

template <class F, class G>
void VAPO_ID(F&& f, double y, G&& g, double z, double& va, double& vb, double& ta, double& tb,
             double tol) {
  auto root = [](auto&& fn, double t, double target, double& v1, double& v2, double tol_in) {
    return VAPOROOT(fn, t, target, v1, v2, tol_in);
  };
  ifc67::nested_search(root, [] { ifc67::iteration_warning("VAPO$ID"); }, f, y, g, z, va, vb,
                       ta, tb, tol);
}

}  // namespace vorcalc
