// Fixed-length, blank-padded texts as the engine keeps them: apparatus
// names of 12 characters, species and keyword names of 8, property codes
// of 2. Assignment pads with blanks or cuts; comparison ignores trailing
// blanks.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace corvane::runtime {

// The text without its trailing blanks.
constexpr std::string_view trimmed(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}

// Length without trailing blanks.
constexpr std::size_t len_trim(std::string_view s) { return trimmed(s).size(); }

// Equal as blank-padded texts: "AB" equals "AB   ".
constexpr bool same_text(std::string_view a, std::string_view b) {
  return trimmed(a) == trimmed(b);
}

// Copies `value` into `target`, cutting it or padding it with blanks.
inline void assign_text(std::span<char> target, std::string_view value) {
  const std::size_t n = std::min(target.size(), value.size());
  std::copy_n(value.begin(), n, target.begin());
  std::fill(target.begin() + static_cast<std::ptrdiff_t>(n), target.end(), ' ');
}

template <std::size_t N>
struct Text {
  std::array<char, N> chars;

  constexpr Text() { chars.fill(' '); }
  constexpr Text(std::string_view s) { assign(s); }  // NOLINT: texts convert freely
  template <std::size_t M>
  constexpr Text(const char (&literal)[M]) {  // NOLINT: so tables can list literals
    assign(std::string_view(literal, M - 1));
  }

  constexpr void assign(std::string_view s) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = i < s.size() ? s[i] : ' ';
  }
  constexpr std::string_view view() const { return {chars.data(), N}; }
  constexpr std::string_view trim() const { return trimmed(view()); }
  std::string str() const { return std::string(view()); }
  constexpr std::span<char> span() { return chars; }
  static constexpr std::size_t size() { return N; }

  constexpr bool operator==(std::string_view other) const { return same_text(view(), other); }
  // Two texts of one length are equal blank-padded exactly when all their
  // characters are: no trailing blanks to find first. A comparison of N
  // bytes whose only answer is equal or not the compiler does inline, in a
  // word or two, where the arrays' own comparison calls the library.
  template <std::size_t M>
  constexpr bool operator==(const Text<M>& other) const {
    if constexpr (M == N) {
      if (std::is_constant_evaluated()) return chars == other.chars;
      return std::memcmp(chars.data(), other.chars.data(), N) == 0;
    } else {
      return same_text(view(), other.view());
    }
  }
};

}  // namespace corvane::runtime
