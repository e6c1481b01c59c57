/*
 * Tests the mass-fraction pass on small plants built with the Plant fixture. The cases cover the
 * working-pair code ranges, pipes outside them getting 1, mixing carried through a pump, and the
 * drum in iteration 0, with lithium bromide and with zero flows. Each test passes one PassData as
 * pipes, apparatus and iteration control at once. It then checks the Plant's fraction and status
 * vectors, the error and warning counters and the message text.
 */
#include "engine/solver/outwm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/counters.h"
#include "engine/base/medium_names.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::Plant;
using testing_support::SolverFiles;

class MassFractionPass : public SolverFiles {
 protected:
  // Gives every pipe the same medium code, -5 by default, so each pipe carries a working pair.
  static Plant pair_plant(std::vector<std::int32_t> types, std::int32_t nlin, double code = -5.0) {
    Plant pl(static_cast<std::int32_t>(types.size()), nlin);
    pl.APTYPE = std::move(types);
    pl.MEDCOD.assign(static_cast<std::size_t>(nlin), code);
    return pl;
  }
  // Fixes a pipe's fraction as given (status 3) together with its mass flow; k is 1-based.
  static void give(Plant& pl, std::int32_t k, double xi, double flow) {
    pl.PIPXI[static_cast<std::size_t>(k - 1)] = xi;
    pl.XISTA[static_cast<std::size_t>(k - 1)] = 3;
    pl.PIPMFL[static_cast<std::size_t>(k - 1)] = flow;
  }
};

TEST(WorkingPairs, CodesOfTheWorkingPairs) {
  struct Case {
    double code;
    bool pair;
  };
  // Probes each edge of the ranges: the bound value is excluded, while -7.029 just below it is
  // included.
  for (const Case& c : {Case{-5.0, true}, Case{-6.0, true}, Case{-6.999, true}, Case{-7.0, false},
                        Case{-7.02, false}, Case{-7.0289998054504395, false}, Case{-7.029, true},
                        Case{-7.03, true}, Case{-8.1, true}, Case{-10.0, true}, Case{-10.01, false},
                        Case{-4.9, false}, Case{-1.0, false}, Case{1.0, false}}) {
    EXPECT_EQ(working_pair(c.code), c.pair) << c.code;
  }
}

TEST_F(MassFractionPass, WithoutWorkingPairsEveryPipeGetsOne) {
  Plant pl(2, 2);
  pl.pipe(1, 1, 2);
  pl.pipe(2, 2, 1);
  // The expected 1s show that the plant's default codes are not working pairs.
  pl.PIPXI = {0.3, 0.7};
  PassData d = pl.data();
  OUTWM(d, d, d);
  EXPECT_EQ(pl.PIPXI, (std::vector<double>{1.0, 1.0}));
  EXPECT_EQ(pl.XISTA, (std::vector<std::int32_t>{2, 2}));
}

