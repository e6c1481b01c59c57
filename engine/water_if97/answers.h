// The answers of the engine front's recent one-property requests. A plant
// asks the same water states pass after pass, and an optimiser runs the
// whole plant again for every trial: of the 4,200 requests of a feed-heater
// optimisation fewer than 400 differ. The answer of an accepted request is a
// function of the request's own characters and the bits of its two values
// alone (the solvers keep nothing from one call to the next), so a request
// that repeats them takes the very bits it had, and no lookup can differ
// from computing it anew.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vorcalc::if97 {

// A request as the front received it: the first characters of its two
// codes and its dependent list's characters with their count (the list's
// case and what follows its full stop can change the engine-unit result),
// and the bits of its two values (-0 is not 0).
struct RequestKey {
  std::uint64_t codes = 0;  // 0: no request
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

// Kept answers in sets of two found by a hash of the key; a new answer
// takes the place of its set's older one. 1,024 answers (32 KB) keep nearly
// every repeated request of the bundled plants: a combined cycle asks 7,400,
// 1,700 of them distinct, and finds 5,600 here.
class Answers {
 public:
  // The answer kept for `key`, or null.
  const double* find(const RequestKey& key) const {
    const Set& set = sets_[set_of(key)];
    for (const Entry& e : set)
      if (e.key == key) return &e.answer;
    return nullptr;
  }
  void keep(const RequestKey& key, double answer) {
    Set& set = sets_[set_of(key)];
    set[1] = set[0];
    set[0] = {key, answer};
  }

 private:
  struct Entry {
    RequestKey key;
    double answer = 0.0;
  };
  using Set = std::array<Entry, 2>;
  static constexpr int kSetBits = 9;

  // A multiply and shift mix of the key; its top bits, which every key bit
  // reaches, choose the set.
  static std::size_t set_of(const RequestKey& key) {
    std::uint64_t x = key.value1 ^ std::rotl(key.value2, 29) ^ key.codes * 0xC2B2AE3D27D4EB4FULL;
    x *= 0x9E3779B97F4A7C15ULL;
    x ^= x >> 32;
    x *= 0xBF58476D1CE4E5B9ULL;
    return static_cast<std::size_t>(x >> (64 - kSetBits));
  }

  std::array<Set, std::size_t{1} << kSetBits> sets_{};
};

}  // namespace vorcalc::if97
