// Saturation of a pure fluid through corresponding states: R22 mapped onto
// R134A's equation against published R22 tables, and the edge cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/refmix/mbwr.h"
#include "engine/refmix/own_fluid.h"
#include "engine/refmix/test_fixture.h"
#include "platform/runtime/format.h"

namespace vorcalc::refmix {
namespace {

constexpr double kMR22 = 86.47;  // kg/kmol
const Composition kNone{};

class OwnFluid : public RefmixTest {
 protected:
  void SetUp() override {
    RefmixTest::SetUp();
    ASSERT_TRUE(place_pure_ecs(7));
    double ps, rl, rv;
    SATF(0.0, ps, rl, rv);
  }
};

TEST_F(OwnFluid, R22AgainstPublishedTables) {
  struct Case {
    double T, p_kpa, rho_l;
  };
  const Case cases[] = {{273.15, 497.6, 1282.0}, {313.15, 1533.6, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.T);
    double p = 0, rl = 0, rv = 0;
    PSATCS(c.T, p, rl, rv);
    EXPECT_NEAR(p, c.p_kpa, 0.01 * c.p_kpa);
    if (c.rho_l > 0) {
      EXPECT_NEAR(rl * kMR22, c.rho_l, 0.005 * c.rho_l);
    }
    EXPECT_GT(rl, rv);

    // VSATCS gives the same state as volumes.
    double pv = 0, vl = 0, vv = 0;
    std::int32_t ierr = 5;
    VSATCS(c.T, kNone, kNone, pv, vl, vv, kNone, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(pv, p);
    EXPECT_NEAR(vl * rl, 1, 1e-14);
    EXPECT_NEAR(vv * rv, 1, 1e-14);

    // TSATCS inverts it from a start 20 K away, in steps of at most 5 K.
    double T = c.T + 20;
    TSATCS(p, kNone, kNone, T, vl, vv, kNone, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(T, c.T, 0.001);
    EXPECT_NEAR(vl * rl, 1, 1e-4);
  }
  EXPECT_TRUE(lines().empty());
}

TEST_F(OwnFluid, SupercriticalRequests) {
  const MbwrBlock& m = REFMIX.MBWRF;
  double p = -1, vl = -1, vv = -1;
  std::int32_t ierr = 0;
  VSATCS(m.Tc, kNone, kNone, p, vl, vv, kNone, ierr);
  EXPECT_EQ(ierr, kSupercritical);
  EXPECT_EQ(p, -1);
  EXPECT_EQ(vl, -1);
  EXPECT_EQ(vv, -1);

  double T = 250;
  TSATCS(100 * m.Pc, kNone, kNone, T, vl, vv, kNone, ierr);
  EXPECT_EQ(ierr, kSupercritical);
  EXPECT_EQ(T, m.Tc);
  EXPECT_EQ(vl, 1 / m.rhoc);
  EXPECT_EQ(vv, 1 / m.rhoc);
  EXPECT_TRUE(lines().empty());
}

TEST_F(OwnFluid, TsatcsStopsAfterItsBound) {
  // A fixture slot whose conformal pressures are halved (h doubled): its
  // conformal critical pressure, about 2400 kPa, lies below the equation's
  // 4056 kPa, so 3000 kPa has no saturation temperature. Beyond the
  // conformal critical point the pressure stops changing with T and every
  // step is the full 5 K upwards.
  REFMIX.CMP.H0K[0] *= 2;
  double T = 300, vl = 0, vv = 0;
  std::int32_t ierr = 0;
  TSATCS(3000.0, kNone, kNone, T, vl, vv, kNone, ierr);
  EXPECT_EQ(ierr, kNoSaturationTemperature);
  EXPECT_GT(T, 500);
  const std::vector<std::string> got = lines();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], " % TSATCS DID NOT CONVERGE; T,P: " +
                        corvane::runtime::format_records("(F8.2,E17.8)", T, 3000.0)[0]);
}

TEST_F(OwnFluid, TsatecInvertsTheConformalSaturationPressure) {
  // R22's published saturation pressures (ASHRAE Handbook of Fundamentals,
  // R22 saturation table: 497.6 kPa at 0 C, 1533.6 kPa at 40 C) give their
  // temperatures back within the 1 % the mapping reaches in pressure
  // (about 0.3 K); PSATCS's own pressure comes back within the last step.
  struct Case {
    double T, p_kpa;
  };
  const Case cases[] = {{273.15, 497.6}, {313.15, 1533.6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.T);
    double T = c.T - 15, rl = 0, rv = 0;
    std::int32_t ierr = 5;
    TSATEC(c.p_kpa, T, rl, rv, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(T, c.T, 0.4);

    double p = 0, rl0 = 0, rv0 = 0;
    PSATCS(c.T, p, rl0, rv0);
    T = c.T + 20;
    TSATEC(p, T, rl, rv, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(T, c.T, 0.001);
    EXPECT_NEAR(rl / rl0, 1, 1e-4);
    EXPECT_NEAR(rv / rv0, 1, 1e-3);
  }
  EXPECT_TRUE(lines().empty());
}

TEST_F(OwnFluid, TsatecBounds) {
  // 300 K above the answer every step is the full 5 K downwards (beyond
  // the conformal critical point the pressure has no slope, below it the
  // secant overshoots), so the ITMAX = 50 steps end 250 K lower, still
  // 50 K above 0 C.
  double p = 0, rl = 0, rv = 0;
  PSATCS(273.15, p, rl, rv);
  double T = 573.15;
  std::int32_t ierr = 0;
  TSATEC(p, T, rl, rv, ierr);
  EXPECT_EQ(ierr, kSupercritical);
  EXPECT_NEAR(T, 323.15, 1e-9);
  std::vector<std::string> got = lines();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], " % TSATEC DID NOT CONVERGE; T,P: " +
                        corvane::runtime::format_records("(F8.2,E17.8)", T, p)[0]);

  // The fixture slot of TsatcsStopsAfterItsBound, conformal Pc about
  // 2400 kPa: 3000 kPa is refused at the first temperature that maps
  // beyond the critical point, which a start of 600 K does at once.
  REFMIX.CMP.H0K[0] *= 2;
  T = 600;
  TSATEC(3000.0, T, rl, rv, ierr);
  EXPECT_EQ(ierr, kSupercritical);
  EXPECT_EQ(T, 600);
  got = lines();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].rfind(" % TSATEC: P ABOVE CRITICAL PRESSURE; T,P,PC:   600.00", 0), 0u) << got[1];
}

}  // namespace
}  // namespace vorcalc::refmix
