#include "engine/solver/sparse_solve.h"

#include <cmath>
#include <vector>

#include <Eigen/SparseCore>
#include <Eigen/SparseLU>

#include "engine/solver/linalg.h"

namespace vorcalc {

namespace {

using Factorisation = Eigen::SparseLU<Eigen::SparseMatrix<double>, Eigen::COLAMDOrdering<int>>;

// The factorisation stops only at an exact zero pivot; rows that are
// dependent up to rounding leave a pivot of the order of the rounding and a
// solution that is one of infinitely many. The elimination's own bound on a
// pivot decides instead, so that such a system is diagnosed as the dense
// path diagnoses it. The diagonal of U lies in the supernodes of L.
bool has_singular_pivot(const Factorisation& lu) {
  const auto& supernodes = lu.matrixL().m_mapL;
  for (Eigen::Index j = 0; j < supernodes.cols(); ++j) {
    double pivot = 0.0;
    for (typename Factorisation::SCMatrix::InnerIterator it(supernodes, j); it; ++it) {
      if (it.index() == j) {
        pivot = it.value();
        break;
      }
    }
    if (std::fabs(pivot) <= kSingularPivot) return true;
  }
  return false;
}

}  // namespace

bool solve_sparse(const SparseRows& A, std::span<double> b) {
  const std::int32_t N = A.size();
  if (N < 1) return false;
  const auto n = static_cast<std::size_t>(N);
  Eigen::SparseMatrix<double> m(N, N);
  std::vector<Eigen::Triplet<double>> entries;
  entries.reserve(4 * n);
  for (std::int32_t i = 1; i <= N; ++i)
    A.for_each_in_row(i, [&](std::int32_t j, double v) {
      if (v != 0.0) entries.emplace_back(i - 1, j - 1, v);
    });
  m.setFromTriplets(entries.begin(), entries.end());
  m.makeCompressed();

  Factorisation lu;
  lu.compute(m);
  if (lu.info() != Eigen::Success || has_singular_pivot(lu)) return false;
  const Eigen::VectorXd x = lu.solve(Eigen::Map<const Eigen::VectorXd>(b.data(), N));
  if (lu.info() != Eigen::Success || !x.allFinite()) return false;
  for (std::size_t i = 0; i < n; ++i) b[i] = x[static_cast<Eigen::Index>(i)];
  return true;
}

}  // namespace vorcalc
