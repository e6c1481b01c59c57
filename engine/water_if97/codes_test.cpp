#include <gtest/gtest.h>

#include "engine/water_if97/codes.h"
#include "engine/water_if97/limits.h"

namespace vorcalc {
namespace {

TEST(If97Codes, Lower2LowerCasesTwoCharactersAndPads) {
  struct Case {
    const char* text;
    const char* code;
  };
  const Case cases[] = {{"PT", "pt"}, {"Cp", "cp"}, {"T", "t "}, {"1a", "1a"}, {"", "  "}, {"TCX", "tc"}, {"Z@", "z@"}};
  for (const Case& c : cases) EXPECT_EQ(LOWER2(c.text).view(), c.code) << c.text;
}

TEST(If97Limits, CriticalVolumeIsTheExactReciprocal) {
  EXPECT_EQ(C97VC(), 0.003105590062111801);
  EXPECT_EQ(C97PMIN(), 0.000611657);
  EXPECT_EQ(C97SC(), 4.412);
}

}  // namespace
}  // namespace vorcalc
