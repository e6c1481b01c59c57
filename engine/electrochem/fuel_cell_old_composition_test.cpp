#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/apparatus/species_test_fixture.h"
#include "engine/electrochem/fuel_cell_old.h"
#include "engine/electrochem/testing/fuel_cell_old_plant.h"
#include "engine/electrochem/testing/fuel_cell_plant.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"
#include "engine/passkit/protocol.h"

namespace vorcalc::fuel_cell_old_composition_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using CellStage = testing::SpeciesTest;

constexpr std::int32_t kUfl = 19, kUox = 20, kIpufl = 21, kPreact = 17, kTreact = 18, kTfcell = 27, kIccufl = 28,
                       kTh2oos = 30, kRma1 = 33, kRma2 = 34, kRmk = 35, kOfrat = 36, kUflPass = 37, kUoxPass = 38,
                       kUc = 44, kEstufl = 47, kXshift = 50;

using testing::Cell;

constexpr std::int32_t kSofc = 1, kSofcIir = 2, kMcfc = 4, kPafc = 7, kSpfc = 8, kAfc = 9;

std::string text(const std::vector<std::string>& lines) {
  std::string t;
  for (const std::string& l : lines) t += l + "\n";
  return t;
}

const std::string kStopped =
    " ** COMPUTATION STOPPED DUE TO ERRORS IN INPUTDATA FOR FUEL CELL\n ** NUMBER OF ERRORS IS:";

TEST_F(CellStage, PipesThatDoNotMakeACell) {
  const std::string three =
      "\n 3.223 ERROR ---> FUELCELL (APPARATUS NUMBER  10) MUST HAVE TWO INLET PIPES.\n";
  const std::string codes =
      "\n 3.229 ERROR ---> INCORRECT PIPECODES FOR FUEL CELL (APPARATUS NUMBER  10).\n"
      "                  USE THE FOLLOWING CODES AT THE FUEL CELL:\n"
      "                  - ANODE INLET PIPE  :  CODE = 2\n"
      "                  - ANODE OUTLET PIPE :  CODE = 2\n"
      "                  - CATHODE PIPES     :  A CODE OTHER THAN 2\n";
  struct Case {
    std::string name;
    std::int32_t inlets;
    std::vector<std::int32_t> codes;
    std::string expected;
  };
  const Case cases[] = {
      {"three inlets", 3, {2, 3, 3}, three + "\n" + kStopped + " 1\n"},
      {"three inlets, no anode", 3, {3, 3, 3}, three + codes + "\n" + kStopped + " 2\n"},
      {"no anode inlet", 2, {3, 3}, codes + "\n" + kStopped + " 1\n"},
  };
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    Cell cell(kSofc, c.inlets, c.codes);
    cell.compos();
    EXPECT_EQ(text(messages()), c.expected) << c.name;
  }
}

// A cell cooled by a gas of its own side (inlet 3, outlet 6, the
// apparatus's side-1 pipes): the cooling gas passes unchanged, and the
// anode and cathode are calculated from their own pipes.
TEST_F(CellStage, CoolingGasPassesThrough) {
  Cell cell(kSofc, 3, {2, 3, 1});
  cell.pipe(6, 1, 3, 1, 1);
  cell.APSID1[0] = 6;
  cell.APSID1[static_cast<std::size_t>(cell.napp)] = 3;
  cell.CMPSTA[5] = kSettleUnknown;
  cell.gas(3, {{"N2", 0.7}, {"CO2", 0.3}});
  cell.compos();
  EXPECT_EQ(NERRS(), 0);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(cell.fraction(6, "N2"), 0.7);
  EXPECT_EQ(cell.fraction(6, "CO2"), 0.3);
  EXPECT_EQ(cell.PIPMM[5], cell.PIPMM[2]);
  EXPECT_NEAR(cell.fraction(4, "H2"), 0.97 * 0.2, 1e-6);
  EXPECT_NEAR(cell.item(kRmk), 1.0 - 0.105, 1e-9);
}

