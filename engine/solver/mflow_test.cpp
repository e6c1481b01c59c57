#include "engine/solver/mflow.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/counters.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::SolverFiles;

constexpr double kEps = 9.999999747378752e-05;

// A system of n pipes with room for the store's n + 100 columns.
struct System {
  std::int32_t n;
  std::vector<double> eqwork, mflnew, eqbrhs, eqrhs, pipmfl, piph, pipxi;
  SparseRows eqbase;
  EquationColumns eqmat;
  std::vector<std::int32_t> pipnum, pipmrk;
  explicit System(std::int32_t pipes) : n(pipes) {
    const auto l = static_cast<std::size_t>(n);
    eqwork.assign(l * l, 0.0);
    mflnew.assign(l, 0.0);
    eqbase.resize(n);
    eqbrhs.assign(l, 0.0);
    eqmat.resize(n, n + 100);
    eqrhs.assign(l, 0.0);
    pipmfl.assign(l, 0.0);
    piph.assign(3 * l, 0.0);
    pipxi.assign(l, 1.0);
    pipnum.resize(l);
    pipmrk.assign(l, 0);
  }
  double& base(std::int32_t i, std::int32_t j) { return eqbase.at(i, j); }
  double& store(std::int32_t pipe, std::int32_t eq) { return eqmat.at(pipe, eq); }
  void solve(std::int32_t nmaseq, std::int32_t nmrow, std::int32_t nfixeq, std::int32_t it, std::int32_t maxur,
             std::int32_t nabsor = 0, std::int32_t ncycle = 1) {
    PassData d;
    d.NLIN = n, d.EPS = kEps, d.ITER = it;
    d.EQBASE = &eqbase, d.EQBRHS = eqbrhs, d.EQRHS = eqrhs, d.PIPNUM = pipnum, d.PIPMFL = pipmfl, d.PIPH = piph;
    d.PIPMRK = PipeMarks(pipmrk), d.PIPXI = pipxi;
    MFLOWEQ({ncycle, nmaseq, nmrow, nfixeq, maxur, nabsor, 2, eqwork, mflnew, &eqmat}, d, d, d);
  }
};

class MassFlows : public SolverFiles {};

