// Property codes of the IAPWS-IF97 interface are one or two letters, taken
// without regard to case.
#pragma once

#include <string_view>

#include "platform/runtime/text.h"

namespace vorcalc {

// A capital A to Z lower-cased, every other character as it is.
constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The first two characters of `text`, capitals A to Z lower-cased, padded
// with a blank when `text` is shorter. Inline: every property request reads
// its codes through it.
inline corvane::runtime::Text<2> LOWER2(std::string_view text) {
  corvane::runtime::Text<2> code(text);
  for (char& c : code.chars) c = lower(c);
  return code;
}

}  // namespace vorcalc
