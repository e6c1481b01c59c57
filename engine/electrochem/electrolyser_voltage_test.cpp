#include "engine/electrochem/electrolyser_voltage.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/apparatus/species_test_fixture.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"

namespace vorcalc::electrolyser_voltage_test {
namespace {

using ElectrolyserCellTest = testing::SpeciesTest;

const std::array<SpeciesName, 4> kNames = {SpeciesName("H2"), SpeciesName("H2O"), SpeciesName("O2"),
                                           SpeciesName("N2")};

// A solid-oxide cell at 800 C and 1 bar: steam with 10 % hydrogen at the
// cathode, air swept past the anode at r = 4. Water's Gibbs energy of
// formation at 800 C interpolated from the JANAF table (1000 K -192.590,
// 1100 K -187.033 kJ/mol): E0 = 188525.054 / 192969.2 = 0.976970 V.
struct Cell {
  std::array<double, 4> cathode{0.1, 0.9, 0.0, 0.0}, anode{0.0, 0.0, 0.21, 0.79};
  std::array<double, 4> g{0.0, -188525.054, 0.0, 0.0};
  ElectrolyserCell c;
  Cell() {
    c.no = 7;
    c.n = 4;
    c.names = kNames;
    c.r = 4.0;
    c.p = 1.0;
    c.T = 800.0;
    c.cathode_inlet = cathode;
    c.anode_inlet = anode;
    c.g = g;
  }
  double E(double z) {
    std::array<double, 4> ca{}, an{};
    double dz = 0.0;
    return ELEREV(c, ca, an, z, dz);
  }
};

// E(z) of that cell by hand: of the 0.9 water the fraction z is split, so
// the cathode holds 0.9 (1 - z) water and 0.1 + 0.9 z hydrogen; the sweep
// gas gains 0.45 z / r oxygen per mole.
double hand_E(double z) {
  const double w = 0.9 * (1.0 - z), h = 0.1 + 0.9 * z, gain = 0.45 * z / 4.0;
  const double o = (0.21 + gain) / (1.0 + gain);
  return 188525.054 / 192969.2 + 8.3143 * 1073.15 / 192969.2 * std::log(h * std::sqrt(o) / w);
}

// The mean current density U / (R integral of dz / (V - E)) by a fine
// midpoint rule on the hand E.
double hand_current_density(double V, double R, double U) {
  constexpr int n = 200000;
  double sum = 0.0;
  for (int k = 0; k < n; ++k) sum += 1.0 / (V - hand_E((k + 0.5) * U / n));
  return U / (R * sum * U / n);
}

TEST_F(ElectrolyserCellTest, ReversibleVoltageAlongTheCell) {
  Cell cell;
  // Values of hand_E worked out separately: 0.839294 V at the inlet,
  // 0.972426 V at z = 0.6.
  EXPECT_NEAR(cell.E(0.0), 0.8392941, 1e-6);
  EXPECT_NEAR(cell.E(0.6), 0.9724262, 1e-6);
  for (double z : {0.1, 0.45, 0.8}) EXPECT_NEAR(cell.E(z), hand_E(z), 1e-12) << z;

  // Walking in three steps reaches the gases and E of one step to 0.6.
  std::array<double, 4> ca{}, an{}, ca1{}, an1{};
  double dz = 0.0;
  ELEREV(cell.c, ca, an, 0.0, dz);
  dz = 0.3;
  ELEREV(cell.c, ca, an, 0.0, dz);
  dz = 1.0 - 0.4 / 0.7;
  const double walked = ELEREV(cell.c, ca, an, 0.3, dz);
  double once = 0.0;
  const double direct = ELEREV(cell.c, ca1, an1, 0.6, once);
  EXPECT_EQ(once, 0.6);
  EXPECT_NEAR(walked, direct, 1e-12);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(ca[k], ca1[k], 1e-14) << k;
    EXPECT_NEAR(an[k], an1[k], 1e-14) << k;
  }
  EXPECT_NEAR(ca1[0], 0.64, 1e-14);
  EXPECT_NEAR(ca1[1], 0.36, 1e-14);

