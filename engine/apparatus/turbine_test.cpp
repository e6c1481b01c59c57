#include "engine/apparatus/turbine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/apparatus/expansion.h"
#include "engine/apparatus/test_fixture.h"
#include "engine/apparatus/testing/turbine_plant.h"
#include "engine/medium/properties.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/base/wsform.h"
#include "engine/passkit/pipestate.h"

namespace vorcalc::turbine_test {
namespace {

using corvane::runtime::f32;

constexpr std::int32_t kPincnd = item_slot(corvane::formats::kTurbine, "PINCND");
constexpr std::int32_t kEthai = item_slot(corvane::formats::kTurbine, "ETHAI");
constexpr std::int32_t kEtham = item_slot(corvane::formats::kTurbine, "ETHAM");
constexpr std::int32_t kTucode = item_slot(corvane::formats::kTurbine, "TUCODE");
constexpr std::int32_t kDiaout = item_slot(corvane::formats::kTurbine, "DIAOUT");
constexpr std::int32_t kDesmas = item_slot(corvane::formats::kTurbine, "DESMAS");
constexpr std::int32_t kEthaid = item_slot(corvane::formats::kTurbine, "ETHAID");
constexpr std::int32_t kGdcode = item_slot(corvane::formats::kTurbine, "GDCODE");

using Turbine = testing::TurbinePlant;

struct Turbines : testing::ApparatusTest {
  void SetUp() override {
    ApparatusTest::SetUp();
    SETF97();
  }
  // Hand calculation on the IAPWS-IF97 states of the plant.
  static double s(Turbine& t, double p, double h) {
    std::int32_t pipe = 1;
    return SPHMED(p, h, 1.0, -1.0, pipe, composition_of(t.data()));
  }
  static double h_ps(Turbine& t, double p, double sv) {
    return HPSMED(p, sv, 1.0, -1.0, 1, composition_of(t.data()));
  }
  static double isentropic_drop(Turbine& t, double p2) {
    const double h1 = t.h(1, 2);
    return h1 - h_ps(t, p2, s(t, 100.0, h1));
  }
  // Every outlet on the straight line from the inlet to the main outlet's
  // state, each end state complete.
  static void expect_on_the_line(Turbine& t, double h2) {
    EXPECT_DOUBLE_EQ(t.h(4, 1), h2);
    expect_on_the_line_of(t, h2);
  }
  // The bleeds on the straight line to the expansion's end h2 at 0.1 bar.
  static void expect_on_the_line_of(Turbine& t, double h2) {
    const double h1 = t.h(1, 2), s1 = s(t, 100.0, h1), slope = (s(t, 0.1, h2) - s1) / (h1 - h2);
    for (std::int32_t k : {2, 3}) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(s(t, t.p(k, 1), t.h(k, 1)), s1 + slope * (h1 - t.h(k, 1)), 2e-4 * s1);
      EXPECT_LT(t.h(k, 1), h1);
      EXPECT_GT(t.h(k, 1), h2);
      EXPECT_EQ(t.kh(k, 1), 2);
    }
    EXPECT_GT(t.h(2, 1), t.h(3, 1));
    EXPECT_NEAR(t.T(4, 1), 45.81, 0.05);  // wet at 0.1 bar
  }
};

TEST_F(Turbines, GivenEfficiencyExpandsInletToOutletAndBleeds) {
  Turbine t;
  t.item(kEthai) = 0.85;
  EXPECT_EQ(t.run(CALTURB), 0);
  const double h2 = t.h(1, 2) - 0.85 * isentropic_drop(t, 0.1);
  EXPECT_NEAR(h2, 2282.5, 0.5);  // steam tables: 3375.1 - 0.85 (3375.1 - 2089.9)
  expect_on_the_line(t, h2);
  EXPECT_EQ(t.item(kEtham), 1.0);
  EXPECT_EQ(NWRNS() + NERRS(), 0);
}

// Kind 3 at design (TUCODE 31002) by hand, inlet 100 bar, 500 C, 100 kg/s,
// outlet 0.1 bar:
//   IF97 inlet: h1 = 3375.06 kJ/kg, v1 = 0.0328130 m3/kg, so 3.28130 m3/s
//   base efficiency of the kind                              0.84
//   volume-flow curve at 1 / 3.2813 s/m3                     0.967639
//   pressure-ratio curve at 0.001, ln 3.2813 = 1.18824      1.083693
//   part-flow curve at mass-flow ratio 1                     1.0
//   governing-stage curve at 1, 0.001, 2 rows                0.999968
//   efficiency 0.84 x 0.967639 x 1.083693 x 1.0 x 0.999968 = 0.880815
TEST_F(Turbines, ModelledEfficiencyOfTheKind) {
  struct Case {
    double tucode, ethaid, gdcode;
    std::int32_t iter;
    double eta, tolerance;  // on the outlet enthalpy, kJ/kg
  };
  const double no = kNotGivenPreset;
  const Case cases[] = {
      {20000, no, 1, 0, f32(0.87), 1e-9},   // the kind's base value in the first iteration
      {20000, 88.0, 2, 0, f32(0.01) * 88.0, 1e-9},  // a percentage
      {20000, 0.75, 2, 0, 0.75, 1e-9},
      {31002, no, 1, 1, 0.880815, 1e-3},  // the table above
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tucode);
    fresh_files();
    Turbine t;
    t.item(kTucode) = c.tucode;
    t.item(kEthaid) = c.ethaid;
    t.item(kGdcode) = c.gdcode;
    EXPECT_EQ(t.run(CALTURB, c.iter), 0);
    const double h2 = t.h(1, 2) - c.eta * isentropic_drop(t, 0.1);
    EXPECT_NEAR(t.h(4, 1), h2, c.tolerance);
    expect_on_the_line_of(t, t.h(4, 1));
    EXPECT_EQ(NERRS(), 0);
  }
}

