#include "engine/electrochem/fuel_cell_pass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/apparatus/species_test_fixture.h"
#include "engine/electrochem/fuel_cell_defaults.h"
#include "engine/electrochem/fuel_cell_test_gases.h"
#include "engine/electrochem/fuel_cell_voltage.h"
#include "shared/formats/apparatus.h"
#include "engine/base/counters.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/passkit/run_state.h"

namespace vorcalc::fuel_cell_pass_test {
namespace {

namespace ty = corvane::formats;
using enum testing::CellSpecies;
using enum FuelCellGeo::Real;
using FuelCellPass = testing::SpeciesTest;
using Lines = std::vector<std::string>;

consteval int slot(std::string_view name) { return item_slot(ty::kFuelCell, name); }

constexpr double kTwoFaraday = 192969.2;  // C/mol

// One fuel cell (position 1, number 10) as the composition stage leaves it
// for its pass: an SOFC-ER at 800 C and 1 bar, design (0.8 V, 3000 A/m2),
// fed with 97 % hydrogen and 3 % water on pipe 1 (anode inlet, code 2) and
// air on pipe 2 (cathode inlet); pipe 4 is the anode outlet (code 2), pipe
// 5 the cathode outlet. Pipes 3 and 6 are the cooling stream's when the
// case connects them. Both inlets are known at 700 C; the outlets' pressures
// are known. Utilisations UFL 0.8 and UOX 0.25 per pass.
//
// By hand: the anode gas needs D = 0.97 O atoms per mole; 0.5 D U = 0.388
// mol O2 per mole of anode gas is converted, so with UOX 0.25 the cathode
// takes S = 0.388 / 0.21 / 0.25 = 7.39047619 moles of air per mole of
// anode gas and leaves with 1 - 0.388 / S = 0.9475 moles per mole of air;
// the anode outlet keeps its moles (0.194 H2, 0.806 H2O).
struct Cell : testing::ReactingPlant {
  static constexpr double kS = 0.388 / 0.21 / 0.25, kRmk = 0.9475;
  std::vector<std::int32_t> geono{10}, geoint{1, 0, 0, 1, 0};
  std::vector<double> georea = std::vector<double>(10, kNotGiven);
  std::int32_t status = 99;
  bool last = false;

  Cell()
      : ReactingPlant(3, 3, 21, 12,
                      {"H2", "CH4", "H2S", "H2O", "CO", "CO2", "N2", "AR", "HCL", "C(S)", "SO2", "O2"}) {
    pipe(1, 2, 1, 1, 2);
    pipe(2, 2, 1, 1, 3);
    pipe(3, 2, 3);
    pipe(4, 1, 3, 2, 1);
    pipe(5, 1, 3, 3, 1);
    pipe(6, 2, 3);
    APEQCD[0] = 2;
    iteration = 1;
    geo(kVcell) = 0.8, geo(kCdens) = 3000.0, geo(kElecth) = 0.000916;
    const std::pair<int, double> items[] = {
        {slot("TFCELL"), 800.0}, {slot("PFCELL"), 1.0}, {slot("DCAC"), 1.0},
                           {slot("DELEP"), 0.0}, {slot("(UFL)"), 0.8}, {slot("UOX"), 0.25}, {slot("(UOX)"), 0.25},
                           {slot("RMA1"), 1.0}, {slot("RMA2"), 1.0}, {slot("OFRAT"), kS}, {slot("RMK"), kRmk},
                           {slot("IMEQ"), 1.0}, {slot("IEEQ"), 1.0}, {slot("TH2OOS"), 0.0}, {slot("XSHIFT"), 0.0},
                           {slot("V_OVER"), 0.05}, {slot("R_OHM"), 3e-6}};
    for (auto [k, v] : items) item(k) = v;
    gas(1, {{H2, 0.97}, {H2O, 0.03}});
    gas(2, {{O2, 0.21}, {N2, 0.79}});
    gas(4, {{H2, 0.194}, {H2O, 0.806}});
    gas(5, {{O2, (0.21 - 0.388 / kS) / kRmk}, {N2, 0.79 / kRmk}});
    entry_from(1);
    inlet(1, 1.0, 700.0);
    inlet(2, 1.0, 700.0);
    for (std::int32_t k : {4, 5}) known_p(k, 1, 1.0);
    PIPMFL[0] = 0.02;
  }

