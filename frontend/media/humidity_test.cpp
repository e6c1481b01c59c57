// Humidity and water content against hand values: saturation pressures of
// IF97 (its verification table) from the stand-in server and of the ice
// formula, and the water of humid air worked out by hand from them.
#include "frontend/media/humidity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/com/registry.h"

namespace corvane::media::humidity_test {
namespace {

std::filesystem::path Beside(const char* file) {
  return std::filesystem::canonical("/proc/self/exe").parent_path() / file;
}

class Humidity : public ::testing::Test {
 protected:
  void SetUp() override {
    com::unregister_all();
    ASSERT_TRUE(com::load_registry(Beside("standin.reg")));
  }
};

TEST_F(Humidity, SaturationPressureOverWaterAndIce) {
  struct Case {
    double t, bar, tolerance;
  };
  const Case cases[] = {
      // IF97 verification values: 300 K, 500 K, 600 K.
      {26.85, 0.0353658941, 1e-10},
      {226.85, 26.3889776, 1e-7},
      {326.85, 123.443146, 1e-6},
      // Over ice: 2.5966 mbar at -10 degrees, 6.1064 mbar just below the
      // triple point (the formula's own values, worked out by hand).
      {-10, 0.0025966413, 1e-10},
      {0, 0.0061064156, 1e-10},
  };
  for (const Case& c : cases) EXPECT_NEAR(SaturationPressure(c.t), c.bar, c.tolerance) << c.t;
}

TEST_F(Humidity, RelativeHumidityAndWaterContentOfAir) {
  // w = h * ps(t) / p; ps(25 C) = 0.0316975 bar, ps(20 C) = 0.0233921 bar,
  // ps(15 C) = 0.0170574 bar.
  struct Case {
    double p, t, h, w;
  };
  const Case cases[] = {
      {1.01325, 25, 60, 1.876978},
      {1.01325, 20, 50, 1.154313},
      {1.01325, 15, 60, 1.010064},
      {5.0, 25, 100, 0.633949},
      {1.01325, 25, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(CalculateConcH2O(c.p, c.t, c.h), c.w, 1e-6) << c.t << " " << c.h;
    EXPECT_NEAR(CalculateRelHum(c.p, c.t, c.w), c.h, 1e-4) << c.t << " " << c.h;
  }
}

TEST_F(Humidity, OutsideTheFormulasRangesNothingIsComputed) {
  // The two directions have their own limits: 220.64 bar and 373.946 C
  // for a relative humidity, 221.2 bar and 374.15 C for a water content
  // (where the server has no saturation pressure above the critical
  // point).
  EXPECT_EQ(CalculateRelHum(0, 25, 1), -8888.8);
  EXPECT_EQ(CalculateRelHum(221.0, 25, 1), -8888.8);
  EXPECT_EQ(CalculateRelHum(1, 374.0, 1), -8888.8);
  EXPECT_EQ(CalculateRelHum(1, -274, 1), -8888.8);
  EXPECT_NE(CalculateConcH2O(221.0, 25, 1), -8888.8);
  EXPECT_EQ(CalculateConcH2O(221.3, 25, 1), -8888.8);
  EXPECT_EQ(CalculateConcH2O(1, 374.2, 1), -8888.8);
  EXPECT_EQ(CalculateConcH2O(1, 25, -1), -8888.8);
  EXPECT_EQ(CalculateConcH2O(0, 25, 1), -8888.8);
}

TEST(AbsoluteHumidity, GramsOfWaterPerKilogramOfDryGas) {
  // Dry air of 79 % N2 and 21 % O2 has M = 0.0288505 kg/mol; 10 g of water
  // per kg are n = 0.0288505 * 0.01 / 0.0180152 mol per mol of dry gas, so
  // w = 100 n / (n + 1) = 1.576202 mole %.
  const std::vector<THumidGasShare> dry = {{"N2", 79}, {"O2", 21}};
  EXPECT_NEAR(CalculateConcH2O(dry, 10), 1.5762020, 1e-6);
  EXPECT_EQ(CalculateConcH2O(dry, -1), -8888.8);
  EXPECT_EQ(CalculateAbsHum(dry), 0);
  // The same humid air gives the 10 g/kg back.
  const double w = 1.5762020102758;
  const std::vector<THumidGasShare> humid = {{"N2", 79 * (100 - w) / 100}, {"O2", 21 * (100 - w) / 100}, {"H2O", w}};
  EXPECT_NEAR(CalculateAbsHum(humid), 10, 1e-6);
  const std::vector<THumidGasShare> water = {{"H2O", 100}};
  EXPECT_EQ(CalculateAbsHum(water), 0);
}

}  // namespace
}  // namespace corvane::media::humidity_test
