#include "engine/electrochem/fuel_cell_results.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/apparatus/species_test_fixture.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"

namespace vorcalc {
namespace {

namespace ty = corvane::formats;
using FuelCellTable = testing::SpeciesTest;

TEST(FuelCellNames, KindsAndFlowsByCode) {
  const char* kinds[] = {"        ", "SOFC-ER ", "SOFC-IIR", "SOFC-DIR", "MCFC-ER ", "MCFC-IIR",
                         "MCFC-DIR", "PAFC    ", "SPFC    ", "AFC     ", "DCFC    ", "        "};
  for (std::int32_t code = 0; code <= 11; ++code) EXPECT_EQ(FCKNAM(code).str(), kinds[code]) << code;
  EXPECT_EQ(FCKNAM(-8888).str(), "        ");
  const char* flows[] = {"            ", "CO-FLOW     ", "COUNTER-FLOW", "CROSS-FLOW  ", "            "};
  for (std::int32_t code = -1; code <= 3; ++code) EXPECT_EQ(FLOWNM(code).str(), flows[code + 1]) << code;
  const char* reforming[] = {"EXTERNAL         ", "EXTERNAL         ", "INDIRECT INTERNAL", "DIRECT INTERNAL  ",
                             "EXTERNAL         ", "INDIRECT INTERNAL", "DIRECT INTERNAL  ", "EXTERNAL         ",
                             "EXTERNAL         ", "EXTERNAL         ", "EXTERNAL         ", "EXTERNAL         "};
  for (std::int32_t code = 0; code <= 11; ++code) EXPECT_EQ(FCREFN(code).str(), reforming[code]) << code;
  EXPECT_EQ(FCREFN(-8888).str(), "EXTERNAL         ");
}

// Two fuel cells and a sink: a PAFC (number 3, position 1) fed with pure
// hydrogen, and an MCFC-IIR (number 7, position 2) whose anode inlet holds
// CO and CH4 without CO2 and H2. Pipes 1 and 2 are the PAFC's anode inlet
// and outlet, 3 and 4 the MCFC's.
struct Plant {
  static constexpr std::int32_t napp = 3, numgeo = 2, nlin = 4, ncomp = 4;
  // The types as post-processing codes them: ten times the TYPE plus the
  // class.
  std::vector<std::int32_t> aptype = {210, 210, 100}, apnum = {3, 7, 9}, geono = {7, 3};
  std::vector<double> apdat = std::vector<double>(50 * napp, kNotGiven);
  std::vector<std::int32_t> geoint = std::vector<std::int32_t>(5 * numgeo, kNotGivenInt);
  std::vector<double> georea = std::vector<double>(10 * numgeo, kNotGiven);
  std::vector<std::int32_t> pipcon = {3, 1, 3, 2,  // from
                                      1, 3, 2, 3,  // to
                                      1, 2, 1, 2,  // start code
                                      2, 1, 2, 1};
  std::vector<double> pipp = {1.0, 1.0, 3.0, 3.0, 1.0, 1.0, 3.0, 3.0};
  std::vector<double> pipcmp = std::vector<double>((nlin + 7) * ncomp, 0.0);
  std::vector<SpeciesName> compnm = {SpeciesName("H2"), SpeciesName("CO"), SpeciesName("CH4"), SpeciesName("H2O")};

