#include "engine/solver/optimiser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/stop.h"
#include "engine/base/apitem.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/solver/maincalc.h"
#include "engine/passkit/optimiser_state.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::SolverFiles;

const std::string I(19, ' ');  // the indent of continuation lines

// A message: an empty line, its lines, an empty line.
std::string message(const std::vector<std::string>& lines) {
  std::string s = "\r\n";
  for (const std::string& l : lines) s += l + "\r\n";
  return s + "\r\n";
}

const std::string kStop1 = message({I + "** PROGRAM EXECUTION STOPPED DUE TO  1 ERRORS   **",
                                    I + "** IN OPTIMIZATION INPUT DATA, (NAMELIST &OPTI) **"});
const std::string kStop3 = message({I + "** PROGRAM EXECUTION STOPPED DUE TO  3 ERRORS   **",
                                    I + "** IN OPTIMIZATION INPUT DATA, (NAMELIST &OPTI) **"});
const std::string k701 = message({" 7.01 ERROR   ---> NAMELIST &OPTI", I + "A WRONG APPARATUS NUMBER APPEARED,",
                                  I + "NUMBER MUST BE GREATER THAN 0 !"});
const std::string k703 =
    message({" 7.03 ERROR   ---> NAMELIST &OPTI", I + "A WRONG DATACODE APPEARED, ( 1 =< DATCOD <= 25 ) !"});

// Apparatus 10 is a flashed heater (type 5), 20 a pump (type 8).
const std::vector<std::int32_t> kApnum{10, 20}, kAptype{5, 8};

using OptimisationInput = SolverFiles;