// Inputs that the stage refuses before computing: each counted, then the
// closing lines.
TEST_F(CellStage, RefusedInputs) {
  struct Case {
    std::string name;
    std::function<void(Cell&)> setup;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"no utilisation", [](Cell& c) { c.item(kUfl) = kNotGiven; },
       {"", " 3.225 ERROR ---> NAMELIST &APDATA",
        "                  FUEL UTILISATION UNKNOWN FOR FUEL CELL (APPARATUS NUMBER  10).",
        "                  SPECIFY UFL !"}},
      {"fuel utilisation 0", [](Cell& c) { c.item(kUfl) = 0.0; },
       {"", " 3.226 ERROR ---> NAMELIST &APDATA",
        "                  INCORRECT VALUE FUEL UTILISATION FOR FUEL CELL (APPARATUS NO  10).",
        "                  SPECIFY VALUE BETWEEN 0 AND 1"}},
      {"fuel utilisation above 1", [](Cell& c) { c.item(kUfl) = 1.2; },
       {"", " 3.226 ERROR ---> NAMELIST &APDATA",
        "                  INCORRECT VALUE FUEL UTILISATION FOR FUEL CELL (APPARATUS NO  10).",
        "                  SPECIFY VALUE BETWEEN 0 AND 1"}},
      {"oxygen utilisation 0", [](Cell& c) { c.item(kUox) = 0.0; },
       {"", " 3.227 ERROR ---> NAMELIST &APDATA",
        "                  INCORRECT VALUE OXYGEN UTILISATION FOR FUEL CELL (APPARATUS NO.  10).",
        "                  SPECIFY VALUE BETWEEN 0 AND 1"}},
      {"no cell temperature", [](Cell& c) { c.item(kTfcell) = kNotGiven; },
       {"", " 3.228 ERROR ---> NAMELIST &APDATA",
        "                  REACTION TEMPERATURE UNKNOWN FOR FUEL CELL (APPARATUS NO.  10).",
        "                  SPECIFY TFCELL !"}},
      {"indirect internal reforming without TREACT", [](Cell& c) { c.geoint[0] = kSofcIir; },
       {"", " 3.21.2 ERROR ---> FUELCELL NO.  10:",
        "                     TREACT HAS NOT BEEN SPECIFIED FOR IIR-TYPE FUEL CELL."}},
      {"XSHIFT above 1", [](Cell& c) { c.item(kXshift) = 1.5; },
       {"", " 3.21.3 ERROR ---> FUELCELL NO.  10:", "                   PARAMETER XSHIFT OUT OF RANGE.",
        "                   THE SPECIFIED VALUE FOR XSHIFT MUST BE", "                   BETWEEN 0.0 AND 1.0!"}},
      {"no geometry record", [](Cell& c) { c.geono[0] = 11; },
       {"", " 3.220 ERROR ---> FUEL CELL (APPARATUS NUMBER  10) NO GEOMETRICAL DATA FOUND."}},
  };
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    Cell cell(kSofc);
    c.setup(cell);
    cell.compos();
    std::vector<std::string> expected = c.lines;
    if (c.name != "no geometry record") {
      expected.emplace_back("");
      expected.emplace_back(" ** COMPUTATION STOPPED DUE TO ERRORS IN INPUTDATA FOR FUEL CELL");
      expected.emplace_back(" ** NUMBER OF ERRORS IS: 1");
    }
    EXPECT_THAT(messages(), ElementsAreArray(expected)) << c.name;
    EXPECT_EQ(NERRS(), 1) << c.name;
    EXPECT_EQ(cell.item(kRma1), kNotGiven) << c.name << ": nothing computed";
  }
}

