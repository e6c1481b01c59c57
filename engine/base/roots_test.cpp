#include "engine/base/roots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/counters.h"
#include "engine/base/message_file_test.h"

namespace vorcalc {
namespace {

using Roots = testing::MessageFileTest;

// Every evaluation is counted, so that a test can tell which bounds were
// visited.
int evaluations = 0;
double square_less_two(const std::array<double, 10>& a) { return ++evaluations, a[0] * a[0] - 2.0; }
double line_through_one(const std::array<double, 10>& a) { return ++evaluations, a[0] - 1.0; }
double never_zero(const std::array<double, 10>& a) { return ++evaluations, a[0] * a[0] + 1.0; }
// A jump at 0 that Brent's steps can only bisect: from 1e300 the bracket
// needs far more than 100 halvings.
double step_at_zero(const std::array<double, 10>& a) { return ++evaluations, a[0] < 0.0 ? -1.0 : 1.0; }
// a1 a3 - a2: zero in the third argument at a2 / a1.
double product_less(const std::array<double, 10>& a) { return ++evaluations, a[0] * a[2] - a[1]; }

TEST_F(Roots, BrentFindsBracketedRootsAndReportsFailures) {
  struct Case {
    const char* what;
    TenArgumentFunction f;
    double x1, x2, tol;
    std::int32_t k;
    double root;
    std::string_view status;
    int evaluations;  // -1: not checked
  };
  const Case cases[] = {
      {"x^2 - 2 on [0, 2]", square_less_two, 0.0, 2.0, 1e-12, 1, 1.414213562373095, kBrentOk, -1},
      {"root at x1: x2 never evaluated", line_through_one, 1.0, 5.0, 1e-10, 1, 1.0, kBrentOk, 1},
      {"root at x2", line_through_one, -3.0, 1.0, 1e-10, 1, 1.0, kBrentOk, 2},
      {"no bracket", never_zero, 0.0, 2.0, 1e-10, 1, 0.0, kBrentNoBracket, 2},
      {"evaluation limit", step_at_zero, -1e300, 1e299, 0.5, 1, 0.0, kBrentTooMany, 102},
      {"third argument", product_less, 0.0, 10.0, 1e-12, 3, 1.5, kBrentOk, -1},
      {"argument 0", square_less_two, 0.0, 2.0, 1e-10, 0, 0.0, kBrentBadArgument, 0},
      {"argument 11", square_less_two, 0.0, 2.0, 1e-10, 11, 0.0, kBrentBadArgument, 0},
  };
  for (const Case& c : cases) {
    evaluations = 0;
    corvane::runtime::Text<40> status;
    double x1 = c.x1, x2 = c.x2;
    const std::array<double, 10> args{2.0, 3.0, 7.0};
    const double root = BRENTR(status, x1, x2, c.tol, c.k, c.f, args);
    EXPECT_NEAR(root, c.root, 1e-9) << c.what;
    EXPECT_EQ(status.trim(), c.status) << c.what;
    if (c.evaluations >= 0) {
      EXPECT_EQ(evaluations, c.evaluations) << c.what;
    }
  }
  EXPECT_FALSE(ANYERR());
  EXPECT_FALSE(ANYWRN());
}

TEST_F(Roots, BrentLeavesTheLastBracketInItsBounds) {
  corvane::runtime::Text<40> status;
  double x1 = 0.0, x2 = 2.0;
  BRENTR(status, x1, x2, 1e-12, 1, square_less_two, {});
  EXPECT_NEAR(x1, std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(x2, std::sqrt(2.0), 1e-6);
}

TEST_F(Roots, SelectedArgumentIsReplacedOnlyForAValidNumber) {
  const std::array<double, 10> args{2.0, 3.0, 7.0};
  EXPECT_DOUBLE_EQ(FNSEL(4.0, 3, product_less, args), 5.0);   // 2 x 4 - 3
  EXPECT_DOUBLE_EQ(FNSEL(4.0, 1, product_less, args), 25.0);  // 4 x 7 - 3
  EXPECT_DOUBLE_EQ(FNSEL(4.0, 11, product_less, args), 0.0);
  EXPECT_DOUBLE_EQ(FNSEL(4.0, 0, product_less, args), 0.0);
}

using Root = std::pair<double, double>;

TEST_F(Roots, PolynomialRootsMatchRootsKnownByConstruction) {
  struct Case {
    const char* what;
    std::vector<double> c;    // ascending powers
    std::vector<Root> roots;  // in the order returned, or sorted when `any_order`
    bool any_order;
  };
  const Case cases[] = {
      {"2 - 3x + x^2", {2.0, -3.0, 1.0}, {{1.0, 0.0}, {2.0, 0.0}}, false},
      {"1 + x^2", {1.0, 0.0, 1.0}, {{0.0, 1.0}, {0.0, -1.0}}, false},
      {"leading coefficient not 1: 4 - 6x + 2x^2", {4.0, -6.0, 2.0}, {{1.0, 0.0}, {2.0, 0.0}}, false},
      {"x (x - 1)(x + 2): the zero root first", {0.0, -2.0, 1.0, 1.0}, {{0.0, 0.0}, {1.0, 0.0}, {-2.0, 0.0}}, false},
      {"linear 3 - 2x", {3.0, -2.0}, {{1.5, 0.0}}, false},
      {"(x-1)(x-2)(x-3)(x-4)", {24.0, -50.0, 35.0, -10.0, 1.0}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, true},
      {"(x^2+1)(x^2+4)", {4.0, 0.0, 5.0, 0.0, 1.0}, {{0, -2}, {0, -1}, {0, 1}, {0, 2}}, true},
      // (x - 0.5)(x + 3)(x^2 - 2x + 5): roots 0.5, -3, 1 +- 2i.
      {"(x-0.5)(x+3)(x^2-2x+5)", {-7.5, 15.5, -1.5, 0.5, 1.0}, {{-3, 0}, {0.5, 0}, {1, -2}, {1, 2}}, true},
      // 2 (x - 0.1)(x - 10)(x + 5)(x + 7) = 2 x^4 + 3.8 x^3 - 170.4 x^2 - 683 x + 70:
      // magnitudes two decades apart.
      {"2 (x-0.1)(x-10)(x+5)(x+7)", {70.0, -683.0, -170.4, 3.8, 2.0}, {{-7, 0}, {-5, 0}, {0.1, 0}, {10, 0}}, true},
  };
  for (const Case& c : cases) {
    const auto n = static_cast<std::int32_t>(c.c.size());
    std::vector<double> coef = c.c, re(c.c.size()), im(c.c.size()), work(c.c.size());
    std::int32_t m = -1, ier = -9;
    POLRTS(coef, n, re, im, work, m, ier);
    EXPECT_EQ(ier, 0) << c.what;
    ASSERT_EQ(m, static_cast<std::int32_t>(c.roots.size())) << c.what;
    std::vector<Root> got;
    for (std::int32_t i = 0; i < m; ++i) got.emplace_back(re[static_cast<std::size_t>(i)], im[static_cast<std::size_t>(i)]);
    if (c.any_order) std::ranges::sort(got);
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].first, c.roots[i].first, 1e-10) << c.what << " root " << i;
      EXPECT_NEAR(got[i].second, c.roots[i].second, 1e-10) << c.what << " root " << i;
    }
    // The last slot holds the deviation of the rebuilt polynomial, and the
    // work array that polynomial: the given one over its leading term.
    EXPECT_LT(re.back(), 1e-10) << c.what;
    EXPECT_EQ(im.back(), 0.0) << c.what;
    for (std::size_t i = 0; i < c.c.size(); ++i)
      EXPECT_NEAR(work[i], c.c[i] / c.c.back(), 1e-9) << c.what << " coefficient " << i;
  }
}

