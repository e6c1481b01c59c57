#include "engine/solver/convergence.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using Convergence = testing_support::SolverFiles;

const char* const kTitle = "\r\n Main iteration convergence data \r\n =============================== \r\n\r\n";

TEST_F(Convergence, TableWithCompositions) {
  std::vector<double> record(3 * 8, 0.0);
  CONVREC(1, {2, 0.0123, 5, 1, 1.5, 3, 0.25, 7}, record, 3);
  CONVREC(4, {9, 9, 9, 9, 9, 9, 9, 9}, record, 3);  // beyond the record: not stored
  CONVTAB(1, 2, record, 3);
  const std::string rule = " " + std::string(105, '-') + "\r\n";
  EXPECT_EQ(listing(),
            kTitle + rule +
                " |     |           Compositions             |                         Massflows              "
                "            |\r\n"
                " |Iter.|------------------------------------|-----------------------------------------------"
                "-------------|\r\n"
                " | no. | num. pipes   maximum     pipe max. | num. pipes   maximum     pipe max.   maximum   "
                "  pipe max. |\r\n"
                " |     | no conver.   abs. dev.   abs. dev. | no conver.   abs. dev.   abs. dev.   rel. dev. "
                "  rel. dev. |\r\n"
                " |-----|------------------------------------|-----------------------------------------------"
                "-------------|\r\n"
                " |   1 |      2      0.123E-01         5    |      1       1.50             3     0.250      "
                "       7    |\r\n" +
                rule);
}

TEST_F(Convergence, TableOfMassFlowsOnlyListsTheStoredRows) {
  std::vector<double> record(25 * 8, 0.0);
  CONVREC(1, {0, 0, 0, 3, 0.5, 4, 0.1, 4}, record, 25);
  CONVREC(2, {0, 0, 0, 0, 1234.5, 12, 0.0, 104}, record, 25);
  CONVTAB(2, 0, record, 25);
  const std::string rule = " " + std::string(68, '-') + "\r\n";
  EXPECT_EQ(listing(), kTitle + rule +
                           " |     |                         Massflows                          |\r\n"
                           " |Iter.|------------------------------------------------------------|\r\n"
                           " | no. | num. pipes   maximum     pipe max.   maximum     pipe max. |\r\n"
                           " |     | no conver.   abs. dev.   abs. dev.   rel. dev.   rel. dev. |\r\n"
                           " |-----|------------------------------------------------------------|\r\n"
                           " |   1 |      3      0.500             4     0.100             4    |\r\n"
                           " |   2 |      0      0.123E+04        12      0.00           104    |\r\n" +
                           rule);
}

}  // namespace
}  // namespace vorcalc
