// The result codes of a calculation: what each one means, the symbol a
// result box writes for it (in the diagram texts' mark-up: "_" and "^"
// open a subscript and a superscript, "|" closes it, "@" takes the next
// character from the symbol font) and its unit. One table serves the result
// objects, which carry the description and unit, and the symbol tables of
// the legends. docs/result-codes.md says where each value comes from.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "shared/formats/result_codes.h"

namespace corvane::nerida {

struct ResultCode {
  int code;
  std::string_view description;
  std::string_view symbol;
  std::string_view unit;
};

// The code's row; none for a code that no result carries.
std::optional<ResultCode> FindResultCode(int code);

// Every row, in ascending code order.
std::span<const ResultCode> ResultCodes();

// Codes of the lookups on the calculation results (`Get` with these codes).
namespace lookup {
inline constexpr int kComposition = 0;  // index: the composition number, from 1
inline constexpr int kPipe = 1;         // index: the pipe number
inline constexpr int kApparatus = 2;    // index: the apparatus number
inline constexpr int kGenerator = 4;    // index: the generator number made positive
inline constexpr int kSystem = 5;       // index 0: the plant as a whole
inline constexpr int kPipeAt = 13;      // index: the position among the pipes, from 0
inline constexpr int kFluid = 17;       // index: the position among the fluid records, from 1
}  // namespace lookup

// The codes by name, those of the export file's fields among them.
namespace code = formats::code;

// The value a result holds where it has no meaning.
inline constexpr float kNotGiven = -8888.8f;
// A result counts as given outside the band -8889 to -8888, which holds the
// marker in single and double precision and the integer marker -8888.
inline bool IsGiven(double value) { return value < -8889.0 || value > -8888.0; }
// The text shown in place of a value that is not given.
inline constexpr const char* kNotGivenText = "-";

}  // namespace corvane::nerida
