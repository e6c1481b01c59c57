// The moisture separator and gas cooler (TYPE 22) as the type table calls
// it.
#pragma once

#include <cstdint>

#include "engine/apparatus/defaults.h"
#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// The defaults of a moisture separator record.
void DEFMSEP(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname);
// The composition stage: the water that condenses out of the gas.
void CMMSEP(std::int32_t position, StageLists& s, PassData& d);
// The pass: both sides' pressures and the ends the stage has not settled.
void CALMSEP(std::int32_t position, std::int32_t& status, PassData& d);

}  // namespace vorcalc
