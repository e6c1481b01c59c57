// The MBWR equation of the own-equation block: the published check values
// of R134A's equation, the temperature cache and the low-density limits.
#include <gtest/gtest.h>

#include <cmath>

#include "refmix/components.h"
#include "refmix/mbwr.h"
#include "refmix/test_fixture.h"

namespace vorcalc::refmix {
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

}  // namespace
}  // namespace vorcalc::refmix
