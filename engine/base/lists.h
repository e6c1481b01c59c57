// Integer lists passed with their length, and lookups of a value or name
// by key. A length beyond the list's storage is taken as the storage.
// Matrices are stored by columns: element (i, j) of a matrix with leading
// dimension ld stands at index (j-1)*ld + (i-1).
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/runtime/text.h"

namespace vorcalc {

bool INLIST(std::span<const std::int32_t> list, std::int32_t n, std::int32_t v);
inline bool HASINT(std::span<const std::int32_t> list, std::int32_t n, std::int32_t v) {
  return INLIST(list, n, v);
}
// First 1-based position of v in list(1..n); 0 when absent.
std::int32_t IPOSIN(std::span<const std::int32_t> list, std::int32_t n, std::int32_t v);
// IPOSIN for many numbers of one list: the list's numbers sorted once with
// their positions, each number then found by a binary search (a plant's
// generators and drive trains looked up among all its apparatus grew as
// the plant squared). Answers as IPOSIN does for the list as it was made.
class PositionIndex {
 public:
  PositionIndex(std::span<const std::int32_t> list, std::int32_t n);
  std::int32_t operator()(std::int32_t v) const;

 private:
  std::vector<std::pair<std::int32_t, std::int32_t>> sorted_;  // (number, position)
};
inline std::int32_t LSTPOS(std::span<const std::int32_t> list, std::int32_t n, std::int32_t v) {
  return IPOSIN(list, n, v);
}
// values(i) for the first i with keys(i) = k; 0 when absent.
double KEYVAL(std::span<const double> values, std::span<const std::int32_t> keys, std::int32_t n,
              std::int32_t k);
// names(i) (12 characters each) for the first i with keys(i) = k; "?" when absent.
corvane::runtime::Text<12> KEYNAM(std::span<const char> names, std::span<const std::int32_t> keys,
                                  std::int32_t n, std::int32_t k);
// Whether the pipe of number `pipe` is the side-1 outlet or inlet of the
// apparatus of number `app` (side: NAPP x 2).
bool ISSIDP(std::span<const std::int32_t> pipes, std::int32_t nlin, std::int32_t pipe,
            std::span<const std::int32_t> apps, std::int32_t napp, std::int32_t app,
            std::span<const std::int32_t> side);
// The pairs (i, j), i < j, of 1-based positions with the same number,
// ordered by i and then j: a table's doubled numbers in the order a check
// of every pair would meet them, found by sorting.
std::vector<std::pair<std::int32_t, std::int32_t>> same_number_pairs(std::span<const std::int32_t> numbers);

}  // namespace vorcalc
