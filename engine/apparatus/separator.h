// What the general separator (TYPE 26) shares with the moisture separator
// (TYPE 22): finding the two outlets by their codes, and the iteration
// that sets the separated stream's temperature a given difference below
// the main stream's.
#pragma once

#include <cstdint>
#include <span>

#include "solver/pass_entries.h"

namespace vorcalc {

// The outlets among `outlets` whose outlet code (at the apparatus) is
// `code1` and `code2`, the last one listed of each; false unless both are
// there.
bool outlets_by_code(std::span<const std::int32_t> outlets, std::int32_t code1, std::int32_t code2,
                     std::int32_t& out1, std::int32_t& out2, const PassData& d);

}  // namespace vorcalc
