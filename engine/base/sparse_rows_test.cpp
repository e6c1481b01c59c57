// The mass-flow system's matrix kept by its written coefficients reads as
// the square matrix it stands for.
#include "engine/base/sparse_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace vorcalc {
namespace {

// A combustion chamber holds the cell of its oxidant equation while it
// writes others of the same row; the cell must still be the matrix's.
TEST(SparseRows, AHeldCellSurvivesWritesOfItsRow) {
  SparseRows m(4);
  double& held = m.at(2, 3);
  for (std::int32_t j : {1, 4, 2}) m.at(2, j) = 10.0 * j;
  held = -1.5;
  EXPECT_EQ(m.value(2, 3), -1.5);
  std::vector<std::pair<std::int32_t, double>> row;
  m.for_each_in_row(2, [&](std::int32_t j, double v) { row.emplace_back(j, v); });
  EXPECT_EQ(row, (std::vector<std::pair<std::int32_t, double>>{{1, 10.0}, {2, 20.0}, {3, -1.5}, {4, 40.0}}));
}

// By columns, as the dense elimination takes it: unwritten cells zero,
// whatever the target held before.
TEST(SparseRows, CopiedByColumnsWithZerosBetween) {
  SparseRows m(3);
  m.at(1, 1) = 1.0, m.at(1, 2) = -1.0, m.at(3, 2) = 2.5, m.at(2, 3) = -0.0;
  std::vector<double> dense(9, 7.0);
  m.copy_to_columns(dense);
  EXPECT_EQ(dense, (std::vector<double>{1.0, 0.0, 0.0, -1.0, 0.0, 2.5, 0.0, -0.0, 0.0}));
  EXPECT_TRUE(std::signbit(dense[7]));
  EXPECT_EQ(m.value(3, 3), 0.0);
  m.resize(3);
  EXPECT_EQ(m.value(1, 1), 0.0);
}

}  // namespace
}  // namespace vorcalc
