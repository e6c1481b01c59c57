#include "engine/solver/output_power.h"

#include "engine/base/marker.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vorcalc::output_power_test {
namespace {

// Two turbines (positions 1 and 2, numbers 11 and 12), a pump driven by
// turbine 2, a fuel cell and a node; one generator on turbine 11.
struct Plant {
  static constexpr std::int32_t NAPP = 5, NTURB = 2;
  std::int32_t NTDP = 1, NUMGEN = 1;
  std::vector<std::int32_t> APNUM{11, 12, 30, 40, 50};
  std::vector<std::int32_t> APTYPE{31, 30, 80, 210, 10};
  std::vector<double> QTOTAL{1000.0, 500.0, -40.0, 200.0, 7.0};
  std::vector<double> APDAT = std::vector<double>(NAPP * 50, kNotGiven);
  std::vector<std::int32_t> TDPTUR = std::vector<std::int32_t>(10, kNotGivenInt);
  std::vector<std::int32_t> TDPPMP = std::vector<std::int32_t>(10, kNotGivenInt);
  std::vector<double> GENREA{0.98, 0.8, 120.0, 1.0, 0.0, 0.0};
  std::vector<std::int32_t> GENAPP = std::vector<std::int32_t>(10, 0);

  Plant() {
    item(1, 8) = 0.99;  // ETHAM
    item(2, 8) = 0.98;
    item(3, 8) = 0.8;
    item(4, 7) = 5.0;   // DELE
    item(4, 24) = 0.95;  // DCAC
    TDPTUR[0] = 2;
    TDPPMP[0] = 3;
    GENAPP[0] = 11;
  }
  double& item(std::size_t pos, std::size_t k) { return APDAT[(pos - 1) + (k - 1) * NAPP]; }
};

TEST(Eqlook, GeneratorsTurbinesAndFuelCells) {
  struct Case {
    const char* what;
    std::function<void(Plant&)> change;
    double genpow, total;
  };
  // Turbine 11 alone: 1000 x 0.99 = 990. Turbine 12 with its pump:
  // -40 / 0.8 + 500 x 0.98 = 440. Fuel cell: 0.95 x (200 - 5) = 185.25.
  const Case cases[] = {
      {"generator takes 0.98 of its turbine, nothing of it in the rest", [](Plant&) {},
       970.2, 970.2 + 440.0 + 185.25},
      {"a number behind a 0 in IGAPP still couples", [](Plant& p) {
         p.GENAPP[0] = 99;
         p.GENAPP[2] = 12;
       }, 431.2, 431.2 + 990.0 + 185.25},
      {"both turbines named, the later first and twice, count once each", [](Plant& p) {
         p.GENAPP[0] = 12;
         p.GENAPP[1] = 11;
         p.GENAPP[5] = 12;
       }, 0.98 * (990.0 + 440.0), 0.98 * (990.0 + 440.0) + 185.25},
      {"without generators every turbine is in the rest", [](Plant& p) { p.NUMGEN = 0; },
       0.0, 990.0 + 440.0 + 185.25},
      {"the drive train belongs to its first turbine only", [](Plant& p) {
         p.TDPTUR[0] = 1;
         p.TDPTUR[1] = 2;
       }, 0.98 * (990.0 - 50.0), 0.98 * 940.0 + 490.0 + 185.25},
      {"no drive trains", [](Plant& p) { p.NTDP = 0; }, 970.2, 970.2 + 490.0 + 185.25},
      {"own consumption from DELEP", [](Plant& p) { p.item(4, 23) = 0.25; },
       970.2, 970.2 + 440.0 + 0.95 * (200.0 - 40.0)},
      {"DELEP 0 falls back to DELE", [](Plant& p) { p.item(4, 23) = 0.0; },
       970.2, 970.2 + 440.0 + 185.25},
      {"no own consumption given", [](Plant& p) { p.item(4, 7) = kNotGivenPreset; },
       970.2, 970.2 + 440.0 + 190.0},
      {"a second fuel cell subtype counts too", [](Plant& p) {
         p.APTYPE[4] = 211;
         p.item(5, 7) = 2.0;
         p.item(5, 24) = 1.0;
       }, 970.2, 970.2 + 440.0 + 185.25 + 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Plant p;
    c.change(p);
    double genpow = -1.0, total = -1.0;
    EQLOOK(p.NAPP, p.NTURB, p.NTDP, 10, p.NUMGEN, p.QTOTAL, p.APNUM, p.APDAT, p.APTYPE,
           p.TDPTUR, p.TDPPMP, p.GENREA, p.GENAPP, genpow, total);
    EXPECT_NEAR(genpow, c.genpow, 1e-9);
    EXPECT_NEAR(total, c.total, 1e-9);
  }
}

TEST(Idxsum, AddsToTheGivenSumAndSkipsUnlistedMachines) {
  Plant p;
  p.TDPPMP[3] = 4;  // the fuel cell as a second driven machine, behind unlisted entries
  p.item(4, 8) = 0.5;
  double sum = 100.0;
  IDXSUM(2, p.APDAT, p.TDPTUR, p.TDPPMP, p.NAPP, p.NTDP, 10, p.QTOTAL, sum);
  EXPECT_NEAR(sum, 100.0 - 50.0 + 400.0 + 490.0, 1e-9);
  sum = 0.0;
  IDXSUM(3, p.APDAT, p.TDPTUR, p.TDPPMP, p.NAPP, p.NTDP, 10, p.QTOTAL, sum);
  EXPECT_NEAR(sum, -40.0 * 0.8, 1e-12);
}

}  // namespace
}  // namespace vorcalc::output_power_test
