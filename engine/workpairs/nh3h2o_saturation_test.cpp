#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/workpairs/nh3h2o_saturation.h"
#include "engine/workpairs/nh3h2o_test_messages.h"

namespace vorcalc {
namespace {

using NH3H2OSaturation = NH3H2OMessages;

// Saturation of the pure components against published values, within
// what the formulation reaches between 0.1 and 50 bar.
//   water: the normal boiling point 373.12 K (IAPWS-95), and the
//     verification values of the IAPWS-IF97 saturation equations (IAPWS
//     R7-97(2012), Tables 35 and 36);
//   ammonia: the normal boiling point 239.82 K and the saturation pressures
//     4.294 bar at 0 degC and 15.55 bar at 40 degC (NIST Chemistry WebBook,
//     SRD 69, from the equation of state of Tillner-Roth, Harms-Watzenberg
//     and Baehr, DKV-Tagungsbericht 20 (1993) 167-181).
TEST_F(NH3H2OSaturation, PureComponentsAgainstPublishedValues) {
  struct Case {
    const char* what;
    int i;
    bool temperature;  // TSATI at p, else PSATI at T
    double given, published, tolerance;
  };
  const Case cases[] = {
      {"water boils at 1.01325 bar", 1, true, 1.01325, 373.12, 0.2},
      {"water boils at 1 bar", 1, true, 1.0, 372.755919, 0.2},
      {"water boils at 10 bar", 1, true, 10.0, 453.035632, 0.2},
      {"water at 300 K", 1, false, 300.0, 0.0353658941, 0.005 * 0.0353658941},
      {"water at 500 K", 1, false, 500.0, 26.3889776, 0.005 * 26.3889776},
      {"ammonia boils at 1.01325 bar", 2, true, 1.01325, 239.82, 0.2},
      {"ammonia at 0 degC", 2, false, 273.15, 4.294, 0.005 * 4.294},
      {"ammonia at 40 degC", 2, false, 313.15, 15.55, 0.005 * 15.55},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    double value = 0;
    int n = 0;
    if (c.temperature) {
      TSATI(c.given, c.i, value, n);
    } else {
      PSATI(c.given, c.i, value, n);
    }
    EXPECT_NEAR(value, c.published, c.tolerance);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 50);
  }
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(NWRNS(), 0);
}

// TSATI and PSATI invert each other within their step tolerances
// (1e-5 in Tr and pr: 1e-3 K and 1e-4 bar).
TEST_F(NH3H2OSaturation, TemperatureAndPressureInvertEachOther) {
  for (const int i : {1, 2}) {
    for (const double p : {0.2, 1.01325, 5.0, 20.0, 50.0}) {
      SCOPED_TRACE(::testing::Message() << "component " << i << " at " << p << " bar");
      double T = 0, p2 = 0, T2 = 0;
      int n = 0;
      TSATI(p, i, T, n);
      PSATI(T, i, p2, n);
      EXPECT_NEAR(p2, p, 1e-4);
      TSATI(p2, i, T2, n);
      EXPECT_NEAR(T2, T, 1e-3);
    }
  }
}

// An iteration that cannot converge (here on a value that is not a
// number) writes its record after 50 steps, with the step count 51, keeps
// its last value and counts one warning.
TEST_F(NH3H2OSaturation, StepLimitIsReportedAndCounted) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  double value = 0;
  int n = 0;
  PSATI(nan, 1, value, n);
  EXPECT_EQ(n, 51);
  EXPECT_TRUE(std::isnan(value));
  TSATI(nan, 2, value, n);
  EXPECT_EQ(n, 51);
  const std::vector<std::string> expected = {" WARNING ---> PSATI: DPR =      NaN AFTER 51 ITERATIONS",
                                             " WARNING ---> TSATI: DTR =      NaN AFTER 51 ITERATIONS"};
  EXPECT_EQ(lines(), expected);
  EXPECT_EQ(NWRNS(), 2);
  EXPECT_EQ(NERRS(), 0);
}

}  // namespace
}  // namespace vorcalc
