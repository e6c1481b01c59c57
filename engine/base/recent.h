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
#include <limits>
#include <type_traits>

namespace vorcalc {

// A double as an argument of a kept result: equal only to the same bits,
// so that -0 and +0 (which pow, for one, tells apart) are two arguments.
struct Bits {
  std::uint64_t bits = 0;
  Bits() = default;
  explicit Bits(double value) : bits(std::bit_cast<std::uint64_t>(value)) {}
  bool operator==(const Bits&) const = default;
};

// A hash of arguments' words, for a store that finds its keys by hashing:
// a multiply and shift mix, so that every bit of the word reaches the top
// bits, which choose a set.
inline std::size_t hash_word(std::size_t seed, std::uint64_t word) {
  const std::size_t h = (seed ^ word) * 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 32);
}
inline std::size_t hash_bits(std::size_t seed, Bits b) { return hash_word(seed, b.bits); }

// The last N distinct keys and their values, searched one by one; the
// oldest goes first.
template <class Key, class Value, std::size_t N>
class Recent {
 public:
  // The value kept for `key`, else compute() kept and returned. A copy:
  // a later question may take the slot over.
  template <class Compute>
  Value get(const Key& key, Compute&& compute) {
    if (const std::size_t kept = find(key); kept < N) return values_[kept];
    const std::size_t slot = next_;
    values_[slot] = compute();
    keys_[slot] = key;
    next_ = (next_ + 1) % N;
    filled_ = std::min(filled_ + 1, N);
    return values_[slot];
  }

 private:
  // The slot that keeps `key`, N when none does.
  std::size_t find(const Key& key) const {
    for (std::size_t i = 0; i < filled_; ++i)
      if (keys_[i] == key) return i;
    return N;
  }

  std::array<Key, N> keys_{};
  std::array<Value, N> values_{};
  std::size_t next_ = 0, filled_ = 0;
};

// Answers kept in sets of two, the set found by the top bits of `Hash`, a
// hash of the key; a new answer takes its set's older place. For routines
// asked hundreds of distinct questions in no order, where a search of the
// last few would miss and a search of many would cost what it saves.
//
// A store is large and most runs fill a part of it, so it touches no more
// of its memory than it fills. The entries are given out in the order the
// answers come, the sets holding their numbers (an answer that leaves its
// set gives its entry to the one that takes its place): a run that keeps a
// few dozen answers writes a few pages, where entries at their sets' own
// places would be spread over the whole store. Which answers a set holds
// is the same either way. A question to an empty set reads no entry, and
// forgetting clears the sets' counts only.
template <class Key, class Value, int SetBits, class Hash>
class KeptAnswers {
 public:
  // The answer kept for `key`, else compute()'s, kept.
  template <class Compute>
  Value get(const Key& key, Compute&& compute) {
    if (const Value* kept = find(key)) return *kept;
    const Value value = compute();
    keep(key, value);
    return value;
  }
  // The answer kept for `key`, or null.
  const Value* find(const Key& key) const {
    const std::size_t s = set_of(key);
    for (std::uint8_t k = 0; k < taken_[s]; ++k) {
      const Entry& e = entries_[sets_[s][k]];
      if (e.key == key) return &e.value;
    }
    return nullptr;
  }
  void keep(const Key& key, const Value& value) {
    const std::size_t s = set_of(key);
    Set& set = sets_[s];
    // While a set has room, entries not given out yet remain: the sets
    // hold no more answers than there are entries.
    const Place place = taken_[s] == 2 ? set[1] : static_cast<Place>(given_++);
    set[1] = set[0];
    set[0] = place;
    entries_[place] = {key, value};
    taken_[s] = static_cast<std::uint8_t>(std::min(taken_[s] + 1, 2));
  }
  void forget() {
    taken_.fill(0);
    given_ = 0;
  }

 private:
  static constexpr std::size_t kSets = std::size_t{1} << SetBits;
  static constexpr std::size_t kEntries = 2 * kSets;
  using Place = std::conditional_t<kEntries <= 256, std::uint8_t, std::uint16_t>;
  static_assert(kEntries <= 65536);
  struct Entry {
    Key key{};
    Value value{};
  };
  using Set = std::array<Place, 2>;  // the newer answer's entry first
  static std::size_t set_of(const Key& key) {
    if constexpr (SetBits == 0) {
      return 0;
    } else {
      return Hash{}(key) >> (std::numeric_limits<std::size_t>::digits - SetBits);
    }
  }
  std::array<std::uint8_t, kSets> taken_{};  // the places of each set in use: 0, 1 or 2
  std::array<Set, kSets> sets_{};
  std::size_t given_ = 0;  // entries given out since the store was made or forgotten
  std::array<Entry, kEntries> entries_{};
};

}  // namespace vorcalc
