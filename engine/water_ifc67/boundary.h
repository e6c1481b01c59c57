// The boundary between regions 2 and 3 (the L-function):
// β_L(θ) = L0 + L1·θ + L2·θ², from 350 °C at 165.3512406 bar to 590 °C at
// 1000 bar. Every routine that uses the boundary uses these three
// constants and this inverse.
#pragma once

#include "engine/water_ifc67/reduced.h"

namespace vorcalc::ifc67 {

inline constexpr double kL0 = 1.574373327e1;
inline constexpr double kL1 = -3.417061978e1;
inline constexpr double kL2 = 1.931380707e1;

template <class N>
N beta_l(const N& theta) {
  return kL0 + theta * (kL1 + kL2 * theta);
}

// Boundary pressure in bar at T in °C.
inline double boundary_pressure(double t) { return kCritP * beta_l(theta_of(t)); }

// Boundary temperature in °C at p in bar, on the positive root.
template <class Guard>
double boundary_temperature(double p) {
  const double beta = p / kCritP;
  const double th = (-kL1 + Guard::sqrt(kL1 * kL1 - 4.0 * kL2 * (kL0 - beta))) / (2.0 * kL2);
  return kCritT * th - kKelvin;
}

}  // namespace vorcalc::ifc67
