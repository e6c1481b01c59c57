// The lower heating value of every fuel pipe, carried downstream from the
// pipes whose fuel the data set defines.
#pragma once

#include <cstdint>
#include <span>

namespace vorcalc {

// PIPCON: NLIN x 4 (start, end, codes), APSID1: NAPP x 2, both by columns;
// APTYPE is passed but not used. A pass that settles no fuel pipe while
// some are left is a counted error on the message file.
void SETHVL(std::int32_t napp, std::int32_t nlin, std::span<const std::int32_t> APTYPE,
            std::span<const std::int32_t> PIPCON, std::span<const std::int32_t> APSID1,
            std::span<const double> MEDCOD, std::span<double> PIPLHV);

}  // namespace vorcalc
