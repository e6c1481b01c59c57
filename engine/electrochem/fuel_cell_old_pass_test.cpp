#include <gmock/gmock.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/apparatus/species_test_fixture.h"
#include "engine/electrochem/fuel_cell_old.h"
#include "engine/electrochem/testing/fuel_cell_old_plant.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"
#include "engine/passkit/protocol.h"

namespace vorcalc::fuel_cell_old_pass_test {
namespace {

using ::testing::ElementsAreArray;
using CellPass = testing::SpeciesTest;
using testing::Cell;

constexpr std::int32_t kPin1 = 1, kDelp1 = 3, kTin1 = 4, kDcac = 24, kPower = 25, kToutps = 13, kImeq = 15,
                       kIeeq = 16, kUox = 20, kTh2oos = 30, kPinan = 39, kDelpan = 41, kTinan = 42, kUoxPass = 38,
                       kEstmfl = 45;
constexpr std::int32_t kRcell = 1, kVcell = 2, kElecth = 3, kCdens = 4, kAcell = 5, kEstvlt = 7, kEstcdn = 8;
constexpr std::int32_t kKind = 0, kNiter = 2;
constexpr std::int32_t kSofc = 1, kMcfc = 4, kSpfc = 8;
constexpr std::int32_t kAnodeIn = 1, kCathodeIn = 2, kAnodeOut = 3, kCathodeOut = 4;

// The cell of the fixture with its inlets at 1 bar: fuel at 800 C, air at
// 700 C (or both at `t_in`), every outlet open.
void inlets(Cell& c, double t_in_anode = 800.0, double t_in_cathode = 700.0) {
  for (const auto& [k, t] : {std::pair{kAnodeIn, t_in_anode}, std::pair{kCathodeIn, t_in_cathode}}) {
    c.p(k, kPipeEnd) = 1.0;
    c.T(k, kPipeEnd) = t;
    c.kp(k, kPipeEnd) = c.kt(k, kPipeEnd) = c.kh(k, kPipeEnd) = kLevelFixed;
    c.h(k, kPipeEnd) = testing::gas_enthalpy(c, k, kPipeEnd);
  }
  c.item(kImeq) = 1.0;
}

std::string text(const std::vector<std::string>& lines) {
  std::string t;
  for (const std::string& l : lines) t += l + "\n";
  return t;
}

// A design cell (VCELL 0.7 V, CDENS 3000 A/m2, POWER 0.1 MW, DCAC 1): on
// the final pass the current I = 100000 W / 0.7 V = 142857.142857 A gives
// ACELL = I / CDENS = 47.6190476 m2 and the fuel flow n = I / (2F UFL Od)
// = I / (192969.2 x 0.8 x 0.97) = 0.95400850 mol/s (the fuel H2 0.97,
// H2O 0.03 has the oxygen demand Od = 0.97), which the row after the cell's mass rows fixes. With
// UOX given the cathode's row comes first and the fixed-fuel row moves down
// by one.
TEST_F(CellPass, DesignWithPowerAndCurrentDensity) {
  struct Case {
    std::string name;
    double uox;
    std::int32_t fuel_row;
  };
  const Case cases[] = {{"oxygen utilisation given", 0.5, 3}, {"no oxygen utilisation", kNotGiven, 2}};
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    Cell cell(kSofc);
    cell.item(kUox) = c.uox;
    cell.item(kPower) = 0.1;
    cell.item(kDcac) = 1.0;
    cell.geo(kVcell) = 0.7;
    cell.geo(kCdens) = 3000.0;
    inlets(cell);
    cell.last = true;
    cell.compos();
    EXPECT_EQ(cell.calculate(), kComplete) << c.name;
    EXPECT_EQ(NERRS(), 0) << c.name << text(messages());
    EXPECT_NEAR(cell.geo(kAcell), 47.6190476, 1e-6) << c.name;
    EXPECT_NEAR(cell.geo(kCdens), 3000.0, 1e-9) << c.name;
    EXPECT_NEAR(cell.item(kPower), 100.0, 1e-9) << c.name;
    EXPECT_GT(cell.geo(kRcell), 0.0) << c.name;
    const double n = 0.95400850;
    const auto row = static_cast<std::size_t>(c.fuel_row - 1);
    EXPECT_NEAR(cell.EQBRHS[row], n * cell.PIPMM[kAnodeIn - 1], 1e-10) << c.name;
    EXPECT_EQ(cell.EQBASE.value(c.fuel_row, kAnodeIn), 1.0) << c.name;
    // Both gases leave at one temperature.
    EXPECT_EQ(cell.T(kAnodeOut, kPipeStart), cell.T(kCathodeOut, kPipeStart)) << c.name;
  }
}

// The data checked before anything is calculated: each refused case counts
// its error, writes the closing lines and leaves the outlets open.
TEST_F(CellPass, RefusedCellData) {
  const std::string area =
      "\n 4.224 ERROR ---> NAMELIST &GEODAT\n"
      "                  FOR AN OFF-DESIGN CALULATION FOR A FUEL CELL (APPARATUS NO.  10).\n"
      "                  BOTH AREA (ACELL) AND RESISTANCE (RCELL) MUST BE SPECIFIED\n";
  const std::string dcac =
      "\n 4.223 ERROR ---> NAMELIST &APDATA\n"
      "                  INCORRECT VALUE DC/AC CONVERSION FOR FUEL CELL (APPARATUS NO.  10).\n"
      "                  SPECIFY VALUE BETWEEN 0 AND 1\n";
  const std::string stopped =
      "\n\n ** COMPUTATION STOPPED DUE TO ERRORS IN INPUTDATA FOR FUEL CELL\n ** NUMBER OF ERRORS IS:";
  struct Case {
    std::string name;
    std::function<void(Cell&)> setup;
    std::string expected;
  };
  const Case cases[] = {
      {"ACELL without RCELL", [](Cell& c) { c.geo(kAcell) = 50.0; }, area + stopped + " 1\n"},
      {"RCELL without ACELL", [](Cell& c) { c.geo(kRcell) = 1e-4; }, area + stopped + " 1\n"},
      {"DCAC 0", [](Cell& c) { c.item(kDcac) = 0.0; }, dcac + stopped + " 1\n"},
      {"DCAC 1.5", [](Cell& c) { c.item(kDcac) = 1.5; }, dcac + stopped + " 1\n"},
      {"both", [](Cell& c) { c.item(kDcac) = -0.1, c.geo(kAcell) = 50.0; }, area + dcac + stopped + " 2\n"},
      {"DCAC 1", [](Cell& c) { c.item(kDcac) = 1.0; }, ""},
  };
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    Cell cell(kSofc);
    cell.geo(kVcell) = 0.7;
    cell.geo(kCdens) = 3000.0;
    c.setup(cell);
    inlets(cell);
    cell.compos();
    cell.calculate();
    EXPECT_EQ(text(messages()), c.expected) << c.name;
    EXPECT_EQ(cell.kt(kAnodeOut, kPipeStart) >= kLevelComputed, c.expected.empty()) << c.name;
  }
}

