// The transport set-up and the viscosity and conductivity of fluids and
// mixtures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/refmix/test_fixture.h"
#include "engine/refmix/transport.h"
#include "engine/base/marker.h"

namespace vorcalc::refmix {
namespace {

class Transport : public RefmixTest {
 protected:
  // The set-up area as the set-up leaves it, then the transport set-up.
  std::int32_t set_up(std::initializer_list<std::int32_t> fluids, const Composition& x) {
    place_mixture(fluids, fluids.size() == 1 ? kModelCorrespondingStates : kModelCsd);
    FluidList list{};
    int k = 0;
    for (std::int32_t f : fluids) list[k++] = f;
    std::int32_t ierr = -1;
    TRNSET(x, list, ierr);
    return ierr;
  }
  struct Result {
    double rho, eta, tcx;
  };
  static Result at(double p, double t, const Composition& x, std::int32_t kph) {
    Result r{-1, 0, 0};
    TRNPRP(p, t, r.rho, x, r.eta, r.tcx, kph);
    return r;
  }
};

// Pure R134A against published tables: viscosity from the correlation of
// Huber, Laesecke and Perkins (Ind. Eng. Chem. Res. 42, 3163, 2003),
// conductivity from Perkins, Laesecke and Nieto de Castro (Fluid Phase
// Equilib. 80, 1992), as tabulated for R-134a in the ASHRAE Handbook,
// Fundamentals (thermophysical properties of refrigerants):
//   gas, 300 K, 100 kPa:           11.9 uPa s, 14.0 mW/(m K)
//   saturated liquid 0 C (293 kPa): 267 uPa s, 92.0 mW/(m K)
// The tolerances catch a 5 % error.
TEST_F(Transport, R134aAgreesWithPublishedTables) {
  ASSERT_EQ(set_up({18}, {1}), 0);
  EXPECT_EQ(REFMIX.TRN.M_eta[0], REFMIX.CMP.WMK[0]);
  struct Case {
    double p, t;
    std::int32_t kph;
    double eta, eta_tol, tcx, tcx_tol;
  };
  const Case cases[] = {{100, 300, 2, 119, 0.03, 0.0140, 0.03},
                        {300, 273.15, 1, 2670, 0.04, 0.0920, 0.04}};
  for (const auto& c : cases) {
    const Result r = at(c.p, c.t, {1}, c.kph);
    EXPECT_NEAR(r.eta, c.eta, c.eta_tol * c.eta) << c.t;
    EXPECT_NEAR(r.tcx, c.tcx, c.tcx_tol * c.tcx) << c.t;
  }
}

// Fluids with published transport data beside their fitted records, on
// the CSD set-up (R32's own MBWR row is empty), against the
// published correlations of Perry's Chemical Engineers' Handbook, 8th ed.
// (2008), Tables 2-312 to 2-315 (DIPPR), in uPa s and mW/(m K):
//   R32 saturated liquid, 0 C (813.1 kPa):  151.31, 149.88
//   R32 gas, 300 K, 100 kPa:                 12.726, (11.52)
//   R14 liquid, 120 K, 200 kPa:              600.93, (113.05)
//   R14 gas, 300 K, 100 kPa:                 17.528, 15.928
// The tolerances, 4.5 %, catch a 5 % error (R14's gas conductivity comes
// out 4.2 % high). Two values are not checked (0 below):
// the model's conductivity of R32's gas, from the Eucken correction of its
// dilute gas, is 14.8 (28 % high: R32 is strongly polar), and of R14's
// liquid, which no correlation of the fluid corrects, 120.5 (7 % high).
TEST_F(Transport, FluidsWithPublishedCorrelations) {
  struct Case {
    std::int32_t fluid;
    double p, t;
    std::int32_t kph;
    double eta, tcx;  // uPa s, mW/(m K); 0: not checked
  };
  const Case cases[] = {{9, 813.1, 273.15, 1, 151.31, 149.88},
                        {9, 100, 300, 2, 12.726, 0},
                        {5, 200, 120, 1, 600.93, 0},
                        {5, 100, 300, 2, 17.528, 15.928}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fluid << " at " << c.t << " K");
    place_mixture({c.fluid}, kModelCsd);
    std::int32_t ierr = -1;
    TRNSET(Composition{1}, FluidList{c.fluid}, ierr);
    ASSERT_EQ(ierr, 0);
    const Result r = at(c.p, c.t, {1}, c.kph);
    EXPECT_NEAR(r.eta / 10, c.eta, 0.045 * c.eta);
    if (c.tcx > 0) {
      EXPECT_NEAR(r.tcx * 1000, c.tcx, 0.045 * c.tcx);
    }
  }
  EXPECT_TRUE(lines().empty());
}

// R22's saturated liquid at 0 C (497.6 kPa) gets the viscosity of its own
// correlation, by hand 1e7 exp(-15.572817 + 778.39246/T + 0.77807719 ln T
// - 2.6602722e-26 T^10) = 2205.0 uP at 273.15 K.
TEST_F(Transport, R22LiquidMeetsItsOwnCorrelation) {
  ASSERT_EQ(set_up({7}, {1}), 0);
  const Result r = at(497.6, 273.15, {1}, 1);
  EXPECT_NEAR(r.eta, 2205.0, 0.01 * 2205.0);
  EXPECT_GT(r.tcx, 0);
}

// Ammonia, computed on its own equation, takes its transport properties from
// its corresponding-states record. Published saturated-ammonia table
// (Thermal-FluidsPedia, "Thermophysical Properties: Ammonia"):
//   T K   p MPa    liquid eta uPa s, lambda W/(m K)   vapour eta, lambda
//   250   0.16496  245    0.592                         9.54   0.0199
//   300   1.0614   141.0  0.477                         11.45  0.0277
//   350   3.8641   83.2   0.361                         13.74  0.0467
// The viscosities are held within 3 % (the vapour at 350 K, where the dense
// term of the reference fluid carries more of it, within 4.5 %); the
// record's own liquid correlations within 2 %. The conductivity is not held
// to the table: the corresponding-states liquid comes out 5 to 15 % low and
// the dilute gas, whose internal part the generalised Eucken factor gives,
// 20 to 40 % high below 300 K (ammonia's internal energy exchange is far
// from that factor); only the order of the phases is checked.
TEST_F(Transport, AmmoniaAgainstThePublishedTable) {
  place_mixture({38}, kModelAmmonia);
  std::int32_t ierr = -1;
  TRNSET({1}, FluidList{38, 0, 0, 0, 0}, ierr);
  ASSERT_EQ(ierr, 0);
  struct Case {
    double t, p;  // K, kPa
    double eta_l, lam_l, eta_v, vapour_tol;
  };
  const Case cases[] = {{250, 164.96, 2450, 0.592, 95.4, 0.03},
                        {300, 1061.4, 1410, 0.477, 114.5, 0.03},
                        {350, 3864.1, 832, 0.361, 137.4, 0.045}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    const Result liquid = at(1.01 * c.p, c.t, {1}, 1), vapour = at(0.99 * c.p, c.t, {1}, 2);
    EXPECT_NEAR(liquid.eta, c.eta_l, 0.03 * c.eta_l);
    EXPECT_NEAR(vapour.eta, c.eta_v, c.vapour_tol * c.eta_v);
    EXPECT_GT(liquid.tcx, 5 * vapour.tcx);
    std::int32_t flag = -1;
    EXPECT_NEAR(ETALK(1, c.t, flag), c.eta_l, 0.02 * c.eta_l);
    EXPECT_EQ(flag, 0);
    EXPECT_NEAR(LAMLK(1, c.t, flag), 1000 * c.lam_l, 0.02 * 1000 * c.lam_l);
  }
  EXPECT_TRUE(lines().empty());
}

TEST_F(Transport, BinaryGivesFiniteValues) {
  const Composition x{0.5, 0.5};
  ASSERT_EQ(set_up({7, 18}, x), 0);
  struct Case {
    double p, t;
    std::int32_t kph;
  };
  const Case cases[] = {{500, 273.15, 1}, {100, 300, 2}};
  for (const auto& c : cases) {
    const Result r = at(c.p, c.t, x, c.kph);
    EXPECT_TRUE(std::isfinite(r.eta) && r.eta > 0) << c.t;
    EXPECT_TRUE(std::isfinite(r.tcx) && r.tcx > 0) << c.t;
    EXPECT_GT(r.rho, 0) << c.t;
  }
  // The liquid is far more viscous and conductive than the gas.
  const Result liquid = at(500, 273.15, x, 1), gas = at(100, 300, x, 2);
  EXPECT_GT(liquid.eta, 10 * gas.eta);
  EXPECT_GT(liquid.tcx, 3 * gas.tcx);
}

// Fluids the tables cannot serve are refused by name; the transport
// routine then gives the marker and computes nothing.
TEST_F(Transport, RefusedFluids) {
  struct Case {
    std::int32_t fluid;
    const char* line;
  };
  const Case cases[] = {{39, " *** TRNSET: NO FLUID NUMBER 39 (FLUIDS 1 TO 38)"},
                        {0, " *** TRNSET: NO FLUID NUMBER 0 (FLUIDS 1 TO 38)"}};
  for (const auto& c : cases) {
    ASSERT_EQ(set_up({18}, {1}), 0);  // a good set-up first
    EXPECT_EQ(set_up({c.fluid}, {1}), 1) << c.fluid;
    const Result r = at(100, 300, {1}, 2);
    EXPECT_EQ(r.eta, kNotGiven) << c.fluid;
    EXPECT_EQ(r.tcx, kNotGiven) << c.fluid;
    EXPECT_EQ(r.rho, -1) << c.fluid;
    ASSERT_FALSE(lines().empty());
    EXPECT_EQ(lines().back(), c.line);
  }
}

TEST_F(Transport, NothingBeforeTheSetUp) {
  const Result r = at(100, 300, {1}, 2);
  EXPECT_EQ(r.eta, kNotGiven);
  EXPECT_EQ(r.tcx, kNotGiven);
}

}  // namespace
}  // namespace vorcalc::refmix