TEST_F(MassFlows, UnderrelaxationByIteration) {
  struct Case {
    std::int32_t it;
    double old, expected;
  };
  // MAXUR 6: iterations 3 to 5 are relaxed; the new mass flow is 100.
  const Case cases[] = {
      {1, 10.0, 100.0},      {2, 10.0, 100.0},     {3, 10.0, 55.0},   {5, 10.0, 55.0},
      {6, 10.0, 100.0},      {9, 10.0, 100.0},     {3, 3000.0, 825.0}, {3, -3000.0, -675.0},
      {3, 2.0e5, 1e5},       {3, -2.0e5, 1e5},     {3, 2000.0, 1050.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "it " << c.it << " old " << c.old);
    System s(1);
    s.base(1, 1) = 2.0;
    s.eqbrhs = {200.0};
    s.pipmfl = {c.old};
    s.solve(1, 1, 0, c.it, 6);
    EXPECT_DOUBLE_EQ(s.mflnew[0], 100.0);
    EXPECT_DOUBLE_EQ(s.pipmfl[0], c.expected);
    EXPECT_EQ(s.pipmrk[0], 1);
  }
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(MassFlows, EnergyAndAbsorptionRowsFromTheStore) {
  // Three pipes: row 1 the mass balance m1 = m2 (fixed); row 2 an energy
  // equation, pipe 1 enters (end enthalpy 3000), pipe 2 leaves (start 1000),
  // pipe 3 with a coefficient of EPS counts as 0, 40 MW; row 3 the
  // absorption row from store column NLIN + NCYCLE (mass fraction 0.25).
  System s(3);
  s.base(1, 1) = 1.0, s.base(1, 2) = -1.0;
  const std::int32_t nmaseq = 1, nfixeq = 0, energy_column = nmaseq + nfixeq + 1;
  s.store(1, energy_column) = 1.0;
  s.store(2, energy_column) = -1.0;
  s.store(3, energy_column) = kEps;
  s.eqrhs[0] = 40000.0;
  s.piph = {2900.0, 1000.0, 500.0, 3000.0, 800.0, 600.0, 0, 0, 0};
  s.store(3, 3 + 1) = 4.0;
  s.store(1, 3 + 1) = kEps;
  s.pipxi = {0.6, 0.6, 0.25};
  s.eqbrhs = {0.0, 9.0, 9.0};
  s.solve(nmaseq, 1, nfixeq, 1, 25, 1, 1);
  EXPECT_DOUBLE_EQ(s.base(2, 1), 3.0);
  EXPECT_DOUBLE_EQ(s.base(2, 2), -1.0);
  EXPECT_EQ(s.base(2, 3), 0.0);
  EXPECT_DOUBLE_EQ(s.eqbrhs[1], 40.0);
  EXPECT_EQ(s.base(3, 1), 0.0);
  EXPECT_DOUBLE_EQ(s.base(3, 3), 1.0);
  EXPECT_EQ(s.eqbrhs[2], 0.0);
  EXPECT_DOUBLE_EQ(s.pipmfl[0], 20.0);
  EXPECT_DOUBLE_EQ(s.pipmfl[1], 20.0);
  EXPECT_DOUBLE_EQ(s.pipmfl[2], 0.0);
}

TEST_F(MassFlows, TwoIdenticalEnergyEquationsMakeTheSystemSingular) {
  System s(3);
  s.base(1, 1) = 1.0, s.base(1, 2) = -1.0;
  for (std::int32_t k = 2; k <= 3; ++k) s.store(2, k) = 1.0, s.store(3, k) = -1.0;
  s.piph = {0, 0, 100.0, 0, 100.0, 0, 0, 0, 0};
  s.pipmfl = {7.0, 7.0, 7.0};
  s.solve(1, 1, 0, 1, 25);
  EXPECT_EQ(s.pipmfl, (std::vector<double>{7.0, 7.0, 7.0}));
  EXPECT_EQ(s.pipmrk, (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_DOUBLE_EQ(s.base(2, 2), 0.1);  // the fixed and rebuilt rows stay
  EXPECT_EQ(NERRS(), 2);  // 6.11 and 6.12, each worded ERROR
  const std::string indent(17, ' ');
  const std::string want =
      " LAST ELIMINATION STEP IS:\r\n"
      "    3\r\n"
      " ROUTINE =GAUSEL=: SINGULAR SUBMATRIX, CONSISTING OF\r\n"
      " ROWS:    0.\r\n"
      "\r\n"
      " 6.11 ERROR ---> THE SYSTEM OF EQUATIONS TO CALCULATE THE MASS FLOWS IS\r\n" +
      indent + "DEPENDENT. THIS IS PROBABLY CAUSED BY TWO OR EVEN MORE\r\n" + indent +
      "EQUATIONS FOR CALCULATING ONE AND THE SAME MASS FLOW.\r\n" + indent +
      "PLEASE CHECK THE EQUATIONS WITH WHICH THE MASS FLOWS ARE\r\n" + indent + "CALCULATED.\r\n\r\n" + indent +
      "SPECIFYING ONE OF THE FOLLOWING WILL SUPPLY ONE EQUATION TO\r\n" + indent +
      "CALCULATE A MASS FLOW IN ONE OF THE PIPES CONNECTED TO THE\r\n" + indent +
      "APPARATUS OR GROUP OF APPARATUSES:\r\n" + indent +
      "* PARAMETER EEQCOD 1 IN STEAD OF 2 (APPARATUS TYPES\r\n" + indent +
      "  \"CONDENSER\", \"HEAT EXCHANGER\", \"NODE\", \"COMBUSTOR\",\r\n" + indent +
      "  \"REFORMER\", \"FUEL CELL\", \"MOISTURE SEPARATOR\" AND\r\n" + indent + "  \"GASIFIER\")\r\n" + indent +
      "* PARAMETER DELM FOR A MASS SOURCE OR SINK (A BEGIN OR AN END\r\n" + indent +
      "  OF AN OPEN SYSTEM, RESPECTIVELY)\r\n" + indent +
      "* A PRODUCTION FUNCTION FOR AN APPARATUS OR A GROUP OF\r\n" + indent + "  APPARATUSES\r\n" + indent +
      "* A SURPLUS POWER FOR A DRIVE TRAIN WITH ONE OR MORE TURBINES\r\n" + indent +
      "  AND ONE OR MORE PUMPS/COMPRESSORS\r\n" + indent +
      "* PARAMETER LAMBDA FOR A \"COMBUSTOR\" (WITH EEQCOD=2)\r\n" + indent +
      "* PARAMETER UOX FOR A \"FUEL CELL\"\r\n" + indent + "* PARAMETER POWER FOR A \"FUEL CELL\"\r\n" + indent +
      "* PARAMETER OFRATI FOR A \"GASIFIER\"\r\n" + indent +
      "* PARAMETER SFRATI FOR A \"REFORMER\" OR A \"GASIFIER\"\r\n\r\n" + indent +
      "PLEASE REFER TO THE MANUAL TO SEE THE EQUATIONS\r\n" + indent +
      "THAT A CERTAIN APPARATUS TYPE WILL SUPPLY TO THE SYSTEM\r\n" + indent +
      "MATRIX FOR CALCULATING THE MASS FLOWS IN THE SYSTEM.\r\n"
      "\r\n"
      " 6.12 ERROR ---> SINGULAR MATRIX CONSISTING OF 1 SETS OF INTERDEPENDENT\r\n" +
      indent + "ROWS IN SUBROUTINE =LINAFH= .\r\n"
      "\r\n"
      "           -1.000000 * ROW   2\r\n"
      "            1.000000 * ROW   3\r\n";
  EXPECT_EQ(messages(), want);
}

TEST_F(MassFlows, RowsBeyondTheSquareSystemAreRefused) {
  struct Case {
    const char* what;
    std::int32_t nmaseq, nmrow, nabsor;
  };
  for (const Case& c : {Case{"more fixed rows than pipes", 2, 3, 0}, Case{"absorption rows beyond", 2, 2, 1},
                        Case{"energy column beyond the store", 200, 1, 0}}) {
    SCOPED_TRACE(c.what);
    RSTCNT();
    System s(2);
    s.pipmfl = {3.0, 4.0};
    s.solve(c.nmaseq, c.nmrow, 0, 1, 25, c.nabsor);
    EXPECT_EQ(NERRS(), 1);
    EXPECT_EQ(s.pipmfl, (std::vector<double>{3.0, 4.0}));
  }
  EXPECT_NE(messages().find(" 6.13 ERROR ---> EQUATION    3 LIES OUTSIDE THE SYSTEM OF EQUATIONS FOR THE\r\n"
                            "                 MASS FLOWS OF THE    2 PIPES; IT IS LEFT OUT.\r\n"),
            std::string::npos);
}

TEST_F(MassFlows, DependentSetsWithTheirFactors) {
  // Rows: r1, r2 = 2 r1, r3 independent, r4 = r1 + r3.
  const std::vector<double> rows = {1, 2, 3, 0, 2, 4, 6, 0, 0, 1, 1, 5, 1, 3, 4, 5};
  std::vector<double> a(16);
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = 0; j < 4; ++j) a[i + 4 * j] = rows[4 * i + j];
  std::vector<double> w(4);
  std::int32_t ier = 0;
  LINAFH(a, w, 4, kEps, ier);
  EXPECT_EQ(ier, -1);
  // The last set found: a combination of the rows that vanishes.
  for (std::size_t j = 0; j < 4; ++j) {
    double s = 0.0;
    for (std::size_t i = 0; i < 4; ++i) s += w[i] * rows[4 * i + j];
    EXPECT_NEAR(s, 0.0, 1e-12) << j;
  }
  // A regular matrix: nothing found.
  std::vector<double> b = {2, 1, 1, 3};
  LINAFH(b, w, 2, kEps, ier);
  EXPECT_EQ(ier, 0);
  const std::string m = messages();
  EXPECT_EQ(m.find(" 6.12 ERROR ---> SINGULAR MATRIX CONSISTING OF 2 SETS OF INTERDEPENDENT"), 2u);
  EXPECT_EQ(NERRS(), 1);
}

}  // namespace
}  // namespace vorcalc
