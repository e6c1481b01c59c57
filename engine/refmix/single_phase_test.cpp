// The single-phase searches from pressure with enthalpy (HPIN) or entropy
// (SPIN): the bound on HPIN's first step, a consistent start that ends in
// the first pass, a start driven below 10 K, and the messages of searches
// that run out of passes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/refmix/csdmix.h"
#include "engine/refmix/phase_states.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix::single_phase_test {
namespace {

constexpr std::int32_t kR22 = 7, kR134A = 18, kNH3 = 38;
const Composition kPure{1, 0, 0, 0, 0};

class SinglePhase : public RefmixTest {};

double volume(double T, double P, bool liquid) {
  double a = 0, b = 0;
  CSDMIX(0, T, kPure, a, b);
  double V = liquid ? 0.5 * b : RGAS * T / P;
  bool fail = true;
  VOLTP(T, P, a, b, V, liquid, fail);
  return V;
}

double enthalpy(double T, double V) {
  double h = 0, cv, cp, w;
  HCVCPW(1, T, V, kPure, h, cv, cp, w);
  return h;
}

struct Model {
  const char* what;
  std::function<void()> place;
};
const Model kModels[] = {
    {"R134A on the CSD equation", [] { place_mixture({kR134A}); }},
    {"R22 through corresponding states", [] { ASSERT_TRUE(place_pure_ecs(kR22)); }},
    {"ammonia on its own equation", [] { place_mixture({kNH3}, kModelAmmonia); }},
};

TEST_F(SinglePhase, HpinFirstStepAtMostFivePercent) {
  // R134A vapour at 200 kPa sought at 300 K from 330 K and from 270 K:
  // with a tolerance no residual misses, the first pass ends at the first
  // step, 5 % (0.05 in single precision) from the start.
  place_mixture({kR134A});
  const double H = enthalpy(300, volume(300, 200, false));
  struct Case {
    double T0, T1;
  };
  const Case cases[] = {{330, 330 * (1 - 0.05000000074505806)},
                        {270, 270 * (1 + 0.05000000074505806)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.T0);
    const double V0 = volume(c.T0, 200, false);
    double H0 = enthalpy(c.T0, V0), T = 0, V = 0;
    std::int32_t status = -1;
    REFMIX.SETUP.TOLH = 1e9;
    HPIN(H, 200, kPure, c.T0, H0, V0, T, V, false, status);
    EXPECT_EQ(status, kStateFound);
    EXPECT_DOUBLE_EQ(T, c.T1);
    // With the set-up's tolerance the search goes on to 300 K.
    REFMIX.SETUP.TOLH = 1e-4;
    H0 = enthalpy(c.T0, V0);
    HPIN(H, 200, kPure, c.T0, H0, V0, T, V, false, status);
    EXPECT_EQ(status, kStateFound);
    EXPECT_NEAR(T, 300, 1e-5);
  }
}

TEST_F(SinglePhase, ConsistentStartEndsInTheFirstPass) {
  // S = S0 (H = H0) of the start state: no step is taken, the first pass
  // finds the start temperature itself, in every model (ammonia's has no
  // co-volume to guard).
  for (const Model& m : kModels) {
    SCOPED_TRACE(m.what);
    m.place();
    struct Case {
      double T, P;
      bool liquid;
    };
    for (const Case& c : {Case{250, 1000, true}, Case{320, 300, false}}) {
      const double V0 = volume(c.T, c.P, c.liquid);
      const double s = SVTMIX(c.T, V0, kPure);
      double S0 = s, T = 0, V = 0;
      std::int32_t status = -1;
      SPIN(s, c.P, kPure, c.T, S0, V0, T, V, c.liquid, status);
      EXPECT_EQ(status, kStateFound);
      EXPECT_EQ(T, c.T);
      EXPECT_EQ(S0, s);
      EXPECT_NEAR(V / V0, 1, 1e-4);
      const double h = enthalpy(c.T, V0);
      double H0 = h;
      HPIN(h, c.P, kPure, c.T, H0, V0, T, V, c.liquid, status);
      EXPECT_EQ(status, kStateFound);
      EXPECT_EQ(T, c.T);
      EXPECT_NEAR(V / V0, 1, 1e-4);
    }
  }
  EXPECT_TRUE(lines().empty());
}

TEST_F(SinglePhase, StartDrivenBelowTenKelvin) {
  // SPIN's first step 500 K down from 250 K; HPIN's first step is bounded,
  // its secant then heads for about -7000 K. T = 1000 K, no message; SPIN
  // leaves V at the start volume (no pass got as far as a volume).
  for (const Model& m : kModels) {
    SCOPED_TRACE(m.what);
    m.place();
    const double V0 = volume(250, 1000, true);
    double h = 0, cv = 0, cp = 0, w = 0;
    HCVCPW(4, 250, V0, kPure, h, cv, cp, w);
    double S0 = SVTMIX(250, V0, kPure), T = 0, V = -1;
    std::int32_t status = -1;
    SPIN(S0 - 500 * cv, 1000, kPure, 250, S0, V0, T, V, true, status);
    EXPECT_EQ(status, kStateLeftModel);
    EXPECT_EQ(T, 1000);
    EXPECT_EQ(V, V0);
    double H0 = enthalpy(250, V0);
    HPIN(H0 - 1e6, 1000, kPure, 250, H0, V0, T, V, true, status);
    EXPECT_EQ(status, kStateLeftModel);
    EXPECT_EQ(T, 1000);
  }
  EXPECT_TRUE(lines().empty());
}

TEST_F(SinglePhase, MessagesOfSearchesThatRunOut) {
  // A tolerance no residual meets: ITMAX passes, then three lines with the
  // pressure in bar and the phase letter. 200 kPa is 2.00 bar; F12.2 of
  // 20000 and F12.4 of 100.5 by hand.
  place_mixture({kR134A});
  REFMIX.SETUP.TOLH = REFMIX.SETUP.TOLS = -1;
  const double V0 = volume(300, 200, false);
  double H0 = enthalpy(300, V0), S0 = SVTMIX(300, V0, kPure), T = 0, V = 0;
  std::int32_t hpin = -1, spin = -1;
  HPIN(20000.0, 200, kPure, 300, H0, V0, T, V, false, hpin);
  SPIN(100.5, 200, kPure, 300, S0, V0, T, V, true, spin);
  EXPECT_EQ(hpin, kStateNotConverged);
  EXPECT_EQ(spin, kStateNotConverged);
  const std::vector<std::string> expected = {
      " SINGLE PHASE ITERATION IN HPIN DID NOT CONVERGE",
      " p=         2.00 bar; h=     20000.00 kJ/kmole",
      " Phase identifier=\"F\" (If \"T\", then liquid; if \"F\", then vapour)",
      " SINGLE PHASE ITERATION IN SPIN DID NOT CONVERGE",
      " p=         2.00 bar; s=     100.5000 kJ/kmoleK",
      " Phase identifier=\"T\" (If \"T\", then liquid; if \"F\", then vapour)",
  };
  EXPECT_EQ(lines(), expected);
}

}  // namespace
}  // namespace vorcalc::refmix::single_phase_test
