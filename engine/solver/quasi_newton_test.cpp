#include "engine/solver/quasi_newton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::SolverFiles;

// The minimiser's work areas for n variables.
struct Work {
  std::vector<double> h, z, w;
  explicit Work(std::size_t n) : h(n * (n + 1) / 2), z(n), w(3 * n) {}
};

struct Search {
  std::vector<double> x;
  double f = 0.0;
  std::int32_t ifail = -1;
  std::vector<std::vector<double>> points;  // every evaluation, in order
};

template <class F>
Search minimise(F fun, std::vector<double> start, std::int32_t nround, std::int32_t maxfn = 1000) {
  Search r;
  r.x = std::move(start);
  Work work(r.x.size());
  const Objective objective = [&](std::span<const double> x, double& f) {
    r.points.emplace_back(x.begin(), x.end());
    f = fun(x);
    return true;
  };
  QNMIN(objective, static_cast<std::int32_t>(r.x.size()), nround, maxfn, r.x, work.h, work.z, r.f, work.w, r.ifail);
  return r;
}

std::vector<std::string> records(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

using QuasiNewton = SolverFiles;

// Minima known in closed form; the point must come within 10^-NROUND
// (relative to the variable's size, as the minimiser measures steps).
TEST_F(QuasiNewton, ReachesAnalyticMinima) {
  struct Case {
    const char* what;
    double (*fun)(std::span<const double>);
    std::vector<double> start, minimum;
    double f_min;
    std::int32_t nround;
  };
  const Case cases[] = {
      {"quadratic, N = 2",
       [](std::span<const double> x) { return std::pow(x[0] - 1.5, 2) + 4.0 * std::pow(x[1] + 2.0, 2) + 3.0; },
       {0.0, 0.0}, {1.5, -2.0}, 3.0, 7},
      {"quadratic with a cross term, N = 3",
       [](std::span<const double> x) {
         const double a = x[0] - 1.0, b = x[1] - 2.0, c = x[2] + 0.5;
         return a * a + 2.0 * b * b + 3.0 * c * c + a * b - 1.0;
       },
       {0.3, -1.0, 2.0}, {1.0, 2.0, -0.5}, -1.0, 7},
      {"Rosenbrock, N = 2",
       [](std::span<const double> x) { return 100.0 * std::pow(x[1] - x[0] * x[0], 2) + std::pow(1.0 - x[0], 2); },
       {-1.2, 1.0}, {1.0, 1.0}, 0.0, 6},
      {"N = 1",
       [](std::span<const double> x) { return std::pow(x[0] - 3.0, 2) + 2.0; },
       {0.0}, {3.0}, 2.0, 8},
  };
  for (const Case& c : cases) {
    const Search r = minimise(c.fun, c.start, c.nround);
    const double tol = std::pow(10.0, -c.nround);
    EXPECT_EQ(r.ifail, 0) << c.what;
    for (std::size_t i = 0; i < c.minimum.size(); ++i)
      EXPECT_NEAR(r.x[i], c.minimum[i], tol * std::max(std::fabs(c.minimum[i]), 0.1) * 10.0) << c.what << " x" << i;
    EXPECT_NEAR(r.f, c.f_min, tol) << c.what;
    EXPECT_EQ(r.f, c.fun(r.x)) << c.what << ": F is the value at X";
    EXPECT_LT(r.points.size(), 1000u) << c.what;
  }
}

// A constant: zero forward gradient, zero direction, central gradient,
// zero again: 1 + N + 2N evaluations and the monitor lines of iterations
// 0 and 1, each " " k(I3) " " -f0(G11.5) and 8 blanks.
TEST_F(QuasiNewton, ConstantFunctionEndsAtOnce) {
  struct Case {
    double value;
    std::size_t n;
    const char* shown;  // -value in G11.5, checked against gfortran
  };
  const Case cases[] = {
      {-0.40123456, 1, "0.40123    "},
      {8888.8, 2, "-8888.8    "},
      {-1.5e-7, 3, "0.15000E-06"},
  };
  for (const Case& c : cases) {
    SetUp();
    const Search r = minimise([&](std::span<const double>) { return c.value; }, std::vector<double>(c.n, 0.5), 14);
    EXPECT_EQ(r.ifail, 0);
    EXPECT_EQ(r.points.size(), 1 + 3 * c.n);
    EXPECT_EQ(r.x, std::vector<double>(c.n, 0.5));
    const std::string pad(8, ' ');
    EXPECT_EQ(records(messages()),
              (std::vector<std::string>{"   0 " + std::string(c.shown) + pad, "   1 " + std::string(c.shown) + pad}));
  }
}

// A function that keeps falling: the first trial is the full direction
// (x = 1), then every extrapolation doubles the step (x = 2, 4, 8, ...)
// until the evaluation limit stops the search. Start, one forward
// difference and the trial are 3 evaluations; the 17 doublings up to the
// limit of 20 end at 2^17.
TEST_F(QuasiNewton, EvaluationLimitInTheLineSearchKeepsTheBestPoint) {
  const Search r = minimise([](std::span<const double> x) { return -x[0]; }, {0.0}, 8, 20);
  EXPECT_EQ(r.ifail, 131);
  EXPECT_EQ(r.points.size(), 20u);
  EXPECT_EQ(r.x[0], 131072.0);
  EXPECT_EQ(r.f, -131072.0);
  EXPECT_EQ(r.points[2][0], 1.0);
}

// The evaluation limit also stops a search that is not yet in a line
// search, at the test of the iteration start: 1 + N = 3 evaluations.
TEST_F(QuasiNewton, EvaluationLimitAtTheIterationStart) {
  const Search r = minimise([](std::span<const double> x) { return x[0] * x[0] + x[1] * x[1]; }, {1.0, 1.0}, 8, 3);
  EXPECT_EQ(r.ifail, 131);
  EXPECT_EQ(r.points.size(), 3u);
  EXPECT_EQ(r.x, (std::vector<double>{1.0, 1.0}));
  EXPECT_EQ(r.f, 2.0);
}

// A component of 0 gets the difference step sqrt(C) x 0.1, not 0; a
// component of 4 gets sqrt(C) x 4. sqrt(1.45519152284E-11) =
// 3.8146972656e-6 (just above 2^-18).
TEST_F(QuasiNewton, DifferenceStepsOfZeroAndLargeComponents) {
  const Search r = minimise([](std::span<const double> x) { return std::pow(x[0] - 1.0, 2) + std::pow(x[1] - 1.0, 2); },
                         {0.0, 4.0}, 6);
  ASSERT_GE(r.points.size(), 3u);
  EXPECT_NEAR(r.points[1][0], 3.8146972656e-7, 1e-16);
  EXPECT_EQ(r.points[1][1], 4.0);
  EXPECT_EQ(r.points[2][0], 0.0);
  EXPECT_NEAR(r.points[2][1] - 4.0, 4.0 * 3.8146972656e-6, 1e-15);
}

// A value that is not a number is never taken as lower: the search keeps
// the last real point and ends.
TEST_F(QuasiNewton, NotANumberIsNeverLower) {
  const Search r = minimise(
      [](std::span<const double> x) { return x[0] > 0.5 ? std::nan("") : std::pow(x[0] - 2.0, 2); }, {0.0}, 8);
  EXPECT_LE(r.x[0], 0.5);
  EXPECT_FALSE(std::isnan(r.f));
  EXPECT_EQ(r.f, std::pow(r.x[0] - 2.0, 2));
}

// An evaluation that reports failure ends the search at once with the
// best point so far.
TEST_F(QuasiNewton, FailedEvaluationEndsTheSearch) {
  int calls = 0;
  std::vector<double> x{0.0};
  Work work(1);
  double f = 0.0;
  std::int32_t ifail = -1;
  QNMIN([&](std::span<const double> p, double& v) {
          v = std::pow(p[0] - 3.0, 2);
          return ++calls < 4;
        },
        1, 8, 1000, x, work.h, work.z, f, work.w, ifail);
  // Start 0 (f 9), one forward difference (g just above -6), the full
  // step to just below 6 (lower: accepted), then the failed extrapolation.
  EXPECT_EQ(calls, 4);
  EXPECT_NEAR(x[0], 6.0, 1e-6);
  EXPECT_LT(x[0], 6.0);
  EXPECT_EQ(f, std::pow(x[0] - 3.0, 2));
}

// The factors of B + sigma z z' against the dense sum, for random
// positive definite B: updates, downdates that keep B positive definite,
// and the BFGS pair (a downdate with the rank flag negated, then an
// update restoring it).
struct Dense {
  std::size_t n;
  std::vector<double> a;
  double& operator()(std::size_t i, std::size_t j) { return a[i * n + j]; }
};

Dense product(const std::vector<double>& h, std::size_t n) {
  Dense b{n, std::vector<double>(n * n)};
  const auto L = [&](std::size_t j, std::size_t i) {
    return j == i ? 1.0 : j < i ? 0.0 : h[j * (j + 1) / 2 + i];
  };
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      for (std::size_t k = 0; k < n; ++k) b(i, j) += L(i, k) * h[k * (k + 1) / 2 + k] * L(j, k);
  return b;
}

// x' B^-1 x by the factors.
double inverse_form(const std::vector<double>& h, std::size_t n, std::vector<double> x) {
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < i; ++j) x[i] -= h[i * (i + 1) / 2 + j] * x[j];
  double s = 0.0;
  for (std::size_t i = 0; i < n; ++i) s += x[i] * x[i] / h[i * (i + 1) / 2 + i];
  return s;
}

