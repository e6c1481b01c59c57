#include <gmock/gmock.h>

#include "engine/apparatus/drum.h"
#include "engine/apparatus/test_fixture.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region4.h"

namespace vorcalc::drum_test {
namespace {

namespace ty = corvane::formats;

using testing::TestPlant;
using ::testing::ElementsAre;

constexpr std::int32_t kPin = item_slot(ty::kDrum, "PIN");
constexpr std::int32_t kCratio = item_slot(ty::kDrum, "CRATIO");

// A drum (number 10) fed by the main-stream inlet 1 (code 2) and the
// circulation return 2, giving steam to outlet 3 (code `steam_code`) and
// water to outlet 4; the feed arrives at `p_feed` bar.
struct Drum : TestPlant {
  explicit Drum(std::int32_t steam_code = 2, double p_feed = 82.0) : TestPlant(2, 2, 15) {
    pipe(1, 2, 1, 1, 2);
    pipe(2, 2, 1, 1, 1);
    pipe(3, 1, 3, steam_code, 1);
    pipe(4, 1, 3, 1, 1);
    known_p(1, 2, p_feed);
    known_h(1, 2, 1200.0);
    known_h(2, 1, 1300.0);
  }
  double h_px(double pb, double x) { return HPXMED(pb, x, 1.0, -1.0, -1); }
};

using Drums = testing::ApparatusTest;

TEST_F(Drums, OnePressureSaturatedOutletsAndTheCirculationQuality) {
  struct Case {
    double cratio, pin;
    double quality;  // fixed at the circulation return, 0 when none is set
    double pressure;
  };
  const double no = kNotGivenPreset;
  const Case cases[] = {
      {5.0, no, 0.2, 82.0},  {4.7, no, 0.25, 82.0}, {no, no, 0.0, 82.0},
      {1.0, no, 1.0, 82.0},  {5.0, 80.0, 0.2, 80.0},
  };
  for (const Case& c : cases) {
    Drum t;
    t.item(kCratio) = c.cratio;
    t.item(kPin) = c.pin;
    EXPECT_EQ(t.run(CALDRUM), 0);
    for (std::int32_t k : {1, 2}) EXPECT_EQ(t.p(k, 2), c.pressure);
    for (std::int32_t k : {3, 4}) EXPECT_EQ(t.p(k, 1), c.pressure);
    if (c.quality > 0.0) {
      EXPECT_EQ(t.x(2, 2), c.quality);
      EXPECT_EQ(t.kx(2, 2), 3);
    } else {  // computed from the return's enthalpy
      EXPECT_EQ(t.kx(2, 2), 2);
    }
    EXPECT_DOUBLE_EQ(t.h(3, 1), t.h_px(c.pressure, 1.0));
    EXPECT_DOUBLE_EQ(t.h(4, 1), t.h_px(c.pressure, 0.0));
    EXPECT_EQ(t.x(3, 1), 1.0);
    EXPECT_EQ(t.kh(3, 1), 2);
    EXPECT_EQ(t.kx(4, 1), 2);
  }
  EXPECT_EQ(NERRS() + NWRNS(), 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(Drums, ACirculationRatioBelowOneIsAnErrorInTheFirstMainIteration) {
  Drum t;
  t.item(kCratio) = 0.5;
  EXPECT_EQ(t.run(CALDRUM), 99);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(), ElementsAre("", " 4.61 ERROR ---> &NAMELIST &APDATA",
                                      "                 INCORRECT INPUT DATA FOR DRUM (APPARATUS NUMBER  10).",
                                      "                 CRATIO IS     0.5000 BUT MUST BE GREATER THAN OR EQUAL TO 1.0 !",
                                      ""));
}

TEST_F(Drums, AMissingMainStreamIsAWarning) {
  Drum t(1);  // no outlet with code 2: every outlet is saturated water
  t.PIPCON[3 * 4 + 0] = 1;  // nor an inlet
  t.item(kCratio) = 5.0;
  EXPECT_EQ(t.run(CALDRUM), 0);
  EXPECT_DOUBLE_EQ(t.h(3, 1), t.h_px(82.0, 0.0));
  EXPECT_EQ(t.x(1, 2), 0.2);  // every inlet is then a circulation return
  EXPECT_EQ(NWRNS(), 2);
  EXPECT_EQ(NERRS(), 0);
  EXPECT_THAT(messages(), ElementsAre("", " 4.62 ERROR ---> INCORRECT INPUT DATA FOR DRUM (APPARATUS NUMBER  10).",
                                      "                 MAIN STREAM INLETPIPE NOT IDENTIFIED WITH PIPE CODE = 2.",
                                      "", "",
                                      " 4.62 ERROR ---> INCORRECT INPUT DATA FOR DRUM (APPARATUS NUMBER  10).",
                                      "                 MAIN STREAM OUTLETPIPE NOT IDENTIFIED WITH PIPE CODE = 2.",
                                      ""));
}

TEST_F(Drums, AFixedOutletStateLeavesTheOutletsToTheStreamData) {
  Drum t;
  t.T(4, 1) = 250.0;
  t.kt(4, 1) = 3;
  t.run(CALDRUM);
  PassData d = t.data();
  std::int32_t pipe = -4;
  EXPECT_DOUBLE_EQ(t.h(4, 1), HPTMED(82.0, 250.0, 1.0, -1.0, pipe, composition_of(d)));
  EXPECT_EQ(t.kh(3, 1), 0);  // the steam outlet waits for other data
}

TEST_F(Drums, WithoutAnyPressureTheDrumWaits) {
  Drum t(2, 0.0);
  t.kp(1, 2) = 0;
  EXPECT_EQ(t.run(CALDRUM), 8);
  EXPECT_EQ(t.kh(3, 1), 0);
}

// A generator's drum over a lithium bromide solution at 0.074 bar: the
// strong solution (0.62) leaves at its boiling point, about 91 C, and the
// water vapour leaves at that temperature too, superheated 51 K over water
// boiling at the drum's pressure (IAPWS-IF97); a water drum's steam stays
// saturated (above).
TEST_F(Drums, OverALithiumBromideSolutionTheVapourLeavesAtTheSolutionsTemperature) {
  constexpr double kLithiumBromide = -10.0, pb = 0.074;
  Drum t(2, pb);
  t.MEDCOD.assign(t.MEDCOD.size(), kLithiumBromide);
  t.PIPXI = {0.56, 0.56, 0.0, 0.62};
  t.known_h(1, 2, 449.0);
  t.known_h(2, 1, 449.0);
  EXPECT_EQ(t.run(CALDRUM), 0);
  const double Tliquid = TPXMED(pb, 0.0, 0.62, kLithiumBromide, 4);
  EXPECT_NEAR(t.T(4, 1), Tliquid, 1e-6);
  EXPECT_NEAR(t.T(3, 1), Tliquid, 0.01);
  EXPECT_GT(t.T(3, 1), TS4P(pb / 10.0) - 273.15 + 50.0);
  EXPECT_NEAR(t.h(3, 1), H2PT(pb / 10.0, Tliquid + 273.15), 1.0);
  EXPECT_EQ(t.x(3, 1), 1.0);
}

}  // namespace
}  // namespace vorcalc::drum_test
