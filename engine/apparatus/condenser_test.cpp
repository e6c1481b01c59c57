#include "engine/apparatus/condenser.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus/heat_transfer.h"
#include "engine/apparatus/test_fixture.h"
#include "engine/medium/properties.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"
#include "engine/passkit/optimiser_state.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc::condenser_test {
namespace {

using corvane::runtime::Text;
using testing_support::Plant;
using ::testing::ElementsAre;
constexpr double kNo = -8888.8;

struct Condenser : testing::ApparatusTest {
  void SetUp() override {
    ApparatusTest::SetUp();
    ABORTF = false;
    OPTACT = false;
  }
};

struct Record {
  std::array<double, 50> items;
  std::int32_t eeqcod = kNotGivenInt;
  Text<12> name{"XXXXXXXXXXXX"};
  Record() { items.fill(kNotGivenPreset); }
  void defaults(std::int32_t no = 7) { DEFCOND(items, eeqcod, name, no); }
};

TEST_F(Condenser, DefaultsWithoutData) {
  Record r;
  r.defaults();
  EXPECT_EQ(r.eeqcod, 1);
  EXPECT_EQ(std::string(r.name.view()), "CONDENSER   ");
  EXPECT_EQ(r.items[6], 0.0);      // DELE
  EXPECT_FALSE(ISDEF(r.items[7]));  // RPSM only with code 2
  Record two;
  two.eeqcod = 2;
  two.defaults();
  EXPECT_EQ(two.items[7], 65.0);
  EXPECT_EQ(NWRNS(), 0);
}

TEST_F(Condenser, SaturatedCondensateDropsOutletTemperatureAndSubcooling) {
  Record r;
  r.items[15] = 0.0;  // SATCOD
  r.items[12] = 40.0;
  r.items[18] = 2.0;
  r.defaults(3);
  EXPECT_FALSE(ISDEF(r.items[12]));
  EXPECT_FALSE(ISDEF(r.items[18]));
  EXPECT_EQ(NWRNS(), 2);
  EXPECT_THAT(messages(), ElementsAre("", "4.110 WARNING---> NAMELIST &APDATA",
                                      "                  FOR APPARATUS  3 TOUT2 IS GIVEN, WHERE SATCOD=0.0",
                                      "                  THE VALUE OF TOUT2 IS NEGLECTED", "", "",
                                      "4.111 WARNING---> NAMELIST &APDATA",
                                      "                  FOR APPARATUS  3 DTSUBC IS GIVEN, WHERE SATCOD=0.0",
                                      "                  THE VALUE OF DTSUBC IS NEGLECTED", ""));
}

TEST_F(Condenser, TinySubcoolingMeansSaturated) {
  Record r;
  r.items[15] = 5.0;
  r.items[18] = 0.0005;
  r.defaults();
  EXPECT_FALSE(ISDEF(r.items[18]));
  EXPECT_EQ(r.items[15], 0.0);
  EXPECT_EQ(NWRNS(), 0);
}

TEST_F(Condenser, GeometryDefaultsAndCheck) {
  std::array<double, kGeoReals> reals;
  std::array<std::int32_t, kGeoInts> ints;
  reals.fill(kNotGivenPreset);
  ints.fill(kNotGivenInt);
  GEOCOND(4, reals, ints);
  EXPECT_THAT(ints, ElementsAre(35500, 3550, 1));
  EXPECT_NEAR(reals[0], 0.018, 1e-7);
  EXPECT_NEAR(reals[1], 0.02, 1e-7);
  EXPECT_NEAR(reals[2], 0.03, 1e-7);
  EXPECT_NEAR(reals[3], 0.085, 1e-7);
  EXPECT_NEAR(reals[4], 1.4, 1e-7);
  EXPECT_NEAR(reals[5], 0.045, 1e-7);
  EXPECT_EQ(NERRS(), 0);

  reals.fill(kNotGivenPreset);
  reals[0] = 0.02;
  reals[1] = 0.018;
  GEOCOND(4, reals, ints);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(), ElementsAre("", " 1.121 ERROR ---> NAMELIST &GEODAT",
                                      "                  THE GIVEN DATA FOR APPARATUS   4 IS NOT CORRECT",
                                      "                  DIAIN  > DIAOUT ?", "                  DIAOUT > PITCH  ?",
                                      "                  NEDGE  > NPIPES ?", ""));
}

