// Methane burnt adiabatically in air: 1 kg/s of CH4 at 25 C and an air
// source at 1 bar feed a combustor (no pressure loss, no heat loss) whose
// flue gas goes to a sink.
//
// The flue gas against the equilibrium of flame_equilibrium.h, worked out
// from the published polynomials apart from the engine (adiabatic
// temperature; fractions of CO2, CO, H2O, H2, O2, N2 at a temperature):
//
//   LAMBDA   air    T_ad (K)   x(CO)      x(H2)      x(O2)
//    1.0     25 C   2245.51    0.008885   0.003544   0.006214
//    1.2     25 C   2060.38    0.000946   0.000398   0.032834
//    2.0     25 C   1481.24    5.8e-7     4.6e-7     0.099763
//    3.0     25 C   1138.32    3.5e-10    6.1e-10    0.135266
//    1.0    600 C   2504.06    0.021843   0.008748   0.015295
//
// The engine's flue-gas temperature lies within 1 K of T_ad, and its
// composition is the equilibrium at the temperature it reports: one kelvin
// moves x(CO) by 0.4 to 0.8 % there. (CO and H2 below 5e-5 are left out of
// the engine's flue gas.) No heat leaves, so the combustor's
// total energy flows close by both definitions, on the higher heating value
// with the water as liquid and on the lower one with it as vapour, to
// within 1e-4 of the fuel's 50.0 MW (lower heating value of methane 50.0
// MJ/kg), in the listing and in the export.
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/flame_equilibrium.h"
#include "tests/plant_listing.h"

namespace flame_test {
namespace {

using corvane::end_to_end::MethaneFlame;
using corvane::end_to_end::PipeRow;
using corvane::end_to_end::Plant;
using corvane::end_to_end::SpeciesTable;

constexpr double kKelvin = 273.15;
constexpr double kFuelInput = 50.0;  // MW
constexpr const char* kDryAir = "SPECIE='N2', 'O2', MOLFR=0.79, 0.21";

std::string data_set(double lambda, double air_T, const std::string& air) {
  std::ostringstream s;
  s << "Methane burnt in air\n"
    << " &CYCLE NAPP=4, NLIN=3, IF=97 &END\n"
    << " &SYSTEM SYSTYP='OPEN' &END\n"
    << " &APDATA NO=1, TYPE=10, POUT=1.0, TOUT=25.0, DELM=1.0 &END\n"
    << " &APDATA NO=2, TYPE=10, POUT=1.0, TOUT=" << air_T << " &END\n"
    << " &APDATA NO=3, TYPE=13, LAMBDA=" << lambda << ", DELP=0.0 &END\n"
    << " &APDATA NO=4, TYPE=10 &END\n"
    << " 1 1 3 12 1\n 2 2 3 1 1\n 3 3 4 51 1\n"
    << " &MEDIUM PIPE=1, TYPE='GASMIX', SPECIE='CH4', MOLFR=1.0 &END\n"
    << " &MEDIUM PIPE=2, TYPE='GASMIX', " << air << " &END\n"
    << " @ EOF DS\n";
  return s.str();
}

struct Flame : Plant {
  void fresh_directory() const {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void burn(double lambda, double air_T, const std::string& air = kDryAir) {
    write("INFILE1", data_set(lambda, air_T, air));
    write("INFILE3", "Methane flame\n");
    std::filesystem::copy_file(std::filesystem::path(VORCALC_PROGRAM).parent_path() / "VANEGAS", dir / "INFILE2");
    ASSERT_EQ(run("-s"), 0);
    ASSERT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  }
  static std::vector<std::string> fields(const std::string& record) {
    std::vector<std::string> out;
    std::stringstream s(record);
    for (std::string f; std::getline(s, f, ',');) out.push_back(f);
    return out;
  }
  // The comma-separated fields of the first export record that starts so.
  std::vector<std::string> export_record(const std::string& start) const {
    for (const std::string& l : lines("OUTFIL4"))
      if (l.starts_with(start)) return fields(l);
    ADD_FAILURE() << "no export record " << start;
    return {};
  }
  // The flue gas's temperature (C) at the combustor, from its export record.
  double flue_temperature() const {
    const std::vector<std::string> a = export_record("               3,");
    return a.size() > 14 ? std::stod(a[14]) : NAN;
  }
  // The flue gas's mole fractions from the export: the one composition
  // that holds CO2.
  std::map<std::string, double> flue_fractions() const {
    for (const std::string& l : lines("OUTFIL4")) {
      const std::vector<std::string> f = fields(l);
      if (f.size() < 4 || f[2].size() != 8) continue;
      std::map<std::string, double> x;
      for (std::size_t k = 2; k + 1 < f.size() && f[k].size() == 8; k += 2)
        x[std::string(f[k].substr(0, f[k].find(' ')))] = std::stod(f[k + 1]);
      if (x["CO2"] > 0.0) return x;
    }
    ADD_FAILURE() << "no flue-gas composition in the export";
    return {};
  }
  // The combustor's row in the listing's energy balance and its balances
  // in the export (kW) close within 1e-4 of the fuel input.
  void expect_combustor_closes() {
    const std::vector<double> row = energy_balance(3);
    ASSERT_EQ(row.size(), 3u);
    for (double v : row) EXPECT_NEAR(v, 0.0, 1e-4 * kFuelInput);
    const std::vector<std::string> r = export_record("    3,COMBUSTOR   ,");
    ASSERT_GT(r.size(), 5u);
    for (std::size_t k = 3; k <= 5; ++k) EXPECT_NEAR(std::stod(r[k]), 0.0, 1e-4 * kFuelInput * 1000.0) << k;
  }
};

TEST_F(Flame, AdiabaticCombustorMatchesAnIndependentEquilibriumAndCloses) {
  struct Case {
    double lambda, air_T, T_ad;  // air in C, T_ad in K
  };
  const Case cases[] = {
      {1.0, 25.0, 2245.51}, {1.2, 25.0, 2060.38}, {2.0, 25.0, 1481.24}, {3.0, 25.0, 1138.32}, {1.0, 600.0, 2504.06}};
  const SpeciesTable table(EXAMPLES_DIR "/species/species_nasa7.csv");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "LAMBDA " << c.lambda << ", air at " << c.air_T << " C");
    fresh_directory();
    burn(c.lambda, c.air_T);
    const MethaneFlame flame{table, c.lambda, 1.0};
    EXPECT_NEAR(flame.adiabatic(c.air_T + kKelvin), c.T_ad, 0.01);

