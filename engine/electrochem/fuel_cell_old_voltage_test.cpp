#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/apparatus/test_fixture.h"
#include "engine/electrochem/fuel_cell_old.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"

namespace vorcalc::fuel_cell_old_voltage_test {
namespace {

using ::testing::ElementsAre;
using VoltageTest = testing::ApparatusTest;

constexpr std::int32_t kNlin = 2;  // the pipes' rows come first; the cell works on rows 3 to 6

// A cell on its own: the component list, the composition table with the
// anode and cathode inlet rows, and Gibbs energies of formation chosen
// for the test (only water's enters a hydrogen cell without shift):
// water -177 kJ/mol, the others round values.
struct Cell {
  std::vector<SpeciesName> names{"O2", "H2", "CO", "H2O", "CO2", "CH4", "C(S)", "N2"};
  std::vector<double> table = std::vector<double>(static_cast<std::size_t>(kNlin + 7) * 8, 0.0);
  std::vector<double> gibbs{0.0, 0.0, -220000.0, -177000.0, -396000.0, 27000.0, 0.0, 0.0};
  OldCell cell;

  // An oxide-ion cell (kind 1) on humidified hydrogen (H2 0.97, H2O 0.03)
  // with air at the cathode, at 1000 C and 1 bar; `code` is 100 kind +
  // 10 flow + mode.
  explicit Cell(std::int32_t code = 101) {
    cell = OldCell{names, 8, kNlin, table, gibbs, 1000.0, 1.0, code, 0.0, 0.0};
    anode("H2", 0.97);
    anode("H2O", 0.03);
    cathode("O2", 0.21);
    cathode("N2", 0.79);
  }
  std::int32_t column(std::string_view name) const {
    for (std::size_t c = 0; c < names.size(); ++c)
      if (names[c] == name) return static_cast<std::int32_t>(c + 1);
    return 0;
  }
  double& x(std::int32_t row, std::string_view name) {
    return table[static_cast<std::size_t>(column(name) - 1) * (kNlin + 7) + static_cast<std::size_t>(row - 1)];
  }
  void anode(std::string_view name, double v) { x(kNlin + 1, name) = v; }
  void cathode(std::string_view name, double v) { x(kNlin + 2, name) = v; }
  double local_anode(std::string_view name) { return x(kNlin + 3, name); }
  double local_cathode(std::string_view name) { return x(kNlin + 4, name); }

