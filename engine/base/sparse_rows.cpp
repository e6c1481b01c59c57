#include "engine/base/sparse_rows.h"

#include <algorithm>

namespace vorcalc {

void SparseRows::copy_to_columns(std::span<double> dense) const {
  const auto n = rows_.size();
  std::fill_n(dense.begin(), n * n, 0.0);
  for (std::size_t i = 0; i < n; ++i)
    for (const auto& [column, v] : rows_[i]) dense[static_cast<std::size_t>(column - 1) * n + i] = v;
}

}  // namespace vorcalc
