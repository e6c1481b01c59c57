#include "engine/electrochem/fuel_cell_voltage.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/apparatus/species_test_fixture.h"
#include "engine/electrochem/fuel_cell_test_gases.h"
#include "engine/gasmix/formation.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"

namespace vorcalc::fuel_cell_voltage_test {
namespace {

using ::testing::ElementsAre;
using CellModelTest = testing::SpeciesTest;

const auto& kNames = testing::kCellSpecies;
using Species = testing::CellSpecies;
using enum testing::CellSpecies;

using Amounts = std::initializer_list<std::pair<Species, double>>;

std::array<double, 12> gas(Amounts amounts) {
  std::array<double, 12> x{};
  for (const auto& [s, v] : amounts) x[s] = v;
  return x;
}

// One cell with its own compositions and Gibbs energies. The default is
// the solid-oxide cell of fuel_cell_voltage_reference.py: humidified
// hydrogen and air, co-flow, 800 C, 1 bar, r 7.39; water's Gibbs energy
// of formation at 800 C interpolated from the JANAF table (1000 K
// -192.590, 1100 K -187.033 kJ/mol), carbon oxides' round values that
// play no part without carbon.
struct Cell {
  std::array<double, 12> anode = gas({{H2, 0.97}, {H2O, 0.03}});
  std::array<double, 12> cathode = gas({{O2, 0.21}, {N2, 0.79}});
  std::array<double, 12> g = gas({{H2O, -188525.054}, {CO, -209000.0}, {CO2, -395900.0}});
  FuelCellState s;

