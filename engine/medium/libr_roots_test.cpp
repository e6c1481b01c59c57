// The package's Brent searches on a table of functions with known roots,
// and their edge cases: an exact start value, no bracket, no convergence,
// an objective that stops.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/medium/libr.h"

namespace vorcalc {
namespace {

// Functions of (sought, fixed, third) and their roots.
double cubic(const double& z, const double& k, const double&) { return z * z * z - k; }
double cosine(const double& z, const double&, const double&) { return std::cos(z) - z; }
double exponential(const double& fixed, const double& z, const double& third) { return std::exp(z) - fixed * third; }
double lambert(const double& z, const double&, const double&) { return z * std::exp(z) - 1.0; }
double step(const double& z, const double&, const double&) { return z < std::sqrt(2.0) ? -1.0 : 1.0; }

TEST(LithiumBromideRoots, LbrootFindsTheRootsOfATable) {
  struct Case {
    const char* name;
    LBCorrelation f;
    std::int32_t flag;
    double fixed, target, a, b, third, root, tolerance;
  };
  const Case cases[] = {
      {"cube root of 2", cubic, 1, 2.0, 0.0, 0.0, 3.0, 0.0, std::cbrt(2.0), 1e-12},
      {"cube root, target 5", cubic, 1, 0.0, 5.0, 3.0, 0.0, 0.0, std::cbrt(5.0), 1e-12},
      {"cos z = z", cosine, 1, 0.0, 0.0, 0.0, 1.0, 0.0, 0.7390851332151607, 1e-12},
      {"exp z = 10, sought second", exponential, 2, 2.0, 0.0, 0.0, 5.0, 5.0, std::log(10.0), 1e-12},
      {"z exp z = 1", lambert, 1, 0.0, 0.0, -1.0, 2.0, 0.0, 0.5671432904097838, 1e-12},
  };
  for (const Case& c : cases) {
    std::int32_t code = 0;
    EXPECT_NEAR(LBROOT(c.f, c.flag, c.fixed, c.target, c.a, c.b, 1e-14, c.third, code), c.root, c.tolerance)
        << c.name;
    EXPECT_EQ(code, 0) << c.name;
  }
}

TEST(LithiumBromideRoots, LbrootEdgeCases) {
  std::int32_t code = 0;
  // No bracket: code 5 and -8888.8.
  EXPECT_EQ(LBROOT(cubic, 1, 2.0, 0.0, 2.0, 3.0, 1e-8, 0.0, code), -8888.8);
  EXPECT_EQ(code, 5);
  // An end within the tolerance is taken, bracket or not.
  code = 0;
  EXPECT_EQ(LBROOT(cubic, 1, 8.0, 0.0, 2.0 + 1e-10, 3.0, 1e-8, 0.0, code), 2.0 + 1e-10);
  EXPECT_EQ(LBROOT(cubic, 1, 8.0, 0.0, 3.0, 2.0 + 1e-10, 1e-8, 0.0, code), 2.0 + 1e-10);
  EXPECT_EQ(code, 0);
  // A step across a bracket of 1e300 cannot be narrowed in 100 evaluations.
  EXPECT_EQ(LBROOT(step, 1, 0.0, 0.0, -1e300, 1e300, 0.0, 0.0, code), 0.0);
  EXPECT_EQ(code, 4);
}

// An objective shaped like a state routine: h = T^2 + P, with a count of
// its calls and a status it can spoil.
int calls = 0;
double spoil_above = 1e300;
void square(const double&, double& T, double& P, double&, double& h, double&, double&, double& q, double& xl,
            double& xv, LBText& status) {
  ++calls;
  status.assign(kLBNoErrors);
  if (T > spoil_above) return status.assign("spoilt");
  h = T * T + P;
  q = 0.25, xl = 0.5, xv = 0.0;
}

TEST(LithiumBromideRoots, BrentRootSolvesAStateSlot) {
  calls = 0;
  spoil_above = 1e300;
  LBVector st{0.1, 0.0, 1.0, 0.0, 10.0, 0.0, 0.0, 0.0};
  double xl = 0, xv = 9;
  LBText status;
  const double root = Brent_Root(square, 0.0, 10.0, st, xl, xv, LBIndex{2, 5}, status);
  EXPECT_TRUE(status == kLBNoErrors);
  EXPECT_NEAR(root, 3.0, 1e-14);
  EXPECT_NEAR(st[1], 3.0, 1e-14);  // the last trial
  EXPECT_EQ(st[4], 10.0);          // the target put back
  EXPECT_EQ(st[7], 0.25);
  EXPECT_EQ(xl, 0.5);
  EXPECT_LT(calls, 100);
  // The first start value meets the target exactly: one evaluation.
  calls = 0;
  EXPECT_EQ(Brent_Root(square, 3.0, 10.0, st, xl, xv, LBIndex{2, 5}, status), 3.0);
  EXPECT_EQ(calls, 1);
  // P sought: h = 4 + P = 10.
  st = {0.1, 2.0, 0.0, 0.0, 10.0, 0.0, 0.0, 0.0};
  EXPECT_NEAR(Brent_Root(square, 0.0, 100.0, st, xl, xv, LBIndex{3, 5}, status), 6.0, 1e-13);
}

TEST(LithiumBromideRoots, BrentRootFailures) {
  spoil_above = 1e300;
  LBVector st{0.1, 0.0, 1.0, 0.0, 10.0, 0.0, 0.0, 0.0};
  double xl = 0, xv = 0;
  LBText status;
  EXPECT_EQ(Brent_Root(square, 4.0, 10.0, st, xl, xv, LBIndex{2, 5}, status), 0.0);
  EXPECT_EQ(status.trim(), "Brent_Root: root not bracketed...");
  // The objective's own message stops the search with 0.
  spoil_above = 5.0;
  EXPECT_EQ(Brent_Root(square, 0.0, 10.0, st, xl, xv, LBIndex{2, 5}, status), 0.0);
  EXPECT_EQ(status.trim(), "spoilt");
  spoil_above = 1e300;
  // A step between -1e300 and 1e300 is not narrowed in 100 evaluations:
  // the last iterate comes back with the message.
  const auto stepped = [](const double&, double& T, double&, double&, double& h, double&, double&, double&,
                          double&, double&, LBText& s) {
    s.assign(kLBNoErrors);
    h = T < std::sqrt(2.0) ? -1.0 : 1.0;
  };
  st = {0.1, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  const double last = Brent_Root(stepped, -1e300, 1e300, st, xl, xv, LBIndex{2, 5}, status);
  EXPECT_EQ(status.trim(), "Brent_Root: no convergence...");
  EXPECT_EQ(last, st[1]);
  // LBFVAL: target minus the objective's value, the target restored.
  st = {0.1, 2.0, 1.0, 0.0, 10.0, 0.0, 0.0, 0.0};
  EXPECT_EQ(LBFVAL(square, st, xl, xv, 5, status), 5.0);
  EXPECT_EQ(st[4], 10.0);
}

}  // namespace
}  // namespace vorcalc
