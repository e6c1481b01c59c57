#include "engine/gasmix/matvec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vorcalc::matvec_test {
namespace {

using Matrix = std::vector<double>;  // column-major

TEST(Matvec, ProductOverColumnsOfAWiderSlice) {
  // A 3 x n block of a slice with leading dimension 4; the fourth row must
  // not enter the product.
  const Matrix a{1, 2, 3, 99, 4, 5, 6, 99, 7, 8, 9, 99, -1, 0, 2, 99, 0.5, 0.25, 0, 99};
  const std::vector<double> x{1.0, -1.0, 2.0, 3.0, 4.0};
  struct Case { std::int32_t m, n; std::vector<double> y; };
  const Case cases[] = {
      {3, 0, {0, 0, 0, -7}},
      {3, 1, {1, 2, 3, -7}},
      {3, 2, {-3, -3, -3, -7}},
      {3, 3, {11, 13, 15, -7}},  // an odd last column alone
      {3, 4, {8, 13, 21, -7}},
      {3, 5, {10, 14, 21, -7}},
      {2, 5, {10, 14, -7, -7}},
      {0, 5, {-7, -7, -7, -7}},  // nothing happens
      {-1, 5, {-7, -7, -7, -7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "m=" << c.m << " n=" << c.n);
    std::vector<double> y(4, -7.0);
    MATVEC(c.m, c.n, 4, a, x, y);
    EXPECT_EQ(y, c.y);
  }
}

}  // namespace
}  // namespace vorcalc::matvec_test
