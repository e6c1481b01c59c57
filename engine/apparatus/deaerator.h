// The deaerator (TYPE 7) as the type table calls it.
#pragma once

#include <cstdint>

#include "engine/apparatus/defaults.h"
#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// The defaults of a deaerator record.
void DEFDEAE(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname);
// The pass: the pressures and the saturated outlet.
void CALDEAE(std::int32_t position, std::int32_t& status, PassData& d);

}  // namespace vorcalc
