// Bubble and dew points of pure fluids and a binary against published
// saturation tables and independently computed reference states.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/refmix/ammonia.h"
#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/mbwr.h"
#include "engine/refmix/test_fixture.h"

namespace vorcalc::refmix::bubble_dew_test {
namespace {

constexpr std::int32_t kR22 = 7, kR32 = 9, kR134A = 18, kNH3 = 38;
const Composition kPure{1, 0, 0, 0, 0};
const Composition kBinary{0.4, 0.6, 0, 0, 0};  // R32/R134A

class BubbleDew : public RefmixTest {};

void place_binary() {
  PairTable f0{};
  f0(1, 2) = -0.01;  // the fitted R32/R134A value
  place_mixture({kR32, kR134A}, kModelCsd, f0);
}

struct Point {
  double P = -1, VL = -1, VV = -1;
  Composition X{}, Y{};
  std::int32_t ierr = 7;
};

Point bublt(double T, const Composition& given, bool bubble) {
  Point p;
  (bubble ? p.X : p.Y) = given;
  BUBLT(T, p.X, p.Y, p.P, p.VL, p.VV, bubble, p.ierr);
  return p;
}

TEST_F(BubbleDew, ReferenceStatesOfTheCsdEquation) {
  // Pure R134A at 250 K and the 0.4/0.6 R32/R134A binary (f0 = -0.01) at
  // 250 K, solved outside the library (equal fugacities on the CSD
  // equation with the tables' coefficients): 115.402 kPa, 0.074703 and
  // 17.3065 m3/kmol; bubble 214.957 kPa with a vapour of 0.66111 R32; dew
  // 160.782 kPa with a liquid of 0.18016 R32.
  place_mixture({kR134A});
  const Point pure = bublt(250, kPure, true);
  EXPECT_EQ(pure.ierr, 0);
  EXPECT_NEAR(pure.P, 115.402, 0.002);
  EXPECT_NEAR(pure.VL, 0.074703, 2e-6);
  EXPECT_NEAR(pure.VV, 17.3065, 5e-4);
  EXPECT_EQ(pure.Y, kPure);

  place_binary();
  const Point bubble = bublt(250, kBinary, true);
  EXPECT_EQ(bubble.ierr, 0);
  EXPECT_NEAR(bubble.P, 214.957, 0.01);
  EXPECT_NEAR(bubble.Y[0], 0.66111, 2e-5);
  EXPECT_NEAR(bubble.Y[0] + bubble.Y[1], 1, 1e-12);
  EXPECT_EQ(bubble.X, kBinary);

  const Point dew = bublt(250, kBinary, false);
  EXPECT_EQ(dew.ierr, 0);
  EXPECT_NEAR(dew.P, 160.782, 0.01);
  EXPECT_NEAR(dew.X[0], 0.18016, 2e-5);
  EXPECT_EQ(dew.Y, kBinary);  // a dew point leaves the given vapour alone
  EXPECT_LT(dew.VL, dew.VV);
  EXPECT_TRUE(lines().empty());
}

// Saturation pressures at 0 C and 40 C from published tables (ASHRAE
// Handbook of Fundamentals, refrigerant property tables for R134a, R22
// and R32).
struct Published {
  std::int32_t fluid;
  double p0, p40;  // kPa
};
const Published kTables[] = {
    {kR134A, 292.8, 1016.6}, {kR22, 497.6, 1533.6}, {kR32, 813.1, 2478.3}};

TEST_F(BubbleDew, CsdAgainstPublishedTables) {
  for (const Published& f : kTables) {
    SCOPED_TRACE(f.fluid);
    place_mixture({f.fluid});
    for (auto [T, p] : {std::pair{273.15, f.p0}, std::pair{313.15, f.p40}}) {
      for (bool bubble : {true, false}) {
        const Point s = bublt(T, kPure, bubble);
        EXPECT_EQ(s.ierr, 0);
        EXPECT_NEAR(s.P, p, 0.005 * p);
        EXPECT_LT(s.VL, s.VV);
      }
    }
  }
  EXPECT_TRUE(lines().empty());
}

TEST_F(BubbleDew, CorrespondingStatesAgainstPublishedTables) {
  // R134A on its own equation within 0.1 %, R22 mapped onto it within 1 %.
  struct Case {
    std::int32_t fluid;
    double share;
  };
  const Case cases[] = {{kR134A, 0.001}, {kR22, 0.01}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fluid);
    ASSERT_TRUE(place_pure_ecs(c.fluid));
    double ps, rl, rv;
    SATF(0.0, ps, rl, rv);
    for (const Published& f : kTables) {
      if (f.fluid != c.fluid) continue;
      for (auto [T, p] : {std::pair{273.15, f.p0}, std::pair{313.15, f.p40}}) {
        const Point s = bublt(T, kPure, true);
        EXPECT_EQ(s.ierr, 0);
        EXPECT_NEAR(s.P, p, c.share * p);
        EXPECT_EQ(s.X[0], 1);
        EXPECT_EQ(s.Y[0], 1);
        EXPECT_LT(s.VL, s.VV);
      }
    }
  }
}

TEST_F(BubbleDew, AboveThePseudoCriticalTemperature) {
  // R134A's CSD critical temperature lies near 374 K; the binary's near
  // 377 K. Nothing is written and the outputs stay as they were.
  struct Case {
    bool binary, bubble;
    double T;
  };
  const Case cases[] = {{false, true, 380}, {true, true, 390}, {true, false, 390}};
  for (const Case& c : cases) {
    if (c.binary) {
      place_binary();
    } else {
      place_mixture({kR134A});
    }
    const Point s = bublt(c.T, c.binary ? kBinary : kPure, c.bubble);
    EXPECT_EQ(s.ierr, -1);
    EXPECT_EQ(s.P, -1);
    EXPECT_EQ(s.VL, -1);
    EXPECT_EQ(s.VV, -1);
  }
  EXPECT_TRUE(lines().empty());
}

TEST_F(BubbleDew, PureFluidBelow199KGoesThroughTheMixtureIteration) {
  // Either side of 199 K the two iterations solve the same equations: the
  // pressures differ by what 0.001 K makes (d ln p/dT about 0.07/K, so
  // 7e-5) and by the two tolerances (2e-5 on 1 - sum y, 2e-5 relative on
  // ln p of about 2.3), 1.5e-4 at most.
  place_mixture({kR32});
  const Point pure = bublt(199.0, kPure, true);
  const Point mixture = bublt(198.999, kPure, true);
  EXPECT_EQ(mixture.ierr, 0);
  EXPECT_NEAR(mixture.P / pure.P, 1, 1.5e-4);
  EXPECT_NEAR(mixture.VV / pure.VV, 1, 1.5e-4);
  EXPECT_EQ(mixture.Y, kPure);
  EXPECT_TRUE(lines().empty());
}

TEST_F(BubbleDew, AmmoniaOnItsOwnEquation) {
  // Near the critical point (405.4 K, 11333 kPa): at 400 K the set-1
  // vapour pressure, at 405.45 K still a pressure but IERR -1. Published
  // 400 K value about 10 280 kPa.
  place_mixture({kNH3}, kModelAmmonia);
  struct Case {
    double T;
    std::int32_t ierr;
  };
  const Case cases[] = {{400, 0}, {405.45, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.T);
    const Point s = bublt(c.T, kPure, true);
    EXPECT_EQ(s.ierr, c.ierr);
    EXPECT_EQ(s.P, 101.325 * NH3PS(c.T));
    EXPECT_GT(s.P, 10000);
    EXPECT_EQ(s.X[0], 1);
    EXPECT_EQ(s.Y[0], 1);
  }
  EXPECT_TRUE(lines().empty());
}

Point bublp(double P, const Composition& given, bool bubble, double* T) {
  Point p;
  (bubble ? p.X : p.Y) = given;
  BUBLP(P, p.X, p.Y, *T, p.VL, p.VV, bubble, p.ierr);
  return p;
}

TEST_F(BubbleDew, NormalBoilingPoints) {
  // Published normal boiling points (ASHRAE Handbook of Fundamentals,
  // refrigerant property tables): R134a 247.08 K, R22 232.34 K, R32
  // 221.50 K, ammonia 239.82 K.
  struct Case {
    std::int32_t fluid, model;
    double Tb, within;
  };
  const Case cases[] = {{kR134A, kModelCsd, 247.08, 0.3},
                        {kR22, kModelCsd, 232.34, 0.3},
                        {kR32, kModelCsd, 221.50, 0.3},
                        {kNH3, kModelAmmonia, 239.82, 0.05}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fluid);
    place_mixture({c.fluid}, c.model);
    for (bool bubble : {true, false}) {
      double T = 0;
      const Point s = bublp(101.325, kPure, bubble, &T);
      EXPECT_EQ(s.ierr, 0);
      EXPECT_NEAR(T, c.Tb, c.within);
      EXPECT_LT(s.VL, s.VV);
    }
  }
  EXPECT_TRUE(lines().empty());
}