// A fuel holding methane besides hydrogen (H2 0.5, CH4 0.2, H2O 0.3; oxygen
// demand Od = 0.5 + 4 * 0.2 = 1.3) at UFL = 1: the cell's utilisation
// Od UFL / F = 1.3 / 0.5 exceeds 1 and gives way to the kind's substitute
// or ESTUFL. Converting U of the hydrogen (no CO, so the shift does not
// move) per mole of anode gas:
//   oxide-ion 0.85:  H2 0.075, H2O 0.3 + 0.425, CH4 0.2           sum 1
//   carbonate 0.75:  H2 0.125, H2O 0.675, CO2 0.375, CH4 0.2       sum 1.375
//     then the shift back to CO at 800 C (K = 1.08256, see the reformer's
//     test): (0.375 - z)(0.125 - z) = K z (0.675 + z), z = 0.0379904:
//                    H2 0.0870096, H2O 0.7129904, CO2 0.3370096, CO 0.0379904
//   phosphoric 0.8:  H2 0.1, H2O 0.3, CH4 0.2                      sum 0.6
//   ESTUFL 0.5:      H2 0.25, H2O 0.55, CH4 0.2                    sum 1
// With UOX = 0.5: OFR = 0.5 Od / (x_O2 UOX); the cathode keeps half its
// oxygen (and a carbonate cell gives Od / OFR of CO2 per mole of cathode
// gas, here 0.15 of its 0.3), a phosphoric-acid cell makes 2 x_O2 UOX of
// water:
//   air (O2 0.21):               OFR 6.1904762, cathode sum 0.895
//   O2 0.15, CO2 0.3, N2 0.55:   OFR 8.6666667, cathode sum 0.775, UC 0.5
//   air, phosphoric acid:        cathode sum 0.895 + 0.21 = 1.105
TEST_F(CellStage, UtilisationAboveOneGivesWayToTheSubstitute) {
  struct Case {
    std::string name;
    std::int32_t kind;
    double estufl;
    double H2, H2O, CO2, CO, CH4, rma2, ofrat, rmk;
  };
  const Case cases[] = {
      {"oxide-ion", kSofc, kNotGiven, 0.075, 0.725, 0.0, 0.0, 0.2, 1.0, 6.1904762, 0.895},
      {"carbonate", kMcfc, kNotGiven, 0.0870096, 0.7129904, 0.3370096, 0.0379904, 0.2, 1.375, 8.6666667, 0.775},
      {"phosphoric acid", kPafc, kNotGiven, 0.1, 0.3, 0.0, 0.0, 0.2, 0.6, 6.1904762, 1.105},
      {"oxide-ion with ESTUFL", kSofc, 0.5, 0.25, 0.55, 0.0, 0.0, 0.2, 1.0, 6.1904762, 0.895},
  };
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    Cell cell(c.kind);
    cell.item(kUfl) = 1.0;
    cell.item(kEstufl) = c.estufl;
    cell.gas(1, {{"H2", 0.5}, {"CH4", 0.2}, {"H2O", 0.3}});
    if (c.kind == kMcfc) cell.gas(2, {{"O2", 0.15}, {"CO2", 0.3}, {"N2", 0.55}});
    cell.last = true;
    cell.compos();
    EXPECT_EQ(NERRS(), 0) << c.name;
    EXPECT_TRUE(messages().empty()) << c.name;
    const double sum = c.rma2;
    EXPECT_NEAR(cell.fraction(3, "H2"), c.H2 / sum, 1e-6) << c.name;
    EXPECT_NEAR(cell.fraction(3, "H2O"), c.H2O / sum, 1e-6) << c.name;
    EXPECT_NEAR(cell.fraction(3, "CO2"), c.CO2 / sum, 1e-6) << c.name;
    EXPECT_NEAR(cell.fraction(3, "CO"), c.CO / sum, 1e-6) << c.name;
    EXPECT_NEAR(cell.fraction(3, "CH4"), c.CH4 / sum, 1e-9) << c.name;
    EXPECT_EQ(cell.item(kRma1), 1.0) << c.name;
    EXPECT_NEAR(cell.item(kRma2), c.rma2, 1e-9) << c.name;
    EXPECT_NEAR(cell.item(kOfrat), c.ofrat, 1e-6) << c.name;
    EXPECT_NEAR(cell.item(kRmk), c.rmk, 1e-9) << c.name;
    EXPECT_EQ(cell.item(kUflPass), 1.0) << c.name;
    EXPECT_EQ(cell.item(kUoxPass), 0.5) << c.name;
    EXPECT_NEAR(cell.item(kUc), c.kind == kMcfc ? 0.5 : 0.0, 1e-6) << c.name << ": UC on the final pass";
    EXPECT_NEAR(cell.fraction(4, "O2"), (c.kind == kMcfc ? 0.075 : 0.105) / c.rmk, 1e-9) << c.name;
  }
}

