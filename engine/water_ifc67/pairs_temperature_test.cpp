// The region decisions of the pair routines on temperature at their bounds
// and ties, and the states they refuse.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/runtime/numeric.h"
#include "engine/water_ifc67/boundary.h"
#include "engine/water_ifc67/energies.h"
#include "engine/water_ifc67/test_messages.h"
#include "engine/water_ifc67/test_states.h"
#include "engine/water_ifc67/volumes3.h"

namespace vorcalc::ifc67 {
namespace {

using TemperaturePairs = MessageFile;
using corvane::runtime::f32;

// The saturated values of a quantity at T: from regions 1 and 2 up to
// 350 °C, from region 3 above.
struct Saturated {
  double liquid, vapour;
};

template <class F1, class F2, class F3>
Saturated saturated(double t, F1 f1, F2 f2, F3 f3) {
  const double ps = VAPO_PT(t);
  if (t <= 350.0) return {f1(ps, t), f2(ps, t)};
  return {f3(liquid_volume3(t, ps, kTol), t), f3(vapour_volume3(t, ps, kTol), t)};
}

double volume3(const double& v, const double&) { return v; }

Saturated sat_v(double t) { return saturated(t, VAPOV1, VAPOV2, volume3); }
Saturated sat_h(double t) { return saturated(t, VAPOH1, VAPOH2, VAPOH3); }
Saturated sat_u(double t) { return saturated(t, VAPOU1, VAPOU2, VAPOU3); }
Saturated sat_s(double t) { return saturated(t, VAPOS1, VAPOS2, VAPOS3); }

double mid(const Saturated& s) { return 0.5 * (s.liquid + s.vapour); }

TEST_F(TemperaturePairs, Decisions) {
  const double vl400 = VAPOV2(boundary_pressure(400.0), 400.0);
  const double hl400 = VAPOH2(boundary_pressure(400.0), 400.0);
  const double ul400 = VAPOU2(boundary_pressure(400.0), 400.0);
  const double sl400 = VAPOS2(boundary_pressure(400.0), 400.0);
  const Decision cases[] = {
      {"v' up to 350 C is wet", VAPORTV, 350.0, sat_v(350.0).liquid, 6},
      {"below v' region 1", VAPORTV, 350.0, sat_v(350.0).liquid * (1 - 1e-9), 1},
      {"v'' is wet", VAPORTV, 100.0, sat_v(100.0).vapour, 6},
      {"above v'' region 2", VAPORTV, 100.0, 2.0, 2},
      {"at v' above 350 C", VAPORTV, 360.0, sat_v(360.0).liquid, 4},
      {"wet above 350 C", VAPORTV, 360.0, mid(sat_v(360.0)), 5},
      {"critical isotherm liquid side", VAPORTV, 374.15, 0.0025, 4},
      {"0.1 % below v_L", VAPORTV, 400.0, vl400 * 0.999, 3},
      {"0.01 % below v_L", VAPORTV, 400.0, vl400 * 0.9999, 2},
      {"above 590 C always 2", VAPORTV, 600.0, 0.0015, 2},
      {"h' up to 350 C region 1", VAPORTH, 340.0, sat_h(340.0).liquid, 1},
      {"h'' wet", VAPORTH, 340.0, sat_h(340.0).vapour, 6},
      {"wet at 350 C", VAPORTH, 350.0, mid(sat_h(350.0)), 6},
      {"h' above 350 C", VAPORTH, 360.0, sat_h(360.0).liquid, 4},
      {"h'' above 350 C", VAPORTH, 360.0, sat_h(360.0).vapour, 5},
      {"critical isotherm liquid side", VAPORTH, 374.15, 1800.0, 4},
      {"0.2 above h_L", VAPORTH, 400.0, at_difference(hl400, f32(0.2)), 3},
      {"more than 0.2 above h_L", VAPORTH, 400.0, hl400 + 0.3, 2},
      {"just above 1400", VAPORTH, 350.0, 1400.0001, 1},
      {"u' region 1", VAPORTU, 100.0, sat_u(100.0).liquid, 1},
      {"u'' wet", VAPORTU, 100.0, sat_u(100.0).vapour, 6},
      {"wet at 350 C", VAPORTU, 350.0, mid(sat_u(350.0)), 6},
      {"wet above 350 C", VAPORTU, 360.0, mid(sat_u(360.0)), 5},
      {"critical isotherm to the boundary test", VAPORTU, 374.15, 1700.0, 3},
      {"0.2 above u_L", VAPORTU, 400.0, at_difference(ul400, f32(0.2)), 3},
      {"more than 0.2 above u_L", VAPORTU, 400.0, ul400 + 0.3, 2},
      {"above 590 C always 2", VAPORTU, 600.0, 1500.0, 2},
      {"s' region 1", VAPORTS, 350.0, sat_s(350.0).liquid, 1},
      {"s'' region 2", VAPORTS, 350.0, sat_s(350.0).vapour, 2},
      {"s' above 350 C", VAPORTS, 360.0, sat_s(360.0).liquid, 4},
      {"s'' above 350 C", VAPORTS, 360.0, sat_s(360.0).vapour, 5},
      {"critical isotherm liquid side", VAPORTS, 374.15, 4.0, 4},
      {"0.0002 above s_L", VAPORTS, 400.0, at_difference(sl400, f32(0.0002)), 3},
      {"more than 0.0002 above s_L", VAPORTS, 400.0, sl400 + 0.0003, 2},
      {"590 C still tests the boundary", VAPORTS, 590.0, VAPOS2(1000.0, 590.0) - 0.01, 3},
      {"above 590 C always 2", VAPORTS, 590.001, VAPOS2(1000.0, 590.0) - 0.01, 2},
  };
  expect_regions(cases);
  // T is left in the second argument.
  for (const auto& c : cases) EXPECT_EQ(place(c.pair, c.a, c.b).second, c.a) << c.what;
  for (const auto& line : lines()) EXPECT_EQ(line.find("SUB-REGION"), std::string::npos) << line;
}

TEST_F(TemperaturePairs, PairsLeftAtTheTies) {
  // The given volume is region 3's own: no search, the value unchanged.
  const double v = sat_v(360.0).liquid * 0.98;
  EXPECT_EQ(place(VAPORTV, 360.0, v).first, v);
  EXPECT_EQ(place(VAPORTV, 350.0, sat_v(350.0).liquid).first, 0.0);
  // The liquid search stops at its first start value, the saturation
  // pressure; the steam search at its second.
  EXPECT_EQ(place(VAPORTH, 340.0, sat_h(340.0).liquid).first, VAPO_PT(340.0));
  EXPECT_EQ(place(VAPORTS, 350.0, sat_s(350.0).vapour).first, VAPO_PT(350.0));
  // u'', and s'' above 350 °C, are wet with x = 1.
  EXPECT_EQ(place(VAPORTU, 100.0, sat_u(100.0).vapour).first, 1.0);
  EXPECT_EQ(place(VAPORTS, 360.0, sat_s(360.0).vapour).first, 1.0);
  const Saturated u360 = sat_u(360.0);
  const double u = u360.liquid + 0.3 * (u360.vapour - u360.liquid);
  EXPECT_EQ(place(VAPORTU, 360.0, u).first, (u - u360.liquid) / (u360.vapour - u360.liquid));
}

// Region 2 below 590 °C ends at the boundary: its searches start there, not
// at 1000 bar, where the extrapolated region-2 equation turns back and has
// roots of its own; low-pressure steam up to 350 °C is searched from the
// triple-point pressure.
TEST_F(TemperaturePairs, SteamSearchesStayInRegion2) {
  struct Steam {
    double p, t;
  };
  const Steam states[] = {{1.0, 410.0}, {10.0, 440.0}, {0.05, 440.0}, {80.0, 470.0}, {0.05, 95.0},
                          {0.05, 305.0}, {0.01, 200.0}};
  for (const auto& st : states) {
    const double v = VAPOV2(st.p, st.t), h = VAPOH2(st.p, st.t), s = VAPOS2(st.p, st.t);
    const double u = VAPOU2(st.p, st.t);
    const std::pair<PairRoutine, double> given[] = {{VAPORTV, v}, {VAPORTH, h}, {VAPORTS, s}, {VAPORTU, u}};
    for (auto [pair, y] : given) {
      const Placed r = place(pair, st.t, y);
      EXPECT_EQ(r.region, 2) << st.p << " bar " << st.t << " C";
      EXPECT_NEAR(r.first / st.p, 1.0, 2e-3) << st.p << " bar " << st.t << " C";
    }
  }
}

TEST_F(TemperaturePairs, RefusedStatesAreLeftAndReported) {
  struct Refused {
    PairRoutine pair;
    double t, y;
    const char* line;
  };
  const Refused cases[] = {
      {VAPORTH, 300.0, 1000.0,
       "  SUB-REGION CAN NOT BE CALCULATED IN THIS STATE  T= 3.000000000D+02 H= 1.000000000D+03"},
      {VAPORTH, 350.0, 1400.0,
       "  SUB-REGION CAN NOT BE CALCULATED IN THIS STATE  T= 3.500000000D+02 H= 1.400000000D+03"},
      {VAPORTU, 100.0, 250.0,
       "  SUB-REGION CANNOT BE CALCULATED IN THIS STATE T= 1.000000000D+02 U= 2.500000000D+02"},
  };
  for (const auto& c : cases) expect_refused(c.pair, c.t, c.y);
  const auto got = lines();
  ASSERT_EQ(got.size(), 3u);
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], cases[i].line);
  EXPECT_EQ(VAPOCTL.error_count, 0);

  // The state routine then reports the sub-region it cannot use.
  std::array<double, 1> r{};
  VAPOPROP(VAPORTH, 300.0, 1000.0, "P.", r);
  const auto after = lines();
  ASSERT_EQ(after.size(), 5u);
  EXPECT_EQ(after[3], cases[0].line);
  EXPECT_EQ(after[4].rfind(" *** VAPOFTN-ERROR: illegal region calculated: IREG = ", 0), 0u);
}

}  // namespace
}  // namespace vorcalc::ifc67
