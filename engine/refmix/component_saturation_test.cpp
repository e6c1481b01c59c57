// A component's vapour pressure and saturated-liquid density from its
// corresponding-states record.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/refmix/test_fixture.h"
#include "engine/refmix/transport.h"

namespace vorcalc::refmix {
namespace {

class ComponentSaturation : public RefmixTest {
 protected:
  void SetUp() override {
    RefmixTest::SetUp();
    place_mixture({7}, kModelCsd);
    ASSERT_TRUE(LODCMP(1, FluidList{7}));  // R22
  }
};

// R22 at saturation, from the ASHRAE Handbook, Fundamentals (refrigerant
// tables, R-22): 0 C: 4.976 bar, liquid 1281.8 kg/m3 (14.824 mol/L at
// 86.47 kg/kmol); -40 C: 1.049 bar, 1407.1 kg/m3 (16.273 mol/L). The
// slopes agree with central differences of the values themselves.
TEST_F(ComponentSaturation, R22AgreesWithPublishedTables) {
  struct Case {
    double T, p, rhol;
  };
  const Case cases[] = {{273.15, 4.976, 14.824}, {233.15, 1.049, 16.273}};
  for (const auto& c : cases) {
    double p = 0, dpdt = 0, rhol = 0, drhodt = 0;
    std::int32_t ierr = -1;
    PSATK(c.T, p, 1, dpdt, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(p, c.p, 0.01 * c.p) << c.T;
    RHOLK(c.T, rhol, drhodt, 1);
    EXPECT_NEAR(rhol, c.rhol, 0.01 * c.rhol) << c.T;

    const double h = 0.01;
    double p1, p2, r1, r2, d;
    PSATK(c.T + h, p2, 1, d, ierr);
    PSATK(c.T - h, p1, 1, d, ierr);
    EXPECT_NEAR(dpdt, (p2 - p1) / (2 * h), 1e-3 * dpdt) << c.T;
    RHOLK(c.T + h, r2, d, 1);
    RHOLK(c.T - h, r1, d, 1);
    EXPECT_NEAR(drhodt, (r2 - r1) / (2 * h), 1e-2 * std::abs(drhodt)) << c.T;
  }
}

TEST_F(ComponentSaturation, AboveTheCriticalPoint) {
  const ComponentArea& c = REFMIX.CMP;
  double p = 0, dpdt = 0, rhol = 0, drhodt = 0;
  std::int32_t ierr = -1;
  PSATK(c.TCK[0] + 10, p, 1, dpdt, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(p, c.PCK[0]);
  EXPECT_GT(dpdt, 0);
  EXPECT_EQ(REFMIX.ECS.CMPLST[0], c.TCK[0]);
  RHOLK(c.TCK[0], rhol, drhodt, 1);
  EXPECT_EQ(rhol, c.DCK[0]);
  EXPECT_EQ(drhodt, -1e10);
  EXPECT_TRUE(lines().empty());
}

// A vapour-pressure equation whose substitution runs away: reported once,
// no slope.
TEST_F(ComponentSaturation, FailedSubstitutionIsReported) {
  REFMIX.CMP.ECSK[0][0] += 20;  // p some e^20 times too high: far beyond 1000 bar
  double p = 0, dpdt = 7;
  std::int32_t ierr = 0;
  PSATK(273.15, p, 1, dpdt, ierr);
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(dpdt, 0);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0], " Convergence failure in FRSTVP subroutine ");
}

}  // namespace
}  // namespace vorcalc::refmix
