#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/base/marker.h"
#include "engine/water_if97/limits.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region3.h"
#include "engine/water_if97/region4.h"
#include "engine/water_if97/saturation.h"
#include "engine/water_if97/solvers.h"

namespace vorcalc::saturation_test {
namespace {

constexpr double kTol = 1e-8;

TEST(If97Saturation, QuotedValuesBelowAndAbove623K) {
  EXPECT_NEAR(PS4T(373.15), 0.1014179779, 0.5e-10);
  EXPECT_NEAR(H4TX(0, 373.15, kTol), 419.0991550, 0.5e-7);
  EXPECT_NEAR(S4TX(1, 373.15, kTol), 7.354077051, 0.5e-9);
  EXPECT_NEAR(V4TX(1, 373.15, kTol), 1.671860601, 0.5e-9);
  EXPECT_NEAR(S4TX(0, 630, kTol), 3.869650, 0.5e-6);
  EXPECT_NEAR(V4TX(1, 630, kTol), 0.007524767, 0.5e-9);
}

TEST(If97Saturation, MixtureIsLinearInTheVapourFraction) {
  for (double T : {300.0, 500.0, 623.15, 630.0, 645.0}) {
    const double hl = H4TX(0, T, kTol), hv = H4TX(1, T, kTol);
    EXPECT_NEAR(H4TX(0.5, T, kTol), 0.5 * (hl + hv), 1e-9 * hv) << T;
    const double vl = V4TX(0, T, kTol), vv = V4TX(1, T, kTol);
    EXPECT_NEAR(V4TX(2, T, kTol), 2 * vv - vl, 1e-12 * vv) << T;
    EXPECT_NEAR(U4TX(0.25, T, kTol), U4TX(0, T, kTol) + 0.25 * (U4TX(1, T, kTol) - U4TX(0, T, kTol)), 1e-9 * hv);
  }
}

TEST(If97Saturation, Regions1And2UpTo623KRegion3Above) {
  const double T = 623.15, ps = PS4T(T);
  EXPECT_EQ(H4TX(0, T, kTol), H1PT(ps, T));
  EXPECT_EQ(S4TX(1, T, kTol), S2PT(ps, T));
  EXPECT_EQ(U4TX(1, T, kTol), U2PT(ps, T));
  EXPECT_EQ(V4TX(0, T, kTol), V1PT(ps, T));
  for (double t : {623.16, 630.0, 640.0, 645.0, 647.0}) {
    const double p = PS4T(t);
    const SaturatedVolumes v = saturated_volumes3(t, p, kTol);
    EXPECT_LT(v.liquid, C97VC()) << t;
    EXPECT_GT(v.vapour, C97VC()) << t;
    EXPECT_NEAR(P3VT(v.liquid, t), p, kTol * p) << t;
    EXPECT_NEAR(P3VT(v.vapour, t), p, kTol * p) << t;
    EXPECT_EQ(H4TX(0, t, kTol), H3VT(v.liquid, t));
    EXPECT_EQ(S4TX(1, t, kTol), S3VT(v.vapour, t));
  }
}

// The saturated volumes as the fixture finds them on its own: every sign
// change of P3VT(v, T) - ps on a fine grid between the start volumes of the
// two sides, the outer two bisected down to the last bit. Near the critical
// point the three roots lie within a few 1e-5 m3/kg; the grid step is a
// hundred times finer.
struct ExactSaturation {
  double liquid = 0.0;
  double vapour = 0.0;
};

double bisect_volume(double T, double ps, double lo, double hi) {
  const bool lo_above = P3VT(lo, T) > ps;
  while (true) {
    const double mid = 0.5 * (lo + hi);
    if (mid == lo || mid == hi) return mid;
    ((P3VT(mid, T) > ps) == lo_above ? lo : hi) = mid;
  }
}

ExactSaturation exact_saturation(double T) {
  const double ps = PS4T(T);
  constexpr int kSteps = 40000;
  const double v0 = 0.0013;
  const double ratio = std::pow(0.0089 / v0, 1.0 / kSteps);
  double first_lo = 0, first_hi = 0, last_lo = 0, last_hi = 0;
  double v = v0;
  bool above = P3VT(v, T) > ps;
  for (int i = 0; i < kSteps; ++i) {
    const double next = v * ratio;
    const bool next_above = P3VT(next, T) > ps;
    if (next_above != above) {
      if (first_hi == 0) {
        first_lo = v;
        first_hi = next;
      }
      last_lo = v;
      last_hi = next;
    }
    v = next;
    above = next_above;
  }
  return {bisect_volume(T, ps, first_lo, first_hi), bisect_volume(T, ps, last_lo, last_hi)};
}

TEST(If97Saturation, NearTheCriticalPointThePhasesAreTheOuterRoots) {
  std::vector<double> temperatures{647.00, 647.015, 647.02, 647.05, 647.09, 647.095};
  for (double p : {22.046, 22.060}) temperatures.push_back(TS4P(p));
  for (double T : temperatures) {
    const ExactSaturation exact = exact_saturation(T);
    ASSERT_LT(exact.liquid, exact.vapour) << T;
    EXPECT_NEAR(V4TX(0, T, kTol), exact.liquid, 1e-6 * exact.liquid) << T;
    EXPECT_NEAR(V4TX(1, T, kTol), exact.vapour, 1e-6 * exact.vapour) << T;
    const double hl = H3VT(exact.liquid, T);
    const double hv = H3VT(exact.vapour, T);
    EXPECT_NEAR(H4TX(0, T, kTol), hl, 1e-6 * hl) << T;
    EXPECT_NEAR(H4TX(1, T, kTol), hv, 1e-6 * hv) << T;
    // A wet state just inside the true vapour end is wet, with its quality.
    const double h = hv - 0.01 * (hv - hl);
    double a = 0, b = 0;
    std::int32_t region = 0;
    ST97TH(T, h, kTol, a, b, region);
    EXPECT_EQ(region, 4) << T;
    EXPECT_NEAR(a, 0.99, 1e-5) << T;
  }
}

// Over the whole region 3 stretch of the saturation line, and densely in
// its last half kelvin, the saturated volumes are the outer roots found by
// a scan and bisection, to within ten times the tolerance of the search.
TEST(If97Saturation, SaturatedVolumesAbove623KOnADenseGrid) {
  std::vector<double> temperatures;
  for (int i = 0; i <= 30; ++i) temperatures.push_back(C97T13() + 0.05 + (C97TC() - 0.55 - C97T13()) * i / 30.0);
  for (int i = 0; i <= 25; ++i) temperatures.push_back(C97TC() - 0.5 + 0.0196 * i);
  for (double T : temperatures) {
    const ExactSaturation exact = exact_saturation(T);
    EXPECT_NEAR(V4TX(0, T, kTol), exact.liquid, 1e-7 * exact.liquid) << T;
    EXPECT_NEAR(V4TX(1, T, kTol), exact.vapour, 1e-7 * exact.vapour) << T;
  }
}

TEST(If97Saturation, PressureAndTemperatureJustOffTheLineNearTheCriticalPointGiveTheStablePhase) {
  // Compressed liquid lies below v', superheated vapour above v'', both
  // with the given pressure; the unstable root between them is no state.
  for (double T : {647.02, 647.05, 647.09}) {
    const ExactSaturation exact = exact_saturation(T);
    for (double f : {1 + 1e-7, 1 + 1e-5, 1 - 1e-7, 1 - 1e-5}) {
      const double p = PS4T(T) * f;
      double a = 0, b = 0;
      std::int32_t region = 0;
      ST97PT(p, T, kTol, a, b, region);
      ASSERT_EQ(region, 3) << T << " " << f;
      EXPECT_NEAR(P3VT(a, T), p, 1e-9 * p) << T << " " << f;
      if (f > 1) {
        EXPECT_LT(a, exact.liquid) << T << " " << f;
      } else {
        EXPECT_GT(a, exact.vapour) << T << " " << f;
      }
    }
  }
}

TEST(If97Saturation, ThePhasesMeetContinuouslyAtTheCriticalPoint) {
  // Over the last 6 mK in steps of 1 uK v' rises and v'' falls without a
  // jump, also where the saturation pressure passes just above the vapour
  // side of the loop (from about 647.09597 K); at the critical temperature
  // they meet within 0.1 %.
  double liquid = V4TX(0, 647.09, kTol);
  double vapour = V4TX(1, 647.09, kTol);
  for (int i = 1; i <= 6000; ++i) {
    const double T = 647.09 + 1e-6 * i;
    const double l = V4TX(0, T, kTol);
    const double v = V4TX(1, T, kTol);
    EXPECT_GE(l, liquid) << T;
    EXPECT_LE(v, vapour) << T;
    EXPECT_LE(l, v) << T;
    EXPECT_LT((l - liquid) + (vapour - v), 0.001 * C97VC()) << T;
    liquid = l;
    vapour = v;
  }
  EXPECT_NEAR(V4TX(0, C97TC(), kTol), V4TX(1, C97TC(), kTol), 0.001 * C97VC());
}

TEST(If97Saturation, HeatCapacityAndSpeedOfSoundOnlyAtSaturatedEnds) {
  for (double T : {400.0, 640.0}) {
    EXPECT_EQ(CP4TX(0.5, T, kTol), UNDEF());
    EXPECT_EQ(W4TX(0.5, T, kTol), UNDEF());
    EXPECT_EQ(CP4TX(0.0000011, T, kTol), UNDEF());
    EXPECT_EQ(W4TX(0.9999989, T, kTol), UNDEF());
  }
  const double ps = PS4T(400);
  EXPECT_EQ(CP4TX(0.000001, 400, kTol), CP1PT(ps, 400));
  EXPECT_EQ(CP4TX(0.999999, 400, kTol), CP2PT(ps, 400));
  EXPECT_EQ(W4TX(0, 400, kTol), W1PT(ps, 400));
  EXPECT_EQ(W4TX(1, 400, kTol), W2PT(ps, 400));
  // Above 623.15 K at the mixture volume of the given fraction.
  EXPECT_EQ(CP4TX(0, 640, kTol), CP3VT(V4TX(0, 640, kTol), 640));
  EXPECT_EQ(W4TX(0.999999, 640, kTol), W3VT(V4TX(0.999999, 640, kTol), 640));
}

TEST(If97Saturation, StartVolumesReachTheCriticalVolumeNearTheCriticalPoint) {
  EXPECT_LT(liquid_starts3(641.42).v2, C97VC());
  EXPECT_EQ(liquid_starts3(641.43).v2, C97VC());
  EXPECT_GT(vapour_starts3(647.04).v1, C97VC());
  EXPECT_EQ(vapour_starts3(647.05).v1, C97VC());
  EXPECT_EQ(liquid_starts3(647.096).v1, C97VL0());
  EXPECT_EQ(vapour_starts3(647.096).v2, C97VV0());
}

}  // namespace
}  // namespace vorcalc::saturation_test
