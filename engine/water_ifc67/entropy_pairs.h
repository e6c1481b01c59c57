// The pair routines on enthalpy or internal energy with entropy, for either
// edition of the library (edition.h): the temperature at which the state
// of the given entropy has the given enthalpy or internal energy, by a
// bracketing search between start temperatures read from the entropy; the
// edition's (T,s) routine then places it.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/runtime/numeric.h"

namespace vorcalc::ifc67 {

// The start temperatures of the (h,s) search.
inline double upper_start_hs(double s) {
  if (s <= 3.392247892) return std::min(351.0, 273.16 * std::exp(s / 3.8) - 273.15);
  if (s < 3.585) return std::min(375.0, 623.15 * std::exp((s - 3.392) / 4.46) - 273.15);
  if (s < 5.091) return std::min(591.0, 647.3 * std::exp((s - 3.585) / 5.06) - 275.15);
  if (s < 6.04) return std::min(800.0, 863.15 * std::exp((s - 5.091) / 3.65) - 273.15);
  return 800.0;
}

inline double lower_start_hs(double s) {
  using corvane::runtime::f32;
  if (s > 9.15746) return std::min(800.0, 273.1 * std::exp((s - f32(9.15746)) / 1.8) - 273.15);
  return 0.01;
}

// The start temperatures of the (u,s) search: other band ties, no upper
// limit in the third band, and the numbers inside the exponentials held in
// single precision.
inline double upper_start_us(double s) {
  using corvane::runtime::f32;
  if (s <= 3.392247892) return std::min(351.0, 273.16 * std::exp(s / 3.8) - 273.15);
  if (s <= 3.585) return std::min(375.0, 623.15 * std::exp((s - f32(3.392)) / f32(4.46)) - 273.15);
  if (s <= 5.091) return 647.3 * std::exp((s - f32(3.585)) / f32(5.06)) - 273.15;
  if (s < 6.04) return std::min(800.0, 863.15 * std::exp((s - f32(5.091)) / f32(3.65)) - 273.15);
  return 800.0;
}

inline double lower_start_us(double s) {
  using corvane::runtime::f32;
  if (s < 9.15746) return 0.01;
  return std::min(800.0, f32(273.1) * std::exp((s - f32(9.15746)) / f32(1.8)) - 273.15);
}

// Search from the lower start temperature t_lo, then hand the result to
// the edition's (T,s) routine: y receives the first member of the pair and
// s the temperature.
template <class E, class F>
int entropy_search(F f, double& y, double& s, double t_lo, double t_hi, double tol) {
  double t = E::search(f, s, y, t_lo, t_hi, tol);
  const int r = E::ts(t, s, tol);
  y = t;
  return r;
}

template <class E, class F>
int enthalpy_entropy_pair(F h_at_ts, double& h, double& s, double tol) {
  return entropy_search<E>(h_at_ts, h, s, lower_start_hs(s), upper_start_hs(s), tol);
}

// Below 250 kJ/kg the liquid's entropy and energy hardly tell states
// apart: refused.
template <class E, class F>
int energy_entropy_pair(F u_at_ts, double& u, double& s, double tol) {
  if (u < 250.0) {
    E::refuse_us(u, s);
    return 7;
  }
  return entropy_search<E>(u_at_ts, u, s, lower_start_us(s), upper_start_us(s), tol);
}

}  // namespace vorcalc::ifc67
