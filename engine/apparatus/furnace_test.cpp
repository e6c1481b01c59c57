#include "engine/apparatus/furnace.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include <string>
#include <vector>

#include "engine/apparatus/test_fixture.h"
#include "engine/gasmix/species.h"
#include "engine/gasmix/species_test_support.h"
#include "engine/medium/properties.h"
#include "engine/base/counters.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::Plant;
using ::testing::ElementsAre;

// A heat exchanger with energy equation at position 1 (number 5): pipe 1
// side-1 outlet, 2 side-1 inlet, 3 side-2 outlet, 4 side-2 inlet; one
// &TERLIN row for it.
struct FurnacePlant : Plant {
  std::vector<double> tertab{5.0, 0.0, -8888.7998046875, 950.0};
  FurnacePlant() : Plant(3, 4) {
    APNUM[0] = 5;
    APTYPE[0] = 12;
    APEQCD[0] = 1;
    pipe(1, 1, 2);
    pipe(2, 2, 1);
    pipe(3, 1, 3);
    pipe(4, 3, 1);
    APSID1[0] = 1;
    APSID1[3] = 2;
  }
  void set(std::int32_t slot, double v) { APDAT[static_cast<std::size_t>(slot - 1) * 3] = v; }
  // An off-design run unless `ndload` says otherwise: only there does the
  // furnace table carry a radiation constant.
  std::int32_t run(std::int32_t iter, std::int32_t status = 99, std::int32_t ndload = 1) {
    PassData d = data();
    d.ITER = iter;
    d.NDLOAD = ndload;
    d.NMTERL = 1;
    d.TERTAB = tertab;
    CALHEXE(1, status, d);
    return status;
  }
};

using Furnace = testing::ApparatusTest;

