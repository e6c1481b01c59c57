#include "engine/base/strings.h"

#include <algorithm>
#include <charconv>

#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"

namespace vorcalc {

using corvane::runtime::assign_text;
using corvane::runtime::trimmed;

std::int32_t LENTRM(std::string_view s) { return static_cast<std::int32_t>(trimmed(s).size()); }

bool STRBLK(std::string_view s) { return trimmed(s).empty(); }

bool CHRINS(char c, std::string_view s) { return trimmed(s).find(c) != std::string_view::npos; }

bool SUBINS(std::string_view t, std::string_view s) {
  const std::string_view tt = trimmed(t);
  return tt.empty() || trimmed(s).find(tt) != std::string_view::npos;
}

bool STRLET(std::string_view s) {
  const std::string_view ts = trimmed(s);
  return std::all_of(ts.begin(), ts.end(), CISLET);
}

bool STRDIG(std::string_view s) {
  const std::string_view ts = trimmed(s);
  return !ts.empty() && std::all_of(ts.begin(), ts.end(), CISDIG);
}

namespace {

// Drops the first character, shifting the rest left and padding a blank.
void shift_left(std::span<char> s) {
  if (s.empty()) return;
  std::copy(s.begin() + 1, s.end(), s.begin());
  s.back() = ' ';
}

std::string_view view(std::span<char> s) { return {s.data(), s.size()}; }

}  // namespace

void STRINT(std::span<char> s, std::int32_t& n, StringStatus& status) {
  if (STRBLK(view(s))) {
    status = kStringNotInteger;
    return;
  }
  bool negative = false;
  if (s[0] == '-' || s[0] == '+') {
    negative = s[0] == '-';
    shift_left(s);
  }
  if (!STRDIG(view(s))) {
    status = kStringNotInteger;
    return;
  }
  while (s[0] == '0' && CISDIG(s.size() > 1 ? s[1] : ' ')) shift_left(s);
  const std::string_view digits = trimmed(view(s));
  if (digits == "0") {
    n = 0;
    status = kStringOk;
    return;
  }
  if (digits.size() > 10 || (digits.size() == 10 && digits > "2147483647")) {
    status = kStringNotInteger;
    return;
  }
  std::int64_t value = 0;
  for (char c : digits) value = 10 * value + (c - '0');
  n = static_cast<std::int32_t>(negative ? -value : value);
  status = kStringOk;
}

void INTSTR(std::int32_t n, std::span<char> s) {
  char digits[16];
  const auto len = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
  if (n == 0) {
    assign_text(s, "0");
  } else if (len > s.size()) {
    std::fill(s.begin(), s.end(), '*');
  } else {
    std::copy_n(digits, len, s.begin());
  }
}

void STRCHR(std::string_view s, std::int32_t i, char& c, StringStatus& status) {
  if (i < 1 || i > LENTRM(s)) {
    status = kStringBadIndex;
    return;
  }
  c = s[static_cast<std::size_t>(i - 1)];
  status = kStringOk;
}

void STRSUB(std::string_view s, std::int32_t i, std::int32_t j, std::span<char> t, StringStatus& status) {
  if (i < 1 || j < i || j > LENTRM(s)) {
    status = kStringBadIndex;
    return;
  }
  assign_text(t, s.substr(static_cast<std::size_t>(i - 1), static_cast<std::size_t>(j - i + 1)));
  status = kStringOk;
}

void STRTAI(std::string_view s, std::int32_t i, std::span<char> t, StringStatus& status) {
  const std::int32_t len = LENTRM(s);
  if (i < 1 || i > len) {
    status = kStringBadIndex;
    return;
  }
  STRSUB(s, i, len, t, status);
}

void DATSTR(std::span<char> d) {
  const corvane::runtime::DateTime now = corvane::runtime::now();
  corvane::runtime::write_internal(d, "(I2.2,'/',I2.2,'/',I4.4)", now.day, now.month, now.year);
}

}  // namespace vorcalc