  // Without hydrogen at the inlet E is 0.1 there; with the water used up
  // it is 1e20.
  cell.cathode = {0.0, 1.0, 0.0, 0.0};
  EXPECT_EQ(cell.E(0.0), 0.1);
  EXPECT_EQ(cell.E(1.0), 1e20);
  // A sweep gas without oxygen gives 0.1 at the inlet too.
  cell.cathode = {0.1, 0.9, 0.0, 0.0};
  cell.anode = {0.0, 0.0, 0.0, 1.0};
  EXPECT_EQ(cell.E(0.0), 0.1);
}

TEST_F(ElectrolyserCellTest, CurrentDensityAgreesWithAFineQuadrature) {
  constexpr double R = 4e-5;
  for (const auto& [V, U] : {std::pair{1.1, 0.5}, std::pair{1.3, 0.8}, std::pair{1.05, 0.7}}) {
    SCOPED_TRACE(V);
    Cell cell;
    bool failed = true;
    double u = U;
    const double i = ELCDV(cell.c, V, R, U, failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(u, U);
    // Each V lies above E all along [0, U] (hand_E(0.7) = 0.9925,
    // hand_E(0.8) = 1.0173), so the whole utilisation counts.
    EXPECT_NEAR(i, hand_current_density(V, R, U), 2e-3 * i);
  }
  EXPECT_EQ(WRNCOUNT, 0);
  EXPECT_EQ(NERRS(), 0);
  EXPECT_TRUE(messages().empty());
}

// V above the inlet's E but below the outlet's: U is lowered by 20 %
// steps until E(U) <= V, silently, and comes back unchanged. With U =
// 0.8 and V = 1.0: E(0.8) = 1.0173 > 1.0, E(0.64) = 0.9801 <= 1.0, so the
// integral runs over [0, 0.64] and i = U S / R keeps the given 0.8.
TEST_F(ElectrolyserCellTest, OutletAboveTheCellVoltageShortensTheIntegral) {
  Cell cell;
  constexpr double R = 4e-5, V = 1.0;
  double U = 0.8;
  bool failed = true;
  const double S = ELSIMP(cell.c, V, U, failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(U, 0.8);
  EXPECT_NEAR(0.8 * S / R, 0.8 / 0.64 * hand_current_density(V, R, 0.64), 2e-3 * 0.8 * S / R);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(WRNCOUNT, 0);
}

TEST_F(ElectrolyserCellTest, CrossoverAtTheInlet) {
  Cell cell;
  double U = 0.8;
  bool failed = false;
  EXPECT_EQ(ELSIMP(cell.c, 0.8, U, failed), kNotGivenPreset);
  EXPECT_TRUE(failed);
  EXPECT_EQ(NERRS(), 1);
  const std::string pad(20, ' ');
  EXPECT_EQ(messages(), (std::vector<std::string>{"", " 31.90  ERROR  ---> ELECTROLYSER (APPARATUS NUMBER   7)",
                                                  pad + "CROSSOVER OF VOLTAGE AT INLET OF ELECTROLYSER",
                                                  pad + "REVERSIBLE VOLTAGE =  0.839", pad + "CELL VOLTAGE       =  0.800"}));
  // A hydrogen-free inlet has E = 0.1 there: only a cell voltage below
  // that crosses over.
  cell.cathode = {0.0, 1.0, 0.0, 0.0};
  RSTCNT();
  ELSIMP(cell.c, 1.2, U, failed);
  EXPECT_FALSE(failed);
  ELSIMP(cell.c, 0.09, U, failed);
  EXPECT_TRUE(failed);
}

// ELCDL judges by the integral's value: S / R x U where there is an
// integral (agreeing with ELCDV's U S / R to rounding), the not-given
// marker after a crossover at the inlet.
TEST_F(ElectrolyserCellTest, CurrentDensityByTheIntegralsValue) {
  Cell cell;
  constexpr double R = 4e-5, U = 0.5;
  bool failed = true;
  double u = U;
  const double S = ELSIMP(cell.c, 1.1, u, failed);
  EXPECT_EQ(ELCDL(cell.c, 1.1, R, U, failed), S / R * U);
  EXPECT_FALSE(failed);
  EXPECT_NEAR(ELCDL(cell.c, 1.1, R, U, failed), ELCDV(cell.c, 1.1, R, U, failed), 1e-12 * S / R);
  EXPECT_EQ(ELCDL(cell.c, 0.8, R, U, failed, true), kNotGivenPreset);
  EXPECT_TRUE(failed);
  EXPECT_EQ(NERRS(), 0);  // quiet
}

// An integral still changing after its last pass: up to 0.01 is accepted
// without a word, beyond that warning 31.92 (whose text asks for 0.0001,
// as the fuel cell's does) and the failure flag.
TEST_F(ElectrolyserCellTest, IntegralThatDoesNotSettle) {
  struct Case {
    double change;
    bool accepted;
  };
  const std::string pad(20, ' ');
  for (const Case& c : {Case{0.0005, true}, Case{0.005, true}, Case{0.01, true}, Case{0.02, false}}) {
    SCOPED_TRACE(c.change);
    fresh_files();
    RSTCNT();
    EXPECT_EQ(ELSIMP_accepts(7, c.change, false), c.accepted);
    EXPECT_EQ(WRNCOUNT, c.accepted ? 0 : 1);
    if (c.accepted) {
      EXPECT_TRUE(messages().empty());
    } else {
      EXPECT_EQ(messages(),
                (std::vector<std::string>{"", " 31.92 WARNING ---> ELECTROLYSER (APPARATUS NUMBER   7)",
                                          pad + "SIMPSON RULE METHOD IN ELECTROLYSER CALCULATIONS HAS REACHED",
                                          pad + "THE MAXIMUM NUMBER OF ITERATIONS. A RELATIVE ACCURACY OF 0.0001",
                                          pad + "WAS DESIRED, BUT NO MORE THAN 0.02000 COULD BE REACHED WITHIN",
                                          pad + "THE APPLIED NUMBER OF ITERATIONS."}));
    }
  }
  EXPECT_FALSE(ELSIMP_accepts(7, 0.02, true));
}

// The voltage solvers invert the current density and the power density,
// from their own start values and from an estimate. An estimate of the
// current-density solver below the inlet's E cannot be evaluated and is
// raised.
TEST_F(ElectrolyserCellTest, VoltageFromCurrentAndPowerDensity) {
  constexpr double R = 4e-5, U = 0.7, tol = 1e-4;
  for (double V : {1.1, 1.3, 1.5}) {
    for (double estimate : {kNotGiven, 1.2, 0.5}) {
      SCOPED_TRACE(std::to_string(V) + " from " + std::to_string(estimate));
      Cell cell;
      bool failed = true;
      const double i = ELCDV(cell.c, V, R, U, failed);
      ASSERT_FALSE(failed);
      EXPECT_NEAR(ELVCD(cell.c, i, R, estimate, U, tol, failed), V, 1e-6);
      EXPECT_FALSE(failed);
      if (estimate == 0.5) continue;
      // Settled to a relative 1e-4 in the power: 1e-5 V here.
      EXPECT_NEAR(ELVPD(cell.c, V * i, R, estimate, U, tol, failed), V, 1e-5);
      EXPECT_FALSE(failed);
    }
  }
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(ElectrolyserCellTest, NoVoltageForTheGivenData) {
  const std::string pad(20, ' ');
  struct Case {
    bool power;
    double value, R;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {false, 0.0, 4e-5,
       {"", " 31.93  ERROR  ---> ELECTROLYSER (APPARATUS NUMBER   7)",
        pad + "NEGATIVE CELL VOLTAGE CALCULATED FOR GIVEN ", pad + "CURRENT DENSITY AND CELL RESISTANCE: ",
        pad + "CURRENT DENSITY =     0.000", pad + "CELL RESISTANCE =     0.000040"}},
      {false, 5000.0, 0.0,
       {"", " 31.93  ERROR  ---> ELECTROLYSER (APPARATUS NUMBER   7)",
        pad + "NEGATIVE CELL VOLTAGE CALCULATED FOR GIVEN ", pad + "CURRENT DENSITY AND CELL RESISTANCE: ",
        pad + "CURRENT DENSITY =  5000.000", pad + "CELL RESISTANCE =     0.000000"}},
      {true, -2000.0, 4e-5,
       {"", " 31.95  ERROR  ---> ELECTROLYSER (APPARATUS NUMBER   7)",
        pad + "CELL VOLTAGE CANNOT BE CALCULATED FOR GIVEN ", pad + "POWER DENSITY AND CELL RESISTANCE: ",
        pad + "POWER DENSITY   = -2000.000", pad + "CELL RESISTANCE =     0.000040"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    fresh_files();
    RSTCNT();
    Cell cell;
    bool failed = false;
    const double V = c.power ? ELVPD(cell.c, c.value, c.R, kNotGiven, 0.7, 1e-4, failed)
                             : ELVCD(cell.c, c.value, c.R, kNotGiven, 0.7, 1e-4, failed);
    EXPECT_EQ(V, kNotGivenPreset);
    EXPECT_TRUE(failed);
    EXPECT_EQ(NERRS(), 1);
    EXPECT_EQ(messages(), c.lines);
  }
}

}  // namespace
}  // namespace vorcalc::electrolyser_voltage_test
