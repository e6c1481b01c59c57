// Error 1.031: a &COMPND record the engine refuses, because the booking of
// its compound as one apparatus would not be sound. The input refuses what
// the records and the pipes show (a number, a part, a stream across its
// border); the exergy stage what only the booking shows (a loss below 0).
#pragma once

#include <cstdint>
#include <string_view>

namespace vorcalc {

// Writes and counts the error for the `record`-th &COMPND record (from 1)
// whose NO is `no` (the not-given marker where it has none): `finding` on
// its first line, `why` (where given) on the next.
void refuse_compound(std::int32_t record, std::int32_t no, std::string_view finding, std::string_view why = {});

}  // namespace vorcalc
