// The compound solvers find back known states from (h,s), (v,s), (v,u),
// (s,u) and (v,h); the dispatch hands each pair to its solver in either
// order and case.
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/water_if97/compound.h"
#include "engine/water_if97/dispatch.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region3.h"
#include "engine/water_if97/region4.h"
#include "engine/water_if97/region5.h"
#include "engine/water_if97/saturation.h"
#include "engine/water_if97/solvers.h"

namespace vorcalc {
namespace {

constexpr double kTol = 1e-8;

// A state with every property a pair may give, and its state pair.
struct State {
  const char* what;
  int region;
  double a, T;  // (p or v or x, T)
  double v, h, s, u, p;
};

State make(const char* what, int region, double a, double T) {
  switch (region) {
    case 1:
      return {what, 1, a, T, V1PT(a, T), H1PT(a, T), S1PT(a, T), U1PT(a, T), a};
    case 2:
      return {what, 2, a, T, V2PT(a, T), H2PT(a, T), S2PT(a, T), U2PT(a, T), a};
    case 3:
      return {what, 3, a, T, a, H3VT(a, T), S3VT(a, T), U3VT(a, T), P3VT(a, T)};
    case 4:
      return {what, 4, a, T, V4TX(a, T, kTol), H4TX(a, T, kTol), S4TX(a, T, kTol), U4TX(a, T, kTol), 0};
    default:
      return {what, 5, a, T, V5PT(a, T), H5PT(a, T), S5PT(a, T), U5PT(a, T), a};
  }
}

const State kStates[] = {
    make("liquid 3 MPa 300 K", 1, 3, 300),         make("liquid 80 MPa 500 K", 1, 80, 500),
    make("steam 0.0035 MPa 700 K", 2, 0.0035, 700), make("steam 30 MPa 700 K", 2, 30, 700),
    make("steam 1 MPa 500 K", 2, 1, 500),           make("region 3 v=0.002 650 K", 3, 0.002, 650),
    make("region 3 v=0.005 650 K", 3, 0.005, 650),  make("region 3 v=0.002 750 K", 3, 0.002, 750),
    make("wet x=0.5 400 K", 4, 0.5, 400),           make("wet x=0.2 640 K", 4, 0.2, 640),
    make("region 5 0.5 MPa 1500 K", 5, 0.5, 1500),  make("region 5 8 MPa 2000 K", 5, 8, 2000),
};

using Solver = void (*)(double, double, double, double&, double&, std::int32_t&);

// The state from one pair; it must be the same state, to the digits the
// given values fix.
void ExpectState(Solver f, double x, double y, const State& st, const char* pair) {
  double a = -1, b = -1;
  std::int32_t region = -1;
  f(x, y, kTol, a, b, region);
  ASSERT_EQ(region, st.region) << pair << " " << st.what;
  EXPECT_NEAR(b, st.T, 1e-6 * st.T) << pair << " " << st.what;
  // A liquid's properties hardly move with its pressure: 1 kPa of 3 MPa
  // changes u by 3e-7 relative.
  const double rel = st.region == 1 ? 1e-3 : 1e-5;
  EXPECT_NEAR(a, st.a, rel * std::fabs(st.a)) << pair << " " << st.what;
}

TEST(If97Compound, SolversFindKnownStatesBack) {
  for (const State& st : kStates) {
    ExpectState(ST97HS, st.h, st.s, st, "hs");
    ExpectState(ST97VS, st.v, st.s, st, "vs");
    ExpectState(ST97VU, st.v, st.u, st, "vu");
    ExpectState(ST97SU, st.s, st.u, st, "su");
    ExpectState(ST97VH, st.v, st.h, st, "vh");
  }
}

TEST(If97Compound, ObjectivesGiveThePropertyOfTheSolvedState) {
  for (const State& st : kStates) {
    if (st.region == 1 || st.region == 4) continue;  // the liquid's v hardly moves with p
    EXPECT_NEAR(S97TV(st.T, st.v, kTol), st.s, 1e-7 * std::fabs(st.s)) << st.what;
    EXPECT_NEAR(U97TV(st.T, st.v, kTol), st.u, 1e-7 * std::fabs(st.u)) << st.what;
    EXPECT_NEAR(H97TS(st.T, st.s, kTol), st.h, 1e-7 * std::fabs(st.h)) << st.what;
    EXPECT_NEAR(U97TS(st.T, st.s, kTol), st.u, 1e-7 * std::fabs(st.u)) << st.what;
  }
  const double v = V2PT(1, 500);
  EXPECT_NEAR(H97PV(1, v, kTol), H2PT(1, 500), 1e-7 * H2PT(1, 500));
  EXPECT_EQ(H97PV(0.0001, v, kTol), 0.0);  // below the triple-point pressure: no state
}

TEST(If97Compound, AFailedSearchEndsWithoutState) {
  // No temperature between the ends of the isentrope gives this volume.
  double a = -1, b = -1;
  std::int32_t region = -1;
  ST97VS(1000.0, 0.1, kTol, a, b, region);
  EXPECT_EQ(region, 6);
}

TEST(If97Dispatch, EveryPairInEitherOrderAndCase) {
  const State st = make("steam", 2, 1, 500);
  struct Given {
    const char* c1;
    double v1;
    const char* c2;
    double v2;
  };
  const Given cases[] = {
      {"p", st.p, "t", st.T}, {"T", st.T, "P", st.p}, {"p", st.p, "v", st.v}, {"h", st.h, "p", st.p},
      {"P", st.p, "S", st.s}, {"u", st.u, "p", st.p}, {"t", st.T, "v", st.v}, {"H", st.h, "t", st.T},
      {"s", st.s, "t", st.T}, {"t", st.T, "u", st.u}, {"v", st.v, "h", st.h}, {"s", st.s, "V", st.v},
      {"v", st.v, "u", st.u}, {"s", st.s, "h", st.h}, {"U", st.u, "s", st.s},
  };
  for (const Given& g : cases) {
    std::int32_t region = -1;
    double a = -1, b = -1;
    IF97STAT(g.c1, g.v1, g.c2, g.v2, kTol, region, a, b);
    EXPECT_EQ(region, 2) << g.c1 << g.c2;
    EXPECT_NEAR(a, 1.0, 1e-5) << g.c1 << g.c2;
    EXPECT_NEAR(b, 500.0, 0.025) << g.c1 << g.c2;  // p-h and p-s: the backward equations
  }
  // The two-phase pairs.
  const State wet = make("wet", 4, 0.3, 450);
  for (const Given& g : {Given{"x", 0.3, "t", 450}, Given{"p", PS4T(450), "x", 0.3}, Given{"V", wet.v, "X", 0.3},
                         Given{"x", 0.3, "s", wet.s}}) {
    std::int32_t region = -1;
    double a = -1, b = -1;
    IF97STAT(g.c1, g.v1, g.c2, g.v2, kTol, region, a, b);
    EXPECT_EQ(region, 4) << g.c1 << g.c2;
    EXPECT_NEAR(a, 0.3, 1e-7) << g.c1 << g.c2;
    EXPECT_NEAR(b, 450.0, 1e-5) << g.c1 << g.c2;
  }
}

TEST(If97Dispatch, APairOutsideTheListWritesNothing) {
  for (const char* c : {"hu", "hx", "ux", "pp", "qt"}) {
    std::int32_t region = -1;
    double a = -1, b = -1;
    IF97STAT(std::string_view(c, 1), 1.0, std::string_view(c + 1, 1), 2.0, kTol, region, a, b);
    EXPECT_EQ(region, -1) << c;
    EXPECT_EQ(a, -1) << c;
    EXPECT_EQ(b, -1) << c;
  }
}

}  // namespace
}  // namespace vorcalc
