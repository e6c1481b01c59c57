#include "engine/solver/eqcount.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/passkit/solver_fixture.h"
#include "platform/runtime/stop.h"

namespace vorcalc {
namespace {

using testing_support::SolverFiles;

// A ring of three apparatus: 1 -> 2 -> 3 -> 1 (pipes 1, 2, 3), all of
// cycle 1, each with its mass equation in the store's columns 1 to 3.
class EquationCount : public SolverFiles {
 protected:
  void SetUp() override {
    SolverFiles::SetUp();
    PRTFLG.fill(false);
    const std::int32_t from[] = {1, 2, 3}, to[] = {2, 3, 1};
    eqmat.resize(3, 103);
    for (std::int32_t k = 1; k <= 3; ++k) {
      eqmat.at(k, from[k - 1]) = -1.0;
      eqmat.at(k, to[k - 1]) = 1.0;
    }
  }
  void count(std::vector<std::int32_t> types, std::int32_t neneq, std::int32_t ncycle = 1) {
    aptype = std::move(types);
    PassData d;
    d.NLIN = 3, d.NAPP = 3;
    d.APDAT = apdat, d.APEQCD = apeqcd, d.APTYPE = aptype, d.EQBASE = &eqbase, d.EQBRHS = eqbrhs;
    EQCOUNT({ncycle, 3, 0, neneq, 0, 0, &eqmat, apmedl, apeneq}, cycrem, nmrow, d, d, d.NLIN);
  }
  std::vector<double> apdat = std::vector<double>(150, -8888.8), eqbrhs = std::vector<double>(3, 0.0);
  SparseRows eqbase{3};
  EquationColumns eqmat;
  std::vector<std::int32_t> apeqcd{2, 2, 2}, aptype, apmedl{1, 1, 1, 0, 0, 0}, cycrem{9, 9}, apeneq{1, 2, 3};
  std::int32_t nmrow = -1;
};

TEST_F(EquationCount, AClosedCycleLosesTheMassEquationOfItsFirstPump) {
  data_set(" &SYSTEM SYSTYP='CLOSED' &END\n");
  PRTFLG[kNUMEQU] = true;
  apdat[14 * 3 + 0] = 5.0;  // IMEQ of the valve: its equation number
  count({14, 8, 8}, 1);
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(cycrem[0], 2);
  EXPECT_EQ(apdat[14 * 3 + 0], 4.0);  // now its row number
  EXPECT_EQ(nmrow, 2);
  // Rows: the mass equations of apparatus 1 and 3.
  std::vector<double> rows(9);
  eqbase.copy_to_columns(rows);
  EXPECT_EQ(rows, (std::vector<double>{-1, 0, 0, 0, 1, 0, 1, -1, 0}));
  const std::string listing_text = listing();
  EXPECT_NE(listing_text.find(" MINUS THE NUMBER OF CLOSED CYCLES    =  1 (NUMBER OF OPEN CYCLES =  0)\r\n"),
            std::string::npos);
  EXPECT_NE(listing_text.find("                        MAKES TOGETHER   3 AND NLIN =   3\r\n"
                              "                        ---------------------------------\r\n"),
            std::string::npos);
}

TEST_F(EquationCount, RefusedSystemTypesAndCounts) {
  struct Case {
    const char* what;
    std::string groups;
    std::vector<std::int32_t> types;
    std::int32_t neneq;
    std::string message;  // the start of the message file
  };
  const Case cases[] = {
      {"no &SYSTEM", "", {9, 8, 9}, 1,
       "\r\n 1.300  ERROR  ---> NAMELIST \"&SYSTEM\" IS MISSING!\r\n"
       "                    IT IS OBLIGED TO GIVE THIS NAMELIST IN THE INPUT.\r\n"},
      {"lower case", " &SYSTEM SYSTYP='closed' &END\n", {9, 8, 9}, 1,
       "\r\n 1.303  ERROR  ---> NAMELIST &SYSTEM:\r\n"
       "                    ONE OR MORE VALUES ASSIGNED TO \"SYSTYP\" ARE NOT EQUAL\r\n"
       "                    WITH 'CLOSED' OR 'OPEN'. ONLY UPPERCASE IS PERMITTED!\r\n"
       "                    CYCLE NO.    SYSTYP     COMMENT\r\n"
       "\r\n"
       "                        1        closed      error\r\n"},
      {"closed without pump or free sink", " &SYSTEM SYSTYP='CLOSED' &END\n", {9, 9, 9}, 1,
       "\r\n 2.12 ERROR ---> NO DISPOSABLE PUMP OR SINK FOUND IN CYCLE NUMBER  1 .\r\n"},
      {"open: one equation too many", " &SYSTEM SYSTYP='OPEN' &END\n", {9, 8, 9}, 1,
       "\r\n 2.13 ERROR ---> TOTAL NUMBER OF EQUATIONS (  4) TO CALCULATE THE MASS FLOWS\r\n"
       "                 IN THE SYSTEM MUST EQUAL THE NUMBER OF PIPES (  3).\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    data_set(c.groups);
    count(c.types, c.neneq);
    EXPECT_EQ(NERRS(), 1);
    EXPECT_EQ(messages().substr(0, c.message.size()), c.message);
    TearDown();
  }
}

// A record that cannot be read stops the run, told as 1.301.
TEST_F(EquationCount, AnUnreadableSystemRecordStopsTheRun) {
  for (const char* group : {" &SYSTEM SYSTEM='OPEN' &END\n", " &SYSTEM SYSTYP=1.5 &END\n"}) {
    SCOPED_TRACE(group);
    SetUp();
    data_set(group);
    EXPECT_THROW(count({9, 8, 9}, 1), corvane::runtime::RunStopped);
    EXPECT_EQ(NERRS(), 1);
    EXPECT_EQ(messages(),
              "\r\n 1.301  ERROR  ---> NAMELIST &SYSTEM:\r\n"
              "                    AN UNKNOWN VARIABLE APPEARED. THE ONLY POSSIBLE VARIABLE\r\n"
              "                    IN NAMELIST &SYSTEM IS \"SYSTYP\".\r\n");
    TearDown();
  }
}

TEST_F(EquationCount, TwoCyclesWithTooFewTypesAndASinkWithDelm) {
  // Cycle 2 has no type: 1.302 and the table; a sink with DELM keeps its row.
  data_set(" &SYSTEM SYSTYP='OPEN' &END\n");
  count({9, 8, 9}, 1, 2);
  EXPECT_EQ(messages(),
            "\r\n 1.302  ERROR  ---> NAMELIST &SYSTEM:\r\n"
            "                    NUMBER OF VALUES ASSIGNED TO \"SYSTYP\" (= 1) IS NOT\r\n"
            "                    EQUAL WITH NCYCLE (= 2).\r\n"
            "                    CORRECT NCYCLE IN THE NAMELIST &CYCLE, ASSIGN MORE OR\r\n"
            "                    LESS VALUES TO SYSTYP OR BOTH.\r\n"
            "                    CYCLE NO.    SYSTYP     COMMENT\r\n"
            "\r\n"
            "                        1        OPEN        ok   \r\n"
            "                        2        -- ? --     error\r\n");
  SetUp();
  data_set(" &SYSTEM SYSTYP='OPEN' &END\n");
  apdat[7 * 3 + 0] = 2.5;  // DELM of apparatus 1
  count({10, 9, 9}, 0);
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(nmrow, 3);
  EXPECT_EQ(eqbrhs[0], 2.5);
  EXPECT_EQ(apdat[14 * 3 + 0], 1.0);  // IMEQ: its row
}

}  // namespace
}  // namespace vorcalc
