/*
 * Checks GAUSEL and GAUSFP against a long-double LU reference with partial pivoting, and against
 * hand-built matrices whose outcomes can be worked out by hand. GAUSEL's solutions on random and
 * sparse systems must match the reference within a tolerance scaled by the largest wanted value.
 * Table cases pin down its ier on empty, singular, threshold and loss-of-significance inputs. A
 * fixture connects unit 13 to a scratch file so the singular-system report can be compared byte
 * for byte. GAUSFP's inverse and determinant are checked against the reference solving A X = I,
 * along with its tie-breaking and its partial results on singular matrices.
 */
#include "engine/solver/linalg.h"

#include "platform/runtime/units.h"
#include "engine/base/files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace vorcalc {
namespace {

using Matrix = std::vector<double>;  // column-major, leading dimension n

// Reference: LU with partial pivoting in long double; returns false when a
// pivot is exactly zero. Solves every column of b in place.
bool reference_solve(std::size_t n, const Matrix& a_in, Matrix& b, std::size_t nr,
                     long double* det = nullptr) {
  // Working in long double makes the reference round more finely than the double routines it
  // judges.
  std::vector<long double> a(a_in.begin(), a_in.end());
  std::vector<long double> x(b.begin(), b.end());
  auto at = [&](std::size_t i, std::size_t j) -> long double& { return a[i + j * n]; };
  // d becomes the determinant: the product of the pivots, negated at each row swap. For {0,1,1,0},
  // row 2 is taken as the pivot row, d flips to -1, and both pivots are 1, giving -1.
  long double d = 1;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t p = k;
    // The strict comparison keeps the first row among pivots of equal magnitude.
    for (std::size_t i = k + 1; i < n; ++i)
      if (std::fabs(at(i, k)) > std::fabs(at(p, k))) p = i;
    // Only an exact zero fails here, so matrices that GAUSEL would call singular at 1e-5 still get
    // a reference answer.
    if (at(p, k) == 0) return false;
    if (p != k) {
      d = -d;
      for (std::size_t j = 0; j < n; ++j) std::swap(at(k, j), at(p, j));
      // Each right-hand side is its own column at offset c * n, so a row swap moves the entry in
      // every column.
      for (std::size_t c = 0; c < nr; ++c) std::swap(x[k + c * n], x[p + c * n]);
    }
    d *= at(k, k);
    for (std::size_t i = k + 1; i < n; ++i) {
      const long double f = at(i, k) / at(k, k);
      // Columns left of k are never read again, so the update starts at column k.
      for (std::size_t j = k; j < n; ++j) at(i, j) -= f * at(k, j);
      for (std::size_t c = 0; c < nr; ++c) x[i + c * n] -= f * x[k + c * n];
    }
  }
  for (std::size_t c = 0; c < nr; ++c) {
    // `k-- > 0` counts the unsigned index from n - 1 down to 0 without wrapping; for n = 0 the
    // body never runs.
    for (std::size_t k = n; k-- > 0;) {
      long double s = x[k + c * n];
      for (std::size_t j = k + 1; j < n; ++j) s -= at(k, j) * x[j + c * n];
      x[k + c * n] = s / at(k, k);
    }
  }
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<double>(x[i]);
  if (det) *det = d;
  return true;
}

Matrix random_matrix(std::mt19937& gen, std::size_t rows, std::size_t cols, double lo,
                     double hi) {
  std::uniform_real_distribution<double> u(lo, hi);
  Matrix m(rows * cols);
  for (double& v : m) v = u(gen);
  return m;
}

double max_abs(const Matrix& m) {
  double s = 0.0;
  for (double v : m) s = std::max(s, std::fabs(v));
  return s;
}

void expect_close(const Matrix& got, const Matrix& want, double rel) {
  // The scale never goes below 1, so small values are compared absolutely. With rel 1e-8 and a
  // largest wanted value of 50, the allowed error is 5e-7.
  const double scale = std::max(1.0, max_abs(want));
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], rel * scale) << i;
}

