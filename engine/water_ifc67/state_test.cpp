#include "engine/water_ifc67/state.h"

#include <array>
#include <cmath>

#include "engine/base/marker.h"
#include "engine/water_ifc67/regions.h"
#include "engine/water_ifc67/saturation.h"
#include "engine/water_ifc67/test_messages.h"

namespace vorcalc::ifc67 {
namespace {

using State = MessageFile;

constexpr double kUntouched = 12345.0;

std::array<double, 4> untouched() { return {kUntouched, kUntouched, kUntouched, kUntouched}; }

// Published steam-table values of the formulation, to the tables' digits:
// saturated states at 0.01, 1, 100, 140 and 142 °C, the critical point,
// and superheated steam at 8 bar.
TEST_F(State, PublishedSteamTableValues) {
  struct Sat {
    double t;
    double p, p_digits;
    double vg, vg_digits;
    double hf, hg, h_digits;
    double sf, sg, s_digits;
  };
  const Sat sat[] = {
      {0.01, 0.006112, 1e-6, 206.163, 1e-3, 0.0, 2501.6, 0.1, 0.0, 9.1575, 1e-4},
      {1.0, 0.006566, 1e-6, 192.607, 1e-3, 4.2, 2503.4, 0.1, 0.0153, 9.1311, 1e-4},
      {100.0, 1.01325, 1e-5, 1.673, 1e-3, 419.1, 2676.0, 0.1, 1.3069, 7.3554, 1e-4},
  };
  for (const auto& c : sat) {
    auto liquid = untouched(), vapour = untouched();
    VAPOPROP(VAPORTX, c.t, 0.0, "P,H,S.", liquid);
    VAPOPROP(VAPORTX, c.t, 1.0, "V,H,S.", vapour);
    EXPECT_NEAR(liquid[0], c.p, c.p_digits / 2) << c.t;
    EXPECT_NEAR(vapour[0], c.vg, c.vg_digits / 2) << c.t;
    EXPECT_NEAR(liquid[1], c.hf, c.h_digits / 2) << c.t;
    EXPECT_NEAR(vapour[1], c.hg, c.h_digits / 2) << c.t;
    EXPECT_NEAR(liquid[2], c.sf, c.s_digits / 2) << c.t;
    EXPECT_NEAR(vapour[2], c.sg, c.s_digits / 2) << c.t;
  }
  struct Point {
    PairRoutine pair;
    double a, b;
    const char* code;
    double want, digits;
  };
  const Point points[] = {
      {VAPORTX, 140.0, 1.0, "H.", 2733.1, 0.1},
      {VAPORTX, 142.0, 1.0, "H.", 2735.6, 0.1},
      {VAPORPT, 8.0, 500.0, "V.", 0.44317, 1e-5},
      {VAPORPT, 8.0, 550.0, "V.", 0.47249, 1e-5},
      {VAPORTX, 374.15, 0.5, "P.", 221.2, 1e-4},
  };
  for (const auto& c : points) {
    auto r = untouched();
    VAPOPROP(c.pair, c.a, c.b, c.code, r);
    EXPECT_NEAR(r[0], c.want, c.digits / 2) << c.a << " " << c.b;
  }
  EXPECT_NEAR(VAPOH3(0.00317, 374.15), 2107.4, 0.05);
  EXPECT_NEAR(VAPOS3(0.00317, 374.15), 4.443, 5e-4);
  EXPECT_TRUE(lines().empty());
}

TEST_F(State, CodesFillTheirPositions) {
  auto r = untouched();
  VAPOPROP(VAPORPT, 10.0, 200.0, "V,S,CP.", r);
  EXPECT_EQ(r[0], VAPOV2(10.0, 200.0));
  EXPECT_EQ(r[1], VAPOS2(10.0, 200.0));
  EXPECT_EQ(r[2], VAPOCP2(10.0, 200.0));
  EXPECT_EQ(r[3], kUntouched);

  // A leading comma is an empty first code; a code of more than four
  // characters is cut, and the character after the fourth ends the list.
  r = untouched();
  VAPOPROP(VAPORPT, 10.0, 200.0, ",P.", r);
  EXPECT_EQ(r[1], 10.0);
  r = untouched();
  VAPOPROP(VAPORPT, 10.0, 200.0, "TXYZ,H.", r);
  VAPOPROP(VAPORPT, 10.0, 200.0, "TXYZW,H.", std::span<double>(r).subspan(2));
  EXPECT_EQ(r[1], VAPOH2(10.0, 200.0));
  EXPECT_EQ(r[3], kUntouched);
  const auto got = lines();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], " *** VAPOFTN-ERROR: illegal dependend property:      ***");
  EXPECT_EQ(got[1], " *** VAPOFTN-ERROR: illegal dependend property: TXYZ ***");
  EXPECT_EQ(got[2], " *** VAPOFTN-ERROR: illegal dependend property: TXYZ ***");
}

// A refused code gets the not-given marker instead of keeping whatever the
// element held, and counts as an error.
TEST_F(State, RefusedCodeLeavesNoStaleValue) {
  auto r = untouched();
  VAPOPROP(VAPORPT, 10.0, 200.0, "h,T.", r);
  EXPECT_FALSE(ISDEF(r[0]));
  EXPECT_EQ(r[1], 200.0);
  EXPECT_EQ(NERRS(), 1);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0], " *** VAPOFTN-ERROR: illegal dependend property: h    ***");
}

