// The temperature part of the 32-term MBWR equation: the coefficients
// a1..a15 of its density sums at one temperature, with their first and
// second temperature derivatives.
//
//   p = sum_{n=1..9} a_n rho^n + exp(-gamma rho^2) sum_{n=10..15} a_n rho^(2n-17)
#pragma once

#include <array>

#include "engine/refmix/state.h"

namespace vorcalc::refmix {

struct MbwrCoefficients {
  std::array<double, 15> a, da, d2a;  // a_n, da_n/dT, d2a_n/dT2 at index n - 1
};

// The coefficients of block m at T (K).
MbwrCoefficients mbwr_coefficients(const MbwrBlock& m, double T);

}  // namespace vorcalc::refmix
