// The set-up: reference states against published saturation tables, the
// pair tables and mixture values it writes, its refusals, and the entries
// after a refused set-up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/phase_states.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/setmix.h"
#include "engine/refmix/test_fixture.h"
#include "engine/refmix/transport.h"
#include "engine/base/marker.h"

namespace vorcalc::refmix::setmix_test {
namespace {

class Setmix : public RefmixTest {
 protected:
  // Sets up one fluid; the flag SETMIX gives.
  static std::int32_t pure(std::int32_t fluid, std::int32_t kind, std::int32_t choice) {
    std::int32_t ierr = 99;
    set_up_mixture(kind, choice, {}, {}, Composition{1}, 1, FluidList{fluid}, ierr);
    return ierr;
  }
};

struct Saturated {
  double T, P, VL, VV;
};

Saturated saturated_at(double T) {
  Composition x{1}, y{};
  Saturated s{T, 0, 0, 0};
  std::int32_t ierr = 0;
  BUBLT(T, x, y, s.P, s.VL, s.VV, true, ierr);
  EXPECT_EQ(ierr, 0);
  return s;
}

double enthalpy(double T, double V) {
  double h = 0, cv = 0, cp = 0, w = 0;
  HCVCPW(1, T, V, Composition{1}, h, cv, cp, w);
  return h;
}

// Saturated vapour at 0 degC on the scale h = 200 kJ/kg, s = 1 kJ/(kg K)
// of the saturated liquid there, from published tables of the IIR
// reference state (ASHRAE Handbook of Fundamentals, refrigerant tables).
struct IirCase {
  std::int32_t fluid, kind;
  double M;         // kg/kmol, basic table
  double h_vapour;  // kJ/kg
  double share;     // relative tolerance of h_vapour
  // Relative tolerance of the liquid's h and s. The own-equation offsets
  // take R = 8.31434 kJ/(kmol K), its caloric routines 8.31447: 1.6e-5 of
  // the unshifted values.
  double liquid_share;
};

TEST_F(Setmix, ReferenceState273GivesIirScale) {
  const IirCase cases[] = {
      {7, kModelCsd, 86.47, 405.4, 0.01, 1e-9},                    // R22
      {18, kModelCsd, 102.03, 398.6, 0.01, 1e-9},                  // R134A
      {18, kModelCorrespondingStates, 102.03, 398.6, 0.01, 3e-5},  // R134A, own MBWR equation
      {38, kModelAmmonia, 17.03, 1462.0, 0.005, 1e-9},             // NH3
  };
  for (const IirCase& c : cases) {
    SCOPED_TRACE(c.fluid * 10 + c.kind);
    REFMIX = RefmixState{};
    ASSERT_EQ(pure(c.fluid, c.kind, kReference273), kSetupDone);
    EXPECT_EQ(REFMIX.SETUP.TREF[0], 273.15);
    const Saturated s = saturated_at(273.15);
    EXPECT_NEAR(enthalpy(273.15, s.VL), 200 * c.M, c.liquid_share * 200 * c.M);
    EXPECT_NEAR(SVTMIX(273.15, s.VL, Composition{1}), c.M, c.liquid_share * c.M);
    EXPECT_NEAR(enthalpy(273.15, s.VV) / c.M, c.h_vapour, c.share * c.h_vapour);
  }
}

// Choices 1 and 2 put h = 0 and s = 0 on the saturated liquid at Tb of the
// basic table and at 233.15 K (R22: Tc = 369.3 K, above 280 K).
TEST_F(Setmix, ReferenceStatesOneAndTwoAreZeroAtTheirTemperature) {
  const struct {
    std::int32_t choice;
    double T;
  } cases[] = {{kReferenceBoiling, 232.288}, {kReference233, 233.15}, {7, 232.288}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    REFMIX = RefmixState{};
    ASSERT_EQ(pure(7, kModelCsd, c.choice), kSetupDone);
    EXPECT_EQ(REFMIX.SETUP.TREF[0], c.T);
    const Saturated s = saturated_at(c.T);
    EXPECT_NEAR(enthalpy(c.T, s.VL), 0, 1e-9);
    EXPECT_NEAR(SVTMIX(c.T, s.VL, Composition{1}), 0, 1e-11);
    EXPECT_EQ(REFMIX.SETUP.VREF[0], s.VL);
  }
}

// R134A on its MBWR equation with choice 1: the offsets sit where its
// conformal saturation pressure is 101.325 kPa, the published normal
// boiling point 247.08 K (the table's Tb is 247 K).
TEST_F(Setmix, OwnEquationBoilingPointRefined) {
  ASSERT_EQ(pure(18, kModelCorrespondingStates, kReferenceBoiling), kSetupDone);
  Composition x{1}, y{};
  double T = 0, vl = 0, vv = 0;
  std::int32_t ierr = 0;
  BUBLP(101.325, x, y, T, vl, vv, true, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(T, 247.08, 0.02);
  // 1.6e-5 of the unshifted values, from the offsets' own gas constant.
  EXPECT_NEAR(enthalpy(T, vl), 0, 0.5);
  EXPECT_NEAR(SVTMIX(T, vl, Composition{1}), 0, 2e-3);
  EXPECT_TRUE(lines().empty());
}

// Any other choice takes TREF like choice 1 but refines nothing: h = 0
// at the table's Tb of 247 K itself, where choice 1 leaves the liquid
// about cp 0.08 K = 131 kJ/(kmol K) 0.08 K = 10 kJ/kmol below 0.
TEST_F(Setmix, OwnEquationOtherChoiceKeepsTheTableBoilingPoint) {
  ASSERT_EQ(pure(18, kModelCorrespondingStates, 7), kSetupDone);
  EXPECT_NEAR(enthalpy(247.0, saturated_at(247.0).VL), 0, 0.5);
  ASSERT_EQ(pure(18, kModelCorrespondingStates, kReferenceBoiling), kSetupDone);
  EXPECT_NEAR(enthalpy(247.0, saturated_at(247.0).VL), -10.5, 2);
}

// The pair tables from the upper triangle of FIN0 and FIN1; the lower one
// is never read. Tb_mix is the plain mean of the table's Tb.
TEST_F(Setmix, PairTablesAndMixtureValues) {
  PairTable fin0{}, fin1{};
  fin0(1, 2) = 0.05;
  fin1(1, 2) = 1e-4;
  fin0(2, 1) = 0.7;
  fin1(2, 1) = 0.9;
  fin0(1, 1) = fin0(2, 2) = 0.3;
  std::int32_t ierr = 99;
  set_up_mixture(kModelCsd, kReferenceBoiling, fin0, fin1, Composition{0.5, 0.5}, 2,
                 FluidList{7, 18}, ierr);
  ASSERT_EQ(ierr, kSetupDone);
  const SetupArea& s = REFMIX.SETUP;
  const double f0[2][2] = {{0, 0.05}, {0.05, 0}};
  for (int i = 1; i <= 2; ++i) {
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(s.FIJ0(i, j), f0[i - 1][j - 1]) << i << j;
  }
  EXPECT_EQ(s.FIJ1(1, 2), 1e-4);
  EXPECT_EQ(s.FIJ1(2, 1), 1e-4);
  EXPECT_EQ(s.NC, 2);
  EXPECT_EQ(REFMIX.CMP.NC, 2);
  // (232.288 + 247)/2
  EXPECT_NEAR(s.Tb_mix, 239.644, 1e-12);
  EXPECT_EQ(s.MW[1], 102.03);
  EXPECT_EQ(s.pair_slot[1].fluid, 18);
  EXPECT_EQ(s.pair_slot[1].mu0, 2.058);
  EXPECT_EQ(s.csd[0].a0, 2624.6155);
  EXPECT_EQ(s.TOLH, 1e-4);
  EXPECT_EQ(s.TOLS, 5e-6);
}

// A pure fluid's pseudo-critical point is its row of the basic table.
TEST_F(Setmix, PureFluidCriticalPointFromTable) {
  const struct {
    std::int32_t fluid, kind;
    double Tc, Pc, Vc;
  } cases[] = {{7, kModelCsd, 369.3, 5054, 0.169},
               {18, kModelCorrespondingStates, 374.3, 4067, 0.199},
               {38, kModelAmmonia, 405.4, 11333.2, 0.0725}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fluid);
    REFMIX = RefmixState{};
    ASSERT_EQ(pure(c.fluid, c.kind, kReferenceBoiling), kSetupDone);
    EXPECT_EQ(REFMIX.SETUP.Tc_star, c.Tc);
    EXPECT_EQ(REFMIX.SETUP.Pc_star, c.Pc);
    EXPECT_EQ(REFMIX.SETUP.Vc_star, c.Vc);
    EXPECT_EQ(REFMIX.SETUP.ammonia, c.kind == kModelAmmonia ? 1 : 0);
  }
}

// Refusals, each with its one line; nothing is current afterwards.
TEST_F(Setmix, RefusesWhatItCannotSetUp) {
  const struct {
    std::int32_t nc;
    FluidList list;
    std::int32_t kind;
    const char* line;
  } cases[] = {
      {0, {7}, kModelCsd, " *** SETMIX: NO MIXTURE OF 0 COMPONENTS (1 TO 5)"},
      {6, {7, 18, 9, 7, 18}, kModelCsd, " *** SETMIX: NO MIXTURE OF 6 COMPONENTS (1 TO 5)"},
      {2, {7, 39}, kModelCsd, " *** SETMIX: NO FLUID NUMBER 39 (FLUIDS 1 TO 38)"},
      {1, {0}, kModelAmmonia, " *** SETMIX: NO FLUID NUMBER 0 (FLUIDS 1 TO 38)"},
      {2, {38, 38}, kModelAmmonia,
       " *** SETMIX: MODEL KIND 3 (AMMONIA EQUATION) ONLY FOR PURE NH3 (NUMBER 38)"},
      {1, {7}, kModelAmmonia,
       " *** SETMIX: MODEL KIND 3 (AMMONIA EQUATION) ONLY FOR PURE NH3 (NUMBER 38)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    SetUp();
    ASSERT_EQ(pure(7, kModelCsd, kReferenceBoiling), kSetupDone);
    const double tc_star = REFMIX.SETUP.Tc_star;
    std::int32_t ierr = 99;
    set_up_mixture(c.kind, kReference273, {}, {}, Composition{1}, c.nc, c.list, ierr);
    EXPECT_EQ(ierr, kSetupRefused);
    EXPECT_EQ(lines(), std::vector<std::string>{c.line});
    EXPECT_FALSE(REFMIX.SETUP.ready);
    EXPECT_EQ(REFMIX.SETUP.NC, 0);
    EXPECT_EQ(REFMIX.SETUP.model_kind, c.kind);
    EXPECT_EQ(REFMIX.SETUP.Tc_star, tc_star);  // the next search's start
  }
}

// After a refused set-up every entry with a status returns it, computes
// nothing and writes nothing.
void expect_entries_refuse() {
  Composition x{1}, y{}, xl{}, xv{};
  double T = 123, P = 456, vl = 7, vv = 8, q = 9, hl = 10, hv = 11;
  std::int32_t ierr = 0, status = 0;
  BUBLT(250.0, x, y, P, vl, vv, true, ierr);
  EXPECT_EQ(ierr, -1);
  ierr = 0;
  BUBLP(101.325, x, y, T, vl, vv, true, ierr);
  EXPECT_EQ(ierr, -1);
  PHFLSH(1000.0, 500.0, x, T, q, xl, xv, vl, vv, hl, hv, status);
  EXPECT_EQ(status, kStateNoMixture);
  status = 0;
  SPSTAT(10.0, 500.0, x, T, q, xl, xv, vl, vv, hl, hv, status);
  EXPECT_EQ(status, kStateNoMixture);
  double beta = 0.5;
  status = 0;
  TPXW(500.0, 0.5, Composition{0.4, 0.6}, FluidList{9, 18}, 2, 80.0, T, beta, vl, vv, xl, xv,
       status);
  EXPECT_EQ(status, kStateNoMixture);
  status = 0;
  FLH2PT(500.0, 250.0, x, xl, xv, beta, 1, vl, vv, status);
  EXPECT_EQ(status, kStateNoMixture);
  status = 0;
  double h0 = 0;
  HPIN(1000.0, 500.0, x, 250.0, h0, 0.1, T, vl, true, status);
  EXPECT_EQ(status, kStateNoMixture);
  status = 0;
  SPIN(10.0, 500.0, x, 250.0, h0, 0.1, T, vl, true, status);
  EXPECT_EQ(status, kStateNoMixture);
  TRNSET(x, FluidList{18}, ierr);
  EXPECT_EQ(ierr, 1);
  double rho = 0, eta = 0, tcx = 0;
  TRNPRP(500.0, 250.0, rho, x, eta, tcx, 1);
  EXPECT_FALSE(ISDEF(eta));
  EXPECT_EQ(T, 123);
  EXPECT_EQ(P, 456);
  EXPECT_EQ(q, 9);
  EXPECT_EQ(beta, 0.5);
}

TEST_F(Setmix, EntriesWithoutCurrentMixtureReturnTheirStatus) {
  expect_entries_refuse();  // at load
  EXPECT_EQ(pure(18, kModelCsd, kReferenceBoiling), kSetupDone);
  std::int32_t ierr = 0;
  set_up_mixture(kModelCsd, kReferenceBoiling, {}, {}, Composition{1}, 1, FluidList{40}, ierr);
  ASSERT_EQ(ierr, kSetupRefused);
  expect_entries_refuse();
  EXPECT_EQ(lines().size(), 1u);
}

// Every fluid with every model kind: what the tables support sets up and
// has a saturation pressure at 0.8 Tc; everything else is refused by name.
// Every fluid has CSD and corresponding-states records (published, fitted,
// or estimated from the basic table), so kinds 1 and 2 take all 38; the
// ammonia equation takes ammonia alone.
TEST_F(Setmix, EveryFluidAndModelKind) {
  const auto supported = [&](std::int32_t n, std::int32_t kind) {
    return kind != kModelAmmonia || n == 38;
  };
  int set_up = 0;
  for (std::int32_t kind : {kModelCsd, kModelCorrespondingStates, kModelAmmonia}) {
    for (std::int32_t n = 1; n <= NFLUID; ++n) {
      SCOPED_TRACE(std::to_string(n) + " kind " + std::to_string(kind));
      SetUp();
      // Carbon dioxide has no liquid at 101.325 kPa: its own equation's search
      // for a normal boiling point runs below the triple point, so it is
      // referred to 273.15 K.
      const std::int32_t ierr = pure(n, kind, n == 35 ? kReference273 : kReferenceBoiling);
      if (supported(n, kind)) {
        ++set_up;
        ASSERT_EQ(ierr, kSetupDone);
        EXPECT_TRUE(lines().empty());
        Composition x{1}, y{};
        double P = 0, vl = 0, vv = 0;
        std::int32_t bierr = 0;
        BUBLT(0.8 * kBasicTable[n].Tc, x, y, P, vl, vv, true, bierr);
        EXPECT_EQ(bierr, 0);
        EXPECT_TRUE(std::isfinite(P) && P > 0) << P;
        continue;
      }
      EXPECT_EQ(ierr, kSetupRefused);
      EXPECT_EQ(lines(), std::vector<std::string>{
                             " *** SETMIX: MODEL KIND 3 (AMMONIA EQUATION) ONLY FOR PURE NH3 (NUMBER 38)"});
      expect_entries_refuse();
    }
  }
  EXPECT_EQ(set_up, 77);
}

// The transport step of the set-up runs when every component has the data
// the transport set-up needs, and writes no line of its own. (Every fluid
// whose CSD record is complete has those data today.)
TEST_F(Setmix, TransportStepRunsWhenEveryComponentHasItsData) {
  std::int32_t ierr = 0;
  set_up_mixture(kModelCsd, kReferenceBoiling, {}, {}, Composition{0.5, 0.5}, 2,
                 FluidList{7, 18}, ierr);
  EXPECT_EQ(ierr, kSetupDone);
  EXPECT_TRUE(REFMIX.TRN.ready);
  EXPECT_TRUE(lines().empty());
}

// A reference temperature without a saturated liquid is reported, and the
// offsets are not taken at the initial volume of 1 m3/kmol.
TEST_F(Setmix, ReferenceStateWithoutSaturatedLiquidIsReported) {
  ASSERT_EQ(pure(7, kModelCsd, kReference273), kSetupDone);
  SetupArea& s = REFMIX.SETUP;
  const double hoff = s.HOFF[0], soff = s.SOFF[0], vref = s.VREF[0];
  s.TREF[0] = 380.0;  // above R22's critical point
  EXPECT_FALSE(fix_reference_state(1));
  EXPECT_EQ(lines(), std::vector<std::string>{
                         " *** SETMIX: NO SATURATED LIQUID OF R22 (NUMBER 7) AT  380.00 K"});
  EXPECT_EQ(s.HOFF[0], hoff);
  EXPECT_EQ(s.SOFF[0], soff);
  EXPECT_EQ(s.VREF[0], vref);
}

// The normal-boiling refinement is bounded: from far above the critical
// point it runs out of passes, says so and reports it.
TEST_F(Setmix, BoilingRefinementStopsAfterItsPasses) {
  ASSERT_EQ(pure(18, kModelCorrespondingStates, kReferenceBoiling), kSetupDone);
  REFMIX.SETUP.TREF[0] = 700.0;
  EXPECT_FALSE(fix_own_reference_state());
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0].rfind(" % TSATEC DID NOT CONVERGE; T,P:   450.00", 0), 0u) << lines()[0];
}

}  // namespace
}  // namespace vorcalc::refmix::setmix_test
