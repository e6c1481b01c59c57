// Large mass-flow systems go to the sparse factorisation: the flows it
// finds are the dense elimination's, and a system whose rows depend on each
// other, even only up to rounding, still gets the dense diagnosis of its
// dependent equations.
#include "engine/solver/sparse_solve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/counters.h"
#include "engine/solver/linalg.h"
#include "engine/solver/mflow.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

// A plant-like system of n pipes: chains of mass balances (+1 in, -1 out),
// a prescribed flow at the head of every chain of five and an energy-like
// row with enthalpy weights, written by columns.
std::vector<double> plant_system(std::int32_t n, std::vector<double>& rhs) {
  const auto l = static_cast<std::size_t>(n);
  std::vector<double> a(l * l, 0.0);
  rhs.assign(l, 0.0);
  const auto put = [&](std::size_t i, std::size_t j, double v) { a[j * l + i] = v; };
  for (std::size_t i = 0; i < l; ++i) {
    if (i % 5 == 0) {
      put(i, i, 1.0);
      rhs[i] = 10.0 + static_cast<double>(i);
    } else if (i % 5 == 4) {
      put(i, i, 2.5 + 0.001 * static_cast<double>(i));
      put(i, i - 1, -3.1);
      put(i, i - 2, 0.6);
      rhs[i] = 0.4;
    } else {
      put(i, i - 1, 1.0);
      put(i, i, -1.0);
    }
  }
  return a;
}

// The non-zeros of a matrix stored by columns, as the plant writes them.
SparseRows rows_of(const std::vector<double>& a, std::int32_t n) {
  SparseRows rows(n);
  const auto l = static_cast<std::size_t>(n);
  for (std::size_t j = 0; j < l; ++j)
    for (std::size_t i = 0; i < l; ++i)
      if (a[j * l + i] != 0.0) rows.at(static_cast<std::int32_t>(i + 1), static_cast<std::int32_t>(j + 1)) = a[j * l + i];
  return rows;
}

TEST(SparseSolve, FlowsAreThoseOfTheDenseElimination) {
  for (std::int32_t n : {kDenseSystemLimit + 1, 137, 600}) {
    SCOPED_TRACE(n);
    std::vector<double> rhs;
    const std::vector<double> a = plant_system(n, rhs);
    std::vector<double> sparse = rhs, dense = rhs, work = a;
    ASSERT_TRUE(solve_sparse(rows_of(a, n), sparse));
    std::int32_t ier = 0;
    GAUSEL(dense, work, n, 1, 1e-4, ier);
    ASSERT_EQ(ier, 0);
    for (std::size_t i = 0; i < sparse.size(); ++i)
      EXPECT_NEAR(sparse[i], dense[i], 1e-10 * (1.0 + std::fabs(dense[i])));
  }
}

// Rows that depend on each other, exactly or up to the elimination's bound
// on a pivot: a system of 40 pipes goes the dense way, one of 60 the sparse
// way, and both get the same diagnosis (6.11, the matrix, the dependent
// rows) with one counted error; the flows stay as they were. Row 7 is
// remade from rows 8 and 9 by `weight8` and `weight9`, and its coefficient
// of pipe 7 then moved by `offset`: every row keeps a pipe of its own, so
// the matrix is singular by its values, not by where its non-zeros lie.
// The analysis names the dependent rows only where they depend to its own,
// finer bound (1e-7).
struct Dependence {
  const char* name;
  double weight8, weight9, offset;
  bool rows_named;
};
constexpr Dependence kDependences[] = {
    {"row 7 equal to row 8", 1.0, 0.0, 0.0, true},
    {"row 7 a sum of rows 8 and 9, to rounding", 0.7, 1.3, 0.0, true},
    {"row 7 a sum of rows 8 and 9 in thirds, to rounding", 1.0 / 3.0, 2.0 / 3.0, 0.0, true},
    {"row 7 within the analysis bound of row 8", 1.0, 0.0, 1e-8, true},
    {"row 7 within the pivot bound of row 8", 1.0, 0.0, 0.1 * kSingularPivot, false},
};
void PrintTo(const Dependence& d, std::ostream* os) { *os << d.name; }

class DependentRows : public testing_support::SolverFiles,
                      public ::testing::WithParamInterface<std::tuple<std::int32_t, Dependence>> {};

TEST_P(DependentRows, GetTheDenseDiagnosisOnEitherPath) {
  const auto [n, dependence] = GetParam();
  const auto l = static_cast<std::size_t>(n);
  std::vector<double> rhs;
  std::vector<double> a = plant_system(n, rhs);
  for (std::size_t j = 0; j < l; ++j)
    a[j * l + 6] = dependence.weight8 * a[j * l + 7] + dependence.weight9 * a[j * l + 8];
  a[6 * l + 6] += dependence.offset;
  rhs[6] = dependence.weight8 * rhs[7] + dependence.weight9 * rhs[8];
  if (n > kDenseSystemLimit) {
    std::vector<double> copy = rhs;
    EXPECT_FALSE(solve_sparse(rows_of(a, n), copy));
    EXPECT_EQ(copy, rhs);
  }

  std::vector<double> eqwork(a.size()), mflnew(l), eqrhs(l), pipmfl(l, 7.0), piph(3 * l), pipxi(l, 1.0);
  EquationColumns eqmat;
  eqmat.resize(n, n + 100);
  std::vector<std::int32_t> pipnum(l), pipmrk(l);
  for (std::int32_t i = 0; i < n; ++i) pipnum[static_cast<std::size_t>(i)] = i + 1;
  PassData d;
  d.NLIN = n, d.EPS = 1e-4, d.ITER = 1;
  SparseRows eqbase = rows_of(a, n);
  d.EQBASE = &eqbase, d.EQBRHS = rhs, d.EQRHS = eqrhs, d.PIPNUM = pipnum, d.PIPMFL = pipmfl, d.PIPH = piph;
  d.PIPMRK = PipeMarks(pipmrk), d.PIPXI = pipxi;
  MFLOWEQ({1, n, n, 0, 25, 0, 2, eqwork, mflnew, &eqmat}, d, d, d);
  // 6.11, and 6.12 where the analysis names the dependent rows: each its error.
  EXPECT_EQ(NERRS(), dependence.rows_named ? 2 : 1);
  EXPECT_EQ(pipmfl, std::vector<double>(l, 7.0));
  const std::string text = messages();
  EXPECT_NE(text.find(" 6.11 ERROR ---> THE SYSTEM OF EQUATIONS TO CALCULATE THE MASS FLOWS IS"), std::string::npos);
  EXPECT_EQ(text.find(" * ROW   7") != std::string::npos, dependence.rows_named);
  EXPECT_EQ(text.find(" * ROW   8") != std::string::npos, dependence.rows_named);
}

INSTANTIATE_TEST_SUITE_P(DenseAndSparse, DependentRows,
                         ::testing::Combine(::testing::Values(40, kDenseSystemLimit + 10),
                                            ::testing::ValuesIn(kDependences)));

}  // namespace
}  // namespace vorcalc