// A state no pair routine can place: the message, a counted error, and
// every asked result marked not given.
TEST_F(State, IllegalRegionLeavesNoStaleResult) {
  auto r = untouched();
  VAPOPROP(VAPORPX, 230.0, 0.5, "T,H.", r);
  EXPECT_FALSE(ISDEF(r[0]));
  EXPECT_FALSE(ISDEF(r[1]));
  EXPECT_EQ(r[2], kUntouched);
  EXPECT_EQ(NERRS(), 1);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0], " *** VAPOFTN-ERROR: illegal region calculated: IREG =            7  ***");
}

TEST_F(State, WetStates) {
  auto r = untouched();
  VAPOPROP(VAPORPX, 10.0, 0.5, "P,T,X,H.", r);
  const double ts = VAPOTSAT(10.0);
  EXPECT_EQ(r[0], VAPO_PT(ts));
  EXPECT_EQ(r[1], ts);
  EXPECT_EQ(r[2], 0.5);
  EXPECT_DOUBLE_EQ(r[3], 0.5 * (VAPOH1(r[0], ts) + VAPOH2(r[0], ts)));

  struct Case {
    double x;
    double quality;
  };
  for (const Case c : {Case{1e-6, 0.0}, Case{0.999999, 1.0}}) {
    VAPOPROP(VAPORPX, 10.0, c.x, "X,V.", r);
    EXPECT_EQ(r[0], c.quality);
    EXPECT_EQ(r[1], c.quality == 0.0 ? VAPOV1(VAPO_PT(ts), ts) : VAPOV2(VAPO_PT(ts), ts));
  }
  EXPECT_TRUE(lines().empty());
}

// Above 350 °C the saturated states come from region 3.
TEST_F(State, WetStatesAbove350) {
  std::array<double, 4> liquid{}, vapour{}, wet{};
  VAPOPROP(VAPORTX, 360.0, 0.0, "V,P,X,H.", liquid);
  VAPOPROP(VAPORTX, 360.0, 1.0, "V,P,X,H.", vapour);
  VAPOPROP(VAPORTX, 360.0, 0.25, "V,P,X,H.", wet);
  const double ps = VAPO_PT(360.0);
  EXPECT_NEAR(VAPOP3(liquid[0], 360.0) / ps, 1.0, 1e-8);
  EXPECT_NEAR(VAPOP3(vapour[0], 360.0) / ps, 1.0, 1e-8);
  EXPECT_LT(liquid[0], 0.00317);
  EXPECT_GT(vapour[0], 0.00317);
  EXPECT_NEAR(liquid[1] / ps, 1.0, 1e-8);
  EXPECT_EQ(liquid[2], 0.0);
  EXPECT_EQ(vapour[2], 1.0);
  EXPECT_EQ(wet[1], ps);
  EXPECT_NEAR(wet[0], liquid[0] + 0.25 * (vapour[0] - liquid[0]), 1e-12);
  EXPECT_NEAR(wet[3], liquid[3] + 0.25 * (vapour[3] - liquid[3]), 1e-6);
}

TEST_F(State, TransportPropertiesNeedASinglePhase) {
  auto r = untouched();
  VAPOPROP(VAPORTX, 100.0, 0.5, "CP,DV,TC,H.", r);
  EXPECT_EQ(r[0], 0.0);
  EXPECT_EQ(r[1], 0.0);
  EXPECT_EQ(r[2], 0.0);
  ASSERT_EQ(lines().size(), 1u) << "one message after the list";
  EXPECT_EQ(lines()[0],
            " *** VAPOFTN-ERROR: CP, DV, TC cannot be calculated in wet region ***");
  EXPECT_EQ(NERRS(), 1);
}

TEST_F(State, TransportProperties) {
  auto r = untouched();
  VAPOPROP(VAPORPT, 1.0, 20.0, "DV,TC.", r);
  EXPECT_EQ(r[0], VAPODV(VAPOV1(1.0, 20.0), 20.0));
  EXPECT_EQ(r[1], 0.001 * VAPOTC(VAPOV1(1.0, 20.0), 20.0));
  // Region 3 (sub-region 4 at 360 °C, 200 bar) from the volume found.
  VAPOPROP(VAPORPT, 200.0, 360.0, "V,DV,TC.", r);
  EXPECT_EQ(r[1], VAPODV(r[0], 360.0));
  EXPECT_EQ(r[2], 0.001 * VAPOTC(r[0], 360.0));
  EXPECT_TRUE(lines().empty());
}

TEST_F(State, MoreCodesThanResultsIsAnError) {
  std::array<double, 1> r{kUntouched};
  VAPOPROP(VAPORPT, 10.0, 200.0, "T,H.", r);
  EXPECT_EQ(r[0], 200.0);
  EXPECT_EQ(NERRS(), 1);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0], " *** VAPOFTN-ERROR: no room for property            2  ***");
}

}  // namespace
}  // namespace vorcalc::ifc67
