// examples/shift-reactor: syngas (CO 0.4, H2O 0.4, CO2 0.1, H2 0.1) shifted
// at TWGS 400 C and 20 bar, and methane with steam (CH4 0.25, H2O 0.75)
// reformed and shifted at 700 C and 10 bar with 8 MW supplied.
//
// By hand (the reactor's fits, T in kelvin):
//   log10 K_shift = -6.959 + 1.565 log10 T + 2489 / T - 6.6e-5 T - 23000 / T^2
//   log10 K_ref   = -7.821 + 6.811 log10 T - 10042 / T - 0.001168 T + 2000 / T^2
//   673.15 K:  log10 K_shift = 1.069351, K_shift = 11.73142, sqrt = 3.425116;
//              z = (0.4 sqrt K - 0.1) / (1 + sqrt K) = 0.287009, so
//              CO = H2O = 0.112991 and CO2 = H2 = 0.387009 (moles kept).
//   973.15 K:  K_shift = 1.536952, K_ref = 11.96460 bar^2.
// The export holds mole fractions to 8 decimals: element ratios agree to
// that rounding; the enthalpies to 1e-4 kJ/kg.
#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/plant_listing.h"

namespace {

using corvane::end_to_end::Plant;

struct ShiftReactor : Plant {
  // The mole fractions of every pipe's gas from the export's composition
  // records ("   k,   n,NAME    ,x,...").
  std::map<int, std::map<std::string, double>> gases() const {
    std::map<int, std::map<std::string, double>> out;
    for (const std::string& l : lines("OUTFIL4")) {
      std::vector<std::string> f;
      std::istringstream in(l);
      for (std::string w; std::getline(in, w, ',');) f.push_back(w);
      if (f.size() < 4 || f[2].size() != 8) continue;
      const int n = std::stoi(f[1]);
      for (int k = 0; k < n && 3 + 2 * k < static_cast<int>(f.size()); ++k) {
        std::string name = f[static_cast<std::size_t>(2 + 2 * k)];
        name.erase(name.find_last_not_of(' ') + 1);
        out[std::stoi(f[0])][name] = std::stod(f[static_cast<std::size_t>(3 + 2 * k)]);
      }
    }
    return out;
  }
  // The start enthalpy of pipe k from its export record.
  double enthalpy(int k) const {
    std::ostringstream head;
    head.width(16);
    head << k << ",";
    for (const std::string& l : lines("OUTFIL4")) {
      if (!l.starts_with(head.str())) continue;
      std::vector<double> v;
      std::istringstream in(l);
      for (std::string w; std::getline(in, w, ',');) v.push_back(std::strtod(w.c_str(), nullptr));
      if (v.size() > 16) return v[16];
    }
    ADD_FAILURE() << "no record of pipe " << k;
    return NAN;
  }
};

// Atoms C, H, O per mole of a gas.
std::array<double, 3> atoms(std::map<std::string, double> y) {
  return {y["CO"] + y["CO2"] + y["CH4"], 2.0 * y["H2"] + 2.0 * y["H2O"] + 4.0 * y["CH4"],
          y["CO"] + y["H2O"] + 2.0 * y["CO2"]};
}

TEST_F(ShiftReactor, ExampleReachesTheEquilibriaAndKeepsTheElements) {
  copy_example("shift-reactor");
  ASSERT_EQ(run("-s"), 0);
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  EXPECT_EQ(errors(), std::vector<std::string>{});
  auto y = gases();
  ASSERT_EQ(y.size(), 4u);

  EXPECT_NEAR(y[2]["CO"], 0.112991, 2e-6);
  EXPECT_NEAR(y[2]["H2O"], 0.112991, 2e-6);
  EXPECT_NEAR(y[2]["CO2"], 0.387009, 2e-6);
  EXPECT_NEAR(y[2]["H2"], 0.387009, 2e-6);

  const double P = 10.0;
  EXPECT_NEAR(y[4]["CO2"] * y[4]["H2"] / (y[4]["CO"] * y[4]["H2O"]), 1.536952, 1e-4 * 1.536952);
  EXPECT_NEAR(y[4]["CO"] * std::pow(y[4]["H2"], 3) * P * P / (y[4]["CH4"] * y[4]["H2O"]), 11.96460,
              1e-4 * 11.96460);

  for (const auto& [in, out] : {std::pair{1, 2}, std::pair{3, 4}}) {
    const auto a = atoms(y[in]), b = atoms(y[out]);
    // Eight decimals on fractions near 0.05: ratios to 5e-8 relative.
    EXPECT_NEAR(b[1] / b[0], a[1] / a[0], 5e-8 * a[1] / a[0]) << out;
    EXPECT_NEAR(b[2] / b[0], a[2] / a[0], 5e-8 * a[2] / a[0]) << out;
  }
  // The shift keeps the moles: the carbon per mole too.
  EXPECT_NEAR(atoms(y[2])[0], 0.5, 3e-8);

  // Outlet enthalpy: the inlet's, less DELE over the inlet flow.
  EXPECT_NEAR(enthalpy(2), enthalpy(1), 2e-4);
  EXPECT_NEAR(enthalpy(4), enthalpy(3) + 8000.0 / 5.0, 2e-4);
}

}  // namespace
