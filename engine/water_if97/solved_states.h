// The states of the last few accepted property requests. A plant asks for
// several properties of one state in a row (T, s, v and x of a pipe's p and
// h), each a request of its own, and the solver's answer depends on the
// pair of given variables and their two values alone: a request that
// repeats them takes the state found before, which is bit for bit the one
// the range test and the solver would find again.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/water_if97/pairs.h"

namespace vorcalc::if97 {

struct SolvedState {
  std::int32_t region;
  double a;
  double b;
};

class SolvedStates {
 public:
  // The state kept for the pair and values, or null. Values match by their
  // bits: -0 is not 0, and a NaN, which no range test accepts, is never kept.
  const SolvedState* find(const PairOf& pair, double value1, double value2) const {
    const Key key = key_of(pair, value1, value2);
    for (const Entry& e : entries_)
      if (e.key == key) return &e.state;
    return nullptr;
  }
  // Keeps a state in place of the oldest one.
  void keep(const PairOf& pair, double value1, double value2, const SolvedState& state) {
    entries_[next_] = {key_of(pair, value1, value2), state};
    next_ = (next_ + 1) % entries_.size();
  }

 private:
  struct Key {
    std::uint64_t pair = 0;  // 0: no entry; else 1 + 2 index + swapped
    std::uint64_t value1 = 0;
    std::uint64_t value2 = 0;
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key key;
    SolvedState state{};
  };
  static Key key_of(const PairOf& pair, double value1, double value2) {
    return {1 + 2 * pair.index + (pair.swapped ? 1 : 0), std::bit_cast<std::uint64_t>(value1),
            std::bit_cast<std::uint64_t>(value2)};
  }

  // Four: the requests of one state follow each other within a few calls.
  std::array<Entry, 4> entries_{};
  std::size_t next_ = 0;
};

}  // namespace vorcalc::if97
