// Phase split, cubic roots, cube root and the fatal stop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/refmix/numerics.h"
#include "engine/refmix/test_fixture.h"
#include "platform/runtime/stop.h"

namespace vorcalc::refmix {
namespace {

class Numerics : public RefmixTest {};

// The outputs of one RRFLSH call; flag starts at -1 so that a flag RRFLSH never set shows up.
struct Split {
  Composition xv{}, xl{};
  double sv = 0, sl = 0, beta = 0;
  std::int32_t flag = -1;
};

// Sets REFMIX.SETUP.NC because RRFLSH takes its component count from there, not from an argument.
// beta goes in as the start value and comes back as the result.
Split split(int nc, const Composition& z, const Composition& k, double beta, double eps = 1e-10) {
  REFMIX.SETUP.NC = nc;
  Split s;
  s.beta = beta;
  RRFLSH(z, k, s.xv, s.xl, s.sv, s.sl, s.beta, eps, s.flag);
  return s;
}

// sum z (K - 1)/(beta + (1 - beta) K) with beta the liquid fraction: zero
// at the split (the Rachford-Rice function written from x and y).
double residual(int nc, const Composition& z, const Composition& k, double beta) {
  double g = 0;
  for (int i = 0; i < nc; ++i) g += z[i] * (k[i] - 1) / (beta + (1 - beta) * k[i]);
  return g;
}

TEST_F(Numerics, RrflshClosedFormsAndLimits) {
  struct Case {
    const char* what;
    int nc;
    Composition z, k;
    double beta_in, beta;
    std::int32_t flag;
  };
  // Two components z = (0.5, 0.5), K = (2, 0.5): x = z/(beta + (1 - beta) K)
  // sums to 1 at beta = 0.5. K = (3, 0.9): the root of the split function
  // lies at beta = -3.75 (by hand: r = (-2/3, 1/9)).
  const Case cases[] = {
      {"all K = 1 keep beta", 2, {0.5, 0.5}, {1, 1}, 0.3, 0.3, kSplitInside},
      {"all K = 1 outside [0, 1]", 2, {0.5, 0.5}, {1, 1}, 1.5, 0.5, kSplitInside},
      {"two inside", 2, {0.5, 0.5}, {2, 0.5}, 0.1, 0.5, kSplitInside},
      {"two below 0", 2, {0.5, 0.5}, {3, 0.9}, 0.5, -3.75, kSplitBelow},
      {"zero fraction carried", 3, {0.5, 0.5, 0}, {2, 0.5, 7}, 0.1, 0.5, kSplitInside},
      {"vapour only", 2, {0.5, 0.5}, {2, 1}, 0.5, 0, kSplitVapour},
      {"liquid only", 2, {0.5, 0.5}, {0.5, 1}, 0.5, 1, kSplitLiquid},
  };
  // The K = 1 cases show the start value kept when it lies in (0, 1), and 0.5 returned otherwise.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Split s = split(c.nc, c.z, c.k, c.beta_in);
    EXPECT_EQ(s.flag, c.flag);
    EXPECT_NEAR(s.beta, c.beta, 1e-14);
    for (int i = 0; i < c.nc; ++i) {
      // In a single-phase result the feed is the whole of one phase. The other phase is the
      // incipient one, z/K or z K.
      if (c.flag == kSplitVapour) {
        EXPECT_EQ(s.xv[i], c.z[i]);
        EXPECT_DOUBLE_EQ(s.xl[i], c.z[i] / c.k[i]);
      } else if (c.flag == kSplitLiquid) {
        EXPECT_EQ(s.xl[i], c.z[i]);
        EXPECT_DOUBLE_EQ(s.xv[i], c.z[i] * c.k[i]);
      } else {
        // Below 0 or inside (0, 1), only y = K x is checked here. The sums of 1 are checked only
        // for an inside split.
        EXPECT_NEAR(s.xv[i], c.k[i] * s.xl[i], 1e-15);
      }
    }
    if (c.flag == kSplitInside) {
      EXPECT_NEAR(s.sv, 1, 1e-14);
      EXPECT_NEAR(s.sl, 1, 1e-14);
    }
  }
  // A component with z = 0 gets x = y = 0 even with K = 7, and leaves beta at the two-component
  // value 0.5.
  const Split carried = split(3, {0.5, 0.5, 0}, {2, 0.5, 7}, 0.1);
  EXPECT_EQ(carried.xv[2], 0);
  EXPECT_EQ(carried.xl[2], 0);
  // At beta = 0.5, x = (0.5/1.5, 0.5/0.75) = (1/3, 2/3), which sums to 1; y = K x = (2/3, 1/3).
  const Split two = split(2, {0.5, 0.5}, {2, 0.5}, 0.1);
  EXPECT_NEAR(two.xv[0], 2.0 / 3, 1e-15);
  EXPECT_NEAR(two.xl[0], 1.0 / 3, 1e-15);
}

TEST_F(Numerics, RrflshRootsOfThreeAndMoreComponents) {
  struct Case {
    const char* what;
    int nc;
    Composition z, k;
    double beta_in, eps;
    std::int32_t flag;
  };
  // With three or more components no closed-form beta is compared. Each result is checked through
  // the residual instead. "four, no start" passes 2.0, outside (0, 1), so RRFLSH must pick its own
  // start and still reach the root.
  const Case cases[] = {
      {"three, closed form", 3, {0.3, 0.3, 0.4}, {3, 1.2, 0.3}, 0.5, 1e-10, kSplitInside},
      {"four, inside", 4, {0.25, 0.25, 0.25, 0.25}, {4, 1.5, 0.6, 0.2}, 0.5, 1e-10, kSplitInside},
      {"four, no start", 4, {0.25, 0.25, 0.25, 0.25}, {4, 1.5, 0.6, 0.2}, 2.0, 1e-10,
       kSplitInside},
      {"five, inside", 5, {0.1, 0.2, 0.3, 0.2, 0.2}, {6, 2, 1.1, 0.5, 0.05}, 0.2, 1e-10,
       kSplitInside},
      {"four, negative flash", 4, {0.25, 0.25, 0.25, 0.25}, {5, 3, 2, 0.9}, 0.5, 1e-10,
       kSplitBelow},
      {"four, above 1", 4, {0.25, 0.25, 0.25, 0.25}, {1.1, 0.5, 0.3, 0.2}, 0.5, 1e-10,
       kSplitAbove},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Split s = split(c.nc, c.z, c.k, c.beta_in, c.eps);
    EXPECT_EQ(s.flag, c.flag);
    EXPECT_NEAR(residual(c.nc, c.z, c.k, s.beta), 0, 1e-9);
    if (c.flag == kSplitInside) {
      EXPECT_GT(s.beta, 0);
      EXPECT_LT(s.beta, 1);
      EXPECT_NEAR(s.sv, 1, 1e-8);
      EXPECT_NEAR(s.sl, 1, 1e-8);
    }
    if (c.flag == kSplitBelow) {
      EXPECT_LT(s.beta, 0);
    }
    if (c.flag == kSplitAbove) {
      EXPECT_GT(s.beta, 1);
    }
  }
}

TEST_F(Numerics, RrflshStopsAfterFifteenPasses) {
  // A tolerance no step can meet: the last beta is returned with its
  // compositions and the flag.
  const Composition z{0.25, 0.25, 0.25, 0.25}, k{4, 1.5, 0.6, 0.2};
  // No step can meet eps = -1, so the iteration runs out its passes. The last beta must still
  // satisfy the residual, with xv = z/(1 + beta(1/K - 1)), which equals K x.
  const Split s = split(4, z, k, 0.5, -1.0);
  EXPECT_EQ(s.flag, kSplitNoConvergence);
  EXPECT_NEAR(residual(4, z, k, s.beta), 0, 1e-9);
  EXPECT_NEAR(s.xv[0], z[0] / (1 + s.beta * (1 / k[0] - 1)), 1e-15);
}

TEST_F(Numerics, CubicRoots) {
  struct Case {
    const char* what;
    double A, B, C;
    double x1, x2, x3;
    std::int32_t nroot;
  };
  // The cases cover three distinct roots, one real root (x^3 - 1, with all three outputs equal to
  // 1), and a double root above and below the single one.
  const Case cases[] = {
      {"(x-1)(x-2)(x-3)", -6, 11, -6, 1, 2, 3, 3},
      {"x^3 - 1", 0, 0, -1, 1, 1, 1, 1},
      {"(x-1)^2 (x+2)", 0, -3, 2, -2, 1, 1, 3},
      {"(x+1)^2 (x-2)", 0, -3, -2, -1, -1, 2, 3},
      {"(x+0.5)(x-0.25)(x-4)", -3.75, -1.125, 0.5, -0.5, 0.25, 4, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double x1 = 0, x2 = 0, x3 = 0;
    std::int32_t n = 0;
    CUBRTS(c.A, c.B, c.C, x1, x2, x3, n);
    EXPECT_EQ(n, c.nroot);
    EXPECT_NEAR(x1, c.x1, 1e-12);
    EXPECT_NEAR(x2, c.x2, 1e-12);
    EXPECT_NEAR(x3, c.x3, 1e-12);
  }
  // -8 must give exactly -2; the other values are compared within a tolerance.
  EXPECT_EQ(CBRTSG(-8.0), -2.0);
  EXPECT_NEAR(CBRTSG(27.0), 3.0, 1e-15);
  EXPECT_NEAR(CBRTSG(-0.001), -0.1, 1e-16);
  EXPECT_EQ(CBRTSG(0.0), 0.0);
}

// The stop hook stores the stop text here so the test can read it after the throw.
std::string g_stop_text;
void remember_stop(std::string_view text) { g_stop_text = text; }

TEST_F(Numerics, ErrwrnStopsForAnErrorAndOnlyWritesForAWarning) {
  g_stop_text.clear();
  corvane::runtime::set_stop_hook(remember_stop);
  ERRWRN(-1, "A WARNING TEXT");
  EXPECT_TRUE(g_stop_text.empty());
  // IERR = 0 already counts as an error: ERRWRN calls the hook with the stop text and then throws
  // RunStopped.
  EXPECT_THROW(ERRWRN(0, "AN ERROR TEXT"), corvane::runtime::RunStopped);
  EXPECT_EQ(g_stop_text, "FATAL ERROR DETECTED IN *ERRWRN*");
  // The hook is cleared so that later tests do not record into g_stop_text.
  corvane::runtime::set_stop_hook(nullptr);
  // Both texts are written with a leading blank, the error text before the run stops.
  EXPECT_EQ(lines(), (std::vector<std::string>{" A WARNING TEXT", " AN ERROR TEXT"}));
}

}  // namespace
}  // namespace vorcalc::refmix