  explicit Cell(const char* kind = "SOFC-ER", const char* flow = "CO-FLOW") {
    s.no = 7;
    s.kind = FuelCellKind(kind);
    s.flow = corvane::runtime::Text<12>(flow);
    s.n = 12;
    s.names = kNames;
    s.r = 7.39;
    s.p = 1.0;
    s.T = 800.0;
    bind();
  }
  void bind() {
    s.anode_inlet = anode;
    s.cathode_inlet = cathode;
    s.g = g;
  }
  double E(double U, double z) {
    std::array<double, 12> work{};
    double dz = 0.0;
    bool failed = false;
    return FCEREV(s, work, U, z, dz, failed);
  }
};

constexpr double kU = 0.8, kR = 5e-5;
const SpfcCurve kNoCurve{};

// The standard voltage of the hydrogen cell from the species data at
// 726.85 C (1000 K): JANAF gives water vapour's Gibbs energy of formation
// there as -192.6 kJ/mol, so E0 = 192600 / 192969.2 = 0.998 V. An anode of
// equal hydrogen and water with pure oxygen at 1 bar leaves E = E0.
TEST_F(CellModelTest, StandardVoltageFromTheSpeciesData) {
  Cell cell;
  cell.anode = gas({{H2, 0.5}, {H2O, 0.5}});
  cell.cathode = gas({{O2, 1.0}});
  cell.s.T = 726.85;
  SPCGIB(1.0, 726.85, 12, kNames, cell.g);
  cell.bind();
  EXPECT_NEAR(cell.E(kU, 0.0), 0.99809, 1e-3);
}

// Current densities of the reference script (fine Simpson quadrature of
// i = U S / R along the cell), at four cell voltages.
TEST_F(CellModelTest, SolidOxideCellAgreesWithTheReferenceQuadrature) {
  const std::pair<double, double> reference[] = {
      {0.70, 4970.754388}, {0.75, 3916.246269}, {0.79, 3045.492116}, {0.85, 1577.076721}};
  for (const auto& [V, i_ref] : reference) {
    SCOPED_TRACE(V);
    Cell cell;
    bool failed = true;
    const double i = FCCDV(cell.s, V, kR, kU, 1e-4, failed, kNoCurve);
    EXPECT_FALSE(failed);
    EXPECT_NEAR(i, i_ref, 1e-3 * i_ref);

    const double V_back = FCVCD(cell.s, i_ref, kR, UNDEF(), kU, 1e-4, failed, kNoCurve);
    EXPECT_FALSE(failed);
    EXPECT_NEAR(V_back, V, 1e-3 * V);
    EXPECT_NEAR(FCVCD(cell.s, i, kR, UNDEF(), kU, 1e-4, failed, kNoCurve), V, 1e-6);

    const double P = V * i_ref;
    const double V_power = FCVPD(cell.s, P, kR, UNDEF(), kU, 1e-5, failed, kNoCurve);
    EXPECT_FALSE(failed);
    EXPECT_NEAR(V_power * FCCDV(cell.s, V_power, kR, kU, 1e-4, failed, kNoCurve), P, 1e-4 * P);
  }
  // Secant trials between the outlet's and the inlet's E warn (21.91);
  // nothing is an error.
  EXPECT_EQ(NERRS(), 0);
}

const std::string kIndent(20, ' ');

// The reversible voltage where the cathode meets the anode's inlet. Hand
// values (E0 = 188525.054 / 192969.2, RT/2F = 8.3143 * 1073.15 / 192969.2,
// cathode oxygen (0.21 - c/2) / (1 - c/2) with c = 0.97 a / 7.39 for the
// cathode's conversion a): co-flow a = 0 gives 1.101617, counter-flow sees
// the whole utilisation, a = 0.8: 1.096212, cross-flow half of it, a =
// 0.4: 1.099144. A phosphoric-acid cell's product water goes to the
// cathode: with dry air there is none at the inlet.
TEST_F(CellModelTest, ReversibleVoltageAtTheInlet) {
  struct Case {
    const char* kind;
    const char* flow;
    double E;
  };
  const Case cases[] = {{"SOFC-ER", "CO-FLOW", 1.1016166},
                        {"SOFC-ER", "COUNTER-FLOW", 1.0962121},
                        {"SOFC-ER", "CROSS-FLOW", 1.0991443},
                        {"PAFC", "CO-FLOW", 1e20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.flow);
    Cell cell(c.kind, c.flow);
    EXPECT_NEAR(cell.E(kU, 0.0), c.E, 1e-6 * c.E);
  }
  EXPECT_TRUE(messages().empty());
}

// Water beyond saturation condenses: at 160 C and 10 bar no gas holds more
// than p_sat / p = 6.1823 / 10 of it (the steam table's 0.61823 MPa). With
// E0 = 220000 / 192969.2 and RT/2F = 8.3143 * 433.15 / 192969.2: a
// solid-oxide anode of 0.1 H2, 0.9 H2O on oxygen gives
// E0 + RT/2F ln(0.1 sqrt(10) / 0.61823) = 1.127567; a phosphoric-acid
// cathode of 0.2 O2, 0.8 H2O on hydrogen E0 + RT/2F ln(sqrt(0.2 * 10) /
// 0.61823) = 1.155521. The anode's own gas keeps its water.
TEST_F(CellModelTest, WaterFractionsAreCappedAtSaturation) {
  struct Case {
    const char* kind;
    Amounts anode, cathode;
    double E;
  };
  const Case cases[] = {{"SOFC-ER", {{H2, 0.1}, {H2O, 0.9}}, {{O2, 1.0}}, 1.1275668},
                        {"PAFC", {{H2, 1.0}}, {{O2, 0.2}, {H2O, 0.8}}, 1.1555212}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Cell cell(c.kind);
    cell.anode = gas(c.anode);
    cell.cathode = gas(c.cathode);
    cell.g = gas({{H2O, -220000.0}});
    cell.s.T = 160.0;
    cell.s.p = 10.0;
    cell.bind();
    std::array<double, 12> work{};
    double dz = 0.0;
    bool failed = false;
    EXPECT_NEAR(FCEREV(cell.s, work, kU, 0.0, dz, failed), c.E, 1e-4);
    EXPECT_DOUBLE_EQ(work[H2O], cell.anode[H2O]);
  }
}

// A cell voltage the reversible voltage does not reach, by where it
// crosses: above the inlet's E there is no current; below the inlet's but
// above the outlet's, the integral runs over a utilisation lowered by 5 %
// steps until the outlet's E reaches V (outlet E and lowered U from the
// reference formula: 0.870/0.760, 0.881/0.722, 0.890/0.686, 0.898/0.652),
// while the caller's U stays.
TEST_F(CellModelTest, VoltageCrossingTheReversibleVoltage) {
  struct Case {
    double V;
    bool failed;
    std::int32_t errors, warnings;
    std::vector<std::string> messages;
  };
  const auto lowered = [](const char* E, const char* U) {
    return std::vector<std::string>{"",
                                    " 21.91 WARNING ---> FUEL CELL (APPARATUS NUMBER   7)",
                                    kIndent + "CROSSOVER OF VOLTAGE AT OUTLET OF FUEL CELL",
                                    kIndent + "REVERSIBLE VOLTAGE = " + E,
                                    kIndent + "CELL VOLTAGE       =  0.900",
                                    kIndent + "UFL TEMPORARY LOWERED TO " + U,
                                    ""};
  };
  std::vector<std::string> four;
  for (const auto& [E, U] : {std::pair{" 0.870", " 0.760"}, std::pair{" 0.881", " 0.722"},
                             std::pair{" 0.890", " 0.686"}, std::pair{" 0.898", " 0.652"}}) {
    const auto block = lowered(E, U);
    four.insert(four.end(), block.begin(), block.end());
  }
  const Case cases[] = {
      {1.2, true, 1, 0,
       {"", " 21.90  ERROR  ---> FUEL CELL (APPARATUS NUMBER   7)",
        kIndent + "CROSSOVER OF VOLTAGE AT INLET OF FUEL CELL", kIndent + "REVERSIBLE VOLTAGE =  1.102",
        kIndent + "CELL VOLTAGE       =  1.200", ""}},
      {0.9, false, 0, 4, four},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.V);
    RSTCNT();
    fresh_files();
    Cell cell;
    double U = kU;
    bool failed = false;
    const double S = FCSIMP(cell.s, c.V, U, failed);
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(U, kU);
    if (c.failed) {
      EXPECT_EQ(S, kNotGivenPreset);
    }
    EXPECT_EQ(NERRS(), c.errors);
    EXPECT_EQ(NWRNS(), c.warnings);
    EXPECT_EQ(messages(), c.messages);
  }
}

// A polymer cell without internal current, mass-transport loss and ohmic
// resistance follows the Tafel curve K ln(i / i_0) with K = i_d R /
// ln(i_d / i_0), so i = i_0 exp(U S ln(i_d / i_0) / (i_d R)). (An exchange
// current density below the search's lower end 0.001 A/m2 keeps the loss
// positive over the whole bracket.)
TEST_F(CellModelTest, PolymerCellWithoutOtherLossesFollowsTheTafelCurve) {
  Cell cell("SPFC");
  cell.anode = gas({{H2, 0.8}, {H2O, 0.2}});
  cell.cathode = gas({{O2, 0.2}, {H2O, 0.1}, {N2, 0.7}});
  cell.g = gas({{H2O, -225000.0}});
  cell.s.T = 80.0;
  cell.s.r = 3.0;
  cell.bind();
  const SpfcCurve tafel{3000.0, 0.0, 1e-4, 9000.0, 0.0, 0.0};
  const double U = 0.7, R = 2e-4;
  for (double V : {0.95, 1.0, 1.05}) {
    SCOPED_TRACE(V);
    double u = U;
    bool failed = true;
    const double S = FCSIMP(cell.s, V, u, failed);
    ASSERT_FALSE(failed);
    const double i = FCCDV(cell.s, V, R, U, 1e-9, failed, tafel);
    EXPECT_FALSE(failed);
    EXPECT_NEAR(i, 1e-4 * std::exp(U * S * std::log(3000.0 / 1e-4) / (3000.0 * R)), 1e-6 * i);
  }
}

// The voltage solvers: a trial voltage that cannot be evaluated is lowered
// by 0.8 without a word, so that a solve that recovers reports nothing
// (an anode of equal hydrogen and water, U 0.5: E 0.941 V at the inlet,
// 0.887 V at the outlet; the estimate 1.06 V and the power solver's second
// trial 0.954 V both lie above the inlet's E and land below the outlet's).
// One that cannot recover (a polymer curve whose loss never reaches U S
// within the limiting current, so no root down to 0.2 V) ends in the
// solver's own error. Given values out of reach of the inlet's E = 1.1016
// V: i R = 1.5 V, and 4 R P = 1.6 V2 > E^2. A start estimate of 0 V makes
// both first trials 0 V, with equal values: the secant has no slope and
// the search ends unsettled at 0 V.
TEST_F(CellModelTest, VoltageSolversFromCurrentAndPowerDensity) {
  const SpfcCurve unreachable_curve{3000.0, 0.0, 1e-4, 9000.0, 0.0, 0.0};
  const auto refusal = [](const char* number, const char* first, const char* second, const char* label,
                          const char* value, const char* R) {
    return std::vector<std::string>{"",
                                    std::string(" ") + number + "  ERROR  ---> FUEL CELL (APPARATUS NUMBER   7)",
                                    kIndent + first + " CALCULATED FOR GIVEN ",
                                    kIndent + second + " AND CELL RESISTANCE: ",
                                    kIndent + label + value,
                                    kIndent + "CELL RESISTANCE = " + R,
                                    ""};
  };
  struct Case {
    const char* name;
    const char* kind;
    bool humid, power;
    double given, R, estimate;
    SpfcCurve curve;
    std::vector<std::string> messages;  // none when it solves
    double failed_V = kNotGivenPreset;  // what a failed search returns
  };
  const auto unsettled = [](const char* number, const char* from) {
    return std::vector<std::string>{"",
                                    std::string(" ") + number + "  ERROR  ---> FUEL CELL (APPARATUS NUMBER   7)",
                                    kIndent + "SECANT METHOD TO CALCULATE CELL VOLTAGE FROM " + from,
                                    kIndent + "DENSITY AND CELL RESISTANCE IN FUEL CELL CALCULATIONS ",
                                    kIndent + "HAS REACHED MAXIMUM NUMBER OF ITERATIONS.",
                                    ""};
  };
  const Case cases[] = {
      {"current, recovered", "SOFC-ER", true, false, 2000.0, kR, 1.06, kNoCurve, {}},
      {"power, recovered", "SOFC-ER", true, true, 1500.0, kR, 1.06, kNoCurve, {}},
      {"current, no root", "SPFC", false, false, 100.0, 1e-7, UNDEF(), unreachable_curve,
       refusal("21.93", "NEGATIVE CELL VOLTAGE", "CURRENT DENSITY", "CURRENT DENSITY = ", "  100.000",
               "    0.000000")},
      {"current, out of reach", "SOFC-ER", false, false, 30000.0, kR, UNDEF(), kNoCurve,
       refusal("21.93", "NEGATIVE CELL VOLTAGE", "CURRENT DENSITY", "CURRENT DENSITY = ", "30000.000",
               "    0.000050")},
      {"power, out of reach", "SOFC-ER", false, true, 8000.0, kR, UNDEF(), kNoCurve,
       refusal("21.95", "CELL VOLTAGE CANNOT BE", "POWER DENSITY", "POWER DENSITY   = ", " 8000.000",
               "    0.000050")},
      {"current, no slope", "SOFC-ER", false, false, 2000.0, kR, 0.0, kNoCurve, unsettled("21.94", "CURRENT"), 0.0},
      {"power, no slope", "SOFC-ER", false, true, 1500.0, kR, 0.0, kNoCurve, unsettled("21.96", "POWER"), 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RSTCNT();
    fresh_files();
    Cell cell(c.kind);
    const double U = c.humid ? 0.5 : kU;
    if (c.humid) cell.anode = gas({{H2, 0.5}, {H2O, 0.5}});
    cell.bind();
    bool failed = false;
    const double V = c.power ? FCVPD(cell.s, c.given, c.R, c.estimate, U, 1e-6, failed, c.curve)
                             : FCVCD(cell.s, c.given, c.R, c.estimate, U, 1e-4, failed, c.curve);
    const bool solves = c.messages.empty();
    EXPECT_EQ(failed, !solves);
    if (solves) {
      const double i = FCCDV(cell.s, V, c.R, U, 1e-4, failed, c.curve);
      EXPECT_NEAR(c.power ? V * i : i, c.given, 1e-5 * c.given);
    } else {
      EXPECT_EQ(V, c.failed_V);
    }
    EXPECT_EQ(NERRS(), solves ? 0 : 1);
    EXPECT_EQ(NWRNS(), 0);
    EXPECT_EQ(messages(), c.messages);
  }
}

// An integrand that grows without bound at the outlet (V a hair below the
// outlet's E) does not settle in twelve halvings: warning 21.92.
TEST_F(CellModelTest, UnsettledIntegralIsReported) {
  Cell cell;
  const double V = cell.E(kU, kU) - 1e-12;
  double U = kU;
  bool failed = false;
  FCSIMP(cell.s, V, U, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(NWRNS(), 1);
  const auto lines = messages();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[1], " 21.92 WARNING ---> FUEL CELL (APPARATUS NUMBER   7)");
  EXPECT_EQ(lines[2], kIndent + "SIMPSON RULE METHOD IN FUEL CELL CALCULATIONS HAS REACHED");
  EXPECT_EQ(lines[3], kIndent + "THE MAXIMUM NUMBER OF ITERATIONS. A RELATIVE ACCURACY OF 0.0001");
  EXPECT_THAT(lines[4], ::testing::StartsWith(kIndent + "WAS DESIRED, BUT NO MORE THAN "));
  EXPECT_THAT(lines[4], ::testing::EndsWith(" COULD BE REACHED WITHIN"));
  EXPECT_EQ(lines[4].size(), kIndent.size() + 29 + 8 + 24);
  EXPECT_EQ(lines[5], kIndent + "THE APPLIED NUMBER OF ITERATIONS.");
}

// FCCDL is U S / R judged by the integral's value: an unsettled integral
// (failed, so FCCDV gives the marker) still has its current density, a
// crossover at the inlet has none.
TEST_F(CellModelTest, LinearCurrentDensityByTheIntegralsValue) {
  Cell cell;
  const double R = 1e-4;
  struct Case {
    double V;
    bool failed, defined;
  };
  const Case cases[] = {{0.8, false, true}, {cell.E(kU, kU) - 1e-12, true, true}, {1.2, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.V);
    double U = kU;
    bool failed = false;
    const double S = FCSIMP(cell.s, c.V, U, failed, true);
    const double i = FCCDL(cell.s, c.V, R, kU, failed, true);
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(i, c.defined ? kU * S / R : kNotGivenPreset);
    EXPECT_EQ(FCCDV(cell.s, c.V, R, kU, 1e-4, failed, kNoCurve, true), c.failed ? kNotGivenPreset : i);
  }
}

// The polymer cell's loss over x: at the design current density with the
// Tafel coefficient of FCTAFK, the loss is i_d R.
TEST_F(CellModelTest, PolymerLossOverCurrentDensity) {
  const SpfcCurve c{3000.0, 20.0, 0.67, 9000.0, 0.05, 3e-6};
  const double R = 2e-4, K = FCTAFK(c, R);
  EXPECT_NEAR(c.i_d * FCLOSR(c.i_d, c.r_ohm, K, c.B, c.i_n, c.i_0, c.i_L), c.i_d * R, 1e-12);
  const double x = 1500.0;
  EXPECT_NEAR(x * FCLOSR(x, c.r_ohm, K, c.B, c.i_n, c.i_0, c.i_L),
              K * std::log((x + 20.0) / 0.67) - 0.05 * std::log(1.0 - (x + 20.0) / 9000.0) + 3e-6 * (x + 20.0),
              1e-12);
  EXPECT_EQ(FCOBJ({x, 0.7, 2.0, c.r_ohm, K, c.B, c.i_n, c.i_0, c.i_L, 0.0}),
            x - 0.7 * 2.0 / FCLOSR(x, c.r_ohm, K, c.B, c.i_n, c.i_0, c.i_L));
}

// The carbonate cell's resistance at 650 C and 3 bar (p_a = 3 / 1.01325),
// anode 0.5 H2, cathode 0.1 O2, 0.2 CO2, 0.1 H2O, an electrolyte of the
// reference thickness 9.16e-4 m; the four terms by hand (RT = 0.0083143 *
// 923.15 kJ/mol) sum to 0.5037764 ohm cm2. An anode without hydrogen has
// no resistance to give.
TEST_F(CellModelTest, CarbonateCellResistance) {
  const auto anode = gas({{H2, 0.5}, {H2O, 0.3}, {CO2, 0.2}});
  const auto cathode = gas({{O2, 0.1}, {CO2, 0.2}, {H2O, 0.1}, {N2, 0.6}});
  EXPECT_NEAR(FCRMCF(7, 3.0, 650.0, 12, kNames, anode, cathode, 9.16e-4), 5.037763769771902e-05, 1e-12);
  EXPECT_TRUE(messages().empty());
  fresh_files();
  EXPECT_EQ(FCRMCF(7, 3.0, 650.0, 12, kNames, gas({{H2O, 0.8}, {CO2, 0.2}}), cathode, 9.16e-4), kNotGivenPreset);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(), ElementsAre("", " 21.97  ERROR  ---> FUEL CELL (APPARATUS NUMBER   7)",
                                      kIndent + "NO HYDROGEN AT THE ANODE: THE CELL RESISTANCE",
                                      kIndent + "OF THE MCFC CANNOT BE CALCULATED.", ""));
}

// The second edition gives the same E for every kind but the direct-carbon
// cell. There, cross-flow with U 0.8 at 900 C and 2 bar, anode 0.6 C(S),
// 0.4 CO2, cathode 0.21 O2, 0.3 CO2, 0.49 N2, r 2: the cathode gives up
// c = 0.4 * 0.6 / 2 = 0.12 oxygen atoms (and as much CO2), leaving 0.15
// O2, 0.18 CO2, 0.49 N2 of 0.82; E = 190000 / 192969.2 + 8.3143 * 1173.15
// / 192969.2 ln(sqrt(0.18/0.82) sqrt(0.15/0.82) sqrt(2)) = 0.920877.
TEST_F(CellModelTest, SecondEditionOfTheReversibleVoltage) {
  for (std::int32_t code = 1; code <= kFuelCellKinds; ++code) {
    const FuelCellKind kind = FCKNAM(code);
    if (kind == "DCFC") continue;
    SCOPED_TRACE(kind.str());
    Cell cell(kind.str().c_str(), "COUNTER-FLOW");
    cell.anode = gas({{H2, 0.4}, {CH4, 0.1}, {CO, 0.1}, {H2O, 0.3}, {CO2, 0.1}});
    cell.cathode = gas({{O2, 0.15}, {CO2, 0.1}, {H2O, 0.05}, {N2, 0.7}});
    cell.s.T = 650.0;
    cell.bind();
    std::array<double, 12> first{}, second{}, cathode{};
    double dz1 = 0.0, dz2 = 0.0;
    bool failed = false;
    const double E1 = FCEREV(cell.s, first, kU, 0.3, dz1, failed);
    const double E2 = FCEREVB(cell.s, second, cathode, kU, 0.3, dz2, failed);
    EXPECT_EQ(E1, E2);
    EXPECT_EQ(first, second);
  }
  Cell dcfc("DCFC", "CROSS-FLOW");
  dcfc.anode = gas({{C, 0.6}, {CO2, 0.4}});
  dcfc.cathode = gas({{O2, 0.21}, {CO2, 0.3}, {N2, 0.49}});
  dcfc.g = gas({{H2O, -190000.0}, {CO2, -396000.0}});
  dcfc.s.r = 2.0;
  dcfc.s.p = 2.0;
  dcfc.s.T = 900.0;
  dcfc.bind();
  std::array<double, 12> anode{}, cathode{};
  double dz = 0.0;
  bool failed = false;
  EXPECT_NEAR(FCEREVB(dcfc.s, anode, cathode, kU, 0.0, dz, failed), 0.9208772, 1e-6);
  EXPECT_NEAR(cathode[O2], 0.15 / 0.82, 1e-12);
  EXPECT_NEAR(cathode[CO2], 0.18 / 0.82, 1e-12);
  EXPECT_NE(FCEREV(dcfc.s, anode, kU, 0.0, dz = 0.0, failed), 0.9208772);
}

}  // namespace
}  // namespace vorcalc::fuel_cell_voltage_test