TEST_F(BubbleDew, BublpInvertsBublt) {
  // BUBLT's pressure gives its temperature and incipient composition
  // back: the binary's main iteration (250 K, 0 C), its low-pressure
  // secant (215 K, below 0.025 Pc* = 140 kPa) and its near-critical
  // search (360 K, above 0.6 Pc* = 3350 kPa).
  struct Case {
    bool binary, bubble;
    double T;
  };
  const Case cases[] = {{false, true, 250},  {false, false, 273.15}, {false, true, 313.15},
                        {true, true, 250},   {true, false, 250},     {true, true, 273.15},
                        {true, false, 273.15}, {true, true, 215},    {true, false, 215},
                        {true, true, 360},   {true, false, 360}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.binary << c.bubble << c.T);
    if (c.binary) {
      place_binary();
    } else {
      place_mixture({kR134A});
    }
    const Composition& given = c.binary ? kBinary : kPure;
    const Point at_t = bublt(c.T, given, c.bubble);
    double T = 0;
    const Point at_p = bublp(at_t.P, given, c.bubble, &T);
    EXPECT_EQ(at_p.ierr, 0);
    EXPECT_NEAR(T, c.T, 0.01);
    const Composition& found = c.bubble ? at_p.Y : at_p.X;
    const Composition& expected = c.bubble ? at_t.Y : at_t.X;
    EXPECT_NEAR(found[0], expected[0], 1e-4);
    EXPECT_EQ(c.bubble ? at_p.X : at_p.Y, given);  // the given phase is left alone
  }
  EXPECT_TRUE(lines().empty());
}

