#include "engine/results/endrun.h"
#include "engine/results/timetext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/runtime/clock.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc {
namespace {

using corvane::runtime::OpenStatus;
using corvane::runtime::units;

std::string read(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(EndRun, ClosingMessageByTheErrorCount) {
  struct Case { int errors; const char* message; };
  const Case cases[] = {
      {0, "\r\n Calculation finished normally\r\n\r\n"},
      {2, "\r\n Execution inhibited due to error count .....\r\n Number of errors:            2\r\n\r\n"},
  };
  const std::string name = "endrun.msg";
  for (const Case& c : cases) {
    std::remove(name.c_str());
    RSTCNT();
    for (int i = 0; i < c.errors; ++i) CNTERR();
    ASSERT_EQ(units().open(kUnitMessages, name, OpenStatus::Unknown), 0);
    ASSERT_EQ(units().open(kUnitListing, "endrun.lst", OpenStatus::Unknown), 0);
    ENDRUN();
    EXPECT_FALSE(units().is_open(kUnitMessages));
    EXPECT_FALSE(units().is_open(kUnitListing));
    EXPECT_EQ(read(name), c.message);
  }
  RSTCNT();
}

TEST(TimeText, TwoDigitsEachWithColons) {
  corvane::runtime::set_clock([] { return corvane::runtime::DateTime{2026, 1, 2, 7, 5, 9, 500}; });
  std::string t(8, ' ');
  TIMSTR(t);
  EXPECT_EQ(t, "07:05:09");
  corvane::runtime::set_clock([] { return corvane::runtime::DateTime{2026, 1, 2, 23, 59, 58, 0}; });
  TIMSTR(t);
  corvane::runtime::set_clock(nullptr);
  EXPECT_EQ(t, "23:59:58");
}

}  // namespace
}  // namespace vorcalc
