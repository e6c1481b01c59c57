#include "engine/base/nonzeros.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/marker.h"

namespace vorcalc {
namespace {

// The first value that is not a true zero, within a block of zeros, at
// its edges and beyond it; a negative zero counts as a value.
TEST(Nonzeros, FirstValueThatIsNotAZero) {
  struct Case {
    std::size_t size, at;
    double value;
  };
  for (const Case& c : {Case{0, 0, 1.0}, Case{70, 70, 0.0}, Case{70, 0, 2.0}, Case{70, 31, 1e-300},
                        Case{70, 32, -1.0}, Case{70, 40, -0.0}, Case{33, 32, 5.0}, Case{5, 4, kNotGiven}}) {
    SCOPED_TRACE(::testing::Message() << c.size << " values, " << c.value << " at " << c.at);
    std::vector<double> values(c.size, 0.0);
    if (c.at < c.size) values[c.at] = c.value;
    EXPECT_EQ(first_nonzero(values), c.at);
  }
}

// Every value that is not a true zero, in order, and nothing else.
TEST(Nonzeros, EachValueInTurn) {
  std::vector<double> values(100, 0.0);
  values[0] = 1.0, values[31] = -0.0, values[32] = 2.0, values[99] = 3.0;
  std::vector<std::size_t> at;
  for_each_nonzero(values, [&](std::size_t i, double x) {
    at.push_back(i);
    EXPECT_EQ(x, values[i]);
  });
  EXPECT_EQ(at, (std::vector<std::size_t>{0, 31, 32, 99}));
}

}  // namespace
}  // namespace vorcalc
