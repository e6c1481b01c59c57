// Potassium (medium code -2): the package's single entry.
#pragma once

#include <cstdint>

namespace vorcalc {

// The property of `code` from two given values, in the engine's units:
//    1 h(p, T)     2 h(p, s)    3 h(p, x)    4 v(p, T)    5 v(p, h)
//    6 v(p, x)     7 T(p, h)    8 x(p, h)    9 s(p, h)
//   10 p_sat(T)   11 T_sat(p)   (neither reads `second`)
// Any other code is h(p, T). The phase of (p, T) follows PHSKAL.
double KALPRP(const std::int32_t& code, const double& first, const double& second);

// The phase flag of (p, T): vapour above T_sat(p), liquid up to it, solid
// up to the melting point; both limits belong to the lower phase.
void PHSKAL(const double& p, const double& T, std::int32_t& flag);

}  // namespace vorcalc
