// The optimisation through the engine program: examples/optimise-bleed
// varies the bleed pressure of its feed-water heater; its optimum is
// checked against a brute-force scan of the same plant without &OPTI.
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/plant_listing.h"

namespace corvane::end_to_end {
namespace {

constexpr const char* kExample = "optimise-bleed";

struct Row {
  int no = 0;
  double variable = 0.0, value = 0.0;
};

struct Optimisation : Plant {
  std::string data_set() const { return text("INFILE1"); }
  // The example's data set with its &OPTI group replaced by `opti` (none
  // when empty).
  void with_opti(const std::string& opti) {
    std::string s = data_set();
    const std::size_t from = s.find(" &OPTI"), to = s.find("&END\r\n", from) + 6;
    s.replace(from, to - from, opti);
    write("INFILE1", s);
  }
  // The rows of the OPTIMIZATION RESULTS table (one variable), in order.
  std::vector<Row> rows() const {
    std::vector<Row> out;
    bool table = false;
    for (const std::string& l : lines("OUTFIL1")) {
      if (l == " OPTIMIZATION RESULTS") table = true;
      if (l.starts_with(" OPTIMUM FOUND BY")) break;
      std::istringstream in(l);
      Row r;
      std::string rest;
      if (table && in >> r.no >> r.variable >> r.value && !(in >> rest)) out.push_back(r);
    }
    return out;
  }
  // The last number of the listing's line that starts with `label`.
  double listed(const std::string& label) const {
    for (const std::string& l : lines("OUTFIL1"))
      if (l.starts_with(label)) return last_numbers(l, 1).at(0);
    ADD_FAILURE() << "no line " << label;
    return NAN;
  }
  // The net system efficiency of the export file (a fraction; the file
  // gives it in percent with ten digits).
  double exported_efficiency() const {
    const auto all = lines("OUTFIL4");
    if (all.size() < 2) return NAN;
    const std::string& l = all[all.size() - 2];
    return std::stod(l.substr(l.find(',') + 1)) / 100.0;
  }
  int count(const std::string& file, const std::string& part) const {
    int n = 0;
    for (const std::string& l : lines(file)) n += l.find(part) != std::string::npos;
    return n;
  }
};

TEST_F(Optimisation, BleedPressureAgreesWithABruteForceScan) {
  copy_example(kExample);
  ASSERT_EQ(run("-s"), 0);
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  const double p_opt = listed(" VARIABLE( 1)"), eta_opt = listed(" OPTIM. FUNCTIONVALUE");
  // The final calculation runs at the optimum: its efficiency is the optimum's.
  EXPECT_NEAR(exported_efficiency(), eta_opt, 1e-10);

  // Two cycles under one heading: the second counts from 1 again and
  // starts at the best point of the first.
  EXPECT_EQ(count("OUTFIL1", "OPTIMIZATION RESULTS"), 1);
  const std::vector<Row> r = rows();
  std::size_t second = 1;
  while (second < r.size() && r[second].no != 1) ++second;
  ASSERT_LT(second, r.size());
  EXPECT_EQ(r[0].variable, 5.0);
  Row best = r[0];
  for (std::size_t k = 0; k < second; ++k)
    if (r[k].value > best.value) best = r[k];
  EXPECT_EQ(r[second].variable, best.variable);
  // Rounded to 10 decimals there and to 12 here.
  EXPECT_NEAR(r[second].value, best.value, 0.5e-10);
  for (std::size_t k = second; k < r.size(); ++k) EXPECT_EQ(r[k].no, static_cast<int>(k - second + 1));

  const std::string original = data_set();
  constexpr double kStep = 0.25;
  double p_best = 0.0, eta_best = -1.0;
  for (double p = 1.0; p <= 6.0 + 1e-9; p += kStep) {
    with_opti("");
    std::string s = text("INFILE1");
    char pin2[32];
    std::snprintf(pin2, sizeof pin2, "PIN2=%.2f, DELP2", p);
    s.replace(s.find("PIN2=5.0, DELP2"), 15, pin2);
    write("INFILE1", s);
    ASSERT_EQ(run("-s"), 0) << p;
    EXPECT_EQ(count("OUTFIL1", "OPTIMIZATION RESULTS"), 0);
    const double eta = exported_efficiency();
    if (eta > eta_best) eta_best = eta, p_best = p;
    write("INFILE1", original);
  }
  EXPECT_GT(p_best, 1.0);
  EXPECT_LT(p_best, 6.0);  // the scan brackets the optimum
  EXPECT_LE(std::fabs(p_opt - p_best), kStep);
  // 10^-NROUND of the first cycle; the export's ten digits resolve it.
  EXPECT_GE(eta_opt, eta_best - 1e-10);
}

// Variants of the example's &OPTI group: the minimiser's outcome line,
// the front end's own record (METHOD 0, bounds not given: no scaling) and
// the user objective's placeholder.
TEST_F(Optimisation, VariantsOfTheOptimisationInput) {
  struct Case {
    const char* what;
    std::string opti;
    const char* heading;
    int outcome_lines;  // " Error 130" in OUTFIL3
  };
  const Case cases[] = {
      {"alternative report, default rounding",
       " &OPTI NVAR=1, APNO=5, DATVAR='PIN2', STVAL=5.0, UPPBND=50.0, METHOD=2 &END\r\n",
       " OPTIMUM FOUND BY ALTERNATIVE QUASI-NEWTON SUBROUTINE", 1},
      {"same search, usual report",
       " &OPTI NVAR=1, APNO=5, DATVAR='PIN2', STVAL=5.0, UPPBND=50.0, METHOD=1 &END\r\n",
       " OPTIMUM FOUND BY E04JAF  :", 0},
      {"the front end's record",
       " &OPTI\tNVAR = 1, BNDTYP = 0, NFUNCT = 0, NROUND = 14,\r\n\t\tAPNO = 5,\r\n\t\tDATVAR = 'PIN2', "
       "\r\n\t\tSTVAL = 5,\r\n\t\tLOWBND = -8888.8,\r\n\t\tUPPBND = -8888.8,\r\n\tMETHOD = 0  &END\r\n",
       " OPTIMUM FOUND BY E04JAF  :", 0},
  };
  copy_example(kExample);
  const std::string original = data_set();
  for (const Case& c : cases) {
    write("INFILE1", original);
    with_opti(c.opti);
    ASSERT_EQ(run("-s"), 0) << c.what;
    EXPECT_EQ(count("OUTFIL1", c.heading), 1) << c.what;
    EXPECT_EQ(count("OUTFIL3", " Error 130"), c.outcome_lines) << c.what;
    EXPECT_NEAR(listed(" VARIABLE( 1)"), 2.79, 0.01) << c.what;
  }
}

// Two variables, only the first scaled by an upper bound: the heading
// widens by 14 columns per further variable, and rows and messages show
// physical values (PIN2 5 bar, not 0.1). The cooling water's outlet
// temperature does not change the efficiency, so it stays where it starts.
TEST_F(Optimisation, TwoVariablesShowPhysicalValues) {
  copy_example(kExample);
  with_opti(" &OPTI NVAR=2, APNO=5, 3, DATVAR='PIN2', 'TOUT1', STVAL=5.0, 30.0, UPPBND=50.0, NROUND=10 &END\r\n");
  ASSERT_EQ(run("-s"), 0);
  EXPECT_TRUE(has_line("OUTFIL1", "   ITER.    VARIABLES  " + std::string(20, ' ') + "FUNCTION"));
  EXPECT_TRUE(has_line("OUTFIL1", "    NR.                " + std::string(20, ' ') + "  VALUE"));
  bool first_row = false;
  for (const std::string& l : lines("OUTFIL1"))
    if (l.starts_with("     1     5.0000000    30.0000000  ")) first_row = true;
  EXPECT_TRUE(first_row);
  EXPECT_TRUE(has_line("OUTFIL3", "  Apparatusnumber   5:  PIN2    =   5.0000000"));
  EXPECT_TRUE(has_line("OUTFIL3", "  Apparatusnumber   3:  TOUT1   =  30.0000000"));
  EXPECT_NEAR(listed(" VARIABLE( 1)"), 2.79, 0.01);
  EXPECT_EQ(listed(" VARIABLE( 2)"), 30.0);
}

// NFUNCT 1 with the placeholder objective: every calculation warns 1.98
// and yields the not-given marker, a constant, so the search ends after
// 1 + N + 2N = 4 evaluations at its start; the final calculation warns too.
// (With 14 decimals the marker would not fit the table's F18 fields.)
TEST_F(Optimisation, UserObjectivePlaceholder) {
  copy_example(kExample);
  with_opti(" &OPTI NVAR=1, APNO=5, DATVAR='PIN2', STVAL=5.0, UPPBND=50.0, NFUNCT=1, NROUND=10 &END\r\n");
  ASSERT_EQ(run("-s"), 0);
  EXPECT_EQ(count("OUTFIL3", " 1.98 WARNING ---> ILLEGAL USE OF  F U N C O P !"), 5);
  const std::vector<Row> r = rows();
  ASSERT_EQ(r.size(), 4u);
  for (const Row& row : r) EXPECT_EQ(row.value, -8888.8);
  EXPECT_EQ(listed(" VARIABLE( 1)"), 5.0);
  EXPECT_EQ(listed(" OPTIM. FUNCTIONVALUE"), -8888.8);
}

// A user engine whose objective is -(0.5 + (p - 3.7)^2 / 10), p the
// pressure of pipe 4 (the bleed, at PIN2): the maximum -0.5 at 3.7 bar is
// negative, and the optimiser finds it rather than the largest magnitude.
TEST_F(Optimisation, UserObjectiveOfAUserEngine) {
  copy_example(kExample);
  with_opti(" &OPTI NVAR=1, APNO=5, DATVAR='PIN2', STVAL=5.0, UPPBND=50.0, NFUNCT=1, NROUND=10 &END\r\n");
  ASSERT_EQ(run("-s", "", USER_ENGINE_PROGRAM), 0);
  EXPECT_EQ(count("OUTFIL3", "F U N C O P"), 0);
  EXPECT_NEAR(listed(" VARIABLE( 1)"), 3.7, 1e-3);
  EXPECT_NEAR(listed(" OPTIM. FUNCTIONVALUE"), -0.5, 1e-9);
}

// An evaluation that ends through an error (a negative condensing
// pressure) ends the optimisation at once: no report of it, no further
// evaluation, no final calculation, and the run fails.
TEST_F(Optimisation, FailedEvaluationEndsTheRun) {
  copy_example(kExample);
  with_opti(" &OPTI NVAR=1, APNO=3, DATVAR='PIN2', STVAL=-1.0 &END\r\n");
  EXPECT_EQ(run("-s"), 1);
  EXPECT_EQ(count("OUTFIL3", " Corvane iteration   0:"), 1);
  EXPECT_EQ(count("OUTFIL3", "Optimization iteration"), 0);
  EXPECT_EQ(count("OUTFIL1", "OPTIM. FUNCTIONVALUE"), 0);
}

// Errors in &OPTI are counted and stop the run before any calculation:
// STVAL given three times for NVAR = 2 is error 7.11 with the stop message.
TEST_F(Optimisation, InputErrorStopsBeforeAnyCalculation) {
  copy_example(kExample);
  with_opti(" &OPTI NVAR=2, APNO=5, 4, DATVAR='PIN2', 'POUT', STVAL=5.0, 100.0, 90.0 &END\r\n");
  EXPECT_EQ(run("-s"), 1);
  EXPECT_EQ(count("OUTFIL3", " 7.11 ERROR   ---> NAMELIST &OPTI"), 1);
  for (const char* file : {"OUTFIL1", "OUTFIL3"}) {
    EXPECT_TRUE(has_line(file, "                   ** PROGRAM EXECUTION STOPPED DUE TO  1 ERRORS   **")) << file;
    EXPECT_TRUE(has_line(file, "                   ** IN OPTIMIZATION INPUT DATA, (NAMELIST &OPTI) **")) << file;
  }
  EXPECT_EQ(count("OUTFIL3", " Corvane iteration"), 0);
  EXPECT_EQ(count("OUTFIL3", "Number of errors:            1"), 1);
}

}  // namespace
}  // namespace corvane::end_to_end