TEST_F(OptimisationInput, ChecksAndMessages) {
  struct Case {
    const char* what;
    std::string group;
    std::string messages;  // the message file, byte for byte
    std::int32_t errors;   // counted engine-wide; a stop follows any
  };
  const Case cases[] = {
      {"no group", "", "", 0},
      {"two variables, the first scaled", " &OPTI NVAR=2, APNO=10, 20, DATVAR='PIN2', 'POUT', STVAL=3.0, 100.0,"
       " UPPBND=50.0 &END\n", "", 0},
      {"the front end's record",
       " &OPTI\tNVAR = 1, BNDTYP = 0, NFUNCT = 0, NROUND = 14,\r\n\t\tAPNO = 10,\r\n\t\tDATVAR = 'PIN2', \r\n"
       "\t\tSTVAL = 12.5,\r\n\t\tLOWBND = -8888.8,\r\n\t\tUPPBND = -8888.8,\r\n\tMETHOD = 0  &END\r\n",
       "", 0},
      {"three start values for two variables",
       " &OPTI NVAR=2, APNO=10, 20, DATVAR='PIN2', 'POUT', STVAL=3.0, 100.0, 90.0 &END\n",
       message({" 7.11 ERROR   ---> NAMELIST &OPTI", I + "NUMBER OF OPTIMIZATION PARAMETERS NVAR =  2 IS NOT EQUAL",
                I + "WITH NUMBER OF START VALUES (STVAL).", I + "ALTER NVAR OR SPECIFY MORE OR LESS START VALUES !"}) +
           kStop1,
       1},
      {"rounding beyond both ends", " &OPTI NVAR=1, APNO=10, DATVAR='PIN2', STVAL=3.0, NROUND=20, -3 &END\n",
       message({" 7.12 WARNING ---> NAMELIST &OPTI", I + "ROUNDING OF VARIABLES CANNOT > 16.",
                I + "PROGRAM CONTINUES WITH NROUND = 16"}) +
           message({" 7.13 WARNING ---> NAMELIST &OPTI", I + "ROUNDING OF VARIABLES CANNOT < 0.",
                    I + "PROGRAM CONTINUES WITH NROUND = 14 (DEFAULT)."}),
       0},
      {"three cycles", " &OPTI NVAR=1, APNO=10, DATVAR='PIN2', STVAL=3.0, NOPTCY=3 &END\n",
       message({" 7.14 WARNING ---> NAMELIST &OPTI", I + "NUMBER OF OPTIMIZATION CYCLES IS NOT CORRECT: NOPTCY = 3,",
                I + "NOPTCY MUST BE 1 OR 2 !", I + "PROGRAM CONTINUES WITH NOPTCY = 1 (DEFAULT)."}),
       0},
      {"a name the type has no item of", " &OPTI NVAR=1, APNO=10, DATVAR='ETHAI', STVAL=3.0 &END\n", k703 + kStop1, 1},
      {"apparatus number 0", " &OPTI NVAR=1, APNO=0, DATVAR='PIN2', STVAL=3.0 &END\n",
       k701 +
           message({" 7.02 ERROR   ---> NAMELIST &OPTI", I + "A WRONG APPARATUS NUMBER APPEARED,",
                    I + "APPARATUS NUMBER   0 DOES NOT EXIST !"}) +
           k703 + kStop3,
       3},
      {"no variables", " &OPTI NVAR=0, APNO=10, DATCOD=3, STVAL=3.0 &END\n",
       message({" 7.08 ERROR   ---> NAMELIST &OPTI", I + "NUMBER OF OPTIMIZATION PARAMETERS NVAR =   0 IS NOT CORRECT.",
                I + "( 1 <= NVAR <= 10 )"}) +
           kStop1,
       1},
      {"NVAR not given", " &OPTI APNO=10, DATCOD=3, STVAL=3.0 &END\n",
       message({" 7.07 ERROR   ---> NAMELIST &OPTI", I + "VARIABLE NVAR IS NOT SPECIFIED !"}) + kStop1, 1},
      {"only NVAR: the slot of no apparatus is 0",
       " &OPTI NVAR=1 &END\n",
       k703 + message({" 7.04 ERROR   ---> NAMELIST &OPTI", I + "VARIABLE APNO IS NOT SPECIFIED !"}) +
           message({" 7.06 ERROR   ---> NAMELIST &OPTI", I + "VARIABLE STVAL IS NOT SPECIFIED !"}) + kStop3,
       3},
      {"one apparatus for two variables", " &OPTI NVAR=2, APNO=10, DATVAR='PIN2', 'POUT', STVAL=3.0, 1.0 &END\n",
       k703 +
           message({" 7.09 ERROR   ---> NAMELIST &OPTI", I + "NUMBER OF OPTIMIZATION PARAMETERS NVAR =  2 IS NOT EQUAL",
                    I + "WITH NUMBER OF APPARATUS (APNO).", I + "ALTER NVAR OR SPECIFY MORE OR LESS APARATUS NUMBERS !"}) +
           message({I + "** PROGRAM EXECUTION STOPPED DUE TO  2 ERRORS   **",
                    I + "** IN OPTIMIZATION INPUT DATA, (NAMELIST &OPTI) **"}),
       2},
      {"a slot given without a name: the name's slot (none) replaces it", " &OPTI NVAR=1, APNO=10, DATCOD=51, STVAL=3.0 &END\n", k703 + kStop1, 1},
      {"upper bound 0", " &OPTI NVAR=1, APNO=10, DATVAR='PIN2', STVAL=3.0, UPPBND=0.0 &END\n",
       message({" 7.15 ERROR   ---> NAMELIST &OPTI", I + "UPPER BOUND UPPBND( 1) IS 0, BUT IT SCALES THE",
                I + "VARIABLE AND MUST NOT BE 0 !"}) +
           kStop1,
       1},
  };
  for (const Case& c : cases) {
    SetUp();
    data_set(c.group);
    OptiInput in;
    bool stopped = false;
    try {
      RDOPTI(kApnum, 2, kAptype, in);
    } catch (const corvane::runtime::RunStopped&) {
      stopped = true;
    }
    EXPECT_EQ(NERRS(), c.errors) << c.what;
    EXPECT_EQ(stopped, c.errors > 0) << c.what;
    const std::string listing_text = listing();
    EXPECT_EQ(messages(), c.messages) << c.what;
    if (stopped) {
      // The stop message closes the listing too.
      EXPECT_TRUE(listing_text.ends_with(c.messages.substr(c.messages.size() - kStop1.size()))) << c.what;
    }
    TearDown();
  }
}

