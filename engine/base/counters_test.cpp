#include "engine/base/counters.h"
#include "engine/base/marker.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/base/files.h"
#include "engine/base/message_file_test.h"
#include "platform/runtime/units.h"

namespace vorcalc {
namespace {

TEST(Marker, GivenOnlyBeyondATenthOfTheMarker) {
  struct Case { double x; bool given; };
  const Case cases[] = {
      {-8888.8, false}, {-8888.7998046875, false}, {-8888.71, false}, {-8888.89, false},
      {-8888.6, true},  {-8889.0, true},           {0.0, true},       {8888.8, true},
  };
  for (const Case& c : cases) EXPECT_EQ(ISDEF(c.x), c.given) << c.x;
  EXPECT_FALSE(ISDEFS(-8888.8f));
  EXPECT_FALSE(ISDEFI(-8888));
  EXPECT_TRUE(ISDEFI(0));
  EXPECT_EQ(UNDEF(), -8888.8);
}

std::int32_t shown_errors = -1, shown_warnings = -1;

TEST(Counters, CountAndShowLive) {
  set_count_display({[](std::int32_t n) { shown_errors = n; },
                     [](std::int32_t n) { shown_warnings = n; }});
  RSTCNT();
  EXPECT_EQ(shown_errors, 0);
  EXPECT_EQ(shown_warnings, 0);
  CNTWRN();
  EXPECT_TRUE(ANYWRN());
  EXPECT_FALSE(ANYERR());
  for (int i = 0; i < 3; ++i) CNTERR();
  EXPECT_TRUE(ANYERR());
  EXPECT_EQ(NERRS(), 3);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_EQ(shown_errors, 3);
  EXPECT_EQ(shown_warnings, 1);
  RSTCNT();
  set_count_display({});
  EXPECT_FALSE(ANYERR());
}

using WarningCount = testing::MessageFileTest;

// A record of the message file that says WARNING in any mix of cases is a
// warning; one letter off, or a byte beyond ASCII in a letter's place, is
// not.
TEST_F(WarningCount, RecordsThatSayWarningInAnyCase) {
  struct Case { std::string_view record; bool counts; };
  const Case cases[] = {
      {" 4.04 WARNING ---> TOO MUCH DATA", true}, {"Warning: IF97_H.(P,T)", true}, {"a warning", true},
      {"wArNiNg", true},  {"WARN ING", false}, {"WARNIN", false}, {"\xd7" "ARNING", false}, {"W\xc1" "RNING", false},
      {"", false},
  };
  for (const Case& c : cases) {
    const std::int32_t before = NWRNS();
    corvane::runtime::units().write_record(kUnitMessages, c.record);
    EXPECT_EQ(NWRNS() - before, c.counts ? 1 : 0) << c.record;
  }
}

}  // namespace
}  // namespace vorcalc
