// The lithium bromide-water package against an independent published
// formulation: J. Patek and J. Klomfar, "A computationally effective
// formulation of the thermodynamic properties of LiBr-H2O solutions from
// 273 to 500 K over full composition range", Int. J. Refrig. 29 (2006)
// 566-578. The check values were computed from its equations: vapour
// pressure (Table 4 with the water saturation line of Table 11), density
// (Tables 5 and 12) and enthalpy (Tables 7 and 14). The package's own
// Gibbs-energy fit of the older data meets it within 3 % in vapour
// pressure (2.9 % at 45 % LiBr and 30 degC), 0.6 % in density (at 60 degC)
// and 0.6 % in enthalpy rises; the tolerances allow those differences of
// two fits of the same data, not a wrong coefficient.
#include <gtest/gtest.h>

#include "engine/medium/libr.h"

namespace vorcalc::libr_published_test {
namespace {

TEST(LithiumBromidePublished, VapourPressureAndDensity) {
  struct State {
    double w, T, kpa, density;  // LiBr mass fraction, K, kPa, kg/m3
  };
  const State states[] = {
      {0.45, 303.15, 1.7033, 1453.34},  {0.45, 333.15, 8.3064, 1439.55}, {0.45, 373.15, 44.697, 1412.80},
      {0.50, 303.15, 1.1334, 1530.28},  {0.50, 333.15, 5.7884, 1516.68}, {0.50, 373.15, 32.719, 1490.48},
      {0.55, 303.15, 0.66148, 1615.25}, {0.55, 333.15, 3.637, 1602.02},  {0.55, 373.15, 22.174, 1576.81},
      {0.60, 303.15, 0.3499, 1709.40},  {0.60, 333.15, 2.1087, 1696.82}, {0.60, 373.15, 14.112, 1673.20},
  };
  for (const State& s : states) {
    SCOPED_TRACE(::testing::Message() << s.w << " LiBr at " << s.T << " K");
    const double x = XLBRW(s.w);
    const double P = LBPSAT(s.T, x);
    EXPECT_NEAR(P / s.kpa, 1.0, 0.035);
    EXPECT_NEAR(MMLBRX(x) / LBVLIQ(P, s.T, x) / s.density, 1.0, 0.01);
  }
}

// Enthalpy rises at constant composition, in J per mole of solution, do
// not depend on the two formulations' different reference states.
TEST(LithiumBromidePublished, EnthalpyRiseAtConstantComposition) {
  struct Rise {
    double w, T1, T2, dh;
  };
  const Rise rises[] = {{0.50, 303.15, 373.15, 4636.02}, {0.60, 303.15, 373.15, 4617.14}};
  for (const Rise& r : rises) {
    SCOPED_TRACE(r.w);
    const double x = XLBRW(r.w);
    const double dh = LBHLIQ(LBPSAT(r.T2, x), r.T2, x) - LBHLIQ(LBPSAT(r.T1, x), r.T1, x);
    EXPECT_NEAR(dh / r.dh, 1.0, 0.02);
  }
}

}  // namespace
}  // namespace vorcalc::libr_published_test