// Before the final pass the CO2 utilisation is not written.
TEST_F(CellStage, CarbonDioxideUtilisationOnTheFinalPassOnly) {
  Cell cell(kMcfc);
  cell.gas(2, {{"O2", 0.15}, {"CO2", 0.3}, {"N2", 0.55}});
  cell.compos();
  EXPECT_EQ(cell.item(kUc), kNotGiven);
  EXPECT_GT(cell.item(kOfrat), 0.0);
}

// Humidified hydrogen (Od 0.97) at UFL 0.8 without UOX in the first
// iteration: no flows to take the ratio from, so OFR = 10 with warning
// 3.232, and the cathode gives 0.5 * 0.8 * 0.97 / 10 = 0.0388 of its
// oxygen (utilisation 0.0388 / 0.21 = 0.18476190).
TEST_F(CellStage, FirstIterationWithoutOxygenData) {
  Cell cell(kSofc);
  cell.item(kUox) = kNotGiven;
  cell.compos();
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(WRNCOUNT, 1);
  EXPECT_THAT(messages(), ElementsAre("", " 3.232 WARNING ---> FUEL CELL (APPARATUS NUMBER  10) ESTIMATED OXIDANT/FUEL RATIO USED",
                                      "                    IN FIRST ITERATION"));
  EXPECT_EQ(cell.item(kOfrat), 10.0);
  EXPECT_EQ(cell.item(kUoxPass), kNotGiven);
  EXPECT_NEAR(cell.item(kRmk), 1.0 - 0.0388, 1e-7);
  EXPECT_NEAR(cell.fraction(4, "O2"), (0.21 - 0.0388) / (1.0 - 0.0388), 1e-7);
}

// A polymer cell on H2 0.8, H2O 0.2 at UFL 0.5 converts 0.4 of hydrogen;
// the membrane drags 2 TH2OOS 0.4 of water to the cathode. TH2OOS not
// given becomes 3.75 (drag 3.0, more than the anode's 0.2: the anode
// water stays 0, warning 3.21.5); TH2OOS 0.1 drags 0.08.
// With UOX 0.5, OFR = 0.5 * 0.8 * 0.5 / (0.21 * 0.5) = 1.9047619 and the
// cathode gains 0.21 of reaction water and drag / OFR.
TEST_F(CellStage, PolymerCellWaterDrag) {
  struct Case {
    double th2oos, kept, anode_water, cathode_water;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {kNotGiven, 3.75, 0.0, 0.21 + 3.0 / 1.9047619048,
       {"",
        " 3.21.5 WARNING ---> SOLID POLYMER FUELCELL NO.  10:                     SPECIDFIED AMOUNT OF WATER "
        "TRANSPORTED THROUGH MEMBRANE",
        "                     BY OSMOTIC EFFECTS, COULD NOT BE REACHED, DUE TO TOO",
        "                     LITTLE WATER BEING AVAILABLE AT THE ANODE.",
        "                     CURRENT VALUE OF TH2OOS:  3.750 [mole H2O/mole H+]",
        "                     DECREASE THIS VALUE OR SUPPLY MORE WATER AT THE ANODE."}},
      {0.1, 0.1, 0.12, 0.21 + 0.08 / 1.9047619048, {}},
  };
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    Cell cell(kSpfc);
    cell.item(kUfl) = 0.5;
    cell.item(kTh2oos) = c.th2oos;
    cell.gas(1, {{"H2", 0.8}, {"H2O", 0.2}});
    cell.compos();
    EXPECT_EQ(NERRS(), 0) << c.th2oos;
    EXPECT_THAT(messages(), ElementsAreArray(c.lines)) << c.th2oos;
    EXPECT_EQ(cell.item(kTh2oos), c.kept);
    EXPECT_NEAR(cell.item(kRma2), 0.4 + c.anode_water, 1e-7) << c.th2oos;
    EXPECT_NEAR(cell.fraction(3, "H2O"), c.anode_water / (0.4 + c.anode_water), 1e-7) << c.th2oos;
    const double rmk = 0.105 + 0.79 + c.cathode_water;
    EXPECT_NEAR(cell.item(kRmk), rmk, 1e-7) << c.th2oos;
    EXPECT_NEAR(cell.fraction(4, "H2O"), c.cathode_water / rmk, 1e-7) << c.th2oos;
  }
}

