// The boiler (TYPE 1) and the reheater (TYPE 2) as the type table calls
// them.
#pragma once

#include <cstdint>

#include "engine/apparatus/defaults.h"
#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// The defaults of a boiler or reheater record (`type` 1 or 2).
void DEFBOIL(std::int32_t type, ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname,
             std::int32_t no);
// The pass: pressures and temperatures by the stream data, the outlet enthalpy
// from the energy flow DELE.
void CALBOIL(std::int32_t position, std::int32_t& status, PassData& d);

}  // namespace vorcalc
