// examples/steam-reformer: 1 kg/s of methane and 3.369 kg/s of steam
// (steam to carbon 3 mol/mol) at 20 bar and 450 C are reformed at 850 C
// and 20 bar; 40 kg/s of flue gas at 1300 C supply the heat, 100 kW of it
// lost (DELE).
//
// The reformed gas against the equilibrium of the reforming and shift
// reactions, worked out here apart from the engine:
//   CH4 + H2O = CO + 3 H2   K_r = x_CO x_H2^3 / (x_CH4 x_H2O) (p/p0)^2
//   CO + H2O = CO2 + H2     K_s = x_CO2 x_H2 / (x_CO x_H2O)
// with ln K = -sum nu G/(RT) from the published polynomials of the species
// table and p0 = 1.01325 bar (the engine refers its gases to one
// atmosphere). Per mole of methane with W mol of steam, a reforming extent
// r and a shift extent s leave CH4 1 - r, H2O W - r - s, CO r - s, CO2 s,
// H2 3 r + s of 1 + W + 2 r moles; s solves the shift for a given r and r
// the reforming, both by bisection (each residual rises with its extent):
//
//   T (C)   p (bar)    CH4       H2        CO        CO2       H2O     conversion
//   850     20         0.027237  0.500692  0.093342  0.055166  0.323562  84.50 %
//   800     1.01325    0.000404  0.557260  0.108328  0.058069  0.275938  99.76 %
//
// The engine's minimisation takes the water's Gibbs energy from the water
// and steam formulation: at one atmosphere that is the ideal gas within
// 5e-5 in every fraction; at 20 bar the real steam keeps a little more
// water and methane (conversion 84.2 %), within 1.5e-3 of the ideal-gas
// constants.
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/flame_equilibrium.h"
#include "tests/plant_listing.h"

namespace steam_reformer_test {
namespace {

using corvane::end_to_end::PipeRow;
using corvane::end_to_end::Plant;
using corvane::end_to_end::SpeciesTable;

constexpr double kKelvin = 273.15, kAtmosphere = 1.01325;
constexpr double kSteamRatio = 3.369, kDele = 100.0;  // kg/kg, kW
constexpr double kMethane = 0.01604246, kWater = 0.01801528;  // kg/mol, species table

// The equilibrium of a mole of methane with W moles of steam, as mole
// fractions.
std::map<std::string, double> reformed(const SpeciesTable& t, double T_c, double p, double W) {
  const double T = T_c + kKelvin, P = p / kAtmosphere;
  const double Kr = std::exp(t.g_rt("CH4", T) + t.g_rt("H2O", T) - t.g_rt("CO", T) - 3.0 * t.g_rt("H2", T));
  const double Ks = std::exp(t.g_rt("CO", T) + t.g_rt("H2O", T) - t.g_rt("CO2", T) - t.g_rt("H2", T));
  const auto bisect = [](double hi, auto residual) {
    double lo = 0.0;
    for (int k = 0; k < 200; ++k) {
      const double mid = 0.5 * (lo + hi);
      (residual(mid) > 0.0 ? hi : lo) = mid;
    }
    return 0.5 * (lo + hi);
  };
  const auto shift = [&](double r) {
    return bisect(r, [&](double s) { return s * (3.0 * r + s) - Ks * (r - s) * (W - r - s); });
  };
  const double r = bisect(1.0, [&](double r) {
    const double s = shift(r), N = 1.0 + W + 2.0 * r;
    return (r - s) * std::pow(3.0 * r + s, 3) * P * P / (N * N) - Kr * (1.0 - r) * (W - r - s);
  });
  const double s = shift(r), N = 1.0 + W + 2.0 * r;
  return {{"CH4", (1.0 - r) / N}, {"H2", (3.0 * r + s) / N}, {"CO", (r - s) / N}, {"CO2", s / N},
          {"H2O", (W - r - s) / N}};
}

struct Reformer : Plant {
  std::vector<PipeRow> p;