    const double T = flue_temperature() + kKelvin;
    EXPECT_NEAR(T, c.T_ad, 1.0);
    const std::vector<PipeRow> p = pipes();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NEAR(p[3].t + kKelvin, T, 0.006);

    const std::map<std::string, double> model = flame.fractions(T);
    std::map<std::string, double> engine = flue_fractions();
    for (const auto& [name, x] : model) EXPECT_NEAR(engine[name], x, 1e-3 * x + 2e-6) << name;
    expect_combustor_closes();
  }
}

// The air of LAMBDA 1.2 with 2 % water (N2 0.7742, O2 0.2058, H2O 0.02),
// which does not condense at 25 C (saturation 0.0317 bar): its water
// passes through the combustor and the balance still closes. The air pipe
// at the reference state of 25 C carries no total energy on the vapour
// basis (definition 2) and on the liquid basis the latent heat of its
// water, 0.02 * 0.0180152 * 2441.7 / M kJ/kg with M = 0.7742 * 0.0280134 +
// 0.2058 * 0.0319988 + 0.02 * 0.01801528 kg/mol (latent heat at 25 C from
// the steam tables).
TEST_F(Flame, HumidAirPassesWithoutDefect) {
  burn(1.2, 25.0, "SPECIE='N2', 'O2', 'H2O', MOLFR=0.7742, 0.2058, 0.02");
  expect_combustor_closes();
  const double M = 0.7742 * 0.0280134 + 0.2058 * 0.0319988 + 0.02 * 0.01801528;
  const double latent = 0.02 * 0.0180152 * 2441.7 / M;
  const std::vector<PipeRow> p = pipes();
  ASSERT_EQ(p.size(), 4u);
  const std::vector<double> air = energy_balance(2);
  ASSERT_EQ(air.size(), 3u);
  EXPECT_NEAR(air[1], -p[2].m * latent / 1000.0, 0.002);
  EXPECT_NEAR(air[2], 0.0, 0.001);
}

}  // namespace
}  // namespace flame_test
