#include "engine/shell/rundriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/apparatus/turbine_corrections.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/shell/run_fixture.h"
#include "engine/water_ifc67/control.h"

namespace vorcalc {
namespace {

// Records the status lines in the order they are shown.
struct Lines : StatusDisplay {
  std::vector<std::string> shown;
  void set_text(int control, std::string_view text) override {
    if (control == kControlLine1) shown.push_back("1:" + std::string(text));
    if (control == kControlLine2) shown.push_back("2:" + std::string(text));
  }
  void beep() override {}
  int wait() override { return 0; }
};

struct RunDriver : testing::ScratchRun {
  Lines status;
  void SetUp() override {
    ScratchRun::SetUp();
    set_status_display(&status);
    corvane::runtime::set_clock([] { return corvane::runtime::DateTime{2026, 12, 3, 7, 5, 9, 0}; });
  }
  void TearDown() override {
    corvane::runtime::set_clock(nullptr);
    ScratchRun::TearDown();
  }
  std::vector<std::string> stage_lines() const {
    std::vector<std::string> out;
    for (const std::string& s : status.shown)
      if (s.starts_with("1:") || s.starts_with("2:Exporting")) out.push_back(s);
    return out;
  }
};

TEST_F(RunDriver, StagesOfARunWithoutErrors) {
  write_inputs(" &CYCLE NAPP=2, NLIN=1 &END" + testing::kSmallestPlant);
  KVMAIN();
  const std::vector<std::string> expected = {"1:Pre-processing......", "1:Main-processing......",
                                             "1:Post-processing......", "2:Exporting calculation results ....."};
  EXPECT_EQ(stage_lines(), expected);
  // The input driver's steps in their order; optional readers are absent.
  const std::vector<std::string> input = {
      "1:Pre-processing......", "2:Reading apparatus data .....",
      "2:Renumbering for storage efficiency .....", "2:Reading pipe connection data .....",
      "2:Reading extra data for pipes .....", "2:Reading medium data .....",
      "2:Preparing mass and energy equations .....", "2:Reading environment data .....",
      "1:Main-processing......"};
  EXPECT_EQ(std::vector<std::string>(status.shown.begin(), status.shown.begin() + 9), input);
  EXPECT_EQ(lines("OUTFIL3").back(), "");
  EXPECT_TRUE(has_line("OUTFIL3", " Calculation finished normally"));
}

TEST_F(RunDriver, OptionalReadersShowTheirSteps) {
  // The generator and production-function records are there, or the run
  // would stop at their readers.
  write_inputs(" &CYCLE NAPP=2, NLIN=1, NUMGEO=1, NUMGEN=1, NUMCNT=1, NTDP=1, NPRODF=1, NABSOR=1, NDLOAD=2 &END"
               " &PAVOLI IGAPP=1, ETAGEN=0.98 &END &PROFUN POWER=0.0, IPAPP=1 &END");
  KVMAIN();
  for (const char* step : {"2:Reading geometrical data .....", "2:Reading generator data .....",
                           "2:Reading controller data .....", "2:Reading data turbine driven machines .....",
                           "2:Reading production function data .....", "2:Preparing massfraction balance .....",
                           "2:Reading data for off-design calc. ....."})
    EXPECT_NE(std::find(status.shown.begin(), status.shown.end(), step), status.shown.end()) << step;
  EXPECT_TRUE(has_line("OUTFIL1", "          =   PART-LOAD RUN  ="));
}

TEST_F(RunDriver, LoadCaseBoxOnlyBelowPrintLevelThree) {
  struct Case { int nprint; bool box; };
  for (const Case& c : {Case{0, true}, Case{2, true}, Case{3, false}, Case{4, false}}) {
    write_inputs(" &CYCLE NAPP=2, NLIN=1, NPRINT=" + std::to_string(c.nprint) + " &END" + testing::kSmallestPlant);
    KVMAIN();
    EXPECT_EQ(has_line("OUTFIL1", "          = DESIGN-LOAD RUN  ="), c.box) << c.nprint;
    EXPECT_EQ(has_line("OUTFIL1", "          ===================="), c.box) << c.nprint;
  }
}

TEST_F(RunDriver, ACountedErrorStopsBeforeMainProcessing) {
  write_inputs(" &CYCLE NAPP=2, NLIN=1, NCYCLE=101 &END");
  KVMAIN();
  const std::vector<std::string> expected = {"1:Pre-processing......"};
  EXPECT_EQ(stage_lines(), expected);
  const auto out = lines("OUTFIL3");
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(out[out.size() - 3], " Execution inhibited due to error count .....");
  EXPECT_EQ(out[out.size() - 2], " Number of errors:            1");
}

TEST_F(RunDriver, RunHeader) {
  write_inputs(" &CYCLE &END", "Plant A   ");
  KVMAIN();
  const auto out = lines("OUTFIL1");
  const std::vector<std::string> header = {
      "                    Problem name        :  Plant A", "",
      "                    Problem description :  Test data set", "", "",
      "                    System time         :  07:05:09", "",
      "                    System date         :  03/12/2026", ""};
  auto at = std::find(out.begin(), out.end(), header[0]);
  ASSERT_NE(at, out.end());
  EXPECT_EQ(std::vector<std::string>(at, at + 9), header);
  EXPECT_EQ(out.front(), "1");
}

TEST_F(RunDriver, WaterLibraryMessagesGoToTheMessageFile) {
  VAPOCTL.message_unit = 6;
  write_inputs(" &CYCLE &END");
  KVMAIN();
  EXPECT_EQ(VAPOCTL.message_unit, 13);
}

TEST_F(RunDriver, BlankProblemName) {
  write_inputs(" &CYCLE &END", "   ");
  KVMAIN();
  EXPECT_TRUE(has_line("OUTFIL1", "                    Problem name        :  "));
}

TEST_F(RunDriver, MissingInputEndsThroughTheNormalEnd) {
  for (const char* missing : {"INFILE1", "INFILE2", "INFILE3"}) {
    write_inputs(" &CYCLE &END");
    std::filesystem::remove(missing);
    RSTCNT();
    status.shown.clear();
    KVMAIN();
    EXPECT_EQ(NERRS(), 1) << missing;
    const std::string messages = read("OUTFIL3");
    EXPECT_NE(messages.find(std::string(" Error: cannot open the file ") + missing), std::string::npos)
        << messages;
    EXPECT_NE(messages.find(" Execution inhibited due to error count ....."), std::string::npos);
    EXPECT_NE(status.shown.back().find("cannot open the file"), std::string::npos);
  }
}

TEST_F(RunDriver, EmptyInputFilesStopWithTheirMessage) {
  struct Case { const char* file; const char* message; };
  const Case cases[] = {{"INFILE3", " Error: problem name missing in INFILE3 (end of file)"},
                        {"INFILE1", " Error: title line missing in INFILE1 (end of file)"}};
  for (const Case& c : cases) {
    write_inputs(" &CYCLE &END");
    write(c.file, "");
    RSTCNT();
    KVMAIN();
    EXPECT_EQ(NERRS(), 1) << c.file;
    EXPECT_TRUE(has_line("OUTFIL3", c.message)) << c.file;
    EXPECT_TRUE(has_line("OUTFIL3", " Execution inhibited due to error count ....."));
    EXPECT_FALSE(corvane::runtime::units().is_open(10));
  }
}

// A data set whose lines end in CR alone is refused by one message that
// says so, before any reader meets its one long record; CR LF and LF pass.
TEST_F(RunDriver, LinesEndedByCarriageReturnAloneAreRefused) {
  write_inputs(" &CYCLE NAPP=2, NLIN=1 &END" + testing::kSmallestPlant);
  const std::string data = read("INFILE1");
  // Runs the data set without the character `dropped`.
  const auto run_without = [&](char dropped) {
    std::string text = data;
    std::erase(text, dropped);
    write("INFILE1", text);
    RSTCNT();
    KVMAIN();
  };
  run_without('\n');
  EXPECT_EQ(NERRS(), 1);
  EXPECT_TRUE(has_line("OUTFIL3", " 1.012 ERROR ---> THE DATA SET INFILE1 ENDS ITS LINES WITH CR ALONE."));
  EXPECT_TRUE(has_line("OUTFIL3", "                 SAVE IT WITH LF OR CR LF LINE ENDS !"));
  EXPECT_FALSE(has_line("OUTFIL1", " CONFIGURATION OF THE INSTALLATION"));
  run_without('\r');
  EXPECT_EQ(NERRS(), 0) << read("OUTFIL3");
}

// Every stop ends as a failure with its text in OUTFIL3: the run-time
// layer's own stops (a format it cannot carry out) have reported nothing,
// and an engine stop that counted no error still broke off the run. An
// engine stop that wrote and counted its message is not counted again.
TEST_F(RunDriver, EveryStopEndsCounted) {
  struct Case { bool in_run_time; int counted_before; int counted_after; bool message; };
  const Case cases[] = {{true, 0, 1, true}, {true, 1, 2, true}, {false, 0, 1, true}, {false, 1, 1, false}};
  for (const Case& c : cases) {
    auto& u = corvane::runtime::units();
    std::filesystem::remove("OUTFIL3");
    ASSERT_EQ(u.open(kUnitMessages, "OUTFIL3", corvane::runtime::OpenStatus::Unknown), 0);
    RSTCNT();
    for (int i = 0; i < c.counted_before; ++i) CNTERR();
    count_stop(corvane::runtime::RunStopped{"Error in format (F8.2): an item of the wrong kind for F editing",
                                            c.in_run_time});
    u.close(kUnitMessages);
    EXPECT_EQ(NERRS(), c.counted_after) << c.in_run_time << c.counted_before;
    EXPECT_EQ(has_line("OUTFIL3", " ===> ERROR --> Run stopped: Error in format (F8.2): an item of the wrong "
                                  "kind for F editing"),
              c.message)
        << c.in_run_time << c.counted_before;
  }
}

TEST_F(RunDriver, TraceList) {
  write_inputs(" &CYCLE NAPP=2, NLIN=1 &END" + testing::kSmallestPlant + "\r\n &TRACE APNO=5, 7 &END");
  KVMAIN();
  EXPECT_EQ(CYCCOM.NTRACE, 2);
  EXPECT_TRUE(has_line("OUTFIL1", " TRACING PERFORMED FOR APPARATUS :"));
  EXPECT_TRUE(has_line("OUTFIL1", "   5   7"));

  write_inputs(" &CYCLE NAPP=2, NLIN=1, NTRACE=3 &END" + testing::kSmallestPlant + "\r\n &TRACE APNO=1,2,3,4,5 &END");
  KVMAIN();
  EXPECT_EQ(CYCCOM.NTRACE, 3);
  EXPECT_TRUE(has_line("OUTFIL3", "                   ONLY  3 APPARATUSES CAN BE TRACED. NTRACE IS SET TO  3 !"));
  EXPECT_TRUE(ANYWRN());  // counted as it is written

  write_inputs(" &CYCLE NAPP=2, NLIN=1, NTRACE=4 &END" + testing::kSmallestPlant);
  KVMAIN();
  EXPECT_EQ(CYCCOM.NTRACE, 0);
  EXPECT_FALSE(has_line("OUTFIL1", " TRACING PERFORMED FOR APPARATUS :"));

  // A shorter list than an earlier run's is the whole list.
  write_inputs(" &CYCLE NAPP=2, NLIN=1, NTRACE=4 &END" + testing::kSmallestPlant + "\r\n &TRACE APNO=2 &END");
  KVMAIN();
  EXPECT_EQ(CYCCOM.NTRACE, 1);
  EXPECT_TRUE(has_line("OUTFIL1", "   2"));
}

// Two runs in one process, the first with a grid frequency of 60 Hz: the
// second (the bundled steam plant) writes exactly what the steam plant
// writes in a process of its own, which the end-to-end test keeps (with
// its clock fields masked: here they get this test's clock). The steam
// plant prints its mass-flow system and its energy balance, and its
// condensers iterate their heat resistance, so every value a run keeps
// must start afresh.
TEST_F(RunDriver, ARunKeepsNothingOfTheRunBefore) {
  const std::filesystem::path plant = std::filesystem::path(EXAMPLES_DIR) / "steam-plant";
  std::string data_set = read((plant / "INFILE1").string());
  const std::string frequency_60 = data_set.replace(data_set.find("IF=97 &END"), 10, "IF=97, FREQ=60 &END");
  std::filesystem::copy_file(SHIPPED_SPECIES_FILE, "INFILE2");
  std::filesystem::copy_file(plant / "INFILE3", "INFILE3");
  write("INFILE1", frequency_60);
  KVMAIN();
  corvane::runtime::units().close_all();
  ASSERT_FALSE(ANYERR()) << read("OUTFIL3");
  ASSERT_TRUE(has_line("OUTFIL1", " ELECTRICAL FREQUENCY              FREQ = 60.0 HZ"));

  std::filesystem::copy_file(plant / "INFILE1", "INFILE1", std::filesystem::copy_options::overwrite_existing);
  KVMAIN();
  corvane::runtime::units().close_all();
  const std::filesystem::path kept = std::filesystem::path(GOLDEN_DIR) / "steam-plant";
  for (const char* name : {"OUTFIL1", "OUTFIL2", "OUTFIL3", "OUTFIL4"}) {
    std::string expected = read((kept / name).string());
    for (auto [mask, value] : {std::pair{"hh:mm:ss", "07:05:09"}, std::pair{"dd/mm/yyyy", "03/12/2026"}})
      if (const auto at = expected.find(mask); at != std::string::npos)
        expected.replace(at, std::string_view(mask).size(), value);
    EXPECT_EQ(read(name), expected) << name;
  }
  // The speed corrections of steam turbines read 50 Hz again.
  EXPECT_NEAR(FIGURE(7, 2.0), 0.9682406782255418, 1e-14);
}

// Each run reads its own species file: after a run on the shipped file,
// a run whose INFILE2 is empty fails on it as a run of its own does.
TEST_F(RunDriver, EachRunReadsItsOwnSpeciesFile) {
  const std::filesystem::path plant = std::filesystem::path(EXAMPLES_DIR) / "air-compressor";
  for (const char* file : {"INFILE1", "INFILE3"}) std::filesystem::copy_file(plant / file, file);
  std::filesystem::copy_file(SHIPPED_SPECIES_FILE, "INFILE2");
  KVMAIN();
  corvane::runtime::units().close_all();
  ASSERT_FALSE(ANYERR()) << read("OUTFIL3");

  write("INFILE2", "");
  RSTCNT();
  KVMAIN();
  corvane::runtime::units().close_all();
  EXPECT_EQ(lines("OUTFIL3").front(), " INPUT ERROR ON UNIT 4 (SPECIES FILE), RECORD 1: END OF FILE");
  EXPECT_EQ(NERRS(), 1);
}

}  // namespace
}  // namespace vorcalc
