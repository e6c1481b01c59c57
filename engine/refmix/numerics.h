// Small numerical routines of the library that stand by themselves: the
// phase split of known equilibrium ratios, the real roots of a cubic, the
// sign-keeping cube root, and the error report that may end the run.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/refmix/constants.h"

namespace vorcalc::refmix {

// Values of RRFLSH's IFLAG.
inline constexpr std::int32_t kSplitInside = 0;    // a root in (0, 1)
inline constexpr std::int32_t kSplitBelow = 1;     // the root at or below 0
inline constexpr std::int32_t kSplitAbove = 2;     // the root at or above 1
inline constexpr std::int32_t kSplitVapour = 3;    // all K >= 1
inline constexpr std::int32_t kSplitLiquid = 4;    // all K <= 1
inline constexpr std::int32_t kSplitNoConvergence = 5;

// Splits feed Z of the current NC components with ratios K = y/x into
// vapour XV and liquid XL (sums SV, SL); BETA is the liquid fraction (in: a
// start value used when strictly between 0 and 1), EPS the tolerance.
void RRFLSH(const Composition& Z, const Composition& K, Composition& XV, Composition& XL,
            double& SV, double& SL, double& BETA, const double& EPS, std::int32_t& IFLAG);

// RRFLSH for the first nc components, the count of the flash that calls
// it, returning IFLAG.
std::int32_t split_feed(int nc, const Composition& Z, const Composition& K, Composition& XV,
                        Composition& XL, double& SV, double& SL, double& BETA, double EPS);

// The real roots of x^3 + A x^2 + B x + C = 0 in ascending order; NROOT 1
// (all three equal to the one root) or 3.
void CUBRTS(const double& A, const double& B, const double& C, double& X1, double& X2, double& X3,
            std::int32_t& NROOT);

// sign(X) |X|^(1/3).
double CBRTSG(const double& X);

// Writes " " and TEXT to the message file; IERR >= 0 (an error) then ends
// the run with "FATAL ERROR DETECTED IN *ERRWRN*", IERR < 0 (a warning)
// returns.
void ERRWRN(const std::int32_t& IERR, std::string_view TEXT);

}  // namespace vorcalc::refmix
