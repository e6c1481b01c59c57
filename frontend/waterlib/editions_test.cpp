// The library's edition against the engine's on the same states: the
// equations and region decisions are one source for both, so they agree
// exactly but for what each edition holds for itself (the zero points of
// enthalpy and entropy, single-precision margins, root finders and start
// values, the (p,T) routine's saturation line).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/water_ifc67/boundary.h"
#include "engine/water_ifc67/pairs.h"
#include "engine/water_ifc67/regions.h"
#include "engine/water_ifc67/saturation.h"
#include "frontend/waterlib/guard.h"
#include "frontend/waterlib/saturation.h"
#include "frontend/waterlib/test_support.h"

namespace corvane::vapo {
namespace {

using Editions = Messages;

// The zero points of the reduced enthalpy and entropy, this edition's
// minus the engine's, in kJ/kg and kJ/(kg K).
constexpr double kDeltaH = 70.1204 * (1.0416781631075301e-8 - 1.041659047737673e-08);
constexpr double kDeltaS = 0.1083275143 * (1.592689186543051e-6 - 1.592682542006834e-06);

// |a − b − d| within a few units in the last place of a.
void expect_offset(double a, double b, double d) {
  EXPECT_NEAR(a - b, d, 8.0 * std::fabs(a) * 2.2e-16 + 1e-15) << a << " " << b;
}

TEST_F(Editions, RegionEquationsDifferOnlyInTheirZeroPoints) {
  ASSERT_GT(kDeltaH, 1e-11);  // some 30 units in the last place of 3000 kJ/kg
  int states = 0;
  for (double p : {0.01, 1.0, 30.0, 165.0, 400.0, 1000.0}) {
    for (double t : {1.0, 90.0, 200.0, 340.0}) {
      if (p < VAPOQPT(t)) continue;
      EXPECT_EQ(v1(p, t), vorcalc::VAPOV1(p, t));
      EXPECT_EQ(cp1(p, t), vorcalc::VAPOCP1(p, t));
      expect_offset(h1(p, t), vorcalc::VAPOH1(p, t), kDeltaH);
      expect_offset(s1(p, t), vorcalc::VAPOS1(p, t), kDeltaS);
      ++states;
    }
    for (double t : {400.0, 600.0, 790.0}) {
      if (t <= 590.0 && p > vorcalc::ifc67::boundary_pressure(t)) continue;
      EXPECT_EQ(v2(p, t), vorcalc::VAPOV2(p, t));
      EXPECT_EQ(cp2(p, t), vorcalc::VAPOCP2(p, t));
      expect_offset(h2(p, t), vorcalc::VAPOH2(p, t), kDeltaH);
      expect_offset(s2(p, t), vorcalc::VAPOS2(p, t), kDeltaS);
      ++states;
    }
  }
  for (double v : {0.0014, 0.00317, 0.005, 0.0085}) {
    for (double t : {352.0, 374.15, 450.0, 580.0}) {
      EXPECT_EQ(p3(v, t), vorcalc::VAPOP3(v, t));
      EXPECT_EQ(cp3(v, t), vorcalc::VAPOCP3(v, t));
      expect_offset(h3(v, t), vorcalc::VAPOH3(v, t), kDeltaH);
      expect_offset(s3(v, t), vorcalc::VAPOS3(v, t), kDeltaS);
      EXPECT_NEAR(viscosity(v, t) / vorcalc::VAPODV(v, t), 1.0, 1e-15);
      EXPECT_EQ(conductivity(v, t), vorcalc::VAPOTC(v, t));
      ++states;
    }
  }
  EXPECT_EQ(states, 50);
  for (double t : {0.01, 100.0, 300.0, 374.15}) {
    EXPECT_EQ(VAPOQPT(t), vorcalc::VAPO_PT(t));
    const double p = VAPOQPT(t);
    EXPECT_NEAR(VAPOQIT(p), vorcalc::VAPOTSAT(p), 1e-9 * t);
  }
  EXPECT_EQ(written(), "");
}

struct PairOf {
  const char* name;
  VapoPairRoutine library;
  vorcalc::PairRoutine engine;
};

// The pair routines place every state of both editions in the same
// sub-region at the same pair, within the routines' tolerance.
TEST_F(Editions, PairRoutinesAgree) {
  const PairOf pairs[] = {{"(p,h)", vaporph_, vorcalc::VAPORPH}, {"(p,s)", vaporps_, vorcalc::VAPORPS},
                          {"(p,u)", vaporpu_, vorcalc::VAPORPU}, {"(p,v)", vaporpv_, vorcalc::VAPORPV},
                          {"(T,h)", vaporth_, vorcalc::VAPORTH}, {"(T,s)", vaports_, vorcalc::VAPORTS},
                          {"(T,u)", vaportu_, vorcalc::VAPORTU}, {"(T,v)", vaportv_, vorcalc::VAPORTV},
                          {"(h,s)", vaporhs_, vorcalc::VAPORHS}, {"(v,h)", vaporvh_, vorcalc::VAPORVH},
                          {"(v,s)", vaporvs_, vorcalc::VAPORVS}, {"(v,u)", vaporvu_, vorcalc::VAPORVU}};
  // (a, b) given to each routine, from states of regions 1, 2, 3 and wet.
  struct Given2 {
    double p, t, v, h, s, u;
  };
  std::vector<Given2> states;
  for (const auto& [p, t] : {std::pair{50.0, 100.0}, {50.0, 400.0}, {300.0, 400.0}, {200.0, 365.0},
                             {1.0, 150.0}, {800.0, 500.0}}) {
    const Given g = state_of(vaporpt_, p, t);
    states.push_back({g.p, g.t, g.v, g.h, g.s, g.u()});
  }
  for (const auto& [t, x] : {std::pair{150.0, 0.4}, {360.0, 0.7}}) {
    const Given g = state_of(vaportx_, t, x);
    states.push_back({g.p, g.t, g.v, g.h, g.s, g.u()});
  }
  auto given = [](const char* name, const Given2& g) -> std::pair<double, double> {
    const std::string n = name;
    if (n == "(p,h)") return {g.p, g.h};
    if (n == "(p,s)") return {g.p, g.s};
    if (n == "(p,u)") return {g.p, g.u};
    if (n == "(p,v)") return {g.p, g.v};
    if (n == "(T,h)") return {g.t, g.h};
    if (n == "(T,s)") return {g.t, g.s};
    if (n == "(T,u)") return {g.t, g.u};
    if (n == "(T,v)") return {g.t, g.v};
    if (n == "(h,s)") return {g.h, g.s};
    if (n == "(v,h)") return {g.v, g.h};
    if (n == "(v,s)") return {g.v, g.s};
    return {g.v, g.u};
  };
  for (const auto& pr : pairs) {
    for (const auto& g : states) {
      const auto [a, b] = given(pr.name, g);
      const Placed lib = place(pr.library, a, b);
      double ea = a, eb = b;
      const int er = pr.engine(ea, eb, kTol);
      SCOPED_TRACE(::testing::Message() << pr.name << " at " << g.p << " bar " << g.t << " C");
      EXPECT_EQ(lib.region, er);
      EXPECT_NEAR(lib.first, ea, 1e-6 * std::max(1.0, std::fabs(ea)));
      EXPECT_NEAR(lib.second, eb, 1e-6 * std::max(1.0, std::fabs(eb)));
    }
  }
}

// The one source gives each edition's own decision: at the region 2/3
// boundary the engine's margin is the single-precision 0.2, the library's
// 0.2 itself, so an enthalpy 0.2 + 1.5e-9 kJ/kg above the boundary's is
// region 3 to the engine and region 2 to the library (and the other way
// round for the entropy's 0.0002).
TEST_F(Editions, MarginsOfEachEdition) {
  const double t = 400.0;
  const double top = vorcalc::ifc67::boundary_pressure(t);
  const double h = h2(top, t) + 0.2 + 1.5e-9;
  double et = t, eh = h;
  EXPECT_EQ(vorcalc::VAPORTH(et, eh, kTol), 3);
  EXPECT_EQ(place(vaporth_, t, h).region, 2);
  // The entropy's margin in single precision lies just below 0.0002.
  const double s = s2(top, t) + 0.0002 - 2e-12;
  double es = s;
  et = t;
  EXPECT_EQ(vorcalc::VAPORTS(et, es, kTol), 2);
  EXPECT_EQ(place(vaports_, t, s).region, 3);
}

// Each edition has its own guards: a steam state put to the liquid's
// equation takes the square root of a negative number, which the engine
// takes of the absolute value (with a warning of its own) and the library
// refuses, so that its result is no property.
TEST_F(Editions, GuardsOfEachEdition) {
  const double p = 1.0, t = 340.0;
  const unsigned before = refusals;
  const double lib = v1(p, t);
  EXPECT_NE(refusals, before);
  EXPECT_EQ(status_word, kStatusArithmetic);
  EXPECT_NE(lib, vorcalc::VAPOV1(p, t));
}

// On the saturation line the engine takes (p, T) as saturated liquid; the
// library places no state.
TEST_F(Editions, SaturationLineOfThePressureTemperaturePair) {
  const double t = 150.0;
  double p = vorcalc::VAPO_PT(t), et = t;
  EXPECT_EQ(vorcalc::VAPORPT(p, et, kTol), 6);
  EXPECT_EQ(p, 0.0);
  EXPECT_EQ(place(vaporpt_, VAPOQPT(t), t).region, 7);
}

// This edition's region-3 root finder restarts from 0.0045 m3/kg when its
// start volumes do not bracket the root. Next to the region-3 equation's
// extrapolation beyond 1000 bar that takes the (u,s) search to a second
// root there, which the region routine reports; the engine's finder, going
// on from its start values, finds the state itself.
TEST_F(Editions, RestartOfTheRegionThreeRootFinder) {
  const double p = 300.0, t = 305.0;
  const double u = u1(p, t), s = s1(p, t);
  double eu = vorcalc::VAPOU1(p, t), es = vorcalc::VAPOS1(p, t);
  EXPECT_EQ(vorcalc::VAPORUS(eu, es, kTol), 1);
  EXPECT_NEAR(es, t, 1e-4);
  const Placed lib = place(vaporus_, u, s);
  EXPECT_NE(lib.second, t);
  EXPECT_NE(written().find("OUT OF RANGE IN COMT3"), std::string::npos);
  EXPECT_EQ(status_word, kStatusMessage);
}

}  // namespace
}  // namespace corvane::vapo
