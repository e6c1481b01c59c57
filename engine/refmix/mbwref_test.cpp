// The MBWR equation of the own-equation block: the published check values
// of R134A's equation, the temperature cache and the low-density limits.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/refmix/components.h"
#include "engine/refmix/mbwr.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix::mbwref_test {
namespace {

class Mbwref : public RefmixTest {
 protected:
  // R134A on its own equation: ratios 1 and no mixture derivative terms.
  void SetUp() override {
    RefmixTest::SetUp();
    place_mixture({18}, kModelCorrespondingStates);
    ASSERT_TRUE(LODCMP(1, FluidList{18, 0, 0, 0, 0}));
    REFMIX.ECS.FREF = REFMIX.ECS.HREF = 1;
  }
};

// Agreement to 7 significant digits.
void expect_digits(double value, double expected) {
  EXPECT_NEAR(value, expected, 5e-7 * std::fabs(expected)) << "expected " << expected;
}

TEST_F(Mbwref, CheckValuesOfR134a) {
  MbwrResults& r = REFMIX.MBWR;
  MBWREF(0.5, 300.0);
  expect_digits(r.PMB, 9.557413);
  expect_digits(r.DPDTMB, 0.05898790);
  expect_digits(r.DPDDMB, 13.515559);
  expect_digits(r.CVRMB, 1.3963839);
  expect_digits(r.HRESX, -0.8883495);
  expect_digits(r.SRESX, -0.4163549);
  expect_digits(r.CPRESX, 4.1120652);
  // With HTX = 1 and FTX = 0 HRESX is U0 alone; the density terms FRX and
  // HRX do not enter it.
  REFMIX.ECS.HTX = 1;
  MBWREF(0.5, 300.0);
  expect_digits(r.HRESX, -0.6546771);
  REFMIX.ECS.HTX = 0;

  MBWREF(12.0, 280.0);  // a metastable state, evaluated all the same
  expect_digits(r.PMB, -84.59138);
  expect_digits(r.DPDDMB, 154.76371);
  expect_digits(r.HRESX, -8.910235);
  expect_digits(r.SRESX, -4.184709);
  expect_digits(r.CVRESX, 2.0460235);
}

TEST_F(Mbwref, KeptTemperatureTermsGiveTheSameResults) {
  // Two densities at one temperature equal the same calls with the cache
  // cleared before each.
  MbwrResults warm[2], cold[2];
  const double rho[2] = {0.5, 12.0};
  for (int i = 0; i < 2; ++i) {
    MBWREF(rho[i], 290.0);
    warm[i] = REFMIX.MBWR;
  }
  for (int i = 0; i < 2; ++i) {
    REFMIX.KEPT.mbwref.T0 = -1;
    MBWREF(rho[i], 290.0);
    cold[i] = REFMIX.MBWR;
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(warm[i].PMB, cold[i].PMB);
    EXPECT_EQ(warm[i].DPDDX, cold[i].DPDDX);
    EXPECT_EQ(warm[i].HRESX, cold[i].HRESX);
    EXPECT_EQ(warm[i].SRESX, cold[i].SRESX);
    EXPECT_EQ(warm[i].CPRESX, cold[i].CPRESX);
  }
}

TEST_F(Mbwref, LoadingABlockClearsTheCache) {
  // A fixture block with halved coefficients fills the cache at 300 K; a
  // new load of R134A at the same temperature must not reuse those terms.
  for (double& b : REFMIX.MBWRF.b) b /= 2;
  MBWREF(0.5, 300.0);
  EXPECT_NE(REFMIX.MBWR.PMB, 9.557413);
  ASSERT_TRUE(LODCMP(1, FluidList{18, 0, 0, 0, 0}));
  MBWREF(0.5, 300.0);
  expect_digits(REFMIX.MBWR.PMB, 9.557413);
  expect_digits(REFMIX.MBWR.SRESX, -0.4163549);
}

TEST_F(Mbwref, IdealGasLimit) {
  const MbwrResults& r = REFMIX.MBWR;
  for (double T : {250.0, 400.0}) {
    SCOPED_TRACE(T);
    const double rho = 1e-9;
    MBWREF(rho, T);
    EXPECT_LT(std::fabs(r.PMB), 1e-6);
    EXPECT_NEAR(r.PMB / (rho * REFMIX.MBWRF.Rm * T), 1, 1e-6);  // Z0
    REFMIX.ECS.HTX = 1;  // HRESX is U0 alone
    MBWREF(rho, T);
    EXPECT_LT(std::fabs(r.HRESX), 1e-6);
    REFMIX.ECS.HTX = 0;
    MBWREF(rho, T);
    EXPECT_LT(std::fabs(r.HRESX), 1e-6);
    EXPECT_LT(std::fabs(r.SRESX), 1e-6);
    EXPECT_LT(std::fabs(r.CVRESX), 1e-6);
    EXPECT_LT(std::fabs(r.CPRESX), 1e-6);
  }
}

TEST_F(Mbwref, MappingByTheRatios) {
  // With FREF = f and HREF = h the equation is evaluated at T/f and rho h
  // and its pressure scaled by f/h; the residual functions are those of
  // the reduced state.
  MBWREF(0.5, 300.0);
  const MbwrResults ref = REFMIX.MBWR;
  REFMIX.ECS.FREF = 1.2;
  REFMIX.ECS.HREF = 0.8;
  MBWREF(0.5 / 0.8, 300.0 * 1.2);
  const MbwrResults& r = REFMIX.MBWR;
  EXPECT_NEAR(r.PMB, ref.PMB, 1e-12);
  EXPECT_NEAR(r.HRESX, ref.HRESX, 1e-12);
  EXPECT_NEAR(r.SRESX, ref.SRESX, 1e-12);
  // (dp/drho)_T of the fluid: (f/h) dp0/drho0 * h = f dp0/drho0.
  EXPECT_NEAR(r.DPDDX, 1.2 * ref.DPDDMB, 1e-9);
}

}  // namespace
}  // namespace vorcalc::refmix::mbwref_test
