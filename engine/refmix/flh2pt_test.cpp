// The isothermal flash of the CSD mixtures: phases in equilibrium checked
// by the bubble and dew points of what the flash returns, the material
// balance in the closed forms of two and three components, negative
// flashes, one-phase feeds and the floor on small mole fractions.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/phase_states.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix::flh2pt_test {
namespace {

constexpr std::int32_t kR22 = 7, kR32 = 9, kR134A = 18;
const Composition kBinary{0.4, 0.6, 0, 0, 0};  // R32/R134A

class Flash : public RefmixTest {};

struct Result {
  Composition X{}, Y{};
  double beta = 7.5;  // a value no flash gives: "unchanged" stays visible
  double VL = 0, VV = 0;
  std::int32_t status = -1;
};

// The flash started as the state routines start it: the dew point's liquid
// and the bubble point's vapour at T, with their volumes.
Result flash_from_saturation(double P, double T, const Composition& z, int nc) {
  Result r;
  Composition x = z, y = z;
  double p = 0;
  std::int32_t ierr;
  BUBLT(T, x, r.Y, p, r.VL, r.VV, true, ierr);
  BUBLT(T, r.X, y, p, r.VL, r.VV, false, ierr);
  FLH2PT(P, T, z, r.X, r.Y, r.beta, nc, r.VL, r.VV, r.status);
  return r;
}

// The phases are in equilibrium at T and P: the bubble pressure of the
// liquid is P with the vapour as its incipient phase, and the dew pressure
// of the vapour is P with the liquid as its incipient phase.
void expect_equilibrium(const Result& r, double P, double T, int nc) {
  Composition x = r.X, y{}, x2{}, y2 = r.Y;
  double p_bubble = 0, p_dew = 0, VL, VV;
  std::int32_t ierr;
  BUBLT(T, x, y, p_bubble, VL, VV, true, ierr);
  EXPECT_EQ(ierr, 0);
  BUBLT(T, x2, y2, p_dew, VL, VV, false, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(p_bubble / P, 1, 1e-4);
  EXPECT_NEAR(p_dew / P, 1, 1e-4);
  for (int i = 0; i < nc; ++i) {
    EXPECT_NEAR(y[i], r.Y[i], 1e-4);
    EXPECT_NEAR(x2[i], r.X[i], 1e-4);
  }
}

// z = beta y + (1 - beta) x for every component.
void expect_material_balance(const Result& r, const Composition& z, int nc) {
  for (int i = 0; i < nc; ++i) EXPECT_NEAR(r.beta * r.Y[i] + (1 - r.beta) * r.X[i], z[i], 1e-9);
}

TEST_F(Flash, BinaryBetweenDewAndBubblePressure) {
  // At 250 K the binary's dew and bubble pressures are 160.78 and
  // 214.96 kPa; the flash at 190 kPa splits it, and the liquid fraction
  // of two components is the closed form -(z1 c1 + z2 c2)/(c1 c2) with
  // c = x/y - 1 of the phases found.
  place_r32_r134a();
  const Result r = flash_from_saturation(190, 250, kBinary, 2);
  EXPECT_EQ(r.status, kStateFound);
  EXPECT_GT(r.beta, 0.2);
  EXPECT_LT(r.beta, 0.6);
  expect_equilibrium(r, 190, 250, 2);
  expect_material_balance(r, kBinary, 2);
  const double c1 = r.X[0] / r.Y[0] - 1, c2 = r.X[1] / r.Y[1] - 1;
  EXPECT_NEAR(1 - r.beta, -(kBinary[0] * c1 + kBinary[1] * c2) / (c1 * c2), 1e-6);
  EXPECT_LT(r.VL, r.VV);
  EXPECT_TRUE(lines().empty());
}

TEST_F(Flash, NegativeFlashesOutsideTheTwoPhaseRegion) {
  // Above the bubble pressure the liquid fraction exceeds 1 (BETA < 0),
  // below the dew pressure BETA > 1; the phases found are still in
  // equilibrium at T and P and the material balance holds.
  place_r32_r134a();
  struct Case {
    double P, beta_lo, beta_hi;
  };
  const Case cases[] = {{220, -0.5, -0.01}, {150, 1.01, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.P);
    const Result r = flash_from_saturation(c.P, 250, kBinary, 2);
    EXPECT_EQ(r.status, kStateFound);
    EXPECT_GT(r.beta, c.beta_lo);
    EXPECT_LT(r.beta, c.beta_hi);
    expect_equilibrium(r, c.P, 250, 2);
    expect_material_balance(r, kBinary, 2);
  }
}

TEST_F(Flash, TernaryByTheQuadraticRoot) {
  // R22/R32/R134A 0.3/0.3/0.4 at 250 K, half-way between its dew and
  // bubble pressures: the root of the quadratic inside the bounds is the
  // one that balances the material.
  PairTable f0{};
  f0(2, 3) = -0.01;
  place_mixture({kR22, kR32, kR134A}, kModelCsd, f0);
  const Composition z{0.3, 0.3, 0.4, 0, 0};
  Composition x = z, y = z, incipient{};
  double p_bubble = 0, p_dew = 0, VL, VV;
  std::int32_t ierr;
  BUBLT(250, x, incipient, p_bubble, VL, VV, true, ierr);
  BUBLT(250, incipient, y, p_dew, VL, VV, false, ierr);
  const double P = (p_bubble + p_dew) / 2;
  const Result r = flash_from_saturation(P, 250, z, 3);
  EXPECT_EQ(r.status, kStateFound);
  EXPECT_GT(r.beta, 0);
  EXPECT_LT(r.beta, 1);
  expect_equilibrium(r, P, 250, 3);
  expect_material_balance(r, z, 3);
}

TEST_F(Flash, OnePhaseFeedsEndInTheFirstPass) {
  // Started from the feed itself, a superheated vapour and a subcooled
  // liquid have all ratios on one side of 1: BETA, X and Y stay.
  place_r32_r134a();
  struct Case {
    double T, P;
  };
  const Case cases[] = {{300, 190}, {250, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.T);
    Result r;
    r.X = r.Y = kBinary;
    r.VL = 0.07;
    r.VV = 10;
    FLH2PT(c.P, c.T, kBinary, r.X, r.Y, r.beta, 2, r.VL, r.VV, r.status);
    EXPECT_EQ(r.status, kStateOnePhase);
    EXPECT_EQ(r.beta, 7.5);
    EXPECT_EQ(r.X, kBinary);
    EXPECT_EQ(r.Y, kBinary);
  }
}

TEST_F(Flash, AbsentComponentKeptAtTheFloor) {
  // The binary as the first two of three components with no R22: its
  // fractions come back as the floor 1e-6 (every pass raises them after
  // the split made them 0), the others as the binary's split. The absent
  // component's residual is ln K at equal fractions, never 0, so the
  // passes run out.
  place_r32_r134a();
  const Result binary = flash_from_saturation(190, 250, kBinary, 2);
  PairTable f0{};
  f0(1, 2) = -0.01;
  place_mixture({kR32, kR134A, kR22}, kModelCsd, f0);
  const Result r = flash_from_saturation(190, 250, kBinary, 3);
  EXPECT_EQ(r.status, kStateNotConverged);
  EXPECT_EQ(r.X[2], 1e-6);
  EXPECT_EQ(r.Y[2], 1e-6);
  EXPECT_NEAR(r.beta, binary.beta, 1e-4);
  EXPECT_NEAR(r.X[0], binary.X[0], 1e-5);
  EXPECT_NEAR(r.Y[0], binary.Y[0], 1e-5);
}

}  // namespace
}  // namespace vorcalc::refmix::flh2pt_test
