// Large mass-flow systems go to the sparse factorisation: the flows it
// finds are the dense elimination's, and a system it cannot solve still
// gets the dense diagnosis of its dependent equations.
#include "engine/solver/sparse_solve.h"

#include <gtest/gtest.h>

#include <cmath>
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

TEST(SparseSolve, FlowsAreThoseOfTheDenseElimination) {
  for (std::int32_t n : {kDenseSystemLimit + 1, 137, 600}) {
    SCOPED_TRACE(n);
    std::vector<double> rhs;
    const std::vector<double> a = plant_system(n, rhs);
    std::vector<double> sparse = rhs, dense = rhs, work = a;
    ASSERT_TRUE(solve_sparse(a, sparse, n));
    std::int32_t ier = 0;
    GAUSEL(dense, work, n, 1, 1e-4, ier);
    ASSERT_EQ(ier, 0);
    for (std::size_t i = 0; i < sparse.size(); ++i)
      EXPECT_NEAR(sparse[i], dense[i], 1e-10 * (1.0 + std::fabs(dense[i])));
  }
}

// Two equal rows in a system of 60 pipes: the factorisation refuses it,
// the dense elimination reports it (6.11, the matrix, the dependent rows)
// and one error is counted; the flows stay as they were.
class LargeSingularSystem : public testing_support::SolverFiles {};

TEST_F(LargeSingularSystem, GetsTheDenseDiagnosis) {
  constexpr std::int32_t n = 60;
  std::vector<double> rhs;
  std::vector<double> a = plant_system(n, rhs);
  for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j) a[j * n + 6] = a[j * n + 5];  // row 7 = row 6
  std::vector<double> copy = rhs;
  EXPECT_FALSE(solve_sparse(a, copy, n));
  EXPECT_EQ(copy, rhs);

  std::vector<double> eqwork(a.size()), mflnew(n), eqmat(static_cast<std::size_t>(n * (n + 100))), eqrhs(n),
      pipmfl(n, 7.0), piph(static_cast<std::size_t>(3 * n)), pipxi(n, 1.0);
  std::vector<std::int32_t> pipnum(n), pipmrk(n);
  for (std::int32_t i = 0; i < n; ++i) pipnum[static_cast<std::size_t>(i)] = i + 1;
  PassData d;
  d.NLIN = n, d.EPS = 1e-4, d.ITER = 1;
  d.EQBASE = a, d.EQBRHS = rhs, d.EQRHS = eqrhs, d.PIPNUM = pipnum, d.PIPMFL = pipmfl, d.PIPH = piph;
  d.PIPMRK = pipmrk, d.PIPXI = pipxi;
  MFLOWEQ({1, n, n, 0, 25, 0, 2, eqwork, mflnew, eqmat}, d, d, d);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(pipmfl, std::vector<double>(n, 7.0));
  const std::string text = messages();
  EXPECT_NE(text.find(" 6.11 ERROR ---> THE SYSTEM OF EQUATIONS TO CALCULATE THE MASS FLOWS IS"), std::string::npos);
  EXPECT_NE(text.find(" * ROW   6"), std::string::npos);
  EXPECT_NE(text.find(" * ROW   7"), std::string::npos);
}

}  // namespace
}  // namespace vorcalc
