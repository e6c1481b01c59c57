// Test fixture: the equilibrium of methane burnt in air, worked out apart
// from the engine, over the combustor's product species that carbon,
// hydrogen, oxygen and nitrogen can form: CO2, CO, H2O, H2, O2 and N2
// (methane and solid carbon stay below 1e-12 in a flame with LAMBDA >= 1).
//
// Two reactions fix the composition at a temperature:
//   CO + 1/2 O2 = CO2   K1 = x(CO2) / (x(CO) sqrt(x(O2) p))
//   H2 + 1/2 O2 = H2O   K2 = x(H2O) / (x(H2) sqrt(x(O2) p))
// with p in bar and ln K = -sum nu G/(RT) from the published polynomials
// (NASA TM-4513, the species table the species file is written from, whose
// entropies hold at 1 bar). For an amount z of O2 the carbon splits as
// K1 sqrt(po2) : 1 between CO2 and CO, the hydrogen likewise by K2, and the
// oxygen balance, which rises with z, is met by bisection on z. The
// adiabatic temperature is a bisection on T until the products hold the
// feed's enthalpy; the gas constant cancels out of both.
#pragma once

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace corvane::end_to_end {

class SpeciesTable {
 public:
  // Every species of the table: its name in column 2, the set
  // above 1000 K in columns 13 to 19, the set up to 1000 K in 20 to 26.
  explicit SpeciesTable(const std::string& path) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#' || line.starts_with("order,")) continue;
      std::vector<std::string> cells;
      std::stringstream s(line);
      for (std::string cell; cells.size() < 26 && std::getline(s, cell, ',');) cells.push_back(cell);
      if (cells.size() < 26) continue;
      Sets& sets = sets_[cells[1]];
      for (std::size_t j = 0; j < 7; ++j) {
        sets.high[j] = std::stod(cells[12 + j]);
        sets.low[j] = std::stod(cells[19 + j]);
      }
    }
  }
  // H/(R T) and G/(R T) of a species at T (K), S at 1 bar.
  double h_rt(const std::string& name, double T) const {
    const auto& a = set(name, T);
    return a[0] + T * (a[1] / 2 + T * (a[2] / 3 + T * (a[3] / 4 + T * a[4] / 5))) + a[5] / T;
  }
  double g_rt(const std::string& name, double T) const {
    const auto& a = set(name, T);
    const double s = a[0] * std::log(T) + T * (a[1] + T * (a[2] / 2 + T * (a[3] / 3 + T * a[4] / 4))) + a[6];
    return h_rt(name, T) - s;
  }

 private:
  struct Sets {
    std::array<double, 7> high{}, low{};
  };
  const std::array<double, 7>& set(const std::string& name, double T) const {
    const Sets& s = sets_.at(name);
    return T > 1000.0 ? s.high : s.low;
  }
  std::map<std::string, Sets> sets_;
};

// Air of 21 % O2 and 79 % N2 by mole, LAMBDA times the 2 mol O2 a mole of
// methane needs.
struct MethaneFlame {
  const SpeciesTable& data;
  double lambda, p;  // p in bar

  double oxygen() const { return 2.0 * lambda; }
  double nitrogen() const { return oxygen() * 0.79 / 0.21; }

  // Mole amounts per mole of methane at T (K).
  std::map<std::string, double> amounts(double T) const {
    const double K1 = std::exp(data.g_rt("CO", T) + 0.5 * data.g_rt("O2", T) - data.g_rt("CO2", T));
    const double K2 = std::exp(data.g_rt("H2", T) + 0.5 * data.g_rt("O2", T) - data.g_rt("H2O", T));
    const auto at = [&](double z) {
      const double po2 = z / (1.0 + 2.0 + z + nitrogen()) * p, r = std::sqrt(po2);
      const double co2 = K1 * r / (1.0 + K1 * r), h2o = 2.0 * K2 * r / (1.0 + K2 * r);
      return std::map<std::string, double>{{"CO2", co2},       {"CO", 1.0 - co2}, {"H2O", h2o},
                                           {"H2", 2.0 - h2o}, {"O2", z},         {"N2", nitrogen()}};
    };
    const auto excess_oxygen = [&](double z) {
      auto n = at(z);
      return 2.0 * n["CO2"] + n["CO"] + n["H2O"] + 2.0 * z - 2.0 * oxygen();
    };
    double lo = 1e-30, hi = oxygen();
    for (int k = 0; k < 300; ++k) {
      const double mid = hi / lo > 10.0 ? std::sqrt(lo * hi) : 0.5 * (lo + hi);
      (excess_oxygen(mid) > 0.0 ? hi : lo) = mid;
    }
    return at(0.5 * (lo + hi));
  }
  std::map<std::string, double> fractions(double T) const {
    auto n = amounts(T);
    double total = 0.0;
    for (const auto& [name, v] : n) total += v;
    for (auto& [name, v] : n) v /= total;
    return n;
  }
  // The adiabatic temperature (K) of methane at 298.15 K and air at Tair.
  double adiabatic(double Tair) const {
    const auto H = [&](const std::string& name, double T) { return data.h_rt(name, T) * T; };
    const double feed = H("CH4", 298.15) + oxygen() * H("O2", Tair) + nitrogen() * H("N2", Tair);
    double lo = 300.0, hi = 4000.0;
    for (int k = 0; k < 60; ++k) {
      const double T = 0.5 * (lo + hi);
      double products = 0.0;
      for (const auto& [name, v] : amounts(T)) products += v * H(name, T);
      (products > feed ? hi : lo) = T;
    }
    return 0.5 * (lo + hi);
  }
};

}  // namespace corvane::end_to_end
