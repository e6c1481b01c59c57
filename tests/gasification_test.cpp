// examples/coal-gasification through the engine program: 10 kg/s of
// standard coal, oxygen (95 % O2) and steam (SFRATI 0.2) gasified at
// 30 bar and 1400 C with a slag outlet, the oxygen ratio found from the
// energy balance (ESTOFR); the gas cooled to 40 C in a moisture separator,
// then 99 % of its H2S taken out in a general separator.
//
// The checks use the export file OUTFIL4 (eight significant digits) and
// data independent of the engine's routines: the element formulas and
// the NASA-7 coefficients of examples/species/species_nasa7.csv (the
// table the species file is written from), and the saturation pressure of
// water by the IAPWS-IF97 region-4 equation written out here.
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/plant_listing.h"

namespace {

using corvane::end_to_end::Plant;

struct PipeState {
  double m = 0.0, mole = 0.0, p = 0.0, T = 0.0, h = 0.0;  // kg/s, kmol/s, bar, C, kJ/kg
  std::map<std::string, double> x;                          // mole fractions
};

struct Species {
  std::map<std::string, double> atoms;
  double hot[7] = {}, cold[7] = {};  // above and up to 1000 K
};

std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string f; std::getline(in, f, ',');) {
    const auto a = f.find_first_not_of(' '), b = f.find_last_not_of(' ');
    out.push_back(a == std::string::npos ? "" : f.substr(a, b - a + 1));
  }
  return out;
}

std::map<std::string, Species> species_table() {
  std::map<std::string, Species> out;
  std::ifstream in(EXAMPLES_DIR "/species/species_nasa7.csv");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#' || line.starts_with("order")) continue;
    const auto f = split(line);
    Species s;
    for (int e = 0; e < 4; ++e)
      if (f[3 + 2 * e] != "0") s.atoms[f[3 + 2 * e]] += std::stod(f[4 + 2 * e]);
    for (int k = 0; k < 7; ++k) {
      s.hot[k] = std::stod(f[12 + k]);
      s.cold[k] = std::stod(f[19 + k]);
    }
    out.emplace(f[1], s);
  }
  return out;
}

// g/(RT) = h/(RT) - s/R at the standard pressure, T in K.
double gibbs(const Species& s, double T) {
  const double* a = T > 1000.0 ? s.hot : s.cold;
  const double h = a[0] + a[1] * T / 2 + a[2] * T * T / 3 + a[3] * std::pow(T, 3) / 4 + a[4] * std::pow(T, 4) / 5 +
                   a[5] / T;
  const double sr = a[0] * std::log(T) + a[1] * T + a[2] * T * T / 2 + a[3] * std::pow(T, 3) / 3 +
                    a[4] * std::pow(T, 4) / 4 + a[6];
  return h - sr;
}

// IAPWS-IF97 region 4: the saturation pressure (bar) at T (K).
double saturation_pressure(double T) {
  const double n[] = {0.11670521452767e4,  -0.72421316703206e6, -0.17073846940092e2, 0.12020824702470e5,
                      -0.32325550322333e7, 0.14915108613530e2,  -0.48232657361591e4, 0.40511340542057e6,
                      -0.23855557567849,   0.65017534844798e3};
  const double th = T + n[8] / (T - n[9]);
  const double A = th * th + n[0] * th + n[1], B = n[2] * th * th + n[3] * th + n[4],
               C = n[5] * th * th + n[6] * th + n[7];
  return 10.0 * std::pow(2.0 * C / (-B + std::sqrt(B * B - 4.0 * A * C)), 4);
}

struct Gasification : Plant {
  std::map<int, PipeState> pipes;

  // The pipe records of the export file and the compositions they name
  // (record B of a pipe: twelve reals, the medium, the composition number).
  void read_export() {
    std::map<int, std::map<std::string, double>> compositions;
    std::map<int, int> composition_of;
    const auto whole = [](const std::string& w) {
      return !w.empty() && w.find_first_not_of("0123456789") == std::string::npos;
    };
    std::ifstream in(dir / "OUTFIL4");
    int record_b = 0;
    for (std::string line; std::getline(in, line);) {
      const auto f = split(line);
      if (record_b != 0) {
        if (f.size() > 13 && (f[12] == "GASMIX" || f[12] == "FUEL")) composition_of[record_b] = std::stoi(f[13]);
        record_b = 0;
      } else if (f.size() > 4 && whole(f[0]) && whole(f[1]) && !whole(f[2]) &&
                 f.size() >= 4 + 2 * static_cast<std::size_t>(std::stoi(f[1]))) {
        auto& x = compositions[std::stoi(f[0])];
        for (int k = 0; k < std::stoi(f[1]); ++k) x[f[2 + 2 * k]] = std::stod(f[3 + 2 * k]);
      } else if (f.size() >= 18 && whole(f[0]) && whole(f[1]) && whole(f[2]) && f[5].find('E') != std::string::npos) {
        record_b = std::stoi(f[0]);
        PipeState& p = pipes[record_b];
        p.m = std::stod(f[5]);
        p.mole = std::stod(f[6]);
        p.p = std::stod(f[9]);
        p.T = std::stod(f[14]);
        p.h = std::stod(f[16]);
      }
    }
    for (const auto& [pipe, c] : composition_of) pipes[pipe].x = compositions.at(c);
  }
  // The flow of element `e` in pipe k, kmol/s, and the rounding of the
  // export's eight decimals in it.
  double atoms(int k, const std::string& e, const std::map<std::string, Species>& table, double* rounding) const {
    const PipeState& p = pipes.at(k);
    double sum = 0.0;
    for (const auto& [name, x] : p.x) {
      const double n = table.at(name).atoms.count(e) ? table.at(name).atoms.at(e) : 0.0;
      sum += p.mole * x * n;
      if (rounding) *rounding += p.mole * 5e-9 * n + 5e-9 * x * n * p.mole;
    }
    return sum;
  }
  double enthalpy_flow(const std::vector<int>& list) const {
    double s = 0.0;
    for (int k : list) s += pipes.at(k).m * pipes.at(k).h;
    return s;
  }
};