// A cell without a cooling cycle may give its anode's data under the
// cooling cycle's names: the same outlet states as with the anode's own
// names, and warning 4.21.TMP at every visit.
TEST_F(CellPass, OlderAnodeNames) {
  const std::vector<std::string> warning = {"",
                                            " 4.21.TMP WARNING ---> FUELCELL NO.   10:",
                                            "                       OLD PARAMETERS USED TO SPECIFY THERMO-",
                                            "                       DYNAMIC PROPERTIES OF ANODE.",
                                            "                       USE 'PINAN', 'DELTAN', ETC. IN STEAD OF",
                                            "                       'PIN1', 'DELT1', ETC.",
                                            "                       FOR THE CATHODE THE NEW PARAMETERS END WITH 'CA'",
                                            "                       IN STEAD OF '2'."};
  struct Case {
    std::string name;
    std::int32_t pin, delp, tin;
    std::vector<std::string> expected;
  };
  std::vector<std::string> twice = warning;
  twice.insert(twice.end(), warning.begin(), warning.end());
  const Case cases[] = {{"anode names", kPinan, kDelpan, kTinan, {}}, {"older names", kPin1, kDelp1, kTin1, twice}};
  std::vector<double> outlet;
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    Cell cell(kSofc);
    cell.geo(kVcell) = 0.7;
    cell.geo(kCdens) = 3000.0;
    inlets(cell);
    // The anode inlet's state comes from the cell's data.
    cell.kp(kAnodeIn, kPipeEnd) = cell.kt(kAnodeIn, kPipeEnd) = cell.kh(kAnodeIn, kPipeEnd) = kLevelUnknown;
    cell.item(c.pin) = 1.2;
    cell.item(c.delp) = 0.2;
    cell.item(c.tin) = 800.0;
    cell.compos();
    cell.calculate();
    cell.calculate();
    EXPECT_THAT(messages(), ElementsAreArray(c.expected)) << c.name;
    EXPECT_EQ(NERRS(), 0) << c.name;
    EXPECT_NEAR(cell.p(kAnodeIn, kPipeEnd), 1.2, 1e-12) << c.name;
    EXPECT_NEAR(cell.p(kAnodeOut, kPipeStart), 1.0, 1e-12) << c.name;
    EXPECT_EQ(cell.T(kAnodeIn, kPipeEnd), 800.0) << c.name;
    const std::vector<double> state = {cell.T(kAnodeOut, kPipeStart), cell.h(kAnodeOut, kPipeStart),
                                       cell.h(kCathodeOut, kPipeStart)};
    if (outlet.empty())
      outlet = state;
    else
      EXPECT_EQ(state, outlet) << c.name;
  }
}

