#include "engine/workpairs/melizn_equations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/counters.h"
#include "engine/workpairs/melizn_iterations.h"
#include "engine/workpairs/nh3h2o_test_messages.h"

namespace vorcalc {
namespace {

using MethanolEquations = NH3H2OMessages;
using Lines = std::vector<std::string>;

// Methanol near its normal boiling point, 337.85 K, and the liquid and its
// transport properties at room temperature (handbook values: density
// 786 kg/m3 at 300 K, viscosity 0.55 mPa s at 25 degC, conductivity
// 0.200 W/(m K) at 300 K, surface tension 22.4 mN/m at 20 degC, heat of
// vaporisation 1098 kJ/kg at the boiling point).
TEST_F(MethanolEquations, PublishedValues) {
  struct Case {
    const char* what;
    double value, expected, tolerance;
  };
  const Case cases[] = {
      {"PSMET(337.85 K)", PSMET(337.85), 101970.0, 50.0},
      {"TSMET(0.101325 MPa)", TSMET(101325.0), 337.69, 0.01},
      {"HVMET - HLMET at the boiling point", HVMET(337.85, 101325.0) - HLMET(337.85, 101325.0), 1098400.0, 200.0},
      {"RVAPME(337.85 K)", RVAPME(337.85), 1098000.0, 1500.0},
      {"RLMET(300 K, 1 bar)", RLMET(300.0, 1e5), 786.0, 1.0},
      {"VISMET(298.15 K)", VISMET(298.15), 5.5e-4, 0.1e-4},
      {"TCMET(300 K)", TCMET(300.0), 0.200, 0.001},
      {"SIGMET(293.15 K)", SIGMET(293.15), 0.0224, 0.0002},
      {"CLMET(300 K, 1 bar)", CLMET(300.0, 1e5), 2530.0, 60.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(c.value, c.expected, c.tolerance);
  }
  EXPECT_EQ(NWRNS(), 0);
}

// The equations that are solved in closed form return their argument.
TEST_F(MethanolEquations, ClosedFormInversions) {
  for (double T : {250.0, 300.0, 337.85, 400.0}) {
    SCOPED_TRACE(T);
    EXPECT_NEAR(TSMET(PSMET(T)), T, 1e-9 * T);
    EXPECT_EQ(PSOL(1.0, T), PSMET(T));
    EXPECT_EQ(TBSOL(1.0, PSMET(T)), TSMET(PSMET(T)));
    for (double W : {0.3, 0.35, 0.42}) {
      SCOPED_TRACE(W);
      EXPECT_NEAR(TBSOL(W, PSOL(W, T)), T, 1e-9 * T);
      const double h = HSOL(W, T);
      EXPECT_NEAR(HSOL(W, THSOL(W, h)), h, 1e-6 * std::fabs(h) + 1e-6);
      // The salt lowers the vapour pressure.
      EXPECT_LT(PSOL(W, T), PSMET(T));
    }
  }
  EXPECT_EQ(NWRNS(), 0);
}

// The solution's enthalpy slope in W and its heat capacity are the
// derivatives of its enthalpy.
TEST_F(MethanolEquations, Derivatives) {
  for (double W : {0.3, 0.4}) {
    for (double T : {290.0, 350.0}) {
      const double dW = 1e-6, dT = 1e-3;
      EXPECT_NEAR(DHSDW(W, T), (HSOL(W + dW, T) - HSOL(W - dW, T)) / (2 * dW), 1.0);
      EXPECT_NEAR(CPSOL(W, T), (HSOL(W, T + dT) - HSOL(W, T - dT)) / (2 * dT), 1e-3);
    }
  }
}

// The bubble-point fraction of the solution, found back from its vapour
// pressure within the search's 0.2 per cent.
TEST_F(MethanolEquations, BubbleFraction) {
  for (double W : {0.3, 0.35, 0.4}) {
    SCOPED_TRACE(W);
    EXPECT_NEAR(WBSOL(320.0, PSOL(W, 320.0)), W, 0.002 * W);
  }
}

TEST_F(MethanolEquations, LiquidAndVapourTemperatures) {
  const double p = 101325.0;
  const double h300 = HLMET(300.0, p);
  const double T = TL1PH(p, h300);
  EXPECT_NEAR(T, 300.0, 0.05);
  EXPECT_LE(std::fabs(HLMET(T, p) - h300), 1e-4 * std::fabs(h300));
  EXPECT_NEAR(std::fabs(HVMET(TG1PH(p, HVMET(400.0, p)), p) - HVMET(400.0, p)), 0.0, 10.0);
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(TL1PH(p, HLMET(243.0, p) - 1000.0), 243.0);
  EXPECT_EQ(lines(), Lines{" TL1PH : VERLAAG ONDERGRENS TLAAG "});
  EXPECT_EQ(NWRNS(), 0);
}

TEST_F(MethanolEquations, FlashOfTheSolution) {
  const double P = 1e5, W = 0.35;
  const double Tb = TBSOL(W, P);
  double T = 0.0, X = 0.0;
  const double H = HSOL(W, Tb) - 20000.0;
  melizn::THPWI(H, P, W, T, X);
  EXPECT_LE(X, 0.0);
  EXPECT_EQ(T, THSOL(W, H));
  // Two phases: the liquid left boils at P, the enthalpies balance.
  const double H2 = HSOL(W, Tb) + 100000.0;
  melizn::THPWI(H2, P, W, T, X);
  ASSERT_GT(X, 0.0);
  const double wL = (W - X) / (1.0 - X);
  EXPECT_NEAR(PSOL(wL, T) / P, 1.0, 0.01);
  EXPECT_TRUE(lines().empty());
  // No pressure: the record with the count 0, T and X as they were.
  T = 1.0, X = 2.0;
  melizn::THPWI(H, 0.0, W, T, X);
  EXPECT_EQ(T, 1.0);
  EXPECT_EQ(X, 2.0);
  EXPECT_EQ(lines(), (Lines{" WARNING ---> AFTER    0 CALCULATIONS IS THPWI STOPPED", ""}));
  EXPECT_EQ(NWRNS(), 1);
}

}  // namespace
}  // namespace vorcalc
