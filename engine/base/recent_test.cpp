#include "engine/base/recent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vorcalc {
namespace {

// Asked in turn, each question is answered from what is kept or computed
// anew; -0 and +0 are two questions, and a third question takes the place
// of the one kept longest.
TEST(Recent, KeepsTheLastDistinctQuestionsByTheirBits) {
  Recent<Bits, double, 2> kept;
  int computed = 0;
  const auto ask = [&](double key) {
    return kept.get(Bits(key), [&] {
      ++computed;
      return 2.0 * key;
    });
  };
  struct Case {
    double key;
    int computed;  // computations so far, this one's included
  };
  const Case cases[] = {{1.0, 1}, {1.0, 1},  {0.0, 2}, {-0.0, 3},
                         {0.0, 3}, {1.0, 4}, {-0.0, 4}, {0.0, 5}};
  for (const Case& c : cases) {
    const double answer = ask(c.key);
    EXPECT_EQ(answer, 2.0 * c.key) << c.key;
    EXPECT_EQ(std::signbit(answer), std::signbit(c.key)) << c.key;
    EXPECT_EQ(computed, c.computed) << c.key;
  }
}

}  // namespace
}  // namespace vorcalc
