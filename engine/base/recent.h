// The results of a pure function for the last few distinct arguments it
// was asked for. A property routine is asked for the same state again and
// again (each pass of a plant repeats the last one's states; a search
// evaluates one composition at many temperatures): such a question is
// answered from here with the very bits its first answer had, so the
// results cannot differ from computing it anew.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace vorcalc {

// A double as an argument of a kept result: equal only to the same bits,
// so that -0 and +0 (which pow, for one, tells apart) are two arguments.
struct Bits {
  std::uint64_t bits = 0;
  Bits() = default;
  explicit Bits(double value) : bits(std::bit_cast<std::uint64_t>(value)) {}
  bool operator==(const Bits&) const = default;
};

// The last N distinct keys and their values; the oldest goes first.
template <class Key, class Value, std::size_t N>
class Recent {
 public:
  // The value kept for `key`, else compute() kept and returned. A copy:
  // a later question may take the slot over.
  template <class Compute>
  Value get(const Key& key, Compute&& compute) {
    for (std::size_t i = 0; i < filled_; ++i)
      if (keys_[i] == key) return values_[i];
    const std::size_t slot = next_;
    values_[slot] = compute();
    keys_[slot] = key;
    next_ = (next_ + 1) % N;
    filled_ = std::min(filled_ + 1, N);
    return values_[slot];
  }

 private:
  std::array<Key, N> keys_{};
  std::array<Value, N> values_{};
  std::size_t next_ = 0, filled_ = 0;
};

}  // namespace vorcalc
