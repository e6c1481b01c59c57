// Potassium: the base equations and the vapour association against the
// package's published examples.
#include "engine/workpairs/potassium_base.h"

#include "engine/workpairs/potassium_test_fixture.h"

namespace vorcalc {
namespace {

TEST_F(Potassium, VapourAssociationAtSaturationOfOneBar) {
  double y1 = 0, y2 = 0, y4 = 0, M = 0;
  MOLFRA(1.0 / 1.01325, 1.8 * (755.164 + 273.15), y1, y2, y4, M);
  expect_printed(y1, "0.914696");
  expect_printed(y2, "0.084031");
  expect_printed(y4, "0.001272");
  expect_printed(M, "42.5370");
  // The atom fractions: every atom of the dimer and the tetramer counts.
  double phi1 = 0, phi2 = 0, phi4 = 0;
  FRCKAL(y1, y2, y4, phi1, phi2, phi4);
  EXPECT_NEAR(phi1 + phi2 + phi4, 1.0, 1e-15);
  EXPECT_NEAR(phi2 / phi1, 2.0 * y2 / y1, 1e-12);
  EXPECT_NEAR(M, 39.102 / phi1 * y1, 1e-4);
}

TEST_F(Potassium, StatesOfTheBaseEquations) {
  struct Case {
    double p, T;
    std::int32_t flag;
    const char *h, *v, *s;
  };
  const Case cases[] = {
      // saturation of 1 bar: the vapour values are those of the saturated vapour
      {1.0, 755.164, 0, "809.228", "0.00150572", "2.77754"},
      {1.0, 755.164, 1, "2747.04", "2.00995", "4.66073"},
      // the melting point
      {1.0, 63.2, -1, "211.538", "0.00117823", "1.72561"},
      {1.0, 63.2, 0, "271.938", "0.00120822", "1.90515"},
      // superheated vapour
      {1.0, 900.0, 1, "2882.80", "2.39542", "4.78330"},
      {10.0, 1100.0, 1, "2836.58", "0.248256", "4.29826"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p << " bar " << c.T << " C flag " << c.flag);
    expect_printed(HPTKAL(c.p, c.T, c.flag), c.h);
    expect_printed(VPTKAL(c.p, c.T, c.flag), c.v);
    expect_printed(SPTKAL(c.p, c.T, c.flag), c.s);
  }
}

// The branch follows the sign of the flag; the solid and liquid branches
// do not depend on the pressure.
TEST_F(Potassium, PhaseFlagsBySign) {
  for (KalBaseRoutine F : {HPTKAL, VPTKAL, SPTKAL}) {
    EXPECT_EQ(F(1.0, 1000.0, 5), F(1.0, 1000.0, 1));
    EXPECT_EQ(F(1.0, 30.0, -7), F(1.0, 30.0, -1));
    EXPECT_EQ(F(1e-7, 30.0, -1), F(25.0, 30.0, -1));
    EXPECT_EQ(F(1e-7, 300.0, 0), F(25.0, 300.0, 0));
  }
  // A vapour flag below the saturation temperature is computed all the same.
  EXPECT_GT(HPTKAL(1.0, 500.0, 1), HPTKAL(1.0, 500.0, 0));
  EXPECT_EQ(ERRCOUNT, 0);
}

}  // namespace
}  // namespace vorcalc
