#include <cmath>

#include <gtest/gtest.h>

#include "engine/water_if97/region3.h"
#include "engine/water_if97/roots.h"

namespace vorcalc {
namespace {

// Objectives that count their calls.
int calls = 0;
double square(double x, double) { return ++calls, x * x; }
double square_dx(double, double x) { return ++calls, x * x; }
double line_dx(double data, double x) { return ++calls, x - data; }
double step_dx(double, double x) { return x < 1.0 / 3.0 ? 0.0 : 1.0; }
double step_dxt(double, double x, double) { return x < 1.0 / 3.0 ? 0.0 : 1.0; }

class If97Roots : public ::testing::Test {
 protected:
  void SetUp() override { calls = 0; }
};

TEST_F(If97Roots, StartThatMeetsTheResidualIsReturnedWithoutFurtherCalls) {
  double x1 = 2.0, x2 = 5.0;
  EXPECT_EQ(ROOTDX(square_dx, 0, 4.0, x1, x2, 1e-8), 2.0);
  EXPECT_EQ(calls, 1);
  calls = 0;
  x1 = 5.0, x2 = 2.0;
  EXPECT_EQ(ROOTDX(square_dx, 0, 4.0, x1, x2, 1e-8), 2.0);
  EXPECT_EQ(calls, 2);
}

TEST_F(If97Roots, BracketSearchWorksInEitherOrderAndShrinksTheStarts) {
  for (auto [s1, s2] : {std::pair{1.0, 2.0}, std::pair{2.0, 1.0}}) {
    double x1 = s1, x2 = s2;
    const double r = ROOTDX(square_dx, 0, 2.0, x1, x2, 1e-8);
    EXPECT_LT(std::fabs(r * r - 2.0), 2e-8);
    EXPECT_LE(calls, 82);
    EXPECT_LT(std::fabs(x1 - x2), 1.0);
  }
}

TEST_F(If97Roots, RootxdTakesSecantStepsWhenTheStartsDoNotBracket) {
  double x1 = 1.0, x2 = 1.1;
  const double r = ROOTXD(square, 0, 2.0, x1, x2, 1e-8);
  EXPECT_LT(std::fabs(r * r - 2.0), 2e-8);
  // The secant walks the starts along: the newest point is x1, the one
  // before it x2, both beyond the given starts.
  EXPECT_GT(x1, 1.1);
  EXPECT_GT(x2, 1.1);
}

TEST_F(If97Roots, RootdxRunsBracketIterationsOnStartsWithoutSignChange) {
  double x1 = 1.0, x2 = 1.1;
  const double r = ROOTDX(square_dx, 0, 2.0, x1, x2, 1e-8);
  EXPECT_LT(std::fabs(r * r - 2.0), 2e-8);
}

TEST_F(If97Roots, ExhaustedSearchGivesLastEstimateOrZero) {
  // With tol 0 neither the residual nor the interval test can be met.
  double x1 = 0.0, x2 = 1.0;
  const double last = ROOTDX(step_dx, 0, 0.5, x1, x2, 0.0);
  EXPECT_NEAR(last, 1.0 / 3.0, 1e-12);
  x1 = 0.0, x2 = 1.0;
  EXPECT_EQ(ROOTDXT(step_dxt, 0, 0.5, x1, x2, 0.0), 0.0);
}

TEST_F(If97Roots, ZeroTargetEndsOnTheIntervalTest) {
  double x1 = 0.0, x2 = 1.0;
  const double r = ROOTDX(line_dx, 1.0 / 3.0, 0.0, x1, x2, 1e-8);
  EXPECT_NEAR(r, 1.0 / 3.0, 1e-8);
  EXPECT_LT(calls, 82);
}

TEST_F(If97Roots, EqualResidualsAtBothEndsDoNotDivideByZero) {
  double x1 = -1.0, x2 = 1.0;  // x^2 = 1 at both ends, target 0.25
  const double r = ROOTDX(square_dx, 0, 0.25, x1, x2, 1e-8);
  EXPECT_TRUE(std::isfinite(r));
  EXPECT_NEAR(std::fabs(r), 0.5, 1e-7);
}

TEST(If97Root2D, FindsTheRegion3StateOfPressureAndEntropy) {
  const double p = P3VT(0.002, 650.0), s = S3VT(0.002, 650.0);
  double v1 = 0.00131, v2 = 1.0 / 322.0, T1 = 623.15, T2 = 700.0;
  ROOT2D(S3VT, s, P3VT, p, v1, v2, T1, T2, 1e-8);
  EXPECT_NEAR(T1, 650.0, 650.0 * 1e-7);
  EXPECT_NEAR(v1, 0.002, 0.002 * 1e-7);
  EXPECT_EQ(v1, v2);
  EXPECT_EQ(T1, T2);
  v1 = 0.00131, v2 = 1.0 / 322.0, T1 = 623.15, T2 = 700.0;
  ROOT2DB(S3VT, s, P3VT, p, v1, v2, T1, T2, 1e-8);
  EXPECT_NEAR(T1, 650.0, 650.0 * 1e-7);
  EXPECT_NEAR(v1, 0.002, 0.002 * 1e-7);
}

int outer_calls = 0;
double counted_s3(double v, double T) { return ++outer_calls, S3VT(v, T); }

TEST(If97Root2D, MetResidualAtTheFirstEndIsTheResultAfterBothEnds) {
  const double p = P3VT(0.002, 650.0), s = S3VT(0.002, 650.0);
  double v1 = 0.00131, v2 = 1.0 / 322.0, T1 = 650.0, T2 = 700.0;
  outer_calls = 0;
  ROOT2D(counted_s3, s, P3VT, p, v1, v2, T1, T2, 1e-8);
  EXPECT_EQ(outer_calls, 2);
  EXPECT_EQ(T1, 650.0);
  EXPECT_NEAR(v1, 0.002, 0.002 * 1e-9);
}

}  // namespace
}  // namespace vorcalc
