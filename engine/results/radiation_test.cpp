#include "engine/results/radiation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/marker.h"

namespace vorcalc {
namespace {

// A furnace (number 7, position 2): side-1 water from 300 to 500 degrees
// C in pipes 1 and 2, flue gas leaving at 1100 degrees C in pipe 3; it
// takes 50 MW.
TEST(RadiationFactor, WallEstimatedAndFactorFromTheHeat) {
  const std::vector<std::int32_t> apnum = {6, 7}, aptype = {10, 12};
  const std::vector<std::int32_t> apsid1 = {0, 2, 0, 1};
  const std::vector<std::int32_t> pipcon = {1, 2, 2, /**/ 2, 1, 1, /**/ 1, 1, 1, /**/ 1, 1, 1};
  const std::vector<double> pipt = {290, 500, 1100, /**/ 300, 510, 1090};
  const std::vector<double> qside1 = {0, 50000};
  struct Case {
    double given_tp, tw;
  };
  for (const Case& c : {Case{kNotGiven, 400.0}, Case{450.0, 450.0}}) {
    std::vector<double> tertab = {7, 0, c.given_tp, 0};
    RADFAC(1, 2, apnum, aptype, tertab, qside1, 3, pipcon, apsid1, pipt);
    const double k = 273.1499938964844;
    EXPECT_DOUBLE_EQ(tertab[2], c.tw);
    EXPECT_DOUBLE_EQ(tertab[3], 1100.0);
    EXPECT_DOUBLE_EQ(tertab[1], 50000.0 / (std::pow(1100.0 + k, 4) - std::pow(c.tw + k, 4)));
  }
}

}  // namespace
}  // namespace vorcalc
