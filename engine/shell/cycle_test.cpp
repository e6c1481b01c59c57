#include "engine/shell/cycle.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/units.h"
#include "engine/base/cyccom.h"
#include "engine/shell/run_fixture.h"
#include "engine/shell/rundriver.h"
#include "engine/base/workar.h"
#include "engine/base/wsform.h"

namespace vorcalc {
namespace {

using Cycle = testing::ScratchRun;

TEST_F(Cycle, PresetsOfAGroupWithOnlyTheSizes) {
  write_inputs(" &CYCLE NAPP=2, NLIN=1 &END" + testing::kSmallestPlant);
  // The cycle record alone: post-processing later sets the print flags of
  // the tables it selects.
  OPENFL();
  RDCYCL(work_array_limit());
  corvane::runtime::units().close_all();
  const CycleControl& c = CYCCOM;
  EXPECT_EQ(c.NCYCLE, 1);
  EXPECT_EQ(c.NEXCO, 5);
  EXPECT_EQ(c.MAXITM, 25);
  EXPECT_EQ(c.MAXUR, 25);
  EXPECT_EQ(c.MAXCOM, 25);
  EXPECT_EQ(c.NUMCEC, 10);
  EXPECT_EQ(c.NMTERL, 5);
  EXPECT_EQ(c.EPS, 9.999999747378752e-05);
  EXPECT_TRUE(NEWFCM);
  EXPECT_TRUE(USEF67());
  EXPECT_FALSE(ANYERR());
  EXPECT_TRUE(has_line("OUTFIL1", "   The 1967 IFC Formulation for Industrial Use"));
  EXPECT_TRUE(has_line("OUTFIL1", " CONFIGURATION OF THE INSTALLATION"));
  EXPECT_TRUE(has_line("OUTFIL1", " NUMBER OF TRACED APPARATUS      NTRACE =  10"));
  EXPECT_TRUE(has_line("OUTFIL1", " ELECTRICAL FREQUENCY              FREQ = 50.0 HZ"));
  EXPECT_TRUE(has_line("OUTFIL1", " STORAGE USED FOR GENERAL COMMON AREA   =   4019 WORDS OF 4 BYTES"));
  EXPECT_TRUE(has_line("OUTFIL1", " DESIGN LOAD FACTOR              DFACTR =1.000000"));
  for (std::size_t f = 0; f < kPrintFlags; ++f) EXPECT_EQ(PRTFLG[f], f != kSYSEQU) << f;
}

TEST_F(Cycle, OldFuelCellModelKeepsTheIterationSliceOfItsMaxitm) {
  write_inputs(" &CYCLE NAPP=1, NLIN=1, MAXITM=1030, IF=97 &END");
  KVMAIN();
  EXPECT_FALSE(NEWFCM);
  EXPECT_EQ(CYCCOM.MAXITM, 30);
  EXPECT_EQ(CYCCOM.MAXUR, 30);
  EXPECT_EQ(WORKAR.words(cCONVRC), 16 * 1030);
  EXPECT_FALSE(USEF67());
  EXPECT_TRUE(has_line("OUTFIL1", "  *** Using OLD Fuel cell model ***"));
  EXPECT_TRUE(has_line("OUTFIL3", "  *** Using OLD Fuel cell model ***"));
  EXPECT_TRUE(has_line("OUTFIL1", " MAX. NUMBER OF MAIN ITERATIONS  MAXITM =  30"));
  EXPECT_TRUE(has_line("OUTFIL1", "   IAPWS Industrial Formulation 1997 (IAPWS-IF97)"));
}

TEST_F(Cycle, IterationWarnings) {
  write_inputs(" &CYCLE NAPP=2, NLIN=1, MINITM=30, MAXITM=25 &END");
  KVMAIN();
  EXPECT_EQ(CYCCOM.MINITM, 0);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_TRUE(has_line("OUTFIL3", " 1.001 WARNING ---> MINIMAL NUMBER OF ITERATIONS \"MINITM\" SHOULD BE LESS "));
  EXPECT_TRUE(has_line("OUTFIL3", "                    THAN OR EQUAL TO MAXITM. CONTINUING WITH MINITM = 0"));

  write_inputs(" &CYCLE NAPP=2, NLIN=1, MINITM=20, MORITM=10, MAXITM=25 &END" + testing::kSmallestPlant);
  RSTCNT();
  KVMAIN();
  EXPECT_EQ(CYCCOM.MAXITM, 30);
  EXPECT_EQ(NWRNS(), 1);
  EXPECT_FALSE(ANYERR());
  EXPECT_TRUE(has_line("OUTFIL3", "                    CONTINUING WITH MAXITM = MINITM + MORITM =   30"));
}

TEST_F(Cycle, DesignLoadFactorAsPercentage) {
  struct Case { const char* value; double factor; };
  const Case cases[] = {{"80", 0.7999999821186066}, {"2.0", 2.0}, {"0.9", 0.9}};
  for (const Case& c : cases) {
    write_inputs(std::string(" &CYCLE NAPP=2, NLIN=1, DFACTR=") + c.value + " &END");
    KVMAIN();
    EXPECT_EQ(CYCCOM.DFACTR, c.factor) << c.value;
  }
}

TEST_F(Cycle, TooManyCyclesStopAfterPreProcessing) {
  write_inputs(" &CYCLE NAPP=2, NLIN=1, NCYCLE=101 &END");
  KVMAIN();
  EXPECT_EQ(NERRS(), 1);
  EXPECT_TRUE(has_line("OUTFIL3", " 1.004  ERROR --->  THE MAXIMUM NUMBER OF INDEPENDENT SYSTEMS IS100"));
  EXPECT_TRUE(has_line("OUTFIL3", "                    WHEREAS101 SYSTEMS HAVE BEEN DEFINED."));
}

TEST_F(Cycle, PrintGroupSwitchesTheListing) {
  write_inputs(" &CYCLE NAPP=2, NLIN=1, NPRINT=99 &END\r\n &PRINT CONFIG=T, PIPLOS=.TRUE. &END");
  KVMAIN();
  for (std::size_t f = 0; f < kPrintFlags; ++f) EXPECT_EQ(PRTFLG[f], f == kCONFIG || f == kPIPLOS) << f;
  EXPECT_TRUE(has_line("OUTFIL1", " CONFIGURATION OF THE INSTALLATION"));

  write_inputs(" &CYCLE NAPP=2, NLIN=1, NPRINT=99 &END");
  KVMAIN();
  for (bool flag : PRTFLG) EXPECT_FALSE(flag);
  EXPECT_FALSE(has_line("OUTFIL1", " CONFIGURATION OF THE INSTALLATION"));
}

// The work array takes what the problem needs: a problem far beyond the
// former fixed 1,200,000 words goes on to the next stage. Only one beyond
// what the run may take is refused, with both figures.
TEST_F(Cycle, WorkArrayTakesWhatTheProblemNeeds) {
  write_inputs(" &CYCLE NAPP=10, NLIN=2000 &END");
  KVMAIN();
  EXPECT_FALSE(has_line("OUTFIL3", "                    ARE NECESSARY."));
  EXPECT_TRUE(has_line("OUTFIL1", " STORAGE USED FOR GENERAL COMMON AREA   =    25084625 WORDS OF 4 BYTES"));
  EXPECT_EQ(WORKAR.words(cEQBASE), 2 * 2000 * 2000);
  EXPECT_FALSE(WORKAR.reals(cEQBASE).empty());

  write_inputs(" &CYCLE NAPP=10, NLIN=500 &END");
  RSTCNT();
  OPENFL();
  RDCYCL(1'200'000);
  corvane::runtime::units().close_all();
  EXPECT_EQ(NERRS(), 1);
  EXPECT_TRUE(has_line("OUTFIL3",
                       " 1.003  ERROR --->  ONLY 1200000 WORDS OF 4 BYTES RESERVED WHILE 1774625"));
  EXPECT_TRUE(has_line("OUTFIL3", "                    ARE NECESSARY."));
  // The limit is the process's memory: the advice names no parameter to change.
  EXPECT_TRUE(has_line("OUTFIL3", "                    MAKE THE PLANT SMALLER, OR RAISE THE MEMORY LIMIT OF THE"));
  EXPECT_TRUE(has_line("OUTFIL3", "                    PROCESS (ITS ADDRESS SPACE OR DATA SIZE)."));
}

// A plant too large for the memory of the process is refused with 1.003
// before anything else is read: here a process limited to 256 MB of
// address space, and a plant whose work array needs gigabytes.
TEST_F(Cycle, PlantBeyondMemoryIsRefusedBeforeAnyWork) {
  write_inputs(" &CYCLE NAPP=999, NLIN=9999, MAXCOM=500 &END");
  const auto run_in_256_mb = [] {
    rlimit small{};
    small.rlim_cur = small.rlim_max = rlim_t{256} << 20;
    setrlimit(RLIMIT_AS, &small);
    KVMAIN();
    const bool refused = has_line("OUTFIL3", "                    ARE NECESSARY.") &&
                         has_line("OUTFIL3", " Number of errors:            1") && !WORKAR.allocated();
    std::_Exit(refused ? 0 : 1);
  };
  EXPECT_EXIT(run_in_256_mb(), ::testing::ExitedWithCode(0), "");
}

// Counts and controls out of their range are counted errors naming key
// and value, found before the work array is sized by them; the run then
// stops after pre-processing.
TEST_F(Cycle, CountsAndControlsOutOfRange) {
  struct Case {
    const char* cycle;
    std::vector<std::string> message;  // after its blank line
  };
  const std::string at_least_1 = "                    MUST BE AT LEAST 1.";
  const std::string at_least_0 = "                    MUST BE AT LEAST 0.";
  const std::string above_0 = "                    MUST BE A FINITE NUMBER ABOVE 0.";
  const Case cases[] = {
      {"NAPP=2, NLIN=-3", {" 1.005  ERROR --->  NAMELIST &CYCLE: NLIN =          -3", at_least_1}},
      {"NAPP=0, NLIN=1", {" 1.005  ERROR --->  NAMELIST &CYCLE: NAPP =           0", at_least_1}},
      {"NAPP=2, NLIN=1, NCYCLE=0", {" 1.005  ERROR --->  NAMELIST &CYCLE: NCYCLE =           0", at_least_1}},
      {"NAPP=2, NLIN=1, MAXCOM=-2147483648",
       {" 1.005  ERROR --->  NAMELIST &CYCLE: MAXCOM = -2147483648", at_least_1}},
      {"NAPP=2, NLIN=1, MAXITM=0", {" 1.005  ERROR --->  NAMELIST &CYCLE: MAXITM =           0", at_least_1}},
      {"NAPP=2, NLIN=1, NTURB=-1", {" 1.005  ERROR --->  NAMELIST &CYCLE: NTURB =          -1", at_least_0}},
      {"NAPP=2, NLIN=1, MORITM=-5", {" 1.005  ERROR --->  NAMELIST &CYCLE: MORITM =          -5", at_least_0}},
      {"NAPP=2, NLIN=1, EPS=0.0", {" 1.006  ERROR --->  NAMELIST &CYCLE: EPS =  0.00000E+00", above_0}},
      {"NAPP=2, NLIN=1, FREQ=-50.0", {" 1.006  ERROR --->  NAMELIST &CYCLE: FREQ = -0.50000E+02", above_0}},
      {"NAPP=2, NLIN=1, DFACTR=0.0", {" 1.006  ERROR --->  NAMELIST &CYCLE: DFACTR =  0.00000E+00", above_0}},
      {"NAPP=2, NLIN=1, NPRINT=5",
       {" 1.007  ERROR --->  NAMELIST &CYCLE: NPRINT =           5", "                    MUST BE 0, 1, 2, 3, 4 OR 99."}},
      {"NAPP=2, NLIN=1, NPRINT=-1",
       {" 1.007  ERROR --->  NAMELIST &CYCLE: NPRINT =          -1", "                    MUST BE 0, 1, 2, 3, 4 OR 99."}},
      // Above what the configuration table can show (four columns, F8.6
      // and F5.1); MAXITM carries the old fuel cell model's 1000 on top.
      {"NAPP=2, NLIN=1, NSINKW=10000",
       {" 1.008  ERROR --->  NAMELIST &CYCLE: NSINKW =       10000", "                    MUST BE AT MOST  9999."}},
      {"NAPP=2, NLIN=1, NDLOAD=2147483647",
       {" 1.008  ERROR --->  NAMELIST &CYCLE: NDLOAD =  2147483647", "                    MUST BE AT MOST  9999."}},
      {"NAPP=2, NLIN=1, MAXITM=11000",
       {" 1.008  ERROR --->  NAMELIST &CYCLE: MAXITM =       11000", "                    MUST BE AT MOST 10999."}},
      {"NAPP=2, NLIN=1, MINITM=5000",
       {" 1.008  ERROR --->  NAMELIST &CYCLE: MINITM =        5000", "                    MUST BE AT MOST  4999."}},
      {"NAPP=2, NLIN=1, NXXX=-1000",
       {" 1.005  ERROR --->  NAMELIST &CYCLE: NXXX =       -1000", "                    MUST BE AT LEAST -999."}},
      {"NAPP=2, NLIN=1, DFACTR=1E6",
       {" 1.008  ERROR --->  NAMELIST &CYCLE: DFACTR =  0.10000E+07", "                    MUST BE AT MOST 999.0."}},
      {"NAPP=2, NLIN=1, EPS=1.5",
       {" 1.008  ERROR --->  NAMELIST &CYCLE: EPS =  0.15000E+01", "                    MUST BE AT MOST   1.0."}},
      {"NAPP=2, NLIN=1, FREQ=1000.0",
       {" 1.008  ERROR --->  NAMELIST &CYCLE: FREQ =  0.10000E+04", "                    MUST BE AT MOST 999.0."}},
  };
  for (const Case& c : cases) {
    write_inputs(std::string(" &CYCLE ") + c.cycle + " &END" + testing::kSmallestPlant);
    RSTCNT();
    KVMAIN();
    EXPECT_EQ(NERRS(), 1) << c.cycle;
    const auto out = lines("OUTFIL3");
    std::vector<std::string> expected = {""};
    expected.insert(expected.end(), c.message.begin(), c.message.end());
    EXPECT_FALSE(std::ranges::search(out, expected).empty()) << c.cycle << "\n" << read("OUTFIL3");
    EXPECT_FALSE(has_line("OUTFIL1", " CONFIGURATION OF THE INSTALLATION")) << c.cycle;
  }
}

// The edges of the ranges are accepted: the run calculates.
TEST_F(Cycle, CountsAndControlsAtTheirEdges) {
  for (const char* cycle : {"NCYCLE=1, MAXITM=1", "NPRINT=4", "NPRINT=99", "EPS=1E-30, FREQ=1E-3, DFACTR=1E-3",
                            "MAXCOM=1, NTURB=0, MORITM=0",
                            "DFACTR=999.0, EPS=1.0, FREQ=999.0",
                            "MAXITM=10999, MINITM=4999, MORITM=4999, NXXX=-999, NTRACE=9999, MAXUR=9999"}) {
    write_inputs(std::string(" &CYCLE NAPP=2, NLIN=1, ") + cycle + " &END" + testing::kSmallestPlant);
    RSTCNT();
    KVMAIN();
    EXPECT_FALSE(ANYERR()) << cycle << "\n" << read("OUTFIL3");
  }
}

// A MINITM and MORITM whose sum would pass 2^31 are refused before the
// sum is taken, so MAXITM never wraps around to a negative count.
TEST_F(Cycle, LargeIterationCountsDoNotWrapAround) {
  write_inputs(" &CYCLE NAPP=2, NLIN=1, MINITM=10, MORITM=2147483647, MAXITM=20 &END");
  KVMAIN();
  EXPECT_EQ(CYCCOM.MAXITM, 20);
  EXPECT_TRUE(has_line("OUTFIL3", " 1.008  ERROR --->  NAMELIST &CYCLE: MORITM =  2147483647"));
  EXPECT_TRUE(ANYERR());
}

TEST_F(Cycle, MissingOrFaultyGroupStopsTheRun) {
  struct Case { const char* groups; const char* message; };
  const Case cases[] = {
      {" &SYSTEM &END", " Error: namelist group &CYCLE missing in INFILE1"},
      {" &CYCLE NAPP=1, NOSUCH=3 &END", " Error: namelist group &CYCLE: "},
  };
  for (const Case& c : cases) {
    write_inputs(c.groups);
    RSTCNT();
    KVMAIN();
    EXPECT_EQ(NERRS(), 1) << c.groups;
    EXPECT_NE(read("OUTFIL3").find(c.message), std::string::npos) << read("OUTFIL3");
    EXPECT_TRUE(has_line("OUTFIL3", " Execution inhibited due to error count ....."));
  }
}

}  // namespace
}  // namespace vorcalc
