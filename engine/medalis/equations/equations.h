// The published reference equations of state the server computes with,
// one data file each.
#pragma once

#include <span>

#include "engine/medalis/helmholtz.h"

namespace medalis::helmholtz {

extern const Equation kR32, kR125, kR134a, kR410A, kR404A, kR407C, kR507A, kR22, kR143a, kR290, kR600a, kR600,
    kR227ea, kR115, kR23, kR218, kR141b, kR142b, kIC5, kNC5, kR744, kR152a, kR123, kNH3,
    kR11, kR12, kR113, kR114, kR14, kR21, kRC318, kR124, kR236ea, kRC270;

// Every equation, pure fluids and pseudo-pure blends.
std::span<const Equation* const> equations();

}  // namespace medalis::helmholtz
