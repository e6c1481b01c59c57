// The matrix-vector product of the species routines and the environment's
// exergy. The matrix is stored by columns: element (i, j), 1-based, sits at
// position i + (j - 1) * lda.
#pragma once

#include <cstdint>
#include <span>

namespace vorcalc {

// y(1..m) := A x for the m by n matrix A (leading dimension lda); y is
// cleared first, so n < 1 gives y = 0. Nothing happens when m < 1.
void MATVEC(std::int32_t m, std::int32_t n, std::int32_t lda, std::span<const double> A,
            std::span<const double> x, std::span<double> y);

}  // namespace vorcalc