// A condenser at position 1 (number 5): pipe 1 water outlet, 2 water inlet,
// 3 condensate, 4 the steam inlet (line code 2). One &GEODAT record with
// the default geometry when `geometry`.
struct CondenserPlant : Plant {
  std::array<std::int32_t, 1> geono{5};
  std::array<std::int32_t, kGeoInts> geoint{35500, 3550, 1};
  std::array<double, kGeoReals> georea;
  std::array<double, 2> cells{};
  bool geometry = true;

  CondenserPlant() : Plant(3, 4) {
    APNUM[0] = 5;
    APTYPE[0] = 4;
    APEQCD[0] = 1;
    pipe(1, 1, 2);
    pipe(2, 2, 1);
    pipe(3, 1, 3);
    pipe(4, 3, 1, 1, 2);
    APSID1[0] = 1;
    APSID1[3] = 2;
    georea.fill(kNotGivenPreset);
    GEOCOND(5, georea, geoint);
  }
  void set(std::int32_t slot, double v) { APDAT[static_cast<std::size_t>(slot - 1) * 3] = v; }
  PassData pass(std::int32_t iter) {
    PassData d = data();
    d.ITER = iter;
    d.EPS = 1e-4;
    d.NUMGEO = geometry ? 1 : 0;
    d.GEONO = geono;
    d.GEOINT = geoint;
    d.GEOREA = georea;
    d.CNDWRK = cells;
    return d;
  }
  std::int32_t run(std::int32_t iter = 0, std::int32_t status = 99) {
    PassData d = pass(iter);
    CALCOND(1, status, d);
    return status;
  }
  double h_pT(double p, double T) {
    std::int32_t pipe = 1;
    return HPTMED(p, T, 1.0, -1.0, pipe, composition_of(data()));
  }
  void known(std::int32_t k, std::int32_t j, double p, double T) {
    this->p(k, j) = p;
    this->T(k, j) = T;
    kp(k, j) = 2;
    kt(k, j) = 2;
    h(k, j) = h_pT(p, T);
    kh(k, j) = 2;
  }
};

// The plain design case: cooling water 20 to 30 degC, steam at 0.05 bar,
// SATCOD 0: the condensate leaves as saturated liquid at the steam pressure
// and the cooling-water flow is left to the energy equation.
TEST_F(Condenser, PlainCaseFromGivenData) {
  CondenserPlant pl;
  pl.set(1, 2.0);
  pl.set(3, 0.0);
  pl.set(4, 20.0);
  pl.set(5, 30.0);
  pl.set(9, 0.05);
  pl.set(11, 0.0);
  pl.set(16, 0.0);
  pl.x(4, 2) = 0.9;
  pl.kx(4, 2) = 2;
  pl.run();
  EXPECT_EQ(NERRS(), 0);
  EXPECT_FALSE(ABORTF);
  EXPECT_NEAR(pl.p(3, 1), 0.05, 1e-12);
  EXPECT_EQ(pl.kh(3, 1), 2);
  EXPECT_NEAR(pl.h(3, 1), HPXMED(0.05, 0.0, 1.0, -1.0, 3), 1e-9);
  EXPECT_NEAR(pl.h(1, 1), pl.h_pT(2.0, 30.0), 1e-9);
  EXPECT_NEAR(pl.h(2, 2), pl.h_pT(2.0, 20.0), 1e-9);
  EXPECT_NEAR(pl.p(4, 2), 0.05, 1e-12);
}

