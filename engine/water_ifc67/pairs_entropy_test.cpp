// The bracketing search of the pair routines, and the states the (u,s)
// routine refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/water_ifc67/falsi.h"
#include "engine/water_ifc67/test_messages.h"
#include "engine/water_ifc67/test_states.h"

namespace vorcalc::ifc67 {
namespace {

using EntropyPairs = MessageFile;

TEST_F(EntropyPairs, BracketingSearch) {
  int calls = 0;
  // f(x, fixed, tol) = x² − fixed
  auto square = [&](double x, double fixed, double) {
    ++calls;
    return x * x - fixed;
  };
  struct Case {
    const char* what;
    double target, a, b;
    double want;
    int calls;
  };
  const Case cases[] = {
      // |f(a) − target| strictly below |target·tol|: a at once, b never
      // evaluated.
      {"first start value", 4.0 + 1e-9, 2.0, 7.0, 2.0, 1},
      {"second start value", 4.0 + 1e-9, 7.0, 2.0, 2.0, 2},
  };
  for (const auto& c : cases) {
    calls = 0;
    double a = c.a, b = c.b;
    EXPECT_EQ(VAPOFALSI(square, 0.0, c.target, a, b, 1e-8), c.want) << c.what;
    EXPECT_EQ(calls, c.calls) << c.what;
  }
  double a = 1.0, b = 5.0;
  // Target 0 gives no tolerance on the value: the interval ends it.
  EXPECT_NEAR(VAPOFALSI(square, 9.0, 0.0, a, b, 1e-8), 3.0, 1e-7);
  // Without a root: 40 passes, the last false-position point, no message.
  calls = 0;
  a = 1.0, b = 2.0;
  const double none = VAPOFALSI(square, -1.0, 0.0, a, b, 1e-8);
  EXPECT_TRUE(std::isfinite(none));
  EXPECT_LE(calls, 2 + 40 * 2);
  EXPECT_TRUE(lines().empty());
}

TEST_F(EntropyPairs, EnergyAndEntropyRefusedBelow250) {
  expect_refused(VAPORUS, 249.5, 0.8);
  EXPECT_EQ(VAPOCTL.error_count, 0);
  const Given g = state_of(VAPORPT, 1.0, 59.8);  // u just above 250 kJ/kg
  ASSERT_GE(g.u(), 250.0);
  EXPECT_NE(place(VAPORUS, g.u(), g.s).region, 7);
  const auto got = lines();
  ASSERT_GE(got.size(), 1u);
  EXPECT_EQ(got[0], " SUB-REGION CANNOT BE CALCULATED IN THIS STATE U= 0.249500000D+03 S= 0.800000000D+00");
  for (std::size_t i = 1; i < got.size(); ++i) EXPECT_EQ(got[i].find("SUB-REGION"), std::string::npos);
}

}  // namespace
}  // namespace vorcalc::ifc67
