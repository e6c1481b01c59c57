// Molar mass and fraction conversion of a mixture, and its ideal-gas
// functions.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/refmix/components.h"
#include "engine/refmix/mixture_functions.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix {
namespace {

class MixtureFunctions : public RefmixTest {};

const FluidList kR32R134a{9, 18, 0, 0, 0};

TEST_F(MixtureFunctions, XmolmMolarMassAndRoundTrip) {
  // 0.4*52.024 + 0.6*102.03 = 82.0276 kg/kmol (molar masses of the basic
  // table, which agree with the published 52.024 and 102.03).
  Composition x{0.4, 0.6}, w{};
  double wm = 0;
  XMOLM(x, w, kR32R134a, 2, true, 1, wm);
  EXPECT_NEAR(wm, 82.0276, 1e-12);
  EXPECT_NEAR(w[0], 0.4 * 52.024 / 82.0276, 1e-15);  // 0.25369022
  EXPECT_NEAR(w[0] + w[1], 1.0, 1e-15);

  Composition back{};
  double wm2 = 0;
  XMOLM(back, w, kR32R134a, 2, false, 1, wm2);
  EXPECT_NEAR(wm2, 82.0276, 1e-12);
  EXPECT_NEAR(back[0], 0.4, 1e-15);
  EXPECT_NEAR(back[1], 0.6, 1e-15);
}

TEST_F(MixtureFunctions, XmolmEdgeCases) {
  Composition x{0.4, 0.6}, w{0.7, 0.3};
  double wm = -1;
  XMOLM(x, w, kR32R134a, 2, true, 0, wm);  // no conversion asked
  EXPECT_NEAR(wm, 82.0276, 1e-12);
  EXPECT_EQ(w, (Composition{0.7, 0.3}));
  XMOLM(x, w, kR32R134a, 0, true, 1, wm);
  EXPECT_EQ(wm, 0);
  EXPECT_TRUE(lines().empty());

  struct Case {
    FluidList nf;
    std::int32_t nc;
    const char* line;
  };
  const Case cases[] = {
      {{9, 39}, 2, " *** XMOLM: NO FLUID NUMBER 39 (FLUIDS 1 TO 38)"},
      {{0, 18}, 2, " *** XMOLM: NO FLUID NUMBER 0 (FLUIDS 1 TO 38)"},
      {{-1, 18}, 2, " *** XMOLM: NO FLUID NUMBER -1 (FLUIDS 1 TO 38)"},
      {{9, 18, 7, 7, 7}, 6, " *** XMOLM: NO COMPONENT COUNT 6 (1 TO 5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    wm = 5.0;
    w = {0.7, 0.3};
    XMOLM(x, w, c.nf, c.nc, true, 1, wm);
    EXPECT_EQ(wm, 5.0);
    EXPECT_EQ(w, (Composition{0.7, 0.3}));
    EXPECT_EQ(lines().back(), c.line);
  }
}

TEST_F(MixtureFunctions, Cp0mixOfLoadedComponents) {
  place_mixture({18, 7});
  const FluidList nf{18, 7, 0, 0, 0};
  ASSERT_TRUE(LODCMP(1, nf));
  ASSERT_TRUE(LODCMP(2, nf));
  double h = 0, s = 0, cp = 0;

  // At 298.15 K only the mixing term remains: -(0.5 ln 0.5)*2 = ln 2.
  CP0MIX(298.15, Composition{0.5, 0.5}, h, s, cp);
  EXPECT_NEAR(h, 0, 1e-15);
  EXPECT_NEAR(s, std::log(2.0), 1e-15);
  // A component with X = 0 adds nothing to the mixing term.
  CP0MIX(298.15, Composition{1, 0}, h, s, cp);
  EXPECT_NEAR(s, 0, 1e-15);

  // Pure R134A at 350 K, its cp0 in cal/(mol K) = (19.4006 + 0.258531 T -
  // 0.000129665 T^2)/4.184, integrated from 298.15 K by hand:
  // H0RT = 1.59535961, S0R = 1.72434191, CP0R = 11.30615236 (R = 1.98716).
  CP0MIX(350.0, Composition{1, 0}, h, s, cp);
  EXPECT_NEAR(h, 1.5953596058521293, 1e-6);
  EXPECT_NEAR(s, 1.7243419087820213, 1e-6);
  EXPECT_NEAR(cp, 11.306152360005921, 1e-6);
  EXPECT_TRUE(lines().empty());
}

}  // namespace
}  // namespace vorcalc::refmix
