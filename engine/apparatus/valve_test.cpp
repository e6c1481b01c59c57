#include <gmock/gmock.h>

#include "engine/apparatus/node.h"
#include "engine/apparatus/test_fixture.h"
#include "engine/apparatus/valve.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"

namespace vorcalc::valve_test {
namespace {

namespace ty = corvane::formats;

using testing::TestPlant;
using ::testing::ElementsAre;

constexpr std::int32_t kRmass = item_slot(ty::kValve, "RMASS(1)");
constexpr std::int32_t kPipe = item_slot(ty::kValve, "PIPE");
constexpr std::int32_t kImeq = item_slot(ty::kValve, "IMEQ");
constexpr std::int32_t kRvol = item_slot(ty::kValve, "RVOL(1)");
constexpr std::int32_t kRvoln = item_slot(ty::kValve, "RVOLN(1)");

// A mixing valve (number 10) of two inlets and one outlet, every pipe
// state complete: pipe 1 steam at 5 bar, pipes 2 and 3 water at 5 bar.
struct Valve : TestPlant {
  Valve() : TestPlant(2, 1, 14) {
    const double h[] = {2800.0, 400.0, 500.0};
    for (std::int32_t k = 1; k <= 3; ++k)
      for (std::int32_t j : {1, 2}) {
        known_p(k, j, 5.0);
        known_h(k, j, h[k - 1]);
        kt(k, j) = kx(k, j) = 2;
      }
    item(kPipe) = 0.0;
    item(kImeq) = 2.0;
  }
  double v(std::int32_t k, std::int32_t j) {
    PassData d = data();
    return VPHMED(p(k, j), h(k, j), 1.0, MEDCOD[static_cast<std::size_t>(k - 1)], k, composition_of(d));
  }
  double& coef(std::int32_t row, std::int32_t k) { return EQBASE.at(row, k); }
};

using Valves = testing::ApparatusTest;

TEST_F(Valves, ARatioItemFixesTheValvesFlowEquation) {
  struct Case {
    std::int32_t slot;
    double value;
    std::int32_t ref;  // reference pipe position, 0 none
    // expected right-hand side and reference coefficient of row 2
    double (*rhs)(Valve&);
    double (*coef)(Valve&);
  };
  const Case cases[] = {
      {kRmass, 0.3, 1, [](Valve&) { return 0.0; }, [](Valve&) { return -0.3; }},
      {kRmass, 2.5, 0, [](Valve&) { return 2.5; }, [](Valve&) { return 0.0; }},
      // RVOL(2) of a valve with one outlet is its second inlet.
      {kRvol + 1, 1.5, 1, [](Valve&) { return 0.0; },
       [](Valve& v) { return -(1.5 * v.v(1, 1)) / v.v(2, 2); }},
      {kRvol, 0.4, 0, [](Valve& v) { return 0.4 / v.v(1, 2); }, [](Valve&) { return 0.0; }},
      // At normal conditions both volumes are those of water at 0 degrees Celsius.
      {kRvoln, 0.7, 2, [](Valve&) { return 0.0; }, [](Valve&) { return -0.7; }},
  };
  for (const Case& c : cases) {
    Valve v;
    v.item(c.slot) = c.value;
    v.item(kPipe) = -c.ref;
    EXPECT_EQ(v.run(CALVALV, 1), 0);
    EXPECT_DOUBLE_EQ(v.EQBRHS[1], c.rhs(v)) << c.slot;
    EXPECT_DOUBLE_EQ(v.coef(2, c.ref > 0 ? c.ref : 1), c.coef(v)) << c.slot;
  }
  EXPECT_EQ(NERRS(), 0);
}

TEST_F(Valves, MoreThanOneRatioItemIsRefused) {
  struct Case {
    std::int32_t first, second;
  };
  for (const Case& c : {Case{kRmass, kRvol}, Case{kRmass, kRmass + 1}, Case{kRvol + 3, kRvoln}}) {
    Valve v;
    v.item(c.first) = 1.0;
    v.item(c.second) = 2.0;
    v.run(CALVALV, 1);
    EXPECT_THAT(v.EQBRHS, ElementsAre(0.0, 0.0, 0.0));
    EXPECT_EQ(NERRS(), 1);
    EXPECT_THAT(messages(), ElementsAre("", " 4.?? ERROR ---> INCORRECT INPUT DATA FOR VALVE (APPARATUS NUMBER  10):",
                                        "                 SPECIFICATION OF MORE THAN ONE OF THE PARAMETERS RMASS, RVOL",
                                        "                 OR RVOLN IS NOT ALLOWED.", ""));
    RSTCNT();
    fresh_files();
  }
}

TEST_F(Valves, IndexesOutsideTheirTablesAreCountedErrors) {
  struct Case {
    std::int32_t slot;
    double imeq;
    const char* line;
  };
  const Case cases[] = {
      // The third inlet of a two-inlet valve.
      {kRvol + 2, 2.0, " ERROR ---> VALVE (APPARATUS NUMBER  10): RVOL(3) NAMES A PIPE THE VALVE DOES NOT HAVE."},
      // An equation beyond the store.
      {kRmass, 9.0, " ERROR ---> APPARATUS NUMBER  10: ITS MASS-FLOW EQUATION      9 OR REFERENCE PIPE      0"},
  };
  for (const Case& c : cases) {
    Valve v;
    v.item(c.slot) = 1.0;
    v.item(kImeq) = c.imeq;
    v.run(CALVALV, 1);
    EXPECT_EQ(NERRS(), 1);
    const auto m = messages();
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m[1], c.line);
    RSTCNT();
    fresh_files();
  }
}

TEST_F(Valves, AVolumeThatIsNotPositiveCountsAsOne) {
  Valve v;
  v.MEDCOD[0] = -3.0;  // no package: the volume is not defined (its error is counted)
  v.item(kRvol) = 0.4;
  v.run(CALVALV, 1);
  EXPECT_DOUBLE_EQ(v.EQBRHS[1], 0.4);
  EXPECT_EQ(NERRS(), 1);
}

TEST_F(Valves, PressuresStayAtTheValvesOwnEnds) {
  // Without DELP the found pressure is written at the valve's end of the
  // single pipe only; a node carries it along the pipe.
  for (auto* routine : {CALVALV, CALNODE}) {
    TestPlant t(2, 1, 14);
    t.known_p(1, 2, 6.0);
    t.known_p(2, 2, 5.0);
    t.PIPP[8] = 1001.0;  // a drop of 1 bar along the outlet
    t.run(routine, 1);
    EXPECT_EQ(t.p(3, 1), 5.0);
    EXPECT_EQ(t.kp(3, 2), routine == CALNODE ? 2 : 0);
    if (routine == CALNODE) {
      EXPECT_EQ(t.p(3, 2), 4.0);
    }
  }
}

}  // namespace
}  // namespace vorcalc::valve_test
