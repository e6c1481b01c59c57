// The steam turbine (TYPE 3): one inlet, a main outlet (pipe code 2) and
// any number of bleeds on one expansion line; the efficiency given, found
// from the end states, or modelled from the turbine kind of TUCODE with
// its corrections and, for condensing kinds, the exhaust loss. In an
// off-design run the pressures come from the design record by the cone
// law.
#pragma once

#include <cstdint>

#include "engine/apparatus/defaults.h"
#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// The defaults of a turbine record.
void DEFTURB(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname);
// The pass: the expansion line from the inlet through the bleeds to the
// main outlet.
void CALTURB(std::int32_t position, std::int32_t& status, PassData& d);

}  // namespace vorcalc
