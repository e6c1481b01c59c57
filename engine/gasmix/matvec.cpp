/*
 * Forms y = A x for a column-major m by n block. It clears y, then adds the columns two per pass,
 * with an odd last column added alone. Entries below row m are never read, and m < 1 leaves y
 * untouched.
 */
#include "engine/gasmix/matvec.h"

#include <cassert>
#include <cstddef>

namespace vorcalc {

void MATVEC(std::int32_t m, std::int32_t n, std::int32_t lda, std::span<const double> A,
            std::span<const double> x, std::span<double> y) {
  if (m < 1) return;
  const std::size_t rows = static_cast<std::size_t>(m);
  const std::size_t cols = n > 0 ? static_cast<std::size_t>(n) : 0;
  const std::size_t ld = static_cast<std::size_t>(lda);
  assert(y.size() >= rows && x.size() >= cols);
  assert(cols == 0 || (ld >= rows && A.size() >= (cols - 1) * ld + rows));
  for (std::size_t i = 0; i < rows; ++i) y[i] = 0.0;
  std::size_t j = 0;
  for (; j + 1 < cols; j += 2) {
    const double* c0 = A.data() + j * ld;
    const double* c1 = c0 + ld;
    // Column j is added before column j + 1, the same order as a one-column loop.
    for (std::size_t i = 0; i < rows; ++i) y[i] = (y[i] + x[j] * c0[i]) + x[j + 1] * c1[i];
  }
  if (j < cols) {
    const double* c0 = A.data() + j * ld;
    for (std::size_t i = 0; i < rows; ++i) y[i] += x[j] * c0[i];
  }
}

}  // namespace vorcalc
