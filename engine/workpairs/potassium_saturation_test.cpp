// Potassium: the saturation line against the package's published
// examples and the normal boiling point.
#include "engine/workpairs/potassium_saturation.h"

#include "engine/workpairs/potassium_base.h"
#include "engine/workpairs/potassium_test_fixture.h"

namespace vorcalc {
namespace {

TEST_F(Potassium, SaturationPressureAndTemperature) {
  struct Case {
    double T;
    const char* p;
  };
  for (const Case& c : {Case{759.0, "1.0362"}, Case{900.0, "3.2484"}, Case{1300.0, "26.457"},
                        Case{63.2, "1.6748e-9"}}) {
    SCOPED_TRACE(c.T);
    expect_printed(PSLKAL(c.T), c.p);
  }
  struct Inverse {
    double p;
    const char* T;
  };
  for (const Inverse& c : {Inverse{1.0, "755.164"}, Inverse{25.0, "1285.48"}, Inverse{1e-7, "115.508"},
                           Inverse{5.0, "964.164"}}) {
    SCOPED_TRACE(c.p);
    expect_printed(TSLKAL(c.p), c.T);
  }
  // At the lowest pressure the tolerance is 1e-9 bar.
  EXPECT_NEAR(PSLKAL(TSLKAL(1e-7)), 1e-7, 1e-9);
  EXPECT_EQ(ERRCOUNT, 0);
}

// Potassium boils at 759 degrees Celsius under one atmosphere (1.01325
// bar); the correlation puts 1.036 bar there, within 2.5 % of it.
TEST_F(Potassium, NormalBoilingPoint) {
  const double p = PSLKAL(759.0);
  expect_printed(p, "1.036");
  EXPECT_NEAR(p / 1.01325, 1.0, 0.025);
}

// The two saturated states at the normal boiling point and the liquid at
// the melting point against the element's published data (CRC Handbook of
// Chemistry and Physics, 97th ed., 2016: heat of vaporisation 76.9 kJ/mol
// at the boiling point, molar mass 39.0983 g/mol; liquid density 0.828
// g/cm3 at the melting point). The correlations were fitted to the older
// tables of the 1960s: 1.5 % below in the heat of vaporisation, so 3 %
// still catches a wrong vapour or liquid branch.
TEST_F(Potassium, SaturatedStatesAgainstPublishedData) {
  const double p = 1.01325;
  const double T = TSLKAL(p);
  struct Case {
    const char* what;
    double value, published, tolerance;
  };
  const Case cases[] = {
      {"h'' - h' at 1 atm", HPTKAL(p, T, 1) - HPTKAL(p, T, 0), 76.9 / 0.0390983, 0.03},
      {"liquid density at 63.2 C", 1.0 / VPTKAL(p, 63.2, 0), 828.0, 0.01},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.value / c.published, 1.0, c.tolerance) << c.what;
  EXPECT_EQ(stops(), 0);
}

// The start interval of 25 bar (1133 to 1193 degrees) lies below the root:
// the first secant step would pass the range and stops at 1300 degrees, a
// valid pressure is not failed, and the first evaluated temperature above
// 900 degrees writes the run's warning under PSLKAL's name.
TEST_F(Potassium, SaturationTemperatureOutsideTheStartInterval) {
  expect_printed(TSLKAL(25.0), "1285.48");
  EXPECT_EQ(messages(), high_temperature_warning("    0.11329D+04", "PSLKAL  "));
  EXPECT_EQ(stops(), 0);
}

}  // namespace
}  // namespace vorcalc
