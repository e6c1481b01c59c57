#include "engine/solver/compos.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/gasmix/gasdata.h"
#include "engine/base/counters.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::Plant;
using testing_support::SolverFiles;

constexpr double kN2 = 0.0280134, kH2 = 0.00201588;

// Gas plants over the components N2 and H2 (species 1 and 2).
class Compositions : public SolverFiles {
 protected:
  void SetUp() override {
    SolverFiles::SetUp();
    GASDATA = GasData{};
    GASDATA.NSPEC = 2;
    GASDATA.SPDAT[0][0] = kN2;
    GASDATA.SPDAT[0][1] = kH2;
    GASDATA.GASLOD = -1;
  }
  static Plant gas_plant(std::int32_t napp, std::int32_t nlin) {
    Plant pl(napp, nlin, 2);
    pl.MEDCOD.assign(static_cast<std::size_t>(nlin), 1.0);
    pl.CMPIDX = {1, 2};
    return pl;
  }
  static void give(Plant& pl, std::int32_t k, double n2, std::int32_t status = 3) {
    pl.frac(k, 1) = n2;
    pl.frac(k, 2) = 1.0 - n2;
    pl.PIPMM[static_cast<std::size_t>(k - 1)] = n2 * kN2 + (1.0 - n2) * kH2;
    pl.CMPSTA[static_cast<std::size_t>(k - 1)] = status;
  }
  static PassData data(Plant& pl, std::int32_t it) {
    PassData d = pl.data();
    d.NCOMP = 2;
    d.ITER = it;
    return d;
  }
};

