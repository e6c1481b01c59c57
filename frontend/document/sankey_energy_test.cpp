#include <gtest/gtest.h>

#include <vector>

#include "frontend/document/sankey_energy.h"

namespace corvane::document {
namespace {

// Water's reference, 104.93 kJ/kg (liquid at 25 degC): cooling water at
// 20 degC (84.11) and 30 degC (125.92) lies on either side of it, steam at
// 500 degC (3375.06) far above. The steam plant's export holds exactly
// these pairs of h and |h - h0|.
TEST(SankeyEnergy, TheReferenceIsTheEnthalpyEveryEndShares) {
  const TPipeEnd cold{84.105919, 20.823376, 1e-3}, warm{125.92372, 20.994424, 1e-3};
  const TPipeEnd steam{3375.0584, 3270.1291, 0.07}, atReference{104.9293, 0, 1e-3};
  struct Case {
    const char* what;
    std::vector<TPipeEnd> ends;
    bool found;
    double reference;
  } cases[] = {
      {"below and above", {cold, warm}, true, 104.9293},
      {"far above and below", {steam, cold}, true, 104.9293},
      {"an end at the reference", {atReference, cold}, true, 104.9293},
      {"a lone end leaves the side open", {cold}, false, 0},
      {"ends alike leave it open", {cold, cold}, false, 0},
      {"ends that share none", {cold, {84.105919, 5, 1e-3}}, false, 0},
      {"no ends", {}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double reference = -1;
    EXPECT_EQ(SharedReference(c.ends, reference), c.found);
    if (c.found) {
      EXPECT_NEAR(reference, c.reference, 1e-3);
    }
  }
}

// The latent heat the gas mixtures' basis takes off, against the steam
// tables (IAPWS-IF97: hg - hf at saturation).
TEST(SankeyEnergy, WaterLatentHeatIsTheSteamTables) {
  struct Case {
    double t, latent;
  } cases[] = {{0.01, 2500.9}, {15, 2465.4}, {25, 2441.7}, {50, 2382.0}, {100, 2256.4}};
  for (const Case& c : cases) EXPECT_NEAR(WaterLatentHeat(c.t), c.latent, 0.7) << c.t;
}

}  // namespace
}  // namespace corvane::document
