// The pseudo-critical point of a composition on the CSD equation, the
// search that stands at the start of the saturation, state and set-up
// routines.
#pragma once

#include "engine/refmix/constants.h"

namespace vorcalc::refmix {

// T_est = k a/(RGAS b), the critical temperature of the CSD equation for
// the a and b at T.
inline constexpr double kCriticalTemperatureFactor = 0.2273291051387787;
// Pc* = k a/b^2 (kPa) and Vc* = k b (m3/kmol) from the a and b of the search.
inline constexpr double kCriticalPressureFactor = 0.023869439959526062;
inline constexpr double kCriticalVolumeFactor = 3.0068180561065674;

struct CritxSearch {
  double a = 0, b = 0;  // of the last CSDMIX evaluation
  int steps = 0;        // CSDMIX evaluations made
  bool converged = false;
};

// Searches Tc* of composition z from the start value T (a value <= 0 is
// replaced by 300 K, in T too) and leaves it in T: at most 20 steps, T
// halved while b is not positive, then a secant on T_est(T) - T, converged
// at T (not at T_est) when they differ by less than 0.01 K. Without
// convergence " *** CRITX DID NOT CONVERGE" is written and the last
// iterate kept.
CritxSearch critx_search(const Composition& z, double& T);

// The pseudo-critical point of X: Tc* (K) in T, started from T as
// critx_search starts it, Pc* (kPa) in PC and Vc* (m3/kmol) in V3. A pure
// fluid returns the critical point the set-up kept, without a search.
void CRITX(const Composition& X, double& T, double& PC, double& V3);

}  // namespace vorcalc::refmix