TEST_F(BubbleDew, BublpOnTheOwnEquation) {
  // R134A's published 292.8 kPa at 0 C within the 0.1 % in pressure the
  // own equation reaches (about 0.03 K).
  ASSERT_TRUE(place_pure_ecs(kR134A));
  double ps, rl, rv;
  SATF(0.0, ps, rl, rv);
  double T = 0;
  const Point s = bublp(292.8, kPure, true, &T);
  EXPECT_EQ(s.ierr, 0);
  EXPECT_NEAR(T, 273.15, 0.05);
  EXPECT_NEAR(s.VV / s.VL, 0.0693 / 0.000773, 1.5);  // published volumes, m3/kg
  // An R22 slot whose conformal critical pressure (about 2400 kPa) lies
  // below 3000 kPa, itself below R22's 4988 kPa: TSATEC's refusal is
  // passed on.
  ASSERT_TRUE(place_pure_ecs(kR22));
  REFMIX.CMP.H0K[0] *= 2;
  T = 0;
  EXPECT_EQ(bublp(3000, kPure, true, &T).ierr, -1);
  EXPECT_EQ(lines().size(), 1u);
}

TEST_F(BubbleDew, BublpOutsideItsRange) {
  // Above the binary's Pc* (5580 kPa) the start estimates come back: the
  // vapour volume is the ideal gas's at the start temperature.
  place_binary();
  double T = 0;
  Point s = bublp(6000, kBinary, true, &T);
  EXPECT_EQ(s.ierr, -1);
  EXPECT_NEAR(s.VV * 6000 / (RGAS * T), 1, 1e-12);
  EXPECT_GT(T, 222.99);
  EXPECT_LT(T, 377.33 + 30);
  // The search stays where it ended: the next call starts at Tc*.
  EXPECT_NEAR(REFMIX.BUBLP.Tc_start, 377.32773, 0.02);

  // Far below the pressure at 0.49 Tc*: T = 0.25 Tc* and the flag set.
  REFMIX.ISPEC = 0;
  s = bublp(1e-3, kBinary, true, &T);
  EXPECT_EQ(s.ierr, 0);
  EXPECT_NEAR(T, 0.25 * 377.32773, 0.01);
  EXPECT_EQ(REFMIX.ISPEC, 1);

  // Ammonia above its critical pressure (the set-up's 11333.2 kPa).
  place_mixture({kNH3}, kModelAmmonia);
  s = bublp(11400, kPure, true, &T);
  EXPECT_EQ(s.ierr, -1);
  EXPECT_TRUE(lines().empty());
}

}  // namespace
}  // namespace vorcalc::refmix::bubble_dew_test