TEST_F(Gasification, CoalGasificationTrainClosesAndMeetsItsEquilibria) {
  copy_example("coal-gasification");
  ASSERT_EQ(run("-s"), 0);
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  EXPECT_EQ(errors(), std::vector<std::string>{});
  read_export();
  const auto table = species_table();
  ASSERT_EQ(pipes.size(), 13u);

  // Element balances over the gasifier (coal 1, oxygen 2, steam 3 in; gas
  // 4, slag 5 out) and over the whole train (slag 5, condensate 7, clean
  // gas 8, acid gas 9 out).
  struct Balance {
    const char* name;
    std::vector<int> in, out;
  };
  const Balance balances[] = {{"gasifier", {1, 2, 3}, {4, 5}}, {"train", {1, 2, 3}, {5, 7, 8, 9}}};
  for (const Balance& b : balances) {
    for (const char* e : {"C", "H", "O", "N", "S", "CL", "F", "SI"}) {
      double in = 0.0, out = 0.0, rounding = 0.0;
      for (int k : b.in) in += atoms(k, e, table, &rounding);
      for (int k : b.out) out += atoms(k, e, table, &rounding);
      ASSERT_GT(in, 0.0) << e;
      EXPECT_NEAR(out, in, 1e-5 * in + rounding) << b.name << " " << e;
    }
  }

  // Energy balances (no heat loss anywhere): gasifier with its cooling
  // jacket (12 in, 13 out), moisture separator with its cooling water (10
  // in, 11 out), general separator.
  struct Energy {
    const char* name;
    std::vector<int> in, out;
  };
  const Energy energies[] = {
      {"gasifier", {1, 2, 3, 12}, {4, 5, 13}}, {"moisture separator", {4, 10}, {6, 7, 11}}, {"separator", {6}, {8, 9}}};
  for (const Energy& e : energies) {
    const double in = enthalpy_flow(e.in), out = enthalpy_flow(e.out);
    EXPECT_NEAR(out, in, 1e-5 * (std::fabs(in) + std::fabs(out))) << e.name;
  }
  // The product gas's enthalpy from the gasifier's balance lies within the
  // oxygen-ratio iteration's tolerance (1e-5 of the temperature) of its
  // own; its heat capacity is above 1.5 kJ/(kg K).
  const PipeState& gas = pipes.at(4);
  const double h_balance = (enthalpy_flow({1, 2, 3, 12}) - enthalpy_flow({5, 13})) / gas.m;
  EXPECT_NEAR(gas.T, 1400.0, 1e-9);
  EXPECT_LE(std::fabs(h_balance - gas.h) / 1.5, 1e-5 * gas.T);

  // The product gas at 1400 C and 30 bar meets the water-gas shift
  // CO + H2O = CO2 + H2 and, where methane lies above the cut-off, the
  // reforming CH4 + H2O = CO + 3 H2 (the table's standard state, 1 bar).
  const double T = 1400.0 + 273.15, P = 30.0;
  const auto g = [&](const char* s) { return gibbs(table.at(s), T); };
  const auto& y = gas.x;
  const double shift = std::exp(-(g("CO2") + g("H2") - g("CO") - g("H2O")));
  EXPECT_NEAR(y.at("CO2") * y.at("H2") / (y.at("CO") * y.at("H2O")) / shift, 1.0, 0.01);
  if (y.count("CH4") && y.at("CH4") > 5e-5) {
    const double reforming = std::exp(-(g("CO") + 3 * g("H2") - g("CH4") - g("H2O")));
    EXPECT_NEAR(y.at("CO") * std::pow(y.at("H2"), 3) * P * P / (y.at("CH4") * y.at("H2O")) / reforming, 1.0, 0.01);
  }

  // The condensate is water alone; the dried gas leaves saturated at 40 C.
  for (const auto& [name, x] : pipes.at(7).x) EXPECT_EQ(x, name == "H2O" ? 1.0 : 0.0) << name;
  EXPECT_NEAR(saturation_pressure(300.0), 0.0353658941, 1e-10);  // IF97's verification value
  const PipeState& dried = pipes.at(6);
  EXPECT_NEAR(dried.T, 40.0, 1e-9);
  EXPECT_NEAR(dried.x.at("H2O"), saturation_pressure(40.0 + 273.15) / dried.p, 1e-7);

  // The separator sends 99 % of the H2S to its second outlet.
  const double h2s = pipes.at(6).mole * pipes.at(6).x.at("H2S");
  EXPECT_GT(h2s, 0.0);
  EXPECT_NEAR(pipes.at(9).mole * pipes.at(9).x.at("H2S"), 0.99 * h2s, 1e-6 * h2s);
  EXPECT_NEAR(pipes.at(8).mole * pipes.at(8).x.at("H2S"), 0.01 * h2s, 1e-6 * h2s);
}

}  // namespace
