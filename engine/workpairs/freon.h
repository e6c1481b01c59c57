// The refrigerant block (medium codes -3.1 to -3.8): its single entry.
#pragma once

#include <cstdint>

namespace vorcalc {

// The property of `FRNCOD` for the refrigerant `FRNSUB` (1 R502, 2 R22,
// 3 R114, 4 R113, 5 R13, 6 R12, 7 R11, 8 R23) from two given values, in
// the engine's units (bar, degrees Celsius, kJ/kg, kJ/(kg K), m3/kg):
//    1 h(p, T)     2 h(p, s)     3 h(p, x)     4 v(p, T)     5 v(p, h)
//    6 v(p, x)     7 T(p, h)     8 x(p, h)     9 s(p, h)
//   10 p_sat(T)   11 T_sat(p)    (neither reads x2)
//   12 to 15 cv, cp, cp / cv and the speed of sound (ft/s, unconverted)
//   from (p, T); 16 to 19 the same from (p, h).
// Any other code is h(p, T). A value beyond the block's limits, a pressure
// at or above the critical one (codes 3, 6, 8, 11 to 15) or a temperature
// at or above the critical one (10, 12 to 15) writes its message, counts
// one error and stops the run. A refrigerant number outside 1 to 8, or a
// result the block cannot give, is the not-given marker with one counted
// error.
double FREON(const std::int32_t& FRNCOD, const double& x1, const double& x2, const std::int32_t& FRNSUB);

}  // namespace vorcalc
