// What the bubble and dew point iterations share: the CSD Gibbs function
// that two coexisting phases make equal, and the bracket of the latest
// negative and positive residual that keeps a secant inside.
#pragma once

#include <cmath>

#include "engine/refmix/constants.h"
#include "engine/refmix/csd_phase.h"
#include "engine/refmix/state.h"

namespace vorcalc::refmix {

// The Gibbs function of the CSD equation at V, up to terms that are the
// same in both phases at one T and p.
inline double gibbs(double T, double V, double a, double b) {
  const double d = b / 4.0;
  const double vd = V - d;
  return RGAS * T * (d * (8 * V * V - 2.25 * b * V + 0.1875 * b * b) / (vd * vd * vd) - std::log(V)) +
         a / b * std::log(V / (V + b)) - a / (V + b);
}

// The latest points of a secant (pressure, ln p or temperature) with a
// negative and a non-negative residual, for regula falsi.
struct Bracket {
  double x_neg = 0, r_neg = 0, x_pos = 0, r_pos = 0;
  bool has_neg = false, has_pos = false;

  void keep(double x, double r) {
    if (r < 0) {
      x_neg = x, r_neg = r, has_neg = true;
    } else {
      x_pos = x, r_pos = r, has_pos = true;
    }
  }
  bool closed() const { return has_neg && has_pos; }
  double falsi() const { return x_neg - r_neg * (x_pos - x_neg) / (r_pos - r_neg); }
  // x itself when inside the bracket (or without one), else regula falsi.
  double hold(double x) const {
    if (!closed()) return x;
    const double lo = std::fmin(x_neg, x_pos), hi = std::fmax(x_neg, x_pos);
    return x >= lo && x <= hi ? x : falsi();
  }
};

// ln(f_i/(x_i R T)) of every component of phase z at V: the common
// ln(R T/p) left out cancels in the ratio of two phases' values.
inline void fugacity_terms(double T, const Composition& z, double V, double a, double b, int nc,
                           Composition& L) {
  const CsdResults& csd = REFMIX.CSD;
  for (int i = 1; i <= nc; ++i) {
    L[i - 1] = CSDFUG(T, z, i, V, a, b, csd.AI, csd.BI, REFMIX.SETUP.FIJ0);
  }
}

}  // namespace vorcalc::refmix
