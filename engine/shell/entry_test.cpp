#include "engine/shell/entry.h"
#include "shared/formats/messages.h"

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
  // Why it failed, not the step it had reached.
  EXPECT_EQ(w.texts[kControlLine2],
            "1.004 ERROR ---> THE MAXIMUM NUMBER OF INDEPENDENT SYSTEMS IS100 WHEREAS101 SYSTEMS HAVE BEEN "
            "DEFINED. PLEASE REMOVE OR LINK SYSTEMS.");
  EXPECT_EQ(w.texts[kControlErrors], "  1");
  EXPECT_TRUE(w.beeped);
  EXPECT_EQ(w.texts[kControlButton], "OK");
}

// A failed run's status names its first error as the message file has
// it, whatever message follows and whatever step the run had reached.
TEST(FirstError, IsTheFirstErrorParagraphInOneLine) {
  struct Case {
    const char* messages;
    const char* error;
  };
  const Case cases[] = {
      {"\r\n 1.66  WARNING ---> NAMELIST &EXCOND PIPE =   3\r\n   DELP GIVEN\r\n\r\n"
       " 1.63 ERROR ---> NAMELIST &EXCOND PIPE =   3\r\n  DELM   IS NOT A VALID VARIATION NAME\r\n"
       "                 OR APPARATUS NUMBER   0 IS NOT CORRECT !\r\n\r\n 2.03 ERROR ---> LATER\r\n",
       "1.63 ERROR ---> NAMELIST &EXCOND PIPE = 3 DELM IS NOT A VALID VARIATION NAME OR APPARATUS NUMBER 0 IS NOT "
       "CORRECT !"},
      {"\n 2.13 ERROR ---> TOTAL NUMBER OF EQUATIONS (  5) TO CALCULATE THE MASS FLOWS\n"
       "                 IN THE SYSTEM MUST EQUAL THE NUMBER OF PIPES (  6).\n\n                 REMEDIES\n",
       "2.13 ERROR ---> TOTAL NUMBER OF EQUATIONS ( 5) TO CALCULATE THE MASS FLOWS IN THE SYSTEM MUST EQUAL THE "
       "NUMBER OF PIPES ( 6)."},
      {" Error: namelist group &CYCLE missing in INFILE1\r\n\r\n Execution inhibited due to error count .....\r\n",
       "Error: namelist group &CYCLE missing in INFILE1"},
      {"\n 1.011 ERROR ---> NAMELIST &EXCOND: PIPE 1: TINL = -3.00000E+02\n",
       "1.011 ERROR ---> NAMELIST &EXCOND: PIPE 1: TINL = -3.00000E+02"},
      // Headings without a number, as the result stages write them after
      // the iteration's progress lines.
      {"   Calculating system efficiency .....\r\n\r\n"
       " ERROR ---> HEAT EXCHANGER (APPARATUS NUMBER  10): NO U*A FOUND FOR ITS DESIGN POINT (A TERMINAL\r\n"
       "            TEMPERATURE DIFFERENCE OF 0 OR BOTH SIGNS); NO OFF-DESIGN RECORD IS WRITTEN !\r\n\r\n\r\n"
       " Warning: negative mass flow in pipe   4\r\n",
       "ERROR ---> HEAT EXCHANGER (APPARATUS NUMBER 10): NO U*A FOUND FOR ITS DESIGN POINT (A TERMINAL "
       "TEMPERATURE DIFFERENCE OF 0 OR BOTH SIGNS); NO OFF-DESIGN RECORD IS WRITTEN !"},
      {"\n ERROR 4 IN    --- ROUTINE\n\n", "ERROR 4 IN --- ROUTINE"},
      // Warnings, uncounted lines and a number that heads no error are no
      // error.
      {"\n 6.01 WARNING ---> MASS FLOW\n\n Error in namelist &EXCOND:\n 2.5 BAR\n ERROR\n", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(corvane::formats::first_error(c.messages), c.error) << c.messages;
}

// Whatever stage refuses the plant, the status names the first error in
// the engine's words, with the pipe or apparatus it concerns.
TEST_F(Entry, AFailedRunsStatusNamesItsFirstError) {
  const std::string system = "\r\n &SYSTEM SYSTYP='OPEN' &END";
  const std::string source = "\r\n &APDATA NO=1, TYPE=10, POUT=10.0, TOUT=50.0, DELM=10.0 &END";
  const std::string medium = "\r\n &MEDIUM PIPE=1, TYPE='WATERSTM' &END";
  struct Case {
    const char* what;
    std::string data_set;
    const char* error;
  };
  const Case cases[] = {
      {"no &CYCLE", system, "Error: namelist group &CYCLE missing in INFILE1"},
      {"a mass flow without a variation",
       " &CYCLE NAPP=2, NLIN=1 &END" + testing::kSmallestPlant + "\r\n &EXCOND PIPE=1, MASFLO=10.0 &END",
       "1.63 ERROR ---> NAMELIST &EXCOND PIPE = 1 IS NOT A VALID VARIATION NAME OR APPARATUS NUMBER 0 IS NOT "
       "CORRECT !"},
      {"an apparatus without pipes",
       " &CYCLE NAPP=3, NLIN=1 &END" + system + source + "\r\n &APDATA NO=2, TYPE=10 &END" +
           "\r\n &APDATA NO=3, TYPE=10 &END\r\n 1 1 2 1 1" + medium,
       "2.03 ERROR ---> APPARATUS NUMBER 3 IS NOT CONNECTED WITH PIPES. CHECK PIPE INPUT DATA AND THE "
       "CORRECTNESS OF APPARATUS NUMBER !"},
      {"no mass flow given",
       " &CYCLE NAPP=2, NLIN=1 &END" + system + "\r\n &APDATA NO=1, TYPE=10, POUT=10.0, TOUT=50.0 &END" +
           "\r\n &APDATA NO=2, TYPE=10 &END\r\n 1 1 2 1 1" + medium,
       "2.13 ERROR ---> TOTAL NUMBER OF EQUATIONS ( 0) TO CALCULATE THE MASS FLOWS IN THE SYSTEM MUST EQUAL THE "
       "NUMBER OF PIPES ( 1)."},
  };
  for (const Case& c : cases) {
    write_inputs(c.data_set);
    Window w;
    EXPECT_EQ(WINENTRY("", &w), 1) << c.what;
    EXPECT_EQ(w.line1.back(), "Failure") << c.what;
    EXPECT_EQ(w.texts[kControlLine2], c.error) << c.what;
  }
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
            "Loading .....\nFile: Plant B\nPre-processing......\nFailure\n"
            "  1.004 ERROR ---> THE MAXIMUM NUMBER OF INDEPENDENT SYSTEMS IS100 WHEREAS101 SYSTEMS HAVE BEEN "
            "DEFINED. PLEASE REMOVE OR LINK SYSTEMS.\n"
            "Warnings:   0  Errors:   1\n");
}

}  // namespace
}  // namespace vorcalc
