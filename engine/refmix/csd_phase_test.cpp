// Fugacity and spinodal volumes of the CSD equation, against the
// library's verification states of R134A and R32/R134A at 250 K.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/refmix/csd_phase.h"
#include "engine/refmix/csdmix.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix {
namespace {

class CsdPhase : public RefmixTest {};

struct Phase {
  double a = 0, b = 0, V = 0;
  Composition x{};
};

// The phase of composition x at T and p: the liquid root below the liquid
// spinodal or the vapour root above the vapour one, by bisection.
Phase phase_at(double T, double p, const Composition& x, bool liquid) {
  Phase ph;
  ph.x = x;
  CSDMIX(0, T, x, ph.a, ph.b);
  double vl = 0, vv = 0, pl = 0, pv = 0;
  CSDSPN(T, ph.a, ph.b, vl, vv, pl, pv);
  double lo = liquid ? 1.0001 * ph.b / 4 : vv;
  double hi = liquid ? vl : 1000.0;
  for (int k = 0; k < 200; ++k) {
    const double mid = (lo + hi) / 2;
    (csd_pressure(T, mid, ph.a, ph.b) > p ? lo : hi) = mid;
  }
  ph.V = (lo + hi) / 2;
  return ph;
}

double ln_fugacity(double T, const Phase& ph, std::int32_t i) {
  return CSDFUG(T, ph.x, i, ph.V, ph.a, ph.b, REFMIX.CSD.AI, REFMIX.CSD.BI, REFMIX.SETUP.FIJ0);
}

TEST_F(CsdPhase, PureR134aPhasesOfTheVerificationStateHaveEqualFugacities) {
  // At 250 K: P = 115.402 kPa, VL = 0.074703, VV = 17.3065 m3/kmol.
  place_mixture({18});
  const Composition x{1};
  double a = 0, b = 0;
  CSDMIX(0, 250.0, x, a, b);
  const double lnf_l =
      CSDFUG(250.0, x, 1, 0.074703, a, b, REFMIX.CSD.AI, REFMIX.CSD.BI, REFMIX.SETUP.FIJ0);
  const double lnf_v =
      CSDFUG(250.0, x, 1, 17.3065, a, b, REFMIX.CSD.AI, REFMIX.CSD.BI, REFMIX.SETUP.FIJ0);
  EXPECT_NEAR(lnf_l, lnf_v, 2e-4);
  EXPECT_NEAR(csd_pressure(250.0, 17.3065, a, b), 115.402, 0.01);
  // The vapour's fugacity lies a little below its pressure (phi < 1).
  const double f = RGAS * 250.0 * std::exp(lnf_v);
  EXPECT_LT(f, 115.402);
  EXPECT_GT(f, 0.95 * 115.402);
}

TEST_F(CsdPhase, PureComponentReducesToTheCarnahanStarlingForm) {
  // ln(f/RT) of a pure CSD fluid: (8y - 9y^2 + 3y^3)/(1 - y)^3
  // - a/(R T b) ln((V + b)/V) - a/(R T (V + b)) - ln V, y = b/(4V).
  place_mixture({18});
  const Composition x{1};
  for (double V : {0.08, 0.5, 20.0}) {
    SCOPED_TRACE(V);
    const double T = 280.0;
    double a = 0, b = 0;
    CSDMIX(0, T, x, a, b);
    const double y = b / (4 * V);
    const double expected = (8 * y - 9 * y * y + 3 * y * y * y) / std::pow(1 - y, 3) -
                            a / (RGAS * T * b) * std::log((V + b) / V) -
                            a / (RGAS * T * (V + b)) - std::log(V);
    EXPECT_NEAR(CSDFUG(T, x, 1, V, a, b, REFMIX.CSD.AI, REFMIX.CSD.BI, REFMIX.SETUP.FIJ0),
                expected, 1e-12 * (1 + std::fabs(expected)));
  }
}

TEST_F(CsdPhase, BinaryBubbleAndDewPointsOfTheVerificationTableAreInEquilibrium) {
  // R32/R134A with F0 = -0.01 at 250 K: the bubble point of 0.4/0.6 is
  // 214.957 kPa with the vapour 0.66111 R32; the dew point of 0.4/0.6 is
  // 160.782 kPa with the liquid 0.18016 R32. Each component's fugacity is
  // the same in both phases.
  struct Case {
    const char* what;
    double p;
    Composition liquid, vapour;
  };
  const Case cases[] = {
      {"bubble", 214.957, {0.4, 0.6}, {0.66111, 1 - 0.66111}},
      {"dew", 160.782, {0.18016, 1 - 0.18016}, {0.4, 0.6}},
  };
  PairTable f0{};
  f0(1, 2) = -0.01;
  place_mixture({9, 18}, kModelCsd, f0);
  const double T = 250.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Phase l = phase_at(T, c.p, c.liquid, true);
    const Phase v = phase_at(T, c.p, c.vapour, false);
    EXPECT_LT(l.V / v.V, 0.05);
    for (std::int32_t i = 1; i <= 2; ++i) {
      const double fl = c.liquid[i - 1] * std::exp(ln_fugacity(T, l, i));
      const double fv = c.vapour[i - 1] * std::exp(ln_fugacity(T, v, i));
      EXPECT_NEAR(fl / fv, 1.0, 1e-4) << "component " << i;
    }
  }
}

