/*
 * Checks the lines VAPOERR writes for each code, the message and stop limits, the default VapoCtl
 * values, and the regula falsi, nested and root-finding iterations, reading what was written
 * through the fixture's lines().
 */
#include "engine/water_ifc67/control.h"

#include "platform/runtime/stop.h"
#include "engine/water_ifc67/iterate.h"
#include "engine/water_ifc67/nested.h"
#include "engine/water_ifc67/test_messages.h"

namespace vorcalc::ifc67 {
namespace {

using Control = MessageFile;

TEST_F(Control, ReportLinesByCode) {
  struct Case {
    int code;
    double v1, v2;
    const char* line;
  };
  // Two-digit codes print two values, tens digit first: 12 gives P then T, 35 gives H then S; a
  // negative code such as -1 selects "Non converg.".
  const Case cases[] = {
      {12, 1200.0, 550.0, " *** VAPOFTN-ERROR: Out of range, P=  0.12000000D+04, T=  0.55000000D+03 ***"},
      {2, 374.2, 0.0, " *** VAPOFTN-ERROR: Out of range, T=  0.37420000D+03 ***"},
      {-1, 221.3, 0.0, " *** VAPOFTN-ERROR: Non converg., P=  0.22130000D+03 ***"},
      {42, 0.0013, 360.0, " *** VAPOFTN-ERROR: Out of range, V=  0.13000000D-02, T=  0.36000000D+03 ***"},
      {35, 3000.0, -1.5, " *** VAPOFTN-ERROR: Out of range, H=  0.30000000D+04, S= -0.15000000D+01 ***"},
  };
  for (const auto& c : cases) VAPOERR("TEST", c.code, c.v1, c.v2);
  const auto got = lines();
  ASSERT_EQ(got.size(), std::size(cases));
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], cases[i].line);
  EXPECT_EQ(VAPOCTL.error_count, 5);
  // NERRS sees the same five, since VAPOERR calls CNTERR for each report.
  EXPECT_EQ(NERRS(), 5) << "each report is an error of the run";
}

TEST_F(Control, ReportsBeyondTheMessageLimitAreCountedNotWritten) {
  // With the limit at 2 the third and fourth reports exceed it, so only two lines appear while all
  // four are counted.
  VAPOCTL.message_limit = 2;
  for (int i = 0; i < 4; ++i) VAPOERR("TEST", 1, 1.0);
  EXPECT_EQ(lines().size(), 2u);
  EXPECT_EQ(VAPOCTL.error_count, 4);
  EXPECT_EQ(NERRS(), 4);
}

// Past the stop limit the run ends through the immediate stop, after the
// closing lines; the report of that count is still written.
TEST_F(Control, CountPastTheStopLimitEndsTheRun) {
  VAPOCTL.stop_limit = 3;
  // Three reports leave the count at 3, not past the limit; the fourth makes it 4 and the stop
  // throws RunStopped.
  for (int i = 0; i < 3; ++i) VAPOERR("TEST", 1, 1.0);
  EXPECT_THROW(VAPOERR("TEST", 1, 1.0), corvane::runtime::RunStopped);
  const auto got = lines();
  // Four report lines, then the stop message's leading blank, its two lines and its trailing
  // blank: eight in all.
  ASSERT_EQ(got.size(), 8u);
  EXPECT_EQ(got[3], " *** VAPOFTN-ERROR: Out of range, P=  0.10000000D+01 ***");
  EXPECT_EQ(got[4], "");
  EXPECT_EQ(got[5], " Execution inhibited due to VAPOFTN-ERROR count!");
  EXPECT_EQ(got[6], " Number of diagnosed errors:     4");
  EXPECT_EQ(got[7], "");
}

TEST_F(Control, DefaultLimitsAreAMillion) {
  const VapoCtl ctl;
  EXPECT_EQ(ctl.message_unit, 6);
  EXPECT_EQ(ctl.message_limit, 1000000);
  EXPECT_EQ(ctl.stop_limit, 1000000);
  EXPECT_EQ(ctl.error_count, 0);
}

TEST_F(Control, IterationMeetsTheTargetAtItsFirstStart) {
  int calls = 0;
  auto f = [&](double, double x) {
    ++calls;
    return x * x;
  };
  double x1 = 2.0, x2 = 5.0;
  // f(0, 2) = 4 already equals the target, so x1 comes back as it stands, which is why the
  // comparison is exact.
  EXPECT_EQ(VAPO_I1(f, 0.0, 4.0, x1, x2, 1e-8), 2.0);
  EXPECT_EQ(calls, 1) << "the second start value is not evaluated";
}

