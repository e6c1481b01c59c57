// The heating values of the gas and fuel pipes: the composition burnt
// completely with 10 % more pure oxygen than it needs, the products' water
// as vapour (lower value) or condensed (higher value), at the reference
// state, in kJ per kg of the pipe's mixture.
#pragma once

#include <cstdint>
#include <span>

#include "engine/gasmix/gasdata.h"

namespace vorcalc {

// For every pipe of medium code 1 (gas mixture) both values; for code 2
// (fuel) the higher from the lower value given, which stays; 0 and 0 for
// every other pipe, for pure water and for water and ash alone. The
// reference state is the environment (PENV bar, TENV degrees Celsius) when
// HEAVAL is 1 or 2, else 1.01325 bar and 25 degrees Celsius. Each pipe's
// row of the composition matrix (NLIN + 7 rows, one column per component)
// and its molar mass change while it is worked on and are restored.
void HEATVL(std::int32_t NLIN, std::int32_t NCOMP, std::span<const SpeciesName> CMPNAM, std::span<double> CMPFRC,
            std::span<double> PIPMM, std::span<const std::int32_t> CMPIDX, std::span<double> PIPLHV,
            std::span<double> PIPHHV, std::span<const double> MEDCOD, double PENV, double TENV,
            std::int32_t HEAVAL);

}  // namespace vorcalc
