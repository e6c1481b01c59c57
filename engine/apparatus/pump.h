// The pump (TYPE 8) as the type table calls it.
#pragma once

#include <cstdint>

#include "engine/apparatus/defaults.h"
#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// The defaults of a pump record.
void DEFPUMP(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname);
// The pass: the outlet pressure and the enthalpy rise by the isentropic
// efficiency.
void CALPUMP(std::int32_t position, std::int32_t& status, PassData& d);

}  // namespace vorcalc