TEST_F(Roots, ZeroLeadingCoefficientLowersTheDegree) {
  // 2 - 3x + x^2 written with a cubic term of 0: two roots, the third slot
  // holds none, the fourth the deviation.
  std::vector<double> c{2.0, -3.0, 1.0, 0.0}, re(4), im(4), work(4);
  std::int32_t m = 0, ier = -9;
  POLRTS(c, 4, re, im, work, m, ier);
  EXPECT_EQ(ier, 0);
  ASSERT_EQ(m, 2);
  EXPECT_NEAR(re[0], 1.0, 1e-14);
  EXPECT_NEAR(re[1], 2.0, 1e-14);
  EXPECT_TRUE(std::isnan(re[2]) && std::isnan(im[2]));
  EXPECT_LT(re[3], 1e-12);
}

TEST_F(Roots, ConstantOrZeroPolynomialHasNoRoots) {
  for (const std::vector<double>& given : {std::vector<double>{5.0}, {3.0, 0.0, 0.0}, {0.0, 0.0, 0.0}}) {
    std::vector<double> c = given, re(c.size()), im(c.size()), work(c.size());
    std::int32_t m = -1, ier = 0;
    POLRTS(c, static_cast<std::int32_t>(c.size()), re, im, work, m, ier);
    EXPECT_EQ(ier, 2);
    EXPECT_EQ(m, 0);
  }
}

