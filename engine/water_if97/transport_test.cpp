// Viscosity, thermal conductivity, surface tension, dielectric constant and
// refractive index at the check values of their releases.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/units.h"
#include "engine/base/files.h"
#include "engine/water_if97/auxiliary.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/solvers.h"
#include "engine/water_if97/transport.h"

namespace vorcalc::transport_test {
namespace {

// The region 3 state of 100 MPa and 773.15 K: its specific volume.
double v_region3() {
  // ST97PT takes pressure, temperature and a tolerance and fills two outputs and a region code.
  // Only the first output is returned. EXPECT_EQ records a failure but does not stop the test, so
  // a state not placed in region 3 still yields a value for the rows that use it.
  double a = 0, b = 0;
  std::int32_t region = 0;
  ST97PT(100, 773.15, 1e-10, a, b, region);
  EXPECT_EQ(region, 3);
  return a;
}

// One check row. The tolerance `rel` is relative: the loop scales it by `expected`.
struct Case {
  const char* what;
  double computed;
  double expected;
  double rel;
};

// v3 is solved once and shared by the density, viscosity and conductivity rows, so all region 3
// rows use the same state.
TEST(WaterTransport, ReleaseCheckValues) {
  const double v3 = v_region3();
  const Case cases[] = {
      {"rho 100 MPa 773.15 K", 1.0 / v3, 528.195, 2e-6},
      {"eta v=1/998 298.15 K", DYVWAT(1.0 / 998.0, 298.15), 8.8959e-4, 1e-5},
      {"eta 0.1 MPa 273.15 K", DYVWAT(V1PT(0.1, 273.15), 273.15), 1.79153e-3, 5e-6},
      {"eta 0.1 MPa 773.15 K", DYVWAT(V2PT(0.1, 773.15), 773.15), 2.85747e-5, 5e-6},
      {"eta 100 MPa 773.15 K", DYVWAT(v3, 773.15), 6.60621e-5, 5e-6},
      {"lambda 0.1 MPa 273.15 K", WGKWAT(V1PT(0.1, 273.15), 0.1, 273.15, 1), 0.561076, 2e-6},
      {"lambda 0.1 MPa 773.15 K", WGKWAT(V2PT(0.1, 773.15), 0.1, 773.15, 2), 0.0669789, 2e-6},
      {"lambda 100 MPa 773.15 K", WGKWAT(v3, 100, 773.15, 3), 0.394700, 2e-6},
      {"lambda* lambda2 100 MPa 773.15 K", 0.4945 * WGKL2R3(v3, 773.15), 0.02893, 2e-4},
      {"sigma 300 K", SIGWAT(300), 71.686, 1e-5},
      {"sigma 373.15 K", SIGWAT(373.15), 58.912, 1e-5},
      {"sigma 500 K", SIGWAT(500), 31.4720, 5e-6},
      {"sigma 600 K", SIGWAT(600), 8.37561, 5e-6},
      {"eps 300 K 996.556", DIEWAT(1.0 / 996.556, 300), 77.7473, 1e-6},
      {"eps 300 K 1000.949", DIEWAT(1.0 / 1000.949, 300), 78.1123, 1e-6},
      {"eps 870 K 26.172", DIEWAT(1.0 / 26.172, 870), 1.12721, 5e-6},
      {"eps 870 K 378.132", DIEWAT(1.0 / 378.132, 870), 4.98289, 2e-6},
      {"n 273.15 K 1000 0.589 um", REFWAT(0.001, 273.15, 0.589), 1.33440, 5e-6},
      {"n 273.15 K 1000 0.2265 um", REFWAT(0.001, 273.15, 0.2265), 1.39459, 5e-6},
  };
  // The allowed absolute error is rel times expected. For the conductivity 0.561076 at 2e-6 that
  // is about 1.12e-6 either side. The case name is streamed so a failure names its row.
  for (const Case& c : cases) EXPECT_NEAR(c.computed, c.expected, c.rel * c.expected) << c.what;
}

TEST(WaterTransport, EnhancementIsNegligibleInColdLiquid) {
  const double v = V1PT(0.1, 273.15);
  // In liquid at 0.1 MPa and 273.15 K, WGKL2R1 must be below 1e-15 in magnitude.
  EXPECT_LT(std::fabs(WGKL2R1(v, 0.1, 273.15)), 1e-15);
}

TEST(WaterTransport, AtTheReferencePointEveryPowerIsOne) {
  // theta = rhobar = 1: the sum reduces to H00, mu1bar = exp(H00).
  EXPECT_DOUBLE_EQ(DYVM1(1.0, 1.0), std::exp(0.5132047));
  // At density 317.763 and temperature 647.226 both reduced arguments are one. The viscosity must
  // then be exactly 5.5071e-5 times DYVM0(1) times exp(H00), with nothing else multiplied in.
  EXPECT_DOUBLE_EQ(DYVWAT(1.0 / 317.763, 647.226), 5.5071e-5 * DYVM0(1.0) * std::exp(0.5132047));
}

TEST(WaterTransport, ComponentsMakeTheWholes) {
  const double v = V2PT(1, 500), p = 1, T = 500;
  const double rho = WGKRRD(v), theta = WGKTRD(T);
  // Region 2 conductivity must equal 0.4945 times the sum of WGKL01, taken at the reduced pair,
  // and WGKL2R2. Viscosity must equal 5.5071e-5 times DYVM01 at its own reduced pair.
  EXPECT_DOUBLE_EQ(WGKWAT(v, p, T, 2), 0.4945 * (WGKL01(rho, theta) + WGKL2R2(v, p, T)));
  EXPECT_DOUBLE_EQ(DYVWAT(v, T), 5.5071e-5 * DYVM01(DYVRRD(v), DYVTRD(T)));
  // At half of 647.096 K the reduced variable 1 - T/647.096 is 0.5, giving 235.8 * 0.5^1.256 * (1
  // - 0.625*0.5). At 647.096 K the variable is 0, so the tension must be exactly zero.
  EXPECT_DOUBLE_EQ(SIGWAT(0.5 * 647.096), 235.8 * std::pow(0.5, 1.256) * (1 - 0.625 * 0.5));
  EXPECT_EQ(SIGWAT(647.096), 0.0);
}

TEST(WaterTransport, Region3ReadsNoPressure) {
  const double v = 1.0 / 500.0;
  // Pressures of 1 and 99 MPa must give bit-identical results, so the region 3 branch depends on v
  // and T only.
  EXPECT_EQ(WGKWAT(v, 1.0, 700, 3), WGKWAT(v, 99.0, 700, 3));
}

TEST(WaterTransport, RegionsWithoutConductivityGiveZeroAndAMessage) {
  auto& u = corvane::runtime::units();
  // For regions 0, 4 and 6, WGKWAT must return exactly 0. It must write its message line to
  // kUnitMessages, not to standard output.
  for (std::int32_t region : {0, 4, 6}) {
    // Removing the file first means each pass reads only its own region's message.
    std::filesystem::remove("OUTFIL3");
    ASSERT_EQ(u.open(kUnitMessages, "OUTFIL3", corvane::runtime::OpenStatus::Unknown), 0);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(WGKWAT(0.001, 1, 300, region), 0.0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << region;
    // The unit is closed before the file is read, so the message is on disk.
    u.close(kUnitMessages);
    std::ifstream in("OUTFIL3", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file is read in binary, so the CR of the expected CRLF line end is kept and compared.
    EXPECT_EQ(text, "  Thermal conductivity cannot be calculated\r\n") << region;
  }
}

}  // namespace
}  // namespace vorcalc::transport_test
