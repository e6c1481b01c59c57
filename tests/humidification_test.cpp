// examples/humidification: 10 kg/s of compressed air (N2 0.79, O2 0.21 by
// moles) at 8 bar and 90 C leaves saturator 3 at 120 C with RELHUM 0.99
// (single precision, 0.9900000095367432), the 30 kg/s of hot water at 160 C
// leaving at the temperature of the energy balance; 5 kg/s of air at 3 bar
// and 150 C and 1 kg/s of water at 80 C leave parallel-flow saturator 8 at
// one temperature, the air saturated to RELHUM 0.99.
//
// The saturator's gas outlet, psychrometrically (ideal-gas mixture, water
// mole fraction = RELHUM p_sat(T) / p):
//   formulation  p_sat(120 C), bar                       y(H2O)
//   IAPWS-IF97   1.98665400 (region 4 saturation line)   0.24584843
//   IFC-67       1.98542889 (the 1967 K-function)        0.24569683
//
// The parallel-flow saturator's common temperature T is found below by
// bisection on its balances: at T the air holds y = 0.99 p_sat(T) / 3 bar,
// n_v = y / (1 - y) n_air of vapour, and the enthalpy the air gives up from
// 150 C (species polynomials of VANEGAS) heats the water from 80 C to T,
// the evaporated part as vapour at its partial pressure (IAPWS-IF97).
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/gasmix/gasdata.h"
#include "engine/gasmix/polynomials.h"
#include "engine/gasmix/species.h"
#include "tests/plant_listing.h"
#include "platform/runtime/units.h"
#include "engine/base/files.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region4.h"