TEST(FactorUpdate, MatchesTheDenseModification) {
  std::mt19937 gen(51);
  std::uniform_real_distribution<double> u(-1.0, 1.0), pos(0.5, 3.0);
  for (int trial = 0; trial < 60; ++trial) {
    const std::size_t n = 2 + static_cast<std::size_t>(trial % 5);
    std::vector<double> h(n * (n + 1) / 2);
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < i; ++j) h[i * (i + 1) / 2 + j] = u(gen);
      h[i * (i + 1) / 2 + i] = pos(gen);
    }
    std::vector<double> z(n), w(n);
    for (double& v : z) v = u(gen);
    // Thirds: updates, downdates to half the room left, BFGS pairs.
    const int kind = trial % 3;
    Dense want = product(h, n);
    std::int32_t ir = static_cast<std::int32_t>(n);
    if (kind < 2) {
      const double sigma = kind == 0 ? pos(gen) : -0.5 / inverse_form(h, n, z);
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) want(i, j) += sigma * z[i] * z[j];
      LDLUPD(h, static_cast<std::int32_t>(n), z, sigma, w, ir, 0.0);
    } else {
      // B s with s = z; y with s'y > 0.
      std::vector<double> bs(n), y(n);
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) bs[i] += want(i, j) * z[j];
      double sbs = 0.0, sy = 0.0;
      for (std::size_t i = 0; i < n; ++i) sbs += z[i] * bs[i];
      for (std::size_t i = 0; i < n; ++i) y[i] = bs[i] * pos(gen) + 0.1 * u(gen);
      for (std::size_t i = 0; i < n; ++i) sy += z[i] * y[i];
      if (sy <= 0.0) continue;
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) want(i, j) += -bs[i] * bs[j] / sbs + y[i] * y[j] / sy;
      ir = -ir;
      std::vector<double> z1 = bs;
      LDLUPD(h, static_cast<std::int32_t>(n), z1, -1.0 / sbs, w, ir, 0.0);
      ir = -ir;
      LDLUPD(h, static_cast<std::int32_t>(n), y, 1.0 / sy, w, ir, 0.0);
    }
    const Dense got = product(h, n);
    for (std::size_t i = 0; i < n * n; ++i)
      EXPECT_NEAR(got.a[i], want.a[i], 1e-9 * (1.0 + std::fabs(want.a[i]))) << "trial " << trial;
    EXPECT_EQ(ir, static_cast<std::int32_t>(n)) << "trial " << trial;
    for (std::size_t i = 0; i < n; ++i) EXPECT_GT(h[i * (i + 1) / 2 + i], 0.0) << "trial " << trial;
  }
}

// One variable: D + sigma z^2, and a pivot that would fall to 0 or below
// becomes 0 with no positive pivot left.
TEST(FactorUpdate, OneVariable) {
  struct Case {
    double d, z, sigma, d_after;
    std::int32_t ir_after;
  };
  const Case cases[] = {{2.0, 3.0, 0.5, 6.5, 1}, {2.0, 1.0, -1.0, 1.0, 1}, {2.0, 1.0, -2.0, 0.0, 0},
                        {2.0, 2.0, -1.0, 0.0, 0}};
  for (const Case& c : cases) {
    std::vector<double> h{c.d}, z{c.z}, w(1);
    std::int32_t ir = 1;
    LDLUPD(h, 1, z, c.sigma, w, ir, 0.0);
    EXPECT_EQ(h[0], c.d_after);
    EXPECT_EQ(ir, c.ir_after);
  }
}

}  // namespace
}  // namespace vorcalc
