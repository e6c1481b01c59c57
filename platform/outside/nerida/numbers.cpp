#include "platform/outside/nerida/numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace corvane::nerida {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view Trimmed(std::string_view field) {
  const auto first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return field.substr(first, field.find_last_not_of(' ') + 1 - first);
}

std::optional<double> ParseReal(std::string_view field) {
  field = Trimmed(field);
  if (field.empty()) return std::nullopt;
  // Only digits, one point, signs and the exponent letters: from_chars
  // would take "nan" and "inf" as numbers.
  std::string text;
  text.reserve(field.size() + 1);
  for (std::size_t i = 0; i < field.size(); ++i) {
    const char c = field[i];
    if (IsDigit(c) || c == '.') {
      text += c;
    } else if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      text += 'e';
    } else if (c == '+' || c == '-') {
      // A sign after a digit or point, with no letter before it, starts
      // the exponent of a field too narrow for its letter.
      if (i > 0 && (IsDigit(field[i - 1]) || field[i - 1] == '.')) text += 'e';
      text += c;
    } else {
      return std::nullopt;
    }
  }
  if (text.front() == '+') text.erase(0, 1);
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int32_t> ParseInteger(std::string_view field) {
  field = Trimmed(field);
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  std::int32_t value = 0;
  const char* end = field.data() + field.size();
  const auto [ptr, ec] = std::from_chars(field.data(), end, value);
  if (field.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace corvane::nerida
