// Numbers as the engine's export file writes them: fixed and exponent
// fields, right-aligned in their width. An exponent beyond two digits is
// written without its letter ("0.3444756906-298"). A field of asterisks (a
// value that did not fit), "NaN", "Inf" or anything else that is not a
// finite number gives none.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvane::nerida {

std::optional<double> ParseReal(std::string_view field);
std::optional<std::int32_t> ParseInteger(std::string_view field);
// The field without its blanks at either end.
std::string_view Trimmed(std::string_view field);

}  // namespace corvane::nerida