  double& geo(std::int32_t k) { return georea[static_cast<std::size_t>(k - 1)]; }
  // The mole fraction of species s in pipe k.
  double& y(std::int32_t k, std::size_t s) { return frac(k, static_cast<std::int32_t>(s) + 1); }
  void gas(std::int32_t k, std::initializer_list<std::pair<std::size_t, double>> x) {
    for (std::int32_t c = 1; c <= maxcom; ++c) frac(k, c) = 0.0;
    for (auto [s, v] : x) y(k, s) = v;
    MIXMM(k, PIPCMP, CMPIDX, nlin, ncomp, PIPMM);
  }
  // The anode gas for the reaction: the anode inlet's, as without reforming.
  void entry_from(std::int32_t k) {
    for (std::int32_t c = 1; c <= ncomp; ++c) reacmp[static_cast<std::size_t>(c - 1)] = frac(k, c);
  }
  double enthalpy(std::int32_t k, double p, double T, std::int32_t row = 0) {
    PassData d = pass();
    std::int32_t r = row == 0 ? k : row;
    return HPTMED(p, T, 1.0, MEDCOD[static_cast<std::size_t>(k - 1)], r, composition_of(d));
  }
  // Inlet k known at its end, at both ends for the pressure.
  void inlet(std::int32_t k, double pressure, double temperature) {
    known_p(k, 1, pressure);
    known_p(k, 2, pressure);
    T(k, 2) = temperature;
    kt(k, 2) = 2;
    known_h(k, 2, enthalpy(k, pressure, temperature));
  }
  void cooled() {
    pipe(3, 2, 1);
    pipe(6, 1, 3);
    APSID1[0] = 6;
    APSID1[static_cast<std::size_t>(napp)] = 3;
    MEDCOD[2] = MEDCOD[5] = -1.0;
    for (std::int32_t k : {3, 6})
      for (std::int32_t j : {1, 2}) known_p(k, j, 5.0);
  }
  double M(std::int32_t k) const { return PIPMM[static_cast<std::size_t>(k - 1)]; }
  double row(std::int32_t r, std::int32_t k) const {
    return EQBASE.value(r, k);
  }
  double rhs(std::int32_t r) const { return EQBRHS[static_cast<std::size_t>(r - 1)]; }

