// The parallel-flow saturator (TYPE 25) as the type table calls it.
#pragma once

#include <cstdint>

#include "engine/apparatus/defaults.h"
#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// The defaults of a parallel-flow saturator record.
void DEFPFSAT(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname);
// The composition stage: the common outlet temperature and the gas
// saturated to RELHUM.
void CMPFSAT(std::int32_t position, StageLists& s, PassData& d);
// The pass: the pressures and the states the stage found.
void CALPFSAT(std::int32_t position, std::int32_t& status, PassData& d);

}  // namespace vorcalc
