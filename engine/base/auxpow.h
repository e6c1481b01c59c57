// Auxiliary power consumers (&AUXPOW): no apparatus, only a name and a
// power, given directly or per kg/s of a named pipe's mass flow. Read
// afresh by every caller, so the powers follow the current mass flows.
#pragma once

#include <cstdint>
#include <span>

#include "platform/runtime/text.h"

namespace vorcalc {

using AuxName = corvane::runtime::Text<16>;
inline constexpr std::int32_t kAuxSlots = 10;

// Presets every slot to the not-given marker and "??? ??? ??? ??? ", then
// reads the &AUXPOW records of the data set from its start, record k into
// slot k; records beyond the table's slots are not read. A PIPE that names
// no pipe is error 21.05 (counted) and keeps POWER unscaled.
void RDAUXP(std::int32_t NLIN, std::span<const std::int32_t> PIPNUM, std::span<const double> PIPMFL,
            std::int32_t N, std::span<double> POWER, std::span<AuxName> NAME);

}  // namespace vorcalc
