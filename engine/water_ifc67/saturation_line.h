// The saturation line of the formulation (the K-function), bare: no range
// check, no report. ln β_K = N(u)/(θ·D(u)) − u/E(u) with u = 1 − θ.
#pragma once

#include <cmath>

#include "engine/water_ifc67/reduced.h"

namespace vorcalc::ifc67 {

inline constexpr double kK[] = {-7.691234564, -2.608023696e1, -1.681706546e2,
                                6.423285504e1, -1.189646225e2, 4.167117320,
                                2.097506760e1, 1.0e9,          6.0};

// Saturation pressure in bar at T in °C.
inline double psat_k(double t) {
  const double th = theta_of(t);
  const double u = 1.0 - th;
  const double n = u * (kK[0] + u * (kK[1] + u * (kK[2] + u * (kK[3] + u * kK[4]))));
  const double d = 1.0 + u * (kK[5] + u * kK[6]);
  const double e = kK[7] * u * u + kK[8];
  return kCritP * std::exp(n / (th * d) - u / e);
}

// dpsat/dT in bar/K at T in °C, given psat there.
inline double dpsat_k(double t, double psat) {
  const double th = theta_of(t);
  const double u = 1.0 - th;
  const double n = u * (kK[0] + u * (kK[1] + u * (kK[2] + u * (kK[3] + u * kK[4]))));
  const double dn = kK[0] + u * (2.0 * kK[1] + u * (3.0 * kK[2] + u * (4.0 * kK[3] + u * 5.0 * kK[4])));
  const double d = 1.0 + u * (kK[5] + u * kK[6]);
  const double dd = kK[5] + 2.0 * kK[6] * u;
  const double e = kK[7] * u * u + kK[8];
  const double td = th * d;
  const double dlnb = (-dn * td - n * (d - th * dd)) / (td * td) + (kK[8] - kK[7] * u * u) / (e * e);
  return psat * dlnb / kCritT;
}

}  // namespace vorcalc::ifc67
