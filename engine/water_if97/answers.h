// The answers of the engine front's recent one-property requests. A plant
// asks the same water states pass after pass, and an optimiser runs the
// whole plant again for every trial: of the 4,200 requests of a feed-heater
// optimisation fewer than 400 differ. The answer of an accepted request is a
// function of the request's own characters and the bits of its two values
// alone (the solvers keep nothing from one call to the next), so a request
// that repeats them takes the very bits it had, and no lookup can differ
// from computing it anew.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/recent.h"

namespace vorcalc::if97 {

// A request as the front received it: the first characters of its two
// codes and its dependent list's characters with their count (the list's
// case and what follows its full stop can change the engine-unit result),
// and the bits of its two values (-0 is not 0).
struct RequestKey {
  std::uint64_t codes = 0;
  std::uint64_t value1 = 0;
  std::uint64_t value2 = 0;
  bool operator==(const RequestKey&) const = default;
};

// The longest dependent list a key holds; the engine's lists ("H.", "TC.")
// are shorter.
inline constexpr std::size_t kKeyListLength = 5;

// False for a request that has no key: an empty code, or a dependent list
// longer than kKeyListLength.
inline bool request_key(std::string_view code1, double value1, std::string_view code2, double value2,
                        std::string_view dependents, RequestKey& key) {
  if (code1.empty() || code2.empty() || dependents.size() > kKeyListLength) return false;
  std::uint64_t codes = static_cast<unsigned char>(code1.front()) |
                        static_cast<std::uint64_t>(static_cast<unsigned char>(code2.front())) << 8 |
                        static_cast<std::uint64_t>(dependents.size()) << 16;
  for (std::size_t k = 0; k < dependents.size(); ++k)
    codes |= static_cast<std::uint64_t>(static_cast<unsigned char>(dependents[k])) << (24 + 8 * k);
  key = {codes, std::bit_cast<std::uint64_t>(value1), std::bit_cast<std::uint64_t>(value2)};
  return true;
}

// Kept answers, 1,024 in sets of two: they keep nearly every repeated
// request of the bundled plants (a combined cycle asks 7,400, 1,700 of them
// distinct, and finds 5,600 here).
struct RequestHash {
  std::size_t operator()(const RequestKey& key) const {
    return hash_word(hash_word(hash_word(0, key.codes), key.value1), key.value2);
  }
};
using Answers = KeptAnswers<RequestKey, double, 9, RequestHash>;

}  // namespace vorcalc::if97
