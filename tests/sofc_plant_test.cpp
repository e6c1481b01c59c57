// examples/sofc-plant: a solid-oxide fuel cell at 800 C and 1 bar, 3000
// A/m2 over 1000 m2, fed with humidified hydrogen (97 % H2, 3 % H2O) and
// air, UFL 0.8 and UOX 0.25 per pass, its outlets at the adiabatic mixing
// temperature (EEQCOD 2). The hand calculation of the example's README:
//
//   current            I = 3000 x 1000                      = 3.0e6 A
//   fuel               I / (2F D U) = 3.0e6 / (192969.2 x 0.97 x 0.8)
//                                                           = 20.03418 mol/s
//                      x 0.002495862 kg/mol                 = 0.05000255 kg/s
//   air                0.388 / 0.21 / 0.25 = 7.390476 mol per mol of fuel
//                      148.0621 mol/s x 0.028850334 kg/mol  = 4.27164 kg/s
//   oxygen carried     0.388 x 20.03418 = 7.77326 mol/s     = 0.248735 kg/s
//   cell voltage       0.79204 V at 3000 A/m2 (the cell model's reference
//                      script, engine/electrochem/fuel_cell_voltage_reference.py)
//   power density      2376.1 W/m2, stack power 2376.1 kW
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/plant_listing.h"

namespace {

using corvane::end_to_end::PipeRow;
using corvane::end_to_end::Plant;

constexpr double kFuel = 0.05000255, kAir = 4.271642, kOxygen = 0.2487350;  // kg/s
constexpr double kVoltage = 0.79204, kPowerDensity = 2376.1, kPower = 2376.1;  // V, W/m2, kW
constexpr double kMolarFuel = 0.002495862;  // kg/mol
constexpr double kEps = 1e-4;  // the data set's &CYCLE EPS (its default)

// The listing's block of the cell: 0.7919 V (the cell model's reference
// 0.79204 V, 0.014 % apart), 2.3758 kW/m2 and 2375.88 kW against 2376.1
// by hand; no carbon-forming reactant anywhere (e^10 for each factor).
const std::vector<std::string> kBlock = {
    " DATA FOR FUEL CELLS  ",
    " ===================  ",
    "",
    " FUEL CELL: APPARATUS NR.  3",
    "",
    " TYPE : SOFC    /  REFORMING : EXTERNAL         /  FLOW : CO-FLOW     ",
    "",
    " CELL",
    " ---- ",
    " VOLTAGE/CELL         =     0.7919       [V]",
    " CURRENT DENSITY      =  3000.00         [A/m2]",
    " CELLAREA/CELL        =  1000.00         [m2]",
    " CELLRESISTANCE       =     0.00005000   [ohm m2]                    ( = 0.50 [ohm cm2])",
    " POWER DENSITY        =     2.3758       [kW/m2]",
    "",
    " STACK",
    " ----- ",
    " AC-POWER             =    2375.8773 [kW]",
    "",
    " FUEL-UTILISATION/PASS    =     0.8000",
    " O2-UTILISATION/PASS      =     0.2500",
    " CO2-UTILISATION/PASS     =     0.0000",
    "",
    " SAFETY FACTORS FOR CARBON DEPOSITION: ",
    "",
    " BOUDOUARD REACTION:     INLET CELL  =       22026.47",
    "                         OUTLET CELL =       22026.47",
    " METHANE DECOMPOSITION : INLET CELL  =       22026.47",
    "                         OUTLET CELL =       22026.47",
};

struct SofcPlant : Plant {
  std::vector<PipeRow> p;

