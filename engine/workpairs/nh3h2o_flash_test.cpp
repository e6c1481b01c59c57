#include "engine/workpairs/nh3h2o_flash.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/workpairs/nh3h2o_equilibrium.h"
#include "engine/workpairs/nh3h2o_inversions.h"
#include "engine/workpairs/nh3h2o_mixture.h"
#include "engine/workpairs/nh3h2o_pure.h"
#include "engine/workpairs/nh3h2o_saturation.h"
#include "engine/workpairs/nh3h2o_test_messages.h"

namespace vorcalc {
namespace {

using NH3H2OFlash = NH3H2OMessages;

double saturation_temperature(double p, int i) {
  double T = 0;
  int n = 0;
  TSATI(p, i, T, n);
  return T;
}

// Within 0.1 kJ/kg of the bubble-point enthalpy the state is the bubble
// point: no vapour, no vapour composition.
TEST_F(NH3H2OFlash, NearTheBubblePointIsTheBubblePoint) {
  double Tb = 0, wG = 0, T = 0, wL = 0, fL = 0, fV = 0;
  int n = 0;
  TWGPWL(10.0, 0.5, Tb, wG, n);
  const double hb = HPTWJ(Tb, 10.0, kNH3H2OLiquid, 0.5);
  for (const double dh : {-0.09, 0.0, 0.09}) {
    SCOPED_TRACE(dh);
    TPHWCO(10.0, 0.5, hb + dh, T, wL, wG, fL, fV, n);
    EXPECT_EQ(T, Tb);
    EXPECT_EQ(wL, 0.5);
    EXPECT_EQ(wG, 0.0);
    EXPECT_EQ(fV, 0.0);
    EXPECT_EQ(fL, 1.0);
  }
  EXPECT_TRUE(lines().empty());
}

// Pure ammonia halfway between its saturated enthalpies (entropies):
// saturated, half of it vapour.
TEST_F(NH3H2OFlash, PureAmmoniaHalfwayIsHalfVapour) {
  const double Ts = saturation_temperature(10.0, 2);
  struct Case {
    const char* what;
    void (*flash)(const double&, const double&, const double&, double&, double&, double&, double&, double&, int&);
    double liquid, vapour;
  };
  const Case cases[] = {{"enthalpy", TPHWCO, HLIPT(Ts, 10.0, 2), HGIPT(Ts, 10.0, 2)},
                        {"entropy", TPSWCO, SLIPT(Ts, 10.0, 2), SGIPT(Ts, 10.0, 2)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double T = 0, wL = 0, wG = 0, fL = 0, fV = 0;
    int n = 0;
    c.flash(10.0, 1.0, (c.liquid + c.vapour) / 2.0, T, wL, wG, fL, fV, n);
    EXPECT_EQ(T, Ts);
    EXPECT_DOUBLE_EQ(fV, 0.5);
    EXPECT_DOUBLE_EQ(fL, 0.5);
    EXPECT_EQ(wL, 1.0);
    EXPECT_EQ(wG, 1.0);
  }
}

// A two-phase state from (p, h) is in equilibrium and has the enthalpy
// given: the lever rule of the phase enthalpies at T matches h.
TEST_F(NH3H2OFlash, TwoPhaseFlashBalancesTheEnthalpy) {
  for (const double w : {0.2, 0.5, 0.8}) {
    SCOPED_TRACE(w);
    double Tb = 0, Td = 0, other = 0;
    int n = 0;
    TWGPWL(5.0, w, Tb, other, n);
    TWLPWG(5.0, w, Td, other, n);
    const double h = 0.5 * (HPTWJ(Tb, 5.0, kNH3H2OLiquid, w) + HPTWJ(Td, 5.0, kNH3H2OVapour, w));
    double T = 0, wL = 0, wG = 0, fL = 0, fV = 0;
    TPHWCO(5.0, w, h, T, wL, wG, fL, fV, n);
    EXPECT_GT(T, Tb);
    EXPECT_LT(T, Td);
    EXPECT_LT(wL, w);
    EXPECT_GT(wG, w);
    EXPECT_NEAR(fL * HPTWJ(T, 5.0, kNH3H2OLiquid, wL) + fV * HPTWJ(T, 5.0, kNH3H2OVapour, wG), h, 0.5);
    EXPECT_NEAR(fL + fV, 1.0, 1e-12);
    EXPECT_LE(n, 50);
  }
  EXPECT_EQ(NWRNS(), 0);
}

// T(p, x) at x = 0.5 lies between the bubble and the dew temperature, and
// its phases hold w by the lever rule at that quality; p(T, x) of that
// temperature gives p back.
TEST_F(NH3H2OFlash, QualityBetweenBubbleAndDew) {
  for (const double p : {2.0, 10.0, 30.0}) {
    SCOPED_TRACE(p);
    double Tb = 0, Td = 0, other = 0, T = 0, wL = 0, wG = 0;
    int n = 0;
    TWGPWL(p, 0.5, Tb, other, n);
    TWLPWG(p, 0.5, Td, other, n);
    TPXWCO(p, 0.5, 0.5, T, wL, wG, n, true);
    EXPECT_GT(T, Tb);
    EXPECT_LT(T, Td);
    EXPECT_NEAR((0.5 - wL) / (wG - wL), 0.5, 0.001);
    double back = 0, bL = 0, bG = 0;
    ASSERT_TRUE(PTXWCO(T, 0.5, 0.5, back, bL, bG));
    EXPECT_NEAR(back, p, 0.005 * p);
    EXPECT_NEAR((0.5 - bL) / (bG - bL), 0.5, 0.00001);
  }
  EXPECT_TRUE(lines().empty());
}

// The inversions: water vapour 200 kJ/kg above saturation at 1 bar lies
// above the saturation temperature with the enthalpy given; a value on the
// far side of the boundary returns the boundary.
TEST_F(NH3H2OFlash, SinglePhaseInversions) {
  const double Ts = saturation_temperature(1.0, 1);
  const double h = HGIPT(Ts, 1.0, 1) + 200.0;
  const double T = TGIPH(1.0, h, 1);
  EXPECT_GT(T, Ts + 50.0);
  EXPECT_NEAR(HGIPT(T, 1.0, 1), h, 0.1);
  EXPECT_EQ(TLIPS(1.0, SLIPT(Ts, 1.0, 1), 1), Ts);
  EXPECT_EQ(TGIPH(1.0, HGIPT(Ts, 1.0, 1) - 50.0, 1), Ts);

  double Tb = 0, wG = 0;
  int n = 0;
  TWGPWL(10.0, 0.5, Tb, wG, n);
  EXPECT_EQ(TPHWJ(10.0, HPTWJ(Tb, 10.0, kNH3H2OLiquid, 0.5) + 10.0, kNH3H2OLiquid, 0.5), Tb);
  const double h300 = HPTWJ(300.0, 10.0, kNH3H2OLiquid, 0.5);
  EXPECT_NEAR(TPHWJ(10.0, h300, kNH3H2OLiquid, 0.5), 300.0, 0.1 / CPPTWJ(300.0, 10.0, 1, 0.5));
  const double s500 = SPTWJ(500.0, 10.0, kNH3H2OVapour, 0.5);
  EXPECT_NEAR(TPSWJ(10.0, s500, kNH3H2OVapour, 0.5), 500.0, 0.05);
  EXPECT_TRUE(lines().empty());
}

// The pressure inversions at a given temperature: each finds a pressure
// whose enthalpy is the one given; the mixture's leaves it in p.
TEST_F(NH3H2OFlash, PressureFromTemperatureAndEnthalpy) {
  const double hv = HGIPT(400.0, 0.5, 1);  // water vapour below its saturation pressure at 400 K
  const double pv = PGITH(400.0, hv, 1);
  EXPECT_NEAR(HGIPT(400.0, pv, 1), hv, 0.1);
  EXPECT_NEAR(pv, 0.5, 0.05);
  const double hm = HPTWJ(450.0, 5.0, kNH3H2OVapour, 0.5);
  double p = 0;
  const double found = PTHWJ(p, hm, kNH3H2OVapour, 0.5, 450.0);
  EXPECT_EQ(found, p);
  EXPECT_NEAR(HPTWJ(450.0, p, kNH3H2OVapour, 0.5), hm, 0.1);
}

// The pure-component states from (p, h) and (p, s).
TEST_F(NH3H2OFlash, PureComponentStates) {
  const double Ts = saturation_temperature(5.0, 1);
  const double hL = HLIPT(Ts, 5.0, 1), hG = HGIPT(Ts, 5.0, 1);
  struct Case {
    double h, fV;
    bool saturated;
  };
  const Case cases[] = {{hL - 100.0, 0.0, false}, {hL, 0.0, true}, {0.25 * hG + 0.75 * hL, 0.25, true},
                        {hG, 1.0, true},          {hG + 100.0, 1.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    double T = 0, fL = 0, fV = 0;
    TPHPUR(5.0, 1, c.h, T, fL, fV);
    EXPECT_NEAR(fV, c.fV, 1e-12);
    EXPECT_NEAR(fL, 1.0 - c.fV, 1e-12);
    if (c.saturated) EXPECT_EQ(T, Ts);
    else EXPECT_NE(T, Ts);
  }
  double T = 0, fL = 0, fV = 0;
  TPSPUR(5.0, 1, SGIPT(Ts, 5.0, 1) + 0.5, T, fL, fV);
  EXPECT_GT(T, Ts);
  EXPECT_EQ(fV, 1.0);
}

}  // namespace
}  // namespace vorcalc
