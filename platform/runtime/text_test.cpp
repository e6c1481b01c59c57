#include "platform/runtime/numeric.h"
#include "platform/runtime/text.h"

#include <gtest/gtest.h>

namespace corvane::runtime {
namespace {

TEST(Text, AssignPadsOrCutsAndCompareIgnoresTrailingBlanks) {
  Text<12> name("TURBINE");
  EXPECT_EQ(name.view(), "TURBINE     ");
  EXPECT_EQ(name.trim(), "TURBINE");
  EXPECT_TRUE(name == "TURBINE");
  EXPECT_TRUE(name == "TURBINE  ");
  EXPECT_FALSE(name == "TURBIN");
  Text<8> species("CH4 EXTRA LONG");
  EXPECT_EQ(species.view(), "CH4 EXTR");
  EXPECT_EQ(len_trim("AB  "), 2u);
  EXPECT_EQ(len_trim("    "), 0u);

  constexpr Text<4> table[] = {"R22", "WATER"};  // literals convert in constant tables
  static_assert(table[0].view() == "R22 " && table[1].view() == "WATE");

  char area[5];
  assign_text(area, "XY");
  EXPECT_EQ(std::string_view(area, 5), "XY   ");
}

TEST(Numeric, SinglePrecisionWideningAndNint) {
  EXPECT_EQ(f32(0.2), 0.20000000298023224);
  EXPECT_EQ(f32(-8888.8), -8888.7998046875);
  EXPECT_EQ(f32(273.15), 273.1499938964844);
  struct Case { double x; int n; };
  for (Case c : {Case{2.5, 3}, {-2.5, -3}, {2.4999, 2}, {-0.5, -1}, {0.0, 0}}) {
    EXPECT_EQ(NINT(c.x), c.n) << c.x;
  }
}

}  // namespace
}  // namespace corvane::runtime