TEST(Gausel, AgreesWithReferenceOnRandomSystems) {
  // A fixed seed makes every run draw the same matrices.
  std::mt19937 gen(20261213);
  struct Case { std::size_t n, nr; double lo, hi; };
  const Case cases[] = {{1, 1, 0.5, 2.0},   {2, 1, -1.0, 1.0},   {3, 2, -1.0, 1.0},
                        {5, 1, -10.0, 10.0}, {12, 3, -1.0, 1.0},  {40, 1, -1e3, 1e3},
                        {100, 2, -1.0, 1.0}, {150, 1, -1.0, 1.0}};
  for (const Case& c : cases) {
    for (int trial = 0; trial < 5; ++trial) {
      SCOPED_TRACE(testing::Message() << "n=" << c.n << " nr=" << c.nr << " trial " << trial);
      const Matrix a0 = random_matrix(gen, c.n, c.n, c.lo, c.hi);
      Matrix want = random_matrix(gen, c.n, c.nr, -5.0, 5.0);
      Matrix a = a0, r = want;
      ASSERT_TRUE(reference_solve(c.n, a0, want, c.nr));
      std::int32_t ier = 99;
      GAUSEL(r, a, static_cast<std::int32_t>(c.n), static_cast<std::int32_t>(c.nr), 1e-12, ier);
      EXPECT_EQ(ier, 0);
      expect_close(r, want, 1e-8);
    }
  }
}

// A plant-like system: node balances of +-1 over a ring of pipes, prescribed
// flows and energy rows with enthalpies in MW per kg/s, mostly zeros.
TEST(Gausel, AgreesWithReferenceOnSparsePlantLikeSystem) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> h(0.1, 3.5);
  const std::size_t n = 60;
  Matrix a(n * n, 0.0), r(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    // Rows cycle through three kinds by i % 3, leaving most of each row zero as in a plant.
    if (i % 3 == 0) {  // a prescribed mass flow
      a[i + i * n] = 1.0;
      r[i] = 10.0 + static_cast<double>(i);
    } else if (i % 3 == 1) {  // a node: the pipe in, the pipe out
      a[i + (i - 1) * n] = 1.0;
      a[i + i * n] = -1.0;
    } else {  // an energy row
      a[i + (i - 1) * n] = h(gen);
      a[i + i * n] = -h(gen);
      // The column wraps past the end: for i = 59 it is column 4.
      a[i + ((i + 5) % n) * n] = h(gen);
      r[i] = 1.5;
    }
  }
  Matrix want = r, w = a;
  ASSERT_TRUE(reference_solve(n, a, want, 1));
  std::int32_t ier = 99;
  GAUSEL(r, w, static_cast<std::int32_t>(n), 1, 9.999999747378752e-5, ier);
  EXPECT_EQ(ier, 0);
  expect_close(r, want, 1e-10);
}

