// The drum (TYPE 15) as the type table calls it.
#pragma once

#include <cstdint>

#include "engine/apparatus/defaults.h"
#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// The defaults of a drum record (defaults.cpp).
void DEFDRUM(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname);
// The pass: one pressure, saturated steam and water at the outlets.
void CALDRUM(std::int32_t position, std::int32_t& status, PassData& d);

}  // namespace vorcalc
