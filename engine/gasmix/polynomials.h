// The seven-coefficient polynomials of the species database, T in kelvin:
//   cp/R = a1 + a2 T + a3 T^2 + a4 T^3 + a5 T^4
//   H/R  = a1 T + a2 T^2/2 + a3 T^3/3 + a4 T^4/4 + a5 T^5/5 + a6
//   S/R  = a1 ln T + a2 T + a3 T^2/2 + a4 T^3/3 + a5 T^4/4 + a7
// S is the entropy at the reference pressure of 1.01325 bar.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <tuple>

#include "engine/gasmix/gasdata.h"

namespace vorcalc {

using Coefficients = std::array<double, 7>;

// Defined here: a gas mixture's temperature search evaluates a set for
// each component at every step, and inlined there the set is read where
// it is used, not copied out through a call.

// The set of species `position` (from 1) that applies at T: range 1 above
// 1000 K, range 2 up to and at 1000 K; a set whose a1 is exactly 0 gives way
// to the other, so a species given for one range uses it everywhere.
inline Coefficients species_coefficients(int position, double T) {
  const auto& coef = GASDATA.COEF[static_cast<std::size_t>(position - 1)];
  int range = T > kRangeSwitch ? kRangeHigh : kRangeLow;
  if (coef[0][range] == 0.0) range = range == kRangeHigh ? kRangeLow : kRangeHigh;
  // Spelled out: the loop over j, its index computed at every step, cost
  // four times the seven copies, in every step of a temperature search.
  static_assert(std::tuple_size_v<Coefficients> == 7);
  return {coef[0][range], coef[1][range], coef[2][range], coef[3][range],
          coef[4][range], coef[5][range], coef[6][range]};
}

inline double cp_over_r(const Coefficients& a, double T) {
  return a[0] + T * (a[1] + T * (a[2] + T * (a[3] + T * a[4])));
}

inline double h_over_r(const Coefficients& a, double T) {
  return T * (a[0] + T * (a[1] / 2 + T * (a[2] / 3 + T * (a[3] / 4 + T * a[4] / 5)))) + a[5];
}

inline double s_over_r(const Coefficients& a, double T) {
  return a[0] * std::log(T) + T * (a[1] + T * (a[2] / 2 + T * (a[3] / 3 + T * a[4] / 4))) + a[6];
}

}  // namespace vorcalc
