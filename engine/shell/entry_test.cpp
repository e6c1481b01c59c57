#include "engine/shell/entry.h"
#include "shared/formats/files.h"
#include "shared/formats/messages.h"
#include "shared/formats/user_names.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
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
  // How much the run had written on standard output when the outcome
  // showed.
  long output_at_outcome = -1;
  void set_text(int control, std::string_view text) override {
    texts[control] = std::string(text);
    if (control == kControlLine1) line1.push_back(std::string(text));
    if (control == kControlLine1 && (text == "Success" || text == "Failure")) {
      std::fflush(stdout);
      output_at_outcome = std::ftell(stdout);
    }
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

// The front end shows a run's messages beside its outcome: before the
// window shows how the run ended, the engine has said on its standard
// output that its files are complete, and says nothing else there. A
// silent run says nothing.
TEST_F(Entry, AWindowedRunSaysItsFilesAreCompleteBeforeItsOutcome) {
  const std::string notice = std::string(corvane::formats::kOutputsComplete) + "\n";
  struct Case {
    const char* what;
    std::string data_set;
    const char* argument;
    const char* said;
  };
  const Case cases[] = {
      {"success", " &CYCLE NAPP=2, NLIN=1 &END" + testing::kSmallestPlant, "", notice.c_str()},
      {"failure", " &CYCLE NAPP=2, NLIN=1, NCYCLE=101 &END", "", notice.c_str()},
      {"silent", " &CYCLE NAPP=2, NLIN=1 &END" + testing::kSmallestPlant, "-s", ""},
  };
  for (const Case& c : cases) {
    write_inputs(c.data_set);
    Window w;
    ::testing::internal::CaptureStdout();
    WINENTRY(c.argument, &w);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.said) << c.what;
    if (*c.said) {
      EXPECT_EQ(w.output_at_outcome, static_cast<long>(notice.size())) << c.what;
      EXPECT_TRUE(std::ifstream(std::string(corvane::formats::kMessageFile)).is_open()) << c.what;
    }
  }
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

// The front end's table of the plant's names: renumbered items keep the
// width the engine gave their number, a compound's part is named in words
// in place of the whole mention, and the rest of the text stays.
TEST(UserNames, MentionsOfTheTablesNumbersReadAsTheUserKnowsThem) {
  const corvane::formats::user_names names{{{18, "gas turbine 1 (flue gas)"}, {21, "7"}, {4, "12345"}},
                                           {{15, "gas turbine 1 (combustor)"}, {1000, "12"}}};
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"     Max absolute deviation : 0.123E-03, pipe = 18",
       "     Max absolute deviation : 0.123E-03, gas turbine 1 (flue gas)"},
      {"SINGULAR MATRIX IN EQLBRM FOR APPARATUS  15 IN CEC-ITERATION   2",
       "SINGULAR MATRIX IN EQLBRM FOR gas turbine 1 (combustor) IN CEC-ITERATION   2"},
      {"2.05 ERROR ---> THE PIPE (PIPE NUMBER  21) SPECIFIED", "2.05 ERROR ---> THE PIPE (PIPE NUMBER   7) SPECIFIED"},
      {"pipe no. 21, Pipe No 21, pipe=21, pipe21", "pipe no.  7, Pipe No  7, pipe= 7, pipe 7"},
      // The engine's short form, with its own number words.
      {"points for Q,T-diagram in app.        1000", "points for Q,T-diagram in app.          12"},
      {" heater (app. nr. 15)", " heater (gas turbine 1 (combustor))"},
      // A plant's number wider than the engine's is written whole.
      {"PIPE 4 and apparatus 1000", "PIPE 12345 and apparatus   12"},
      // Numbers the table does not hold, other words and no number stay.
      {"pipe 19, apparatus 16, pipes 18, bypipe 18, pipe nothing 18, the pipe.",
       "pipe 19, apparatus 16, pipes 18, bypipe 18, pipe nothing 18, the pipe."},
  };
  for (const Case& c : cases) EXPECT_EQ(corvane::formats::in_user_names(c.text, names), c.shown) << c.text;

  const std::string file = corvane::formats::user_names_file(names);
  EXPECT_EQ(file.substr(0, 33), "pipe 4 12345\r\npipe 18 gas turbine");
  const corvane::formats::user_names read = corvane::formats::read_user_names(file + "other line\r\npipe x 3\r\n");
  EXPECT_EQ(read.pipes, names.pipes);
  EXPECT_EQ(read.apparatus, names.apparatus);
}

// Where the front end gave the plant's names, the failed run's status
// names the apparatus as the user knows it; without them, as the engine
// does.
TEST_F(Entry, AFailedRunsFirstErrorInThePlantsNames) {
  const std::string data_set = " &CYCLE NAPP=3, NLIN=1 &END\r\n &SYSTEM SYSTYP='OPEN' &END"
                               "\r\n &APDATA NO=1, TYPE=10, POUT=10.0, TOUT=50.0, DELM=10.0 &END"
                               "\r\n &APDATA NO=2, TYPE=10 &END\r\n &APDATA NO=3, TYPE=10 &END\r\n 1 1 2 1 1"
                               "\r\n &MEDIUM PIPE=1, TYPE='WATERSTM' &END";
  const std::string error =
      " IS NOT CONNECTED WITH PIPES. CHECK PIPE INPUT DATA AND THE CORRECTNESS OF APPARATUS NUMBER !";
  for (const bool named : {false, true}) {
    write_inputs(data_set);
    std::remove(std::string(corvane::formats::kUserNames).c_str());
    if (named)
      std::ofstream(std::string(corvane::formats::kUserNames), std::ios::binary)
          << "apparatus 3 gas turbine 1 (stack)\r\n";
    Window w;
    EXPECT_EQ(WINENTRY("", &w), 1);
    EXPECT_EQ(w.texts[kControlLine2],
              std::string("2.03 ERROR ---> ") + (named ? "gas turbine 1 (stack)" : "APPARATUS NUMBER 3") + error);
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