// Without a wall temperature the estimated outlet temperature of the flue
// gas is set once, in the first main iteration of an off-design run. A
// design run leaves the outlet to the apparatus data: its table holds no
// radiation constant yet.
TEST_F(Furnace, EstimatedOutletTemperatureWithoutWallTemperature) {
  struct Case {
    std::int32_t iter, ndload;
    bool set;
  };
  for (const Case c : {Case{0, 1, true}, Case{1, 1, false}, Case{0, 0, false}}) {
    SCOPED_TRACE(c.iter * 10 + c.ndload);
    FurnacePlant pl;
    pl.set(1, 10.0);
    pl.set(3, 0.0);
    pl.set(4, 100.0);
    pl.set(5, 180.0);
    pl.set(9, 1.0);
    pl.set(11, 0.0);
    pl.h(4, 2) = 1500.0;
    pl.kh(4, 2) = 2;
    pl.p(4, 2) = 1.0;
    pl.kp(4, 2) = 2;
    pl.run(c.iter, 99, c.ndload);
    if (c.set) {
      EXPECT_EQ(pl.T(3, 1), 950.0);
      EXPECT_EQ(pl.kt(3, 1), 3);
    } else {
      EXPECT_EQ(pl.kt(3, 1), 0);
    }
  }
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(Furnace, RatioWarningNamesTheEvaporator) {
  FurnacePlant pl;
  pl.set(1, 10.0);
  pl.set(3, 0.0);
  pl.set(9, 1.0);
  pl.set(11, 0.0);
  pl.set(15, 5.0);
  pl.HXODAT = {0.0, 0.0, 0.0, 10.0, 0.0, 0.0, 0.8, 0.0, 0.0};
  pl.PIPMFL = {15.0, 15.0, 1.0, 1.0};
  pl.run(1);
  EXPECT_EQ(NWRNS(), 1);
  const auto m = messages();
  ASSERT_GE(m.size(), 2u);
  EXPECT_EQ(m[1], " 4.05 WARNING ---> MASSFLOW RATIO OF EVAPORATOR (APPARATUS NUMBER   5) IS");
}

TEST_F(Furnace, SaturatedVapourOutletOfType16) {
  FurnacePlant pl;
  pl.APTYPE[0] = 16;
  pl.set(1, 10.0);
  pl.set(3, 0.0);
  pl.run(0);
  EXPECT_EQ(pl.kx(1, 1), 3);
  EXPECT_EQ(pl.x(1, 1), 1.0);
  EXPECT_NEAR(pl.T(1, 1), TPXMED(10.0, 1.0, 1.0, -1.0, 1), 1e-9);
  EXPECT_EQ(pl.kt(1, 1), 2);
}

// TERLIN on a gas whose cp/R is 3.5 at every temperature (a species file
// of one species), so that the residual is closed:
//   F(T) = Hin - 3.5 R T_K / (1000 M) - CSTR (T_K^4 - TP_K^4) / m.
struct TerLinden : testing::ApparatusTest {
  static constexpr double kM = 0.0280134, kCp = 3.5 * kGasConstant / (1000.0 * kM);  // kJ/(kg K)
  static constexpr double kCstr = 4e-9, kFlow = 10.0, kWall = 350.0;
  static double fourth(double t) { return std::pow(t + 273.1499938964844, 4); }
  // The inlet enthalpy at which the furnace's outlet lies at `root`.
  static double inlet_for(double root) {
    return kCp * (root + 273.15) + kCstr * (fourth(root) - fourth(kWall)) / kFlow;
  }

  Plant plant{1, 1, 1};
  void SetUp() override {
    ApparatusTest::SetUp();
    GASDATA = {};
    std::ofstream(dir / "INFILE2", std::ios::binary) << " 1\n" << testing::constant_cp("N2", 3.5, 3.5).text();
    ASSERT_EQ(corvane::runtime::units().open(kUnitSpecies, (dir / "INFILE2").string(),
                                             corvane::runtime::OpenStatus::Old), 0);
    GASRD();
    plant.COMPNM[0].assign("N2");
    plant.frac(1, 1) = 1.0;
  }
  void TearDown() override {
    GASDATA = {};
    ApparatusTest::TearDown();
  }
  std::int32_t terlin(double Hin, double& T, std::int32_t iter) {
    PassData d = plant.data();
    d.ITER = iter;
    return TERLIN(Hin, kFlow, 1.0, T, 1, kCstr, kWall, d, d);
  }
};

TEST_F(TerLinden, OutletWhereRadiationTakesTheHeat) {
  std::vector<std::string> reports;
  for (const double root : {450.0, 1000.0, 1850.0}) {
    double T = 900.0;
    const std::int32_t n = terlin(inlet_for(root), T, 1);
    EXPECT_GE(n, 1);
    EXPECT_NEAR(T, root, 0.1 / kCp) << root;  // |F| below 0.1 kJ/kg
    char line[128];
    std::snprintf(line, sizeof line,
                  "          NUMBER OF ITERATIONS=%3d        TEMPERATURE=%8.3f   GR C        MASSFLOW=%10.2f KG/S", n,
                  T, kFlow);
    reports.insert(reports.end(), {"", "          TER LINDEN METHOD:", line, ""});
  }
  EXPECT_EQ(listing(), reports);
  EXPECT_EQ(NERRS() + NWRNS(), 0);
}

// From the third main iteration on the outlet moves by at most 10 K.
TEST_F(TerLinden, StepLimitedFromTheThirdIteration) {
  for (const std::int32_t iter : {2, 3}) {
    double T = 1025.0;
    terlin(inlet_for(1000.0), T, iter);
    if (iter == 2) EXPECT_NEAR(T, 1000.0, 0.1 / kCp);
    else EXPECT_EQ(T, 1015.0);
  }
}

// A residual of one sign over 200 to 2000 C keeps the start temperature,
// reports 0 iterations and says so on the message file, uncounted.
TEST_F(TerLinden, NoRootBetween200And2000) {
  double T = 777.0;
  EXPECT_EQ(terlin(inlet_for(2500.0), T, 1), 0);
  EXPECT_EQ(T, 777.0);
  EXPECT_EQ(NERRS() + NWRNS(), 0);
  const auto m = messages();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0], "");
  EXPECT_EQ(m[1], "     TEMPERATURE OUT OF RANGE IN SUBROUTINE =TERLIN=");
  EXPECT_EQ(m[2].substr(0, 13), "     F(T200)=");
  EXPECT_NE(m[2].find("     F(T2000)="), std::string::npos);
  EXPECT_EQ(listing().back(), "");
}

}  // namespace
}  // namespace vorcalc
