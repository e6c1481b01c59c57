#include "engine/base/guarded.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/counters.h"
#include "engine/base/message_file_test.h"

namespace vorcalc {
namespace {

using Guarded = testing::MessageFileTest;

TEST_F(Guarded, ValuesAndWarnings) {
  using F = double (*)(const double&);
  struct Case { F f; double x; double value; bool warns; };
  const Case cases[] = {
      {SAFSQR, 0.0, 0.0, false},  {SAFSQR, -4.0, 2.0, true},  {SAFSQR, 9.0, 3.0, false},
      {SAFLN, -1.0, 0.0, true},   {SAFLN, std::exp(2.0), 2.0, false},
      {SAFLOG, -100.0, 2.0, true}, {SAFLOG, 1000.0, 3.0, false},
      {SAFPOW, 225.0, std::exp(225.0), false}, {SAFPOW, 226.0, 1.0, true}, {SAFPOW, -1.0, std::exp(-1.0), false},
  };
  for (const Case& c : cases) {
    const std::int32_t before = NWRNS();
    const double x = c.x;
    EXPECT_DOUBLE_EQ(c.f(x), c.value) << c.x;
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(NWRNS() - before, c.warns ? 1 : 0) << c.x;
  }
  EXPECT_FALSE(ANYERR());
}

TEST_F(Guarded, ZeroArgumentOfALogarithmWarns) {
  SAFLN(0.0);
  SAFLOG(0.0);
  EXPECT_EQ(NWRNS(), 2);
}

TEST_F(Guarded, WarningLinesOnTheMessageFile) {
  SAFLN(-1.0);
  SAFLOG(-1.0);
  SAFSQR(-1.0);
  SAFPOW(300.0);
  const std::string text = messages();
  EXPECT_NE(text.find("  *** WARNING: natural logarithm of a negative number ***\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  *** WARNING: 10-logarithm of a negative number ***\r\n"), std::string::npos);
  EXPECT_NE(text.find("  *** WARNING: square root of a negative number ***\r\n"), std::string::npos);
  EXPECT_NE(text.find("  *** WARNING: exponentiation to the power    300.00000000000000       ***\r\n"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace vorcalc
