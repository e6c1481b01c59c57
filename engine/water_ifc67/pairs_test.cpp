#include "engine/water_ifc67/pairs.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/runtime/numeric.h"
#include "engine/water_ifc67/boundary.h"
#include "engine/water_ifc67/iterate.h"
#include "engine/water_ifc67/regions.h"
#include "engine/water_ifc67/saturation.h"
#include "engine/water_ifc67/state.h"
#include "engine/water_ifc67/test_messages.h"
#include "engine/water_ifc67/volumes3.h"

namespace vorcalc::ifc67 {
namespace {

using Pairs = MessageFile;
using corvane::runtime::f32;

constexpr double kTol = 1e-8;
constexpr double kP350 = 165.3512406;

struct Placed {
  int region;
  double first, second;
};

Placed place(PairRoutine pair, double a, double b) {
  const int r = pair(a, b, kTol);
  return {r, a, b};
}

TEST_F(Pairs, PressureAndTemperature) {
  const double ps100 = VAPO_PT(100.0), ps360 = VAPO_PT(360.0);
  struct Case {
    double p, t;
    int region;
  };
  const Case cases[] = {
      {ps100, 100.0, 6},                   // on the line
      {ps100 * (1 + 2e-9), 100.0, 6},      // within tol·p
      {ps100 * (1 + 2e-8), 100.0, 1},
      {ps100 * (1 - 2e-8), 100.0, 2},
      {VAPO_PT(350.0), 350.0, 6},          // 350 °C takes the first branch
      {ps360, 360.0, 5},
      {200.0, 360.0, 4},
      {180.0, 360.0, 3},                   // below psat, above the boundary
      {100.0, 360.0, 2},
      {250.0, f32(374.15), 4},             // not above the single-precision bound
      {221.2, 374.15, 3},                  // no saturation test at 374.15 itself
      {boundary_pressure(400.0), 400.0, 3},  // equality gives 3
      {boundary_pressure(400.0) * (1 - 1e-12), 400.0, 2},
      {1000.0, 20.0, 1},
      {1.0, 500.0, 2},
  };
  for (const auto& c : cases) {
    const Placed r = place(VAPORPT, c.p, c.t);
    EXPECT_EQ(r.region, c.region) << c.p << " bar " << c.t << " C";
    EXPECT_EQ(r.second, c.t);
    if (c.region == 1 || c.region == 2) {
      EXPECT_EQ(r.first, c.p);
    }
    if (c.region == 3 || c.region == 4) {
      EXPECT_NEAR(VAPOP3(r.first, c.t) / c.p, 1.0, 1e-7) << c.p << " bar " << c.t << " C";
    }
    // A point on the line is given as saturated liquid, never as a
    // quality read from its pressure.
    if (c.region >= 5) {
      EXPECT_EQ(r.first, 0.0);
    }
  }
}

TEST_F(Pairs, PressureAndTemperatureUpTo1000Bar) {
  // 800 to 1000 bar by 5 bar, 350 to 550 °C by 1 K: region 1, the
  // supercritical region 3 and region 2. Every state has a positive volume,
  // and h and s step from each neighbour as a fluid with cp below
  // 20 kJ/(kg K) and (dh/dp)_T within 2 kJ/(kg bar) does.
  constexpr int kPressures = 41, kTemperatures = 201;
  std::vector<std::array<double, 3>> row(kTemperatures), previous_row;
  for (int i = 0; i < kPressures; ++i) {
    const double p = 800.0 + 5.0 * i;
    for (int j = 0; j < kTemperatures; ++j) {
      const double t = 350.0 + j;
      std::array<double, 3> vhs{};
      VAPOPROP(VAPORPT, p, t, "V,H,S.", vhs);
      ASSERT_TRUE(std::isfinite(vhs[0]) && vhs[0] > 0.0) << p << " bar " << t << " C: v " << vhs[0];
      ASSERT_TRUE(std::isfinite(vhs[1]) && std::isfinite(vhs[2])) << p << " bar " << t << " C";
      if (j > 0) {
        EXPECT_NEAR(vhs[1], row[j - 1][1], 20.0) << p << " bar " << t << " C";
        EXPECT_NEAR(vhs[2], row[j - 1][2], 0.03) << p << " bar " << t << " C";
      }
      if (i > 0) {
        EXPECT_NEAR(vhs[1], previous_row[j][1], 10.0) << p << " bar " << t << " C";
        EXPECT_NEAR(vhs[2], previous_row[j][2], 0.02) << p << " bar " << t << " C";
      }
      row[j] = vhs;
    }
    previous_row = row;
  }
  EXPECT_EQ(NWRNS(), 0);
}

TEST_F(Pairs, RegionThreeVolumeBeyondTheFormulationIsReportedAndCounted) {
  // 3000 bar at 400 °C lies above every pressure of region 3 at that
  // temperature: the search ends at the lowest volume of the region with
  // the library's iteration warning and one engine warning.
  const Placed r = place(VAPORPT, 3000.0, 400.0);
  EXPECT_EQ(r.region, 3);
  EXPECT_EQ(r.first, 0.001314782578);
  EXPECT_EQ(NWRNS(), 1);
  const auto written = lines();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0], " *** VAPOFTN-WARNING: Maximum number of iterations exceeded (code: VAPOROOT) ***");
}

