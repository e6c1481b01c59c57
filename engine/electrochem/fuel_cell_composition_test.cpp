#include "engine/electrochem/fuel_cell_composition.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/apparatus/species_test_fixture.h"
#include "engine/electrochem/testing/fuel_cell_plant.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/marker.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/protocol.h"

namespace vorcalc::fuel_cell_composition_test {
namespace {

using ::testing::ElementsAreArray;

// The data items by number.
constexpr std::int32_t kPreact = 17, kTreact = 18, kUfl = 19, kUox = 20, kIpufl = 21, kIpuox = 22, kPfcell = 26,
                       kTfcell = 27, kIccufl = 28, kUflall = 29, kTh2oos = 30, kRma1 = 33, kRma2 = 34, kRmk = 35,
                       kOfrat = 36, kUflPass = 37, kUoxPass = 38, kUc = 44, kEstmfl = 45, kEstmox = 46,
                       kEstufl = 47, kEstuox = 48;

// The kind codes of the &GEODAT record.
constexpr std::int32_t kSofcEr = 1, kSofcIir = 2, kSofcDir = 3, kMcfcEr = 4, kMcfcIir = 5, kMcfcDir = 6, kPafc = 7,
                       kSpfc = 8, kAfc = 9, kDcfc = 10;

// The model's row with a stand-in pass, so that the composition pass
// reaches the stage while the row of the type table is not complete.
constexpr ApparatusTypeRow kCellRow{.type = 21,
                                    .eeqcod = 2,
                                    .defaults = [](const ApdataDefaults&) {},
                                    .pass = [](std::int32_t, std::int32_t& status, PassData&) { status = 0; },
                                    .composition = CMFCEL2,
                                    .reacting = true,
                                    .model = ApparatusTypeRow::Model::NewFuelCell};

using testing::Mixture;
const Mixture kHumidHydrogen = {{"H2", 0.97}, {"H2O", 0.03}};
const Mixture kAir = {{"O2", 0.21}, {"N2", 0.79}};
const Mixture kCarbonateOxidant = {{"O2", 0.15}, {"CO2", 0.3}, {"N2", 0.55}};

// Fuel cell number 10 at position 1: its inlets first (by default the
// anode inlet 1, marked 2 at the cell, and the cathode inlet 2), then its
// outlets (anode outlet 3, marked 2, cathode outlet 4), then one pipe
// elsewhere in the plant (5 by default, through which a recycle loop is
// fed). UFL 0.8, UOX 0.5, 800 C; humidified hydrogen and air.
struct Cell : testing::FuelCellPlant {

  explicit Cell(std::int32_t kind, std::vector<std::int32_t> inlets = {2, 3},
                std::vector<std::int32_t> outlets = {2, 3}, std::int32_t room = 16)
      : FuelCellPlant(static_cast<std::int32_t>(inlets.size()), static_cast<std::int32_t>(outlets.size()) + 1, 21,
                      room, {"H2", "CH4", "H2O", "N2", "O2", "CO2"}) {
    geoint[0] = kind;
    const auto nin = static_cast<std::int32_t>(inlets.size()), nout = static_cast<std::int32_t>(outlets.size());
    for (std::int32_t k = 1; k <= nin; ++k) pipe(k, 2, 1, 1, inlets[static_cast<std::size_t>(k - 1)]);
    for (std::int32_t k = 1; k <= nout; ++k) pipe(nin + k, 1, 3, outlets[static_cast<std::size_t>(k - 1)], 1);
    pipe(nin + nout + 1, 2, 3);
    for (std::int32_t k = 1; k <= nlin; ++k) CMPSTA[static_cast<std::size_t>(k - 1)] = kSettleGiven;
    for (std::int32_t k = nin + 1; k <= nin + nout; ++k) CMPSTA[static_cast<std::size_t>(k - 1)] = kSettleUnknown;
    item(kUfl) = 0.8;
    item(kUox) = 0.5;
    item(kTfcell) = 800.0;
    gas(1, kHumidHydrogen);
    gas(2, kAir);
  }
  // The oxygen atoms that complete oxidation of pipe k's gas needs per
  // mole, by the atoms of each species (2 C + H/2 - O).
  double demand(std::int32_t k) {
    const std::pair<std::string_view, double> atoms[] = {{"H2", 1.0},  {"CH4", 4.0}, {"H2S", 1.0}, {"CO", 1.0},
                                                         {"HCL", 0.5}, {"C(S)", 2.0}, {"SO2", -2.0}, {"O2", -2.0}};
    double sum = 0.0;
    for (const auto& [name, per_mole] : atoms) sum += per_mole * fraction(k, name);
    return sum;
  }
  double entry(std::string_view name) { return reacmp[static_cast<std::size_t>(column(name) - 1)]; }

