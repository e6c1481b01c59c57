// The data set's number format: a field of ten, as many decimals as the
// size leaves, trailing zeros and a bare point dropped.

#include "frontend/dataset/number_format.h"

#include <gtest/gtest.h>

namespace corvane::dataset {
namespace {

TEST(FloatToString, EachMagnitudeGetsItsDecimalsWithoutTrailingZeros) {
  // Expected by hand: the value as a 4-byte float, printed with the
  // format of its magnitude, zeros and a bare point stripped.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {25, "  25"},               // %10.5f: "  25.00000"
      {15.0, "  15"},             //
      {10, "  10"},               //
      {1.01325, "  1.01325"},     // %10.6f: "  1.013250"
      {3.14159265, "  3.141593"}, // the float 3.1415927
      {9.99999, "  9.99999"},     // the float 9.9999905, "  9.999990"
      {150, "  150"},             // %10.4f
      {-8888.8, " -8888.8"},      // the float -8888.7998, %10.3f " -8888.800"
      {99999.99, "  99999.99"},   // the float 99999.9921875, %10.2f
      {123456.7, " 123456.7"},    // the float 123456.703125
      {2000000, " 2000000"},      // %10.1f " 2000000.0"
      {3e9, "3000000000"},        // beyond a 32-bit integer, still %10.1f
      {-5.5, " -5.5"},            //
      {0.5, "0.5"},               // below 1: %g
      {0.8, "0.8"},               //
      {0.0001, "0.0001"},         //
      {-0.25, "-0.25"},           //
      {2e-8, "2e-08"},            //
      {0, "0"},                   //
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToString(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace corvane::dataset
