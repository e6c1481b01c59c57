#include "engine/workpairs/absmix_equations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/counters.h"
#include "engine/workpairs/nh3h2o_test_messages.h"

namespace vorcalc {
namespace {

using AbsorptionPairEquations = NH3H2OMessages;

// The refrigerants' vapour pressures at the points the pair data were
// checked at: ammonia at 0 degC, water at its normal boiling point.
TEST_F(AbsorptionPairEquations, VapourPressureAtCheckedPoints) {
  struct Case {
    int pair;
    double T, kpa, tolerance;
  };
  const Case cases[] = {{1, 273.15, 438.4, 0.1}, {16, 373.15, 101.9, 0.1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pair);
    EXPECT_NEAR(absmix::vapour_pressure_kpa(c.T, c.pair), c.kpa, c.tolerance);
  }
}

// Raoult's law at the ends: a liquid of pure refrigerant boils at the
// refrigerant's own pressure (x = 1, gamma = 1), pure absorbent exerts none.
TEST_F(AbsorptionPairEquations, PureLiquidsAtTheEndsOfTheRange) {
  for (int n = 1; n <= absmix::kPairs; ++n) {
    SCOPED_TRACE(n);
    double x = -1.0;
    MOLABS(1.0, x, n);
    EXPECT_EQ(x, 1.0);
    MOLABS(0.0, x, n);
    EXPECT_EQ(x, 0.0);
    EXPECT_DOUBLE_EQ(absmix::equilibrium_pressure(300.0, 1.0, n), absmix::vapour_pressure_kpa(300.0, n) / 100.0);
    EXPECT_EQ(absmix::equilibrium_pressure(300.0, 0.0, n), 0.0);
    // The reference state: saturated liquid refrigerant at 273.15 K has
    // enthalpy 0, its saturated vapour the heat of vaporisation above.
    EXPECT_NEAR(absmix::liquid_enthalpy(273.15, 1.0, n), 0.0, 1e-3);
  }
  // Pair 1's heat of vaporisation at 273.15 K is 1260 kJ/kg, pair 16's 2501.6.
  EXPECT_NEAR(absmix::vapour_enthalpy(273.15, absmix::vapour_pressure_kpa(273.15, 1) / 100.0, 1), 1260.0, 1e-3);
  EXPECT_NEAR(absmix::vapour_enthalpy(273.15, absmix::vapour_pressure_kpa(273.15, 16) / 100.0, 16), 2501.6, 1e-3);
  EXPECT_EQ(NWRNS(), 0);
}

// Pairs 12 and 15 have no virial coefficients: their vapour is an ideal
// gas, whose enthalpy does not depend on the pressure; pair 1's does.
TEST_F(AbsorptionPairEquations, IdealGasVapourOfPairs12And15) {
  for (int n : {12, 15}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(absmix::vapour_enthalpy(350.0, 0.5, n), absmix::vapour_enthalpy(350.0, 20.0, n));
  }
  EXPECT_NE(absmix::vapour_enthalpy(350.0, 0.5, 1), absmix::vapour_enthalpy(350.0, 20.0, 1));
}

// The enthalpy difference along an isobar is that of the two vapour
// states; ENTHA gives the vapour in mode 2, the liquid otherwise.
TEST_F(AbsorptionPairEquations, EnthalpyDifferenceAndModes) {
  for (int n : {1, 6, 13, 16}) {
    SCOPED_TRACE(n);
    const double dh = DHTP(300.0, 380.0, 5.0, 5.0, n);
    EXPECT_NEAR(dh, absmix::vapour_enthalpy(380.0, 5.0, n) - absmix::vapour_enthalpy(300.0, 5.0, n),
                1e-9 * std::fabs(dh));
    double H = 0.0;
    ENTHA(2, 320.0, 5.0, 0.4, H, n);
    EXPECT_EQ(H, absmix::vapour_enthalpy(320.0, 5.0, n));
    ENTHA(1, 320.0, 5.0, 0.4, H, n);
    EXPECT_EQ(H, absmix::liquid_enthalpy(320.0, 0.4, n));
  }
}

// The liquid viscosity is the pair's constant at 293 K and held at its
// 10 K value below 10 K.
TEST_F(AbsorptionPairEquations, LiquidViscosity) {
  EXPECT_DOUBLE_EQ(VISABS(293.0, 0.0, 10), 0.000166f);
  EXPECT_EQ(VISABS(5.0, 0.0, 10), VISABS(10.0, 0.0, 10));
  EXPECT_DOUBLE_EQ(VISABS(586.0, 0.0, 1), 8e-7f / 32.0);
}

TEST_F(AbsorptionPairEquations, NamesAreThirtyCharacters) {
  struct Case {
    int pair;
    const char* name;
  };
  const Case cases[] = {{1, " NH3 / H2O"}, {4, "(NH3 / H2O-LINO3)25% H2O"}, {17, " H20 / LIBR"}, {18, " H2O / NAOH"}};
  for (const Case& c : cases) {
    corvane::runtime::Text<30> name("junk");
    ABSNAM(c.pair, name);
    EXPECT_EQ(std::string(name.view()), std::string(c.name) + std::string(30 - std::string(c.name).size(), ' '));
  }
}

// A fraction outside (0, 1] or a temperature not above 0 is refused with
// the two-part record; P and WG keep their values and nothing is counted.
TEST_F(AbsorptionPairEquations, PwgaRefusesAFractionAboveOne) {
  double P = 7.0, WG = 0.5;
  PWGA(300.0, 1.2, P, WG, 1);
  EXPECT_EQ(P, 7.0);
  EXPECT_EQ(WG, 0.5);
  EXPECT_EQ(lines(), (std::vector<std::string>{"     CALCULATION IN PWGA IS STOPPED BECAUSE W OR T LESS THAN ZERO",
                                               "", "    T =  300.00", "      WKG = 1.20", "       WG = 0.50", ""}));
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(NWRNS(), 0);
  PWGA(300.0, 1.0, P, WG, 1);
  EXPECT_EQ(WG, 1.0);
  EXPECT_NEAR(P, absmix::vapour_pressure_kpa(300.0, 1) / 100.0, 1e-12);
}

}  // namespace
}  // namespace vorcalc