TEST_F(Turbines, CondensingKindLeavesWithItsExhaustLoss) {
  Turbine t;
  t.item(kTucode) = 50110;  // kind 5, exhaust-loss family 1, one flow
  t.item(kDiaout) = 1.0;
  t.item(kDesmas) = 5.0;  // the annulus: 1 x pi x 5 m2
  EXPECT_EQ(t.run(CALTURB, 1), 0);
  // The expansion ends at h2; the outlet leaves with the loss added.
  const double loss = -t.PIPH[8 + 3];
  const double h2 = t.h(4, 1) - loss;
  const double x = XPHMED(0.1, h2, 1.0, -1.0, 4);
  const double area = 1.0 * 3.1415927410125732 * 5.0;
  const double c = 80.0 / area * x * VPXMED(0.1, 1.0, 1.0, -1.0, 4);
  // By hand at 0.1 bar (IF97: hf = 191.81, hfg = 2392.1 kJ/kg, vg = 14.670
  // m3/kg), the expansion ending at h2 = 2214.61 kJ/kg:
  //   quality x = (2214.61 - 191.81) / 2392.1                  0.84562
  //   annulus 1 m x pi x 5 m = 15.708 m2, main flow 80 kg/s
  //   axial velocity 80 / 15.708 x 0.84562 x 14.670 m3/kg      63.18 m/s
  //   exhaust-loss curve of family 1 at 63.18 m/s, 15.708 m2   136.80
  //   loss 2.02362 x 136.80 x 0.84562 x (0.35 + 0.65 x 0.84562) = 210.61 kJ/kg
  EXPECT_NEAR(h2, 2214.61, 0.01);
  EXPECT_NEAR(x, 0.84562, 1e-5);
  EXPECT_NEAR(c, 63.18, 0.01);
  EXPECT_NEAR(loss, 210.61, 0.01);
  expect_on_the_line_of(t, h2);
  // An exit quality of 0.85 or less is told.
  EXPECT_LT(x, 0.85);
  EXPECT_EQ(NWRNS(), 1);
  const auto m = messages();
  ASSERT_EQ(m.size(), 8U);
  EXPECT_EQ(m[1], " 4.33 WARNING ---> TOO WET STEAM FOUND AT TURBINE EXIT:");
  EXPECT_EQ(m[2].substr(0, 25), "                   - X = ");
}

