#include "engine/gasmix/polynomials.h"

#include <gtest/gtest.h>

#include "engine/gasmix/species.h"
#include "engine/gasmix/species_test_support.h"

namespace vorcalc {
namespace {

using testing::constant_cp;

class RangeRuleTest : public testing::SpeciesFileTest {};

// cp/R is a1 alone here, so it tells which set was taken: 1 range 1
// (above 1000 K), 2 range 2; a set with a1 = 0 gives way to the other.
TEST_F(RangeRuleTest, SelectsTheSetByTemperature) {
  connect_species({constant_cp("BOTH", 1.0, 2.0), constant_cp("LOWONLY", 0.0, 2.0),
                   constant_cp("HIGHONLY", 1.0, 0.0)});
  GASRD();
  struct Case {
    const char* name;
    double T;
    double cp_over_r;
  };
  const Case cases[] = {
      {"BOTH", 300.0, 2.0},       {"BOTH", 1000.0, 2.0},      {"BOTH", 1000.001, 1.0},
      {"BOTH", 1500.0, 1.0},      {"LOWONLY", 1000.001, 2.0}, {"LOWONLY", 1500.0, 2.0},
      {"HIGHONLY", 300.0, 1.0},   {"HIGHONLY", 1000.0, 1.0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cp_over_r(species_coefficients(species_position(c.name), c.T), c.T), c.cp_over_r)
        << c.name << " at " << c.T << " K";
}

// H and S must be the integrals of cp: dH/dT = cp and dS/dT = cp / T.
TEST(SpeciesPolynomials, EnthalpyAndEntropyIntegrateTheHeatCapacity) {
  const Coefficients a = {3.53100528, -1.23660988e-4, -5.02999433e-7, 2.43530612e-9,
                          -1.40881235e-12, -1.04697628e3, 2.96747038};
  for (double T : {300.0, 700.0, 1000.0}) {
    const double dT = 1e-3;
    const double dh = (h_over_r(a, T + dT) - h_over_r(a, T - dT)) / (2 * dT);
    const double ds = (s_over_r(a, T + dT) - s_over_r(a, T - dT)) / (2 * dT);
    EXPECT_NEAR(dh, cp_over_r(a, T), 1e-6) << T;
    EXPECT_NEAR(ds * T, cp_over_r(a, T), 1e-6) << T;
  }
}

}  // namespace
}  // namespace vorcalc
