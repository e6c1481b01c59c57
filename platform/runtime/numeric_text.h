// Numbers and logicals as the engine's input texts spell them.
//
// Integers: an optional sign and decimal digits, within 32 bits. Reals:
// an optional sign, digits with or without a point, and an optional
// exponent written with E, D or Q (either case) or with its sign alone
// ("1.5+3"). Only finite numbers are read: "Inf", "Infinity", "NaN" and a
// value too large for its type are refused, since the engine takes a NaN
// for "not given" and calculates nothing sound with either; a value too
// small reads as zero. Logicals: an optional point, then T or F;
// whatever follows is ignored (".TRUE.", "T", ".f", "TRUTH").
//
// Every function answers false on text that is not of its form and then
// leaves the target alone.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvane::runtime {

bool parse_int32(std::string_view text, std::int32_t& value);

// `implied_decimals` applies to a mantissa written without a point, as in
// the fixed-column fields of a formatted read (F10.5 reads "314159" as
// 3.14159); free-form values pass 0.
bool parse_real(std::string_view text, int implied_decimals, double& value);
bool parse_real(std::string_view text, int implied_decimals, float& value);

// Stores the engine's logical convention: true -1, false 0.
bool parse_logical(std::string_view text, std::int32_t& value);

}  // namespace corvane::runtime
