// The generic state routine of the library: a pair routine places the
// state, then every property code of the list is evaluated there.
#pragma once

#include <span>
#include <string_view>

#include "engine/water_ifc67/pairs.h"

namespace vorcalc {

// Codes: "P", "T", "V", "H", "S", "X", "CP", "DV", "TC", separated by
// commas and ended by any other character ("H." or "V,S,CP."). The value of
// the k-th code goes to results[k]. Units: bar, °C, m3/kg, kJ/kg,
// kJ/(kg K), Pa s, kW/(m K). The given values are not changed.
void VAPOPROP(PairRoutine pair, const double& first, const double& second,
              std::string_view codes, std::span<double> results);

}  // namespace vorcalc
