// States from pressure with enthalpy (PHFLSH) or entropy (SPSTAT): round
// trips from states fixed by T and p in the three models and a mixture.
// The enthalpy and entropy of a state come from the one-phase kernels
// (VOLTP, HCVCPW, SVTMIX), a two-phase state's from its phases (BUBLT for
// a pure fluid, the flash at T for the mixture).
#include <gtest/gtest.h>

#include <functional>

#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/csdmix.h"
#include "engine/refmix/phase_states.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix::state_search_test {
namespace {

constexpr std::int32_t kR22 = 7, kR32 = 9, kR134A = 18, kNH3 = 38;
const Composition kPure{1, 0, 0, 0, 0};
const Composition kBinary{0.4, 0.6, 0, 0, 0};  // R22/R134A or R32/R134A

class StateSearch : public RefmixTest {};

enum class Kind { Subcooled, TwoPhase, Superheated, VapourLike, LiquidLike };

struct Given {
  double T, P, h, s;
  double Q;  // the vapour fraction of a two-phase state
};

double enthalpy(double T, double V, const Composition& z) {
  double h = 0, cv, cp, w;
  HCVCPW(1, T, V, z, h, cv, cp, w);
  return h;
}

// One phase at T and p on the side the kind names.
Given one_phase(double T, double P, const Composition& z, bool liquid) {
  double a = 0, b = 0;
  CSDMIX(0, T, z, a, b);
  double V = liquid ? 0.5 * b : RGAS * T / P;
  bool fail = true;
  VOLTP(T, P, a, b, V, liquid, fail);
  EXPECT_FALSE(fail);
  return {T, P, enthalpy(T, V, z), SVTMIX(T, V, z), 0};
}

// A pure fluid's saturated phases at T mixed in the share Q.
Given pure_two_phase(double T, double Q, const Composition& z) {
  Composition x = z, y{};
  double P = 0, VL = 0, VV = 0;
  std::int32_t ierr = 7;
  BUBLT(T, x, y, P, VL, VV, true, ierr);
  EXPECT_EQ(ierr, 0);
  return {T, P, Q * enthalpy(T, VV, z) + (1 - Q) * enthalpy(T, VL, z),
          Q * SVTMIX(T, VV, z) + (1 - Q) * SVTMIX(T, VL, z), Q};
}

// The mixture's phases at T and p from the flash, started at the dew
// point's liquid and the bubble point's vapour.
Given mixture_two_phase(double T, double P, const Composition& z) {
  Composition x = z, y = z, x_dew{}, y_bubble{};
  double p = 0, VL = 0, VV = 0;
  std::int32_t ierr;
  BUBLT(T, x, y_bubble, p, VL, VV, true, ierr);
  BUBLT(T, x_dew, y, p, VL, VV, false, ierr);
  double beta = 0;
  std::int32_t status = -1;
  FLH2PT(P, T, z, x_dew, y_bubble, beta, 2, VL, VV, status);
  EXPECT_EQ(status, kStateFound);
  return {T, P, beta * enthalpy(T, VV, y_bubble) + (1 - beta) * enthalpy(T, VL, x_dew),
          beta * SVTMIX(T, VV, y_bubble) + (1 - beta) * SVTMIX(T, VL, x_dew), beta};
}

struct Point {
  Kind kind;
  double T, P_or_Q;  // p (kPa) of a one-phase or mixture state, Q of a pure two-phase one
};

struct Fluid {
  const char* what;
  std::function<void()> place;
  Composition z;
  bool pure;
  std::vector<Point> grid;
};

Given state_of(const Fluid& f, const Point& p) {
  switch (p.kind) {
    case Kind::TwoPhase:
      return f.pure ? pure_two_phase(p.T, p.P_or_Q, f.z) : mixture_two_phase(p.T, p.P_or_Q, f.z);
    case Kind::Subcooled:
    case Kind::LiquidLike:
      return one_phase(p.T, p.P_or_Q, f.z, true);
    default:
      return one_phase(p.T, p.P_or_Q, f.z, false);
  }
}

// Q as each kind reports it.
void expect_quality(Kind kind, double Q, double expected) {
  switch (kind) {
    case Kind::Subcooled: EXPECT_LT(Q, 0); break;
    case Kind::TwoPhase: EXPECT_NEAR(Q, expected, 1e-4); break;
    case Kind::Superheated: EXPECT_GT(Q, 1); break;
    case Kind::VapourLike: EXPECT_EQ(Q, 999.0); break;
    case Kind::LiquidLike: EXPECT_EQ(Q, -999.0); break;
  }
}

std::vector<Fluid> fluids() {
  using K = Kind;
  return {
      {"R134A on the CSD equation", [] { place_mixture({kR134A}); }, kPure, true,
       {{K::Subcooled, 250, 1000}, {K::TwoPhase, 250, 0.3}, {K::TwoPhase, 300, 0.9},
        {K::Superheated, 320, 300}, {K::VapourLike, 420, 6000}, {K::LiquidLike, 330, 6000}}},
      {"R22 through corresponding states", [] { ASSERT_TRUE(place_pure_ecs(kR22)); }, kPure, true,
       {{K::Subcooled, 250, 1000}, {K::TwoPhase, 250, 0.6}, {K::Superheated, 320, 300},
        {K::VapourLike, 420, 7000}, {K::LiquidLike, 320, 7000}}},
      {"ammonia", [] { place_mixture({kNH3}, kModelAmmonia); }, kPure, true,
       {{K::Subcooled, 250, 1000}, {K::TwoPhase, 260, 0.5}, {K::Superheated, 350, 300},
        {K::VapourLike, 450, 12000}, {K::LiquidLike, 350, 12000}}},
      {"R22/R134A 0.4/0.6", place_r22_r134a, kBinary, false,
       {{K::Subcooled, 250, 400}, {K::TwoPhase, 250, 148}, {K::TwoPhase, 280, 457},
        {K::Superheated, 300, 190}, {K::VapourLike, 420, 6000}, {K::LiquidLike, 300, 6000}}},
  };
}

// A pure fluid's two-phase state lies at the bubble temperature of p
// itself, not at a temperature interpolated between its ends.
void expect_bubble_temperature(const Fluid& f, const Point& p, double P, double T) {
  if (!f.pure || p.kind != Kind::TwoPhase) return;
  Composition x = f.z, y{};
  double Tb = 0, VL = 0, VV = 0;
  std::int32_t ierr = 7;
  BUBLP(P, x, y, Tb, VL, VV, true, ierr);
  EXPECT_EQ(T, Tb);
}

// What a state search returns that the round trips check.
struct Found {
  double T = 0, Q = -5;
  Composition X{}, Y{};
  std::int32_t status = -1;
};

// Every state of the grids through `search` from its p and its h or s.
void round_trips(const std::function<Found(const Given&, const Composition&)>& search) {
  for (const Fluid& f : fluids()) {
    f.place();
    for (const Point& p : f.grid) {
      const Given g = state_of(f, p);
      SCOPED_TRACE(::testing::Message() << f.what << " T " << p.T << " p " << g.P);
      const Found r = search(g, f.z);
      EXPECT_EQ(r.status, kStateFound);
      EXPECT_NEAR(r.T, p.T, 0.01);
      expect_quality(p.kind, r.Q, g.Q);
      expect_bubble_temperature(f, p, g.P, r.T);
    }
  }
}

TEST_F(StateSearch, PhflshRoundTrips) {
  round_trips([](const Given& g, const Composition& z) {
    Found r;
    double VL = 0, VV = 0, HL = 0, HV = 0;
    PHFLSH(g.h, g.P, z, r.T, r.Q, r.X, r.Y, VL, VV, HL, HV, r.status);
    return r;
  });
  EXPECT_TRUE(lines().empty());
}

TEST_F(StateSearch, SpstatRoundTrips) {
  round_trips([](const Given& g, const Composition& z) {
    Found r;
    double VL = 0, VV = 0, SL = 0, SV = 0;
    SPSTAT(g.s, g.P, z, r.T, r.Q, r.X, r.Y, VL, VV, SL, SV, r.status);
    // In one phase both compositions are the feed's.
    if (r.Q < 0 || r.Q > 1) {
      EXPECT_EQ(r.X, z);
      EXPECT_EQ(r.Y, z);
    }
    return r;
  });
  EXPECT_TRUE(lines().empty());
}

// One row per status value, each reached the way a caller meets it.
TEST_F(StateSearch, EveryStatusValue) {
  struct Row {
    const char* what;
    std::function<std::int32_t()> call;
    std::int32_t status;
  };
  double T = 0, Q = 0, VL = 0, VV = 0, L = 0, V = 0, beta = 7.5;
  Composition X{}, Y{};
  std::int32_t status = -1;
  const FluidList binary_fluids{kR32, kR134A};
  const double WM = 0.4 * 52.024 + 0.6 * 102.03;
  const Row rows[] = {
      {"found: PHFLSH of a subcooled liquid", [&] {
         place_r22_r134a();
         const Given g = one_phase(250, 400, kBinary, true);
         PHFLSH(g.h, g.P, kBinary, T, Q, X, Y, VL, VV, L, V, status);
         return status;
       }, kStateFound},
      {"not converged: a flash from the feed at 100 kPa, 250 K", [&] {
         place_r32_r134a();
         X = Y = kBinary;
         FLH2PT(100, 250, kBinary, X, Y, beta, 2, VL, VV, status);
         return status;
       }, kStateNotConverged},
      {"left the model: SPIN's first step below 10 K", [&] {
         place_mixture({kR134A});
         const Given g = one_phase(250, 1000, kPure, true);
         double S0 = g.s;
         SPIN(g.s - 1e5, 1000, kPure, 250, S0, 0.0743, T, V, true, status);
         return status;
       }, kStateLeftModel},
      {"below the bubble-point range: SPSTAT at 1 Pa", [&] {
         place_r22_r134a();
         SPSTAT(0, 1e-3, kBinary, T, Q, X, Y, VL, VV, L, V, status);
         return status;
       }, kStateBelowSaturationRange},
      {"boundary too cold: PHFLSH at 1 Pa", [&] {
         place_r22_r134a();
         PHFLSH(0, 1e-3, kBinary, T, Q, X, Y, VL, VV, L, V, status);
         return status;
       }, kStateBoundaryTooCold},
      {"volume failed: HPIN on a liquid side that has no root at 100 kPa", [&] {
         // R134A at 350 K boils far above 100 kPa: the liquid-side volume
         // iteration fails, and a target enthalpy taken at its last
         // iterate is met in the first pass.
         place_mixture({kR134A});
         double a, b;
         CSDMIX(0, 350, kPure, a, b);
         double Vf = 0.5 * b;
         bool fail = false;
         VOLTP(350, 100, a, b, Vf, true, fail);
         EXPECT_TRUE(fail);
         const double h = enthalpy(350, Vf, kPure);
         double H0 = h;
         HPIN(h, 100, kPure, 350, H0, 0.5 * b, T, V, true, status);
         return status;
       }, kStateVolumeFailed},
      {"end point failed: TPXW at 4500 kPa, where the dew point is not found", [&] {
         place_r32_r134a();
         TPXW(4500, 0.5, kBinary, binary_fluids, 2, WM, T, beta, VL, VV, X, Y, status);
         return status;
       }, kStateEndPointFailed},
      {"one phase: a flash of a superheated vapour", [&] {
         place_r32_r134a();
         X = Y = kBinary;
         FLH2PT(190, 300, kBinary, X, Y, beta, 2, VL, VV, status);
         return status;
       }, kStateOnePhase},
      {"refused: PTXW at XQ = 1.2", [&] {
         place_r32_r134a();
         PTXW(250, 1.2, kBinary, binary_fluids, 2, WM, T, beta, VL, VV, X, Y, status);
         return status;
       }, kStateRefused},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    VL = 0.07;
    VV = 10;
    EXPECT_EQ(r.call(), r.status);
  }
}

}  // namespace
}  // namespace vorcalc::refmix::state_search_test
