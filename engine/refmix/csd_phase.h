// Phase functions of the CSD equation: the fugacity of a component and
// the spinodal volumes at a temperature.
#pragma once

#include <cstdint>

#include "engine/refmix/constants.h"

namespace vorcalc::refmix {

// ln(f_I/(x_I R T)) of component I (1..NC) of mixture X at T and V, with
// the mixture's A, B, the components' AI, BI at T and the interaction
// table F0 (F1 from the set-up's FIJ1).
// A component I outside 1..NC is refused with its line; the value is then
// not a number.
double CSDFUG(const double& T, const Composition& X, const std::int32_t& I, const double& V,
              const double& A, const double& B, const Composition& AI, const Composition& BI,
              const PairTable& F0);

// The liquid-side and vapour-side spinodal volumes VL, VV (m3/kmol, VV at
// most 1000) of the CSD equation with A, B at T, and the pressures PL, PV
// (kPa) there.
void CSDSPN(const double& T, const double& A, const double& B, double& VL, double& VV, double& PL,
            double& PV);

}  // namespace vorcalc::refmix
