#include "engine/gasmix/water_content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/gasmix/species.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"

namespace vorcalc {
namespace {

using corvane::runtime::units;

constexpr double kN2 = 0.0280134, kO2 = 0.0319988, kH2 = 0.00201588, kC = 0.0120107, kH2O = 0.01801528;

class WaterContent : public ::testing::Test {
 protected:
  std::filesystem::path dir;

  void SetUp() override {
    dir = std::filesystem::path(::testing::TempDir()) /
          ("water_content_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    GASDATA = {};
    RSTCNT();
    ASSERT_EQ(units().open(4, SHIPPED_SPECIES_FILE, corvane::runtime::OpenStatus::Old), 0);
    ASSERT_EQ(units().open(13, (dir / "OUTFIL3").string(), corvane::runtime::OpenStatus::Unknown), 0);
  }
  void TearDown() override {
    units().close(4);
    units().close(13);
    GASDATA = {};
    std::filesystem::remove_all(dir);
  }
  std::string messages() const {
    std::ifstream in(dir / "OUTFIL3", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

struct Case {
  std::string title;
  std::vector<std::string> names;
  std::vector<double> fractions;
  bool by_mass, to_mass;
  double wamsfr;
  std::string defaul;
  std::vector<std::string> expected_names;
  std::vector<double> expected;
  double expected_wamsfr;
  std::string message;
};

std::vector<double> normalised(std::vector<double> v) {
  double s = 0.0;
  for (double x : v) s += x;
  for (double& x : v) x /= s;
  return v;
}

TEST_F(WaterContent, ConversionMoistureAndNormalisation) {
  const double ng = kNotGiven;
  // A coal by mass: 0.8 C, 0.1 H2, 0.1 O2 and no water yet; 5 % moisture.
  const double nw = 0.05 / kWaterMolarMass;
  const std::vector<double> coal = {0.8 / kC, 0.1 / kH2 - nw, 0.1 / kO2 - nw / 2, nw};
  const Case cases[] = {
      {"by mass", {"N2", "O2"}, {0.767, 0.233}, true, false, ng, "XXXXXXXX", {"N2", "O2"},
       normalised({0.767 / kN2, 0.233 / kO2}), ng, ""},
      {"to mass", {"N2", "O2"}, {0.79, 0.21}, false, true, ng, "XXXXXXXX", {"N2", "O2"},
       normalised({0.79 * kN2, 0.21 * kO2}), ng, ""},
      {"not a fraction", {"N2", "O2"}, {0.767, 0.233}, true, false, 1.2, "XXXXXXXX", {"N2", "O2"},
       normalised({0.767 / kN2, 0.233 / kO2}), 1.2,
       "\r\n 3.81 WARNING ---> WAMSFR =  1.20000 IS IGNORED (IS NOT A FRACTION).\r\n"
       "                   WAMSFR MUST BE BETWEEN 0 AND 1 !\r\n\r\n"},
      {"no oxygen", {"C(S)", "H2", "H2O"}, {0.8, 0.2, 0.0}, true, false, 0.1, "XXXXXXXX", {"C(S)", "H2", "H2O"},
       normalised({0.8 / kC, 0.2 / kH2, 0.0}), 0.1,
       "\r\n 3.84 WARNING ---> WAMSFR =  0.10000 IS IGNORED.\r\n"
       "                   NO ELEMENTS H OR O IN COAL COMPOSITION !\r\n\r\n"},
      {"water moved", {"C(S)", "H2", "O2", "H2O"}, {0.8, 0.1, 0.1, 0.0}, true, false, 0.05, "XXXXXXXX",
       {"C(S)", "H2", "O2", "H2O"}, normalised(coal), 0.05,
       "\r\n 3.85 WARNING ---> WATER COMPONENT HAS BEEN ADDED TO COAL COMPOSITION !\r\n\r\n"},
      {"water listed nowhere", {"C(S)", "H2", "O2"}, {0.8, 0.1, 0.1}, true, false, 0.05, "XXXXXXXX",
       {"C(S)", "H2", "O2", "H2O"}, normalised(coal), 0.05,
       "\r\n 3.85 WARNING ---> WATER COMPONENT HAS BEEN ADDED TO COAL COMPOSITION !\r\n\r\n"},
      {"no moisture", {"C(S)", "H2", "O2", "H2O"}, {0.8, 0.1, 0.1, 0.0}, true, false, 0.0, "XXXXXXXX",
       {"C(S)", "H2", "O2", "H2O"}, normalised({0.8 / kC, 0.1 / kH2, 0.1 / kO2, 0.0}), 0.0,
       "\r\n 3.85 WARNING ---> WATER COMPONENT HAS BEEN ADDED TO COAL COMPOSITION !\r\n\r\n"},
      {"standard coal by mole", {"C(S)", "H2O"}, {0.9, 0.1}, false, false, 0.2, "STANCOAL", {"C(S)", "H2O"},
       [] {
         const double w = 0.9 * 0.2 / 0.8, n = w * 1.0 / kWaterMolarMass, water = n / (76.7039 + n);
         return normalised({0.9, water});
       }(),
       0.9 * 0.2 / 0.8, ""},
      {"by mole", {"N2", "H2O"}, {0.9, 0.1}, false, false, 0.2, "STANDAIR", {"N2", "H2O"}, {0.9, 0.1}, 0.2,
       "\r\n 3.82 WARNING ---> WAMSFR =  0.20000 IS IGNORED, AS COAL IS NOT SPECIFIED\r\n"
       "                   AS A MASSFRACTION.\r\n"
       "                   WITH SPECIFIED MOLEFRACTION OF COAL, WAMSFR MUST BE\r\n"
       "                   SUBSTITUTED BY HAND !\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    units().close(13);
    std::filesystem::remove(dir / "OUTFIL3");
    ASSERT_EQ(units().open(13, (dir / "OUTFIL3").string(), corvane::runtime::OpenStatus::Unknown), 0);
    std::vector<SpeciesName> names(25);
    std::vector<double> f(25, 0.0);
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      names[i] = SpeciesName(c.names[i]);
      f[i] = c.fractions[i];
    }
    auto n = static_cast<std::int32_t>(c.names.size());
    double w = c.wamsfr;
    FUELH2O(f, c.by_mass, c.to_mass, true, w, c.defaul, names, n);
    ASSERT_EQ(n, static_cast<std::int32_t>(c.expected_names.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(names[i], c.expected_names[i]);
      EXPECT_NEAR(f[i], c.expected[i], 1e-12) << i;
    }
    EXPECT_DOUBLE_EQ(w, c.expected_wamsfr);
    EXPECT_EQ(messages(), c.message);
    // The warning written, if any, is counted.
    EXPECT_EQ(NWRNS(), std::string(c.message).empty() ? 0 : 1);
    RSTCNT();
  }
  EXPECT_NEAR(kWaterMolarMass, kH2O, 1e-7);
}

}  // namespace
}  // namespace vorcalc