TEST_F(MassFractionPass, PassedThroughAndMixed) {
  // Sources 1, 2 -> node 3 (pipes 1, 2) -> pump 4 (pipe 3) -> sink 5 (pipe 4).
  Plant pl = pair_plant({10, 10, 9, 8, 10}, 4);
  pl.pipe(1, 1, 3);
  pl.pipe(2, 2, 3);
  pl.pipe(3, 3, 4);
  pl.pipe(4, 4, 5);
  // Node 3 mixes 0.5 at 0.3 kg/s with 0.9 at 0.1 kg/s into 0.24/0.4 = 0.6, which pump 4 passes to
  // pipe 4.
  give(pl, 1, 0.5, 0.3);
  give(pl, 2, 0.9, 0.1);
  pl.XISTA[2] = 2;  // calculated last time: recalculated
  PassData d = pl.data();
  d.ITER = 1;
  OUTWM(d, d, d);
  EXPECT_DOUBLE_EQ(pl.PIPXI[2], 0.6);
  EXPECT_DOUBLE_EQ(pl.PIPXI[3], 0.6);
  EXPECT_EQ(pl.XISTA, (std::vector<std::int32_t>{3, 3, 2, 2}));
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(MassFractionPass, DrumInTheFirstIteration) {
  // Feed pipe 1 (source 1 -> drum 2); pipe 2 the vapour (first digit 2),
  // pipe 3 the liquid.
  struct Case {
    double code;
    double vapour;
  };
  // In iteration 0 the liquid takes the feed's 0.35, and the vapour takes 1, or 0.0001 for lithium
  // bromide.
  for (const Case& c : {Case{-5.0, 1.0}, Case{-10.0, 0.0001}}) {
    SCOPED_TRACE(c.code);
    // Each case is wrapped in its own SetUp and TearDown.
    SetUp();
    Plant pl = pair_plant({10, 15, 10, 10}, 3, c.code);
    pl.pipe(1, 1, 2);
    pl.pipe(2, 2, 3, 2, 1);
    pl.pipe(3, 2, 4, 1, 1);
    give(pl, 1, 0.35, 1.0);
    PassData d = pl.data();
    OUTWM(d, d, d);
    EXPECT_DOUBLE_EQ(pl.PIPXI[2], 0.35);
    EXPECT_DOUBLE_EQ(pl.PIPXI[1], c.vapour);
    EXPECT_EQ(NWRNS(), 1);
    EXPECT_EQ(messages(),
              "\r\n"
              " WARNING 2 IN  ---> FOR A DRUM (APPARATUS NUMBER   20), THE MASS FRACTION OF\r\n"
              " ROUTINE OUTWM      THE LEAVING LIQUID (PIPE    3) IS NOT SPECIFIED.\r\n"
              "                    THIS MAY LEAD TO THE SITUATION THAT IN OTHER APPARATUSES\r\n"
              "                    THE MASS FRACTIONS CANNOT BE DETERMINED, OR THAT AT OTHER\r\n"
              "                    APPARATUSES THE MASS BALANCE OF THE REFRIGERANT WILL BE\r\n"
              "                    VIOLATED!\r\n"
              "                    TO AVOID THIS, SPECIFY THE MASS FRACTION OF THE LEAVING\r\n"
              "                    LIQUID. AFTER THE FIRST ITERATION THIS VALUE WILL BE\r\n"
              "                    OVERWRITTEN BY THE CORRECT (CALCULATED) VALUE.\r\n");
    TearDown();
  }
}

// The vapour of lithium bromide-water is pure water: the drum's liquid
// carries all the LiBr of its feed, with no iteration on the phases and no
// warning. 1 kg/s of w = 0.56 leaving as 0.9 kg/s of liquid: 0.56/0.9.
TEST_F(MassFractionPass, DrumOfLithiumBromideGivesItsLiquidAllTheSolute) {
  Plant pl = pair_plant({10, 15, 10, 10}, 3, -10.0);
  pl.pipe(1, 1, 2);
  pl.pipe(2, 2, 3, 2, 1);
  pl.pipe(3, 2, 4, 1, 1);
  give(pl, 1, 0.56, 1.0);
  pl.PIPMFL[1] = 0.1;
  pl.PIPMFL[2] = 0.9;
  PassData d = pl.data();
  // Iteration 2 sends the drum to its balance instead of the first-iteration settings.
  d.ITER = 2;
  OUTWM(d, d, d);
  EXPECT_NEAR(pl.PIPXI[2], 0.56 / 0.9, 1e-15);
  EXPECT_EQ(pl.PIPXI[1], 0.0);
  EXPECT_EQ(NWRNS(), 0);
  EXPECT_EQ(NERRS(), 0);
  EXPECT_EQ(messages(), "");
}

TEST_F(MassFractionPass, DrumWithoutFlowsIsError1) {
  Plant pl = pair_plant({10, 15, 10, 10}, 3);
  pl.pipe(1, 1, 2);
  pl.pipe(2, 2, 3, 2, 1);
  pl.pipe(3, 2, 4, 1, 1);
  // The feed flow is 0 and the outlets carry no flow, so ML is 0 and the balance stops at error 1.
  give(pl, 1, 0.35, 0.0);
  PassData d = pl.data();
  d.ITER = 2;
  OUTWM(d, d, d);
  const std::string m = messages();
  EXPECT_EQ(m.find("\r\n ERROR 1 IN    ---> FOR A DRUM (APPARATUS NUMBER   20), THE MASS FRACTION\r\n"
                   " ROUTINE OUTWM      OF THE LEAVING LIQUID (PIPE    3) CANNOT BE CALCULATED,\r\n"
                   "                    PROBABLY BECAUSE THE MASS FLOW OF THE LEAVING LIQUID AND\r\n"
                   "                    THE LEAVING VAPOUR (PIPE    2) ARE BOTH ZERO.\r\n"),
            0u);
  // Each outlet's visit meets the drum's error; the outlets stay unknown
  // and error 4 lists them, one error for the list.
  EXPECT_EQ(NERRS(), 3);
  const std::string name(MEDNAM(-5.0).view());
  EXPECT_NE(m.find("                    PIPENUMBER  MEDIUMTYPE  MASS FRACTION\r\n"
                   "                        1        " + name + "        known \r\n"
                   "                        2        " + name + "       -- ? --\r\n"
                   "                        3        " + name + "       -- ? --\r\n"),
            std::string::npos)
      << m;
}

}  // namespace
}  // namespace vorcalc
