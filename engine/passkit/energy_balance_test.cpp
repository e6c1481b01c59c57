#include <gtest/gtest.h>

#include <vector>

#include "engine/base/counters.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::Plant;
using testing_support::SolverFiles;

class EnergyBalanceFiles : public SolverFiles {};

TEST_F(EnergyBalanceFiles, NoOpenPipeIsError403) {
  Plant pl(2, 1);
  pl.pipe(1, 1, 2);
  pl.kh(1, 1) = 2;
  pl.kh(1, 2) = 3;
  PassData d = pl.data();
  d.ITER = 1;
  EBPIPE(2, 0.0, d, d);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(messages(),
            "\r\n 4.03 ERROR ---> IN APPARATUS NUMBER  20 NO PIPE WAS FOUND TO NEED AN ENERGY\r\n"
            "                 BALANCE.\r\n");
}

TEST_F(EnergyBalanceFiles, FirstIterationSpreadsUnitFlowsOverFreePipes) {
  // Apparatus 2: side 1 is pipe 1 in, pipe 4 out; side 2 pipes 2, 3 in
  // (3 marked, keeps its flow) and 5 out. Every enthalpy at 2 is known.
  Plant pl(3, 5);
  pl.pipe(1, 1, 2);
  pl.pipe(2, 1, 2);
  pl.pipe(3, 1, 2);
  pl.pipe(4, 2, 3);
  pl.pipe(5, 2, 3);
  pl.APSID1 = {0, 4, 0, 0, 1, 0};
  pl.PIPMFL = {9, 9, 9, 9, 9};
  pl.PIPMRK[2] = 2;
  for (std::int32_t k = 1; k <= 5; ++k) pl.kh(k, 1) = pl.kh(k, 2) = 2;
  PassData d = pl.data();
  d.ITER = 0;
  EBPIPE(2, 0.0, d, d);
  EXPECT_EQ(pl.PIPMFL, (std::vector<double>{1.0, 0.5, 9.0, 1.0, 1.0}));
  EXPECT_EQ(NERRS(), 1);  // and no pipe is open: 4.03
}

}  // namespace
}  // namespace vorcalc
