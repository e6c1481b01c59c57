// Potassium: heat capacity, density and transport properties against the
// package's published examples.
#include "engine/workpairs/potassium_transport.h"

#include "engine/workpairs/potassium_base.h"
#include "engine/workpairs/potassium_test_fixture.h"

namespace vorcalc {
namespace {

TEST_F(Potassium, HeatCapacityDensityAndTransport) {
  struct Case {
    const char* what;
    double value;
    const char* printed;
  };
  const Case cases[] = {
      {"cp solid 20", CPKAL(1.0, 20.0, -1), "0.772109"},
      {"cp liquid 400", CPKAL(1.0, 400.0, 0), "0.765019"},
      {"cp vapour 900", CPKAL(1.0, 900.0, 1), "0.787134"},
      // both points with the vapour formulas, whatever their position to saturation
      {"cp vapour at saturation", CPKAL(1.0, 755.164, 1), "1.14449"},
      {"rho liquid 400", RHOKAL(1.0, 400.0, 0), "750.605"},
      {"lambda solid 20", WGKKAL(20.0, -1), "0.108276"},
      {"lambda liquid 400", WGKKAL(400.0, 0), "0.0407879"},
      {"lambda vapour 900", WGKKAL(900.0, 1), "3.35250e-5"},
      {"eta liquid 200", DYVKAL(200.0, 0), "3.29673e-4"},
      {"eta liquid 400", DYVKAL(400.0, 0), "2.16087e-4"},
      {"eta vapour 900", DYVKAL(900.0, 1), "1.89086e-5"},
      // the liquid viscosity jumps to its second fit at 380 degrees
      {"eta liquid 379.999", DYVKAL(379.999, 0), "2.26131e-4"},
      {"eta liquid 380", DYVKAL(380.0, 0), "2.25481e-4"},
      {"sigma liquid 400", SIGKAL(400.0, 0), "0.0901"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expect_printed(c.value, c.printed);
  }
  EXPECT_EQ(ERRCOUNT, 0);
}

TEST_F(Potassium, PropertiesAPhaseDoesNotHave) {
  EXPECT_EQ(DYVKAL(20.0, -1), 0.0);
  EXPECT_EQ(SIGKAL(20.0, -1), 0.0);
  EXPECT_EQ(SIGKAL(900.0, 1), 0.0);
  EXPECT_DOUBLE_EQ(RHOKAL(1.0, 20.0, -1) * VPTKAL(1.0, 20.0, -1), 1.0);
  // The checks come first all the same.
  expect_fatal([] { SIGKAL(1300.5, 1); });
  EXPECT_NE(messages().find(" GRAD-C IN FUNCTION SIGKAL  \r\n"), std::string::npos);
}

// The vapour's heat capacity above 900.5 degrees checks its own
// temperature before its enthalpies do: the run's warning is under its name.
TEST_F(Potassium, VapourHeatCapacityWarning) {
  CPKAL(1.0, 950.0, 1);
  const std::string warning = high_temperature_warning("    0.95000D+03", "CPKAL   ");
  EXPECT_EQ(messages(), warning);
  // A vapour point beyond the range ends the run under HPTKAL's name.
  expect_fatal([] { CPKAL(1.0, 1299.6, 1); });
  EXPECT_EQ(messages(), warning +
                            "\r\n TEMPERATURE IS NOT VALID FOR POTASSIUMRANGE    0.13001D+04 GRAD-C IN FUNCTION HPTKAL  "
                            "\r\n\r\n\r\n" +
                            std::string(kTermination));
}

}  // namespace
}  // namespace vorcalc
