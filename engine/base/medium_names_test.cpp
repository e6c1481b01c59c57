#include "engine/base/medium_names.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/numeric.h"
#include "engine/base/marker.h"

namespace vorcalc {
namespace {

TEST(MediumNames, EveryFamilyByItsCode) {
  struct Case {
    double code;
    std::string name;
  };
  const Case cases[] = {
      {-1.0, "WATERSTM"},
      {1.0, "GASMIX"},
      {2.0, "FUEL"},
      {-2.0, "POTASIUM"},
      {corvane::runtime::f32(-3.6), "R12"},
      {corvane::runtime::f32(-3.1), "R502"},
      {corvane::runtime::f32(-3.8), "R23"},
      {-3.9, "FREON ??"},
      {-4.00111, "R11"},
      {-4.0 - 0.0001 - 0.00001 - 0.004, "R13b1"},
      {-4.0 - 0.0001 - 0.00001 - 0.018, "R134a"},
      {-4.0 - 0.0001 - 0.00001 - 0.038, "NH3"},
      {-4.0 - 0.0001 - 0.00001 - 0.101, "R401A"},
      {-4.0 - 0.0001 - 0.00001 - 0.140, "R509A"},
      {-4.0 - 0.0001 - 0.00001 - 0.126, "EA FX220"},
      {-4.0 - 0.0001 - 0.00001 - 0.050, "REFRIG??"},
      {-5.0, "NH3-H2O"},
      {-10.0, "LIBR-H2O"},
      {-6.0, "Me-LiZn"},
      {-7.01, "Water"},
      {-7.14, "NaCl/H2O"},
      {-7.15, "KAc/H2O"},
      {-7.5, "LIQUID??"},
      // Pairs count in tenths: -8.13 is pair 1, and pair 13 has no code.
      {-8.13, "NH3-H2O"},
      {corvane::runtime::f32(-8.3), "NH3LiNO3"},
      {corvane::runtime::f32(-8.9), "MIXNO 9"},
      {-8.96, "MIXNO 10"},
      {-8.04, "ABS.MIX."},
      {-9.0, "ENERG"},
      {-12.1, "Zerla"},
      {-12.2, "freeBlen"},
      {-12.3, "IF97"},
      {-12.4, "GasMix"},
      {-12.8, "Kolvex"},
      {-12.0, "Medalis"},
      {-12.95, "Medalis"},
      {0.0, "prgerror"},
      {-11.0, "prgerror"},
      {kNotGiven, "-- ? -- "},
      {kNotGivenPreset, "-- ? -- "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const auto name = MEDNAM(c.code);
    std::string expected = c.name;
    expected.resize(8, ' ');
    EXPECT_EQ(std::string(name.view()), expected);
  }
}

TEST(MediumNames, VapourQualityOnlyForTwoPhaseMedia) {
  for (double code : {-1.0, -2.0, -3.6, -4.00111, -5.0, -6.0, -8.3, -10.0, -12.3, -12.0})
    EXPECT_TRUE(ISGMIX(code)) << code;
  for (double code : {1.0, 2.0, -7.0, -7.01, -7.14, -12.4})
    EXPECT_FALSE(ISGMIX(code)) << code;
}

}  // namespace
}  // namespace vorcalc
