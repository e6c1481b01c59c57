#include "platform/outside/nerida/numbers.h"

#include <gtest/gtest.h>

#include <optional>

namespace corvane::nerida {
namespace {

TEST(ExportNumbers, FieldsAsTheExportWritesThem) {
  struct Case {
    const char* field;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"  0.12345678E+03", 123.45678},
      {"-.1234567E+03", -123.4567},
      {"  0.50000000E-01", 0.05},
      {"0.3444756906-298", 0.3444756906e-298},  // exponent without its letter
      {"-0.1234567+123", -0.1234567e123},
      {"         -8888.8", -8888.8},
      {"     1", 1.0},
      {"+2.5", 2.5},
      {"0.1D+01", 1.0},
      {"****************", std::nullopt},
      {"             NaN", std::nullopt},
      {"nan", std::nullopt},
      {"Inf", std::nullopt},
      {"-Infinity", std::nullopt},
      {"1e309", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"12abc", std::nullopt},
      {"1.2.3", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const auto v = ParseReal(c.field);
    ASSERT_EQ(v.has_value(), c.value.has_value());
    if (c.value) {
      EXPECT_DOUBLE_EQ(*v, *c.value);
    }
  }
}

TEST(ExportNumbers, Integers) {
  EXPECT_EQ(ParseInteger("          17"), 17);
  EXPECT_EQ(ParseInteger("   -1"), -1);
  EXPECT_EQ(ParseInteger("+3"), 3);
  EXPECT_EQ(ParseInteger("*****"), std::nullopt);
  EXPECT_EQ(ParseInteger("99999999999"), std::nullopt);
  EXPECT_EQ(ParseInteger("1.5"), std::nullopt);
  EXPECT_EQ(ParseInteger(""), std::nullopt);
}

}  // namespace
}  // namespace corvane::nerida
