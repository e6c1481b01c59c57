#include "engine/base/lists.h"

#include <algorithm>
#include <numeric>

namespace vorcalc {

namespace {

std::size_t count(std::size_t storage, std::int32_t n) {
  return n < 1 ? 0 : std::min(storage, static_cast<std::size_t>(n));
}

}  // namespace

bool INLIST(std::span<const std::int32_t> list, std::int32_t n, std::int32_t v) {
  return IPOSIN(list, n, v) != 0;
}

std::int32_t IPOSIN(std::span<const std::int32_t> list, std::int32_t n, std::int32_t v) {
  const std::size_t len = count(list.size(), n);
  for (std::size_t i = 0; i < len; ++i)
    if (list[i] == v) return static_cast<std::int32_t>(i + 1);
  return 0;
}

PositionIndex::PositionIndex(std::span<const std::int32_t> list, std::int32_t n) {
  const std::size_t len = count(list.size(), n);
  sorted_.reserve(len);
  for (std::size_t i = 0; i < len; ++i) sorted_.emplace_back(list[i], static_cast<std::int32_t>(i + 1));
  std::ranges::sort(sorted_);
}

std::int32_t PositionIndex::operator()(std::int32_t v) const {
  // The first position of v: the smallest pair with that number.
  const auto it = std::ranges::lower_bound(sorted_, std::pair<std::int32_t, std::int32_t>(v, 0));
  return it != sorted_.end() && it->first == v ? it->second : 0;
}

double KEYVAL(std::span<const double> values, std::span<const std::int32_t> keys, std::int32_t n,
              std::int32_t k) {
  const std::int32_t i = IPOSIN(keys.first(count(keys.size(), static_cast<std::int32_t>(values.size()))), n, k);
  return i == 0 ? 0.0 : values[static_cast<std::size_t>(i - 1)];
}

corvane::runtime::Text<12> KEYNAM(std::span<const char> names, std::span<const std::int32_t> keys,
                                  std::int32_t n, std::int32_t k) {
  const std::int32_t i = IPOSIN(keys.first(count(keys.size(), static_cast<std::int32_t>(names.size() / 12))), n, k);
  if (i == 0) return corvane::runtime::Text<12>("?");
  return corvane::runtime::Text<12>(std::string_view(names.data() + 12 * (i - 1), 12));
}

bool ISSIDP(std::span<const std::int32_t> pipes, std::int32_t nlin, std::int32_t pipe,
            std::span<const std::int32_t> apps, std::int32_t napp, std::int32_t app,
            std::span<const std::int32_t> side) {
  const std::int32_t a = IPOSIN(apps, napp, app);
  if (a == 0 || side.size() < 2 * static_cast<std::size_t>(napp)) return false;
  const std::int32_t k = IPOSIN(pipes, nlin, pipe);
  const auto row = static_cast<std::size_t>(a - 1);
  return k != 0 && (k == side[row] || k == side[static_cast<std::size_t>(napp) + row]);
}

std::vector<std::pair<std::int32_t, std::int32_t>> same_number_pairs(std::span<const std::int32_t> numbers) {
  std::vector<std::int32_t> order(numbers.size());
  std::iota(order.begin(), order.end(), 1);
  std::ranges::stable_sort(order, {}, [&](std::int32_t i) { return numbers[static_cast<std::size_t>(i - 1)]; });
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
  for (std::size_t g = 0; g < order.size();) {
    std::size_t end = g + 1;
    const auto number = [&](std::size_t k) { return numbers[static_cast<std::size_t>(order[k] - 1)]; };
    while (end < order.size() && number(end) == number(g)) ++end;
    for (std::size_t a = g; a < end; ++a)
      for (std::size_t b = a + 1; b < end; ++b) pairs.emplace_back(order[a], order[b]);
    g = end;
  }
  std::ranges::sort(pairs);
  return pairs;
}

}  // namespace vorcalc