TEST_F(Condenser, TwoOutletsOnASideAreAnError) {
  CondenserPlant pl;
  pl.pipe(2, 1, 2);
  pl.APSID1[3] = 0;
  EXPECT_EQ(pl.run(), 99);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(), ElementsAre("", " 4.11 ERROR ---> NUMBER OF OUTLET PIPES MORE THAN ONE NOT ALLOWED FOR",
                                      "                 CONDENSOR (APPARATUS NUMBER   5).", ""));
}

TEST_F(Condenser, HeatTransferWithoutGeometryIsAnError) {
  CondenserPlant pl;
  pl.geometry = false;
  pl.HXODAT[0] = 2000.0;
  EXPECT_EQ(pl.run(1), 99);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(), ElementsAre("", " 4.143 ERROR ---> PRISEC (&GEODAT) SHOULD BE GIVEN FOR THE CONDENSOR",
                                      "                  (APPARATUS NUMBER   5),",
                                      "                  IF AN OFF-DESIGN CALCULATION IS DONE AND EEQCOD=1.", ""));
}

// In the first main iteration the condensing temperature is the mean of
// the cooling-water temperatures plus 8 K; later it follows from kA.
TEST_F(Condenser, CondensingPressureFromTheCoolingWater) {
  CondenserPlant pl;
  pl.HXODAT[0] = 2000.0;
  pl.set(1, 2.0);
  pl.set(3, 0.0);
  pl.set(4, 20.0);
  pl.set(5, 30.0);
  pl.set(16, 0.0);
  pl.PIPMFL = {1000.0, 1000.0, 17.0, 17.0};
  pl.PIPMRK = {2, 2, 2, 2};
  // The steam pipe's start belongs to the apparatus it comes from.
  pl.known(4, 1, 0.07, 45.0);
  pl.run(0);
  EXPECT_EQ(NERRS(), 0);
  const double Tc0 = 0.5 * (20.0 + 30.0) + 8.0;
  EXPECT_NEAR(pl.T(3, 1), Tc0, 1e-12);
  EXPECT_NEAR(pl.T(4, 2), Tc0, 1e-12);
  EXPECT_NEAR(pl.p(3, 1), PTXMED(Tc0, 0.0, 1.0, -1.0, 3), 1e-12);
  EXPECT_NEAR(pl.p(4, 2), PTXMED(Tc0, 1.0, 1.0, -1.0, 4), 1e-12);
  EXPECT_EQ(pl.T(4, 1), 45.0);
  EXPECT_EQ(pl.p(4, 1), 0.07);

  // Later: the water's heat flow Q over kA puts Tc where
  // (Tc - 20) / (Tc - 30) = exp(kA * 10 / Q); the condensing state is the
  // saturation there.
  CondenserPlant later;
  later.HXODAT[0] = 2000.0;
  for (std::int32_t slot : {1, 3, 4, 5, 16}) later.set(slot, pl.APDAT[static_cast<std::size_t>(slot - 1) * 3]);
  later.PIPMFL = pl.PIPMFL;
  later.PIPMRK = pl.PIPMRK;
  later.run(3);
  EXPECT_EQ(NERRS(), 0);
  const double Q = 1000.0 * (later.h_pT(2.0, 30.0) - later.h_pT(2.0, 20.0));
  const double Tc = later.T(3, 1);
  const double kA = Q / LMTD(Tc - 30.0, Tc - 20.0);
  EXPECT_GT(Tc, 30.0);
  EXPECT_NEAR(std::log((Tc - 20.0) / (Tc - 30.0)), kA * 10.0 / Q, 1e-9);
  // kA is that of CONDHT at the converged states: 1e-3 in the mean difference.
  PassData d = later.pass(3);
  double k = 0.0, TW = kNotGiven;
  ASSERT_TRUE(CONDHT(1, 2000.0, LMTD(Tc - 30.0, Tc - 20.0), Q, k, TW, d, d, d, d.NUMGEO));
  EXPECT_NEAR(kA / 2000.0, k, 0.01 * k);
  EXPECT_NEAR(later.p(3, 1), PTXMED(Tc, 0.0, 1.0, -1.0, 3), 1e-12);
}