TEST_F(Pairs, SaturationPointOfPressureAndTemperature) {
  std::array<double, 3> r{};
  const double ps = VAPO_PT(100.0);
  VAPOPROP(VAPORPT, ps, 100.0, "X,H,P.", r);
  EXPECT_EQ(r[0], 0.0);
  EXPECT_EQ(r[1], VAPOH1(ps, 100.0));
  EXPECT_EQ(r[2], ps);
  VAPOPROP(VAPORPT, VAPO_PT(365.0), 365.0, "X,V.", r);
  EXPECT_EQ(r[0], 0.0);
  EXPECT_LT(r[1], 0.00317);
}

TEST_F(Pairs, QualityPairs) {
  struct Case {
    PairRoutine pair;
    double a, x;
    int region;
  };
  const Case cases[] = {
      {VAPORPX, kP350, 0.3, 6},          {VAPORPX, kP350 * (1 + 1e-12), 0.3, 5},
      {VAPORPX, 221.2, 0.3, 5},          {VAPORPX, 221.2 * (1 + 1e-12), 0.3, 7},
      {VAPORTX, 350.0, 0.3, 6},          {VAPORTX, 350.0 + 1e-9, 0.3, 5},
      {VAPORTX, 374.15, 0.3, 5},         {VAPORTX, 374.15 + 1e-9, 0.3, 7},
      {VAPORTX, -5.0, 1.2, 6},
  };
  for (const auto& c : cases) {
    const Placed r = place(c.pair, c.a, c.x);
    EXPECT_EQ(r.region, c.region) << c.a;
    if (c.region == 7) {
      EXPECT_EQ(r.first, c.a);
      EXPECT_EQ(r.second, c.x);
    } else {
      EXPECT_EQ(r.first, c.x);
      EXPECT_EQ(r.second, c.pair == VAPORPX ? VAPOTSAT(c.a) : c.a);
    }
  }
  EXPECT_EQ(place(VAPORPX, 221.2, 0.5).second, 374.15);
}

