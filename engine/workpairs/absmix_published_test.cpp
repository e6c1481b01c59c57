// The absorption pairs against published property formulations, away from
// the reference state. The check values were computed from the published
// equations named at each table; the generic pair model is a simple
// activity-coefficient fit, so the tolerances are those of such a fit
// (about 1 K in bubble temperature, 3 % in enthalpy differences) and not
// those of the reference formulations.
#include <gtest/gtest.h>

#include "engine/base/counters.h"
#include "engine/workpairs/absmix_equations.h"
#include "engine/workpairs/absmix_iterations.h"
#include "engine/workpairs/nh3h2o_test_messages.h"

namespace vorcalc {
namespace {

using AbsorptionPairsPublished = NH3H2OMessages;

constexpr int kAmmoniaWater = 1, kWaterSulphuricAcid = 16, kWaterLithiumBromide = 17, kWaterSodiumHydroxide = 18;

double bubble_temperature(double P, double WL, int n) {
  double T = 0.0, WG = 0.0;
  TWGA(P, WL, T, WG, n);
  return T;
}

// Water / lithium bromide (pair 17) against J. Patek and J. Klomfar, "A
// computationally effective formulation of the thermodynamic properties of
// LiBr-H2O solutions from 273 to 500 K over full composition range", Int.
// J. Refrig. 29 (2006) 566-578: its vapour-pressure equation (Table 4 with
// the water saturation line of Table 11) gives the bubble temperatures, its
// enthalpy equation (Tables 7 and 14) the enthalpy rises at constant
// concentration, which do not depend on the reference states.
TEST_F(AbsorptionPairsPublished, WaterLithiumBromide) {
  struct Bubble {
    double libr, P, T;
  };
  const Bubble bubbles[] = {
      {0.50, 0.02, 312.912}, {0.50, 0.07, 337.076}, {0.55, 0.01, 309.872},
      {0.55, 0.07, 346.499}, {0.60, 0.01, 319.923}, {0.60, 0.07, 357.196},
  };
  for (const Bubble& b : bubbles) {
    SCOPED_TRACE(testing::Message() << b.libr << " LiBr at " << b.P << " bar");
    EXPECT_NEAR(bubble_temperature(b.P, 1.0 - b.libr, kWaterLithiumBromide), b.T, 1.2);
  }
  struct Rise {
    double libr, T1, T2, dh;
  };
  const Rise rises[] = {
      {0.50, 303.15, 353.15, 110.219}, {0.50, 313.15, 373.15, 133.736}, {0.55, 303.15, 353.15, 102.830},
      {0.55, 313.15, 373.15, 125.022}, {0.60, 303.15, 353.15, 95.216},  {0.60, 313.15, 373.15, 115.717},
  };
  for (const Rise& r : rises) {
    SCOPED_TRACE(testing::Message() << r.libr << " LiBr from " << r.T1 << " to " << r.T2 << " K");
    const double w = 1.0 - r.libr;
    const double dh = absmix::liquid_enthalpy(r.T2, w, kWaterLithiumBromide) -
                      absmix::liquid_enthalpy(r.T1, w, kWaterLithiumBromide);
    EXPECT_NEAR(dh / r.dh, 1.0, 0.03);
  }
  EXPECT_EQ(NWRNS(), 0);
}

// Ammonia / water (pair 1) against J. Patek and J. Klomfar, "Simple
// functions for fast calculations of selected thermodynamic properties of
// the ammonia-water system", Int. J. Refrig. 18 (1995) 228-234: bubble
// temperatures T(p, x) of its Table 1, and the saturated-liquid enthalpy of
// its Table 4 (reference: both liquids at the triple point of water, as in
// the pair model) between the bubble points at 2 and 15 bar. The model's
// liquid heat capacity rises towards weak solutions: at 30 % ammonia the
// rise is 4.5 % above the published one, so the enthalpy rows stop at 40 %.
TEST_F(AbsorptionPairsPublished, AmmoniaWater) {
  struct Bubble {
    double w, P, T;
  };
  const Bubble bubbles[] = {
      {0.3, 2.0, 319.448}, {0.3, 5.0, 348.411}, {0.3, 15.0, 391.746}, {0.4, 2.0, 301.012},
      {0.4, 5.0, 328.775}, {0.4, 15.0, 370.493}, {0.5, 2.0, 285.355}, {0.5, 5.0, 312.118},
      {0.5, 15.0, 352.453}, {0.6, 2.0, 273.326}, {0.6, 5.0, 299.220}, {0.6, 15.0, 338.320},
      {1.0, 2.0, 254.030}, {1.0, 5.0, 276.939}, {1.0, 15.0, 311.622},
  };
  for (const Bubble& b : bubbles) {
    SCOPED_TRACE(testing::Message() << b.w << " NH3 at " << b.P << " bar");
    EXPECT_NEAR(bubble_temperature(b.P, b.w, kAmmoniaWater), b.T, 2.0);
  }
  struct Rise {
    double w, T1, T2, dh;
  };
  const Rise rises[] = {
      {0.4, 301.012, 370.493, 325.431},
      {0.5, 285.355, 352.453, 313.251},
      {0.6, 273.326, 338.320, 302.455},
  };
  for (const Rise& r : rises) {
    SCOPED_TRACE(testing::Message() << r.w << " NH3 from " << r.T1 << " to " << r.T2 << " K");
    const double dh =
        absmix::liquid_enthalpy(r.T2, r.w, kAmmoniaWater) - absmix::liquid_enthalpy(r.T1, r.w, kAmmoniaWater);
    EXPECT_NEAR(dh / r.dh, 1.0, 0.03);
  }
  EXPECT_EQ(NWRNS(), 0);
}

// The water pairs (16 sulphuric acid, 17 lithium bromide, 18 sodium
// hydroxide) share the refrigerant's vapour-pressure equation: at the
// water end of the range it must give the saturation pressure of water of
// the IAPWS supplementary release on saturation properties (W. Wagner and
// A. Pruss, J. Phys. Chem. Ref. Data 22 (1993) 783, the equation also
// printed as Table 11 of the LiBr paper above), to the 1.5 % that the
// three-constant equation holds between 10 and 140 degC. (These pairs are
// checked through PWGA: the bubble-temperature search converges too slowly
// below about 20 degC for water's steep vapour-pressure curve.)
TEST_F(AbsorptionPairsPublished, WaterPairsAtTheWaterEnd) {
  struct Saturation {
    double T, P;
  };
  const Saturation points[] = {
      {283.15, 0.0122811}, {313.15, 0.0738511}, {343.15, 0.312022}, {373.15, 1.01418}, {413.15, 3.61533},
  };
  for (int n : {kWaterSulphuricAcid, kWaterLithiumBromide, kWaterSodiumHydroxide}) {
    for (const Saturation& s : points) {
      SCOPED_TRACE(testing::Message() << "pair " << n << " at " << s.T << " K");
      double P = 0.0, WG = 0.0;
      PWGA(s.T, 1.0, P, WG, n);
      EXPECT_NEAR(P / s.P, 1.0, 0.015);
    }
  }
  EXPECT_EQ(NWRNS(), 0);
}

}  // namespace
}  // namespace vorcalc