// An alkaline cell takes water at the cathode: 2 x_O2 UOX = 0.21 of dry
// air's nothing is an error.
TEST_F(CellStage, AlkalineCellShortOfCathodeWater) {
  Cell cell(kAfc);
  cell.compos();
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(),
              ElementsAre("", " 3.21.6 ERROR ---> FUELCELL NO.  10 (AFC):",
                          "                   NOT ENOUGH WATER PRESENT AT THE CATHODE.",
                          "                   AN AFC NEEDS AT THE CATHODE TWO TIMES MORE WATER THAN",
                          "                   THE AMOUNT OF OXYGEN THAT IS CONVERTED.",
                          "                   (1/2 O2 + H2O + 2e-  => 2OH-)"));

  // With 0.3 of water in the air the cathode keeps 0.09 of it, and the
  // anode makes 2 U H2 = 1.6 * 0.97 of water.
  fresh_files();
  RSTCNT();
  Cell humid(kAfc);
  humid.gas(2, {{"O2", 0.21}, {"N2", 0.49}, {"H2O", 0.3}});
  humid.compos();
  EXPECT_EQ(NERRS(), 0);
  EXPECT_NEAR(humid.item(kRmk), 0.105 + 0.49 + 0.09, 1e-7);
  EXPECT_NEAR(humid.item(kRma2), 0.97 * 0.2 + 0.03 + 1.6 * 0.97, 1e-7);
}

// Methane and steam (1 : 3) pre-reformed at 800 C and 1.01325 bar before
// an indirect internal reforming cell: 1.4988 mol of gas per mol of feed
// (the reforming and shift equilibrium worked out from the species
// polynomials, see the reformer's test), kept as the start of the next
// iteration.
TEST_F(CellStage, PreReformingKeepsItsMoleRatio) {
  Cell cell(kSofcIir);
  cell.item(kPreact) = 1.01325;
  cell.item(kTreact) = 800.0;
  cell.gas(1, {{"CH4", 0.25}, {"H2O", 0.75}});
  cell.compos();
  for (const std::string& m : messages()) ADD_FAILURE() << m;
  EXPECT_NEAR(cell.item(kRma1), 1.4988, 2e-4);
  EXPECT_EQ(cell.react3[0], cell.item(kRma1));
  EXPECT_NEAR(cell.reacmp[static_cast<std::size_t>(cell.column("H2") - 1)], 0.557260, 5e-5);

  const double first = cell.item(kRma1);
  cell.iteration = 1;
  cell.p(1, 2) = 1.01325;
  cell.compos();
  EXPECT_EQ(NERRS(), 0);
  EXPECT_NEAR(cell.item(kRma1), first, 1e-6);
  EXPECT_EQ(cell.react3[0], cell.item(kRma1));
}

