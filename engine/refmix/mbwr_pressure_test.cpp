// The MBWR pressure function: its kept temperature terms, its Gibbs
// function and the zero pressure.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/refmix/mbwr.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix {
namespace {

class MbwrPressure : public RefmixTest {
 protected:
  void SetUp() override {
    RefmixTest::SetUp();
    ASSERT_TRUE(place_pure_ecs(18));
  }
};

TEST_F(MbwrPressure, KeptTermsAndBothBlocks) {
  struct State {
    double p, dp, g;
  };
  const double rho[2] = {0.5, 12.0};
  State warm[2], cold[2], own[2];
  for (int i = 0; i < 2; ++i) MBWRPD(warm[i].p, rho[i], 300.0, warm[i].dp, warm[i].g);
  for (int i = 0; i < 2; ++i) {
    REFMIX.KEPT.mbwrpd.T = -1;
    MBWRPD(cold[i].p, rho[i], 300.0, cold[i].dp, cold[i].g);
    MBWROW(own[i].p, rho[i], 300.0, own[i].dp, own[i].g);
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(warm[i].p, cold[i].p);
    EXPECT_EQ(warm[i].dp, cold[i].dp);
    EXPECT_EQ(warm[i].g, cold[i].g);
    EXPECT_EQ(own[i].p, cold[i].p);  // MBWRF holds the same equation here
    EXPECT_EQ(own[i].g, cold[i].g);
  }
  // The published check value of R134A's equation at 0.5 mol/L, 300 K.
  EXPECT_NEAR(warm[0].p, 9.557413, 5e-6);
  EXPECT_NEAR(warm[0].dp, 13.515559, 7e-6);
}

TEST_F(MbwrPressure, GibbsFunctionIsTheIntegralOfDpOverRho) {
  // (dG/drho)_T = (dp/drho)_T / rho, checked by central differences, and
  // G tends to R T ln(rho R T) (the ideal gas against 1 bar) as rho -> 0.
  const double T = 320.0;
  for (double rho : {0.2, 3.0, 11.0}) {
    SCOPED_TRACE(rho);
    const double h = 1e-5 * rho;
    double p, dp, g, gp, gm;
    MBWRPD(p, rho, T, dp, g);
    double pp, dpp, pm, dpm;
    MBWRPD(pp, rho + h, T, dpp, gp);
    MBWRPD(pm, rho - h, T, dpm, gm);
    EXPECT_NEAR((gp - gm) / (2 * h), dp / rho, 1e-6 * std::fabs(dp / rho) + 1e-8);
  }
  const double rt = REFMIX.MBWR0.Rm * T;
  double p, dp, g;
  MBWRPD(p, 1e-9, T, dp, g);
  EXPECT_NEAR(g, rt * std::log(1e-9 * rt), 1e-6);
}

TEST_F(MbwrPressure, ZeroPressureIsReturnedAsTiny) {
  // A fixture equation p = rho R T + b3 rho^2 with R T = 1 bar L/mol and
  // b3 = -2: exactly 0 at 0.5 mol/L.
  MbwrBlock& m = REFMIX.MBWR0;
  m.b.fill(0);
  m.b[2] = -2;
  m.Rm = 0.01;
  m.gamma = 1;
  double p, dp, g;
  MBWRPD(p, 0.5, 100.0, dp, g);
  EXPECT_EQ(p, 1e-34);
  EXPECT_NEAR(dp, -1, 1e-15);
  // G = R T (c2 rho - 1 + ln(rho R T) + p/(rho R T)), c2 = b3/(R T).
  EXPECT_NEAR(g, -2 + std::log(0.5), 1e-15);
}

}  // namespace
}  // namespace vorcalc::refmix