  void run_case(const std::string& data_set) {
    write("INFILE1", data_set);
    ASSERT_EQ(run("-s"), 0);
    ASSERT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    EXPECT_EQ(errors(), std::vector<std::string>{});
    p = pipes();
    ASSERT_EQ(p.size(), 5u);
  }
  // The lines of the listing's block "DATA FOR FUEL CELLS", from its title
  // to its last line before the next table.
  std::vector<std::string> fuel_cell_block() const {
    std::vector<std::string> out;
    for (const std::string& l : lines("OUTFIL1")) {
      if (l == " DATA FOR FUEL CELLS  ") out.push_back(l);
      else if (!out.empty() && (l.starts_with("1") || l.find("=====") != std::string::npos) && out.size() > 2) break;
      else if (!out.empty()) out.push_back(l);
    }
    return out;
  }
  // The number after "=" on the block's line that starts with `label`.
  double cell_value(const std::string& label) const {
    for (const std::string& l : fuel_cell_block())
      if (l.starts_with(label)) return std::stod(l.substr(l.find('=') + 1));
    ADD_FAILURE() << "no line " << label;
    return NAN;
  }
  // From the export, by pipe: the mole fractions, and the mass (kg/s) and
  // molar (kmol/s) flows, with all their digits.
  struct Exported {
    std::map<std::string, double> x;
    double m = 0.0, mole = 0.0;
  };
  std::map<int, Exported> exported() const {
    std::map<int, Exported> out;
    for (const std::string& l : lines("OUTFIL4")) {
      std::vector<std::string> f;
      std::stringstream in(l);
      for (std::string cell; std::getline(in, cell, ',');) f.push_back(cell);
      if (f.size() < 7) continue;
      if (f[2].size() == 8) {
        for (std::size_t k = 2; k + 1 < f.size() && f[k].size() == 8; k += 2)
          out[std::stoi(f[0])].x[f[k].substr(0, f[k].find(' '))] = std::stod(f[k + 1]);
      } else if (f[1].find_first_not_of(" 0123456789") == std::string::npos) {
        Exported& e = out[std::stoi(f[0])];
        e.m = std::stod(f[5]);
        e.mole = std::stod(f[6]);
      }
    }
    return out;
  }
  // The enthalpy flows in less out, kW: the exported flows times the
  // listed enthalpies.
  double balance() const {
    std::map<int, Exported> e = exported();
    return e[1].m * p[1].h_end + e[2].m * p[2].h_end - e[3].m * p[3].h - e[4].m * p[4].h;
  }
};

TEST_F(SofcPlant, TheCellAgainstTheHandCalculation) {
  copy_example("sofc-plant");
  run_case(text("INFILE1"));
  // Fuel and air from the cell's rows, the oxygen carried across.
  std::map<int, Exported> e = exported();
  EXPECT_NEAR(e[1].m, kFuel, 1e-6 * kFuel);
  EXPECT_NEAR(e[2].m, kAir, 1e-6 * kAir);
  EXPECT_NEAR(e[3].m, kFuel + kOxygen, 1e-6 * (kFuel + kOxygen));
  EXPECT_NEAR(e[4].m, kAir - kOxygen, 1e-6 * kAir);
  // Both outlets at the adiabatic mixing temperature.
  EXPECT_EQ(p[3].t, p[4].t);

  // The elements H, O and N close, each within EPS.
  for (const auto& [element, atoms] :
       std::map<std::string, std::map<std::string, double>>{{"H", {{"H2", 2.0}, {"H2O", 2.0}}},
                                                           {"O", {{"H2O", 1.0}, {"O2", 2.0}}},
                                                           {"N", {{"N2", 2.0}}}}) {
    SCOPED_TRACE(element);
    const auto flow = [&](int k) {
      double n = 0.0;
      for (const auto& [species, count] : atoms) n += e[k].mole * e[k].x[species] * count;
      return n;
    };
    const double in = flow(1) + flow(2);
    EXPECT_NEAR(flow(3) + flow(4), in, kEps * in);
  }
  // The gases the hand calculation expects.
  EXPECT_NEAR(e[3].x["H2"], 0.194, 1e-8);
  EXPECT_NEAR(e[4].x["O2"], 0.1575 / 0.9475, 1e-8);

  // The cell: voltage, power density and power within 0.2 % of the cell
  // model's independent reference; the energy balance closes on the power.
  EXPECT_NEAR(cell_value(" VOLTAGE/CELL"), kVoltage, 0.002 * kVoltage);
  EXPECT_NEAR(cell_value(" POWER DENSITY"), kPowerDensity / 1000.0, 0.002 * kPowerDensity / 1000.0);
  const double power = cell_value(" AC-POWER");
  EXPECT_NEAR(power, kPower, 0.002 * kPower);
  EXPECT_NEAR(balance(), power, kEps * power);
  // The fuel flow is the current's: I / (2 F D U) M.
  EXPECT_NEAR(e[1].m, cell_value(" CURRENT DENSITY") * 1000.0 / (192969.2 * 0.97 * 0.8) * kMolarFuel, 1e-6 * kFuel);
  EXPECT_EQ(cell_value(" O2-UTILISATION/PASS"), 0.25);
  EXPECT_EQ(fuel_cell_block(), kBlock);
}

// The same cell with its outlets at TOUTPS and its energy balance in the
// system's equations: no UOX fixes the air, the balance does. With
// m_co = m_air + m_fuel - m_ao,
//   m_air = (m_fuel h_1 - m_ao h_3 - (m_fuel - m_ao) h_4 - P) / (h_4 - h_2)
// from the listing's enthalpies.
TEST_F(SofcPlant, AFixedOutletTemperatureSetsTheAirFlow) {
  copy_example("sofc-plant");
  std::string data = text("INFILE1");
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"EEQCOD=2, ", "EEQCOD=1, TOUTPS=850.0, "},
                                 {"UOX=0.25, ", "ESTMFL=0.05, ESTMOX=5.0, "}}) {
    const std::size_t at = data.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    data.replace(at, from.size(), to);
  }
  run_case(data);
  std::map<int, Exported> e = exported();
  EXPECT_NEAR(e[1].m, kFuel, 1e-6 * kFuel);
  EXPECT_NEAR(p[3].t, 850.0, 1e-9);
  EXPECT_NEAR(p[4].t, 850.0, 1e-9);
  const double P = cell_value(" AC-POWER");
  const double m_air =
      (e[1].m * p[1].h_end - e[3].m * p[3].h - (e[1].m - e[3].m) * p[4].h - P) / (p[4].h - p[2].h_end);
  EXPECT_NEAR(e[2].m, m_air, kEps * m_air);
  EXPECT_GT(e[2].m, kAir);  // more air than UOX 0.25 asks, to take up the heat
}

}  // namespace
