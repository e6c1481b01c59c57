// The defaults of the apparatus records: DEFAPP hands each freshly read
// &APDATA record (its 50 items, energy-equation code, name, number and
// 8-character kind text) to the defaults routine of its TYPE, which
// completes it in place (the routine of each type stands in its row of
// apparatus/registry.cpp). A type without a row is reported and counted:
// error 1.24 for a type the system names but this program does not build,
// "presently not available" for any other.
#pragma once

#include <cstdint>
#include <span>

#include "platform/runtime/text.h"

namespace vorcalc {

// The arguments DEFAPP passes on to the defaults routine of a type, which
// its model declares.
using ApparatusItems = std::span<double, 50>;
using ApparatusName = corvane::runtime::Text<12>;
using KindText = corvane::runtime::Text<8>;

void DEFAPP(std::int32_t type, std::span<double, 50> items, std::int32_t& eeqcod,
            corvane::runtime::Text<12>& name, std::int32_t no, corvane::runtime::Text<8>& kind);

// The default name of type t, as DEFAPP gives it to a record named
// "XXXXXXXXXXXX" (the fuel cell's by the model in use; a refused type keeps
// that name); "?" for a number that is no type.
ApparatusName DEFNAM(std::int32_t t);

}  // namespace vorcalc