  double erev(double U, double z0, double delta, bool& failed, double r = 5.0) {
    return EREV(cell, U, z0, delta, r, failed);
  }
};

// The hand calculation for the oxide-ion cell above with r = 5 moles of air
// per mole of fuel gas: E0 = 177000 / 192969.2, f = 8.3143 * 1273.15 /
// 192969.2, at cumulative utilisation z the anode holds H2 0.97 (1 - z)
// and H2O 0.03 + 0.97 z, and the cathode has lost 0.5 c / 5 of oxygen
// where c is the fuel converted where the air meets the point (co-flow
// 0.97 z, counter-flow 0.97 (U - z), cross-flow 0.5 U 0.97):
//   inlet, co-flow                  1.0651219094
//   inlet, counter-flow (U = 0.8)   1.0546856223  (oxygen 0.1435385950)
//   inlet, cross-flow (U = 0.8)     1.0606045264  (oxygen 0.1781106950)
//   z = 0.6, co-flow                0.8421842713
//   z = 0.76, co-flow               0.7992623894
//   z = 0.8, co-flow                0.7858776848
constexpr double kInlet = 1.0651219094, kOutlet = 0.7858776848;

TEST_F(VoltageTest, ReversibleVoltageAlongTheCell) {
  struct Case {
    std::string name;
    std::int32_t code;
    double z0, expected, oxygen;
  };
  const Case cases[] = {
      {"inlet, co-flow", 101, 0.0, kInlet, 0.21},
      {"outlet, co-flow", 101, 0.8, kOutlet, 0.1435385950},
      {"inlet, counter-flow", 111, 0.0, 1.0546856223, 0.1435385950},
      {"inlet, cross-flow", 121, 0.0, 1.0606045264, 0.1781106950},
      {"z = 0.6 in one step", 101, 0.6, 0.8421842713, (0.21 - 0.5 * 0.582 / 5) / (1 - 0.5 * 0.582 / 5)},
  };
  for (const Case& c : cases) {
    Cell cell(c.code);
    bool failed = true;
    double delta = 0.0;
    EXPECT_NEAR(EREV(cell.cell, 0.8, c.z0, delta, 5.0, failed), c.expected, 1e-9) << c.name;
    EXPECT_FALSE(failed) << c.name;
    EXPECT_EQ(delta, c.z0) << c.name << ": a restart converts z0 in one step";
    EXPECT_NEAR(cell.local_cathode("O2"), c.oxygen, 1e-9) << c.name;
    EXPECT_NEAR(cell.local_anode("H2"), 0.97 * (1.0 - c.z0), 1e-12) << c.name;
    EXPECT_NEAR(cell.local_anode("H2O"), 0.03 + 0.97 * c.z0, 1e-12) << c.name;
  }
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(WRNCOUNT, 0);
}

// Walking from the inlet in relative steps reaches the state of one step.
TEST_F(VoltageTest, StepsAlongTheCellMeetTheOneStepValue) {
  Cell cell;
  bool failed = false;
  cell.erev(0.8, 0.0, 0.0, failed);
  cell.erev(0.8, 0.0, 0.3, failed);
  const double walked = cell.erev(0.8, 0.3, 1.0 - 0.4 / 0.7, failed);
  EXPECT_NEAR(walked, 0.8421842713, 1e-9);
  EXPECT_NEAR(cell.local_anode("H2"), 0.97 * 0.4, 1e-12);
  EXPECT_NEAR(walked, cell.erev(0.8, 0.6, 0.0, failed), 1e-12);
}

TEST_F(VoltageTest, WaterThatIsNotThereGivesNoVoltage) {
  // An oxide-ion cell on dry hydrogen has no water term at the inlet.
  Cell dry;
  dry.anode("H2", 1.0);
  dry.anode("H2O", 0.0);
  bool failed = true;
  EXPECT_EQ(dry.erev(0.8, 0.0, 0.0, failed), 1e20);
  EXPECT_FALSE(failed);

  // A polymer cell at 80 C (water -228 kJ/mol) on H2 0.9, H2O 0.1 that
  // drags TH2OOS = 10 mol water per mol H+: at z = 0.5 the drag W =
  // 10 * 2 * 0.5 * 0.9 = 9 exceeds the anode's water, which stays 0. The
  // cathode (air, r = 5) holds O2 0.21 - 0.045, N2 0.79, water W / 5 = 1.8
  // (sum S = 2.755); with d = 0.09 the Nernst fractions are
  // x_H2O = 0.09 / (S + d) and x_O2 = 0.165 / (S + d), the anode pure H2:
  //   E = 228000 / 192969.2 + f ln(sqrt(0.165 / 2.845) / (0.09 / 2.845))
  //     = 1.2124212258
  Cell polymer(801);
  polymer.cell.T = 80.0;
  polymer.cell.th2oos = 10.0;
  polymer.gibbs[3] = -228000.0;
  polymer.anode("H2", 0.9);
  polymer.anode("H2O", 0.1);
  EXPECT_NEAR(polymer.erev(0.5, 0.5, 0.0, failed), 1.2124212258, 1e-9);
  EXPECT_EQ(polymer.local_anode("H2O"), 0.0);
  EXPECT_DOUBLE_EQ(polymer.local_anode("H2"), 1.0);
}

TEST_F(VoltageTest, AFlowDigitOutsideTheThreeArrangementsStopsTheRun) {
  Cell cell(131);
  bool failed = false;
  EXPECT_THROW(cell.erev(0.8, 0.0, 0.0, failed), corvane::runtime::RunStopped);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(), ElementsAre("", "** Programmers error in == EREV ==: incorrect fc-code **"));
}

// The relations on the oxide-ion cell at U = 0.8 with R = 5e-5 ohm m2. The
// integral I = int_0^U dz / (E(z) - V) of the hand formula above, by
// Simpson's rule on 400000 intervals:
//   V = 0.6:                 I = 2.8502642449, i = U / (R I) = 5613.5146166
//   V = 0.79 over U = 0.76:  I = 11.641174060, i = 1305.7102249
constexpr double kR = 5e-5;

TEST_F(VoltageTest, CurrentDensityFromVoltageAndResistance) {
  Cell cell;
  double U = 0.8;
  bool failed = true;
  EXPECT_NEAR(CDVZ(cell.cell, U, 5.0, 0.6, kR, 1e-4, failed), 5613.5146166, 5613.5 * 2e-4);
  EXPECT_FALSE(failed);
  EXPECT_EQ(U, 0.8);
  EXPECT_TRUE(messages().empty());
}

TEST_F(VoltageTest, VoltageAboveTheInletReversibleVoltage) {
  const std::vector<std::string> voltages{"                       REVERSIBLE VOLTAGE =  1.065",
                                          "                       CELLVOLTAGE        =  1.100"};
  struct Case {
    std::string name;
    std::function<double(Cell&, double&, bool&)> relation;
    std::string first_line;
  };
  const Case cases[] = {
      {"CDVZ", [](Cell& c, double& U, bool& failed) { return CDVZ(c.cell, U, 5.0, 1.1, kR, 1e-4, failed); },
       " 4.231 ERROR ---> CDVZ: CROSSOVER OFF VOLTAGE AT INLET OF FUELCELL"},
      {"ZCDV", [](Cell& c, double& U, bool& failed) { return ZCDV(c.cell, U, 5.0, 1000.0, 1.1, 1e-4, failed); },
       " 4.236 ERROR ---> ZCDV: CROSSOVER OFF VOLTAGE AT INLET OF FUELCELL"},
  };
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    Cell cell;
    double U = 0.8;
    bool failed = false;
    const double result = c.relation(cell, U, failed);
    EXPECT_EQ(result, -8888.7998046875) << c.name;
    EXPECT_TRUE(failed) << c.name;
    EXPECT_EQ(NERRS(), 1) << c.name;
    EXPECT_THAT(messages(), ElementsAre("", c.first_line, voltages[0], voltages[1])) << c.name;
  }
}

