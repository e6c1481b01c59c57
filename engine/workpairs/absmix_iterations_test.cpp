#include "engine/workpairs/absmix_iterations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/counters.h"
#include "engine/workpairs/absmix_equations.h"
#include "engine/workpairs/nh3h2o_test_messages.h"

namespace vorcalc {
namespace {

using AbsorptionPairIterations = NH3H2OMessages;
using Lines = std::vector<std::string>;

// The bubble temperature of pure ammonia at its 0 degC pressure, and the
// refused search at a pressure below 0.0001 bar, which changes nothing.
TEST_F(AbsorptionPairIterations, BubbleTemperature) {
  double T = 111.0, WG = 0.25;
  TWGA(4.384, 1.0, T, WG, 1);
  EXPECT_NEAR(T, 273.15, 0.1);
  EXPECT_EQ(WG, 1.0);
  EXPECT_TRUE(lines().empty());
  T = 111.0, WG = 0.25;
  TWGA(0.00005, 0.5, T, WG, 1);
  EXPECT_EQ(T, 111.0);
  EXPECT_EQ(WG, 0.25);
  EXPECT_EQ(lines(), (Lines{" WARNING ---> AFTER    0 CALCULATIONS IS THE CALCULATION STOPPED IN TWGA",
                            "    T  =  111.00K P =    0.00MBAR", "    WG = 0.25 AND W-LIQUID = 0.50", ""}));
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(NERRS(), 0);
}

// Each row: the pair's mixture, a pressure over it and the fraction found
// back. A step that stays within 0.005 of the start 0.35 is reported and
// the search goes on, as in the second row's first step.
TEST_F(AbsorptionPairIterations, EquilibriumLiquidFraction) {
  struct Case {
    int pair;
    double T, w;
    bool near_start;
  };
  const Case cases[] = {{1, 300.0, 0.6, false}, {1, 300.0, 0.351, true}, {3, 320.0, 0.5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    const double P = absmix::equilibrium_pressure(c.T, c.w, c.pair);
    double WL = -1.0, WG = 0.0;
    WFGA(c.T, P, WL, WG, c.pair);
    EXPECT_EQ(WG, 1.0);
    EXPECT_NEAR(absmix::equilibrium_pressure(c.T, WL, c.pair) / P, 1.0, 0.001);
    EXPECT_EQ(NWRNS(), 0);
    NH3H2OMessages::TearDown();
    const Lines got = lines();
    NH3H2OMessages::SetUp();
    if (c.near_start) {
      ASSERT_GE(got.size(), 5u);
      EXPECT_EQ(Lines(got.begin(), got.begin() + 5),
                (Lines{"    AFTER  0CALCULATIONS IS THE CALCULATION IN WFGA STOPPED BECAUSE",
                       "    ]WSTAR1 - WSTART]<= 0.005", "    WSTAR1 =  0.3500", got[3], ""}));
      EXPECT_EQ(got[3].substr(0, 13), "    WSTART = ");
    }
  }
}

// Below the bubble-point enthalpy the flash reports a subcooled liquid:
// a negative quality and the liquid's temperature at the overall fraction.
TEST_F(AbsorptionPairIterations, FlashOfASubcooledLiquid) {
  const int n = 5;
  const double P = 2.0, W = 0.5;
  double Tb = 0.0, WG = 0.0;
  TWGA(P, W, Tb, WG, n);
  const double H = absmix::liquid_enthalpy(Tb, W, n) - 40.0;
  double T = 0.0, X = 0.0;
  THPWI(H, P, W, T, X, n);
  EXPECT_LT(X, 0.0);
  EXPECT_LT(T, Tb - 5.0);
  EXPECT_NEAR(absmix::liquid_enthalpy(T, W, n), H, 0.1);
  // Between the bubble and the dew point: two phases whose liquid has the
  // bubble point at P, in balance with the enthalpy.
  const double H2 = absmix::liquid_enthalpy(Tb, W, n) + 300.0;
  THPWI(H2, P, W, T, X, n);
  EXPECT_GT(X, 0.0);
  EXPECT_LT(X, 1.0);
  const double wL = (W - X) / (1.0 - X);
  EXPECT_NEAR(absmix::equilibrium_pressure(T, wL, n) / P, 1.0, 0.01);
  EXPECT_TRUE(lines().empty());
  // No pressure: the record with the count 0; T is left and X is 0.
  T = 123.0;
  THPWI(H, 0.0, W, T, X, n);
  EXPECT_EQ(T, 123.0);
  EXPECT_EQ(X, 0.0);
  EXPECT_EQ(lines(), (Lines{" WARNING ---> AFTER    0 CALCULATIONS IS THPWI STOPPED", ""}));
  EXPECT_EQ(NWRNS(), 1);
}

TEST_F(AbsorptionPairIterations, TemperatureFromEnthalpy) {
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    double H = 0.0, T = 0.0;
    ENTHA(mode, 330.0, 3.0, 0.45, H, 3);
    TENTHA(mode, 3.0, 0.45, H, T, 3);
    EXPECT_NEAR(T, 330.0, 0.1);
  }
  EXPECT_TRUE(lines().empty());
}

// The crystallisation limits, each row one case of its table and the
// records it writes.
TEST_F(AbsorptionPairIterations, CrystallisationLimits) {
  struct Case {
    const char* name;
    void (*routine)(const double&, const double&, double&, int&);
    double W, T, WC;
    int flag;
    Lines records;
  };
  const Case cases[] = {
      {"CRIS2 W 0.8, 190 K", CRIS2, 0.8, 190.0, 0.080303 * (190.0 - 273.15) + 7.2395, 0, {}},
      {"CRIS2 W 0.5, -40 degC",
       CRIS2,
       0.5,
       233.15,
       0.602,
       1,
       {"     CRISTALLIZATION LINE ATTAINED", "    CONCENTRATION IS   0.500",
        "    CRISTALLISATION CONCENTRATION IS   0.602", ""}},
      {"CRIS3 W 0.25",
       CRIS3,
       0.25,
       400.0,
       0.25,
       1,
       {"     CRISTALLIZATION LINE ATTAINED;", "     CONCENTRATION IS                  0.250",
        "     CRISTALLIZATION CONCENTRATION IS  0.250"}},
      {"CRIS3 W 0.9, 300 K", CRIS3, 0.9, 300.0, 0.07378 * 26.85 + 6.7214, 0, {}},
      {"CRIS17 W 0.5, 270 K",
       CRIS17,
       0.5,
       270.0,
       0.42582 + 0.00495 * 3.15,
       1,
       {"   SUBROUTINE STOPPED; TEMPERATURE TO LOW", "   THE TEMPERATURE IS: 270.00  K"}},
      {"CRIS17 W 0.35, 300 K",
       CRIS17,
       0.35,
       300.0,
       (7.5e-5 - 7.8e-5 * 26.85) * 26.85 + 0.4143,
       1,
       {"   CRISTALLIZATION LINE ATTAINED,", "   CONCENTRATION IS            0.350",
        " CRISTALLIZATION CONCENTRATION  IS    0.360"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NH3H2OMessages::TearDown();
    NH3H2OMessages::SetUp();
    double WC = -1.0;
    int flag = 0;
    c.routine(c.W, c.T, WC, flag);
    EXPECT_NEAR(WC, c.WC, 1e-3);
    EXPECT_EQ(flag, c.flag);
    EXPECT_EQ(lines(), c.records);
  }
  // Pairs without a limit: WC 0, the flag cleared, no record.
  NH3H2OMessages::TearDown();
  NH3H2OMessages::SetUp();
  double WC = -1.0;
  int flag = 1;
  CRISAL(0.5, 250.0, WC, flag, 1);
  EXPECT_EQ(WC, 0.0);
  EXPECT_EQ(flag, 0);
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(NWRNS(), 0);
}

}  // namespace
}  // namespace vorcalc
