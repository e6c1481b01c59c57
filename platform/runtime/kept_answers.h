// The answers of a pure function for the questions it was asked last. A
// property routine is asked the same state again and again (each pass of a
// plant repeats the last one's states; a search evaluates one composition
// at many temperatures), and a formatted statement its format at every
// record: such a question is answered from here with the very bits its
// first answer had, so the results cannot differ from computing it anew.
//
// One store serves every such routine. A store belongs to what its answers
// depend on: a module of constant equations keeps its own at namespace
// scope; answers that depend on a run's data (the species table, the
// plant's fluids) are forgotten when those change.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace corvane::runtime {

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

// Answers kept in 2^SetBits sets of `Ways`, the set found by the top bits
// of `Hash`, a hash of the key (one set, searched key by key, needs none);
// a new answer takes its set's oldest place. Many sets of two suit a
// routine asked hundreds of distinct questions in no order, where a search
// of the last few would miss and a search of many would cost what it
// saves; one set of a few suits a routine that repeats its last questions.
//
// A large store that most runs fill a part of touches no more of its
// memory than it fills. The entries are given out in the order the
// answers come, the sets holding their numbers (an answer that leaves its
// set gives its entry to the one that takes its place): a run that keeps a
// few dozen answers writes a few pages, where entries at their sets' own
// places would be spread over the whole store. Which answers a set holds
// is the same either way. A question to an empty set reads no entry, and
// forgetting clears the sets' counts and turns only.
template <class Key, class Value, int SetBits, class Hash = void, std::size_t Ways = 2>
class KeptAnswers {
 public:
  // The answer kept for `key`, else compute()'s, kept. A copy: a later
  // answer may take the entry over.
  template <class Compute>
  Value get(const Key& key, Compute&& compute) {
    if (const Value* kept = find(key)) return *kept;
    const Value value = compute();
    keep(key, value);
    return value;
  }
  // The answer kept for `key`, or null. The question may be of another
  // type that compares with the keys (and hashes as they do), so that a
  // key need not be made to ask.
  template <class Question>
  const Value* find(const Question& key) const {
    const std::size_t s = set_of(key);
    for (std::size_t k = 0; k < taken_[s]; ++k) {
      const Entry& e = entries_[place(s, k)];
      if (e.key == key) return &e.value;
    }
    return nullptr;
  }
  void keep(const Key& key, const Value& value) { new_entry(key) = value; }
  // The entry of `key`: its kept answer, else a new Value{} kept for it, to
  // be completed by the caller; valid until the next new entry.
  Value& entry(const Key& key) {
    if (const Value* kept = find(key)) return const_cast<Value&>(*kept);
    return new_entry(key) = Value{};
  }
  void forget() {
    taken_.fill(0);
    oldest_.fill(0);
    given_ = 0;
  }

 private:
  static constexpr std::size_t kSets = std::size_t{1} << SetBits;
  static constexpr std::size_t kEntries = Ways * kSets;
  using Place = std::conditional_t<kEntries <= 256, std::uint8_t, std::uint16_t>;
  static_assert(Ways >= 1 && Ways <= 255 && kEntries <= 65536);
  struct Entry {
    Key key{};
    Value value{};
  };
  using Set = std::array<Place, Ways>;
  template <class Question>
  static std::size_t set_of(const Question& key) {
    if constexpr (SetBits == 0) {
      return 0;
    } else {
      return Hash{}(key) >> (std::numeric_limits<std::size_t>::digits - SetBits);
    }
  }
  // The entry of a set's k-th place. One set's places are its entries in
  // the order they were given out.
  std::size_t place(std::size_t s, std::size_t k) const {
    if constexpr (SetBits == 0) {
      return k;
    } else {
      return sets_[s][k];
    }
  }
  // The value of a new entry for `key`, which takes its set's oldest
  // place once the set is full.
  Value& new_entry(const Key& key) {
    const std::size_t s = set_of(key);
    Set& set = sets_[s];
    // While a set has room, entries not given out yet remain: the sets
    // hold no more answers than there are entries. A full set's places
    // are taken over in turn, the oldest first.
    std::size_t k = taken_[s];
    if (k < Ways) {
      if constexpr (SetBits != 0) set[k] = static_cast<Place>(given_++);
      ++taken_[s];
    } else {
      k = oldest_[s];
      oldest_[s] = static_cast<std::uint8_t>((k + 1) % Ways);
    }
    Entry& e = entries_[place(s, k)];
    e.key = key;
    return e.value;
  }
  std::array<std::uint8_t, kSets> taken_{};   // the places of each set in use
  std::array<std::uint8_t, kSets> oldest_{};  // a full set's place to take next
  std::array<Set, kSets> sets_{};
  std::size_t given_ = 0;  // entries given out since the store was made or forgotten
  std::array<Entry, kEntries> entries_{};
};

}  // namespace corvane::runtime