  Plant() {
    // PAFC: 0.7 V, 2000 A/m2, 50 m2, 1.5e-5 ohm m2, one cell, co-flow.
    cell(3, 7, 0, 1, {1.5e-5, 0.7, 0.000916, 2000.0, 50.0});
    item(1, "POWER") = 70.0, item(1, "DCAC") = 1.0, item(1, "PFCELL") = 1.2, item(1, "TFCELL") = 200.0;
    item(1, "(UFL)") = 0.8, item(1, "(UOX)") = 0.5, item(1, "(UC)") = 0.0;
    // MCFC-IIR: four cells of 50 m2 in series, counter-flow.
    cell(7, 5, 1, 4, {2e-5, 0.8, 0.000916, 1500.0, 200.0});
    item(2, "POWER") = 95.0, item(2, "DCAC") = 0.95, item(2, "TFCELL") = 650.0;
    item(2, "IPUFL") = 2.0, item(2, "IPUOX") = 5.0, item(2, "UFL") = 0.75, item(2, "UOX") = 0.3;
    item(2, "(UFL)") = 0.3, item(2, "(UOX)") = 0.25, item(2, "(UC)") = 0.5;
    item(2, "ICCUFL") = 1.0, item(2, "UFLALL") = 0.375;
    frac(1, 1) = 1.0;                   // H2
    frac(2, 1) = 0.6, frac(2, 4) = 0.4;  // H2 and H2O
    frac(3, 2) = 0.5, frac(3, 3) = 0.5;  // CO and CH4
    frac(4, 1) = 1.0;
  }
  double& item(std::int32_t position, std::string_view name) {
    int slot = 0;
    for (const auto& [n, s] : kSlots)
      if (n == name) slot = s;
    return apdat[static_cast<std::size_t>((slot - 1) * napp + position - 1)];
  }
  double& frac(std::int32_t k, std::int32_t c) { return pipcmp[static_cast<std::size_t>((c - 1) * (nlin + 7) + k - 1)]; }
  void cell(std::int32_t no, std::int32_t kind, std::int32_t flow, std::int32_t ncell,
            std::initializer_list<double> reals) {
    const std::int32_t g = no == 7 ? 1 : 2;
    geoint[static_cast<std::size_t>(g - 1)] = kind;
    geoint[static_cast<std::size_t>(numgeo + g - 1)] = flow;
    geoint[static_cast<std::size_t>(3 * numgeo + g - 1)] = ncell;
    std::int32_t k = 0;
    for (double v : reals) georea[static_cast<std::size_t>(k++ * numgeo + g - 1)] = v;
  }
  FuelCellTableData data() const {
    return {.type = ty::kFuelCell, .napp = napp, .numgeo = numgeo, .nlin = nlin, .ncomp = ncomp,
            .aptype = aptype, .apnum = apnum, .apdat = apdat, .geono = geono, .geoint = geoint,
            .georea = georea, .pipcon = pipcon, .pipp = pipp, .pipcmp = pipcmp, .compnm = compnm};
  }
  static constexpr std::pair<std::string_view, int> kSlots[] = {
      {"POWER", item_slot(ty::kFuelCell, "POWER")},   {"DCAC", item_slot(ty::kFuelCell, "DCAC")},
      {"PFCELL", item_slot(ty::kFuelCell, "PFCELL")}, {"TFCELL", item_slot(ty::kFuelCell, "TFCELL")},
      {"(UFL)", item_slot(ty::kFuelCell, "(UFL)")},   {"(UOX)", item_slot(ty::kFuelCell, "(UOX)")},
      {"(UC)", item_slot(ty::kFuelCell, "(UC)")},     {"IPUFL", item_slot(ty::kFuelCell, "IPUFL")},
      {"IPUOX", item_slot(ty::kFuelCell, "IPUOX")},   {"UFL", item_slot(ty::kFuelCell, "UFL")},
      {"UOX", item_slot(ty::kFuelCell, "UOX")},       {"ICCUFL", item_slot(ty::kFuelCell, "ICCUFL")},
      {"UFLALL", item_slot(ty::kFuelCell, "UFLALL")}};
};

// Values by hand: PAFC power density 0.7 * 2000 / 1000 = 1.4 kW/m2, one
// cell of 50 m2; MCFC 1.2 kW/m2, 200 m2 / 4 cells = 50 m2 each, stack
// voltage 4 * 0.8 = 3.2 V, current 1500 * 50 = 75000 A, DC power
// 95 / 0.95 = 100 kW; user-defined utilisation per pass 0.3 * 0.75 /
// 0.375 = 0.6. Safety factors: no CO or CH4 gives e^10 = 22026.47, CO and
// CH4 without CO2 and H2 give e^-1 = 0.37.
TEST_F(FuelCellTable, TwoCellsUnderOneHeading) {
  const Plant plant;
  OUTFCEL(plant.data());
  const std::vector<std::string> expected = {
      "",
      "",
      "",
      " DATA FOR FUEL CELLS  ",
      " ===================  ",
      "",
      " FUEL CELL: APPARATUS NR.  3",
      "",
      " TYPE : PAFC    /  REFORMING : EXTERNAL         /  FLOW : CO-FLOW     ",
      "",
      " CELL",
      " ---- ",
      " VOLTAGE/CELL         =     0.7000       [V]",
      " CURRENT DENSITY      =  2000.00         [A/m2]",
      " CELLAREA/CELL        =    50.00         [m2]",
      " CELLRESISTANCE       =     0.00001500   [ohm m2]                    ( = 0.15 [ohm cm2])",
      " POWER DENSITY        =     1.4000       [kW/m2]",
      "",
      " STACK",
      " ----- ",
      " AC-POWER             =      70.0000 [kW]",
      "",
      " FUEL-UTILISATION/PASS    =     0.8000",
      " O2-UTILISATION/PASS      =     0.5000",
      " CO2-UTILISATION/PASS     =     0.0000",
      "",
      " SAFETY FACTORS FOR CARBON DEPOSITION: ",
      "",
      " BOUDOUARD REACTION:     INLET CELL  =       22026.47",
      "                         OUTLET CELL =       22026.47",
      " METHANE DECOMPOSITION : INLET CELL  =       22026.47",
      "                         OUTLET CELL =       22026.47",
      "",
      " FUEL CELL: APPARATUS NR.  7",
      "",
      " TYPE : MCFC    /  REFORMING : INDIRECT INTERNAL/  FLOW : COUNTER-FLOW",
      "",
      " CELL",
      " ---- ",
      " VOLTAGE/CELL         =     0.8000       [V]",
      " CURRENT DENSITY      =  1500.00         [A/m2]",
      " CELLAREA/CELL        =    50.00         [m2]",
      " CELLRESISTANCE       =     0.00002000   [ohm m2]                    ( = 0.20 [ohm cm2])",
      " POWER DENSITY        =     1.2000       [kW/m2]",
      "",
      " STACK",
      " ----- ",
      " STACK VOLTAGE        =     3.20 [V]",
      " CURRENT              = 75000.00 [A]",
      " DC-POWER             =     100.0000 [kW]",
      " AC-POWER             =      95.0000 [kW]",
      "",
      " OVERALL FUEL UTILISATION =     0.7500",
      " FUEL-UTILISATION/PASS    =     0.3000",
      " OVERALL O2-UTILISATION   =     0.3000",
      " O2-UTILISATION/PASS      =     0.2500",
      " CO2-UTILISATION/PASS     =     0.5000",
      "",
      " UTILISATION BASED ON USER DEFINITION",
      " OVERALL FUEL UTILISATION =     0.7500",
      " FUEL-UTILISATION/PASS    =     0.6000",
      "",
      " SAFETY FACTORS FOR CARBON DEPOSITION: ",
      "",
      " BOUDOUARD REACTION:     INLET CELL  =           0.37",
      "                         OUTLET CELL =       22026.47",
      " METHANE DECOMPOSITION : INLET CELL  =           0.37",
      "                         OUTLET CELL =       22026.47",
  };
  EXPECT_EQ(listing(), expected);
}

// The rows of the STACK block by whether DC and AC power differ and
// whether the stack has more than one cell; the MCFC's utilisation rows by
// which utilisations refer to a pipe, and no user block without (UFLALL).
TEST_F(FuelCellTable, StackAndUtilisationRowsByCase) {
  struct Case {
    double dcac;
    std::int32_t ncell;
    bool ipufl, ipuox;
    std::vector<std::string> stack, utilisation;
  };
  const std::string voltage = " STACK VOLTAGE        =     ", dc = " DC-POWER             =     100.0000 [kW]",
                    ac = " AC-POWER             =      95.0000 [kW]";
  const std::string overall_fuel = " OVERALL FUEL UTILISATION =     0.7500",
                    fuel = " FUEL-UTILISATION/PASS    =     0.3000",
                    overall_o2 = " OVERALL O2-UTILISATION   =     0.3000",
                    o2 = " O2-UTILISATION/PASS      =     0.2500", co2 = " CO2-UTILISATION/PASS     =     0.5000";
  const std::vector<Case> cases = {
      {0.95, 1, true, false, {"", " STACK", " ----- ", dc, ac}, {"", overall_fuel, fuel, o2, co2}},
      {1.0, 4, false, true,
       {"", "", " STACK", " ----- ", voltage + "3.20 [V]", " CURRENT              = 75000.00 [A]",
        " AC-POWER             =      95.0000 [kW]"},
       {"", fuel, overall_o2, o2, co2}},
      {1.0, 1, false, false, {"", " STACK", " ----- ", ac}, {"", fuel, o2, co2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ncell);
    fresh_files();
    Plant plant;
    plant.item(2, "DCAC") = c.dcac;
    plant.geoint[3 * Plant::numgeo] = c.ncell;
    if (!c.ipufl) plant.item(2, "IPUFL") = kNotGiven;
    if (!c.ipuox) plant.item(2, "IPUOX") = kNotGiven;
    plant.item(2, "UFLALL") = kNotGiven;
    plant.aptype[0] = 100;  // the PAFC out of the way
    OUTFCEL(plant.data());
    const std::vector<std::string> lines = listing();
    const auto cell = std::find(lines.begin(), lines.end(), " POWER DENSITY        =     1.2000       [kW/m2]");
    ASSERT_NE(cell, lines.end());
    const auto stack = cell + 1, utilisation = stack + static_cast<std::ptrdiff_t>(c.stack.size());
    EXPECT_EQ(std::vector<std::string>(stack, utilisation), c.stack);
    ASSERT_LE(utilisation + static_cast<std::ptrdiff_t>(c.utilisation.size()), lines.end());
    EXPECT_EQ(std::vector<std::string>(utilisation, utilisation + static_cast<std::ptrdiff_t>(c.utilisation.size())),
              c.utilisation);
    EXPECT_EQ(*(utilisation + static_cast<std::ptrdiff_t>(c.utilisation.size()) + 1),
              " SAFETY FACTORS FOR CARBON DEPOSITION: ");
  }
}

// The older model's table of the same two cells: its own kind, reforming
// and flow texts (12 characters; kind 5 reads "INDIRECT INT"), the area as
// given (200 m2 for the MCFC's stack), the stack current
// CDENS ACELL / NCELL = 1500 * 200 / 4 = 75000 A, and no block on the
// user's basis. The PAFC (DCAC 1, one cell) shows only its AC power; its
// hydrogen holds no CO, so the Boudouard factor is e^10 = 22026.47.
TEST_F(FuelCellTable, OlderModelTable) {
  const Plant plant;
  FCRES1(plant.data());
  const std::vector<std::string> safety_hydrogen = {
      "",
      " SAFETY FACTORS FOR CARBON DEPOSITION: ",
      "",
      " BOUDOUARD REACTION:     INLET CELL  =       22026.47",
      "                         OUTLET CELL =       22026.47",
      " METHANE DECOMPOSITION : INLET CELL  =       22026.47",
      "                         OUTLET CELL =       22026.47"};
  std::vector<std::string> expected = {
      "",
      "",
      "",
      " DATA FOR FUEL CELLS  ",
      " ===================  ",
      "",
      " FUEL CELL: APPARATUS NR.  3",
      "",
      " TYPE : PAFC        /  REFORMING : EXTERNAL    /  FLOW : CO-FLOW     ",
      "",
      " CELL",
      " ---- ",
      "",
      " VOLTAGE/CELL         =     0.7000       [V]",
      " CURRENT DENSITY      =  2000.00         [A/m2]",
      " CELLAREA/CELL        =    50.00         [m2]",
      " CELLRESISTANCE       =     0.00001500   [ohm m2]                    ( = 0.15 [ohm cm2])",
      " POWER DENSITY        =     1.4000       [kW/m2]",
      "",
      " STACK ",
      " ----- ",
      "",
      " AC-POWER             =      70.0000     [kW]",
      "",
      " FUEL-UTILISATION/PASS    =     0.8000",
      " O2-UTILISATION/PASS      =     0.5000",
      " CO2-UTILISATION/PASS     =     0.0000"};
  expected.insert(expected.end(), safety_hydrogen.begin(), safety_hydrogen.end());
  const std::vector<std::string> mcfc = {
      "",
      " FUEL CELL: APPARATUS NR.  7",
      "",
      " TYPE : MCFC        /  REFORMING : INDIRECT INT/  FLOW : COUNTERFLOW ",
      "",
      " CELL",
      " ---- ",
      "",
      " VOLTAGE/CELL         =     0.8000       [V]",
      " CURRENT DENSITY      =  1500.00         [A/m2]",
      " CELLAREA/CELL        =   200.00         [m2]",
      " CELLRESISTANCE       =     0.00002000   [ohm m2]                    ( = 0.20 [ohm cm2])",
      " POWER DENSITY        =     1.2000       [kW/m2]",
      "",
      " STACK ",
      " ----- ",
      "",
      " STACK VOLTAGE        =     3.20         [V]",
      " CURRENT              = 75000.00         [A]",
      " DC-POWER             =     100.0000     [kW]",
      " AC-POWER             =      95.0000     [kW]",
      "",
      " OVERALL FUEL UTILISATION =     0.7500",
      " FUEL-UTILISATION/PASS    =     0.3000",
      " OVERALL O2-UTILISATION   =     0.3000",
      " O2-UTILISATION/PASS      =     0.2500",
      " CO2-UTILISATION/PASS     =     0.5000",
      "",
      " SAFETY FACTORS FOR CARBON DEPOSITION: ",
      "",
      " BOUDOUARD REACTION:     INLET CELL  =           0.37",
      "                         OUTLET CELL =       22026.47",
      " METHANE DECOMPOSITION : INLET CELL  =           0.37",
      "                         OUTLET CELL =       22026.47"};
  expected.insert(expected.end(), mcfc.begin(), mcfc.end());
  EXPECT_EQ(listing(), expected);
}

// The older table's STACK rows in the two cases the cells above leave out:
// DC and AC power apart on one cell, and equal on a stack of four.
TEST_F(FuelCellTable, OlderModelStackRows) {
  struct Case {
    double dcac;
    std::int32_t ncell;
    std::vector<std::string> stack;
  };
  const std::vector<Case> cases = {
      {0.95, 1, {" DC-POWER             =     100.0000     [kW]", " AC-POWER             =      95.0000     [kW]"}},
      {1.0, 4,
       {" STACK VOLTAGE        =     3.20         [V]", " CURRENT              = 75000.00         [A]",
        " DC-POWER             =      95.0000     [kW]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ncell);
    fresh_files();
    Plant plant;
    plant.item(2, "DCAC") = c.dcac;
    plant.geoint[3 * Plant::numgeo] = c.ncell;
    plant.aptype[0] = 100;
    FCRES1(plant.data());
    const std::vector<std::string> lines = listing();
    const auto head = std::find(lines.begin(), lines.end(), " STACK ");
    ASSERT_NE(head, lines.end());
    ASSERT_LE(head + 3 + static_cast<std::ptrdiff_t>(c.stack.size()), lines.end());
    EXPECT_EQ(std::vector<std::string>(head + 3, head + 3 + static_cast<std::ptrdiff_t>(c.stack.size())), c.stack);
    EXPECT_EQ(*(head + 3 + static_cast<std::ptrdiff_t>(c.stack.size())), "");
  }
}

}  // namespace
}  // namespace vorcalc
