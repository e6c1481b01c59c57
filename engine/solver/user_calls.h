// The user routines of the main iteration (&USUBRT): every listed
// apparatus handed to APSUB, every listed pipe to PIPSUB, every listed
// dummy sink/source to DUMAPP; the lists are read once per run.
#pragma once

#include <cstdint>

#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// The counts give the geometry records and the turbines (the exchangers'
// off-design rows follow them); ITER is the main iteration.
void RDUSUB(Pipes pipes, ApparatusTable apps, const GeometryTables& geometry, const RunCounts& counts,
            std::int32_t ITER);

}  // namespace vorcalc