// The per-pass utilisation of a cell with anode recycle: virtual pipe 5
// holds the anode inlet's gas, so its share is m_v / m_in, and
// UFLp = 1 - (1 - 0.8) (m_v / m_in) / (1 - (m_in - m_v) / m_out):
//   m_in 1, m_v 0.5, m_out 0.1: 1 - 0.2 * 0.5 / -4  = 1.025 (outside)
//   m_in 1, m_v 0.5, m_out 2:   1 - 0.2 * 0.5 / 0.75 = 0.8666667 (above UFL)
TEST_F(CellStage, PerPassUtilisationOfARecycle) {
  const std::string first_line = " 3.236 WARNING ---> FUEL CELL (APPARATUS NUMBER  10) CALCULATED UTILISATION/PASSAGE ";
  const std::string outside = "                    BASED ON COMPOSITION IN PIPE   5 NOT BETWEEN 0 AND 1: USING";
  struct Case {
    double m_out, estufl, expected;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {0.1, kNotGiven, 0.8, {"", first_line, outside, "                    UTILISATION PER PASSAGE =   0.80"}},
      {0.1, 0.7, 0.7, {"", first_line, outside, "                    UTILISATION PER PASSAGE =   0.70"}},
      {2.0, kNotGiven, 0.8666666667,
       {"", " 3.237 WARNING ---> FUEL CELL (APPARATUS NUMBER  10) CALCULATED UTILISATION/PASSAGE ",
        "                    BASED ON COMPOSITION IN PIPE   5 HIGHER THAN TOTAL UTILISATION: USING",
        "                    UTILISATION PER PASSAGE =   0.87"}},
  };
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    Cell cell(kSofc);
    cell.iteration = 1;
    cell.item(kIpufl) = 5.0;
    cell.item(kEstufl) = c.estufl;
    cell.gas(5, {{"H2", 0.97}, {"H2O", 0.03}});
    cell.PIPMFL = {1.0, 5.0, c.m_out, 5.0, 0.5};
    cell.p(1, 2) = 1.0;  // the cell's pressure
    cell.compos();
    EXPECT_EQ(NERRS(), 0) << c.m_out;
    EXPECT_EQ(WRNCOUNT, 1) << c.m_out;
    EXPECT_THAT(messages(), ElementsAreArray(c.lines)) << c.m_out;
    EXPECT_NEAR(cell.item(kUflPass), c.expected, 1e-9) << c.m_out;
  }

  fresh_files();
  RSTCNT();
  Cell missing(kSofc);
  missing.iteration = 1;
  missing.item(kIpufl) = 7.0;
  missing.compos();
  EXPECT_EQ(NERRS(), 1);
  EXPECT_THAT(messages(), ElementsAre("", " 3.221 ERROR ---> FUEL CELL (APPARATUS NUMBER  10) INCORRECT VIRTUAL ANODE.",
                                      "                  PIPE   7 DOES NOT EXIST"));
}

