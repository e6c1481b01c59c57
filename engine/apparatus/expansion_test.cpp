#include "engine/apparatus/expansion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/apparatus/test_fixture.h"
#include "engine/medium/properties.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/wsform.h"
#include "engine/passkit/pipestate.h"

namespace vorcalc {
namespace {

using corvane::runtime::f32;

// Steam expanding from 100 bar, 500 C to 0.1 bar, all in IAPWS-IF97.
struct Expansion : testing::ApparatusTest {
  testing::TestPlant plant{1, 1, 3};
  Composition comp;
  std::int32_t pipe = 1;
  static constexpr double p1 = 100.0, p2 = 0.1, eta = 0.85, tol = 1e-4;
  double h1 = 0.0, s1 = 0.0;

  void SetUp() override {
    ApparatusTest::SetUp();
    SETF97();
    comp = composition_of(plant.data());
    h1 = plant.h_pt(p1, 500.0);
    s1 = s(p1, h1);
  }
  double s(double p, double h) { return SPHMED(p, h, 1.0, -1.0, pipe, comp); }
  double h_ps(double p, double sv) { return HPSMED(p, sv, 1.0, -1.0, pipe, comp); }
  double h2_of(double e) { return h1 - e * (h1 - h_ps(p2, s1)); }
  // The point at pb and its end point on the line of `shape`.
  std::pair<double, double> point(double pb, std::int32_t shape, double e = eta, double t = tol) {
    double h2 = 0.0, hb = -1.0;
    EXPLIN({p1, h1, p2, e, 1.0, 1.0, 1.0, -1.0, pipe}, h2, 1, pb, hb, shape, t, comp);
    return {hb, h2};
  }
};

TEST_F(Expansion, EndPointByTheIsentropicEfficiency) {
  // Steam tables: h(100 bar, 500 C) = 3375.1 kJ/kg, s = 6.5995 kJ/(kg K); at 0.1 bar
  // isentropically x = 0.7934 and h = 2089.9 kJ/kg.
  EXPECT_NEAR(h1, 3375.1, 0.1);
  EXPECT_NEAR(h_ps(p2, s1), 2089.9, 0.5);
  double h2 = 0.0, hb = -1.0;
  EXPLIN({p1, h1, p2, eta, 1.0, 1.0, 1.0, -1.0, pipe}, h2, 0, 10.0, hb, kStraightLine, tol, comp);
  EXPECT_NEAR(h2, h1 - 0.85 * (h1 - h_ps(p2, s1)), 1e-9);
  EXPECT_NEAR(h2, 2282.4, 0.5);
  EXPECT_EQ(hb, -1.0);  // only the end point asked for
  // A compressing apparatus passes 1/eta: water raised from 1 to 100 bar.
  const double hw = plant.h_pt(1.0, 30.0);
  EXPLIN({1.0, hw, 100.0, 1.0 / 0.8, 1.0, 1.0, 1.0, -1.0, pipe}, h2, 0, 0.0, hb, kStraightLine, tol, comp);
  EXPECT_NEAR(h2, hw + (h_ps(100.0, s(1.0, hw)) - hw) / 0.8, 1e-9);
  EXPECT_NEAR(h2 - hw, 10.0 / 0.8, 0.2);  // v dp = 0.001 m3/kg x 99 bar ~ 10 kJ/kg
}

TEST_F(Expansion, StraightLineInTheEnthalpyEntropyPlane) {
  const double h2 = h2_of(eta), slope = (s(p2, h2) - s1) / (h1 - h2);
  for (double pb : {30.0, 10.0, 1.0}) {
    SCOPED_TRACE(pb);
    const auto [hb, end] = point(pb, kStraightLine);
    EXPECT_NEAR(end, h2, 1e-9);
    // On the line: its entropy grows with the drop from the start point.
    EXPECT_NEAR(s(pb, hb), s1 + slope * (h1 - hb), 2e-4 * s1);
    EXPECT_GT(hb, h2);
    EXPECT_LT(hb, h1);
  }
  // At the end pressure the point is the end point; without losses the start.
  EXPECT_NEAR(point(p2, kStraightLine).first, h2, tol * h2);
  EXPECT_EQ(point(10.0, kStraightLine, 0.0).first, h1);
  EXPECT_EQ(NWRNS(), 0);
}

TEST_F(Expansion, CurvedLineThroughBothEnds) {
  const double h2 = h2_of(eta), s2 = s(p2, h2), dh = h1 - h2;
  // The line's entropy at a distance d below the end point.
  const double k = f32(1.8) * (f32(0.0177002) - std::pow(10.0, -(f32(1511.8986) + dh) / f32(862.9452)) +
                               f32(0.238846) * (s1 - s2)) / (f32(0.429923) * dh);
  const auto sline = [&](double d) {
    return f32(4.1868) * std::pow(10.0, -(f32(1511.8986) + d) / f32(862.9452)) + (s2 - 0.07410720735788345) + k * d;
  };
  EXPECT_NEAR(sline(0.0), s2, 1e-6);
  EXPECT_NEAR(sline(dh), s1, 1e-6);
  // The ends settle to the entropy tolerance asked for.
  EXPECT_NEAR(point(p1, kCurvedLine, eta, 1e-6).first, h1, 0.01);
  EXPECT_NEAR(point(p2, kCurvedLine, eta, 1e-6).first, h2, 0.01);
  for (double pb : {30.0, 10.0, 1.0}) {
    SCOPED_TRACE(pb);
    const double hb = point(pb, kCurvedLine).first;
    EXPECT_NEAR(s(pb, hb), sline(hb - h2), 2e-4 * s1);
    // The curved line runs apart from the straight one between the ends.
    EXPECT_GT(std::abs(hb - point(pb, kStraightLine).first), 1.0);
  }
  // Without a drop along the line the point stays at the start.
  EXPECT_EQ(point(10.0, kCurvedLine, 0.0).first, h1);
  EXPECT_EQ(NWRNS(), 0);
}

TEST_F(Expansion, LineNotSettledWarnsAndKeepsTheLastPoint) {
  const double hb = point(10.0, kStraightLine, eta, -1.0).first;
  EXPECT_GT(hb, h2_of(eta));
  EXPECT_EQ(NWRNS(), 1);
  const auto m = messages();
  ASSERT_EQ(m.size(), 8U);
  EXPECT_EQ(m[1], " 4.22 WARNING ---> AFTER 50 ITERATIONS IN CALCULATION OF ENTHALPY WITH A STRAIGHT");
  EXPECT_EQ(m[2].substr(0, 58), "                   EXPANSION LINE IN BLEED PIPE NUMBER   1");
  EXPECT_EQ(m[6], "                   EXECUTION CONTINUED WITH LAST APPROXIMATION.");
}

TEST_F(Expansion, InletOrOutletCompletedAcrossTheApparatus) {
  auto& t = plant;
  t.known_p(1, 2, p1);
  t.known_p(2, 1, p2);
  t.known_h(1, 2, h1);
  PassData d = t.data();
  double a = h1, b = 0.0;
  ISNEND(10, 1, 2, p1, p2, a, b, eta, 1.0, 1.0, d, d.EPS);
  EXPECT_NEAR(b, h2_of(eta), 1e-9);
  EXPECT_EQ(t.h(2, 1), b);
  EXPECT_EQ(t.kh(2, 1), 2);
  EXPECT_NEAR(t.T(2, 1), 45.81, 0.05);  // saturated at 0.1 bar
  // Backward: the outlet known, the inlet found again.
  t.kh(1, 2) = 0;
  t.h(1, 2) = 0.0;
  double c = 0.0;
  ISNEND(10, 1, 2, p1, p2, c, b, eta, 1.0, 1.0, d, d.EPS);
  EXPECT_NEAR(c, h1, 20.0 * d.EPS);
  EXPECT_EQ(t.h(1, 2), c);
  EXPECT_EQ(t.kh(1, 2), 2);
  EXPECT_NEAR(t.T(1, 2), 500.0, 0.05);
  EXPECT_EQ(NERRS(), 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(Expansion, InletNotSettledIsAnErrorWithTheLastEstimate) {
  auto& t = plant;
  t.known_p(1, 2, p1);
  t.known_p(2, 1, p2);
  t.known_h(2, 1, h2_of(eta));
  PassData d = t.data();
  d.EPS = -1.0;  // no step is ever small enough
  double a = 0.0, b = h2_of(eta);
  ISNEND(10, 1, 2, p1, p2, a, b, eta, 1.0, 1.0, d, d.EPS);
  EXPECT_NEAR(a, h1, 0.01);
  EXPECT_EQ(t.kh(1, 2), 2);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "",
                            " 4.58 ERROR ---> TOO MANY ITERATIONS FOR CALCULATION OF INLET SPECIFIC",
                            "                 ENTHALPY OF APPARATUS NUMBER  10 .",
                            "                 CHECK THE PRESSURES IN THE PROCESS (SPECIFIED OR COMPUTED)",
                            "                 AND THE ISENTROPIC EFFICIENCY POSSIBLY SPECIFIED !",
                            "",
                        }));
}

}  // namespace
}  // namespace vorcalc