TEST_F(Condenser, CoolingWaterOutletInTheFirstIteration) {
  CondenserPlant pl;
  pl.APEQCD[0] = 2;
  pl.HXODAT[0] = 2000.0;
  pl.set(1, 2.0);
  pl.set(3, 0.0);
  pl.set(4, 20.0);
  pl.set(8, 65.0);
  pl.set(16, 0.0);
  pl.run(0);
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(pl.T(1, 1), 22.0);
  EXPECT_EQ(pl.T(3, 1), 31.0);
  EXPECT_NEAR(pl.p(4, 2), PTXMED(31.0, 1.0, 1.0, -1.0, 4), 1e-12);
}

// CONDHT against a hand calculation of the default bundle: 35500 tubes of
// 18/20 mm, A = 6000 m2 (tube length 2.69 m), 3000 kg/s of water from 20
// to 30 degC at 2 bar, 52 kg/s of steam at 0.05 bar.
TEST_F(Condenser, HeatTransferCoefficientOfTheDefaultBundle) {
  CondenserPlant pl;
  pl.known(1, 1, 2.0, 30.0);
  pl.known(2, 2, 2.0, 20.0);
  const double Ts = TPXMED(0.05, 1.0, 1.0, -1.0, 4);
  pl.T(4, 2) = Ts;
  pl.x(4, 2) = 0.9;
  pl.x(3, 1) = 0.0;
  pl.PIPMFL = {3000.0, 3000.0, 52.0, 52.0};
  const double A = 6000.0, Q = 3000.0 * (pl.h_pT(2.0, 30.0) - pl.h_pT(2.0, 20.0));
  const double L = LMTD(Ts - 30.0, Ts - 20.0);
  PassData d = pl.pass(1);
  double k = 0.0, TW = kNotGiven;
  ASSERT_TRUE(CONDHT(1, A, L, Q, k, TW, d, d, d, d.NUMGEO));

  // Water: Re = 4 m / (pi d N eta), Hausen's turbulent Nusselt number at the
  // wall temperature where the water resistance ends.
  const Composition comp = composition_of(d);
  const auto prop = [&](auto f, double T) { return f(2.0, T, 1.0, -1.0, 1, comp); };
  const double Tw = 25.0, len = A / (0.02 * M_PI * 35500);
  const double eta = prop(DVPTMED, Tw), lam = prop(TCPTMED, Tw), Pr = prop(CPPTMED, Tw) * eta / lam;
  const double Re = 4.0 * 3000.0 / (M_PI * 0.018 * 35500 * eta);
  ASSERT_GT(Re, 2300.0);
  const auto prw = [&](double T) { return prop(CPPTMED, T) * prop(DVPTMED, T) / prop(TCPTMED, T); };
  const double Nu = 0.012 * (std::pow(Re, 0.87) - 280.0) * std::pow(Pr, 0.4) *
                    (1.0 + std::pow(0.018 / len, 2.0 / 3.0)) * std::pow(Pr / prw(TW), 0.11);
  const double Rw = 0.02 / (Nu * lam);
  EXPECT_NEAR(TW, Ts - L + Q * Rw / A, 0.01 * TW);
  const double R = 0.045 + Rw + 0.02 * std::log(0.02 / 0.018) / (2.0 * 0.085);

  // Steam: Nusselt's film on horizontal tubes with the vapour shear, the
  // film difference solved by bisection on dT = Q Rs / A.
  const auto Rs_of = [&](double dT) {
    const double Tf = Ts - dT / 2.0;
    const double rho = 1.0 / VTXMED(Tf, 0.0, 1.0, -1.0, 3), vs = VTXMED(Ts, 0.9, 1.0, -1.0, 3);
    const double dh = HTXMED(Ts, 0.9, 1.0, -1.0, 3) - HTXMED(Tf, 0.0, 1.0, -1.0, 3);
    const double lf = TCTXMED(Tf, 0.0, 1.0, -1.0, 3), ef = DVTXMED(Tf, 0.0, 1.0, -1.0, 3);
    const double aN = 0.725 * std::pow(rho * rho * 9.80665 * dh * std::pow(lf, 3) / (0.02 * dT * ef), 0.25);
    const double P3 = 0.03 * 0.03 * std::sqrt(3.0);
    const double Af = 0.03 * 3550 * len * (P3 - M_PI / 2.0 * 0.02 * 0.02) / P3;
    const double aS = 0.59 * lf * std::sqrt(rho * (52.0 * vs / Af) / (ef * 0.02));
    return 1.4 / std::sqrt(aS * aS / 2.0 + std::sqrt(std::pow(aS, 4) / 4.0 + std::pow(aN, 4)));
  };
  double lo = 0.01, hi = L;
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (lo + hi);
    (Q * Rs_of(mid) / A > mid ? lo : hi) = mid;
  }
  const double k_hand = 1.0 / (Rs_of(lo) + R);
  EXPECT_NEAR(k, k_hand, 0.01 * k_hand);
  EXPECT_GT(k, 1.0);
  EXPECT_LT(k, 5.0);
  EXPECT_EQ(NWRNS(), 0);
}

