// The valve (TYPE 14) as the type table calls it.
#pragma once

#include <cstdint>

#include "engine/apparatus/defaults.h"
#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// The defaults of a valve record (defaults.cpp).
void DEFVALV(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname);
// The pass: a junction's pressures and enthalpies, and the valve's extra
// mass-flow equation.
void CALVALV(std::int32_t position, std::int32_t& status, PassData& d);

}  // namespace vorcalc
