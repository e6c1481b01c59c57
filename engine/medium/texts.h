// Arrays of fixed-length texts as the callers hold them: `count` texts of
// `length` characters, one after the other (names of 256 characters, ...).
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/runtime/text.h"

namespace vorcalc {

class TextArray {
 public:
  TextArray(std::span<char> chars, std::size_t length)
      : chars_(chars), length_(length), count_(length == 0 ? 0 : chars.size() / length) {}
  template <std::size_t N, std::size_t E>
  TextArray(std::span<corvane::runtime::Text<N>, E> texts)  // NOLINT: any array of texts will do
      : TextArray(std::span<char>(texts.empty() ? nullptr : texts.front().chars.data(), N * texts.size()), N) {}

  std::size_t size() const { return count_; }
  // Element i, counted from 1 as the callers count.
  std::span<char> operator[](std::size_t i) const { return chars_.subspan((i - 1) * length_, length_); }
  std::string_view view(std::size_t i) const {
    const auto s = (*this)[i];
    return {s.data(), s.size()};
  }

 private:
  std::span<char> chars_;
  std::size_t length_;
  std::size_t count_;
};

}  // namespace vorcalc
