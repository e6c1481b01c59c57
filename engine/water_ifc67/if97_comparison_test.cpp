// IFC-67 against the project's IAPWS-IF97 package over regions 1 and 2:
// the differences stay within the known differences of the two
// formulations (largest near the saturation line above 300 °C and near the
// region 2/3 boundary).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_ifc67/regions.h"
#include "engine/water_ifc67/saturation.h"

namespace vorcalc::ifc67 {
namespace {

struct Worst {
  double v = 0.0, h = 0.0, s = 0.0;
  void add(double dv, double dh, double ds) {
    v = std::max(v, std::fabs(dv));
    h = std::max(h, std::fabs(dh));
    s = std::max(s, std::fabs(ds));
  }
};

TEST(If97Comparison, RegionsOneAndTwo) {
  Worst liquid, steam;
  int states = 0;
  for (double p : {0.1, 1.0, 10.0, 50.0, 100.0, 165.0, 200.0, 300.0, 500.0, 1000.0}) {
    const double ts = p < 221.2 ? VAPOTSAT(p) : 1e9;
    for (double t = 1.0; t <= 800.0; t += 7.0) {
      if (std::fabs(t - ts) < 0.2) continue;
      const double pm = p / 10.0, tk = t + 273.15;  // MPa, K
      if (t < ts && t <= 350.0) {
        liquid.add(VAPOV1(p, t) / V1PT(pm, tk) - 1.0, VAPOH1(p, t) - H1PT(pm, tk),
                   VAPOS1(p, t) - S1PT(pm, tk));
      } else if (t > ts && (p < 165.3512406 || p < VAPOPL(t))) {
        steam.add(VAPOV2(p, t) / V2PT(pm, tk) - 1.0, VAPOH2(p, t) - H2PT(pm, tk),
                  VAPOS2(p, t) - S2PT(pm, tk));
      } else {
        continue;
      }
      ++states;
    }
  }
  EXPECT_GT(states, 600);
  EXPECT_LT(liquid.v, 0.0025);
  EXPECT_LT(liquid.h, 3.0);
  EXPECT_LT(liquid.s, 0.005);
  EXPECT_LT(steam.v, 0.003);
  EXPECT_LT(steam.h, 5.0);
  EXPECT_LT(steam.s, 0.01);
}

}  // namespace
}  // namespace vorcalc::ifc67
