// examples/radiation-furnace: 10 kg/s of flue gas at 1.05 bar (mole
// fractions N2 0.72, O2 0.04, CO2 0.12, H2O 0.11, AR 0.01) enters a heat
// exchanger with energy equation at 1400 C and heats water at 150 bar from
// 300 to 400 C. Its energy balance is a production function of 0 MW.
//
// Design run, the gas leaving at 900 C (TOUT2), by hand:
//   Q   = 10 (h_g(1400) - h_g(900)), both above 800 C, where the water of
//         the gas follows its species polynomial like the other species:
//         dh_g = R / (1000 M) sum x_i (H_i/R(1673.15 K) - H_i/R(1173.15 K))
//   m_w = Q / (h(150 bar, 400 C) - h(150 bar, 300 C))
// Off-design runs, the outlet left to the Ter Linden method with the
// radiation constant of the design point and the wall temperature the
// engine estimates as the mean water temperature, TP = 350 C:
//   CSTR = Q / (T_g^4 - TP^4) (kelvin), and at gas flow m the outlet
//   temperature T solves m (h_g(1400) - h_g(T)) = CSTR (T^4 - TP^4).
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gasmix/polynomials.h"
#include "engine/gasmix/species.h"
#include "tests/plant_listing.h"
#include "platform/runtime/units.h"
#include "engine/base/files.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"

namespace furnace_test {
namespace {

using corvane::end_to_end::PipeRow;
using corvane::end_to_end::Plant;

constexpr double kKelvin = 273.1499938964844;
constexpr double kWallTemperature = 350.0;

double fourth(double t) { return std::pow(t + kKelvin, 4); }

struct Furnace : Plant {
  // The gas's enthalpy drop from 1400 to 900 C from the shipped species
  // polynomials.
  static double gas_enthalpy_drop() {
    using namespace vorcalc;
    auto& u = corvane::runtime::units();
    EXPECT_EQ(u.open(kUnitSpecies, (std::filesystem::path(VORCALC_PROGRAM).parent_path() / "VANEGAS").string(),
                     corvane::runtime::OpenStatus::Old),
              0);
    GASRD();
    u.close(kUnitSpecies);
    struct Component { const char* name; double x; };
    const Component gas[] = {{"N2", 0.72}, {"O2", 0.04}, {"CO2", 0.12}, {"H2O", 0.11}, {"AR", 0.01}};
    double sum = 0.0, M = 0.0;
    for (const Component& c : gas) {
      const int k = species_position(c.name);
      sum += c.x * (h_over_r(species_coefficients(k, 1673.15), 1673.15) -
                    h_over_r(species_coefficients(k, 1173.15), 1173.15));
      M += c.x * GASDATA.molar_mass(k);
    }
    return sum * kGasConstant / (1000.0 * M);
  }

  void run_case(const std::string& data) {
    write("INFILE1", data);
    ASSERT_EQ(run("-s"), 0);
    EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    EXPECT_EQ(errors(), std::vector<std::string>{});
    p = pipes();
    ASSERT_EQ(p.size(), 5u);
  }
  // The design data set made an off-design one: the outlet temperature
  // goes, the radiation constant and a start estimate come in its place.
  static std::string off_design(std::string s, double gas_flow, double cstr) {
    const auto replace = [&](const std::string& from, const std::string& to) {
      const std::size_t at = s.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) s.replace(at, from.size(), to);
    };
    char partld[96];
    std::snprintf(partld, sizeof partld, " &PARTLD NO=2, CSTR=%.6E, ESTTFU=850.0 &END", cstr);
    replace("NMTERL=1,", "NMTERL=1, NDLOAD=1,");
    replace(", TOUT2=900.0", "");
    replace("DELM=10.0", "DELM=" + std::to_string(gas_flow));
    // &TERLIN stays: it is what makes the exchanger a furnace off design too.
    replace(" &TERLIN NO=2 &END", std::string(partld) + "\r\n &TERLIN NO=2 &END");
    return s;
  }
  std::vector<PipeRow> p;
};

TEST_F(Furnace, DesignAndTerLindenOffDesign) {
  using namespace vorcalc;
  copy_example("radiation-furnace");
  const std::string design = text("INFILE1");
  run_case(design);
  const double dh_g = gas_enthalpy_drop();
  const double h3 = H1PT(15.0, 573.15), h4 = H2PT(15.0, 673.15);
  EXPECT_NEAR(p[1].t, 1400.0, 0.006);
  EXPECT_NEAR(p[2].t, 900.0, 0.006);
  EXPECT_NEAR(p[3].h, h3, 0.006);
  EXPECT_NEAR(p[4].h, h4, 0.006);
  EXPECT_NEAR(p[1].h - p[2].h, dh_g, 0.011);
  const double q = 10.0 * dh_g;
  EXPECT_NEAR(p[3].m, q / (h4 - h3), 1e-4 * p[3].m);
  EXPECT_NEAR(p[4].m, p[3].m, 1e-9);
  const double cstr = q / (fourth(900.0) - fourth(kWallTemperature));

  // At the design flow the furnace gives back the design outlet; with less
  // gas the gas leaves cooler, and the radiated heat is what it gives off.
  struct Case { double flow; };
  for (const Case c : {Case{10.0}, Case{8.0}}) {
    SCOPED_TRACE(c.flow);
    run_case(off_design(design, c.flow, cstr));
    const double radiated = cstr * (fourth(p[2].t) - fourth(kWallTemperature));
    EXPECT_NEAR(c.flow * (p[1].h - p[2].h), radiated, 1e-4 * radiated + 0.1 * c.flow);
    EXPECT_NEAR(p[3].m * (p[4].h - p[3].h), radiated, 1e-3 * radiated);
    if (c.flow == 10.0) EXPECT_NEAR(p[2].t, 900.0, 0.1);
    else EXPECT_LT(p[2].t, 890.0);
    // Every pass of the furnace reports; the last one names the outlet.
    std::string report;
    const std::vector<std::string> out = lines("OUTFIL1");
    for (std::size_t k = 1; k < out.size(); ++k)
      if (out[k - 1] == "          TER LINDEN METHOD:") report = out[k];
    ASSERT_EQ(report.substr(0, 31), "          NUMBER OF ITERATIONS=");
    EXPECT_NEAR(std::stod(report.substr(54, 8)), p[2].t, 0.006) << report;
    char flow[32];
    std::snprintf(flow, sizeof flow, "%10.2f KG/S", c.flow);
    EXPECT_TRUE(report.ends_with(flow)) << report;
  }
}

}  // namespace
}  // namespace furnace_test
