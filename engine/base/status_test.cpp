#include "engine/base/status.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/runtime/stop.h"
#include "engine/base/counters.h"

namespace vorcalc {
namespace {

struct Recorder : StatusDisplay {
  std::map<int, std::string> texts;
  std::vector<int> quits;
  std::vector<std::string> boxes;
  bool answer = true;
  void set_text(int control, std::string_view text) override { texts[control] = std::string(text); }
  void beep() override {}
  int wait() override { return 0; }
  void quit(int code) override { quits.push_back(code); }
  bool pause(std::string_view text) override {
    boxes.push_back("pause: " + std::string(text));
    return answer;
  }
  void stop_box(std::string_view text) override { boxes.push_back("stop: " + std::string(text)); }
};

// The text of the stop that `f` ends with, or "no stop".
template <class F>
std::string stop_text(F f) {
  try {
    f();
  } catch (const corvane::runtime::RunStopped& stop) {
    return stop.text;
  }
  return "no stop";
}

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

// Only the window's destruction ends the wait, with exit code 0.
TEST(Status, CallbackEndsTheWaitOnlyWhenTheWindowIsGone) {
  Recorder r;
  STATCB(r, kControlButton, 0);
  STATCB(r, kStatusDialog, 1);
  EXPECT_TRUE(r.quits.empty());
  STATCB(r, kStatusDialog, kStatusDestroyed);
  EXPECT_EQ(r.quits, std::vector<int>{0});
}

// The boxes show their text up to its zero character; OK goes on, Cancel
// and the stop box end the run through the engine's stop.
TEST(Status, PauseAndStopBoxes) {
  Recorder r;
  set_status_display(&r);
  EXPECT_EQ(stop_text([] { PAUSEBOX(std::string_view("Check the drum level\0junk", 26)); }), "no stop");
  r.answer = false;
  EXPECT_EQ(stop_text([] { PAUSEBOX("Go on?"); }), "Pause... cancelled");
  EXPECT_EQ(stop_text([] { STOPBOX(std::string_view("Feed water too cold\0", 20)); }), "Feed water too cold");
  EXPECT_EQ(r.boxes, (std::vector<std::string>{"pause: Check the drum level", "pause: Go on?",
                                                "stop: Feed water too cold"}));
  // Without a display nobody is asked: the pause goes on, the stop stops.
  set_status_display(nullptr);
  EXPECT_EQ(stop_text([] { PAUSEBOX("Go on?"); }), "no stop");
  EXPECT_EQ(stop_text([] { STOPBOX("Done"); }), "Done");
  EXPECT_EQ(r.boxes.size(), 3u);
}

}  // namespace
}  // namespace vorcalc
