// The listing tables of the motors and generators and of the heat
// exchanging equipment. APTYPE holds type codes (TYPE x 10 plus the
// sub-class), APDAT is NAPP x 50 by columns, APNAMS NAPP names of 12
// characters; neither table writes anything, not even its header, when
// it has no row.
#pragma once

#include <cstdint>
#include <span>

namespace vorcalc {

// The generators (GENREA NUMGEN x 6: ETAGEN, COSPHI, ...) and the pumps
// and compressors with a motor, that is all those no &TDP record drives
// (TDPPMP NTDP x ndim10 positions), with their mechanical, electrical and
// combined efficiencies in per cent.
void MOTTAB(std::int32_t NAPP, std::span<const std::int32_t> APNUM, std::span<const std::int32_t> APTYPE,
            std::span<const char> APNAMS, std::span<const double> APDAT, std::int32_t NTDP, std::int32_t ndim10,
            std::span<const std::int32_t> TDPPMP, std::span<const double> GENREA, std::int32_t NUMGEN,
            std::span<const std::int32_t> GENNO);

// The heat exchangers (types 4, 5, 6, 12 and 22): |QAPP| in kJ/s, the high
// and the low terminal temperature difference (DTPAIR: a pair per row, the
// apparatus at position i in row i - NTURB) and the flow direction. A row
// outside DTPAIR shows the differences as not given.
void HXTAB(std::int32_t NAPP, std::span<const std::int32_t> APTYPE, std::span<const double> APDAT,
           std::int32_t NTURB, std::span<const std::int32_t> APNUM, std::span<const char> APNAMS,
           std::span<const double> QAPP, std::span<const double> DTPAIR);

}  // namespace vorcalc