  // The pass data with the cell's &GEODAT row.
  PassData cell_data() {
    PassData d = pass();
    d.EPS = 1e-5;
    d.LAST = last;
    d.NUMGEO = 1;
    d.GEONO = geono;
    d.GEOINT = geoint;
    d.GEOREA = georea;
    return d;
  }
  void run() {
    PassData d = cell_data();
    CALFCEL2(1, status, d);
  }
};

// The fuel flow of current I (A) at U = 0.8 and D = 0.97, kg/s.
double fuel_flow(double I, double M) { return I / (kTwoFaraday * 0.97 * 0.8) * M; }

struct Case {
  const char* what;
  std::function<void(Cell&)> setup;
  std::int32_t status;
  std::function<void(Cell&, const Lines&)> check;  // with the message file
  Lines messages;  // the message file, exactly (none for most cases)
  std::int32_t errors = 0, warnings = 0;
};

TEST_F(FuelCellPass, SidesOperatingPointBalanceAndRows) {
  const Case cases[] = {
      {"a design POWER of 2 MW with DCAC 0.95 works with 2105.26 kW and reports 2000 kW",
       [](Cell& c) {
         c.item(slot("POWER")) = 2.0, c.item(slot("DCAC")) = 0.95;
         c.last = true;
       },
       0,
       [](Cell& c, const Lines&) {
         // I = 1000 P / V = 2105263.16 W / 0.8 V = 2631578.9 A.
         EXPECT_NEAR(c.rhs(3), fuel_flow(2631578.947, c.M(1)), 1e-9);
         EXPECT_NEAR(c.item(slot("POWER")), 2000.0, 1e-9);
         EXPECT_NEAR(c.geo(kAcell), 2631578.947 / 3000.0, 1e-3);
         EXPECT_GT(c.geo(kRcell), 0.0);
       },
       {}},
      {"with EEQCOD 1 a cathode without its pressures leaves the pass at 8",
       [](Cell& c) {
         c.APEQCD[0] = 1;
         c.item(slot("TOUTPS")) = 800.0;
         c.kp(2, 1) = c.kp(2, 2) = 0;
       },
       8,
       [](Cell& c, const Lines&) {
         EXPECT_EQ(c.kt(5, 1), 0);
         EXPECT_EQ(c.row(1, 1), 0.0);
       },
       {}},
      {"with EEQCOD 1 and no outlet temperature the gas sides stay at 7",
       [](Cell& c) { c.APEQCD[0] = 1; }, 7,
       [](Cell& c, const Lines&) {
         EXPECT_EQ(c.kt(4, 1), 0);
         EXPECT_EQ(c.row(1, 1), 0.0);
       },
       {}},
      {"a carbonate cell short of cathode CO2 raises its ratio and lowers its outlet temperature",
       [](Cell& c) {
         c.geoint[0] = 4;
         c.APEQCD[0] = 1;
         c.item(slot("TOUTPS")) = 650.0, c.item(slot("TFCELL")) = 650.0;
         c.gas(2, {{O2, 0.2}, {CO2, 0.01}, {N2, 0.79}});
         c.inlet(1, 1.0, 500.0);
         c.inlet(2, 1.0, 500.0);
       },
       0,
       [](Cell& c, const Lines& m) {
         // The ratio becomes U D / x_CO2 / 0.95: 0.0095 CO2 and 0.00475 O2
         // leave each mole of cathode gas.
         const double total = 1.0 - 0.0095 - 0.00475;
         EXPECT_NEAR(c.y(5, CO2), 0.0005 / total, 1e-12);
         EXPECT_NEAR(c.y(5, O2), (0.2 - 0.00475) / total, 1e-12);
         ASSERT_EQ(m.size(), 5u);
         EXPECT_EQ(m[1], " 21.70 WARNING ---> FUEL CELL (APPARATUS NO.  10).");
         EXPECT_EQ(m[2], "                    TEMPERATURE AT OUTLET TOO HIGH, RESULTING IN SHORTAGE");
         EXPECT_EQ(m[3].substr(0, 57), "                    OF CO2 OR O2.  TEMPERATURE LOWERED TO");
         EXPECT_LT(std::stod(m[3].substr(57)), 650.0);
       },
       {}, 0, 1},
      {"an SPFC with a large water drag gets a negative cathode flow and the inlet's water",
       [](Cell& c) {
         c.geoint[0] = 8;
         c.APEQCD[0] = 1;
         c.geo(kCdDes) = 3000.0;
         c.item(slot("TOUTPS")) = 80.0, c.item(slot("TFCELL")) = 80.0, c.item(slot("TH2OOS")) = 5.0;
         // More heat lost than the cell gives off: a heat deficit.
         c.item(slot("DELE")) = 5000.0;
         c.gas(2, {{O2, 0.2}, {H2O, 0.02}, {N2, 0.78}});
         c.inlet(1, 1.0, 80.0);
         c.inlet(2, 1.0, 25.0);
       },
       0,
       [](Cell& c, const Lines&) {
         // Nitrogen passes untouched: the oxygen left per mole of nitrogen
         // gives the oxygen atoms c taken up per mole of cathode gas, and
         // with them the moles after the cell, 1 - c/2 + c + 2 c TH2OOS.
         // The water fraction of those is then replaced by the inlet's.
         const double c_O = 2.0 * (0.2 - 0.78 * c.y(5, O2) / c.y(5, N2));
         EXPECT_NEAR(c.y(5, H2O) / c.y(5, N2), 0.02 * (1.0 + 10.5 * c_O) / 0.78, 1e-12);
       },
       {"", " 21.71 WARNING ---> FUEL CELL (APPARATUS NO.  10).",
        "                    (SPFC WITHOUT COOLING CYCLE, ENERGY BALANCE USED TO",
        "                    CALCULATE THE MASS FLOW THROUGH THE CATHODE)",
        "                    NEGATIVE CATHODE FLOW CALCULATED!",
        "                    THIS IS PROBABLY CAUSED BY A HEAT DEFICIT.",
        "                    A LOT OF ENERGY IS NEEDED TO HEAT THE WATER THAT IS",
        "                    TRANSPORTED FROM ANODE TO CATHODE.",
        "                    ONE WAY TO FIND OUT HOW MUCH IS NEEDED, IS TO USE A",
        "                    COOLING CYCLE. THIS CYCLE WILL HAVE A NEGATIVE MASS FLOW",
        "                    IF THERE IS A HEAT DEFICIT."},
       0, 1},
      {"the mass rows: anode, cathode with (UOX), then the fixed fuel flow",
       [](Cell& c) {
         c.item(slot("POWER")) = 2.0;
         c.item(slot("IMEQ")) = 2.0;
       },
       0,
       [](Cell& c, const Lines&) {
         EXPECT_NEAR(c.row(2, 1), c.M(4) / c.M(1), 1e-12);
         EXPECT_EQ(c.row(2, 4), -1.0);
         EXPECT_NEAR(c.row(3, 2), Cell::kRmk * c.M(5) / c.M(2), 1e-12);
         EXPECT_EQ(c.row(3, 5), -1.0);
         EXPECT_EQ(c.row(4, 1), 1.0);
         EXPECT_NEAR(c.rhs(4), fuel_flow(2e6 / 0.8, c.M(1)), 1e-9);
       },
       {}},
      {"without (UOX) the fixed fuel flow follows the anode row",
       [](Cell& c) {
         c.item(slot("POWER")) = 2.0;
         c.item(slot("(UOX)")) = kNotGiven;
       },
       0,
       [](Cell& c, const Lines&) {
         EXPECT_EQ(c.row(2, 2), 0.0);
         EXPECT_EQ(c.row(2, 1), 1.0);
         EXPECT_NEAR(c.rhs(2), fuel_flow(2e6 / 0.8, c.M(1)), 1e-9);
       },
       {}},
      {"the first iteration without ESTMFL works on 0.1 mol/s",
       [](Cell& c) {
         c.iteration = 0;
         c.last = true;
       },
       0,
       [](Cell& c, const Lines&) {
         // I = 2 F D U n_a = 192969.2 x 0.97 x 0.8 x 0.1 = 14974.41 A.
         EXPECT_NEAR(c.item(slot("POWER")), 0.8 * 14974.41 / 1000.0, 1e-5);
         EXPECT_NEAR(c.geo(kAcell), 14974.41 / 3000.0, 1e-5);
       },
       {}},
      {"the first iteration with ESTMFL works on its molar flow",
       [](Cell& c) {
         c.iteration = 0;
         c.last = true;
         c.item(slot("ESTMFL")) = 0.05;
       },
       0,
       [](Cell& c, const Lines&) {
         EXPECT_NEAR(c.geo(kAcell), kTwoFaraday * 0.97 * 0.8 * 0.05 / c.M(1) / 3000.0, 1e-9);
       },
       {}},
      {"in the start-up iterations the fuel flow follows from 1000 P / ESTVLT",
       [](Cell& c) {
         c.geo(kAcell) = 1000.0, c.geo(kRcell) = 5e-5, c.geo(kEstvlt) = 0.7;
         c.geoint[2] = 5;
         c.iteration = 0;
         c.item(slot("POWER")) = 1.0;
       },
       0, [](Cell& c, const Lines&) { EXPECT_NEAR(c.rhs(3), fuel_flow(1e6 / 0.7, c.M(1)), 1e-9); }, {}},
      {"a carbonate cell with ACELL and CDENS but no RCELL takes the correlation's resistance",
       [](Cell& c) {
         c.geoint[0] = 4;
         c.item(slot("TFCELL")) = 650.0;
         c.geo(kAcell) = 1000.0, c.geo(kVcell) = kNotGiven;
         c.gas(2, {{O2, 0.15}, {CO2, 0.3}, {H2O, 0.05}, {N2, 0.5}});
         c.last = true;
       },
       0,
       [](Cell& c, const Lines&) {
         const std::vector<double> anode(c.reacmp.begin(), c.reacmp.end());
         std::vector<double> cathode(12);
         for (std::int32_t k = 1; k <= 12; ++k) cathode[static_cast<std::size_t>(k - 1)] = c.frac(2, k);
         EXPECT_DOUBLE_EQ(c.geo(kRcell),
                          FCRMCF(10, 1.0, 650.0, 12, c.COMPNM, anode, cathode, 0.000916));
         // 3000 A/m2 over 1000 m2 at the cell voltage found.
         EXPECT_GT(c.geo(kVcell), 0.5);
         EXPECT_LT(c.geo(kVcell), 1.1);
         EXPECT_NEAR(c.item(slot("POWER")), 3000.0 * c.geo(kVcell), 1e-6);
         EXPECT_NEAR(c.rhs(3), fuel_flow(3e6, c.M(1)), 1e-9);
       },
       {}},
      {"a cooling stream with EEQCOD 1 puts P + DELE on the energy row",
       [](Cell& c) {
         c.cooled();
         c.APEQCD[0] = 1;
         c.item(slot("TOUTPS")) = 800.0;
         c.item(slot("TIN1")) = 60.0, c.item(slot("TOUT1")) = 80.0;
         c.item(slot("POWER")) = 0.5, c.item(slot("DELE")) = 20.0;
       },
       0, [](Cell& c, const Lines&) { EXPECT_NEAR(c.EQRHS[0], 520.0, 1e-9); }, {}},
      {"with EEQCOD 2 both outlets leave at the mixing temperature and the balance closes",
       [](Cell& c) {
         c.item(slot("POWER")) = 2.0;
         c.last = true;
       },
       0,
       [](Cell& c, const Lines&) {
         EXPECT_EQ(c.T(4, 1), c.T(5, 1));
         // (UOX) = 0.5 D U / x_O2 / OFRAT, the given 0.25.
         EXPECT_NEAR(c.item(slot("(UOX)")), 0.25, 1e-12);
         const double m_ai = fuel_flow(2e6 / 0.8, c.M(1)), m_ci = m_ai * Cell::kS * c.M(2) / c.M(1);
         const double m_ao = m_ai * c.M(4) / c.M(1), m_co = Cell::kRmk * m_ci * c.M(5) / c.M(2);
         const double in = m_ai * c.h(1, 2) + m_ci * c.h(2, 2), out = m_ao * c.h(4, 1) + m_co * c.h(5, 1);
         EXPECT_NEAR(in - out, 2000.0, 1e-4 * std::fabs(in));
       },
       {}},
      {"a cathode inlet already at the outlet temperature keeps its start flow",
       [](Cell& c) {
         c.APEQCD[0] = 1;
         c.item(slot("TOUTPS")) = 700.0;
         c.item(slot("POWER")) = 2.0;
         c.last = true;
       },
       0,
       [](Cell& c, const Lines&) {
         // m_ci = m_ai OFRAT M_ci / M_ai: the ratio and so (UOX) stay.
         EXPECT_NEAR(c.item(slot("(UOX)")), 0.25, 1e-12);
         EXPECT_NEAR(c.T(4, 1), 700.0, 1e-9);
       },
       {}},
      {"a cell without its &GEODAT row is reported",
       [](Cell& c) { c.geono[0] = 11; }, 0, [](Cell&, const Lines&) {},
       {"", " 21.72  ERROR  ---> FUEL CELL (APPARATUS NO.  10).",
        "                    NO GEOMETRICAL DATA (&GEODAT) OR NO ENTRY IN THE TABLE",
        "                    OF CHEMICAL EQUILIBRIA FOUND: THE CELL CANNOT BE CALCULATED."},
       1},
      {"a cell without its entry in the table of chemical equilibria is reported",
       [](Cell& c) { c.reacls[0] = 11; }, 0, [](Cell&, const Lines&) {},
       {"", " 21.72  ERROR  ---> FUEL CELL (APPARATUS NO.  10).",
        "                    NO GEOMETRICAL DATA (&GEODAT) OR NO ENTRY IN THE TABLE",
        "                    OF CHEMICAL EQUILIBRIA FOUND: THE CELL CANNOT BE CALCULATED."},
       1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    fresh_files();
    RSTCNT();
    Cell c;
    k.setup(c);
    c.run();
    EXPECT_EQ(c.status, k.status);
    const Lines m = messages();
    k.check(c, m);
    // The carbonate case's message holds a computed temperature: its check
    // reads it.
    if (k.warnings == 0 || !k.messages.empty()) {
      EXPECT_EQ(m, k.messages);
    }
    EXPECT_EQ(ERRCOUNT, k.errors);
    EXPECT_EQ(WRNCOUNT, k.warnings);
  }
}

// The values a final call writes back are restored for the next
// evaluation; other apparatus keep theirs.
TEST_F(FuelCellPass, GivenValuesComeBackForTheNextEvaluation) {
  Cell c;
  c.APTYPE[1] = ty::kNode;
  c.item(slot("POWER")) = 2.0;
  const std::size_t node_slot = static_cast<std::size_t>(slot("POWER") - 1) * 3 + 1;
  c.APDAT[node_slot] = 7.0;
  PassData d = c.cell_data();
  RUNST = RunState{};
  keep_fuel_cell_inputs(d, d, d.NUMGEO);
  c.last = true;
  c.run();
  ASSERT_EQ(c.status, 0);
  ASSERT_NEAR(c.item(slot("POWER")), 2000.0, 1e-9);
  ASSERT_TRUE(ISDEF(c.geo(kAcell)));
  c.APDAT[node_slot] = 8.0;
  restore_fuel_cell_inputs(d, d, d.NUMGEO);
  EXPECT_EQ(c.item(slot("POWER")), 2.0);
  EXPECT_EQ(c.item(slot("(UOX)")), 0.25);
  EXPECT_EQ(c.geo(kVcell), 0.8);
  EXPECT_EQ(c.geo(kCdens), 3000.0);
  EXPECT_FALSE(ISDEF(c.geo(kAcell)));
  EXPECT_FALSE(ISDEF(c.geo(kRcell)));
  EXPECT_EQ(c.APDAT[node_slot], 8.0);
  RUNST = RunState{};
}

}  // namespace
}  // namespace vorcalc::fuel_cell_pass_test
