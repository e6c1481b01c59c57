// Dense linear algebra of the solver: the elimination that solves the
// mass-flow system and the inversion of the environment's element matrix.
// The matrix-vector product lives with the species routines
// (gasmix/matvec.h), which the solver stands on.
//
// Matrices are slices of the work array stored by columns (column-major):
// element (i, j), 1-based, sits at position i + (j - 1) * ld of the slice,
// ld being the leading dimension each routine names. Pivot records are
// 1-based row and column numbers. The routines allocate nothing; every
// slice must hold the elements its dimensions address.
#pragma once

#include <cstdint>
#include <span>

namespace vorcalc {

// A pivot of at most this magnitude makes the mass-flow system singular.
inline constexpr double kSingularPivot = 1e-5;

// Solves A X = R for NR right-hand sides by Gaussian elimination with row
// interchanges. A is N by N, R is N by NR (both with leading dimension N);
// both are overwritten and R holds the solution.
// IER: 0 normally; K > 0 when at elimination step K + 1 the pivot was at
// most EPS times the first pivot (loss of significance); -1 when N = 0 or
// a pivot is at most 1e-5 in magnitude (singular). A singular system is
// reported on the message file (unit 13): the elimination step, then
// column 1 of the rows from that step on as the elimination left them; the
// caller writes and counts the error.
void GAUSEL(std::span<double> R, std::span<double> A, std::int32_t N, std::int32_t NR,
            double EPS, std::int32_t& IER);

// Inverts the n by n matrix A (leading dimension lda) in place by
// Gauss-Jordan elimination with complete pivoting and returns its
// determinant. rowpiv, colpiv, work1 and work2 hold n elements each.
// ier: 0, or 1 when a pivot below eps in magnitude (or an exact zero) is
// met; A is then partly transformed and det the signed product of the
// pivots so far. n < 1 gives ier 0 and det 1.
void GAUSFP(std::int32_t n, std::int32_t lda, std::span<double> A,
            std::span<std::int32_t> rowpiv, std::span<std::int32_t> colpiv,
            std::span<double> work1, std::span<double> work2, double& det, double eps,
            std::int32_t& ier);

}  // namespace vorcalc