// What the reader completes: presets, defaults and the data-item slots.
TEST_F(OptimisationInput, CompletesTheInput) {
  struct Case {
    std::string group;
    std::int32_t nvar, noptcy, nfunct, method;
    std::int32_t nround[2];
    const char* items[2];  // the slot names of the variables
    bool scaled[2];        // UPPBND given
  };
  const Case cases[] = {
      {" &OPTI NVAR=2, APNO=10, 20, DATVAR='PIN2', 'POUT', STVAL=3.0, 100.0, UPPBND=50.0 &END\n", 2, 1, 0, 1,
       {14, 14}, {" PIN2   ", " POUT   "}, {true, false}},
      {" &OPTI NVAR=1, APNO=20, DATVAR='ETHAI', STVAL=0.8, NROUND=8, NOPTCY=2, NFUNCT=1, METHOD=2 &END\n", 1, 2, 1,
       2, {8, 14}, {" ETHAI  ", nullptr}, {false, false}},
      {" &OPTI\tNVAR = 1, BNDTYP = 0, NFUNCT = 0, NROUND = 14,\r\n\t\tAPNO = 10,\r\n\t\tDATVAR = 'PIN2', \r\n"
       "\t\tSTVAL = 12.5,\r\n\t\tLOWBND = -8888.8,\r\n\t\tUPPBND = -8888.8,\r\n\tMETHOD = 0  &END\r\n",
       1, 1, 0, 0, {14, 14}, {" PIN2   ", nullptr}, {false, false}},
  };
  for (const Case& c : cases) {
    SetUp();
    data_set(c.group);
    OptiInput in;
    RDOPTI(kApnum, 2, kAptype, in);
    EXPECT_EQ(in.NVAR, c.nvar) << c.group;
    EXPECT_EQ(in.NOPTCY, c.noptcy) << c.group;
    EXPECT_EQ(in.NFUNCT, c.nfunct) << c.group;
    EXPECT_EQ(in.METHOD, c.method) << c.group;
    EXPECT_EQ(in.NROUND[0], c.nround[0]) << c.group;
    EXPECT_EQ(in.NROUND[1], c.nround[1]) << c.group;
    for (std::int32_t i = 0; i < c.nvar; ++i) {
      const std::int32_t type = in.APNO[static_cast<std::size_t>(i)] == 10 ? 5 : 8;
      EXPECT_EQ(ITMNAM(type, in.DATCOD[static_cast<std::size_t>(i)]).str(), c.items[i]) << c.group;
      EXPECT_EQ(in.UPPBND[static_cast<std::size_t>(i)] > 0.0, c.scaled[i]) << c.group;
    }
    EXPECT_EQ(messages(), "") << c.group;
    TearDown();
  }
}

// The verdict on the last calculation: a control loop still open, or a
// search that ran out of evaluations, counts an error; a search that met
// the rounding of its objective (130) and a plant without &OPTI do not.
TEST_F(OptimisationInput, UnconvergedLoopsAndSearchesFailTheRun) {
  struct Case {
    bool loops_open;
    std::int32_t cycles, ifail;
    std::string messages;
  };
  // Each message ends with its last line.
  const auto lines = [](const std::vector<std::string>& l) {
    const std::string m = message(l);
    return m.substr(0, m.size() - 2);
  };
  const std::string k615 = lines({" 6.15 ERROR ---> THE CONTROL LOOPS DID NOT CONVERGE WITHIN MAXITM =  25 ITERATIONS",
                                    std::string(17, ' ') + "(\"No convergence reached in control loop\" ABOVE): THE RESULTS",
                                    std::string(17, ' ') + "DO NOT MEET THE SET POINTS. THE CALCULATION DID NOT SUCCEED."});
  const std::string k716 = lines({" 7.16 ERROR   ---> THE OPTIMIZATION DID NOT CONVERGE (IFAIL = 131):",
                                    I + "THE MINIMIZER STOPPED AT ITS LIMIT OF 1000 EVALUATIONS.",
                                    I + "THE PRINTED OPTIMUM IS ONLY THE BEST POINT FOUND."});
  const Case cases[] = {
      {false, 0, 0, ""},      {false, 1, 130, ""},     {true, 0, 0, k615},
      {false, 2, 131, k716},  {true, 1, 131, k615 + k716},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.messages);
    std::filesystem::remove(dir_ / "OUTFIL3");
    open_units();
    RSTCNT();
    CYCCOM.MAXITM = 25;
    MAINST = MainState{};
    MAINST.loops_open = c.loops_open;
    OPTSTA = OptimiserState{};
    OPTSTA.NOPTCY = c.cycles;
    OPTSTA.IFAIL = c.ifail;
    check_convergence();
    EXPECT_EQ(NERRS(), (c.loops_open ? 1 : 0) + (c.ifail == 131 ? 1 : 0));
    EXPECT_EQ(messages(), c.messages);
  }
}

}  // namespace
}  // namespace vorcalc
