#include "engine/base/status.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/base/counters.h"

namespace vorcalc {
namespace {

struct Recorder : StatusDisplay {
  std::map<int, std::string> texts;
  void set_text(int control, std::string_view text) override { texts[control] = std::string(text); }
  void beep() override {}
  int wait() override { return 0; }
};

TEST(Status, CountsShowInThreeColumns) {
  Recorder r;
  set_status_display(&r);
  RSTCNT();
  EXPECT_EQ(r.texts[kControlErrors], "  0");
  EXPECT_EQ(r.texts[kControlWarnings], "  0");
  for (int i = 0; i < 3; ++i) CNTERR();
  EXPECT_EQ(r.texts[kControlErrors], "  3");
  struct Case { std::int32_t n; const char* shown; };
  const Case cases[] = {{7, "  7"}, {42, " 42"}, {999, "999"}, {1000, "***"}, {123456, "***"}, {-1, "   "}};
  for (const Case& c : cases) {
    SHOWWRN(c.n);
    EXPECT_EQ(r.texts[kControlWarnings], c.shown) << c.n;
  }
  STATL1("Pre-processing......");
  STATL2("Reading medium data .....");
  EXPECT_EQ(r.texts[kControlLine1], "Pre-processing......");
  EXPECT_EQ(r.texts[kControlLine2], "Reading medium data .....");
  set_status_display(nullptr);
  STATL1("not shown");
  CNTERR();
  EXPECT_EQ(r.texts[kControlLine1], "Pre-processing......");
  EXPECT_EQ(r.texts[kControlErrors], "  3");
  RSTCNT();
}

}  // namespace
}  // namespace vorcalc
