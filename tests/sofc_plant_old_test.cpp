// examples/sofc-plant-old: a solid oxide fuel cell on the older cell model
// (&CYCLE MAXITM above 1000) at 800 C and 1 bar, designed for 0.7 V at
// 3000 A/m2 and 100 kW; fuel (H2 0.97, H2O 0.03) and air (O2 0.21,
// N2 0.79) come from sources at 650 C, both gases leave at TOUTPS 800 C,
// UFL 0.8.
//
// Worked out apart from the engine (2F = 192969.2 C/mol):
//   current      I = 100 kW / 0.7 V                  = 142857.14 A
//   cell area    A = I / 3000 A/m2                   = 47.619 m2
//   fuel         n = I / (2F UFL Od), Od = 0.97       = 0.9540085 mol/s
//                                                     = 0.0023810736 kg/s
//   converted    UFL Od n                             = 0.7403106 mol/s H2
//   anode out    H2 0.194, H2O 0.806 (moles unchanged) = 0.0142256 kg/s
//   air          a from the energy balance with the published polynomials
//                of the species table (H at 650 C in, 800 C out):
//                n h_fuel + a h_air = P + H_anode,out + H_cathode,out
//                a = 15.98782 mol/s                    = 0.461254 kg/s
//   cathode out  O2 0.191276, N2 0.808724              = 0.449409 kg/s
#include <cmath>
#include <string>
#include <vector>

#include "tests/plant_listing.h"

namespace {

using corvane::end_to_end::Plant;

using SofcPlantOld = Plant;

TEST_F(SofcPlantOld, HandCalculationOfCurrentFuelAirAndEnergy) {
  copy_example("sofc-plant-old");
  ASSERT_EQ(run("-s"), 0);
  ASSERT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  EXPECT_TRUE(errors().empty()) << errors().front();
  EXPECT_TRUE(has_line("OUTFIL1", "  *** Using OLD Fuel cell model ***"));
  EXPECT_TRUE(has_line("OUTFIL3", "  *** Using OLD Fuel cell model ***"));

  const auto p = pipes();
  ASSERT_EQ(p.size(), 5U);
  struct Flow {
    int pipe;
    double m;
  };
  for (const Flow f : {Flow{1, 0.0023810736}, Flow{2, 0.461254}, Flow{3, 0.0142256}, Flow{4, 0.449409}})
    EXPECT_NEAR(p[static_cast<std::size_t>(f.pipe)].m, f.m, 5e-3 * f.m) << f.pipe;
  EXPECT_NEAR(p[3].t, 800.0, 0.05);
  EXPECT_NEAR(p[4].t, 800.0, 0.05);

  // The cell as the listing shows it.
  const auto value = [&](const std::string& label) {
    const std::string row = row_after(" DATA FOR FUEL CELLS  ", label);
    EXPECT_FALSE(row.empty()) << label;
    return row.empty() ? NAN : corvane::end_to_end::last_numbers(row.substr(0, row.find('[')), 1).front();
  };
  EXPECT_NEAR(value(" VOLTAGE/CELL"), 0.7, 1e-4);
  EXPECT_NEAR(value(" CURRENT DENSITY"), 3000.0, 0.01);
  EXPECT_NEAR(value(" CELLAREA/CELL"), 47.62, 0.01);
  EXPECT_NEAR(value(" AC-POWER"), 100.0, 1e-3);

  // The energy balance closes with the power out: enthalpy flows in the
  // listing's units (kg/s, kJ/kg, kW).
  const double in = p[1].m * p[1].h_end + p[2].m * p[2].h_end, out = p[3].m * p[3].h + p[4].m * p[4].h;
  EXPECT_NEAR(in - out, 100.0, 1e-3 * (std::fabs(in) + 100.0));
}

}  // namespace
