// The listing prints the solver calls: the trace block of an apparatus of
// the &TRACE list after each of its visits, and the matrix of a mass-flow
// system that cannot be solved.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/counters.h"
#include "engine/base/workar.h"
#include "engine/solver/lnkpass.h"
#include "engine/solver/mflow.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc::prints_test {
namespace {

using testing_support::Plant;
using Prints = testing_support::SolverFiles;

std::int32_t count(const std::string& text, const std::string& what) {
  std::int32_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::int32_t visits = 0;

// Apparatus 20 completes on its second visit, the others at once.
void second_visit(std::int32_t position, std::int32_t& status, PassData&) {
  if (position != 2) {
    status = 0;
    return;
  }
  status = ++visits == 1 ? 5 : 0;
}

TEST_F(Prints, TracedApparatusAfterEveryVisit) {
  Plant pl(3, 2);
  WorkDims dims;
  dims.NAPP = pl.napp, dims.NLIN = pl.nlin;
  WORKAR.partition(dims);
  ASSERT_TRUE(WORKAR.allocate());
  std::ranges::copy(std::string("FIRST       SECOND      THIRD       "), WORKAR.chars(cAPNAMS).begin());
  std::ranges::fill(WORKAR.integers(cAPMEDN), 1);
  pl.pipe(1, 1, 2);
  pl.pipe(2, 2, 3);
  pl.TRCAPP = {20, 7, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  PassData d = pl.data();
  d.NTRACE = 2;  // the second 20 lies beyond the list
  visits = 0;
  LNKPASS(d, second_visit);
  EXPECT_EQ(visits, 2);
  const std::string text = listing();
  // Listed in every sweep, visited or not: forward, backward.
  EXPECT_EQ(count(text, "\r\n APNO= 20  SECOND       TYPE =  9, MEDNR1 =  1\r\n"), 2);
  EXPECT_EQ(count(text, "APNO="), 2);
  EXPECT_EQ(count(text, " OUTLET\r\n    2    1    1\r\n"), 2);
}

// Two equal rows: the matrix with its right-hand sides as a third column.
TEST_F(Prints, SingularMassFlowSystemPrintsItsAugmentedMatrix) {
  std::vector<double> eqwork(4), mflnew(2), eqbrhs = {5.0, 0.0}, eqrhs(2), pipmfl(2), piph(6), pipxi(2, 1.0);
  EquationColumns eqmat;
  eqmat.resize(2, 102);
  SparseRows eqbase{2};
  eqbase.at(1, 1) = eqbase.at(2, 1) = 1.0;
  eqbase.at(1, 2) = eqbase.at(2, 2) = -1.0;
  std::vector<std::int32_t> pipnum = {1, 2}, pipmrk(2);
  PassData d;
  d.NLIN = 2, d.EPS = 1e-4, d.ITER = 1;
  d.EQBASE = &eqbase, d.EQBRHS = eqbrhs, d.EQRHS = eqrhs, d.PIPNUM = pipnum, d.PIPMFL = pipmfl, d.PIPH = piph;
  d.PIPMRK = PipeMarks(pipmrk), d.PIPXI = pipxi;
  MFLOWEQ({1, 2, 2, 0, 25, 0, 2, eqwork, mflnew, &eqmat}, d, d, d);
  EXPECT_EQ(NERRS(), 2);  // 6.11 and 6.12
  EXPECT_EQ(listing(), "1 M A T R I X  =A=\r\n"
                       "           1           2           3\r\n"
                       "\r\n"
                       "    1  1.0000     -1.0000      5.0000    \r\n"
                       "    2  1.0000     -1.0000      0.\r\n");
}

}  // namespace
}  // namespace vorcalc::prints_test
