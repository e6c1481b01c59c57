#include "engine/solver/maincalc.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/gasmix/gasdata.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/workar.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/optimiser_state.h"
#include "engine/passkit/run_state.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc::maincalc_test {
namespace {

using testing_support::SolverFiles;

// The mass flow the test source delivers in each main iteration; the last
// value holds on.
std::vector<double> flows;

// The test model of both apparatus: every pipe end known, and the source's
// fixed row asks for this iteration's flow.
void test_pass(std::int32_t position, std::int32_t& status, PassData& d) {
  status = 0;
  for (std::int32_t j = 1; j <= 2; ++j) {
    at(d.PIPP, d.NLIN, 1, j) = 10.0;
    at(d.PIPT, d.NLIN, 1, j) = 20.0;
    at(d.PIPH, d.NLIN, 1, j) = 84.0;
    at(d.KNWP, d.NLIN, 1, j) = at(d.KNWT, d.NLIN, 1, j) = at(d.KNWH, d.NLIN, 1, j) = 2;
  }
  if (position == 1) {
    const auto i = std::min(static_cast<std::size_t>(d.ITER), flows.size() - 1);
    d.EQBRHS[0] = -flows[i];
  }
}

// A source (apparatus 1, with DELM) feeding a free sink (apparatus 2)
// through pipe 1 of water, one open cycle.
class MainCalculation : public SolverFiles {
 protected:
  void SetUp() override {
    SolverFiles::SetUp();
    MAINST = MainState{};
    OPTSTA = OptimiserState{};
    OPTACT = false;
    ABORTF = false;
    RUNST.user_lists = {};
    PRTFLG.fill(false);
    CycleControl& c = CYCCOM;
    c = CycleControl{};
    c.NAPP = 2;
    c.NLIN = 1;
    c.NEXCO = 1;
    c.NPRINT = 2;
    c.NMASEQ = 1;
    c.NSINKW = 1;
    data_set(" &SYSTEM SYSTYP='OPEN' &END\n");
  }
  void plant() {
    const CycleControl& c = CYCCOM;
    WorkDims dims;
    dims.NAPP = c.NAPP;
    dims.NLIN = c.NLIN;
    dims.E = 1;
    dims.MAXITM = c.MAXITM;
    WORKAR.partition(dims);
    ASSERT_TRUE(WORKAR.allocate());
    WorkArea& w = WORKAR;
    w.integers(cAPNUM)[0] = 10, w.integers(cAPNUM)[1] = 20;
    w.integers(cAPTYPE)[0] = w.integers(cAPTYPE)[1] = 10;
    w.integers(cAPEQCD)[0] = w.integers(cAPEQCD)[1] = 2;
    w.integers(cAPENEQ)[0] = 1;
    w.integers(cAPMEDL)[0] = w.integers(cAPMEDL)[1] = 1;
    auto pipcon = w.integers(cPIPCON);
    pipcon[0] = 1, pipcon[1] = 2, pipcon[2] = pipcon[3] = 1;
    w.integers(cPIPNUM)[0] = 7;
    w.integers(cPIPCYC)[0] = 1;
    w.integers(cCMPSTA)[0] = 3;
    w.reals(cMEDCOD)[0] = -1.0;
    w.reals(cPIPXI)[0] = 1.0;
    w.equation_store().at(1, 1) = -1.0;
    auto apdat = w.reals(cAPDAT);
    for (double& v : apdat) v = -8888.8;
    apdat[7 * 2 + 0] = -5.0;  // DELM of the source
    for (double& v : w.reals(cPDFDAT)) v = 0.0;
  }
  void calculate() {
    std::int32_t n = 0;
    std::vector<double> x(1);
    double f = 0.0;
    MAINCALC(n, x, f, test_pass);
  }
  static std::int32_t count(const std::string& text, const std::string& what) {
    std::int32_t k = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++k;
    return k;
  }
};

TEST_F(MainCalculation, StopRuleOverMinimumFurtherAndMaximumIterations) {
  struct Case {
    const char* what;
    std::int32_t minitm, moritm, maxitm;
    std::vector<double> flows;
    std::int32_t iterations;  // the last iteration made
    bool converged;
    std::int32_t nconv, istop, ilast, warnings;
    std::string warning;  // the start of the warning, if any
  };
  const Case cases[] = {
      {"converged at iteration 1", 0, 0, 25, {2.0}, 1, true, 1, 1, 1, 0, ""},
      {"iteration 0 is never tested", 0, 0, 25, {2.0, 3.0, 3.0}, 2, true, 1, 2, 2, 0, ""},
      {"a minimum of 3", 3, 0, 25, {2.0}, 3, true, 1, 3, 3, 0, ""},
      {"further iterations limited by MAXITM", 0, 3, 5, {1, 2, 3, 4, 4}, 5, true, 2, 7, 5, 1,
       "\r\n 6.02 WARNING ---> CONVERGENCE IS REACHED, BUT \"MORITM\", THE NUMBER OF\r\n"
       "                   ADDITIONAL MAIN ITERATIONS (INPUT VALUE =  3), IS LIMITED\r\n"
       "                   TO  1 DUE TO THE VALUE OF \"MAXITM\" (INPUT VALUE =  5).\r\n"
       "                   INCREASE \"MAXITM\" TO AVOID THIS MESSAGE.\r\n"},
      {"no convergence", 0, 0, 3, {1, 2, 1, 2}, 3, false, 0, 0, 0, 1,
       "\r\n 6.03 WARNING ---> FAILING CONVERGENCE OF MASSFLOW CALCULATION IN MAIN THERMAL\r\n"
       "                   CYCLE. ITERATIVE PROCESS IS TERMINATED AT ITERATION   3.\r\n"
       "\r\n"
       "                   - REACHED ACCURACY   =     0.500000E+00\r\n"
       "                   - REQUESTED ACCURACY =     0.100000E-03\r\n"
       "\r\n"
       "                   CONVERGENCE PROBLEMS ARISE BECAUSE THE COEFFICIENTS IN THE\r\n"
       "                   SYSTEM MATRIX STRONGLY DEPEND ON THE MASSFLOWS. BY\r\n"
       "                   USING OTHER ENERGY EQUATIONS OR BY PRESCRIBING MASSFLOWS\r\n"
       "                   IN STEAD OF THE ENERGY PRODUCTION THIS PROBLEM CAN BE\r\n"
       "                   AVOIDED. CHANGING MAXITM OR MAXUR IN NAMELIST &CYCLE IS ALSO\r\n"
       "                   A POSSIBILITY.\r\n"
       "\r\n"
       "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    CYCCOM.MINITM = c.minitm;
    CYCCOM.MORITM = c.moritm;
    CYCCOM.MAXITM = c.maxitm;
    CYCCOM.MAXUR = c.maxitm;
    plant();
    flows = c.flows;
    calculate();
    EXPECT_EQ(NERRS(), 0);
    EXPECT_EQ(NWRNS(), c.warnings);
    EXPECT_EQ(MAINST.NCONV, c.nconv);
    EXPECT_EQ(MAINST.ISTOP, c.istop);
    EXPECT_EQ(MAINST.ILAST, c.ilast);
    EXPECT_FALSE(MAINST.first);
    const std::string m = messages();
    EXPECT_EQ(count(m, "   Calculating mass fractions ....."), c.iterations + 1);
    EXPECT_EQ(count(m, " Convergence reached in "), c.converged ? 1 : 0);
    if (!c.warning.empty()) {
      EXPECT_NE(m.find(c.warning), std::string::npos) << m;
    }
    // The solved mass flow of the last pass stands in the pipe.
    EXPECT_EQ(WORKAR.reals(cPIPMFL)[0], c.flows[std::min<std::size_t>(c.iterations, c.flows.size() - 1)]);
    TearDown();
  }
}

TEST_F(MainCalculation, OneTimeSetUpInOrderThenTheIterationsAndTheReport) {
  CYCCOM.NUMGEN = 1;
  plant();
  flows = {2.0};
  calculate();
  const std::string first =
      "  Calculating generator data .....\r\n"
      "  Eliminating mass equation .....\r\n"
      "  Set mediumtype in all pipes .....\r\n"
      "   Calculating mass fractions .....\r\n"
      "   Calculating thermodynamic properties .....\r\n"
      "     Calculating mass flows from system equations....\r\n"
      "   Calculating mass fractions .....\r\n"
      "   Calculating thermodynamic properties .....\r\n"
      "     Calculating mass flows from system equations....\r\n"
      "   Checking convergence....\r\n"
      "     No massflow convergence in   0 pipes\r\n"
      "     Max relative deviation :  0.00    , pipe =  1\r\n"
      "     Max absolute deviation :  0.00    , pipe =  1\r\n"
      "\r\n"
      " Convergence reached in   1 iterations.\r\n"
      " --------------------------------------\r\n"
      "   Absolute deviation massflow:\r\n"
      "     Criterion absolute deviation:     < 0.100E-11\r\n"
      "     Max absolute deviation in pipe   1:  0.00    \r\n"
      "     Relative deviation in this pipe:     0.00    \r\n"
      "   Relative deviation massflow:\r\n"
      "     Criterion relative deviation:     < 0.100E-03\r\n"
      "     Max relative deviation in pipe   1:  0.00    \r\n"
      "     Absolute deviation in this pipe:     0.00    \r\n"
      "\r\n"
      "  Last calculation of mass fractions .....\r\n"
      "  Last calculation of thermodynamic properties .....\r\n"
      "  Calculating heating values .....\r\n"
      "  Calculating output for heat exchangers .....\r\n"
      "  Calculating isentropic efficiencies .....\r\n"
      "  Calculating transmitted heat .....\r\n"
      "  Calculating system efficiency .....\r\n";
  EXPECT_EQ(messages(), first);
  EXPECT_EQ(NERRS(), 0);
  // A second calculation of the run: no set-up, and it counts on from the
  // first calculation's stop.
  open_units();
  flows = {3.0};
  calculate();
  const std::string second = messages();
  EXPECT_EQ(second.find("Eliminating"), std::string::npos);
  EXPECT_EQ(second.rfind("  Calculating generator data", 0), std::string::npos);
  EXPECT_EQ(MAINST.NCONV, 2);
}

TEST_F(MainCalculation, WithCompositionsTheirTestAndReportLines) {
  CYCCOM.NCOMP = 1;
  plant();
  GASDATA = GasData{};
  GASDATA.NSPEC = 1;
  GASDATA.SPDAT[0][0] = 0.0280134;
  WORKAR.reals(cMEDCOD)[0] = 1.0;
  WORKAR.reals(cPIPCMP)[0] = 1.0;
  WORKAR.integers(cCMPIDX)[0] = 1;
  flows = {2.0};
  calculate();
  EXPECT_EQ(NERRS(), 0);
  const std::string m = messages();
  EXPECT_NE(m.find("   Calculating compositions .....\r\n"
                   "   Calculating mass fractions .....\r\n"),
            std::string::npos);
  EXPECT_NE(m.find("     No molefraction convergence in   0 pipes\r\n"
                   "     Max absolute deviation :  0.00    , pipe =  1\r\n"),
            std::string::npos);
  EXPECT_NE(m.find(" --------------------------------------\r\n"
                   "   Absolute deviation compositions:\r\n"
                   "     Criterion absolute deviation:     <  .100E-03\r\n"
                   "     Max absolute deviation in pipe   1:  0.00    \r\n"
                   "   Absolute deviation massflow:\r\n"),
            std::string::npos);
  EXPECT_NE(m.find("  Last calculation of compositions .....\r\n"), std::string::npos);
}

// Flows that do not follow the variation never count as converged: the
// main iteration runs out (6.03), the flow missed is named (6.01) and,
// after the tables, counted as an error (6.16).
TEST_F(MainCalculation, APrescribedMassFlowNotMetIsWarning601AndAnError) {
  plant();
  WORKAR.integers(cEXVAR)[0] = 115;  // varies item 15 of apparatus 1
  WORKAR.integers(cEXVAR)[1] = 1;    // pipe 1
  WORKAR.reals(cEXMFL)[0] = 10.0;
  flows = {2.0};
  calculate();
  EXPECT_EQ(NWRNS(), 2);
  EXPECT_EQ(NERRS(), 0);
  check_convergence();
  EXPECT_EQ(NERRS(), 1);
  const std::string m = messages();
  EXPECT_NE(m.find(" 6.03 WARNING ---> FAILING CONVERGENCE OF MASSFLOW CALCULATION"), std::string::npos);
  EXPECT_NE(m.find("\r\n 6.01 WARNING ---> PRESCRIBED MASSFLOW RATE IN PIPE  7 NOT WITHIN STANDARD\r\n"
                   "                   LIMITS. RELATIVE DIFFERENCE = 80.00 %\r\n"),
            std::string::npos);
  EXPECT_NE(m.find(" 6.16 ERROR ---> A PRESCRIBED MASS FLOW WAS NOT MET TO 0.05 EPS"), std::string::npos);
}

// A prescription of no flow at all is met within an absolute tolerance.
TEST_F(MainCalculation, APrescribedMassFlowOfZeroMetByNoFlow) {
  plant();
  WORKAR.integers(cEXVAR)[0] = 115;
  WORKAR.integers(cEXVAR)[1] = 1;
  WORKAR.reals(cEXMFL)[0] = 0.0;
  flows = {0.0};
  calculate();
  EXPECT_EQ(messages().find(" 6.01 WARNING"), std::string::npos);
  EXPECT_EQ(NWRNS(), 0);
}

// With the placeholders: every listed apparatus and pipe warns once per
// main iteration, numbers that name nothing are told, a dummy with other
// than two pipes is refused; nothing is counted. The record is the one the
// front end writes: the dummies first, a trailing comma, then the rest.
TEST_F(MainCalculation, UserRoutinePlaceholdersWarnInEveryIteration) {
  corvane::runtime::units().close(kUnitInput);
  data_set(" &SYSTEM SYSTYP='OPEN' &END\n &USUBRT\tIDUMMY = 20,IAPSUB=10, 0, 3, IPISUB=7, 9  &END\n");
  plant();
  flows = {2.0, 2.0};  // converged in iteration 1: iterations 0 and 1
  calculate();
  const std::string m = messages();
  EXPECT_EQ(count(m, " 1.96 WARNING ---> NAMELIST &USUBR: ILLEGAL USE OF  A P S U B .\r\n"), 2);
  EXPECT_EQ(count(m, "\r\n WARNING ---> Apparatus   3 not present!\r\n"
                     " =======      Subroutine APSUB will not be called for this apparatus.\r\n\r\n"),
            2);
  EXPECT_EQ(count(m, " 1.97 WARNING ---> NAMELIST &USUBR: ILLEGAL USE OF  P I P S U B .\r\n"), 2);
  EXPECT_EQ(count(m, "\r\n WARNING ---> Pipe   9 not present!\r\n"
                     " =======      Subroutine PIPSUB will not be called for this pipe.\r\n\r\n"),
            2);
  EXPECT_EQ(count(m, "\r\n DUMMY number    20 has "), 2);
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(NWRNS(), 8);  // the four warnings above, in both iterations
}

TEST_F(MainCalculation, TheUserObjectivePlaceholderGivesTheMarker) {
  plant();
  OPTSTA.NFUNCT = 1;
  flows = {2.0};
  calculate();
  EXPECT_EQ(MAINST.value, -8888.8);
  EXPECT_NE(messages().find("\r\n 1.98 WARNING ---> ILLEGAL USE OF  F U N C O P !\r\n"
                            "                   NO USER DEFINED OPTIMIZATION FUNCTION SUPPLIED\r\n"
                            "                   WHILE THIS HAS BEEN SPECIFIED IN INPUT.\r\n"),
            std::string::npos);
}

TEST_F(MainCalculation, AnErrorOfThePassAbortsTheCalculation) {
  plant();
  flows = {2.0};
  std::int32_t n = 0;
  double f = 0.0;
  MAINCALC(n, {}, f, [](std::int32_t, std::int32_t& status, PassData&) {
    status = 1;
    CNTERR();
  });
  EXPECT_TRUE(ABORTF);
  EXPECT_TRUE(MAINST.first);
  EXPECT_EQ(messages().find(" Convergence"), std::string::npos);
}

}  // namespace
}  // namespace vorcalc::maincalc_test