// An off-design cell whose voltage lies above the reversible voltage at the
// inlet (about 1 V for humidified hydrogen and air at 800 C) draws no
// current: the current-density relation fails (4.231, counted), the pass
// adds its two lines and a second error, and the outlets stay open.
TEST_F(CellPass, OffDesignVoltageAboveTheReversibleVoltage) {
  Cell cell(kSofc);
  cell.geo(kAcell) = 50.0;
  cell.geo(kRcell) = 1e-4;
  cell.geo(kVcell) = 1.5;
  inlets(cell);
  cell.compos();
  cell.calculate();
  const std::vector<std::string> m = messages();
  ASSERT_GE(m.size(), 4U);
  EXPECT_EQ(m[1], " 4.231 ERROR ---> CDVZ: CROSSOVER OFF VOLTAGE AT INLET OF FUELCELL");
  EXPECT_EQ(m[m.size() - 2], " ** Fuel Cell, Apparatus No.          10");
  EXPECT_EQ(m.back(), " ** Calculation of current density failed...");
  EXPECT_EQ(NERRS(), 2);
  EXPECT_LT(cell.kt(kAnodeOut, kPipeStart), kLevelComputed);
  EXPECT_LT(cell.kt(kCathodeOut, kPipeStart), kLevelComputed);
}

// Two points the cell's data leave open, as this model settles them. A
// design cell without a voltage (neither VCELL nor ELECTH) is an input
// error. An off-design cell starting up (iteration below NITER) without a
// power takes its estimated current density for the current: with ESTCDN
// 2000 A/m2 on 50 m2 at ESTVLT 0.8 V the DC power is
// 0.8 V x 100000 A = 80 kW, the AC power at DCAC 1 on the final pass.
TEST_F(CellPass, OpenPointsOfTheCellData) {
  {
    Cell cell(kSofc);
    cell.geo(kCdens) = 3000.0;
    inlets(cell);
    cell.compos();
    cell.calculate();
    EXPECT_EQ(text(messages()),
              "\n 4.226 ERROR ---> NAMELIST &GEODAT\n"
              "                  NO CELL VOLTAGE FOR THE DESIGN OF FUEL CELL (APPARATUS NO.  10).\n"
              "                  SPECIFY THE VOLTAGE (VCELL) OR THE ELECTRODE LOSSES (ELECTH)\n");
    EXPECT_EQ(NERRS(), 1);
  }
  fresh_files();
  RSTCNT();
  Cell cell(kSofc);
  cell.geo(kAcell) = 50.0;
  cell.geo(kRcell) = 1e-4;
  cell.geoint[kNiter] = 5;
  cell.geo(kEstcdn) = 2000.0;
  cell.geo(kEstvlt) = 0.8;
  inlets(cell);
  cell.last = true;
  cell.compos();
  EXPECT_EQ(cell.calculate(), kComplete);
  EXPECT_EQ(NERRS(), 0) << text(messages());
  EXPECT_NEAR(cell.item(kPower), 80.0, 1e-9);
  EXPECT_EQ(cell.geo(kCdens), 2000.0);
  EXPECT_EQ(cell.geo(kVcell), 0.8);
}

