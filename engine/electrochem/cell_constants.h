// The constants of the electrochemical cells (fuel cell and electrolysis
// cell, both models), in the values their equations were fitted with.
#pragma once

namespace vorcalc {

inline constexpr double kR = 8.3143;                // gas constant, J/(mol K)
inline constexpr double kTwoFaraday = 192969.2;     // charge of 2 mol electrons, C
inline constexpr double kFourFaraday = 385938.4;    // charge of 4 mol electrons, C

}  // namespace vorcalc