// One missing end from the heat-transfer equation: the water outlet of a
// condenser at 0.05 bar condensing 17 kg/s of saturated steam, with 1000
// kg/s of water entering at 20 degC and kA = 20000 kW/K; the first
// iterations take the raw result (no Wegstein step), which satisfies
// Q = kA * LMTD.
TEST_F(Condenser, WaterOutletFromTheHeatTransferEquation) {
  CondenserPlant pl;
  pl.known(2, 2, 2.0, 20.0);
  pl.p(1, 1) = 2.0;
  pl.kp(1, 1) = 2;
  const double Ts = TPXMED(0.05, 0.0, 1.0, -1.0, 3);
  pl.known(3, 1, 0.05, Ts);
  pl.h(3, 1) = HPXMED(0.05, 0.0, 1.0, -1.0, 3);
  pl.p(4, 2) = 0.05;
  pl.kp(4, 2) = 2;
  pl.x(4, 2) = 1.0;
  pl.kx(4, 2) = 2;
  pl.h(4, 2) = HPXMED(0.05, 1.0, 1.0, -1.0, 4);
  pl.kh(4, 2) = 2;
  pl.PIPMFL = {1000.0, 1000.0, 17.0, 17.0};
  pl.PIPMRK = {2, 2, 2, 2};
  const double kA = 20000.0, Q = 17.0 * (pl.h(4, 2) - pl.h(3, 1));
  for (const std::int32_t iter : {1, 2}) {
    PassData d = pl.pass(iter);
    std::int32_t sought = 0;
    ASSERT_EQ(CNDHEX(1, 0, kA, sought, d), 0);
    EXPECT_EQ(sought, 1);
    const double T1 = pl.T(1, 1);
    EXPECT_GT(T1, 20.0);
    EXPECT_LT(T1, Ts);
    EXPECT_NEAR(Q / kA, LMTD(Ts - T1, Ts - 20.0), 1e-3);
    pl.kt(1, 1) = 0;  // sought afresh in the next iteration
    pl.kh(1, 1) = 0;
  }
}

TEST_F(Condenser, HeatTransferRelationOnlyForCondensers) {
  CondenserPlant pl;
  pl.APTYPE[0] = 6;
  PassData d = pl.pass(1);
  double k = 2.0, TW = kNotGiven;
  EXPECT_FALSE(CONDHT(1, 2000.0, 5.0, 1000.0, k, TW, d, d, d, d.NUMGEO));
  EXPECT_EQ(k, 2.0);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(), ElementsAre("", " 4.146 ERROR ---> NO HEATRANSFER RELATION AVAILABLE FOR",
                                      " APPARATUS NUMBER   5", " (TYPE   6 .", ""));
}

}  // namespace
}  // namespace vorcalc::condenser_test
