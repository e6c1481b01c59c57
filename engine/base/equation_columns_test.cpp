// The equation store kept by its written coefficients reads as the dense
// NLIN x equations matrix it stands for: the listing's rows print every
// pipe, the solver's readers see only the coefficients that are not zero.
#include "engine/base/equation_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/workar.h"

namespace vorcalc {
namespace {

// A balance moved to another column leaves written zeros behind (the set-up
// clears the column it leaves), and a product can be a negative zero: the
// printed column keeps both as written, the readers skip both, as the
// dense store's readers skipped every zero.
TEST(EquationColumns, ZerosWrittenPrintButAreNoCoefficients) {
  EquationColumns eq;
  eq.resize(5, 105);
  eq.at(4, 2) = 1.0;
  eq.at(1, 2) = -1.0;
  eq.at(3, 2) = 0.0;
  eq.at(5, 2) = -0.0;
  EXPECT_EQ(eq.equations(), 105);
  EXPECT_EQ(eq.pipes(), 5);

  const std::vector<double> column = eq.column(2);
  EXPECT_EQ(column, (std::vector<double>{-1.0, 0.0, 0.0, 1.0, -0.0}));
  EXPECT_TRUE(std::signbit(column[4]));
  EXPECT_FALSE(std::signbit(column[2]));
  EXPECT_EQ(eq.column(105), std::vector<double>(5, 0.0));

  std::vector<std::pair<std::int32_t, double>> seen;
  eq.for_each_coefficient(2, [&](std::int32_t pipe, double c) { seen.emplace_back(pipe, c); });
  EXPECT_EQ(seen, (std::vector<std::pair<std::int32_t, double>>{{1, -1.0}, {4, 1.0}}));
  EXPECT_EQ(eq.value(2, 2), 0.0);
  EXPECT_EQ(eq.value(4, 1), 0.0);
}

// The work area's store has a column per equation the slice EQMAT lays out
// (the pipes and 100 more, or one per apparatus in a plant of still more),
// and new storage starts with nothing written, so that a second run in one
// process never reads the equations of the first.
TEST(EquationColumns, TheWorkAreaStoreIsSizedAndClearedWithItsStorage) {
  struct Case {
    std::int64_t napp, nlin, equations;
  };
  // A plant without pipes keeps the count of the columns: its equations
  // find their room as before and write nothing.
  for (const Case& c : {Case{3, 5, 105}, Case{300, 40, 300}, Case{3, 0, 100}}) {
    WorkArea w;
    WorkDims d;
    d.NAPP = c.napp;
    d.NLIN = c.nlin;
    w.partition(d);
    ASSERT_TRUE(w.allocate());
    EXPECT_EQ(w.equation_store().equations(), c.equations) << c.napp << " " << c.nlin;
    EXPECT_EQ(static_cast<std::int64_t>(w.reals(cEQMAT).size()), std::max<std::int64_t>(c.nlin, 0) * c.equations);
    if (c.nlin == 0) continue;
    w.equation_store().at(2, 1) = -1.0;
    w.partition(d);
    ASSERT_TRUE(w.allocate());
    EXPECT_EQ(w.equation_store().column(1), std::vector<double>(static_cast<std::size_t>(c.nlin), 0.0));
  }
}

}  // namespace
}  // namespace vorcalc
