#include "engine/results/radiation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/marker.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::Plant;

// A furnace (number 7, position 2): side-1 water from 300 to 500 degrees
// C in pipes 1 and 2, flue gas leaving at 1100 degrees C in pipe 3; it
// takes 50 MW.
TEST(RadiationFactor, WallEstimatedAndFactorFromTheHeat) {
  Plant pl(2, 3);
  pl.APNUM = {6, 7};
  pl.APTYPE = {10, 12};
  pl.APSID1 = {0, 2, 0, 1};
  pl.pipe(1, 1, 2);
  pl.pipe(2, 2, 1);
  pl.pipe(3, 2, 1);
  const double start[] = {290, 500, 1100}, end[] = {300, 510, 1090};
  for (std::int32_t k = 1; k <= 3; ++k) pl.T(k, 1) = start[k - 1], pl.T(k, 2) = end[k - 1];
  const PassData d = pl.data();
  const std::vector<double> qside1 = {0, 50000};
  struct Case {
    double given_tp, tw;
  };
  for (const Case& c : {Case{kNotGiven, 400.0}, Case{450.0, 450.0}}) {
    std::vector<double> tertab = {7, 0, c.given_tp, 0};
    RADFAC(1, tertab, qside1, d, d);
    const double k = 273.1499938964844;
    EXPECT_DOUBLE_EQ(tertab[2], c.tw);
    EXPECT_DOUBLE_EQ(tertab[3], 1100.0);
    EXPECT_DOUBLE_EQ(tertab[1], 50000.0 / (std::pow(1100.0 + k, 4) - std::pow(c.tw + k, 4)));
  }
}

}  // namespace
}  // namespace vorcalc
