// Property codes of the IAPWS-IF97 interface are one or two letters, taken
// without regard to case.
#pragma once

#include <string_view>

#include "runtime/text.h"

namespace vorcalc {

// The first two characters of `text`, capitals A to Z lower-cased, padded
// with a blank when `text` is shorter. Inline: every property request reads
// its codes through it.
inline corvane::runtime::Text<2> LOWER2(std::string_view text) {
  corvane::runtime::Text<2> code(text);
  for (char& c : code.chars) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return code;
}

}  // namespace vorcalc
