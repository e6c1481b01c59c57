// Saturation on the MBWR equations against published R134a tables, with
// the edge cases of the start line and the critical point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/refmix/mbwr.h"
#include "engine/refmix/test_fixture.h"
#include "platform/runtime/format.h"

namespace vorcalc::refmix {
namespace {

constexpr double kM = 102.03;  // kg/kmol, R134a

class MbwrSaturation : public RefmixTest {
 protected:
  void SetUp() override {
    RefmixTest::SetUp();
    ASSERT_TRUE(place_pure_ecs(18));
    REFMIX.ECS.FREF = REFMIX.ECS.HREF = 1;
    double ps = 0, rl = 0, rv = 0;
    SAT0(0.0, ps, rl, rv);  // the start line
    SATF(0.0, ps, rl, rv);
  }
};

TEST_F(MbwrSaturation, R134aAgainstPublishedTables) {
  // Saturation pressure (kPa) and, where given, saturated densities
  // (kg/m3) and the latent heat (kJ/kg) of R134a from published tables.
  struct Case {
    double T, p_kpa, rho_l, rho_v, latent;
  };
  const Case cases[] = {
      {247.08, 101.325, 0, 0, 0},
      {273.15, 292.8, 1294.8, 14.43, 198.6},
      {313.15, 1016.6, 1146.7, 50.09, 163.0},
      {333.15, 1681.8, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.T);
    double ps = 0, rl = 0, rv = 0;
    SAT0(c.T, ps, rl, rv);
    EXPECT_NEAR(ps * 100, c.p_kpa, 1e-3 * c.p_kpa);
    double psf = 0, rlf = 0, rvf = 0;
    SATF(c.T, psf, rlf, rvf);  // the same equation in the other block
    EXPECT_NEAR(psf, ps, 1e-6 * ps);
    EXPECT_NEAR(rlf, rl, 1e-6 * rl);
    if (c.rho_l == 0) continue;
    EXPECT_NEAR(rl * kM, c.rho_l, 2e-3 * c.rho_l);
    EXPECT_NEAR(rv * kM, c.rho_v, 2e-3 * c.rho_v);
    MBWREF(rv, c.T);
    const double hv = REFMIX.MBWR.HRESX;
    MBWREF(rl, c.T);
    const double hl = REFMIX.MBWR.HRESX;
    EXPECT_NEAR(RGAS * c.T * (hv - hl) / kM, c.latent, 3e-3 * c.latent);
  }
  EXPECT_TRUE(lines().empty());
}

// The published coefficient sets of the own-equation rows, loaded as the
// loader loads a pure fluid of model kind 2: each gives its row's critical
// pressure at the row's critical point with a vanishing slope (a misread
// coefficient shows there first), boils at the basic table's normal boiling
// point (isobutane's 1987 equation 0.17 K above it: held to 1 % in pressure,
// 0.3 K), and R744 meets the saturation table of the Ohio University
// thermodynamics property tables (R744, temperature table: -20 C 1.9696 MPa,
// vf 0.000969 m3/kg, hfg 282.44 kJ/kg; 0 C 3.4851 MPa, 0.001078, 230.89).
TEST(OwnEquationRows, PublishedSetsMeetTheirConstantsAndTables) {
  struct Point {
    double T, p_kpa, p_tol, rho_l, latent;  // K, kPa, share, kg/m3, kJ/kg; 0 where not given
  };
  struct Case {
    std::int32_t fluid;
    std::vector<Point> points;
  };
  const Case cases[] = {
      {25, {{231.068, 101.325, 0.005, 0, 0}}},
      {31, {{272.61, 101.325, 0.005, 0, 0}}},
      {32, {{261.39, 101.325, 0.01, 0, 0}}},
      {35,
       {{253.15, 1969.6, 0.005, 1 / 0.000969, 282.44},
        {273.15, 3485.1, 0.005, 1 / 0.001078, 230.89}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fluid);
    REFMIX = RefmixState{};
    place_mixture({c.fluid}, kModelCorrespondingStates);
    ASSERT_TRUE(LODCMP(1, FluidList{c.fluid, 0, 0, 0, 0}));
    REFMIX.ECS.FREF = REFMIX.ECS.HREF = 1;
    const MbwrBlock& m = REFMIX.MBWRF;
    const OwnEquationRow& row = own_equation(own_equation_row(c.fluid));
    ASSERT_EQ(m.Tc, row.Tc);
    double p = 0, dp = 0, g = 0;
    MBWROW(p, m.rhoc, m.Tc, dp, g);
    EXPECT_NEAR(p, m.Pc, 2e-4 * m.Pc);
    EXPECT_NEAR(dp, 0, 1e-3 * m.Pc / m.rhoc);

    double ps = 0, rl = 0, rv = 0;
    SATF(0.0, ps, rl, rv);
    const double M = kBasicTable[c.fluid].M;
    for (const Point& pt : c.points) {
      SCOPED_TRACE(pt.T);
      SATF(pt.T, ps, rl, rv);
      EXPECT_NEAR(ps * 100, pt.p_kpa, pt.p_tol * pt.p_kpa);
      if (pt.rho_l == 0) continue;
      EXPECT_NEAR(rl * M, pt.rho_l, 0.01 * pt.rho_l);
      MBWREF(rv, pt.T);
      const double hv = REFMIX.MBWR.HRESX;
      MBWREF(rl, pt.T);
      const double hl = REFMIX.MBWR.HRESX;
      EXPECT_NEAR(RGAS * pt.T * (hv - hl) / M, pt.latent, 0.02 * pt.latent);
    }
  }
}

TEST_F(MbwrSaturation, CriticalPointAndBelowZero) {
  const MbwrBlock& m = REFMIX.MBWR0;
  double ps = -1, rl = -1, rv = -1;
  SAT0(m.Tc + 0.01, ps, rl, rv);
  EXPECT_EQ(ps, m.Pc);
  EXPECT_EQ(rl, m.rhoc);
  EXPECT_EQ(rv, m.rhoc);

  // At exactly Tc the Newton iteration runs: the result is the equation's
  // own near-critical state, not the table's constants.
  SAT0(m.Tc, ps, rl, rv);
  EXPECT_NE(ps, m.Pc);
  EXPECT_NEAR(ps, m.Pc, 0.01 * m.Pc);
  EXPECT_GE(rl, rv);
  EXPECT_NEAR(rl, m.rhoc, 0.2 * m.rhoc);
  EXPECT_NEAR(rv, m.rhoc, 0.2 * m.rhoc);

  for (double T : {0.0, -5.0}) {
    ps = rl = rv = 7;
    SAT0(T, ps, rl, rv);
    EXPECT_EQ(ps, 7);
    EXPECT_EQ(rl, 7);
    EXPECT_EQ(rv, 7);
  }
}

TEST_F(MbwrSaturation, StartLineThroughTheTripleAndCriticalPoints) {
  // Before any start-line call the iteration starts from 1 bar and still
  // finds the saturation; after it, from ln p = A + B/T.
  REFMIX.KEPT.sat0 = {};
  double ps = 0, rl = 0, rv = 0;
  SAT0(273.15, ps, rl, rv);
  EXPECT_NEAR(ps, 2.928, 0.003);
  SAT0(0.0, ps, rl, rv);
  const MbwrBlock& m = REFMIX.MBWR0;
  const SaturationStart& s = REFMIX.KEPT.sat0;
  // The line through (169.853 K, 0.003935 bar) and (374.179 K, 40.56 bar).
  EXPECT_NEAR(s.A + s.B / m.Tt, std::log(0.003935), 1e-12);
  EXPECT_NEAR(s.A + s.B / m.Tc, std::log(40.56), 1e-12);
  EXPECT_NEAR(s.B, -2874.28897, 1e-5);  // ln(0.003935/40.56)/(1/169.853 - 1/374.179)
  EXPECT_TRUE(lines().empty());
}

TEST_F(MbwrSaturation, Messages) {
  MbwrBlock& m = REFMIX.MBWR0;
  // A fixture equation p = rho R T - 100 rho^2: no liquid with a positive
  // pressure anywhere near the liquid start. After ITMAX corrections the
  // search gives up with its line and the densities it reached.
  m.b.fill(0);
  m.b[2] = -100;
  REFMIX.KEPT.mbwrpd.T = -1;
  double ps = 0, rl = 0, rv = 0;
  SAT0(300.0, ps, rl, rv);
  std::vector<std::string> got = lines();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], " % SAT0 NO PHASE DENSITY; T,RHOL,RHOV: " +
                        corvane::runtime::format_records("(F8.2,2E17.8)", 300.0, rl, rv)[0]);
  EXPECT_GT(rl, 2.5 * m.rhoc);  // 1.02^50 = 2.69 times its start
  // SATF names itself on the own block.
  REFMIX.MBWRF.b = m.b;
  double psf = 0, rlf = 0, rvf = 0;
  SATF(300.0, psf, rlf, rvf);
  got = lines();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], " % SATF NO PHASE DENSITY; T,RHOL,RHOV: " +
                        corvane::runtime::format_records("(F8.2,2E17.8)", 300.0, rlf, rvf)[0]);

  // An ideal gas whose exponential terms have no integral (gamma = 0): its
  // Gibbs function is not a number and the Newton steps never settle.
  m.b.fill(0);
  m.gamma = 0;
  REFMIX.KEPT.mbwrpd.T = -1;
  SAT0(300.0, ps, rl, rv);
  got = lines();
  ASSERT_EQ(got.size(), 3u);
  // The liquid stays at rhoc, where p = 0.08314471*300*5.0308 =
  // 125.48532 bar; the vapour's pressure is not a number.
  EXPECT_EQ(got[2], " % SAT0 DID NOT CONVERGE; T,PL,PV:   300.00   0.12548532E+03              NaN");
}

}  // namespace
}  // namespace vorcalc::refmix
