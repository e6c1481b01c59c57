// The listing tables of the pipes that carry a gas mixture or a fuel: the
// composition table (CMPTAB, declared with the stages in shell/stages.h)
// with the humidity of each pipe, and the heating-value table.
#pragma once

#include <cstdint>
#include <span>

#include "runtime/text.h"

namespace vorcalc {

// Relative humidity RH and water load x (kg of water per kg of dry gas) of
// pipe k at its mean state; both 0 for a pipe that is no gas or fuel, 1e7
// where they are undefined (no saturation pressure, no dry gas). PIPCMP
// (NLIN + 7) x NSPEC, PIPP NLIN x 3, PIPT NLIN x 2, by columns; CMPIDX the
// species position of each component.
void GASHUM(std::int32_t k, std::span<const double> MEDCOD, std::span<const double> PIPCMP,
            std::span<const double> PIPP, std::span<const double> PIPT,
            std::span<const corvane::runtime::Text<8>> COMPNM, std::span<const std::int32_t> CMPIDX,
            std::int32_t NLIN, std::int32_t NSPEC, double& RH, double& x);

// The heating values (MJ/kg) of every gas and fuel pipe, with and without
// its water, at the &ENVIRN reference state when HEAVAL is 1 or 2, else at
// 25 degrees Celsius and 1.01325 bar.
void HVTAB(std::int32_t NLIN, std::span<const std::int32_t> PIPNUM, std::span<const double> MEDCOD,
           std::span<const double> LHV, std::span<const double> HHV, double PRESS, double TEMP,
           std::span<const corvane::runtime::Text<8>> COMPNM, std::span<const double> PIPCMP,
           std::span<const double> PIPMM, std::int32_t NSPEC, std::int32_t HEAVAL);

}  // namespace vorcalc
