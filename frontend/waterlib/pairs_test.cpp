// The region decisions of the pair routines at the formulation's corners
// (350 °C, 374.15 °C, 165.35 bar, 221.2 bar, the region 2/3 boundary) and
// the states they refuse, with their message lines.
#include <gtest/gtest.h>

#include <string>

#include "frontend/waterlib/saturation.h"
#include "frontend/waterlib/test_support.h"

namespace corvane::vapo {
namespace {

using PairDecisions = Messages;

struct Decision {
  const char* what;
  VapoPairRoutine pair;
  double a, b;
  int region;
};

TEST_F(PairDecisions, PressureAndTemperature) {
  const Decision cases[] = {
      {"liquid at 20 C, 1000 bar", vaporpt_, 1000.0, 20.0, 1},
      {"steam at 300 C, 1 bar", vaporpt_, 1.0, 300.0, 2},
      {"liquid at 350 C above psat", vaporpt_, 170.0, 350.0, 1},
      {"steam at 350 C below psat", vaporpt_, 160.0, 350.0, 2},
      {"liquid side of region 3 at 360 C", vaporpt_, 200.0, 360.0, 4},
      {"vapour side of region 3 at 360 C", vaporpt_, 180.0, 360.0, 3},
      {"region 2 at 360 C below the boundary", vaporpt_, 170.0, 360.0, 2},
      {"liquid side at 374.15 C", vaporpt_, 230.0, 374.15, 4},
      {"vapour side at 374.15 C", vaporpt_, 210.0, 374.15, 3},
      {"region 2 at 374.15 C", vaporpt_, 190.0, 374.15, 2},
      {"just below the boundary at 400 C", vaporpt_, 242.36, 400.0, 2},
      {"just above the boundary at 400 C", vaporpt_, 242.38, 400.0, 3},
      {"supercritical at 400 C", vaporpt_, 500.0, 400.0, 3},
      {"above 590 C", vaporpt_, 1000.0, 600.0, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(place(c.pair, c.a, c.b).region, c.region) << c.what;
}

// In sub-regions 3 and 4 the pair becomes (v, T) with p3(v, T) = p.
TEST_F(PairDecisions, RegionThreeGivesTheVolume) {
  for (const auto& [p, t] : {std::pair{300.0, 400.0}, {200.0, 360.0}, {242.38, 400.0}}) {
    const Placed r = place(vaporpt_, p, t);
    EXPECT_EQ(r.second, t);
    EXPECT_NEAR(p3(r.first, t) / p, 1.0, 1e-8) << p << " bar " << t << " C";
  }
}

// On the saturation line (p, T) fixes no state: sub-region 7, as for any
// pair it cannot place, with the arguments kept.
TEST_F(PairDecisions, SaturationLineIsNotAState) {
  for (double t : {20.0, 100.0, 300.0, 360.0, 374.15}) {
    const double ps = VAPOQPT(t);
    const Placed r = place(vaporpt_, ps, t);
    EXPECT_EQ(r.region, 7) << t;
    EXPECT_EQ(r.first, ps);
    EXPECT_EQ(r.second, t);
  }
}

TEST_F(PairDecisions, QualityWithPressureOrTemperature) {
  const Decision cases[] = {
      {"(p,x) at psat(350 C)", vaporpx_, 165.3512406, 0.5, 6},
      {"(p,x) above psat(350 C)", vaporpx_, 166.0, 0.5, 5},
      {"(p,x) at the critical pressure", vaporpx_, 221.2, 0.5, 5},
      {"(p,x) above the critical pressure", vaporpx_, 221.3, 0.5, 7},
      {"(p,x) quality above 1", vaporpx_, 10.0, 1.5, 7},
      {"(p,x) quality below 0", vaporpx_, 10.0, -0.5, 7},
      {"(T,x) at 350 C", vaportx_, 350.0, 0.5, 6},
      {"(T,x) just above 350 C", vaportx_, 350.0001, 0.5, 5},
      {"(T,x) at 374.15 C", vaportx_, 374.15, 0.5, 5},
      {"(T,x) above 374.15 C", vaportx_, 374.16, 0.5, 7},
      {"(T,x) quality above 1", vaportx_, 100.0, 1.5, 7},
      {"(v,x) quality below 0", vaporvx_, 0.1, -0.5, 7},
  };
  for (const auto& c : cases) {
    const Placed r = place(c.pair, c.a, c.b);
    EXPECT_EQ(r.region, c.region) << c.what;
    if (r.region == 7) {
      EXPECT_EQ(r.first, c.a) << c.what;
      EXPECT_EQ(r.second, c.b) << c.what;
    } else {
      EXPECT_EQ(r.first, 0.5) << c.what;
    }
  }
  const Placed crit = place(vaporpx_, 221.2, 0.5);
  EXPECT_EQ(crit.second, 374.15);
  EXPECT_EQ(written(), "");
}

// (v,x) searches the temperature of the wet state of that volume: 5 above
// 350 °C, 6 below, and the volume of the state found is the one given.
TEST_F(PairDecisions, VolumeWithQuality) {
  const Placed hot = place(vaporvx_, 0.0035, 0.5);
  EXPECT_EQ(hot.region, 5);
  EXPECT_EQ(hot.first, 0.5);
  EXPECT_GT(hot.second, 350.0);
  EXPECT_LT(hot.second, 374.15);
  for (const auto& [t, x] : {std::pair{100.0, 0.5}, {250.0, 0.2}, {360.0, 0.7}}) {
    const Given g = state_of(vaportx_, t, x);
    const Placed r = place(vaporvx_, g.v, x);
    EXPECT_EQ(r.region, t <= 350.0 ? 6 : 5);
    EXPECT_NEAR(r.second, t, 1e-5) << t;
  }
  // At x = 0.1 the volume dips below the critical volume near 340 °C and
  // rises to it again: such a volume names two states and is refused, and
  // so is one below every wet volume of its quality.
  for (const auto& [v, x] : {std::pair{0.00255, 0.1}, {0.002, 0.9}}) {
    const Placed r = place(vaporvx_, v, x);
    EXPECT_EQ(r.region, 7) << v << " " << x;
    EXPECT_EQ(r.first, v);
    EXPECT_EQ(r.second, x);
  }
}

struct Refusal {
  const char* what;
  VapoPairRoutine pair;
  double a, b;
  const char* line;
};

TEST_F(PairDecisions, RefusedStatesAndTheirLines) {
  const Refusal cases[] = {
      {"(T,h) liquid", vaporth_, 100.0, 500.0,
       " SUB-REGION CAN NOT BE CALCULATED IN THIS STATE  T = 100, H = 500\n"},
      {"(T,u) liquid", vaportu_, 100.0, 200.0,
       " SUB-REGION CAN NOT BE CALCULATED IN THIS STATE  T = 100, U = 200\n"},
      {"(u,s) liquid", vaporus_, 200.0, 0.5,
       " SUB-REGION CAN NOT BE CALCULATED IN THIS STATE  U = 200, S = 0.5\n"},
      {"(s,x) at the critical entropy", vaporsx_, 4.44286488, 0.5,
       " POINT IS BELOW CRITICAL POINT  S = 4.44286\n"},
  };
  for (const auto& c : cases) {
    status_word = kStatusClear;
    const Placed r = place(c.pair, c.a, c.b);
    EXPECT_EQ(r.region, 7) << c.what;
    EXPECT_EQ(r.first, c.a);
    EXPECT_EQ(r.second, c.b);
    EXPECT_EQ(written(), c.line) << c.what;
    EXPECT_EQ(status_word, kStatusMessage) << c.what;
  }
  EXPECT_EQ(place(vaporth_, 100.0, 2700.0).region, 2);
}

// Outside the wet region the (s,x) iteration runs to its bound: every step
// past the critical temperature says so, the last line is the warning, and
// the state is refused.
TEST_F(PairDecisions, EntropyWithQualityIsBounded) {
  const Placed r = place(vaporsx_, 8.0, 0.1);
  EXPECT_EQ(r.region, 7);
  EXPECT_EQ(r.first, 8.0);
  EXPECT_EQ(r.second, 0.1);
  const std::string all = written();
  EXPECT_NE(all.find(" POINT IS NOT IN WET-REGIONINT  S = 8, X = 0.1\n"), std::string::npos);
  const std::string last = "*** VAPOFTN-WARNING: Maximum number of iterations exceeded (code: VAPORSX) ***\n";
  ASSERT_GE(all.size(), last.size());
  EXPECT_EQ(all.substr(all.size() - last.size()), last);
}

// Inside the wet region (s,x) finds the temperature of the state.
TEST_F(PairDecisions, EntropyWithQualityInsideTheWetRegion) {
  for (const auto& [t, x] : {std::pair{50.0, 0.3}, {200.0, 0.8}, {365.0, 0.3}, {370.0, 0.9}}) {
    const Given g = state_of(vaportx_, t, x);
    const Placed r = place(vaporsx_, g.s, x);
    EXPECT_EQ(r.region, t <= 350.0 ? 6 : 5);
    EXPECT_EQ(r.first, x);
    EXPECT_NEAR(r.second, t, 1e-4) << t;
  }
}

}  // namespace
}  // namespace corvane::vapo