// V = 0.79 lies between the outlet's 0.786 and the inlet's 1.065: CDVZ
// warns, lowers U once to 0.76 (where E = 0.799 > V) with a second warning
// and integrates there; ZCDV refuses.
TEST_F(VoltageTest, VoltageBetweenOutletAndInletReversibleVoltage) {
  Cell cell;
  double U = 0.8;
  bool failed = false;
  EXPECT_NEAR(CDVZ(cell.cell, U, 5.0, 0.79, kR, 1e-4, failed), 1305.7102249, 1305.7 * 5e-4);
  EXPECT_TRUE(failed);
  EXPECT_EQ(U, 0.8);
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(WRNCOUNT, 2);  // 4.232 and 4.235
  EXPECT_THAT(messages(),
              ElementsAre("",
                          " 4.232 WARNING ---> CDVZ: CROSSOVER OFF VOLTAGE AT OUTLET OF FUELCELL: UFL WILL BE LOWERED",
                          "                       REVERSIBLE VOLTAGE =  0.786",
                          "                       CELLVOLTAGE        =  0.790", "",
                          " 4.235 WARNING ---> CDVZ: YFL HAS BEEN LOWERED TO: 0.760E+00"));

  fresh_files();
  RSTCNT();
  EXPECT_EQ(ZCDV(cell.cell, U, 5.0, 1000.0, 0.79, 1e-4, failed), -8888.7998046875);
  EXPECT_TRUE(failed);
  EXPECT_EQ(U, 0.8);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(), ElementsAre("", " 4.237 ERROR ---> ZCDV: CROSSOVER OFF VOLTAGE AT OUTLET OF FUELCELL",
                                      "                       REVERSIBLE VOLTAGE =  0.786",
                                      "                       CELLVOLTAGE        =  0.790"));
}