TEST_F(Turbines, InletFoundBackwardFromTheOutletState) {
  Turbine t;
  const double h1 = t.h(1, 2), h2 = h1 - 0.85 * isentropic_drop(t, 0.1);
  t.kh(1, 2) = 0;
  t.h(1, 2) = 0.0;
  t.known_h(4, 1, h2);
  t.item(kEthai) = 0.85;
  EXPECT_EQ(t.run(CALTURB), 0);
  EXPECT_NEAR(t.h(1, 2), h1, 0.01);
  EXPECT_NEAR(t.h(4, 1), h2, 0.01);
}

TEST_F(Turbines, MessagesOfTheData) {
  struct Case {
    const char* name;
    void (*set)(Turbine&);
    std::string first;
    std::int32_t errors, warnings;
  };
  const Case cases[] = {
      {"mechanical efficiency", [](Turbine& t) { t.item(kEtham) = 1.5; t.item(kEthai) = 0.85; },
       " 4.37 WARNING ---> THE SPECIFIED MECHANICAL EFFIENCY MUST BE BETWEEN 0 AND 1", 0, 1},
      {"kind 4 governed by nozzles", [](Turbine& t) { t.item(kTucode) = 40000; t.item(kGdcode) = 1; },
       " 4.17 ERROR ---> GDCODE DOES NOT FIT WITH TURBINE TYPE (APPARATUS NUMBER  10).", 1, 0},
      {"kind 8 without PINCND", [](Turbine& t) { t.item(kTucode) = 80200; },
       " 4.18 ERROR ---> TUCODE DOES NOT FIT WITH TURBINE TYPE (APPARATUS NUMBER  10).", 1, 0},
      {"no main outlet", [](Turbine& t) { t.pipe(4, 1, 3, 1, 1); t.item(kEthai) = 0.85; },
       " 4.21 ERROR   ---> TURBINE (APPARATUS NUMBER    10)", 1, 0},
      {"bleed below the outlet", [](Turbine& t) { t.p(3, 1) = 0.05; t.item(kEthai) = 0.85; },
       " 4.57 WARNING ---> TURBINE (APPARATUS NUMBER    10)", 0, 1},
      {"too much data", [](Turbine& t) { t.known_h(4, 1, 2300.0); t.item(kEthai) = 0.85; },
       " 4.19 WARNING ---> TOO MUCH DATA AVAILABLE FOR TURBINE (APPARATUS NUMBER  10).", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_files();
    RSTCNT();
    Turbine t;
    c.set(t);
    t.run(CALTURB);
    const auto m = messages();
    ASSERT_GE(m.size(), 2U);
    EXPECT_EQ(m[1], c.first);
    EXPECT_EQ(NERRS(), c.errors);
    EXPECT_EQ(NWRNS(), c.warnings);
  }
}

// A bleed whose pressure is still open is not evaluated at a pressure of
// 0: the turbine waits, its outlets untouched and nothing told, and
// completes them in the sweep that finds the pressure.
TEST_F(Turbines, BleedWithOpenPressureWaitsForIt) {
  Turbine t;
  t.item(kEthai) = 0.85;
  t.kp(3, 1) = 0;
  t.p(3, 1) = 0.0;
  EXPECT_EQ(t.run(CALTURB), 7);
  for (std::int32_t k : {2, 3, 4}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(t.kh(k, 1), 0);
    EXPECT_EQ(t.kt(k, 1), 0);
    EXPECT_EQ(t.h(k, 1), 0.0);
    EXPECT_EQ(t.T(k, 1), 0.0);
  }
  EXPECT_EQ(NWRNS() + NERRS(), 0);
  t.known_p(3, 1, 5.0);
  EXPECT_EQ(t.run(CALTURB, 0, 7), 0);
  expect_on_the_line(t, t.h(1, 2) - 0.85 * isentropic_drop(t, 0.1));
  EXPECT_EQ(NWRNS() + NERRS(), 0);
}

TEST_F(Turbines, StaysOpenWithoutEfficiencyOrKind) {
  Turbine t;
  EXPECT_EQ(t.run(CALTURB), 7);
  EXPECT_EQ(t.kh(4, 1), 0);
  EXPECT_EQ(t.run(CALTURB, 1, 7), 7);
}

}  // namespace
}  // namespace vorcalc::turbine_test