TEST_F(Roots, QuadraticFactorStatuses) {
  struct Case {
    const char* what;
    std::vector<double> p;
    std::int32_t status;
  };
  const Case cases[] = {
      {"all zero", {0.0, 0.0, 0.0}, -1},
      {"a constant", {4.0, 0.0}, -1},
      {"linear", {1.0, 2.0}, -2},
  };
  for (const Case& c : cases) {
    std::array<double, 4> q{};
    std::int32_t status = 9;
    QFACT(c.p, static_cast<std::int32_t>(c.p.size()), q, 100, status);
    EXPECT_EQ(status, c.status) << c.what;
  }
  // A quadratic is its own factor, normalised.
  std::array<double, 4> q{};
  std::int32_t status = 9;
  QFACT(std::vector<double>{12.0, 10.0, 2.0}, 3, q, 100, status);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(q[0], 6.0);
  EXPECT_DOUBLE_EQ(q[1], 5.0);
  // (x^2 + x + 1)(x^2 - 3x + 2) = x^4 - 2x^3 + 0x^2 - x + 2: from a start
  // near the first factor the iteration lands on it with no remainder.
  q = {0.9, 1.1, 0.0, 0.0};
  QFACT(std::vector<double>{2.0, -1.0, 0.0, -2.0, 1.0}, 5, q, 100, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(q[0], 1.0, 1e-12);
  EXPECT_NEAR(q[1], 1.0, 1e-12);
  EXPECT_NEAR(q[2], 0.0, 1e-12);
  EXPECT_NEAR(q[3], 0.0, 1e-12);
}

TEST_F(Roots, SelectionTakesTheOneReachableRoot) {
  struct Case {
    const char* what;
    std::vector<double> re, im;  // n slots; the last is not a root
    double a, b, c, d;
    std::int32_t isel;
    bool fails;
  };
  const Case cases[] = {
      {"one positive within both consumed amounts", {0.3, 2.0, 0.0}, {0.0, 0.0, 0.0}, 0.5, 0.4, 1.0, 1.0, 1, false},
      {"one negative within both produced amounts", {-0.2, 5.0, 0.0}, {0.0, 0.0, 0.0}, 1.0, 1.0, 0.3, 0.2, 1, false},
      {"negative beyond a produced amount", {-0.25, 0.1, 0.0}, {0.0, 0.0, 0.0}, 1.0, 1.0, 0.3, 0.2, 2, false},
      {"zero is reachable", {0.0, 3.0, 0.0}, {0.0, 0.0, 0.0}, 1.0, 1.0, 0.0, 0.0, 1, false},
      {"complex roots are never taken", {0.1, 0.1, 0.4}, {0.5, -0.5, 0.0}, 1.0, 1.0, 1.0, 1.0, 0, true},
      {"two admissible: the last, and failure", {0.1, 0.2, 0.0}, {0.0, 0.0, 0.0}, 1.0, 1.0, 1.0, 1.0, 2, true},
      {"the deviation slot is not a root", {0.3, 9.0, 0.0}, {0.0, 0.0, 0.0}, 1.0, 1.0, 1.0, 1.0, 1, false},
  };
  for (const Case& c : cases) {
    RSTCNT();
    std::int32_t isel = -1;
    bool fail = false;
    ROOTSEL(isel, static_cast<std::int32_t>(c.re.size()), c.re, c.im, c.a, c.b, c.c, c.d, fail);
    EXPECT_EQ(isel, c.isel) << c.what;
    EXPECT_EQ(fail, c.fails) << c.what;
    EXPECT_EQ(NERRS(), c.fails ? 1 : 0) << c.what;
  }
}

TEST_F(Roots, SelectionFailureIsWrittenWithTheCount) {
  const std::vector<double> re{0.1, 0.2, 0.0}, im{0.0, 0.0, 0.0};
  std::int32_t isel = 0;
  bool fail = false;
  ROOTSEL(isel, 3, re, im, 1.0, 1.0, 1.0, 1.0, fail);
  EXPECT_EQ(messages(), " ERROR: NUMBER OF SOLUTIONS=            2\r\n");
  EXPECT_EQ(NERRS(), 1);
}

}  // namespace
}  // namespace vorcalc
