// The flashed heater (TYPE 5): a two-sided heat exchanger whose side 2
// condenses steam, with terminal differences corrected for part load.
#pragma once

#include <cstdint>

#include "engine/apparatus/defaults.h"
#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// The defaults of a flashed heater record.
void DEFFLHT(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname);
// The pass: both sides and the corrected terminal differences.
void CALFLHT(std::int32_t position, std::int32_t& status, PassData& d);

// The terminal difference D (K) corrected for the mass-flow ratio r, by
// interpolation between the curves that hold at the two neighbouring
// differences; D outside -2 .. 20 is warning 4.010 and stays as it is.
double FLHCOR(double D, double r, std::int32_t no);

}  // namespace vorcalc
