// An independent lithium bromide-water formulation for the tests: the
// equations of Patek and Klomfar (Int. J. Refrigeration 29 (2006) 566-578)
// with their published coefficients, read from
// tests/fixtures/libr/patek_klomfar_2006.csv (which names the equations and
// tables). Molar quantities in SI units: J/mol, mol/m3, Pa; x the LiBr mole
// fraction, w its mass fraction, T in K.
#pragma once

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace corvane::end_to_end {

class PatekKlomfar {
 public:
  explicit PatekKlomfar(const std::string& path) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream row(line);
      std::string equation, word;
      std::getline(row, equation, ',');
      if (equation == "constant") {
        std::getline(row, word, ',');
        row >> constants_[word];
        continue;
      }
      std::vector<double> v;
      while (std::getline(row, word, ',')) v.push_back(std::stod(word));
      if (v.size() == 4) solution_[equation].push_back({v[0], v[1], v[2], v[3]});
      else if (v.size() == 2) water_[equation].push_back({v[0], v[1]});
    }
  }

  bool complete() const {
    return solution_.size() == 3 && water_.size() == 3 && constants_.size() == 7 &&
           solution_.at("enthalpy").size() == 30 && solution_.at("pressure").size() == 8;
  }

  double mole_fraction(double w) const {
    return w / c("M_LiBr") / (w / c("M_LiBr") + (1.0 - w) / c("M_H2O"));
  }
  double mass_fraction(double x) const { return x * c("M_LiBr") / molar_mass(x); }
  double molar_mass(double x) const { return x * c("M_LiBr") + (1.0 - x) * c("M_H2O"); }

  // Vapour pressure of the solution, Pa.
  double pressure(double T, double x) const {
    double theta = T;
    for (const Term& t : solution_.at("pressure"))
      theta -= t.a * std::pow(x, t.m) * std::pow(0.4 - x, t.n) * std::pow(T / c("Tc"), t.t);
    double sum = 0.0;
    for (const Power& p : water_.at("water_pressure")) sum += p.alpha * std::pow(1.0 - theta / c("Tc"), p.beta);
    return c("pc") * 1e6 * std::exp(c("Tc") / theta * sum);
  }
  // Density of the solution, mol/m3.
  double density(double T, double x) const {
    double sum = 0.0;
    for (const Term& t : solution_.at("density")) sum += t.a * std::pow(x, t.m) * std::pow(T / c("Tc"), t.t);
    return (1.0 - x) * c("rho_c") * (1.0 + water("water_density", T)) + c("rho_c") * sum;
  }
  // Enthalpy of the solution, J/mol.
  double enthalpy(double T, double x) const {
    double sum = 0.0;
    for (const Term& t : solution_.at("enthalpy"))
      sum += t.a * std::pow(x, t.m) * std::pow(0.4 - x, t.n) * std::pow(c("Tc") / (T - c("T0")), t.t);
    return (1.0 - x) * c("h_c") * (1.0 + water("water_enthalpy", T)) + c("h_c") * sum;
  }
  // The liquid mole fraction in equilibrium with water vapour at (T, p),
  // by bisection: the vapour pressure falls as LiBr is added.
  double equilibrium(double T, double p) const {
    double lo = 0.0, hi = 0.35;
    for (int k = 0; k < 100; ++k) {
      const double mid = 0.5 * (lo + hi);
      (pressure(T, mid) > p ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
  }

  // Specific forms: kJ/kg and m3/kg at the mass fraction w.
  double h(double T, double w) const {
    const double x = mole_fraction(w);
    return enthalpy(T, x) / molar_mass(x) / 1000.0;
  }
  double v(double T, double w) const {
    const double x = mole_fraction(w);
    return 1.0 / (density(T, x) * molar_mass(x));
  }

 private:
  struct Term {
    double a, m, n, t;
  };
  struct Power {
    double alpha, beta;
  };
  double c(const std::string& name) const { return constants_.at(name); }
  double water(const std::string& equation, double T) const {
    double sum = 0.0;
    for (const Power& p : water_.at(equation)) sum += p.alpha * std::pow(1.0 - T / c("Tc"), p.beta);
    return sum;
  }
  std::map<std::string, std::vector<Term>> solution_;
  std::map<std::string, std::vector<Power>> water_;
  std::map<std::string, double> constants_;
};

}  // namespace corvane::end_to_end
