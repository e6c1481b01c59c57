#include "engine/gasmix/minimisation.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace vorcalc {
namespace {

NewtonMatrix augmented(const std::vector<std::vector<double>>& rows) {
  NewtonMatrix A{};
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t k = 0; k < rows[i].size(); ++k) A[i + k * kNewtonRows] = rows[i][k];
  return A;
}

// Scaled row pivoting takes the row whose pivot is largest against the rest
// of the row, so a zero leading entry and a badly scaled row are handled.
TEST(NewtonSolver, SolvesWithRowExchanges) {
  struct Case {
    std::vector<std::vector<double>> rows;  // matrix and right side
    std::vector<double> x;
  };
  const Case cases[] = {
      {{{0, 2, 1, 7}, {1, 1, 1, 6}, {2, 1, 0, 4}}, {1, 2, 3}},
      {{{1e-12, 1, 1}, {1, 1, 2}}, {1 + 1e-12, 1 - 1e-12}},
      {{{4, -2}}, {-0.5}},
      {{{1e6, 2e6, 0, 5e6}, {1, 0, 1, 4}, {0, 3, 1, 9}}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    NewtonMatrix A = augmented(c.rows);
    std::array<double, kNewtonRows> x{};
    auto NR = static_cast<std::int32_t>(c.rows.size());
    EQSOLV(A, x, NR);
    ASSERT_EQ(NR, static_cast<std::int32_t>(c.rows.size()));
    for (std::size_t i = 0; i < c.x.size(); ++i) EXPECT_NEAR(x[i], c.x[i], 1e-12) << i;
  }
}

TEST(NewtonSolver, SingularReturnsOneRowLess) {
  const std::vector<std::vector<std::vector<double>>> systems = {
      {{1, 2, 3}, {2, 4, 6}},                 // dependent rows
      {{0, 1, 1}, {0, 2, 5}},                 // an empty column
      {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 0, 2}},  // an empty row
      {{0, 3}},
  };
  for (const auto& rows : systems) {
    NewtonMatrix A = augmented(rows);
    std::array<double, kNewtonRows> x{};
    const auto size = static_cast<std::int32_t>(rows.size());
    std::int32_t NR = size;
    EQSOLV(A, x, NR);
    EXPECT_EQ(NR, size - 1);
  }
}

}  // namespace
}  // namespace vorcalc
