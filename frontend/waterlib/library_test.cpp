// The library's building blocks: the error reporter and its limit, the
// saturation routines' range reports, the root finders' restart and
// warnings, the arithmetic guards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frontend/waterlib/guard.h"
#include "frontend/waterlib/roots.h"
#include "frontend/waterlib/saturation.h"
#include "frontend/waterlib/test_support.h"

namespace corvane::vapo {
namespace {

using Library = Messages;

TEST_F(Library, ReportLines) {
  struct Case {
    const char* name;
    int code;
    double a, b;
    const char* line;
  };
  const Case cases[] = {
      {"COMT1", 12, 2000.0, 20.0, "** VAPO-ERROR: 1  OUT OF RANGE IN COMT1,P= 2000,T= 20\n"},
      {"COMT3", 42, 0.01, 400.0, "** VAPO-ERROR: 2  OUT OF RANGE IN COMT3,V= 0.01,T= 400\n"},
      {"VAPOQPT", 2, 380.5, 0.0, "** VAPO-ERROR: 3  OUT OF RANGE IN VAPOQPT,T= 380.5\n"},
      {"VAPOQIT", -1, 0.006, 0.0, "** VAPO-ERROR: 4  NON CONVERGENT IN VAPOQIT,P= 0.006\n"},
      {"X", -35, 1.25, 2.5, "** VAPO-ERROR: 5  NON CONVERGENT IN X,H= 1.25,S= 2.5\n"},
  };
  for (const auto& c : cases) {
    status_word = kStatusClear;
    EXPECT_EQ(vapoerr(c.name, c.code, c.a, c.b), 0);
    EXPECT_EQ(written(), c.line);
    EXPECT_EQ(status_word, kStatusMessage);
  }
}

// Past 32000 reports only the inhibition lines are written, on every call,
// and the caller goes on with its own result.
TEST_F(Library, ReportsPastTheLimit) {
  error_count = 31999;
  EXPECT_EQ(vapoerr("COMT2", 12, 1.0, 2.0), 0);
  EXPECT_EQ(written(), "** VAPO-ERROR: 32000  OUT OF RANGE IN COMT2,P= 1,T= 2\n");
  const std::string closing =
      "\n EXECUTION INHIBITED DUE TO VAPO-ERROR COUNT\n NUMBER OF DIAGNOSED ERRORS = 32001"
      " ******************************************\n";
  status_word = kStatusClear;
  EXPECT_EQ(vapoerr("COMT2", 12, 1.0, 2.0), -1);
  EXPECT_EQ(written(), closing);
  EXPECT_EQ(status_word, kStatusClear);
  EXPECT_EQ(vapoerr("COMT2", 12, 1.0, 2.0), -1);
  EXPECT_NE(written().find("= 32002 "), std::string::npos);
  const Placed r = place(vaporpx_, 10.0, 0.5);
  EXPECT_EQ(r.region, 6);
  EXPECT_NEAR(r.second, 179.88, 0.01);
}

TEST_F(Library, SaturationRoutinesOutOfRange) {
  EXPECT_EQ(VAPOQIT(0.006), 0.01);
  EXPECT_EQ(written(), "** VAPO-ERROR: 1  OUT OF RANGE IN VAPOQIT,P= 0.006\n");
  EXPECT_EQ(VAPOQIT(221.3), 0.01);
  EXPECT_EQ(written(), "** VAPO-ERROR: 2  OUT OF RANGE IN VAPOQIT,P= 221.3\n");
  EXPECT_EQ(VAPOQPT(374.2), -1.0);
  EXPECT_EQ(written(), "** VAPO-ERROR: 3  OUT OF RANGE IN VAPOQPT,T= 374.2\n");
}

// The saturation line's fixed points of the formulation.
TEST_F(Library, SaturationLine) {
  struct Case {
    double t, p;
  };
  const Case cases[] = {{0.01, 0.006112444}, {100.0, 1.013253}, {350.0, 165.3512406}, {374.15, 221.2}};
  for (const auto& c : cases) {
    EXPECT_NEAR(VAPOQPT(c.t) / c.p, 1.0, 1e-6) << c.t;
    EXPECT_NEAR(VAPOQIT(c.p), c.t, 2e-4) << c.p;
  }
  EXPECT_EQ(written(), "");
}

// Start values on one side of the root: the secant steps start again from
// 0.0045 (the caller's first start value is replaced).
TEST_F(Library, SecondRootFinderRestarts) {
  std::vector<double> trials;
  auto f = [&](double z, double) {
    trials.push_back(z);
    return z * z;
  };
  double z1 = 0.001, z2 = 0.002;
  const double z = VAPOQI2(f, 0.0, 1.6e-5, z1, z2, 1e-10);
  EXPECT_NEAR(z, 0.004, 1e-12);
  ASSERT_GE(trials.size(), 3u);
  EXPECT_EQ(trials[2], 0.0045);
  EXPECT_EQ(written(), "");
}

TEST_F(Library, RootFindersWarnWhenTheyRunOut) {
  auto no_root = [](double, double z) { return 1.0 + z * z; };
  double a = -1.0, b = 2.0;
  VAPOQI1(no_root, 0.0, 0.5, a, b, 1e-12);
  EXPECT_EQ(written(), "*** VAPOFTN-WARNING: Maximum number of iterations exceeded (code: VAPOQI1) ***\n");
  auto flat = [](double z, double) { return 1.0 + 1e-30 * z; };
  a = 0.001, b = 0.002;
  VAPOQI2(flat, 0.0, 0.5, a, b, 1e-12);
  EXPECT_EQ(written(),
            "*** VAPOFTN-WARNING: Maximum number of iterations exceeded (code: VAPOQI2-b) ***\n");
}

// A refused argument sets the status word to 1 and counts a refusal.
TEST_F(Library, Guards) {
  struct Case {
    const char* what;
    double (*f)(double);
    double x, result;
    bool refused;
  };
  const Case cases[] = {
      {"ln 1", VapoGuard::ln, 1.0, 0.0, false},
      {"ln 0", VapoGuard::ln, 0.0, -HUGE_VAL, true},
      {"ln -2", VapoGuard::ln, -2.0, 1.0, true},
      {"sqrt 4", VapoGuard::sqrt, 4.0, 2.0, false},
      {"sqrt -4", VapoGuard::sqrt, -4.0, 1.0, true},
      {"exp 0", VapoGuard::exp, 0.0, 1.0, false},
      {"exp 11357", VapoGuard::exp, 11357.0, 0.0, true},
  };
  for (const auto& c : cases) {
    status_word = kStatusClear;
    const unsigned before = refusals;
    EXPECT_EQ(c.f(c.x), c.result) << c.what;
    EXPECT_EQ(refusals != before, c.refused) << c.what;
    EXPECT_EQ(status_word, c.refused ? kStatusArithmetic : kStatusClear) << c.what;
  }
}

}  // namespace
}  // namespace corvane::vapo