TEST_F(CsdPhase, CsdRecordsReproducePublishedSaturationStates) {
  // Published saturation states (NIST Chemistry WebBook, fluid properties:
  // R134a after Tillner-Roth and Baehr 1994, R22 after Kamei et al. 1995,
  // R32 after Tillner-Roth and Yokozeki 1997). At the published pressure
  // the CSD liquid and vapour of the library's records have fugacities
  // within 0.3 % of each other, which puts the CSD saturation pressure
  // within about 0.3 % of the published one; the liquid densities agree
  // within 0.5 %.
  struct Case {
    std::int32_t fluid;
    double T, p, rho_liquid;  // K, kPa, kg/m3 (0: not compared)
  };
  const Case cases[] = {
      {18, 273.15, 292.8, 1294.8}, {18, 313.15, 1016.6, 1146.7},
      {7, 273.15, 497.6, 1282.0},  {7, 313.15, 1533.6, 0},
      {9, 273.15, 813.1, 0},       {9, 313.15, 2478.3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fluid << " at " << c.T);
    REFMIX = RefmixState{};
    place_mixture({c.fluid});
    const Composition x{1};
    const Phase l = phase_at(c.T, c.p, x, true);
    const Phase v = phase_at(c.T, c.p, x, false);
    const double dlnf = ln_fugacity(c.T, l, 1) - ln_fugacity(c.T, v, 1);
    EXPECT_LT(std::fabs(dlnf), 0.003);
    if (c.rho_liquid > 0) {
      EXPECT_NEAR(kBasicTable[c.fluid].M / l.V, c.rho_liquid, 0.005 * c.rho_liquid);
    }
  }
}

TEST_F(CsdPhase, SpinodalsBoundTheStableBranches) {
  place_mixture({18});
  struct Case {
    double T;
  };
  const Case cases[] = {{150.0}, {200.0}, {250.0}, {300.0}, {370.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.T);
    double a = 0, b = 0;
    CSDMIX(0, c.T, Composition{1}, a, b);
    double vl = 0, vv = 0, pl = 0, pv = 0;
    CSDSPN(c.T, a, b, vl, vv, pl, pv);
    EXPECT_GT(vl, b / 4);
    EXPECT_LT(vl, vv);
    EXPECT_LE(vv, 1000.0);
    EXPECT_LT(pl, pv);
    EXPECT_EQ(pl, csd_pressure(c.T, vl, a, b));
    // The pressure is least at the liquid spinodal and largest at the
    // vapour one, to the bisection's resolution.
    for (double s : {0.99, 1.01}) {
      EXPECT_GE(csd_pressure(c.T, vl * s, a, b), pl - 1e-6 * std::fabs(pl));
      if (vv < 1000.0) {
        EXPECT_LE(csd_pressure(c.T, vv * s, a, b), pv + 1e-6 * std::fabs(pv));
      }
    }
  }
}

TEST_F(CsdPhase, VapourSpinodalNeverAbove1000) {
  // The vapour spinodal lies near 2a/(R T), beyond 1000 m3/kmol only
  // below about 0.9 K for R134A: there the search is held at 1000.
  place_mixture({18});
  for (double T : {0.3, 0.5, 1.0, 60.0}) {
    SCOPED_TRACE(T);
    double a = 0, b = 0;
    CSDMIX(0, T, Composition{1}, a, b);
    double vl = 0, vv = 0, pl = 0, pv = 0;
    CSDSPN(T, a, b, vl, vv, pl, pv);
    EXPECT_LE(vv, 1000.0);
    EXPECT_EQ(pv, csd_pressure(T, vv, a, b));
  }
  double a = 0, b = 0;
  CSDMIX(0, 0.5, Composition{1}, a, b);
  double vl = 0, vv = 0, pl = 0, pv = 0;
  CSDSPN(0.5, a, b, vl, vv, pl, pv);
  EXPECT_EQ(vv, 1000.0);
}

TEST_F(CsdPhase, CsdfugRefusesAComponentOutsideTheMixture) {
  place_mixture({18});
  const Composition x{1};
  EXPECT_TRUE(std::isnan(
      CSDFUG(250.0, x, 2, 1.0, 1.0, 0.1, REFMIX.CSD.AI, REFMIX.CSD.BI, REFMIX.SETUP.FIJ0)));
  EXPECT_EQ(lines(), std::vector<std::string>{" *** CSDFUG: NO COMPONENT SLOT 2 (SLOTS 1 TO 5)"});
}

}  // namespace
}  // namespace vorcalc::refmix
