// The compressor (TYPE 29): one inlet and one outlet, the pressure raised
// directly or by a ratio, the enthalpy by an isentropic efficiency that the
// user gives or that the axial kinds estimate from their characteristic
// (compressor_maps.h). Its kind comes from the &APDATA text COTYPE.
#pragma once

#include <cstdint>

#include "platform/runtime/text.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// After a design run: the compressor's design data (inlet volume flow,
// isentropic efficiency, pressure ratio) as a row of the listing's table
// of compressors and, with `nprint` above 0, as its &PARTLD record on the
// off-design file.
void PLDCOMP(std::int32_t position, std::int32_t nprint, ApparatusTable apps, Pipes pipes);

}  // namespace vorcalc
