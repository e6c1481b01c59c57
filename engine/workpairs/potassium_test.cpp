// Potassium: the property codes of the package's entry and its phase rule.
#include "engine/workpairs/potassium.h"

#include "engine/workpairs/potassium_test_fixture.h"

namespace vorcalc {
namespace {

TEST_F(Potassium, PropertyCodes) {
  struct Case {
    const char* what;
    std::int32_t code;
    double first, second;
    const char* result;
  };
  const Case cases[] = {
      // the phase rule at 1 bar: the melting point is solid, T_sat liquid
      {"h solid at the melting point", 1, 1.0, 63.2, "211.538"},
      {"h liquid just above it", 1, 1.0, 63.21, "271.947"},
      {"h vapour above T_sat", 1, 1.0, 755.2, "2747.08"},
      {"v solid", 4, 1.0, 20.0, "0.00116392"},
      {"v liquid", 4, 1.0, 400.0, "0.00133226"},
      {"v vapour", 4, 1.0, 900.0, "2.39542"},
      {"h(p, x)", 3, 1.0, 0.5, "1778.14"},
      {"x(p, h)", 8, 1.0, 2000.0, "0.614492"},
      {"p_sat(T)", 10, 759.0, 0.0, "1.03623"},
      {"T_sat(p)", 11, 1.0, 0.0, "755.164"},
      {"h(p, s)", 2, 1.0, 3.93475, "2000.00"},
      {"v(p, h)", 5, 1.0, 2000.0, "1.23568"},
      {"v(p, x)", 6, 1.0, 1.0, "2.00995"},
      {"T(p, h)", 7, 1.0, 537.105, "400.000"},
      {"s(p, h)", 9, 1.0, 2000.0, "3.93475"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expect_printed(KALPRP(c.code, c.first, c.second), c.result);
  }
  EXPECT_EQ(ERRCOUNT, 0);
}

TEST_F(Potassium, OtherCodesAreEnthalpyFromPressureAndTemperature) {
  for (double T : {30.0, 400.0, 800.0})
    for (std::int32_t code : {0, 12, -2}) EXPECT_EQ(KALPRP(code, 1.0, T), KALPRP(1, 1.0, T)) << code << " " << T;
}

TEST_F(Potassium, PhaseRule) {
  const double Ts = KALPRP(11, 1.0, 0.0);
  struct Case {
    double T;
    std::int32_t flag;
  };
  for (const Case& c : {Case{20.0, -1}, Case{63.20000076293945, -1}, Case{63.2001, 0}, Case{Ts, 0},
                        Case{std::nextafter(Ts, 2000.0), 1}, Case{1000.0, 1}}) {
    std::int32_t flag = 9;
    PHSKAL(1.0, c.T, flag);
    EXPECT_EQ(flag, c.flag) << c.T;
  }
}

// Codes 10 and 11 read only the first value; code 10 never looks for the
// saturation temperature (the warning at 950 degrees is its own).
TEST_F(Potassium, SaturationCodesReadOneValue) {
  EXPECT_EQ(KALPRP(10, 950.0, -1e30), KALPRP(10, 950.0, 5.0));
  EXPECT_EQ(messages(), high_temperature_warning("    0.95000D+03", "PSLKAL  "));
  EXPECT_EQ(KALPRP(11, 1.0, -1e30), KALPRP(11, 1.0, 5.0));
  EXPECT_EQ(stops(), 0);
}

}  // namespace
}  // namespace vorcalc
