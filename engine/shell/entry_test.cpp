#include "engine/shell/entry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/shell/run_fixture.h"
#include "engine/shell/terminal.h"

namespace vorcalc {
namespace {

TEST(Arguments, OnlyMinusLowerCaseSIsSilent) {
  struct Case { const char* arg; bool silent; };
  const Case cases[] = {{"-s", true}, {"-sx", true}, {"-silent", true}, {"-S", false},
                        {"s", false}, {"", false},   {"-", false},      {"x-s", false}};
  for (const Case& c : cases) EXPECT_EQ(silent_run(c.arg), c.silent) << c.arg;
}

// A display that keeps every control's text and what was asked of it.
struct Window : StatusDisplay {
  std::map<int, std::string> texts;
  std::vector<std::string> line1;
  bool beeped = false;
  int waits = 0;
  void set_text(int control, std::string_view text) override {
    texts[control] = std::string(text);
    if (control == kControlLine1) line1.push_back(std::string(text));
  }
  void beep() override { beeped = true; }
  int wait() override {
    ++waits;
    return 0;
  }
};

using Entry = testing::ScratchRun;

TEST_F(Entry, WindowedRunEndsWithSuccess) {
  write_inputs(" &CYCLE NAPP=2, NLIN=1 &END" + testing::kSmallestPlant, "Steam plant");
  Window w;
  EXPECT_EQ(WINENTRY("", &w), 0);
  EXPECT_EQ(w.line1.front(), " ");
  EXPECT_EQ(w.line1[1], "Loading ..... ");
  EXPECT_EQ(w.texts[kControlName].size(), 255u);
  EXPECT_EQ(w.texts[kControlName].substr(0, 12), "Steam plant ");
  EXPECT_EQ(w.line1.back(), "Success");
  EXPECT_EQ(w.texts[kControlLine2], " ");
  EXPECT_EQ(w.texts[kControlErrors], "  0");
  EXPECT_EQ(w.texts[kControlButton], "OK");
  EXPECT_FALSE(w.beeped);
  EXPECT_EQ(w.waits, 1);
  EXPECT_EQ(status_display(), nullptr);
}

TEST_F(Entry, WindowedRunWithACountedErrorEndsWithFailure) {
  write_inputs(" &CYCLE NAPP=2, NLIN=1, NCYCLE=101 &END");
  Window w;
  EXPECT_EQ(WINENTRY("-S", &w), 1);
  EXPECT_EQ(w.line1.back(), "Failure");
  EXPECT_EQ(w.line1[w.line1.size() - 2], "Pre-processing......");
  EXPECT_EQ(w.texts[kControlLine2], " ");  // the last step text stays
  EXPECT_EQ(w.texts[kControlErrors], "  1");
  EXPECT_TRUE(w.beeped);
  EXPECT_EQ(w.texts[kControlButton], "OK");
}

TEST_F(Entry, SilentRunTouchesNoDisplay) {
  write_inputs(" &CYCLE NAPP=2, NLIN=1, NCYCLE=101 &END");
  Window w;
  EXPECT_EQ(WINENTRY("-s", &w), 1);
  EXPECT_TRUE(w.texts.empty());
  EXPECT_EQ(w.waits, 0);
  EXPECT_TRUE(has_line("OUTFIL3", " Execution inhibited due to error count ....."));
}

// The start-up's first part and the end's wait, each alone.
TEST(StatusSteps, OpenBlanksAndWaitReleases) {
  Window w;
  STATOPN(w);
  EXPECT_EQ(status_display(), &w);
  EXPECT_EQ(w.texts, (std::map<int, std::string>{{kControlName, " "},
                                                 {kControlLine1, " "},
                                                 {kControlLine2, " "},
                                                 {kControlWarnings, "   "},
                                                 {kControlErrors, "   "}}));
  EXPECT_EQ(STATWAIT(), 0);
  EXPECT_EQ(w.texts[kControlButton], "OK");
  EXPECT_EQ(w.waits, 1);
  EXPECT_EQ(status_display(), nullptr);
  EXPECT_EQ(STATWAIT(), 0);  // nothing left to wait for
  EXPECT_EQ(w.waits, 1);
}

TEST(StatusSteps, TerminalBoxesAreLinesAndThePauseGoesOn) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  TerminalStatus terminal(out);
  EXPECT_TRUE(terminal.pause("Check the drum level"));
  terminal.stop_box("Feed water too cold");
  std::rewind(out);
  std::string text(256, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), out));
  std::fclose(out);
  EXPECT_EQ(text, "Pause...: Check the drum level\nProgrammed STOP...: Feed water too cold\n");
}

TEST_F(Entry, TerminalShowsLinesAndCountsWithoutWaiting) {
  write_inputs(" &CYCLE NAPP=2, NLIN=1, NCYCLE=101 &END", "Plant B");
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  TerminalStatus terminal(out);
  EXPECT_EQ(WINENTRY("", &terminal), 1);
  std::rewind(out);
  std::string text(4096, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), out));
  std::fclose(out);
  EXPECT_EQ(text,
            "Loading .....\nFile: Plant B\nPre-processing......\nFailure\nWarnings:   0  Errors:   1\n");
}

}  // namespace
}  // namespace vorcalc