namespace humidification_test {
namespace {

using corvane::end_to_end::Plant;

constexpr double kKelvin = 273.15;

// One pipe of the export file: its flow, temperature and enthalpy, and the
// water fraction of its composition.
struct ExportPipe {
  double m = 0.0, T = 0.0, h = 0.0, y = 0.0;
};

struct Humidification : Plant {
  static std::vector<std::string> fields(const std::string& record) {
    std::vector<std::string> out;
    std::stringstream s(record);
    for (std::string f; std::getline(s, f, ',');) {
      std::istringstream trim(f);
      std::string word;
      trim >> word;
      out.push_back(word);
    }
    return out;
  }
  // The pipes of the export by number, from 1: a pipe's record is two
  // lines, the first of 18 numbers (five integers, then reals) and a
  // closing comma, the second ending in the medium's name and its
  // composition's number.
  std::map<int, ExportPipe> export_pipes() const {
    std::map<int, double> water;  // by composition number
    std::map<int, ExportPipe> pipes;
    int pipe = 0;
    for (const std::string& l : lines("OUTFIL4")) {
      const std::vector<std::string> f = fields(l);
      if (f.size() == 13 && f[6] == "H2O") water[std::stoi(f[0])] = std::stod(f[7]);
      if (f.size() == 18 && std::isdigit(static_cast<unsigned char>(f[1][0])) && f[5].find('E') != std::string::npos) {
        pipe = std::stoi(f[0]);
        pipes[pipe] = ExportPipe{std::stod(f[5]), std::stod(f[14]), std::stod(f[16]), 0.0};
        continue;
      }
      for (std::size_t k = 0; pipe != 0 && k + 1 < f.size(); ++k)
        if (f[k] == "GASMIX") pipes[pipe].y = water[std::stoi(f[k + 1])];
      pipe = 0;
    }
    return pipes;
  }
  void run_with(const std::string& formulation) {
    std::string data = text("INFILE1");
    const std::size_t at = data.find("IF=97");
    ASSERT_NE(at, std::string::npos);
    data.replace(at, 5, "IF=" + formulation);
    write("INFILE1", data);
    ASSERT_EQ(run("-s"), 0);
    EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    EXPECT_EQ(errors(), std::vector<std::string>{});
  }
};

// The species file beside the program, for the air's enthalpy.
void load_species() {
  using namespace vorcalc;
  auto& u = corvane::runtime::units();
  ASSERT_EQ(u.open(kUnitSpecies, (std::filesystem::path(VORCALC_PROGRAM).parent_path() / "VANEGAS").string(),
                   corvane::runtime::OpenStatus::Old),
            0);
  GASRD();
  u.close(kUnitSpecies);
}

// The parallel-flow saturator's outlet temperature (C) from its balances.
double common_temperature() {
  using namespace vorcalc;
  load_species();
  const int n2 = species_position("N2"), o2 = species_position("O2"), h2o = species_position("H2O");
  const double M_air = 0.79 * GASDATA.molar_mass(n2) + 0.21 * GASDATA.molar_mass(o2);
  const double M_w = GASDATA.molar_mass(h2o);
  const auto h_air = [&](double t) {  // kJ/kg
    const double T = t + kKelvin;
    return (0.79 * h_over_r(species_coefficients(n2, T), T) + 0.21 * h_over_r(species_coefficients(o2, T), T)) *
           kGasConstant / (1000.0 * M_air);
  };
  const double m_air = 5.0, m_w = 1.0, p = 0.3;  // kg/s, MPa
  const double n_air = m_air / M_air, h_w_in = H1PT(p, 80.0 + kKelvin);
  const auto surplus = [&](double t) {  // the enthalpy the air gives up beyond what the water takes, kW
    const double T = t + kKelvin, y = 0.99 * PS4T(T) / p;
    const double m_v = y / (1.0 - y) * n_air * M_w;
    return m_air * (h_air(150.0) - h_air(t)) - m_v * (H2PT(y * p, T) - h_w_in) -
           (m_w - m_v) * (H1PT(p, T) - h_w_in);
  };
  double lo = 40.0, hi = 80.0;
  for (int k = 0; k < 60; ++k) {
    const double mid = (lo + hi) / 2.0;
    (surplus(mid) > 0.0 ? lo : hi) = mid;
  }
  return (lo + hi) / 2.0;
}

TEST_F(Humidification, BothSaturatorsCloseTheirBalancesUnderBothFormulations) {
  struct Case {
    const char* formulation;
    double y_saturator;
  };
  const Case cases[] = {{"97", 0.24584843}, {"67", 0.24569683}};
  const double T_common = common_temperature();
  // The balance's own temperature from the shipped data, to 0.01 K.
  EXPECT_NEAR(T_common, 60.67, 0.01);
  std::map<std::string, std::map<int, ExportPipe>> runs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formulation);
    copy_example("humidification");
    run_with(c.formulation);
    std::map<int, ExportPipe> p = export_pipes();
    ASSERT_EQ(p.size(), 8u);
    EXPECT_NEAR(p[3].y, c.y_saturator, 1e-8);
    EXPECT_EQ(p[3].T, 120.0);
    // Each saturator: the water the gas takes up is the water that does
    // not leave as water, and its energy balance closes.
    for (const auto& [gas_in, water_in, gas_out, water_out] : {std::array{1, 2, 3, 4}, std::array{5, 6, 7, 8}}) {
      const double uptake = p[gas_out].m - p[gas_in].m;
      EXPECT_NEAR(uptake, p[water_in].m - p[water_out].m, 1e-6 * uptake);
      const double in = p[gas_in].m * p[gas_in].h + p[water_in].m * p[water_in].h;
      const double out = p[gas_out].m * p[gas_out].h + p[water_out].m * p[water_out].h;
      EXPECT_NEAR(in, out, 1e-4 * std::fabs(in));
      EXPECT_NEAR(in, out, 0.1);
    }
    // Both outlets of the parallel-flow saturator at the balances' one
    // temperature.
    EXPECT_EQ(p[7].T, p[8].T);
    EXPECT_NEAR(p[7].T, T_common, 0.05);
    runs[c.formulation] = p;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  // The formulations differ in the water's saturation pressure and
  // enthalpies only: the dry gas flows and the given states stay.
  for (int k : {1, 2, 5, 6}) EXPECT_EQ(runs["97"][k].m, runs["67"][k].m) << k;
  for (int k : {1, 5}) EXPECT_EQ(runs["97"][k].h, runs["67"][k].h) << k;
  EXPECT_NEAR(runs["97"][7].T, runs["67"][7].T, 0.05);
  EXPECT_NEAR(runs["97"][4].T, runs["67"][4].T, 0.05);
}

}  // namespace
}  // namespace humidification_test