TEST(Gausel, SingularAndDegenerateSystems) {
  struct Case {
    const char* what;
    std::int32_t n;
    Matrix a;  // column-major
    std::int32_t ier;
  };
  // The threshold is inclusive. A pivot of magnitude 1e-5 is singular and 1.5e-5 is not. In
  // "dependent third row" the rows are (1,0,2), (0,1,3) and (1,1,5), the third being the sum of
  // the first two.
  const Case cases[] = {
      {"no equations", 0, {}, -1},
      {"first column zero", 2, {0.0, 0.0, 1.0, 2.0}, -1},
      {"first column at the threshold", 2, {1e-5, -1e-5, 1.0, 2.0}, -1},
      {"two equal rows", 3, {1.0, 2.0, 1.0, 2.0, 1.0, 2.0, 3.0, 0.5, 3.0}, -1},
      {"dependent third row", 3, {1.0, 0.0, 1.0, 0.0, 1.0, 1.0, 2.0, 3.0, 5.0}, -1},
      {"second pivot at the threshold", 2, {1.0, 0.0, 0.0, 1e-5}, -1},
      {"second pivot just above it", 2, {1.0, 0.0, 0.0, 1.5e-5}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Matrix a = c.a, r(static_cast<std::size_t>(c.n), 1.0);
    std::int32_t ier = 99;
    GAUSEL(r, a, c.n, 1, 1e-12, ier);
    EXPECT_EQ(ier, c.ier);
  }
}

// Unit 13 connected to a scratch file from start() to written().
class GauselReport : public testing::Test {
 protected:
  // written() closes the unit before reading, so everything written reaches the file. Reading in
  // binary keeps the "\r\n" line ends that the reports are compared with.
  static constexpr const char* kFile = "GAUSEL_MESSAGES";
  void SetUp() override { start(); }
  static void start() {
    std::filesystem::remove(kFile);
    ASSERT_EQ(corvane::runtime::units().open(kUnitMessages, kFile,
                                              corvane::runtime::OpenStatus::Unknown), 0);
  }
  void TearDown() override { corvane::runtime::units().close(kUnitMessages); }
  static std::string written() {
    corvane::runtime::units().close(kUnitMessages);
    std::ifstream in(kFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(GauselReport, StepAndColumnOneOfTheRemainingRows) {
  // Column-major matrices; column 2 is zero where the second step fails.
  Matrix long_column(23 * 23, 0.0);
  // Only column 1 holds values (1 to 23). Column 2 is all zero, so after the first step
  // elimination fails at step 2. Row 23 shows 1 because the swap moved row 1 there.
  for (std::size_t i = 0; i < 23; ++i) long_column[i] = static_cast<double>(i + 1);
  struct Case {
    const char* what;
    std::int32_t n;
    Matrix a;
    std::string report;
  };
  const std::string head = " ROUTINE =GAUSEL=: SINGULAR SUBMATRIX, CONSISTING OF\r\n ROWS:";
  const Case cases[] = {
      {"first column zero: step 1, nothing swapped", 2, {0.0, 0.0, 1.0, 2.0},
       " LAST ELIMINATION STEP IS:\r\n    1\r\n" + head + "    0.    0.\r\n"},
      {"dependent third row: step 3", 3, {1.0, 0.0, 1.0, 0.0, 1.0, 1.0, 2.0, 3.0, 5.0},
       " LAST ELIMINATION STEP IS:\r\n    3\r\n" + head + "    1.\r\n"},
      // The first of the equal pivots -2 and 2 is taken: rows 1 and 2 swap.
      {"first of equal pivots", 3, {1.0, -2.0, 2.0, 0.0, 0.0, 0.0, 1.0, 2.0, 3.0},
       " LAST ELIMINATION STEP IS:\r\n    2\r\n" + head + "    1.    2.\r\n"},
      // Pivot 23 in the last row swaps with row 1; 22 rows remain, 20 per line.
      {"swapped rows and a second line", 23, long_column,
       " LAST ELIMINATION STEP IS:\r\n    2\r\n" + head +
           "    2.    3.    4.    5.    6.    7.    8.    9.   10.   11.   12.   13.   14."
           "   15.   16.   17.   18.   19.   20.   21.\r\n   22.    1.\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reopening the scratch file for each case leaves each report to be compared on its own.
    start();
    Matrix a = c.a, r(static_cast<std::size_t>(c.n), 1.0);
    std::int32_t ier = 99;
    GAUSEL(r, a, c.n, 1, 1e-4, ier);
    EXPECT_EQ(ier, -1);
    EXPECT_EQ(written(), c.report);
  }
}

// N = 0 gives -1 but, unlike a singular pivot, writes no report.
TEST_F(GauselReport, NothingWrittenForEmptyOrRegularSystems) {
  Matrix a{2.0, 1.0, 1.0, 3.0}, r{3.0, 4.0};
  std::int32_t ier = 99;
  GAUSEL(r, a, 2, 1, 1e-4, ier);
  EXPECT_EQ(ier, 0);
  GAUSEL(r, a, 0, 1, 1e-4, ier);
  EXPECT_EQ(ier, -1);
  EXPECT_EQ(written(), "");
}

// A negative order leaves A and R as they were and reports 0, unlike N = 0.
TEST(Gausel, NegativeOrderDoesNothing) {
  Matrix a{3.0}, r{6.0};
  std::int32_t ier = 99;
  GAUSEL(r, a, -1, 1, 1e-4, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(a[0], 3.0);
  EXPECT_EQ(r[0], 6.0);
}

TEST(Gausel, LossOfSignificanceIsReportedButSolved) {
  // Pivots 1000, 0.01 and 5: the second is at most 1e-4 times the first.
  Matrix a{1000.0, 0.0, 0.0, 0.0, 0.01, 0.0, 0.0, 0.0, 5.0};
  Matrix r{2000.0, 0.03, 10.0};
  std::int32_t ier = 99;
  GAUSEL(r, a, 3, 1, 1e-4, ier);
  // 0.01 is at most 1e-4 * 1000 = 0.1, so the warning falls on step 2 and ier is 1. The solution
  // is each right-hand side over its diagonal: 2000/1000, 0.03/0.01 and 10/5.
  EXPECT_EQ(ier, 1);
  EXPECT_DOUBLE_EQ(r[0], 2.0);
  EXPECT_DOUBLE_EQ(r[1], 3.0);
  EXPECT_DOUBLE_EQ(r[2], 2.0);
}

// Inverse and determinant against the reference; elements beyond the n x n
// block of a wider slice stay untouched.
TEST(Gausfp, InvertsRandomMatricesWithinAWiderSlice) {
  std::mt19937 gen(1160);
  const std::size_t lda = 25;
  // The last order fills the whole 25-row slice. The smaller ones leave rows below n that must
  // survive.
  for (std::size_t n : {1u, 2u, 3u, 6u, 11u, 25u}) {
    SCOPED_TRACE(n);
    const Matrix full = random_matrix(gen, lda, n, -4.0, 4.0);
    Matrix a = full;
    std::vector<std::int32_t> rp(n), cp(n);
    std::vector<double> w1(n), w2(n);
    double det = 0.0;
    std::int32_t ier = 99;
    GAUSFP(static_cast<std::int32_t>(n), static_cast<std::int32_t>(lda), a, rp, cp, w1, w2, det,
           1.0000000116860974e-7, ier);
    ASSERT_EQ(ier, 0);

    Matrix square(n * n), inverse(n * n), identity(n * n, 0.0);
    for (std::size_t j = 0; j < n; ++j) {
      identity[j + j * n] = 1.0;
      for (std::size_t i = 0; i < n; ++i) {
        square[i + j * n] = full[i + j * lda];
        inverse[i + j * n] = a[i + j * lda];
      }
      // Rows n to lda - 1 of each column lie outside the matrix and must be bit-identical
      // afterwards.
      for (std::size_t i = n; i < lda; ++i) EXPECT_EQ(a[i + j * lda], full[i + j * lda]);
    }
    long double ref_det = 0;
    ASSERT_TRUE(reference_solve(n, square, identity, n, &ref_det));
    expect_close(inverse, identity, 1e-10);
    // The determinant is compared relatively, since its size grows with n.
    EXPECT_NEAR(det, static_cast<double>(ref_det), 1e-10 * std::fabs(static_cast<double>(ref_det)));
  }
}

TEST(Gausfp, PermutationAndSingularCases) {
  struct Case {
    const char* what;
    std::int32_t n;
    Matrix a;
    double eps;
    std::int32_t ier;
    double det;
    Matrix result;  // empty: not checked
    std::int32_t first_row = 0, first_col = 0;  // the first pivot; 0: not checked
  };
  // In the tie case both 3s have equal magnitude; the pivot taken is element (1,2), not (2,1), and
  // det = 1 - 9 = -8. In the zero matrix no pivot is accepted, so det stays the empty product 1.
  // In the eps 0 case the pivot is 4 at (2,2), which needs no sign change, and the remainder 1 - 2
  // * 2 / 4 is exactly 0.
  const Case cases[] = {
      {"swap matrix is its own inverse", 2, {0.0, 1.0, 1.0, 0.0}, 1e-7, 0, -1.0,
       {0.0, 1.0, 1.0, 0.0}},
      {"diagonal", 2, {2.0, 0.0, 0.0, -4.0}, 1e-7, 0, -8.0, {0.5, 0.0, 0.0, -0.25}},
      {"first-found maximum wins on ties", 2, {1.0, 3.0, 3.0, 1.0}, 1e-7, 0, -8.0,
       {-0.125, 0.375, 0.375, -0.125}, 1, 2},
      // Columns swapped once (det -1), pivot 4, then the remainder is 0.
      {"singular: signed product so far", 2, {2.0, 1.0, 4.0, 2.0}, 1e-7, 1, -4.0, {}},
      {"zero matrix", 2, {0.0, 0.0, 0.0, 0.0}, 1e-7, 1, 1.0, {}},
      {"exact zero pivot fails even with eps 0", 2, {1.0, 2.0, 2.0, 4.0}, 0.0, 1, 4.0, {}, 2, 2},
      {"empty", 0, {}, 1e-7, 0, 1.0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Matrix a = c.a;
    // No case has n above 2, so pivot and work arrays of two elements suffice.
    std::vector<std::int32_t> rp(2), cp(2);
    std::vector<double> w1(2), w2(2);
    double det = 0.0;
    std::int32_t ier = 99;
    // The leading dimension is kept at least 1 so that the empty case still passes a positive lda.
    GAUSFP(c.n, std::max(c.n, 1), a, rp, cp, w1, w2, det, c.eps, ier);
    EXPECT_EQ(ier, c.ier);
    EXPECT_DOUBLE_EQ(det, c.det);
    // The result is checked only for the regular cases; after a failure A is partly transformed.
    if (!c.result.empty()) {
      for (std::size_t i = 0; i < a.size(); ++i) EXPECT_DOUBLE_EQ(a[i], c.result[i]) << i;
    }
    // rp[0] and cp[0] record the first pivot's row and column, 1-based.
    if (c.first_row != 0) {
      EXPECT_EQ(rp[0], c.first_row);
      EXPECT_EQ(cp[0], c.first_col);
    }
  }
}

}  // namespace
}  // namespace vorcalc
