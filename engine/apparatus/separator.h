// What the general separator (TYPE 26) shares with the moisture separator
// (TYPE 22): finding the two outlets by their codes, and the iteration
// that sets the separated stream's temperature a given difference below
// the main stream's.
#pragma once

#include <cstdint>
#include <span>

#include "engine/apparatus/defaults.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// The defaults of a separator record.
void DEFSEPA(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname);
// The composition stage: the split of the inlet into the two outlets.
void CMSEPA(std::int32_t position, StageLists& s, PassData& d);
// The pass (separator_pass.cpp).
void CALSEPA(std::int32_t position, std::int32_t& status, PassData& d);

// The outlets among `outlets` whose outlet code (at the apparatus) is
// `code1` and `code2`, the last one listed of each; false unless both are
// there.
bool outlets_by_code(std::span<const std::int32_t> outlets, std::int32_t code1, std::int32_t code2,
                     std::int32_t& out1, std::int32_t& out2, Pipes pipes);

// Sets the temperature of the `moist` outlet's start so that the `gas`
// outlet, completed from the energy balance with the heat loss `q` (kW),
// leaves `temdif` warmer; each step traced in the listing, at most 25
// steps (then warning 4.65).
void EQTOUT(std::int32_t position, double q, std::int32_t in, std::int32_t gas, std::int32_t moist, double temdif,
            ApparatusTable apps, Pipes pipes, const IterationControl& run);

}  // namespace vorcalc
