#include "engine/solver/linalg.h"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/runtime/format.h"
#include "engine/base/files.h"

namespace vorcalc {

namespace {

// A column-major view of a slice: at(i, j) with 0-based i and j.
struct ColumnMajor {
  double* a;
  std::size_t ld;
  double& at(std::size_t i, std::size_t j) const { return a[i + j * ld]; }
  double* column(std::size_t j) const { return a + j * ld; }
};

// Row of the element of largest magnitude in rows first..n-1 of column
// `col`; the first of equal ones wins.
std::size_t largest_in_column(const ColumnMajor& m, std::size_t col, std::size_t first,
                              std::size_t n, double& magnitude) {
  const double* c = m.column(col);
  std::size_t row = first;
  magnitude = std::fabs(c[first]);
  for (std::size_t i = first + 1; i < n; ++i) {
    if (std::fabs(c[i]) > magnitude) {
      magnitude = std::fabs(c[i]);
      row = i;
    }
  }
  return row;
}

// What is left when a pivot fails at `step` (0-based): the step, then
// column 1 of the remaining rows.
void report_singular(const ColumnMajor& a, std::size_t n, std::size_t step) {
  using corvane::runtime::write_fmt;
  write_fmt(kUnitMessages, "(' LAST ELIMINATION STEP IS:'/I5)",
            static_cast<std::int32_t>(step + 1));
  write_fmt(kUnitMessages,
            "(' ROUTINE =GAUSEL=: SINGULAR SUBMATRIX, CONSISTING OF'/' ROWS:',(20F6.0))",
            std::span<const double>(a.column(0) + step, n - step));
}

}  // namespace

void GAUSEL(std::span<double> R, std::span<double> A, std::int32_t N, std::int32_t NR,
            double EPS, std::int32_t& IER) {
  IER = 0;
  if (N == 0) {
    IER = -1;
    return;
  }
  if (N < 0) return;
  const std::size_t n = static_cast<std::size_t>(N);
  const std::size_t nr = NR > 0 ? static_cast<std::size_t>(NR) : 0;
  assert(A.size() >= n * n && R.size() >= n * nr);
  const ColumnMajor a{A.data(), n};
  const ColumnMajor r{R.data(), n};

  double magnitude = 0.0;
  std::size_t pivot_row = largest_in_column(a, 0, 0, n, magnitude);
  if (magnitude <= kSingularPivot) {
    report_singular(a, n, 0);
    IER = -1;
    return;
  }
  const double tolerance = EPS * magnitude;

  for (std::size_t k = 0; k < n; ++k) {
    if (IER == 0 && magnitude <= tolerance) IER = static_cast<std::int32_t>(k);
    if (pivot_row != k) {
      for (std::size_t j = k; j < n; ++j) std::swap(a.at(k, j), a.at(pivot_row, j));
      for (std::size_t c = 0; c < nr; ++c) std::swap(r.at(k, c), r.at(pivot_row, c));
    }
    const double pivot = a.at(k, k);
    for (std::size_t j = k; j < n; ++j) a.at(k, j) /= pivot;
    for (std::size_t c = 0; c < nr; ++c) r.at(k, c) /= pivot;

    // Column by column, so the inner loop runs down a stored column; a row
    // whose element in column k is zero keeps its values exactly.
    const double* factor = a.column(k);
    auto eliminate = [&](double* target, double t) {
      if (t == 0.0) return;
      for (std::size_t i = k + 1; i < n; ++i) {
        const double f = factor[i];
        const double v = target[i];
        target[i] = f != 0.0 ? v - f * t : v;
      }
    };
    for (std::size_t j = k + 1; j < n; ++j) eliminate(a.column(j), a.at(k, j));
    for (std::size_t c = 0; c < nr; ++c) eliminate(r.column(c), r.at(k, c));

    if (k + 1 < n) {
      pivot_row = largest_in_column(a, k + 1, k + 1, n, magnitude);
      if (magnitude <= kSingularPivot) {
        report_singular(a, n, k + 1);
        IER = -1;
        return;
      }
    }
  }

  for (std::size_t c = 0; c < nr; ++c) {
    double* x = r.column(c);
    for (std::size_t k = n - 1; k-- > 0;) {
      for (std::size_t j = k + 1; j < n; ++j) {
        const double coefficient = a.at(k, j);
        if (coefficient != 0.0) x[k] -= coefficient * x[j];
      }
    }
  }
}

void GAUSFP(std::int32_t n, std::int32_t lda, std::span<double> A,
            std::span<std::int32_t> rowpiv, std::span<std::int32_t> colpiv,
            std::span<double> work1, std::span<double> work2, double& det, double eps,
            std::int32_t& ier) {
  ier = 0;
  det = 1.0;
  if (n < 1) return;
  const std::size_t size = static_cast<std::size_t>(n);
  const ColumnMajor a{A.data(), static_cast<std::size_t>(lda)};
  assert(lda >= n && A.size() >= (size - 1) * a.ld + size);
  assert(rowpiv.size() >= size && colpiv.size() >= size);
  assert(work1.size() >= size && work2.size() >= size);

  for (std::size_t k = 0; k < size; ++k) {
    // The remaining square row by row, each row from left to right.
    std::size_t prow = k, pcol = k;
    double largest = -1.0;
    for (std::size_t i = k; i < size; ++i) {
      for (std::size_t j = k; j < size; ++j) {
        if (std::fabs(a.at(i, j)) > largest) {
          largest = std::fabs(a.at(i, j));
          prow = i;
          pcol = j;
        }
      }
    }
    rowpiv[k] = static_cast<std::int32_t>(prow + 1);
    colpiv[k] = static_cast<std::int32_t>(pcol + 1);
    // An exact zero fails as well, whatever eps the caller passes.
    if (largest < eps || largest == 0.0) {
      ier = 1;
      return;
    }
    if (prow != k) {
      for (std::size_t j = 0; j < size; ++j) std::swap(a.at(k, j), a.at(prow, j));
      det = -det;
    }
    if (pcol != k) {
      for (std::size_t i = 0; i < size; ++i) std::swap(a.at(i, k), a.at(i, pcol));
      det = -det;
    }

    const double p = a.at(k, k);
    for (std::size_t j = 0; j < size; ++j) work1[j] = a.at(k, j);
    for (std::size_t i = 0; i < size; ++i) work2[i] = a.at(i, k);
    for (std::size_t j = 0; j < size; ++j) {
      if (j == k) continue;
      const double t = work1[j] / p;
      double* col = a.column(j);
      for (std::size_t i = 0; i < size; ++i) {
        if (i != k) col[i] -= work2[i] * t;
      }
      a.at(k, j) = t;
    }
    for (std::size_t i = 0; i < size; ++i) {
      if (i != k) a.at(i, k) = -work2[i] / p;
    }
    a.at(k, k) = 1.0 / p;
    det *= p;
  }

  // A row interchange of the original is a column interchange of its
  // inverse, and the other way round; undone last to first.
  for (std::size_t k = size; k-- > 0;) {
    const std::size_t prow = static_cast<std::size_t>(rowpiv[k] - 1);
    const std::size_t pcol = static_cast<std::size_t>(colpiv[k] - 1);
    if (prow != k) {
      for (std::size_t i = 0; i < size; ++i) std::swap(a.at(i, k), a.at(i, prow));
    }
    if (pcol != k) {
      for (std::size_t j = 0; j < size; ++j) std::swap(a.at(k, j), a.at(pcol, j));
    }
  }
}

}  // namespace vorcalc