// Each relation undoes the current density of CDVZ: the voltage and the
// resistance come back.
TEST_F(VoltageTest, RelationsInvertEachOther) {
  for (const double V : {0.6, 0.7}) {
    Cell cell;
    double U = 0.8;
    bool failed = false;
    const double i = CDVZ(cell.cell, U, 5.0, V, kR, 1e-4, failed);
    ASSERT_FALSE(failed) << V;
    EXPECT_NEAR(VCDZ(cell.cell, U, 5.0, i, kR, kNotGiven, 1e-4, failed), V, 1e-5) << V;
    EXPECT_FALSE(failed) << V;
    EXPECT_NEAR(ZCDV(cell.cell, U, 5.0, i, V, 1e-4, failed), kR, kR * 2e-4) << V;
    EXPECT_FALSE(failed) << V;
    // A power density below the maximum has two voltages; without an
    // estimate the search starts from the outlet's side, which finds the
    // upper one at 0.7 V, and an estimate near 0.6 V finds that one.
    const double Vest = V == 0.6 ? 0.61 : kNotGiven;
    EXPECT_NEAR(VPDZ(cell.cell, U, 5.0, V * i, kR, Vest, 1e-6, failed), V, 1e-4) << V;
    EXPECT_FALSE(failed) << V;
    EXPECT_EQ(U, 0.8) << V;
  }
  EXPECT_EQ(NERRS(), 0);
}

// A start voltage above the inlet's reversible voltage fails its trial;
// the trial is lowered without an error, so the solve still serves.
TEST_F(VoltageTest, ARecoveredTrialCountsNoError) {
  Cell cell;
  double U = 0.8;
  bool failed = false;
  const double i = 5613.5146166;  // at 0.6 V, from the table above
  EXPECT_NEAR(VCDZ(cell.cell, U, 5.0, i, kR, 1.2, 1e-4, failed), 0.6, 2e-4);
  EXPECT_FALSE(failed);
  EXPECT_EQ(NERRS(), 0);
  for (const std::string& line : messages()) EXPECT_EQ(line.find("4.231"), std::string::npos) << line;
}

// A power density above E_in^2 / (4 R) = 1.065^2 / 2e-4 = 5672 W/m2 is out
// of reach.
TEST_F(VoltageTest, PowerDensityBeyondTheCellsMaximum) {
  Cell cell;
  double U = 0.8;
  bool failed = false;
  EXPECT_EQ(VPDZ(cell.cell, U, 5.0, 6000.0, kR, kNotGiven, 1e-4, failed), 0.0);
  EXPECT_TRUE(failed);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(),
              ElementsAre("",
                          " 4.241 ERROR ---> VPDZ: POWERDENSITY CANNOT BE REACHED FOR GIVEN POWERDENSITY AND ",
                          "                  CELLRESISTANCE", "                  POWERDENSITY              =  6000.000",
                          "                  EQUIVALENT CELLRESISTANCE =     0.000050"));
}

// A cell whose inlet reversible voltage is only 0.15 V (water -400 J/mol):
// every trial voltage from the estimate 1 V down to 0.2 V lies above it,
// so VCDZ gives up there with its own message, once.
TEST_F(VoltageTest, TrialsEndAtTheLowestTrialVoltage) {
  Cell cell;
  cell.gibbs[3] = -400.0;
  double U = 0.8;
  bool failed = false;
  EXPECT_EQ(VCDZ(cell.cell, U, 5.0, 100.0, kR, 1.0, 1e-4, failed), 0.0);
  EXPECT_TRUE(failed);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(),
              ElementsAre("",
                          " 4.240 ERROR ---> VCDZ: NEGATIVE CELLVOLTAGE CALCULATED FOR GIVEN CURRENTDENSITY AND",
                          "                  CELLRESISTANCE", "                  CURRENTDENSITY            =   100.000",
                          "                  EQUIVALENT CELLRESISTANCE =     0.000050"));

  // A current density whose ohmic loss exceeds the inlet voltage.
  fresh_files();
  RSTCNT();
  EXPECT_EQ(VCDZ(cell.cell, U, 5.0, 4000.0, kR, kNotGiven, 1e-4, failed), 0.0);
  EXPECT_TRUE(failed);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(messages().at(3), "                  CURRENTDENSITY            =  4000.000");
}

}  // namespace
}  // namespace vorcalc::fuel_cell_old_voltage_test