  // The composition pass over the plant, as the main iteration runs it.
  void compos() {
    const ScopedApparatusTypes rows{std::span(&kCellRow, 1)};
    compose();
  }
};

struct NewCellStage : testing::SpeciesTest {
  void SetUp() override {
    SpeciesTest::SetUp();
    NEWFCM = true;
  }
  void TearDown() override {
    NEWFCM = true;
    SpeciesTest::TearDown();
  }
  void next_case() {
    fresh_files();
    RSTCNT();
  }
};

const std::string k17(17, ' '), k18(18, ' '), k20(20, ' ');
std::string head(std::string_view number, std::string_view what) {
  return " " + std::string(number) + " " + std::string(what) + " ---> FUEL CELL (APPARATUS NUMBER  10)";
}
std::vector<std::string> stopped(std::int32_t errors) {
  return {"", "", " ** COMPUTATION STOPPED DUE TO ERRORS IN INPUT DATA FOR FUEL CELL. (APPARATUS NUMBER  10)",
          " ** NUMBER OF ERRORS =  " + std::to_string(errors)};
}
std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Data that leave the cell uncalculated: each error counted, the stop
// notice with the count after them; a component list without room for the
// cell's species stops at once.
TEST_F(NewCellStage, RefusedCells) {
  const std::vector<std::string> two_inlets = {"", head("21.41", "ERROR") + " MUST HAVE TWO INLET PIPES."};
  const std::vector<std::string> two_outlets = {"", head("21.42", "ERROR") + " MUST HAVE TWO OUTLET PIPES."};
  const std::vector<std::string> one_each = {"", head("21.43", "ERROR"),
                                             k18 + "INCORRECT NUMBER OF CONNECTED PIPES. THE ANODE INLET AND ",
                                             k18 + "OUTLET AS WELL AS THE CATHODE INLET AND OUTLET SHOULD HAVE",
                                             k18 + "EXACTLY ONE PIPE CONNECTED!"};
  struct Case {
    std::string name;
    std::vector<std::int32_t> inlets, outlets;
    std::int32_t room;
    std::function<void(Cell&)> setup;
    std::vector<std::string> lines;
  };
  const auto none = [](Cell&) {};
  const Case cases[] = {
      {"no geometry record", {2, 3}, {2, 3}, 16, [](Cell& c) { c.geono[0] = 11; },
       joined({{"", head("21.40", "ERROR"), k17 + "NO GEOMETRICAL DATA FOUND."}, stopped(1)})},
      {"three inlets", {2, 3, 3}, {2, 3}, 16, none, joined({two_inlets, one_each, stopped(2)})},
      {"three outlets", {2, 3}, {2, 3, 2}, 16, none, joined({two_outlets, one_each, stopped(2)})},
      {"no anode inlet", {3, 3}, {2, 3}, 16, none, joined({one_each, stopped(1)})},
      {"fuel utilisation for a pipe that does not exist", {2, 3}, {2, 3}, 16, [](Cell& c) { c.item(kIpufl) = 7.0; },
       joined({{"", head("21.44", "ERROR"), k18 + "SPECIFIED PIPE, IPUFL =   7, IN RELATION TO WHICH",
                k18 + "THE FUEL UTILISATION HAS BEEN SPECIFIED, DOES NOT EXIST!"},
               stopped(1)})},
      {"oxidant utilisation for a pipe that does not exist", {2, 3}, {2, 3}, 16,
       [](Cell& c) { c.item(kIpuox) = 12.0; },
       joined({{"", head("21.45", "ERROR"), k18 + "SPECIFIED PIPE, IPUOX =  12, IN RELATION TO WHICH",
                k18 + "THE OXIDANT UTILISATION IS  SPECIFIED, DOES NOT EXIST!"},
               stopped(1)})},
      {"an error elsewhere in the run", {2, 3}, {2, 3}, 16, [](Cell&) { CNTERR(); }, stopped(1)},
      {"no room for the species", {2, 3}, {2, 3}, 8, none,
       {"", " 1.019 ERROR ---> NAMELIST &CYCLE", k18 + "NUMBER OF COMPONENTS IS LARGER THAN MAXCOM (  8).",
        k18 + "INCREASE MAXCOM!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    next_case();
    Cell cell(kSofcEr, c.inlets, c.outlets, c.room);
    c.setup(cell);
    cell.compos();
    EXPECT_THAT(messages(), ElementsAreArray(c.lines));
    EXPECT_EQ(NWRNS(), 0);
    EXPECT_EQ(cell.item(kRma1), kNotGiven) << "nothing computed";
    EXPECT_EQ(cell.item(kOfrat), kNotGiven);
  }
}

// A cell cooled by a stream of its own (inlet 3 and outlet 6, its side-1
// pipes): a gas mixture passes unchanged, any other medium is left alone;
// the anode and the cathode are calculated from their own pipes (air at
// UOX 0.5 gives up 0.105 of oxygen per mole).
TEST_F(NewCellStage, CoolingStream) {
  for (const double medium : {1.0, 2.0}) {
    SCOPED_TRACE(medium);
    next_case();
    Cell cell(kSofcEr, {2, 3, 1}, {2, 3, 1});
    cell.APSID1[0] = 6;
    cell.APSID1[static_cast<std::size_t>(cell.napp)] = 3;
    cell.gas(3, {{"N2", 0.7}, {"CO2", 0.3}});
    cell.MEDCOD[2] = cell.MEDCOD[5] = medium;
    cell.compos();
    EXPECT_EQ(NERRS(), 0);
    EXPECT_TRUE(messages().empty());
    const bool carried = medium == 1.0;
    EXPECT_EQ(cell.fraction(6, "N2"), carried ? 0.7 : 0.0);
    EXPECT_EQ(cell.fraction(6, "CO2"), carried ? 0.3 : 0.0);
    EXPECT_EQ(cell.PIPMM[5], carried ? cell.PIPMM[2] : 0.0);
    EXPECT_NEAR(cell.item(kRmk), 0.895, 1e-12);
  }
}

// What the stage fills, by hand for humidified hydrogen (oxygen demand D =
// 0.97 per mole) at UFL 0.8 and first-iteration ratios:
// - air at UOX 0.5: S = 0.8 * 0.5 * 0.97 / 0.21 / 0.5 = 3.6952381; the
//   cathode gives up 0.105 of its oxygen (RMK 0.895); the anode converts
//   0.776 of hydrogen to water (RMA2 1);
// - a carbonate cell without UOX and estimates: S = 10 (21.52); the cathode
//   gives c = 0.8 * 0.97 / 10 = 0.0776 of CO2 and c/2 of O2 (RMK 0.8836),
//   UC = 0.0776 / 0.3; the anode gains 0.776 of CO2 (RMA2 1.776: the
//   shift keeps the moles);
// - ESTMOX 30 and ESTMFL 1: S = 30 M_a / M_c, with the molar masses of
//   the gases from the species data (2.495862 and 28.850334 g/mol):
//   2.5953204;
// - ESTMOX 0.1: a ratio far too low for the air's oxygen, raised so that
//   the oxygen utilisation is 0.95 (21.54): S = 0.388 / 0.21 / 0.95 =
//   1.9448622, RMK = 1 - 0.1995;
// - a carbonate cell on O2 0.15, CO2 0.05 at UOX 0.5: S = 0.388 / 0.15 /
//   0.5 = 5.1733 would take 0.776 / 0.05 / 5.1733 = 3 times the CO2: raised
//   to S = 0.776 / 0.05 / 0.95 = 16.336842 (21.55), UC 0.95; the cathode
//   gives 0.0475 of CO2 and 0.02375 of O2 (RMK 0.92875);
// - a negative cathode flow in a later iteration: S = 10 (21.53).
TEST_F(NewCellStage, ItemsTheStageFills) {
  struct Case {
    std::string name;
    std::int32_t kind;
    std::function<void(Cell&)> setup;
    std::vector<std::string> lines;
    double uox_pass, rma2, rmk, ofrat, uc;
  };
  const auto warning = [](std::string_view number, std::vector<std::string> lines) {
    std::vector<std::string> all = {"", head(number, "WARNING")};
    for (const std::string& l : lines) all.push_back(k20 + l);
    return all;
  };
  const auto no_uox = [](Cell& c) { c.item(kUox) = kNotGiven; };
  const Case cases[] = {
      {"air, UOX given", kSofcEr, [](Cell&) {}, {}, 0.5, 1.0, 0.895, 3.6952380952, 0.0},
      {"carbonate cell without oxygen data", kMcfcEr,
       [&](Cell& c) {
         no_uox(c);
         c.gas(2, kCarbonateOxidant);
       },
       warning("21.52", {"ESTIMATED OXIDANT/FUEL RATIO = 10 HAS BEEN USED IN FIRST ITERATION.",
                         "YOU CAN ASSIGN AN OTHER VALUE BY SPECIFYING ESTMOX AND ESTMFL."}),
       kNotGiven, 1.776, 0.8836, 10.0, 0.0776 / 0.3},
      {"estimated flows", kSofcEr,
       [&](Cell& c) {
         no_uox(c);
         c.item(kEstmox) = 30.0;
         c.item(kEstmfl) = 1.0;
       },
       {}, kNotGiven, 1.0, 1.0 - 0.388 / 2.5953204, 2.5953204, 0.0},
      {"estimated flows, too little oxidant", kSofcEr,
       [&](Cell& c) {
         no_uox(c);
         c.item(kEstmox) = 0.1;
         c.item(kEstmfl) = 1.0;
       },
       warning("21.54", {"OXIDANT/FUEL RATIO USED IN ITERATION   0 TOO LOW,",
                         "RESULTING IN NEGATIVE O2 CONCENTRATION:", "OXYGEN UTILISATION LOWERED TO 0.950"}),
       kNotGiven, 1.0, 1.0 - 0.1995, 1.9448622, 0.0},
      {"carbonate cell, too little CO2", kMcfcEr, [](Cell& c) { c.gas(2, {{"O2", 0.15}, {"CO2", 0.05}, {"N2", 0.8}}); },
       warning("21.55", {"OXIDANT/FUELRATIO USED IN  IN ITERATION   0 TOO LOW,",
                         "RESULTING IN NEGATIVE CO2 CONCENTRATION:", "OXYGEN UTILISATION LOWERED TO 0.950"}),
       0.5, 1.776, 0.92875, 16.336842, 0.95},
      {"negative cathode flow", kSofcEr,
       [&](Cell& c) {
         no_uox(c);
         c.iteration = 1;
         c.p(1, 2) = 1.0;
         c.PIPMFL = {1.0, -1.0, 1.0, 1.0, 0.0};
       },
       warning("21.53", {"NEGATIVE MASSFLOW ENCOUNTERED. ESTIMATED",
                         "OXIDANT/FUEL RATIO = 10 HAS BEEN USED TO CALCULATE COMPOSITIONS."}),
       kNotGiven, 1.0, 1.0 - 0.0388, 10.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    next_case();
    Cell cell(c.kind);
    c.setup(cell);
    cell.compos();
    EXPECT_EQ(NERRS(), 0);
    EXPECT_THAT(messages(), ElementsAreArray(c.lines));
    EXPECT_EQ(cell.item(kUflall), 0.8);
    EXPECT_EQ(cell.item(kRma1), 1.0);
    EXPECT_NEAR(cell.item(kRma2), c.rma2, 1e-12);
    EXPECT_NEAR(cell.item(kRmk), c.rmk, 1e-6);
    EXPECT_NEAR(cell.item(kOfrat), c.ofrat, 1e-6 * c.ofrat);
    EXPECT_EQ(cell.item(kUflPass), 0.8);
    EXPECT_EQ(cell.item(kUoxPass), c.uox_pass);
    EXPECT_NEAR(cell.item(kUc), c.uc, 1e-9);
    // The fuel left: 0.194 of the anode gas's 0.97 (in part shifted to CO
    // in a carbonate cell).
    EXPECT_NEAR((cell.fraction(3, "H2") + cell.fraction(3, "CO")) * c.rma2, 0.194, 1e-9);
  }
}

// The utilisation on all combustibles from the part of the fuel that UFL
// refers to (UFL 0.8): hydrogen of pure hydrogen is all of it; hydrogen of
// H2 0.5, CH4 0.2, H2O 0.3 (D = 1.3) 0.8 * 0.5 / 1.3; hydrogen and CO of
// H2 0.4, CO 0.2, CH4 0.1, H2O 0.3 (D = 1) 0.8 * 0.6; with methane 0.8;
// any other code leaves UFL as it is. The first iteration takes it per
// pass.
TEST_F(NewCellStage, UtilisationOnAllCombustibles) {
  const Mixture mixed = {{"H2", 0.4}, {"CO", 0.2}, {"CH4", 0.1}, {"H2O", 0.3}};
  struct Case {
    double iccufl;
    Mixture fuel;
    double all;
  };
  const Case cases[] = {{1.0, {{"H2", 1.0}}, 0.8},
                        {1.0, {{"H2", 0.5}, {"CH4", 0.2}, {"H2O", 0.3}}, 0.8 * 0.5 / 1.3},
                        {2.0, mixed, 0.48},
                        {3.0, mixed, 0.8},
                        {4.0, mixed, 0.8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iccufl);
    next_case();
    Cell cell(kSofcEr);
    cell.item(kIccufl) = c.iccufl;
    cell.gas(1, c.fuel);
    cell.compos();
    EXPECT_EQ(NERRS(), 0);
    EXPECT_NEAR(cell.item(kUflall), c.all, 1e-15);
    EXPECT_NEAR(cell.item(kUflPass), c.all, 1e-15);
  }
}

// Whatever the kind, the cell converts the utilisation per pass of the
// fuel's oxygen demand D: the anode outlet's demand per mole of inlet gas
// (times RMA2 and RMA1) is D (1 - 0.5), when the kind's convertible
// species are counted right (methane four times where the anode reforms
// it, not at all where it does not) and the reforming before the cell
// (TREACT 600 C, 1 bar, where it leaves methane) is taken into account.
TEST_F(NewCellStage, EveryKindConvertsItsShareOfTheFuel) {
  const Mixture mixed = {{"H2", 0.4}, {"CO", 0.2}, {"CH4", 0.1}, {"H2O", 0.3}};  // D = 1
  const Mixture methane = {{"CH4", 0.25}, {"H2O", 0.75}};                          // D = 1
  const Mixture wet = {{"H2", 0.8}, {"H2O", 0.2}};                                 // D = 0.8
  struct Case {
    std::int32_t kind;
    Mixture fuel, oxidant;
    double D;
  };
  const Case cases[] = {{kSofcEr, mixed, kAir, 1.0},
                        {kMcfcEr, mixed, kCarbonateOxidant, 1.0},
                        {kSofcIir, methane, kAir, 1.0},
                        {kMcfcIir, methane, kCarbonateOxidant, 1.0},
                        {kSofcDir, methane, kAir, 1.0},
                        {kMcfcDir, mixed, kCarbonateOxidant, 1.0},
                        {kPafc, wet, kAir, 0.8},
                        {kSpfc, wet, kAir, 0.8},
                        {kAfc, wet, {{"O2", 0.21}, {"H2O", 0.3}, {"N2", 0.49}}, 0.8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    next_case();
    Cell cell(c.kind);
    cell.item(kUfl) = 0.5;
    cell.item(kTh2oos) = 0.1;
    cell.item(kTreact) = 600.0;
    cell.gas(1, c.fuel);
    cell.gas(2, c.oxidant);
    cell.compos();
    EXPECT_EQ(NERRS(), 0);
    EXPECT_TRUE(messages().empty());
    const bool reforms = c.kind == kSofcIir || c.kind == kMcfcIir || c.kind == kSofcDir || c.kind == kMcfcDir;
    if (reforms) {
      EXPECT_GT(std::fabs(cell.item(kRma1) - 1.0), 0.005);
    } else {
      EXPECT_EQ(cell.item(kRma1), 1.0);
    }
    EXPECT_NEAR(cell.demand(3) * cell.item(kRma2) * cell.item(kRma1), 0.5 * c.D, 1e-7);
  }
}

// A polymer cell whose membrane would drag more water than the anode holds
// (dry hydrogen, TH2OOS 0.5) drags none (21.80, TH2OOS lowered to 0), and
// the cathode gains only the product water: at UFL 0.5 and UOX 0.5 on air,
// S = 0.25 / 0.21 / 0.5 and c = 0.21, so the cathode loses 0.105 of oxygen
// and gains 0.21 of water (RMK 1.105).
TEST_F(NewCellStage, MembraneWaterLoweredForBothElectrodes) {
  Cell cell(kSpfc);
  cell.item(kUfl) = 0.5;
  cell.item(kTh2oos) = 0.5;
  cell.gas(1, {{"H2", 1.0}});
  cell.compos();
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(messages().at(1), " 21.80 WARNING ---> FUEL CELL (APPARATUS NUMBER  10)");
  EXPECT_EQ(cell.item(kTh2oos), 0.0);
  EXPECT_NEAR(cell.item(kRmk), 1.105, 1e-12);
  EXPECT_NEAR(cell.fraction(4, "H2O"), 0.21 / 1.105, 1e-12);
}

// A direct-carbon cell counts carbon twice and CO once in what it can
// convert, though it converts only the carbon: on C(S) 0.3, CO 0.2, H2 0.2,
// CO2 0.3 (D = 1) at UFL 0.5 the carbon's share is u = 0.5 / 0.8 = 0.625:
// C(S) 0.1125 left, CO2 0.3 + 3 u 0.3 = 0.8625, CO and H2 unchanged, 1.375
// moles in all. (No shift fraction: no Boudouard equilibrium.)
TEST_F(NewCellStage, DirectCarbonCellCountsCarbonTwice) {
  Cell cell(kDcfc);
  cell.item(kUfl) = 0.5;
  cell.gas(1, {{"C(S)", 0.3}, {"CO", 0.2}, {"H2", 0.2}, {"CO2", 0.3}});
  cell.gas(2, kCarbonateOxidant);
  cell.compos();
  EXPECT_EQ(NERRS(), 0);
  EXPECT_NEAR(cell.item(kRma2), 1.375, 1e-12);
  EXPECT_NEAR(cell.fraction(3, "C(S)"), 0.1125 / 1.375, 1e-12);
  EXPECT_NEAR(cell.fraction(3, "CO2"), 0.8625 / 1.375, 1e-12);
  EXPECT_NEAR(cell.fraction(3, "CO"), 0.2 / 1.375, 1e-12);
}

// A fuel whose demand is more than the kind's convertible species hold
// (H2 0.5, CH4 0.2, H2O 0.3 at UFL 1: D = 1.3 against H2 + CO = 0.5)
// gives way to the kind's substitute or ESTUFL (21.56). Converting u of
// the hydrogen per mole of anode gas:
//   carbonate 0.75: H2 0.125, H2O 0.675, CO2 0.375, CH4 0.2, then the
//     shift back to CO at 800 C (K = 1.08256, see the reformer's test):
//     (0.375 - z)(0.125 - z) = K z (0.675 + z), z = 0.0379904
//   oxide-ion 0.85: H2 0.075, H2O 0.725, CH4 0.2
//   phosphoric acid 0.8: H2 0.1, H2O 0.3, CH4 0.2
//   ESTUFL 0.5: H2 0.25, H2O 0.55, CH4 0.2
TEST_F(NewCellStage, UtilisationBeyondTheConvertibleFuel) {
  struct Case {
    std::string name;
    std::int32_t kind;
    double estufl, H2, H2O, CO2, CO, rma2;
  };
  const Case cases[] = {
      {"carbonate", kMcfcEr, kNotGiven, 0.0870096, 0.7129904, 0.3370096, 0.0379904, 1.375},
      {"oxide-ion", kSofcEr, kNotGiven, 0.075, 0.725, 0.0, 0.0, 1.0},
      {"phosphoric acid", kPafc, kNotGiven, 0.1, 0.3, 0.0, 0.0, 0.6},
      {"oxide-ion with ESTUFL", kSofcEr, 0.5, 0.25, 0.55, 0.0, 0.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    next_case();
    Cell cell(c.kind);
    cell.item(kUfl) = 1.0;
    cell.item(kEstufl) = c.estufl;
    cell.gas(1, {{"H2", 0.5}, {"CH4", 0.2}, {"H2O", 0.3}});
    if (c.kind == kMcfcEr) cell.gas(2, kCarbonateOxidant);
    cell.compos();
    EXPECT_EQ(NERRS(), 0);
    EXPECT_EQ(NWRNS(), 1);
    EXPECT_THAT(messages(),
                ElementsAreArray({std::string(), head("21.56", "WARNING"),
                                  k20 + "CALCULATED FUEL UTILISATION BASED ON REACTING COMPONENTS",
                                  k20 + "CANNOT BE ACHIEVED! LOWER FUEL UTILISATION \"UFL\"."}));
    EXPECT_NEAR(cell.item(kRma2), c.rma2, 1e-12);
    EXPECT_NEAR(cell.fraction(3, "H2"), c.H2 / c.rma2, 1e-6);
    EXPECT_NEAR(cell.fraction(3, "H2O"), c.H2O / c.rma2, 1e-6);
    EXPECT_NEAR(cell.fraction(3, "CO2"), c.CO2 / c.rma2, 1e-6);
    EXPECT_NEAR(cell.fraction(3, "CO"), c.CO / c.rma2, 1e-6);
    EXPECT_NEAR(cell.fraction(3, "CH4"), 0.2 / c.rma2, 1e-12);
    EXPECT_EQ(cell.item(kUflPass), 1.0);
  }
}

// Methane and steam (1 : 3) reformed at 800 C and 1.01325 bar before the
// cell: 1.4988 mol of gas per mol of feed, H2 0.557260 (the reforming and
// shift equilibrium from the species polynomials, see the reformer's
// test), left in the cell's equilibrium entry and taken up again in the
// next iteration. Direct internal reforming takes the cell's pressure
// where PREACT is not given; a cell without reforming leaves the inlet
// gas in its entry.
TEST_F(NewCellStage, ReformingIntoTheEquilibriumEntry) {
  const Mixture methane = {{"CH4", 0.25}, {"H2O", 0.75}};
  struct Case {
    std::string name;
    std::int32_t kind;
    double preact, pfcell;
    Mixture fuel;
    double rma1, H2;
  };
  const Mixture partly_reformed = {{"CH4", 0.25}, {"H2", 0.25}, {"H2O", 0.5}};
  const Case cases[] = {{"indirect", kSofcIir, 1.01325, kNotGiven, methane, 1.4988, 0.557260},
                        {"direct at the cell's pressure", kMcfcDir, kNotGiven, 1.01325, methane, 1.4988, 0.557260},
                        {"none", kSofcEr, kNotGiven, kNotGiven, partly_reformed, 1.0, 0.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    next_case();
    Cell cell(c.kind);
    cell.gas(1, c.fuel);
    if (c.kind == kMcfcDir) cell.gas(2, kCarbonateOxidant);
    for (const auto& [slot, value] : {std::pair{kUfl, 0.3}, std::pair{kPreact, c.preact},
                                      std::pair{kPfcell, c.pfcell}, std::pair{kTreact, 800.0}})
      cell.item(slot) = value;
    for (const std::int32_t iteration : {0, 1}) {
      SCOPED_TRACE(iteration);
      cell.iteration = iteration;
      cell.p(1, 2) = 1.01325;
      cell.compos();
      EXPECT_EQ(NERRS(), 0);
      EXPECT_NEAR(cell.item(kRma1), c.rma1, 2e-4);
      EXPECT_EQ(cell.react3[0], cell.item(kRma1));
      EXPECT_NEAR(cell.entry("H2"), c.H2, 5e-5);
      if (c.rma1 == 1.0) {
        EXPECT_EQ(cell.entry("CH4"), 0.25);
      }
    }
  }
}

// The utilisation per pass of a cell in a recycle loop fed through pipe 5
// (second iteration). Pipe 5 holds the anode inlet's gas (or the cathode
// inlet's air), so its share is m_v / m_in, and U_p = 1 - (1 - U) (m_v /
// m_in) / (1 - (m_in - m_v) / m_out), with m_in 1 and m_v 0.5:
//   m_out 0.8: 1 - 0.2 * 0.5 / 0.375 = 0.7333333
//   m_out 0.1: 1 - 0.2 * 0.5 / -4 = 1.025, outside 0 to 1: the overall
//     value or the estimate
//   m_out 2: 1 - 0.2 * 0.5 / 0.75 = 0.8666667, above the overall value
//   m_out 0.5 or 0: nothing leaves the loop, no utilisation (21.57)
//   oxygen, UOX 0.5, m_out 0.1: 1 - 0.5 * 0.5 / -4 = 1.0625, ESTUOX 0.4
TEST_F(NewCellStage, UtilisationPerPassOfARecycleLoop) {
  const auto outside = [](const char* used) {
    return std::vector<std::string>{"", head("21.50", "WARNING"),
                                    k20 + "CALCULATED UTILISATION/PASSAGE BASED ON COMPOSITION",
                                    k20 + "IN PIPE   5 NOT BETWEEN 0 AND 1: USING UTILISATION",
                                    k20 + "PER PASSAGE = " + used};
  };
  const std::vector<std::string> closed = {"", head("21.57", "ERROR"),
                                           k18 + "UTILISATION PER PASSAGE CANNOT BE CALCULATED FOR THE",
                                           k18 + "RECYCLE THROUGH PIPE   5: NO GAS LEAVES THE RECYCLE LOOP."};
  struct Case {
    std::string name;
    bool oxygen;
    double m_out, estimate, expected;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"fuel", false, 0.8, kNotGiven, 0.7333333333, {}},
      {"fuel, outside", false, 0.1, kNotGiven, 0.8, outside("  0.80")},
      {"fuel, outside, estimate", false, 0.1, 0.7, 0.7, outside("  0.70")},
      {"fuel, above overall", false, 2.0, kNotGiven, 0.8666666667,
       {"", head("21.51", "WARNING"), k20 + "CALCULATED UTILISATION/PASSAGE BASED ON COMPOSITION",
        k20 + "IN PIPE   5 HIGHER THAN TOTAL UTILISATION: USING", k20 + "UTILISATION PER PASSAGE =   0.87"}},
      {"fuel, closed loop", false, 0.5, kNotGiven, kNotGiven, closed},
      {"fuel, no outlet flow", false, 0.0, kNotGiven, kNotGiven, closed},
      {"oxygen, outside, estimate", true, 0.1, 0.4, 0.4, outside("  0.40")},
      {"oxygen, closed loop", true, 0.5, kNotGiven, kNotGiven, closed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    next_case();
    Cell cell(kSofcEr);
    cell.iteration = 1;
    cell.p(1, 2) = 1.0;
    cell.item(c.oxygen ? kIpuox : kIpufl) = 5.0;
    cell.item(c.oxygen ? kEstuox : kEstufl) = c.estimate;
    cell.gas(5, c.oxygen ? kAir : kHumidHydrogen);
    // Flows of the anode inlet, cathode inlet, anode outlet, cathode
    // outlet and pipe 5.
    cell.PIPMFL = c.oxygen ? std::vector<double>{1.0, 1.0, 1.0, c.m_out, 0.5}
                           : std::vector<double>{1.0, 5.0, c.m_out, 5.0, 0.5};
    cell.compos();
    const bool refused = c.lines == closed;
    EXPECT_EQ(NERRS(), refused ? 1 : 0);
    EXPECT_EQ(NWRNS(), c.lines.empty() || refused ? 0 : 1);
    EXPECT_THAT(messages(), ElementsAreArray(c.lines));
    EXPECT_NEAR(cell.item(c.oxygen ? kUoxPass : kUflPass), c.expected, 1e-9);
    if (refused) {
      EXPECT_EQ(cell.item(kOfrat), kNotGiven);
    }
  }
}

// Gases with which the utilisations mean nothing: input errors, the cell
// left uncalculated.
TEST_F(NewCellStage, GasesTheCellCannotUse) {
  struct Case {
    std::string name;
    std::int32_t kind;
    Mixture fuel, oxidant;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"anode without fuel", kSofcEr, {{"N2", 1.0}}, kAir,
       {"", head("21.46", "ERROR"), k18 + "THE GAS AT THE ANODE INLET HOLDS NO FUEL: ITS OXYGEN",
        k18 + "DEMAND FOR COMPLETE OXIDATION IS  0.0000 MOLE O/MOLE."}},
      {"methane at an anode that does not reform it", kSofcEr, {{"CH4", 1.0}}, kAir,
       {"", head("21.47", "ERROR"), k18 + "THE ANODE GAS HOLDS NONE OF THE COMPONENTS THAT A FUEL",
        k18 + "CELL OF TYPE \"SOFC-ER\" CONVERTS: NO CURRENT CAN FLOW."}},
      {"cathode without oxygen", kSofcEr, kHumidHydrogen, {{"N2", 1.0}},
       {"", head("21.48", "ERROR"), k18 + "NO OXYGEN IN THE GAS AT THE CATHODE INLET:",
        k18 + "SUPPLY AN OXIDANT AT THE CATHODE!"}},
      {"carbonate cell on air", kMcfcEr, kHumidHydrogen, kAir,
       {"", head("21.49", "ERROR"), k18 + "NO CO2 IN THE GAS AT THE CATHODE INLET: A MOLTEN",
        k18 + "CARBONATE FUEL CELL NEEDS CO2 AT THE CATHODE!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    next_case();
    Cell cell(c.kind);
    cell.gas(1, c.fuel);
    cell.gas(2, c.oxidant);
    cell.compos();
    EXPECT_EQ(NERRS(), 1);
    EXPECT_THAT(messages(), ElementsAreArray(c.lines));
    EXPECT_EQ(cell.item(kOfrat), kNotGiven);
    EXPECT_EQ(cell.item(kRma2), kNotGiven);
    EXPECT_EQ(cell.fraction(3, "H2O"), 0.0) << "anode outlet not written";
  }
}

}  // namespace
}  // namespace vorcalc::fuel_cell_composition_test