  void run_case(const std::string& data_set) {
    write("INFILE1", data_set);
    ASSERT_EQ(run("-s"), 0);
    ASSERT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    // The one message: the data-item dictionary names SFRATI in slot 19,
    // where the record reader stores it in slot 16 (a warning no count
    // takes).
    for (const std::string& m : errors()) EXPECT_NE(m.find(" 1.23 WARNING"), std::string::npos) << m;
    p = pipes();
    ASSERT_EQ(p.size(), 6u);
  }
  // The reformed gas's mole fractions from the export: the one composition
  // that holds hydrogen.
  std::map<std::string, double> reformed_gas() const {
    for (const std::string& l : lines("OUTFIL4")) {
      std::vector<std::string> f;
      std::stringstream s(l);
      for (std::string cell; std::getline(s, cell, ',');) f.push_back(cell);
      if (f.size() < 4 || f[2].size() != 8) continue;
      std::map<std::string, double> x;
      for (std::size_t k = 2; k + 1 < f.size() && f[k].size() == 8; k += 2)
        x[f[k].substr(0, f[k].find(' '))] = std::stod(f[k + 1]);
      if (x["H2"] > 0.0) return x;
    }
    ADD_FAILURE() << "no reformed-gas composition in the export";
    return {};
  }
};

TEST_F(Reformer, MethaneReformedToAnIndependentEquilibrium) {
  struct Case {
    double T, p, conversion;  // C, bar, listed above
    double fractions, converted;  // tolerances
  };
  const SpeciesTable table(EXAMPLES_DIR "/species/species_nasa7.csv");
  copy_example("steam-reformer");
  const std::string example = text("INFILE1");
  for (const Case c : {Case{850.0, 20.0, 0.8450, 1.5e-3, 3e-3}, Case{800.0, kAtmosphere, 0.99758, 5e-5, 2e-4}}) {
    SCOPED_TRACE(c.T);
    std::string data = example;
    const auto replace = [&](const std::string& from, const std::string& to) {
      const std::size_t at = data.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      data.replace(at, from.size(), to);
    };
    std::ostringstream reaction;
    reaction << "PREACT=" << c.p << ", TREACT=" << c.T;
    replace("PREACT=20.0, TREACT=850.0", reaction.str());
    run_case(data);

    // 1 : SFRATI : 1 + SFRATI by mass.
    EXPECT_NEAR(p[1].m, 1.0, 1e-6);
    EXPECT_NEAR(p[2].m, kSteamRatio, 1e-5);
    EXPECT_NEAR(p[3].m, 1.0 + kSteamRatio, 1e-5);

    const double W = kSteamRatio * kMethane / kWater;
    std::map<std::string, double> x = reformed_gas();
    for (const auto& [name, expected] : reformed(table, c.T, c.p, W)) EXPECT_NEAR(x[name], expected, c.fractions) << name;

    // The elements close: moles of carbon, hydrogen and oxygen in (kmol/s
    // from the mass flows) and out (the listed molar flow).
    const double fuel = p[1].m / kMethane / 1000.0, steam = p[2].m / kWater / 1000.0, out = p[3].mole;
    EXPECT_NEAR(out * (x["CH4"] + x["CO"] + x["CO2"]), fuel, 1e-3 * fuel);
    EXPECT_NEAR(out * (4.0 * x["CH4"] + 2.0 * x["H2"] + 2.0 * x["H2O"]), 4.0 * fuel + 2.0 * steam,
                1e-3 * (4.0 * fuel + 2.0 * steam));
    EXPECT_NEAR(out * (x["CO"] + 2.0 * x["CO2"] + x["H2O"]), steam, 1e-3 * steam);
    EXPECT_NEAR(1.0 - out * x["CH4"] / fuel, c.conversion, c.converted);

    // The heating stream gives what the process side takes up and DELE.
    const double process = p[3].m * p[3].h - p[1].m * p[1].h_end - p[2].m * p[2].h_end;
    const double heating = p[4].m * (p[4].h_end - p[5].h);
    EXPECT_NEAR(heating, process + kDele, 1e-4 * heating + 1.0);
    EXPECT_NEAR(p[4].m, 40.0, 1e-6);
    EXPECT_NEAR(p[5].m, 40.0, 1e-6);
  }
}

// The heating gas passes the reformer without reacting, whichever of the
// two cycles it is numbered in: with the process side as cycle 1, the
// side told apart by the marked pipes holds only one of the two process
// inlets, and the heating outlet once took the other (methane) into its
// mixture.
TEST_F(Reformer, HeatingGasLeavesAsItEntersInEitherCycle) {
  copy_example("steam-reformer");
  std::string data = text("INFILE1");
  for (const auto& [from, to] : {std::pair{" 1 1 3 12 2", " 1 1 3 12 1"}, {" 2 2 3 13 2", " 2 2 3 13 1"},
                                 {" 3 3 4 41 2", " 3 3 4 41 1"}, {" 4 5 3 11 1", " 4 5 3 11 2"},
                                 {" 5 3 6 11 1", " 5 3 6 11 2"}}) {
    const std::size_t at = data.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    data.replace(at, std::string(from).size(), to);
  }
  std::vector<PipeRow> as_given;
  for (const std::string& d : {text("INFILE1"), data}) {
    SCOPED_TRACE(d == data ? "process side in cycle 1" : "as given");
    run_case(d);
    EXPECT_NEAR(p[5].mole, p[4].mole, 1e-9);
    if (as_given.empty()) {
      as_given = p;
      continue;
    }
    for (std::size_t k = 1; k < p.size(); ++k) {
      EXPECT_NEAR(p[k].mole, as_given[k].mole, 1e-9) << "pipe " << k;
      EXPECT_NEAR(p[k].h, as_given[k].h, 1e-6) << "pipe " << k;
    }
  }
}

}  // namespace
}  // namespace steam_reformer_test