// With the outlet temperature given (EEQCOD 1) the cathode flow follows
// from the energy balance. A carbonate cell whose cathode gas carries too
// little CO2 for the fuel converted (CO2 0.01 against the 0.776 mol per
// mole of fuel the current carries over) has its CO2 utilisation capped at
// 0.95 by a larger cathode flow, which cools the gases below TOUTPS
// (warning 4.222): the balance of gases coming in at 600 C asks for some
// 48 mol of cathode gas per mole of fuel, the CO2 for 0.776 / (0.95 x 0.01)
// = 81.7. A polymer cell dragging much water (TH2OOS 10) whose gases are
// to leave at 60 C, colder than they come in at 80 C, while the cell heats
// them, has no cathode flow that closes its balance: the flow comes out
// negative (warning 4.21.1) and the outlets keep TOUTPS.
TEST_F(CellPass, GivenOutletTemperature) {
  {
    Cell cell(kMcfc);
    cell.APEQCD[0] = 1;
    cell.item(kToutps) = 650.0;
    cell.item(kUox) = kNotGiven;
    cell.item(kEstmfl) = 0.01;
    cell.geo(kVcell) = 0.75;
    cell.geo(kCdens) = 1000.0;
    cell.item(kIeeq) = 1.0;
    cell.gas(2, {{"O2", 0.15}, {"CO2", 0.01}, {"N2", 0.84}});
    inlets(cell, 600.0, 600.0);
    cell.compos();
    fresh_files();
    RSTCNT();
    EXPECT_EQ(cell.calculate(), kComplete);
    const double t = cell.T(kCathodeOut, kPipeStart);
    EXPECT_LT(t, 650.0);
    EXPECT_EQ(cell.T(kAnodeOut, kPipeStart), t);
    const std::vector<std::string> m = messages();
    ASSERT_EQ(m.size(), 4U);
    EXPECT_EQ(m[1], " WARNING 4.222 ---> FUELCELL (APPARATUS NUMBER  10)");
    EXPECT_EQ(m[2], "                     TEMPERATURE AT OUTLET TOO HIGH, RESULTING IN SHORTAGE OF CO2 OR O2");
    char expected[64];
    std::snprintf(expected, sizeof expected, "                     TEMPERATURE LOWERED TO%6.1f", t);
    EXPECT_EQ(m[3], expected);
    EXPECT_EQ(WRNCOUNT, 1);
  }
  fresh_files();
  RSTCNT();
  Cell cell(kSpfc);
  cell.APEQCD[0] = 1;
  cell.item(kToutps) = 60.0;
  cell.item(kTh2oos) = 10.0;
  cell.item(kUox) = kNotGiven;
  cell.geo(kVcell) = 0.6;
  cell.geo(kCdens) = 3000.0;
  cell.item(kPower) = 0.1;
  cell.gas(1, {{"H2", 0.5}, {"H2O", 0.5}});
  cell.gas(2, {{"O2", 0.21}, {"N2", 0.69}, {"H2O", 0.1}});
  cell.gas(kCathodeOut, {{"O2", 0.1}, {"N2", 0.6}, {"H2O", 0.3}});
  inlets(cell, 80.0, 80.0);
  cell.compos();
  fresh_files();
  RSTCNT();
  cell.calculate();
  const std::vector<std::string> m = messages();
  ASSERT_EQ(m.size(), 11U) << text(m);
  EXPECT_EQ(m[1], " 4.21.1 WARNING ---> FUELCELL NO.  10:");
  EXPECT_EQ(m[10], "                     IF THERE IS A HEAT DEFICIT.");
  EXPECT_EQ(cell.T(kCathodeOut, kPipeStart), 60.0);
}

// A design cell given its electrode losses ELECTH = 0.1 V instead of a
// voltage: V = E0 - ELECTH + RT/4F (2 ln(sqrt(O2) H2 / H2O) + ln p) on the
// mean gases of the electrodes at 800 C and 1 bar. E0 = -g(H2O) / 2F with
// the Gibbs energy of formation of water vapour from the JANAF tables,
// -192.590 kJ/mol at 1000 K and -187.033 at 1100 K, interpolated to
// 1073.15 K: -188.525 kJ/mol, E0 = 0.97697 V (the species data's pressure
// term for 1 bar against one atmosphere moves it by 0.3 mV). The gases:
// anode H2 0.97 -> 0.194, H2O 0.03 -> 0.806 at U = 0.8 (means 0.582 and
// 0.418); cathode O2 0.21 -> 0.105 / 0.895 = 0.117318 at UOX 0.5 (mean
// 0.163659); RT/4F = 8.3143 x 1073.15 / 385938.4 = 0.0231194 V;
// 2 ln(0.404548 x 0.582 / 0.418) = -1.148008: V = 0.97697 - 0.1 - 0.026541
// = 0.85043 V.
TEST_F(CellPass, DesignVoltageFromTheElectrodeLosses) {
  Cell cell(kSofc);
  cell.geo(kElecth) = 0.1;
  cell.geo(kCdens) = 3000.0;
  inlets(cell);
  cell.last = true;
  cell.compos();
  EXPECT_EQ(cell.calculate(), kComplete);
  EXPECT_EQ(NERRS(), 0) << text(messages());
  EXPECT_NEAR(cell.geo(kVcell), 0.85043, 1e-3);
}

// A cell missing from the table of the reacting apparatus has no anode gas
// to work on: the run stops at once with one counted error.
TEST_F(CellPass, CellWithoutItsReactingEntryStopsTheRun) {
  Cell cell(kSofc);
  cell.geo(kVcell) = 0.7;
  cell.geo(kCdens) = 3000.0;
  inlets(cell);
  cell.compos();
  fresh_files();
  RSTCNT();
  cell.reacls[0] = 11;
  EXPECT_THROW(cell.calculate(), corvane::runtime::RunStopped);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(), ElementsAreArray({"", "** Programmers error: CEC app. not found **"}));
}

}  // namespace
}  // namespace vorcalc::fuel_cell_old_pass_test
