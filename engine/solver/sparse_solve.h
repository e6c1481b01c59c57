// The mass-flow system of a large plant, solved by a sparse LU
// factorisation: a plant's system has a few coefficients per row, so the
// dense elimination's cost and its working copy of the whole matrix grow
// with the square (and more) of the pipes where this grows with the
// coefficients. Small systems keep the dense elimination, whose results
// the kept outputs of every bundled plant hold.
#pragma once

#include <cstdint>
#include <span>

#include "engine/base/sparse_rows.h"

namespace vorcalc {

// Systems of more pipes than this are solved sparse.
inline constexpr std::int32_t kDenseSystemLimit = 50;

// Solves A x = b for the N x N matrix A (its written coefficients other
// than zero go into the factorisation); b holds the N right-hand sides and
// receives x. False, with b as it was, when the factorisation meets a
// pivot that the dense elimination would call singular (rows dependent up
// to rounding included) or the solution is not finite.
bool solve_sparse(const SparseRows& A, std::span<double> b);

}  // namespace vorcalc
