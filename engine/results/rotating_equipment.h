// The listing table of the rotating equipment: isentropic and mechanical
// efficiencies of every turbine, pump and compressor, and the exhaust
// loss of a turbine.
#pragma once

#include <cstdint>
#include <span>

namespace vorcalc {

// APTYPE holds type codes (TYPE x 10 plus the sub-class), APDAT is NAPP x
// 50 by columns, APNAMS NAPP names of 12 characters; PIPCON column 1 the
// apparatus each pipe leaves, PIPH column 3 the exhaust loss a turbine
// keeps on its outlet, PIPP column 1 the start pressure. Starts a new page
// even when nothing follows.
void OUTROT(std::int32_t NAPP, std::span<const std::int32_t> APNUM, std::span<const std::int32_t> APTYPE,
            std::span<const char> APNAMS, std::span<const double> APDAT, std::span<const std::int32_t> PIPCON,
            std::span<const double> PIPH, std::int32_t NLIN, std::span<const double> PIPP);

}  // namespace vorcalc
