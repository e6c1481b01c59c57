// One-phase properties in the three models: the CSD check values, the
// consistency of the heat capacities with the enthalpy and of the
// enthalpy with the entropy at saturation, and the edges of the volume
// iteration.
#include "engine/refmix/properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/refmix/ammonia.h"
#include "engine/refmix/csd_phase.h"
#include "engine/refmix/csdmix.h"
#include "engine/refmix/mbwr.h"
#include "engine/refmix/own_fluid.h"
#include "engine/refmix/test_fixture.h"
#include "engine/base/counters.h"

namespace vorcalc::refmix::properties_test {
namespace {

constexpr std::int32_t kR22 = 7, kR32 = 9, kR134A = 18, kNH3 = 38;
const Composition kPure{1};

// Agreement to 7 significant digits.
void expect_digits(double value, double expected) {
  EXPECT_NEAR(value, expected, 5e-7 * std::fabs(expected)) << "expected " << expected;
}

// The molar volume at T and p in the current model (CSD: a and b of X).
double volume(double T, double P, bool liquid, const Composition& X = kPure) {
  double a = 0, b = 0;
  CSDMIX(0, T, X, a, b);
  double V = liquid ? 0 : 8.31447 * T / P;
  bool fail = true;
  VOLTP(T, P, a, b, V, liquid, fail);
  EXPECT_FALSE(fail);
  return V;
}

using Properties = RefmixTest;

TEST_F(Properties, CsdCheckValuesOfR134a) {
  place_mixture({kR134A});
  struct Case {
    double T, V, H, CV, CP, W;
  };
  const Case cases[] = {
      {300, 2, 14444.229, 79.58404, 103.44841, 135.9945},
      {250, 0.074703, -10082.291, 112.84873, 127.79017, 372.1154},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.T);
    double H = 0, CV = 0, CP = 0, W = 0;
    HCVCPW(3, c.T, c.V, kPure, H, CV, CP, W);
    expect_digits(H, c.H);
    expect_digits(CV, c.CV);
    expect_digits(CP, c.CP);
    expect_digits(W, c.W);
  }
}

TEST_F(Properties, CsdComputesWhatIqAsks) {
  place_mixture({kR134A});
  double H1 = 0, CV1 = 0, CP1 = 0, W1 = 0;
  HCVCPW(3, 300.0, 2.0, kPure, H1, CV1, CP1, W1);
  struct Case {
    std::int32_t IQ;
    bool H, CV, CPW;
  };
  const Case cases[] = {{0, true, false, false}, {1, true, false, false}, {2, true, true, false},
                        {3, true, true, true},   {4, false, true, false}, {5, false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.IQ);
    // A call at another state first: nothing of it may carry over.
    double H = -1, CV = -1, CP = -1, W = -1;
    HCVCPW(3, 250.0, 0.08, kPure, H, CV, CP, W);
    H = CV = CP = W = -1;
    HCVCPW(c.IQ, 300.0, 2.0, kPure, H, CV, CP, W);
    EXPECT_EQ(H, c.H ? H1 : -1);
    EXPECT_EQ(CV, c.CV ? CV1 : -1);
    EXPECT_EQ(CP, c.CPW ? CP1 : -1);
    EXPECT_EQ(W, c.CPW ? W1 : -1);
  }
}

// CV against (dU/dT)_V and CP against (dH/dT)_p by central differences,
// in the liquid and in the vapour of each model. The shape-factor terms
// neglect second derivatives of f and h, so R134A on its own equation
// (f = h = 1) is the corresponding-states case that must agree. Its
// vapour lies near saturation, where the density routine's Newton steps
// converge (its bisection matches the pressure only to 1e-4). A CSD
// mixture is left out: its DBDT is linear in the mole fractions, not the
// derivative of the combining rule of b.
TEST_F(Properties, HeatCapacitiesAgreeWithDifferenceQuotients) {
  const auto csd = [] { place_mixture({kR134A}); };
  const auto nh3 = [] { place_mixture({kNH3}, kModelAmmonia); };
  const auto own = [] { ASSERT_TRUE(place_pure_ecs(kR134A)); };
  struct Case {
    const char* what;
    std::function<void()> place;
    double T, P;
    bool liquid;
  };
  // p V at T and V right after HCVCPW there. Ammonia's caloric routine
  // forms p V as R' T Z with R' = 0.4882 M, its pressure routine with
  // 101.325 Ra (0.48818): U is H less the former.
  const auto pV = [](double T, double V) {
    if (REFMIX.SETUP.ammonia == 0) return PTVMOD(T, V, kPure) * V;
    const double M = REFMIX.SETUP.MW[0];
    return 0.4882 * M * T * NH3ZPL(0.001 * M / V, T, 0.0);
  };
  const Case cases[] = {
      {"CSD R134A liquid", csd, 220, 100, true},   {"CSD R134A vapour", csd, 300, 100, false},
      {"ammonia liquid", nh3, 220, 150, true},     {"ammonia vapour", nh3, 320, 150, false},
      {"R134A own liquid", own, 220, 100, true},   {"R134A own vapour", own, 300, 600, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.place();
    constexpr double dT = 0.01;
    double H, CV, CP, W, Hp, Hm;
    const double V = volume(c.T, c.P, c.liquid);
    HCVCPW(3, c.T, V, kPure, H, CV, CP, W);
    // U = H - p V at constant V.
    double cv, cp;
    HCVCPW(3, c.T + dT, V, kPure, Hp, cv, cp, W);
    const double Up = Hp - pV(c.T + dT, V);
    HCVCPW(3, c.T - dT, V, kPure, Hm, cv, cp, W);
    const double Um = Hm - pV(c.T - dT, V);
    EXPECT_NEAR((Up - Um) / (2 * dT), CV, 1e-5 * CV);
    // H at constant p.
    HCVCPW(3, c.T + dT, volume(c.T + dT, c.P, c.liquid), kPure, Hp, cv, cp, W);
    HCVCPW(3, c.T - dT, volume(c.T - dT, c.P, c.liquid), kPure, Hm, cv, cp, W);
    EXPECT_NEAR((Hp - Hm) / (2 * dT), CP, 1e-4 * CP);
  }
}

// Between saturated liquid and vapour g is the same, so h_v - h_l equals
// T (s_v - s_l).
TEST_F(Properties, LatentHeatEqualsTemperatureTimesEntropyStep) {
  struct Saturation {
    double T, VL, VV;
  };
  struct Case {
    const char* what;
    std::function<Saturation()> place;
  };
  const Case cases[] = {
      // The saturation volumes of R134A's CSD record at 250 K (m3/kmol).
      {"CSD R134A", [] { place_mixture({kR134A}); return Saturation{250, 0.074703, 17.3065}; }},
      {"ammonia",
       [] {
         place_mixture({kNH3}, kModelAmmonia);
         double xl, xv, P, VL, VV;
         std::int32_t ierr;
         NH3SAT(273.15, xl, xv, P, VL, VV, kPure, ierr);
         return Saturation{273.15, VL, VV};
       }},
      {"R22 on R134A",
       [] {
         EXPECT_TRUE(place_pure_ecs(kR22));
         double ps, rl, rv;
         SATF(0.0, ps, rl, rv);
         PSATCS(260.0, ps, rl, rv);
         return Saturation{260, 1 / rl, 1 / rv};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Saturation s = c.place();
    double hl, hv, cv, cp, w;
    HCVCPW(1, s.T, s.VL, kPure, hl, cv, cp, w);
    HCVCPW(1, s.T, s.VV, kPure, hv, cv, cp, w);
    const double sl = SVTMIX(s.T, s.VL, kPure);
    const double sv = SVTMIX(s.T, s.VV, kPure);
    EXPECT_NEAR(hv - hl, s.T * (sv - sl), 1e-4 * (hv - hl));
  }
  EXPECT_TRUE(lines().empty());
}

TEST_F(Properties, CsdLimitsAtLargeVolume) {
  place_mixture({kR22, kR134A});
  const Composition X{0.4, 0.6};
  const double T = 300, V = 1e9;
  double a, b;
  CSDMIX(3, T, X, a, b);
  const CsdResults r = REFMIX.CSD;
  const SetupArea& s = REFMIX.SETUP;
  double ideal_s = 0, ideal_h = 0, cp0 = 0, M = 0;
  for (int i = 0; i < 2; ++i) {
    ideal_s += X[i] * (r.S0I[i] - s.SOFF[i] + RGAS * std::log(V / s.VREF[i]) - RGAS * std::log(X[i]));
    ideal_h += X[i] * (r.H0I[i] - s.HOFF[i]);
    cp0 += X[i] * r.CP0I[i];
    M += X[i] * s.MW[i];
  }
  EXPECT_NEAR(SVTMIX(T, V, X), ideal_s, 1e-6);
  double H, CV, CP, W;
  HCVCPW(3, T, V, X, H, CV, CP, W);
  EXPECT_NEAR(H, ideal_h, 1e-3);
  EXPECT_NEAR(CV, cp0 - RGAS, 1e-6);
  EXPECT_NEAR(CP - CV, RGAS, 1e-6);
  EXPECT_NEAR(W, std::sqrt(1000 * CP * RGAS * T / (CV * M)), 1e-4);
}

TEST_F(Properties, SoundVanishesInsideTheSpinodal) {
  place_mixture({kR134A});
  const double T = 250;
  double a, b, VL, VV, PL, PV;
  CSDMIX(0, T, kPure, a, b);
  CSDSPN(T, a, b, VL, VV, PL, PV);
  double H, CV, CP, W = -1;
  HCVCPW(3, T, std::sqrt(VL * VV), kPure, H, CV, CP, W);
  EXPECT_EQ(W, 0);
  EXPECT_TRUE(std::isfinite(CP));
}

TEST_F(Properties, EntropyWarnsOnceForANonPositiveLogarithm) {
  place_mixture({kR134A});
  REFMIX.SETUP.VREF[0] = -1;
  const std::int32_t before = NWRNS();
  SVTMIX(300.0, 2.0, kPure);
  EXPECT_EQ(NWRNS() - before, 1);
  const auto got = lines();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], "  *** WARNING: natural logarithm of a negative number ***");
}

TEST_F(Properties, CsdVolumeEdges) {
  place_mixture({kR134A});
  double a, b;
  const double T = 250;
  CSDMIX(0, T, kPure, a, b);
  bool fail = true;

  // A start at or below b/4 begins at 0.35 b (1.4 b/4 in single precision).
  double from_zero = 0, from_below = -3, from_start = 1.399999976158142 * b / 4;
  VOLTP(T, 100.0, a, b, from_zero, true, fail);
  EXPECT_FALSE(fail);
  VOLTP(T, 100.0, a, b, from_below, true, fail);
  VOLTP(T, 100.0, a, b, from_start, true, fail);
  EXPECT_EQ(from_zero, from_start);
  EXPECT_EQ(from_below, from_start);

  // Above the pseudo-critical pressure (about 4060 kPa) the liquid-side
  // root, whatever LIQ says.
  double liquid = 0.1, vapour = 10;
  VOLTP(T, 6000.0, a, b, liquid, true, fail);
  EXPECT_FALSE(fail);
  VOLTP(T, 6000.0, a, b, vapour, false, fail);
  EXPECT_FALSE(fail);
  // Converged on the liquid side from both starts (its test on the ln V
  // step is relative to the pressure, so the two agree to about 1e-5).
  EXPECT_NEAR(vapour, liquid, 1e-4 * liquid);
  EXPECT_LT(liquid, 0.1);

  // A vapour asked for at 3000 kPa, far above the saturation pressure
  // (about 116 kPa): no vapour root, ITMAX steps, then FAIL with the last
  // iterate, finite.
  double V = 1;
  VOLTP(T, 3000.0, a, b, V, false, fail);
  EXPECT_TRUE(fail);
  EXPECT_TRUE(std::isfinite(V));
  EXPECT_GT(V, b / 4);
  EXPECT_TRUE(lines().empty());
}

TEST_F(Properties, AmmoniaVolumeEdges) {
  place_mixture({kNH3}, kModelAmmonia);
  bool fail = true;
  // At tau = 1.233349778 dtau is taken as 1e-8.
  const double Tc = 500 / 1.233349778;
  double V = 0;
  VOLTP(Tc, 11000.0, 0.0, 0.0, V, false, fail);
  EXPECT_FALSE(fail);
  EXPECT_EQ(REFMIX.NH3.DTPOW[1], 1e-8);
  EXPECT_TRUE(std::isfinite(V));

  // The liquid never passes 4/Ra g/cm3, however high the pressure.
  VOLTP(250.0, 1e9, 0.0, 0.0, V, true, fail);
  EXPECT_FALSE(fail);
  EXPECT_LE(REFMIX.NH3.RHOA, 4 / 4.818);
  EXPECT_GE(V, 0.0170303 / (4 / 4.818));
}

TEST_F(Properties, AmmoniaPressureOfEachState) {
  place_mixture({kNH3}, kModelAmmonia);
  bool fail;
  double V1 = 0, V2 = 0;
  VOLTP(300.0, 500.0, 0.0, 0.0, V1, false, fail);
  VOLTP(300.0, 2000.0, 0.0, 0.0, V2, true, fail);
  EXPECT_NEAR(PTVMOD(300.0, V1, kPure), 500.0, 500.0 * 1e-5);
  EXPECT_NEAR(PTVMOD(300.0, V2, kPure), 2000.0, 2000.0 * 1e-5);
}

// The own-equation branch: the volume lands on the given pressure, and
// HCPOWN, the branch as an entry of its own, gives what HCVCPW gives.
TEST_F(Properties, OwnEquationBranch) {
  ASSERT_TRUE(place_pure_ecs(kR134A));
  const double T = 300, P = 600;
  const double V = volume(T, P, false);
  EXPECT_NEAR(PTVMOD(T, V, kPure), P, 1e-6 * P);
  double H, CV, CP, W, h, cv, cp, w;
  HCVCPW(1, T, V, kPure, H, CV, CP, W);
  EXPECT_EQ(REFMIX.own_M, 102.03);
  HCPOWN(4, T, V, kPure, h, cv, cp, w);
  EXPECT_EQ(h, H);
  EXPECT_EQ(cv, CV);
  EXPECT_EQ(cp, CP);
  EXPECT_EQ(w, W);
  // A vapour at 600 kPa and 300 K: cp above cv by more than R, sound
  // slower than in the ideal gas (about 150 m/s).
  EXPECT_GT(CP - CV, RGAS);
  EXPECT_GT(W, 120);
  EXPECT_LT(W, 150);
}

}  // namespace
}  // namespace vorcalc::refmix::properties_test