TEST_F(Control, IterationConvergesOnABracket) {
  auto f = [](double fixed, double x) { return fixed * x * x * x; };
  double x1 = 0.0, x2 = 3.0;
  // 2·x³ = 16 at x = 2; the residuals at the starts, -16 at 0 and 38 at 3, bracket it.
  const double x = VAPO_I1(f, 2.0, 16.0, x1, x2, 1e-12);
  EXPECT_NEAR(x, 2.0, 1e-10);
  EXPECT_TRUE(lines().empty());
}

// A function with no root: 40 passes, one warning, the last
// false-position point returned.
TEST_F(Control, IterationWithoutConvergenceWarnsOnce) {
  auto f = [](double, double x) { return 1.0 + x * x; };
  double x1 = -1.0, x2 = 2.0;
  // 1 + x² stays at least 1 while the target is 0, so no pass can meet the tolerance.
  const double x = VAPO_I1(f, 0.0, 0.0, x1, x2, 1e-8);
  EXPECT_TRUE(std::isfinite(x));
  const auto got = lines();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0],
            " *** VAPOFTN-WARNING: Maximum number of iterations exceeded (code: VAPO$I1) ***");
  EXPECT_EQ(NWRNS(), 1);  // on the messages file (unit 13), counted as written
  EXPECT_EQ(VAPOCTL.error_count, 0);
}

// A jump at T = 0 that no tolerance relative to T can resolve: 40 passes,
// one warning, and the last false-position point as the state.
TEST_F(Control, NestedIterationWithoutConvergenceWarnsOnce) {
  auto f = [](double, double t) { return t > 0.0 ? 1.0 : -1.0; };
  auto g = [](double v, double) { return v; };
  double va = 0.0, vb = 1.0, ta = -1.0, tb = 2.0;
  VAPO_ID(f, 0.0, g, 0.5, va, vb, ta, tb, 1e-8);
  // G = v has the target 0.5, so both volume ends come out at exactly 0.5, while the temperature
  // bracket closes onto the jump at 0.
  EXPECT_EQ(va, 0.5);
  EXPECT_EQ(vb, 0.5);
  EXPECT_EQ(ta, tb);
  EXPECT_NEAR(ta, 0.0, 1e-6);
  const auto got = lines();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0],
            " *** VAPOFTN-WARNING: Maximum number of iterations exceeded (code: VAPO$ID) ***");
}

TEST_F(Control, NestedIterationFindsTheStateOfTwoEquations) {
  // F = v·T, G = v + T: v·T = 2, v + T = 3 from T in (1.5, 3) gives T = 2, v = 1.
  auto f = [](double v, double t) { return v * t; };
  auto g = [](double v, double t) { return v + t; };
  double va = -5.0, vb = 5.0, ta = 1.5, tb = 3.0;
  VAPO_ID(f, 2.0, g, 3.0, va, vb, ta, tb, 1e-10);
  EXPECT_NEAR(ta, 2.0, 1e-8);
  EXPECT_NEAR(va, 1.0, 1e-8);
  // Once the nested iteration converges both temperature ends hold the found T.
  EXPECT_EQ(tb, ta);
  EXPECT_TRUE(lines().empty());
}

TEST_F(Control, RootFinderTakesSecantStepsWithoutABracket) {
  // Both starts above the root of x² − 2: secant steps reach it.
  auto f = [](double x, double) { return x * x; };
  double x1 = 3.0, x2 = 4.0;
  // The residuals 7 and 14 share a sign; the first secant step, 4 − 14·(4 − 3)/(14 − 7), lands on
  // 2.
  EXPECT_NEAR(VAPOROOT(f, 0.0, 2.0, x1, x2, 1e-12), std::sqrt(2.0), 1e-11);
}

TEST_F(Control, RootFinderStaysInsideItsBracket) {
  double lo = 1e9, hi = -1e9;
  // Records every x the root finder evaluates, to check afterwards that none left [-1, 2].
  auto f = [&](double x, double) {
    lo = std::min(lo, x);
    hi = std::max(hi, x);
    return std::tanh(10.0 * (x - 0.3));
  };
  double x1 = -1.0, x2 = 2.0;
  EXPECT_NEAR(VAPOROOT(f, 0.0, 0.0, x1, x2, 1e-12), 0.3, 1e-9);
  EXPECT_GE(lo, -1.0);
  EXPECT_LE(hi, 2.0);
  EXPECT_TRUE(lines().empty()) << "the root finder never reports";
}

}  // namespace
}  // namespace vorcalc::ifc67
