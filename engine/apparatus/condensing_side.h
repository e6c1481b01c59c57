// The rules at the condensing side (side 2) of a flashed heater or a
// condenser: condensate subcooling, the low terminal difference to the
// primary inlet, the high terminal difference to the steam, the saturated
// condensate, and the check that the condensate cannot be steam.
#pragma once

#include <cstdint>

#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// Applies DELTL, DELTH (set above -99) and DTSUBC (given or not) to the
// four ends of the apparatus at `position`, whose sides' pipes s1 and s2
// the caller has from side_pipes; SATFLG 1 makes the condensate
// leave saturated at the steam pressure. The steam inlet is the last side-2
// inlet of pipe-line code 2. Clears ABORTF first and sets it on errors 4.41
// and 4.42 (one error counted) and on the steam error.
void STMCHK(std::int32_t position, std::int32_t SATFLG, double DELTL, double DELTH, double DTSUBC, const SidePipes& s1,
            const SidePipes& s2, Pipes pipes, ApparatusTable apps, const IterationControl& run);

}  // namespace vorcalc
