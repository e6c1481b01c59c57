#include "engine/apparatus/node.h"

#include <gmock/gmock.h>

#include "engine/apparatus/test_fixture.h"
#include "engine/apparatus/valve.h"
#include "platform/runtime/stop.h"
#include "engine/base/marker.h"

namespace vorcalc {
namespace {

using testing::TestPlant;
using ::testing::ElementsAre;

using Nodes = testing::ApparatusTest;

TEST_F(Nodes, OnlyOneInletOrOneOutletIsAllowed) {
  struct Case {
    std::int32_t nin, nout;
    void (*routine)(std::int32_t, std::int32_t&, PassData&);
    const char* kind;
  };
  const Case cases[] = {{2, 2, CALNODE, "NODE"},   {1, 0, CALNODE, "NODE"}, {0, 2, CALNODEE, "NODE"},
                        {2, 2, CALVALV, "VALVE"}, {0, 0, CALVALV, "VALVE"}};
  for (const Case& c : cases) {
    TestPlant j(c.nin, c.nout, 9);
    EXPECT_EQ(j.run(c.routine), 99);
    EXPECT_EQ(NERRS(), 1);
    EXPECT_THAT(messages(),
                ElementsAre("", " 4.13 ERROR ---> NUMBER OF INLET PIPES OR NUMBER OF OUTLET PIPES MUST",
                            std::string("                 BE EQUAL TO ONE FOR ") + c.kind + " (APPARATUS NUMBER  10).",
                            ""));
    RSTCNT();
    fresh_files();
  }
}

TEST_F(Nodes, PressuresAcrossSplittersAndMixers) {
  struct Case {
    std::int32_t nin, nout;
    double delp;
    std::vector<double> known;  // pressure at the node's end of each pipe, 0 unknown
    std::vector<double> after;
  };
  const double no = kNotGivenPreset;
  const Case cases[] = {
      // A splitter's inlet at 10 bar reaches every outlet.
      {1, 2, no, {10.0, 0.0, 0.0}, {10.0, 10.0, 10.0}},
      // With a drop of 1.5 bar.
      {1, 2, 1.5, {10.0, 0.0, 0.0}, {10.0, 8.5, 8.5}},
      // A mixer's outlet takes the lowest inlet less DELP; every inlet then has it.
      {2, 1, 0.5, {10.0, 9.8, 0.0}, {9.8, 9.8, 9.3}},
      // Without DELP a mixer waits until every inlet is known.
      {2, 1, no, {10.0, 0.0, 0.0}, {10.0, 0.0, 0.0}},
      {2, 1, no, {10.0, 9.8, 0.0}, {10.0, 9.8, 9.8}},
      // A known outlet gives a splitter's inlet its pressure plus DELP.
      {1, 1, 2.0, {0.0, 5.0}, {7.0, 5.0}},
  };
  for (const Case& c : cases) {
    TestPlant j(c.nin, c.nout, 9);
    j.item(3) = c.delp;
    for (std::int32_t k = 1; k <= c.nin + c.nout; ++k) {
      const std::int32_t end = k <= c.nin ? 2 : 1;
      if (c.known[static_cast<std::size_t>(k - 1)] > 0.0) j.known_p(k, end, c.known[static_cast<std::size_t>(k - 1)]);
    }
    const std::int32_t status = j.run(CALNODE);
    bool all = true;
    for (std::int32_t k = 1; k <= c.nin + c.nout; ++k) {
      const std::int32_t end = k <= c.nin ? 2 : 1;
      EXPECT_NEAR(j.p(k, end), c.after[static_cast<std::size_t>(k - 1)], 1e-12) << k;
      all = all && c.after[static_cast<std::size_t>(k - 1)] > 0.0;
    }
    EXPECT_EQ(status, all ? 7 : 8);
  }
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(Nodes, ASplitterHandsItsInletEnthalpyToItsOutlets) {
  for (bool fixed : {false, true}) {
    TestPlant j(1, 2, 9);
    j.known_p(1, 2, 10.0);
    j.known_h(1, 2, j.h_pt(10.0, 150.0));
    if (fixed) {  // a fixed outlet temperature keeps its own state
      j.T(3, 1) = 90.0;
      j.kt(3, 1) = 3;
    }
    EXPECT_EQ(j.run(CALNODE), 0);
    if (fixed) {
      // The other outlet comes from the energy balance, with the first
      // main iteration's equal split of the flow.
      EXPECT_DOUBLE_EQ(j.h(3, 1), j.h_pt(10.0, 90.0));
      EXPECT_EQ(j.T(3, 1), 90.0);
      EXPECT_DOUBLE_EQ(j.h(2, 1), 2.0 * j.h(1, 2) - j.h(3, 1));
    } else {
      for (std::int32_t k : {2, 3}) {
        EXPECT_DOUBLE_EQ(j.h(k, 1), j.h(1, 2));
        EXPECT_NEAR(j.T(k, 1), 150.0, 1e-6);
      }
    }
  }
}

TEST_F(Nodes, AMixerClosesItsEnergyBalance) {
  // Two inlets of 1 and 3 kg/s at 50 and 150 degrees Celsius: the outlet
  // carries their mixed enthalpy. A node with energy equation leaves it.
  for (auto* routine : {CALNODE, CALNODEE}) {
    TestPlant j(2, 1, 9);
    for (std::int32_t k : {1, 2}) j.known_p(k, 2, 5.0);
    j.known_h(1, 2, j.h_pt(5.0, 50.0));
    j.known_h(2, 2, j.h_pt(5.0, 150.0));
    j.PIPMFL = {1.0, 3.0, 4.0};
    j.PIPMRK = {2, 2, 2};
    const std::int32_t status = j.run(routine, 1);
    if (routine == CALNODE) {
      EXPECT_EQ(status, 0);
      EXPECT_NEAR(j.h(3, 1), (j.h(1, 2) + 3.0 * j.h(2, 2)) / 4.0, 1e-9);
    } else {
      EXPECT_EQ(j.kh(3, 1), 0);
      EXPECT_GT(status, 0);
    }
  }
}

TEST_F(Nodes, MassFlowRatiosStartTheFirstMainIteration) {
  TestPlant j(2, 1, 9);
  for (std::int32_t k : {1, 2}) j.known_p(k, 2, 5.0);
  j.known_h(1, 2, 200.0);
  j.known_h(2, 2, 400.0);
  j.item(10) = 0.25;
  j.item(11) = 0.75;
  j.item(12) = 1.0;
  EXPECT_EQ(j.run(CALNODE), 0);
  EXPECT_THAT(j.PIPMFL, ElementsAre(0.25, 0.75, 1.0));
  EXPECT_THAT(j.PIPMRK, ElementsAre(2, 2, 2));
  EXPECT_DOUBLE_EQ(j.h(3, 1), 350.0);
}

TEST_F(Nodes, TooFewMassFlowRatiosStopTheRun) {
  struct Case {
    std::int32_t nin;
    std::int32_t ratios;
  };
  // Three pipes and two values; eight pipes and all six slots the record has.
  for (const Case& c : {Case{2, 2}, Case{7, 6}}) {
    TestPlant j(c.nin, 1, 9);
    for (std::int32_t k = 1; k <= c.nin; ++k) {
      j.known_p(k, 2, 5.0);
      j.known_h(k, 2, 200.0);
    }
    for (std::int32_t r = 0; r < c.ratios; ++r) j.item(10 + r) = 1.0;
    EXPECT_THROW(j.run(CALNODE), corvane::runtime::RunStopped);
    EXPECT_EQ(NERRS(), 1);
    EXPECT_THAT(messages(), ElementsAre("", " 4.14 ERROR ---> NAMELIST &APDATA: NO =  10",
                                        "                 THERE ARE FEWER VALUES OF  \"RMASS\"  SPECIFIED",
                                        "                 THAN THERE ARE PIPES CONNECTED WITH THIS NODE.",
                                        "                 RMASS MUST BE SPECIFIED FOR EACH PIPE CONNECTED.", ""));
    // Later main iterations do not read RMASS.
    EXPECT_EQ(j.run(CALNODE, 1), 0);
    RSTCNT();
    fresh_files();
  }
}

}  // namespace
}  // namespace vorcalc
