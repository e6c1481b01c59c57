// The 18 pairs of given variables that the property interface accepts, as
// their two-letter keys in the order of the solver's and the range test's
// arguments ("pt": p first, T second). A key names its pair in either order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/water_if97/codes.h"

namespace vorcalc::if97 {

inline constexpr std::array<std::string_view, 18> kPairs{"pt", "pv", "ph", "ps", "pu", "px", "tv", "th", "ts",
                                                         "tu", "tx", "vh", "vs", "vu", "vx", "hs", "su", "sx"};

struct PairOf {
  std::size_t index;  // into kPairs
  bool swapped;       // the given order is the reverse of the pair's
};

namespace detail {

// The given variables' letters numbered 1 to 7 in either case, 0 for every
// other character.
inline constexpr std::array<std::uint8_t, 256> kLetterNumbers = [] {
  std::array<std::uint8_t, 256> numbers{};
  constexpr std::string_view kLetters = "ptvhsux";
  for (std::size_t k = 0; k < kLetters.size(); ++k) {
    numbers[static_cast<unsigned char>(kLetters[k])] = static_cast<std::uint8_t>(k + 1);
    numbers[static_cast<unsigned char>(kLetters[k] - 'a' + 'A')] = static_cast<std::uint8_t>(k + 1);
  }
  return numbers;
}();

// The pair of two letter numbers: 1 + its index into kPairs, negative when
// given in the reverse order, 0 for none.
inline constexpr std::array<std::array<std::int8_t, 8>, 8> kPairOfNumbers = [] {
  std::array<std::array<std::int8_t, 8>, 8> pairs{};
  for (std::size_t i = 0; i < kPairs.size(); ++i) {
    const auto a = kLetterNumbers[static_cast<unsigned char>(kPairs[i][0])];
    const auto b = kLetterNumbers[static_cast<unsigned char>(kPairs[i][1])];
    pairs[a][b] = static_cast<std::int8_t>(i + 1);
    pairs[b][a] = static_cast<std::int8_t>(-static_cast<int>(i + 1));
  }
  return pairs;
}();

}  // namespace detail

// The pair that codes c1 and c2 (their first characters, either case) name:
// two table look-ups, as every property request asks it.
inline std::optional<PairOf> find_pair(std::string_view c1, std::string_view c2) {
  const auto number = [](std::string_view c) {
    return c.empty() ? 0 : detail::kLetterNumbers[static_cast<unsigned char>(c.front())];
  };
  const int k = detail::kPairOfNumbers[number(c1)][number(c2)];
  if (k == 0) return std::nullopt;
  return k > 0 ? PairOf{static_cast<std::size_t>(k - 1), false} : PairOf{static_cast<std::size_t>(-k - 1), true};
}

}  // namespace vorcalc::if97