// Warnings after which the cell is calculated all the same: an ICCUFL
// other than 1 to 3 keeps UFL as given, a TREACT that the kind ignores, and
// an oxidant/fuel ratio too low for the cathode gas.
// On humidified hydrogen (Od 0.97) at UFL 0.8, ratios too low:
// - estimates ESTMOX 0.1, ESTMFL 1 (a ratio of some 0.009 mol/mol) would
//   take far more than the air's oxygen: utilisation 0.95, OFR =
//   0.5 * 0.97 * 0.8 / (0.21 * 0.95) = 1.9448622;
// - a carbonate cell with UOX 0.5 on O2 0.15, CO2 0.05: OFR = 0.5 * 0.776 /
//   (0.15 * 0.5) = 5.1733 would take 0.776 / (0.05 * 5.1733) = 3 times the
//   CO2: CO2 utilisation 0.95, OFR = 0.776 / (0.95 * 0.05) = 16.336842,
//   oxygen utilisation 0.5 * 0.776 / (0.15 * 16.336842) = 0.158333.
TEST_F(CellStage, WarningsThatLeaveTheCellCalculated) {
  struct Case {
    std::string name;
    std::function<void(Cell&)> setup;
    std::vector<std::string> lines;
    std::function<void(Cell&)> check;
  };
  // The anode outlet of humidified hydrogen at utilisation 0.8.
  const auto hydrogen_converted = [](Cell& c) { EXPECT_NEAR(c.fraction(3, "H2"), 0.97 * 0.2, 1e-6); };
  const auto ratio = [](double ofrat, double oxygen_left) {
    return [=](Cell& c) {
      EXPECT_NEAR(c.item(kOfrat), ofrat, 1e-6);
      EXPECT_NEAR(c.fraction(4, "O2") * c.item(kRmk), oxygen_left, 1e-7);
    };
  };
  const Case cases[] = {
      {"ICCUFL 4", [](Cell& c) { c.item(kIccufl) = 4.0; },
       {"", " 3.238 WARNING ---> FUEL CELL (APPARATUS NUMBER  10) ICCUFL =    4.00 IS NOT 1, 2 OR 3:",
        "                    THE FUEL UTILISATION UFL IS USED AS GIVEN"},
       hydrogen_converted},
      {"TREACT for an external-reforming cell", [](Cell& c) { c.item(kTreact) = 700.0; },
       {"", " 3.21.1 WARNING ---> LOW TEMPERATURE FUELCELL NO.  10:",
        "                     TREACT SPECIFIED. THIS IS NOT ALLOWED FOR A ER-TYPE OR",
        "                     LOW TEMPERATURE FUELCELL.", "                     TREACT IGNORED."},
       hydrogen_converted},
      // ICCUFL 1 on humidified hydrogen: H2 / Od = 1, UFL unchanged.
      {"ICCUFL 1", [](Cell& c) { c.item(kIccufl) = 1.0; }, {}, hydrogen_converted},
      {"estimated ratio",
       [](Cell& c) {
         c.item(kUox) = kNotGiven;
         c.item(45) = 1.0;  // ESTMFL
         c.item(46) = 0.1;  // ESTMOX
       },
       {"", " 3.234 WARNING ---> FUEL CELL (APPARATUS NUMBER  10) OXIDANT/FUELRATIO USED IN ",
        "                    IN ITERATION   0 TOO LOW RESULTING IN NEGATIVE O2-",
        "                    CONCENTRATION: OXYGEN UTILISATION LOWERED TO 0.950"},
       ratio(1.9448622, 0.21 * 0.05)},
      {"carbonate cell",
       [](Cell& c) {
         c.geoint[0] = kMcfc;
         c.gas(2, {{"O2", 0.15}, {"CO2", 0.05}, {"N2", 0.8}});
       },
       {"", " 3.235 WARNING ---> FUEL CELL (APPARATUS NUMBER  10) OXIDANT/FUELRATIO USED IN ",
        "                    IN ITERATION  0 TOO LOW:  RESULTING IN NEGATIVE CO2 ",
        "                    CONCENTRATION: OXYGEN UTILISATION  LOWERED TO 0.158, CO2-UTILISATION",
        "                    LOWERED TO 0.950)"},
       ratio(16.336842, 0.15 * (1.0 - 0.1583333))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_files();
    RSTCNT();
    Cell cell(kSofc);
    c.setup(cell);
    cell.compos();
    EXPECT_EQ(NERRS(), 0);
    EXPECT_EQ(WRNCOUNT, c.lines.empty() ? 0 : 1);
    EXPECT_THAT(messages(), ElementsAreArray(c.lines));
    c.check(cell);
  }
}

TEST_F(CellStage, CathodeWithoutOxygenStopsTheRun) {
  struct Case {
    std::int32_t kind;
    std::vector<std::pair<std::string_view, double>> cathode;
    std::string text;
  };
  const Case cases[] = {
      {kSofc, {{"N2", 1.0}}, "NEGATIVE O2 CONCENTRATION INLET CATHODE"},
      {kMcfc, {{"O2", 0.21}, {"N2", 0.79}}, "NEGATIVE CO2 CONCENTRATION INLET CATHODE"},
  };
  for (const Case& c : cases) {
    fresh_files();
    RSTCNT();
    Cell cell(c.kind);
    cell.gas(2, c.cathode);
    EXPECT_THROW(cell.compos(), corvane::runtime::RunStopped) << c.text;
    EXPECT_EQ(NERRS(), 1) << c.text;
    EXPECT_THAT(messages(), ElementsAre("", c.text));
  }
}

// The oxygen demand per mole: H2 1, CO 1, CH4 4, CO2 and H2O nothing.
TEST_F(CellStage, OxygenDemandOfAGas) {
  Cell cell(kSofc);
  PassData d = cell.pass();
  cell.gas(5, {{"H2", 0.5}, {"CH4", 0.1}, {"CO2", 0.2}, {"H2O", 0.2}});
  EXPECT_EQ(OXDMND(5, d), 0.9F);
  cell.gas(5, {{"O2", 0.21}, {"N2", 0.79}});
  EXPECT_EQ(OXDMND(5, d), -0.42F);
}

}  // namespace
}  // namespace vorcalc::fuel_cell_old_composition_test
