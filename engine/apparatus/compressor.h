// The compressor (TYPE 29): one inlet and one outlet, the pressure raised
// directly or by a ratio, the enthalpy by an isentropic efficiency that the
// user gives or that the axial kinds estimate from their characteristic
// (compressor_maps.h). Its kind comes from the &APDATA text COTYPE.
#pragma once

#include <cstdint>

#include "engine/apparatus/defaults.h"
#include "engine/passkit/pass_entries.h"
#include "platform/runtime/text.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// The defaults of a compressor record; its kind from COTYPE in `kind`.
void DEFCOMP(ApparatusItems data, KindText& kind, std::int32_t& eeqcod, ApparatusName& apname,
             std::int32_t no);
// The pass: the outlet pressure and the enthalpy rise by the isentropic
// efficiency.
void CALCOMP(std::int32_t position, std::int32_t& status, PassData& d);

// After a design run: the compressor's design data (inlet volume flow,
// isentropic efficiency, pressure ratio) as a row of the listing's table
// of compressors and, with `nprint` above 0, as its &PARTLD record on the
// off-design file.
void PLDCOMP(std::int32_t position, std::int32_t nprint, ApparatusTable apps, Pipes pipes);

}  // namespace vorcalc