TEST_F(Compositions, MixingByMolesAndPassingAZeroFlowInletThrough) {
  // Sources 1 and 2 feed node 3 (pipes 1 N2 and 2 H2), node 3 feeds node 4
  // (pipe 3, without flow), node 4 passes to sink 5 (pipe 4); pipe 5 a
  // water pipe, never visited, though its status says unknown.
  struct Case {
    const char* what;
    double m1, m2, m3;
    double n2_pipe3;
  };
  const double moles_n2 = 1.0 / kN2, moles_h2 = 1.0 / kH2;
  const Case cases[] = {
      {"equal mass flows mix by moles", 1.0, 1.0, 0.0, moles_n2 / (moles_n2 + moles_h2)},
      {"an inlet without flow", 1.0, 0.0, 0.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Plant pl = gas_plant(5, 5);
    pl.pipe(1, 1, 3);
    pl.pipe(2, 2, 3);
    pl.pipe(3, 3, 4);
    pl.pipe(4, 4, 5);
    pl.pipe(5, 5, 1);
    pl.MEDCOD[4] = -1.0;
    give(pl, 1, 1.0);
    give(pl, 2, 0.0);
    pl.CMPSTA[2] = 2;  // calculated last time: recomputed
    pl.PIPMFL = {c.m1, c.m2, c.m3, 0.0, 0.0};
    PassData d = data(pl, 1);
    std::vector<double> old(10, -1.0);
    COMPOS(d, old, false);
    EXPECT_NEAR(pl.frac(3, 1), c.n2_pipe3, 1e-15);
    EXPECT_NEAR(pl.frac(3, 2), 1.0 - c.n2_pipe3, 1e-15);
    EXPECT_DOUBLE_EQ(pl.PIPMM[2], c.n2_pipe3 * kN2 + (1.0 - c.n2_pipe3) * kH2);
    // Pipe 4's only inlet (pipe 3) has no flow: its fractions pass through.
    EXPECT_EQ(pl.frac(4, 1), pl.frac(3, 1));
    EXPECT_EQ(pl.frac(4, 2), pl.frac(3, 2));
    EXPECT_EQ(pl.CMPSTA, (std::vector<std::int32_t>{3, 3, 2, 2, 0}));
    // The previous compositions of the gas pipes, for the convergence test.
    EXPECT_EQ(old[0], 1.0);
    EXPECT_EQ(old[2], 0.0);  // pipe 3 before this pass
    EXPECT_EQ(old[4], -1.0);  // the water pipe is left out
    EXPECT_EQ(NERRS(), 0);
  }
}

TEST_F(Compositions, FirstIterationWeightsAndNodeMassFlows) {
  // Iteration 0: free pipes weigh 1; a node with RMASS(1) given spreads its
  // data items 10, 11, ... over its pipes and marks them.
  Plant pl = gas_plant(4, 3);
  pl.APTYPE = {10, 10, 9, 10};
  pl.pipe(1, 1, 3);
  pl.pipe(2, 2, 3);
  pl.pipe(3, 3, 4);
  give(pl, 1, 1.0);
  give(pl, 2, 0.0);
  const std::size_t node = 2, napp = 4;
  pl.APDAT[9 * napp + node] = 3.0;
  pl.APDAT[10 * napp + node] = 1.0;
  pl.APDAT[11 * napp + node] = 4.0;
  PassData d = data(pl, 0);
  std::vector<double> old(6);
  COMPOS(d, old, false);
  EXPECT_EQ(pl.PIPMFL, (std::vector<double>{3.0, 1.0, 4.0}));
  EXPECT_EQ(pl.PIPMRK, (std::vector<std::int32_t>{2, 2, 2}));
  const double n2 = 3.0 / kN2, h2 = 1.0 / kH2;
  EXPECT_NEAR(pl.frac(3, 1), n2 / (n2 + h2), 1e-15);
}

TEST_F(Compositions, AnEstimateResolvesALoop) {
  // Source 4 feeds node 1 (pipe 1); the loop 1 -> 2 -> 3 -> 1 (pipes 2, 3,
  // 4); node 3 also feeds sink 5 (pipe 5).
  Plant pl = gas_plant(5, 5);
  pl.pipe(1, 4, 1);
  pl.pipe(2, 1, 2);
  pl.pipe(3, 2, 3);
  pl.pipe(4, 3, 1);
  pl.pipe(5, 3, 5);
  pl.PIPMFL = {1.0, 2.0, 2.0, 1.0, 1.0};
  give(pl, 1, 1.0);
  give(pl, 4, 0.0, 5);  // an estimate calculated last time
  PassData d = data(pl, 1);
  std::vector<double> old(10);
  COMPOS(d, old, false);
  // Downstream of the estimate, and the estimated pipe itself recomputed.
  EXPECT_EQ(pl.CMPSTA, (std::vector<std::int32_t>{3, 2, 2, 5, 2}));
  const double n2 = 1.0 / kN2, h2 = 1.0 / kH2;
  const double pipe2 = n2 / (n2 + h2);
  EXPECT_NEAR(pl.frac(2, 1), pipe2, 1e-15);
  EXPECT_NEAR(pl.frac(4, 1), pipe2, 1e-15);
  EXPECT_NEAR(pl.frac(5, 1), pipe2, 1e-15);
  EXPECT_EQ(messages(), "");
}

TEST_F(Compositions, ALoopWithoutEstimateIsError3001) {
  Plant pl = gas_plant(5, 6);
  pl.pipe(1, 4, 1);
  pl.pipe(2, 1, 2);
  pl.pipe(3, 2, 3);
  pl.pipe(4, 3, 1);
  pl.pipe(5, 3, 5);
  pl.pipe(6, 5, 4);
  pl.MEDCOD = {1.0, 1.0, 2.0, 1.0, 1.0, -1.0};
  pl.PIPNUM = {7, 8, 9, 10, 11, 12};
  give(pl, 1, 1.0);
  PassData d = data(pl, 1);
  std::vector<double> old(12);
  COMPOS(d, old, false);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(messages(),
            "\r\n"
            " 3.001 ERROR ---> TOO FEW COMPOSITIONS SUPPLIED IN THE INPUT TO COMPUTE\r\n"
            "                  THE COMPOSITIONS IN ALL THE PIPES CONTAINING\r\n"
            "                  THE MEDIUMTYPE \"GASMIX\" OR \"FUEL\":\r\n"
            "\r\n"
            "                  PIPENUMBER  MEDIUMTYPE  COMPOSITION\r\n"
            "                      7        GASMIX        known \r\n"
            "                      8        GASMIX       -- ? --\r\n"
            "                      9        FUEL         -- ? --\r\n"
            "                     10        GASMIX       -- ? --\r\n"
            "                     11        GASMIX       -- ? --\r\n"
            "\r\n"
            "                  SPECIFY AN ESTIMATION OF A COMPOSITION IN A NAMELIST\r\n"
            "                  &MEDIUM FOR A PIPE THAT HAS AN UNKNOWN COMPOSITION AND\r\n"
            "                  THAT IS THE FARTHEST UPSTREAM OF THE UNKNOWN PIPES.\r\n");
}

TEST_F(Compositions, AllGivenNeedsNoApparatus) {
  Plant pl = gas_plant(2, 2);
  pl.pipe(1, 1, 2);
  pl.pipe(2, 2, 1);
  give(pl, 1, 0.3);
  give(pl, 2, 0.6);
  PassData d = data(pl, 1);
  std::vector<double> old(4);
  COMPOS(d, old, true);
  EXPECT_EQ(pl.frac(2, 1), 0.6);
  EXPECT_TRUE(d.LAST);
  EXPECT_EQ(NERRS(), 0);
}

}  // namespace
}  // namespace vorcalc
