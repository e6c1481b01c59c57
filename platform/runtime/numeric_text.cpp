#include "platform/runtime/numeric_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace corvane::runtime {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Takes an optional sign off the front; true for minus.
bool take_sign(std::string_view& text) {
  if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
  const bool minus = text[0] == '-';
  text.remove_prefix(1);
  return minus;
}

template <class Real>
bool parse_real_as(std::string_view text, int implied_decimals, Real& value) {
  const bool minus = take_sign(text);

  // The normal form "-ddde-5" that the conversion reads: the sign, the
  // mantissa digits without the point and the exponent that the point
  // and the exponent field give them. Built in one buffer of this thread
  // that keeps its room, as the species file alone has a thousand numbers.
  thread_local std::string normal;
  std::size_t i = 0, point = std::string_view::npos;
  for (; i < text.size(); ++i) {
    if (text[i] == '.' && point == std::string_view::npos) point = i;
    else if (!is_digit(text[i])) break;
  }
  const std::string_view mantissa = text.substr(0, i);
  normal.clear();
  if (minus) normal += '-';
  const std::size_t first_digit = normal.size();
  normal.append(mantissa.substr(0, point));
  if (point != std::string_view::npos) normal.append(mantissa.substr(point + 1));
  const std::size_t digit_count = normal.size() - first_digit;
  if (digit_count == 0) return false;
  // The digits after the point, or those the descriptor implies without one.
  const long scale = point != std::string_view::npos ? static_cast<long>(i - point - 1) : implied_decimals;

  long exponent = 0;
  if (i < text.size()) {
    const char letter = upper(text[i]);
    if (letter == 'E' || letter == 'D' || letter == 'Q') ++i;
    else if (text[i] != '+' && text[i] != '-') return false;
    std::string_view rest = text.substr(i);
    const bool negative = take_sign(rest);
    if (rest.empty()) return false;
    for (char c : rest) {
      if (!is_digit(c)) return false;
      if (exponent < 100000) exponent = exponent * 10 + (c - '0');
    }
    if (negative) exponent = -exponent;
  }
  exponent -= scale;

  char exponent_text[24];
  const auto written = std::to_chars(exponent_text, exponent_text + sizeof exponent_text, exponent);
  normal += 'e';
  normal.append(exponent_text, written.ptr);
  Real v{};
  const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), v);
  if (error == std::errc::result_out_of_range) {
    // Out of range one way or the other: the decimal magnitude decides. A
    // value too large is no number the engine could calculate with.
    const std::string_view digits = std::string_view(normal).substr(first_digit, digit_count);
    const std::size_t first = digits.find_first_not_of('0');
    const long magnitude = exponent + static_cast<long>(digits.size() - first);
    if (magnitude > 0) return false;
    v = minus ? -Real(0) : Real(0);
  } else if (error != std::errc() || end != normal.data() + normal.size()) {
    return false;
  }
  value = v;
  return true;
}

}  // namespace

bool parse_int32(std::string_view text, std::int32_t& value) {
  const bool minus = take_sign(text);
  if (text.empty()) return false;
  std::int64_t v = 0;
  for (char c : text) {
    if (!is_digit(c)) return false;
    v = v * 10 + (c - '0');
    if (v > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return false;
  }
  if (minus) v = -v;
  if (v > std::numeric_limits<std::int32_t>::max()) return false;
  value = static_cast<std::int32_t>(v);
  return true;
}

bool parse_real(std::string_view text, int implied_decimals, double& value) {
  return parse_real_as(text, implied_decimals, value);
}

bool parse_real(std::string_view text, int implied_decimals, float& value) {
  return parse_real_as(text, implied_decimals, value);
}

bool parse_logical(std::string_view text, std::int32_t& value) {
  if (!text.empty() && text[0] == '.') text.remove_prefix(1);
  if (text.empty()) return false;
  const char c = upper(text[0]);
  if (c != 'T' && c != 'F') return false;
  value = c == 'T' ? -1 : 0;
  return true;
}

}  // namespace corvane::runtime
