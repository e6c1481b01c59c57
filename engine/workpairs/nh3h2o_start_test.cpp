#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/numeric.h"
#include "engine/workpairs/nh3h2o_start.h"
#include "engine/workpairs/nh3h2o_test_messages.h"

namespace vorcalc {
namespace {

using corvane::runtime::f32;

using NH3H2OStartValues = NH3H2OMessages;

// One row per code. Expected values by hand from the estimator's curves;
// L = log10(pr), L1 = -1.69897, L2 = -0.30103, L3 = 0.69897 (single),
// a = (L - L1)/(L3 - L1), b = (L - L1)/(L2 - L1), c = (L - L2)/(L3 - L2).
//
//  code 1, Tr 3.5, pr 0.5: a = 0.582975, u = 4.2 - 1.81 a = 3.144815,
//          g = 10/3.5 <= u, l = 3 - 1.14 a = 2.335408,
//          y = 0.5 (g - l)/(u - l) = 0.3222947
//  code 1, Tr 3.0, pr 0.5: g > u, y = 0.5 + 0.5 (g - u)/((4.72 - 1.96 a) - u) = 0.7179137
//  code 1, Tr 10 / 1.5: y below 0 and above 1 become 0.0001 and 0.9999
//  code 2, pr 0.5, yG 0.5: m = (0.1875 0.5 + 0.075) 0.5 = 0.084375
//  code 2, pr 0.5, yG 0.9: m = (17.6472 0.9 - 29.4) 0.9 + 12.406 = 0.240232
//  code 2, pr 0.1, yG 0.5: b = 0.5, l = 0.034375, l + b (m - l) = 0.059375
//  code 2, pr 20, yG 0.9: c = 1.602060, h = 0.409996, m + c (h - m) = 0.5122041
//  code 2, pr 0.1, yG 0.9999995: 1 - 10^(-1.8 L - 3.742) = 0.9885712
//  code 2, pr 1000, yG 0.999999: 1 - 10^-9.142 lies above yG: yG - 1e-6
//  code 3, pr 0.5, yL 0.2: m = (-12.2222 0.2 + 6.83333) 0.2 = 0.877778
//  code 3, pr 0.5, yL 0.5: m = (0.5 - 0.44)/56 + 0.99 = 0.9910714
//  code 3, pr 0.02 (held), yL 0.1: l = (-32.5 0.1 + 11.25) 0.1 = 0.8
//  code 3, pr 5, yL 0.3: h = (-4.625 0.3 + 4.075) 0.3 = 0.80625
//  code 3, pr 0.1, yL 0.3: l = 0.99, m = 0.9500058, l + b (m - l) = 0.9700029
//  code 3, pr 0.1, yL 0.99: 0.99 > 1 - 10^-1.942 = 0.98857: 0.999999
//  code 4, yL 0.3: TH = (1.2 0.3 - 3) 0.3 + 5.4315 = 4.6395 at pr 5,
//          TL = (1.28 0.3 - 2.48) 0.3 + 3.2815 = 2.6527 at pr 0.02 (held);
//          at pr 0.1: 10/Tr = 10/TL + a (10/TH - 10/TL), Tr = 3.0310525
//  code 5, yL 0, Tr 4: log10 pr = L1 + (L3 - L1)(10/4 - 10/TL)/(10/TH - 10/TL),
//          TH = 5.4315, TL = 3.2815: pr = 0.2450045
//  code 6, yG 0.9, Tr 3.6: TdH = 4.3573339, TdL = 2.9357931: pr = 0.4541068
TEST_F(NH3H2OStartValues, EveryCode) {
  enum Out { kTr, kPr, kYL, kYG };
  struct Case {
    int code;
    double Tr, pr, yL, yG;
    Out out;
    double expected, tolerance;
  };
  const Case cases[] = {
      {1, 3.5, 0.5, 0, 0, kYL, 0.3222947, 1e-7},
      {1, 3.0, 0.5, 0, 0, kYL, 0.7179137, 1e-7},
      {1, 10.0, 0.5, 0, 0, kYL, 0.0001, 0},
      {1, 1.5, 0.5, 0, 0, kYL, 0.9999, 0},
      {2, 0, 0.5, 0, 0.5, kYL, 0.084375, 1e-12},
      {2, 0, 0.5, 0, 0.9, kYL, 0.240232, 1e-12},
      {2, 0, 0.1, 0, 0.5, kYL, 0.059375, 1e-9},
      {2, 0, 20.0, 0, 0.9, kYL, 0.5122041, 1e-7},
      {2, 0, 0.1, 0, 0.9999995, kYL, 0.9885712, 1e-7},
      {2, 0, 1000.0, 0, 0.999999, kYL, 0.999999 - 0.000001, 1e-15},
      {3, 0, 0.5, 0.2, 0, kYG, 0.877778, 1e-12},
      {3, 0, 0.5, 0.5, 0, kYG, 0.9910714, 1e-7},
      {3, 0, f32(0.02), 0.1, 0, kYG, 0.8, 1e-15},
      {3, 0, 5.0, 0.3, 0, kYG, 0.80625, 1e-15},
      {3, 0, 0.1, 0.3, 0, kYG, 0.9700029, 1e-7},
      {3, 0, 0.1, 0.99, 0, kYG, 0.999999, 0},
      {4, 0, 5.0, 0.3, 0, kTr, 4.6395, 0},
      {4, 0, f32(0.02), 0.3, 0, kTr, 2.6527, 0},
      {4, 0, 0.1, 0.3, 0, kTr, 3.0310525, 1e-7},
      {5, 4.0, 0, 0.0, 0, kPr, 0.2450045, 1e-7},
      {6, 3.6, 0, 0, 0.9, kPr, 0.4541068, 1e-7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.code << " Tr " << c.Tr << " pr " << c.pr << " yL " << c.yL
                                      << " yG " << c.yG);
    double v[] = {c.Tr, c.pr, c.yL, c.yG};
    EQSTRT(v[kTr], v[kPr], v[kYL], v[kYG], c.code);
    if (c.tolerance == 0) {
      EXPECT_DOUBLE_EQ(v[c.out], c.expected);  // an anchor itself, not interpolated
    } else {
      EXPECT_NEAR(v[c.out], c.expected, c.tolerance);
    }
    // Only the one value of the code is written.
    const double given[] = {c.Tr, c.pr, c.yL, c.yG};
    for (int k = 0; k < 4; ++k) {
      if (k != c.out) {
        EXPECT_EQ(v[k], given[k]);
      }
    }
  }
}

// At the anchors the bubble line reads back exactly: code 5 at the
// anchor temperatures gives the anchor pressures 5 and 0.02 (held single).
TEST_F(NH3H2OStartValues, BubblePressureAtTheAnchors) {
  for (const double yL : {0.0, 0.4, 1.0}) {
    double Tr = (1.2 * yL - 3.0) * yL + 5.4315, pr = 0, yG = 0, y = yL;
    EQSTRT(Tr, pr, y, yG, kStartBubblePressure);
    EXPECT_EQ(pr, 5.0);
    Tr = (1.28 * yL - 2.48) * yL + 3.2815;
    EQSTRT(Tr, pr, y, yG, kStartBubblePressure);
    EXPECT_EQ(pr, f32(0.02));
  }
}

// Code 2 never gives a liquid at or above the vapour it is to be in
// equilibrium with; code 3 below 4.5 bar never gives a vapour at or below
// its liquid (of the mixtures, 0.0005 to 0.9995).
TEST_F(NH3H2OStartValues, PhasesKeepTheirOrder) {
  for (const double pr : {0.001, 0.02, 0.1, 0.3, 0.449, 0.5, 1.0, 5.0, 30.0, 1000.0}) {
    for (int k = 1; k < 2000; ++k) {
      const double y = k / 2000.0;
      double Tr = 0, p = pr, yL = 0, yG = y;
      EQSTRT(Tr, p, yL, yG, kStartLiquidOfVapour);
      EXPECT_LT(yL, y) << "pr " << pr << " yG " << y;
      if (pr < 0.45) {
        yL = y;
        EQSTRT(Tr, p, yL, yG, kStartVapourOfLiquid);
        EXPECT_GT(yG, y) << "pr " << pr << " yL " << y;
      }
    }
  }
  EXPECT_EQ(NWRNS(), 0);
}

}  // namespace
}  // namespace vorcalc
