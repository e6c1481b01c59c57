#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/marker.h"
#include "engine/water_if97/backward2.h"
#include "engine/water_if97/boundaries.h"
#include "engine/water_if97/interface.h"
#include "engine/water_if97/limits.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region3.h"
#include "engine/water_if97/region4.h"
#include "engine/water_if97/region5.h"
#include "engine/water_if97/saturation.h"
#include "engine/water_if97/solvers.h"

namespace vorcalc::solvers_test {
namespace {

constexpr double kTol = 1e-8;

struct Solved {
  double a = -1;
  double b = -1;
  std::int32_t region = -1;
};

using Solver = void (*)(double, double, double, double&, double&, std::int32_t&);

Solved solve(Solver f, double x, double y) {
  Solved r;
  f(x, y, kTol, r.a, r.b, r.region);
  return r;
}

// A single-phase state with everything a solver may be given.
struct State {
  int region;
  double p, T, v, h, s, u;
  double a() const { return region == 3 ? v : p; }  // the state pair is (a, T)
};

State single(int region, double p_or_v, double T) {
  State st{region, 0, T, 0, 0, 0, 0};
  switch (region) {
    case 1:
      st = {1, p_or_v, T, V1PT(p_or_v, T), H1PT(p_or_v, T), S1PT(p_or_v, T), U1PT(p_or_v, T)};
      break;
    case 2:
      st = {2, p_or_v, T, V2PT(p_or_v, T), H2PT(p_or_v, T), S2PT(p_or_v, T), U2PT(p_or_v, T)};
      break;
    case 3:
      st = {3, P3VT(p_or_v, T), T, p_or_v, H3VT(p_or_v, T), S3VT(p_or_v, T), U3VT(p_or_v, T)};
      break;
    case 5:
      st = {5, p_or_v, T, V5PT(p_or_v, T), H5PT(p_or_v, T), S5PT(p_or_v, T), U5PT(p_or_v, T)};
      break;
  }
  return st;
}

// States of each single-phase region on a grid, kept clear of the region
// boundaries.
std::vector<State> grid() {
  std::vector<State> states;
  for (double T : {285.0, 300.0, 400.0, 500.0, 600.0, 620.0}) {
    for (double p : {0.001, 0.01, 0.1, 1.0, 5.0, 15.0, 30.0, 60.0, 100.0}) {
      const double ps = PS4T(T);
      if (p > 1.01 * ps) states.push_back(single(1, p, T));
      if (p < 0.99 * ps) states.push_back(single(2, p, T));
    }
  }
  for (double T : {650.0, 700.0, 800.0, 900.0, 1050.0}) {
    for (double p : {0.001, 0.1, 3.0, 10.0, 20.0, 40.0, 80.0}) {
      if (T > C97T23MX() || p < 0.99 * P23T(T)) states.push_back(single(2, p, T));
    }
  }
  for (double T : {630.0, 640.0, 650.0, 660.0, 700.0, 750.0, 800.0}) {
    for (double v : {0.0013, 0.0016, 0.002, 0.0025, 0.004, 0.006, 0.008}) {
      const double p = P3VT(v, T);
      if (p > 100.0 || p < 1.01 * P23T(T)) continue;
      if (T < C97TC()) {
        const SaturatedVolumes sat = saturated_volumes3(T, PS4T(T), kTol);
        if (v > 0.99 * sat.liquid && v < 1.01 * sat.vapour) continue;
      }
      states.push_back(single(3, v, T));
    }
  }
  for (double T : {1100.0, 1500.0, 2000.0, 2273.0}) {
    for (double p : {0.001, 0.1, 1.0, 5.0, 10.0}) states.push_back(single(5, p, T));
  }
  return states;
}

void ExpectPair(const Solved& got, const State& st, double rel_a, double rel_t, const char* solver) {
  EXPECT_EQ(got.region, st.region) << solver << " p=" << st.p << " T=" << st.T;
  EXPECT_NEAR(got.a, st.a(), rel_a * st.a()) << solver << " p=" << st.p << " T=" << st.T;
  EXPECT_NEAR(got.b, st.T, rel_t * st.T) << solver << " p=" << st.p << " T=" << st.T;
}

TEST(If97Solvers, GridCoversEveryRegion) {
  int count[6] = {};
  for (const State& st : grid()) ++count[st.region];
  for (int r : {1, 2, 3, 5}) EXPECT_GE(count[r], 15) << r;
}

TEST(If97Solvers, PressureSolversRecoverTheState) {
  for (const State& st : grid()) {
    ExpectPair(solve(ST97PT, st.p, st.T), st, 1e-7, 0, "PT");
    ExpectPair(solve(ST97PU, st.p, st.u), st, 1e-7, 1e-7, "PU");
    // The liquid's volume is nearly flat in T near its density maximum.
    ExpectPair(solve(ST97PV, st.p, st.v), st, 1e-7, st.region == 1 ? 1e-6 : 1e-7, "PV");
    if (st.region != 2) {
      ExpectPair(solve(ST97PH, st.p, st.h), st, 1e-7, 1e-7, "PH");
      ExpectPair(solve(ST97PS, st.p, st.s), st, 1e-7, 1e-7, "PS");
    }
  }
}

TEST(If97Solvers, Region2RefinesTheBackwardEquationsOnTheBasicEquation) {
  // The backward equations of the sub-regions are off by up to 25 mK; one
  // Newton step on the basic equation leaves nothing of that.
  for (const State& st : grid()) {
    if (st.region != 2) continue;
    const Solved ph = solve(ST97PH, st.p, st.h);
    const Solved ps = solve(ST97PS, st.p, st.s);
    EXPECT_EQ(ph.region, 2);
    EXPECT_EQ(ps.region, 2);
    EXPECT_EQ(ph.a, st.p);
    EXPECT_NEAR(ph.b, st.T, 1e-7 * st.T) << st.p << " " << st.T;
    EXPECT_NEAR(ps.b, st.T, 1e-7 * st.T) << st.p << " " << st.T;
  }
  // Each sub-region's own equation starts the step: 2a, 2b and 2c by
  // entropy, 2b without the B2bc test at 5 MPa, 2c and 2b by B2bc at 8 MPa.
  struct Case {
    Solver solver;
    double p;
    double y;
    double backward;
  };
  const double h2c = 0.5 * (H2PT(8, TS4P(8)) + H2BCP(8));  // between saturation and B2bc
  const Case cases[] = {
      {ST97PS, 3, 7, T2APS(3, 7)},          {ST97PS, 5, 7, T2BPS(5, 7)},
      {ST97PS, 30, 5.5, T2CPS(30, 5.5)},    {ST97PH, 5, 2900, T2BPH(5, 2900)},
      {ST97PH, 8, h2c, T2CPH(8, h2c)},      {ST97PH, 8, 3500, T2BPH(8, 3500)},
  };
  for (const Case& c : cases) {
    const Solved got = solve(c.solver, c.p, c.y);
    const double y = c.solver == ST97PS ? S2PT(c.p, got.b) : H2PT(c.p, got.b);
    EXPECT_NEAR(y, c.y, 1e-8 * c.y) << c.p << " " << c.y;
    EXPECT_NEAR(got.b, c.backward, 0.025) << c.p << " " << c.y;
  }
}

TEST(If97Solvers, SteamJustAboveSaturationStaysVapour) {
  // 40 pressures from 0.01 to 16 MPa times 25 superheats from 1 mK to 1 K:
  // the backward equations alone put many of these below Tsat, where the
  // state evaluated again is liquid.
  int states = 0;
  for (int i = 0; i < 40; ++i) {
    const double p = 0.01 * std::pow(1600.0, i / 39.0);
    const double ts = TS4P(p);
    for (int j = 0; j < 25; ++j) {
      const double T = ts + 0.001 * std::pow(1000.0, j / 24.0);
      for (Solver solver : {ST97PH, ST97PS}) {
        const double y = solver == ST97PH ? H2PT(p, T) : S2PT(p, T);
        const Solved got = solve(solver, p, y);
        ASSERT_EQ(got.region, 2) << p << " " << T;
        EXPECT_GE(got.b, ts) << p << " " << T;
        EXPECT_NEAR(got.b, T, 0.001) << p << " " << T;
      }
      ++states;
    }
  }
  EXPECT_EQ(states, 1000);
  // Through the property interface: h at 1 MPa and Tsat + 1 mK comes back.
  const double T = TS4P(1) + 0.001;
  double t = 0;
  double h = 0;
  If97Message message;
  ASSERT_GT(IF97("p", 1, "h", H2PT(1, T), "t.", std::span<double>(&t, 1), message), 0);
  ASSERT_GT(IF97("p", 1, "t", t, "h.", std::span<double>(&h, 1), message), 0);
  EXPECT_NEAR(h, H2PT(1, T), 0.01);
}

TEST(If97Solvers, TemperatureSolversMeetTheGivenProperty) {
  // At a given T the liquid's properties, and the ideal gas's h and u,
  // hardly move with the pressure, so the pressure found is as uncertain as
  // the tolerance allows; the solvers are held to the property they were
  // given.
  for (const State& st : grid()) {
    struct Given {
      Solver solver;
      double State::*y;
      const char* name;
    };
    for (auto [solver, y, name] : {Given{ST97TS, &State::s, "TS"}, Given{ST97TH, &State::h, "TH"},
                                   Given{ST97TU, &State::u, "TU"}, Given{ST97TV, &State::v, "TV"}}) {
      if (solver == ST97TH && st.T <= C97T13() && st.h <= 1400) continue;
      const Solved got = solve(solver, st.T, st.*y);
      ASSERT_EQ(got.region, st.region) << name << " p=" << st.p << " T=" << st.T;
      EXPECT_EQ(got.b, st.T);
      const State back = single(got.region, got.a, got.b);
      EXPECT_NEAR(back.*y, st.*y, 2e-8 * std::fabs(st.*y)) << name << " p=" << st.p << " T=" << st.T;
    }
  }
}

TEST(If97Solvers, WetStatesRoundTrip) {
  for (double T : {300.0, 400.0, 500.0, 600.0, 623.15, 630.0, 640.0, 645.0}) {
    for (double x : {0.1, 0.5, 0.9}) {
      const double p = PS4T(T);
      const double h = H4TX(x, T, kTol), s = S4TX(x, T, kTol), u = U4TX(x, T, kTol), v = V4TX(x, T, kTol);
      struct Given {
        Solver solver;
        double given1;
        double given2;
        const char* name;
      };
      const Given cases[] = {{ST97PH, p, h, "PH"}, {ST97PS, p, s, "PS"}, {ST97PU, p, u, "PU"}, {ST97PV, p, v, "PV"},
                             {ST97TS, T, s, "TS"}, {ST97TU, T, u, "TU"}, {ST97TV, T, v, "TV"},
                             {ST97TH, T, h, "TH"}, {ST97VX, v, x, "VX"}};
      for (const Given& c : cases) {
        if (c.solver == ST97TH && h <= 1400) continue;  // refused as liquid
        // Wet volumes below the critical volume are refused; above it v at
        // a fixed x may have two temperatures near the critical point.
        if (c.solver == ST97VX && (v < C97VC() || T > 600)) continue;
        const Solved got = solve(c.solver, c.given1, c.given2);
        EXPECT_EQ(got.region, 4) << c.name << " T=" << T << " x=" << x;
        EXPECT_NEAR(got.a, x, 1e-7 * x) << c.name << " T=" << T << " x=" << x;
        EXPECT_NEAR(got.b, T, 1e-7 * T) << c.name << " T=" << T << " x=" << x;
      }
      // s at a fixed x may have more than one temperature: the secant is
      // held to the entropy. At 623.15 K the saturated entropies step from
      // the region 1 and 2 equations to region 3, so there it may also end
      // on the step.
      const Solved sx = solve(ST97SX, s, x);
      EXPECT_EQ(sx.region, 4);
      EXPECT_TRUE(std::fabs(S4TX(x, sx.b, kTol) - s) < 1e-7 || (T == C97T13() && std::fabs(sx.b - T) < 1e-7 * T))
          << "SX T=" << T << " x=" << x << " found " << sx.b;
      Solved px;
      ST97PX(p, x, px.a, px.b, px.region);
      EXPECT_EQ(px.region, 4);
      EXPECT_EQ(px.a, x);
      EXPECT_NEAR(px.b, T, 1e-9 * T);
    }
  }
}

TEST(If97Solvers, SaturationWithinTheToleranceIsSaturatedLiquid) {
  for (double T : {400.0, 640.0}) {
    const double ps = PS4T(T);
    const Solved sat = solve(ST97PT, ps * (1 + 5e-9), T);
    EXPECT_EQ(sat.region, 4);
    EXPECT_EQ(sat.a, 0.0);
    EXPECT_EQ(sat.b, T);
    const Solved above = solve(ST97PT, ps * (1 + 2e-8), T);
    const Solved below = solve(ST97PT, ps * (1 - 2e-8), T);
    EXPECT_EQ(above.region, T < 623.15 ? 1 : 3);
    EXPECT_EQ(below.region, T < 623.15 ? 2 : 3);
    if (T > 623.15) {
      EXPECT_LT(above.a, C97VC());  // liquid side
      EXPECT_GT(below.a, C97VC());  // vapour side
    }
  }
}

TEST(If97Solvers, RefusedAndEmptyStates) {
  struct Case {
    const char* what;
    Solver solver;
    double given1;
    double given2;
    std::int32_t region;
    double a;
    double b;
  };
  const Case cases[] = {
      {"liquid (T,h) refused", ST97TH, 300, 100, 7, 0, 300},
      {"v below critical refused", ST97VX, 0.001, 0, 0, 0, kNotGivenPreset},
      {"(p,v) below the triple point", ST97PV, 0.0005, 1, 6, 0, 0},
      {"(p,s) above 100 MPa", ST97PS, 150, 5, 6, 0, 0},
      {"(p,T) above 2273.15 K", ST97PT, 1, 2300, 6, 0, 2300},
      {"(T,s) below 273.15 K", ST97TS, 200, 1, 6, 0, 200},
      {"(T,u) above 2273.15 K", ST97TU, 2300, 1000, 6, 0, 2300},
      // No saturated liquid is that large: the search ends without a root.
      {"(v,x) search without a root", ST97VX, 0.004, 0, 6, 0, 0},
  };
  for (const Case& c : cases) {
    const Solved got = solve(c.solver, c.given1, c.given2);
    EXPECT_EQ(got.region, c.region) << c.what;
    EXPECT_EQ(got.a, c.a) << c.what;
    EXPECT_EQ(got.b, c.b) << c.what;
  }
  EXPECT_EQ(-8888.7998046875, kNotGivenPreset);
}

TEST(If97Solvers, TwoPhaseLimits) {
  Solved r;
  ST97TX(273.15, 0.5, r.a, r.b, r.region);
  EXPECT_EQ(r.region, 6);
  ST97TX(273.16, 0.5, r.a, r.b, r.region);
  EXPECT_EQ(r.region, 4);
  ST97PX(22.064, 0.5, r.a, r.b, r.region);
  EXPECT_EQ(r.region, 4);
  EXPECT_EQ(r.b, TS4P(22.064));
  ST97PX(22.0641, 0.5, r.a, r.b, r.region);
  EXPECT_EQ(r.region, 6);
  ST97PX(0.0006, 0.5, r.a, r.b, r.region);
  EXPECT_EQ(r.region, 6);
}

TEST(If97Solvers, EdgeStatesOfTheBands) {
  // (T,h) just above the refused liquid states is steam.
  const Solved th = solve(ST97TH, 500, 2900);
  EXPECT_EQ(th.region, 2);
  EXPECT_NEAR(H2PT(th.a, 500), 2900, 2900 * 2e-8);
  // Below the triple-point pressure (p,s) is still searched in region 1.
  const Solved ps = solve(ST97PS, 0.0005, 0.1);
  EXPECT_EQ(ps.region, 1);
  EXPECT_GT(ps.b, 273.15);
  EXPECT_LT(ps.b, 623.15);
  EXPECT_NEAR(S1PT(0.0005, ps.b), 0.1, 1e-9);
  // The critical pressure goes with the band below it.
  for (Solver f : {ST97PH, ST97PS, ST97PU}) {
    const Solved c = solve(f, C97PC(), f == ST97PH ? 1900.0 : f == ST97PS ? 4.0 : 1800.0);
    EXPECT_EQ(c.region, 3);
    EXPECT_NEAR(P3VT(c.a, c.b), C97PC(), C97PC() * 1e-8);
  }
}

TEST(If97Solvers, EntropyAndFractionSecant) {
  // Starts at 473.15 K below the critical entropy, at 273.16 K above it.
  for (auto [s, x] : {std::pair{3.0, 0.2}, std::pair{6.0, 0.7}, std::pair{2.0, 0.0}, std::pair{8.0, 1.0}}) {
    const Solved got = solve(ST97SX, s, x);
    EXPECT_EQ(got.region, 4);
    EXPECT_EQ(got.a, x);
    EXPECT_NEAR(S4TX(x, got.b, kTol), s, 1e-7) << s << " " << x;
  }
  // No saturated liquid is that entropic: the secant stops at the critical
  // temperature.
  const Solved capped = solve(ST97SX, 4.6, 0.0);
  EXPECT_EQ(capped.region, 4);
  EXPECT_EQ(capped.b, C97TC());
}

TEST(If97Solvers, QualityAtCoincidentSaturatedValues) {
  EXPECT_EQ(wet_quality(1.0, 2.0, 2.0), 0.0);
  EXPECT_EQ(wet_quality(2.5, 2.0, 3.0), 0.5);
}

}  // namespace
}  // namespace vorcalc::solvers_test