// The sub-region decisions of (p,h) and (p,s) at their bounds and ties.
TEST_F(Pairs, PressureAndEnthalpyDecisions) {
  const double ts1 = VAPOTSAT(10.0);
  const double hl1 = VAPOH1(10.0, ts1), hv1 = VAPOH2(10.0, ts1);
  const double ts2 = VAPOTSAT(200.0);
  const double hl2 = VAPOH3(liquid_volume3(ts2, 200.0, kTol), ts2);
  const double tl2 = VAPOTL(200.0), tl3 = VAPOTL(300.0);
  const double hc3 = VAPOH3(critical_isotherm_volume(300.0, kTol), 374.15);
  struct Case {
    double p, h;
    int region;
  };
  const Case cases[] = {
      {10.0, hl1, 1},  // h' is region 1, at Ts
      {10.0, hv1, 2},  // h'' is region 2, at Ts
      {10.0, 0.5 * (hl1 + hv1), 6},
      {10.0, 100.0, 1},
      {10.0, 3000.0, 2},
      {kP350, 1000.0, 1},  // the lower-pressure branch
      {kP350, 2000.0, 6},
      {200.0, VAPOH1(200.0, 350.0) + f32(0.2) * 0.99, 1},
      {200.0, hl2, 5},  // h' gives x = 0
      {200.0, 2000.0, 5},
      {200.0, VAPOH2(200.0, tl2) - f32(0.2) * 0.99, 2},
      {200.0, VAPOH2(200.0, tl2) - 5.0, 3},
      {221.2, 2000.0, 4},  // the subcritical branch, h' = h'' there
      {221.2, 2300.0, 3},
      {300.0, hc3, 4},
      {300.0, 1700.0, 4},
      {300.0, 2300.0, 3},
      {300.0, VAPOH2(300.0, tl3) - f32(0.2) * 0.99, 2},
      {300.0, 3000.0, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(place(VAPORPH, c.p, c.h).region, c.region) << c.p << " bar " << c.h;
  }
  EXPECT_EQ(place(VAPORPH, 10.0, hl1).second, ts1);
  EXPECT_EQ(place(VAPORPH, 10.0, hv1).second, ts1);
  EXPECT_EQ(place(VAPORPH, 200.0, hl2).first, 0.0);
}

TEST_F(Pairs, PressureAndEntropyDecisions) {
  const double ts1 = VAPOTSAT(10.0);
  const double sl1 = VAPOS1(10.0, ts1), sv1 = VAPOS2(10.0, ts1);
  const double ts2 = VAPOTSAT(200.0);
  const double sl2 = VAPOS3(liquid_volume3(ts2, 200.0, kTol), ts2);
  const double tl2 = VAPOTL(200.0), tl3 = VAPOTL(300.0);
  const double sc3 = VAPOS3(critical_isotherm_volume(300.0, kTol), 374.15);
  const double margin = f32(0.0002);
  struct Case {
    double p, s;
    int region;
  };
  const Case cases[] = {
      {10.0, sl1, 1},
      {10.0, sl1 + 0.5 * kTol, 1},  // within tol of s'
      {10.0, sv1, 2},
      {10.0, 0.5 * (sl1 + sv1), 6},
      {kP350, 3.0, 1},
      {200.0, VAPOS1(200.0, 350.0) + margin * 0.99, 1},
      {200.0, sl2, 5},
      {200.0, VAPOS2(200.0, tl2) + margin, 2},  // at least the margin below 221.2 bar
      {200.0, VAPOS2(200.0, tl2) - 0.01, 3},
      {300.0, sc3, 4},
      {300.0, VAPOS2(300.0, tl3) + margin, 3},  // more than the margin above it
      {300.0, VAPOS2(300.0, tl3) + 2 * margin, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(place(VAPORPS, c.p, c.s).region, c.region) << c.p << " bar " << c.s;
  }
  EXPECT_EQ(place(VAPORPS, 10.0, sl1).second, ts1);
  EXPECT_EQ(place(VAPORPS, 10.0, sv1).second, ts1);
}

// (p,h) and (p,s) invert (p,T) over a grid in every region and across the
// saturation line; the region 2/3 boundary, where the formulation's two
// equations disagree slightly, is left out.
TEST_F(Pairs, RoundTripsThroughEnthalpyAndEntropy) {
  const double pressures[] = {0.05, 1.0, 10.0, 80.0, 165.0, 170.0, 200.0, 221.2, 230.0, 300.0, 500.0, 900.0};
  int checked = 0;
  for (double p : pressures) {
    for (double t = 5.0; t <= 790.0; t += 15.0) {
      const double ts = p < 221.2 ? VAPOTSAT(p) : -1.0;
      if (std::fabs(t - ts) < 0.5) continue;
      if (p > kP350 && std::fabs(t - VAPOTL(p)) < 1.0) continue;
      std::array<double, 2> hs{};
      VAPOPROP(VAPORPT, p, t, "H,S.", hs);
      std::array<double, 2> back{};
      VAPOPROP(VAPORPH, p, hs[0], "T,S.", back);
      EXPECT_NEAR(back[0], t, 1e-4) << "(p,h) " << p << " bar " << t << " C";
      EXPECT_NEAR(back[1], hs[1], 1e-6) << "(p,h) " << p << " bar " << t << " C";
      VAPOPROP(VAPORPS, p, hs[1], "T,H.", back);
      EXPECT_NEAR(back[0], t, 1e-4) << "(p,s) " << p << " bar " << t << " C";
      EXPECT_NEAR(back[1], hs[0], 1e-3) << "(p,s) " << p << " bar " << t << " C";
      ++checked;
    }
  }
  EXPECT_GT(checked, 500);
  // Wet states: h and s between the saturated values give the quality back.
  for (double p : {0.05, 1.0, 50.0, 160.0, 180.0, 215.0}) {
    for (double x : {0.1, 0.5, 0.9}) {
      std::array<double, 3> hs{};
      VAPOPROP(VAPORPX, p, x, "H,S,T.", hs);
      std::array<double, 2> back{};
      VAPOPROP(VAPORPH, p, hs[0], "X,T.", back);
      EXPECT_NEAR(back[0], x, 1e-9) << p << " " << x;
      EXPECT_EQ(back[1], hs[2]);
      VAPOPROP(VAPORPS, p, hs[1], "X,T.", back);
      EXPECT_NEAR(back[0], x, 1e-9) << p << " " << x;
    }
  }
}

TEST_F(Pairs, NestedIterationStopsAtAConvergedStart) {
  // (p,h) on the critical isotherm: the start temperature 374.15 °C
  // already meets the tolerance.
  const double vc = critical_isotherm_volume(300.0, kTol);
  double p = 300.0, h = VAPOH3(vc, 374.15);
  EXPECT_EQ(VAPORPH(p, h, kTol), 4);
  EXPECT_EQ(h, 374.15);
  EXPECT_NEAR(p, vc, 1e-12);
}

}  // namespace
}  // namespace vorcalc::ifc67
