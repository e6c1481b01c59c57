// Functions of a mixture's composition: its molar mass with the
// conversion between mole and mass fractions, and its ideal-gas functions.
#pragma once

#include <cstdint>

#include "engine/refmix/constants.h"

namespace vorcalc::refmix {

// WM (kg/kmol) of the mixture of fluids NF(1..NC) from X (MOLAR true) or W
// (MOLAR false); CONV = 1 also fills the other array. NC < 1 gives WM = 0.
// A fluid number outside the table or NC above 5 is refused: nothing is
// written.
void XMOLM(Composition& X, Composition& W, const FluidList& NF, const std::int32_t& NC,
           const bool& MOLAR, const std::int32_t& CONV, double& WM);

// h0/(R T), s0/R and cp0/R of the ideal-gas mixture X at T from the
// current components' CP0K, HF0K and SF0K (R = 1.98716 cal/(mol K), states
// from 298.15 K and 1 atm). A component without its ideal-gas data is
// refused: nothing is written.
void CP0MIX(const double& T, const Composition& X, double& H0RT, double& S0R, double& CP0R);

}  // namespace vorcalc::refmix
