#include "engine/solver/control_loops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"
#include "engine/passkit/solver_fixture.h"

namespace vorcalc {
namespace {

using testing_support::Plant;
using testing_support::SolverFiles;

constexpr double M = kNotGivenPreset;

// A loop of the tables: what it controls and how, as the reader leaves it.
struct Loop {
  double xset = 10.0, amp = 1.0, ymax = M, ymin = M, dymax = M, dymin = M, previous = M, convdy = M,
         convdx = 0.001;
  std::int32_t pipe = 1, apparatus = kNotGivenInt, quantity = kMass, iter = kNotGivenInt, component = 0,
               denominator = 0;
  std::string namex = "MASS    ", namey = "DELM    ";
};

// Two apparatus (numbers 10 and 20) and pipe 1 (number 1, from 1 to 2)
// with two components; apparatus 1 (number 10) is the controlled one, its
// DELM (slot 8) at 5.
struct ControlLoops : SolverFiles {
  Plant plant{2, 1, 2};
  std::vector<double> reals;
  std::vector<std::int32_t> ints;
  std::vector<char> names;
  ControlTables t;

  void SetUp() override {
    SolverFiles::SetUp();
    plant.pipe(1, 1, 2);
    plant.PIPNUM[0] = 3;
    y() = 5.0;
  }
  double& y() { return plant.APDAT[7 * 2]; }

  void tables(const std::vector<Loop>& loops) {
    const auto n = static_cast<std::int32_t>(loops.size());
    reals.assign(10 * loops.size(), 0.0);
    ints.assign(10 * loops.size(), 0);
    names.assign(32 * loops.size(), ' ');
    t = ControlTables{n, reals, ints, names};
    for (std::int32_t k = 1; k <= n; ++k) {
      const Loop& l = loops[static_cast<std::size_t>(k - 1)];
      const double r[] = {l.xset, l.amp, l.ymax, l.ymin, l.dymax, l.dymin, l.previous, l.convdy, l.convdx};
      for (std::int32_t c = 1; c <= 9; ++c) t.real(k, static_cast<ControlReal>(c)) = r[c - 1];
      const std::int32_t i[] = {1, l.pipe, l.apparatus, 1, 8, l.quantity, l.iter, l.component, l.denominator};
      for (std::int32_t c = 1; c <= 9; ++c) t.integer(k, static_cast<ControlInt>(c)) = i[c - 1];
      std::copy(l.namex.begin(), l.namex.end(), t.name(k, kNameX).begin());
      std::copy(l.namey.begin(), l.namey.end(), t.name(k, kNameY).begin());
    }
  }
  bool step(std::int32_t it) {
    PassData d = plant.data();
    bool converged = false;
    control_step(t, d, d, it, converged);
    return converged;
  }
};

// One step from DELM = 5 with pipe 1 carrying 11 kg/s against a set value
// of 10 (dx = 1), worked by hand: dy = AMP dx, cut to [DYMIN, DYMAX],
// damped against a previous correction of the other sign with the
// single-precision factors 0.699999988079071 and 0.30000001192092896
// (a damping that would turn the correction around leaves it at 0),
// then the new DELM bounded by [YMIN, YMAX].
TEST_F(ControlLoops, CorrectionCutDampedAndBounded) {
  struct Case {
    const char* what;
    Loop loop;
    double y, stored;
  };
  auto loop = [](double amp, auto&& change) {
    Loop l;
    l.amp = amp;
    change(l);
    return l;
  };
  const auto same = [](Loop&) {};
  const Case cases[] = {
      {"plain step", loop(2.0, same), 7.0, 2.0},
      // 0.7 (-1) + 0.3 (2) in single-precision factors
      {"sign change damped", loop(-1.0, [](Loop& l) { l.previous = 2.0; }), 5.0 - 0.09999996423721313,
       -0.09999996423721313},
      // 0.7 (1) + 0.3 (-10) would turn the correction around: held at 0
      {"sign change held, not turned", loop(1.0, [](Loop& l) { l.previous = -10.0; }), 5.0, 0.0},
      {"same sign undamped", loop(1.0, [](Loop& l) { l.previous = 2.0; }), 6.0, 1.0},
      {"cut to DYMAX", loop(10.0, [](Loop& l) { l.dymax = 3.0; }), 8.0, 3.0},
      {"no DYMAX, no cut", loop(10.0, [](Loop& l) { l.dymin = -3.0; }), 15.0, 10.0},
      {"raised to DYMIN", loop(-10.0, [](Loop& l) { l.dymin = -3.0; }), 2.0, -3.0},
      {"bounded by YMAX", loop(2.0, [](Loop& l) { l.ymax = 6.0; }), 6.0, 2.0},
      {"bounded by YMIN", loop(-2.0, [](Loop& l) { l.ymin = 4.0; }), 4.0, -2.0},
      // the cut correction meets the sign change: 0.7 (-3) + 0.3 (1)
      {"cut then damped", loop(-10.0, [](Loop& l) { l.dymin = -3.0; l.previous = 1.0; }),
       5.0 - 1.799999952316284, -1.799999952316284},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    y() = 5.0;
    plant.PIPMFL[0] = 11.0;
    tables({c.loop});
    EXPECT_FALSE(step(0));
    EXPECT_DOUBLE_EQ(y(), c.y);
    EXPECT_DOUBLE_EQ(t.real(1, kPreviousCorrection), c.stored);
  }
}

TEST_F(ControlLoops, ActsFromItsFirstIteration) {
  Loop l;
  l.iter = 5;
  tables({l});
  plant.PIPMFL[0] = 11.0;
  for (std::int32_t it = 0; it <= 4; ++it) EXPECT_TRUE(step(it));
  EXPECT_EQ(y(), 5.0);
  EXPECT_FALSE(step(5));
  EXPECT_EQ(y(), 6.0);
  EXPECT_TRUE(messages().starts_with("     No convergence reached in control loop   1:"));
}

// A pipe quantity the loop does not know stops the run at the loop's
// first active step, with error 1.155 counted and the controlled value
// untouched; before that step it is not looked at.
TEST_F(ControlLoops, UnknownPipeQuantityStopsTheRun) {
  Loop l;
  l.quantity = 0;
  l.namex = "SFCD    ";
  l.iter = 2;
  tables({l});
  EXPECT_TRUE(step(1));
  EXPECT_THROW(step(2), corvane::runtime::RunStopped);
  EXPECT_EQ(y(), 5.0);
  EXPECT_EQ(NERRS(), 1);
  EXPECT_EQ(messages(), "\r\n 1.155 ERROR ---> CONTROL LOOP  1:\r\n    VARIABLE SFCD     NOT FOUND (APPARATUS NO.   10)\r\n\r\n");
}

// The measured quantity of a pipe, by its name: pipe 1 runs from 20 bar
// and 300 C to 18 bar and 250 C; mole fractions 0.25 and 0.5.
TEST_F(ControlLoops, MeasuresThePipeQuantityNamed) {
  plant.PIPMFL[0] = 11.0;
  plant.p(1, 1) = 20.0;
  plant.p(1, 2) = 18.0;
  plant.T(1, 1) = 300.0;
  plant.T(1, 2) = 250.0;
  plant.frac(1, 1) = 0.25;
  plant.frac(1, 2) = 0.5;
  struct Case {
    std::int32_t quantity;
    double x;
  };
  for (const Case& c : {Case{kMass, 11.0}, Case{kPressureIn, 20.0}, Case{kPressureOut, 18.0},
                        Case{kTemperatureIn, 300.0}, Case{kTemperatureOut, 250.0}, Case{kConcentration, 0.5},
                        Case{kConcentrationRatio, 2.0}}) {
    SCOPED_TRACE(c.quantity);
    Loop l;
    l.quantity = c.quantity;
    l.xset = 0.0;
    l.component = 2;
    l.denominator = 1;
    l.convdx = 1e6;
    tables({l});
    y() = 0.0;
    EXPECT_TRUE(step(0));
    EXPECT_DOUBLE_EQ(y(), c.x);
  }
}

TEST_F(ControlLoops, MeasuresAnApparatusItem) {
  Loop l;
  l.pipe = kNotGivenInt;
  l.apparatus = 2;
  l.quantity = 19;
  l.namex = "SFCD    ";
  l.xset = 0.5;
  tables({l});
  plant.APDAT[18 * 2 + 1] = 0.75;
  EXPECT_FALSE(step(0));
  EXPECT_DOUBLE_EQ(y(), 5.25);
}

// The flag is true only when every active loop has converged, whatever
// their order.
TEST_F(ControlLoops, ConvergedOnlyWhenEveryActiveLoopIs) {
  plant.PIPMFL[0] = 10.0;
  Loop done, open, idle;
  open.xset = 9.0;
  idle = open;
  idle.iter = 3;
  struct Case {
    const char* what;
    std::vector<Loop> loops;
    bool converged;
  };
  const Case cases[] = {{"converged then open", {done, open}, false},
                        {"open then converged", {open, done}, false},
                        {"both converged", {done, done}, true},
                        {"none active yet", {idle}, true},
                        {"converged and one idle", {done, idle}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tables(c.loops);
    EXPECT_EQ(step(0), c.converged);
  }
}

// The four reports, by hand: loop 1 controls DELM of apparatus 10 from
// 5 with AMP 2 and measures pipe 3 (11 kg/s) or SFCD of apparatus 20
// (0.75).
TEST_F(ControlLoops, ReportsOfEachLayout) {
  struct Case {
    bool at_apparatus;
    double xset, convdy, convdx;
    std::string text;
  };
  const Case cases[] = {
      {false, 10.9995, M, 0.001,
       "     Convergence reached in control loop   1:\r\n"
       "     control of MASS     in pipe   3 by changing DELM     of apparatus   10\r\n"
       "       offset MASS     =     0.0005 criterium =     0.0010\r\n"
       "\r\n"},
      // only CONVDY: |2 x 0.25| <= 0.5, the marker printed as criterium
      {true, 0.5, 0.5, M,
       "     Convergence reached in control loop   1\r\n"
       "     control of SFCD     in app  20by changing DELM     of apparatus   10\r\n"
       "       offset SFCD     =     0.2500 criterium = -8888.7998\r\n"
       "\r\n"},
      {false, 10.0, M, 0.001,
       "     No convergence reached in control loop   1:\r\n"
       "     control of MASS     in pipe   3 by changing DELM     of apparatus   10\r\n"
       "       offset     MASS     =     1.0000 value =    11.0000\r\n"
       "       correction DELM     =     2.0000 value =     7.0000\r\n"
       "\r\n"},
      {true, 0.5, 0.4, M,
       "     No convergence reached in control loop   1:\r\n"
       "     control of SFCD     in app  20 by changing DELM     of apparatus   10\r\n"
       "       offset     SFCD     =     0.2500 value =     0.7500\r\n"
       "       correction DELM     =     0.5000 value =     5.5000\r\n"
       "\r\n"},
  };
  std::string expected;
  for (const Case& c : cases) {
    y() = 5.0;
    plant.PIPMFL[0] = 11.0;
    plant.APDAT[18 * 2 + 1] = 0.75;
    Loop l;
    l.amp = 2.0;
    l.xset = c.xset;
    l.convdy = c.convdy;
    l.convdx = c.convdx;
    if (c.at_apparatus) {
      l.pipe = kNotGivenInt;
      l.apparatus = 2;
      l.quantity = 19;
      l.namex = "SFCD    ";
    }
    tables({l});
    step(0);
    expected += c.text;
  }
  EXPECT_EQ(messages(), expected);
}

}  // namespace
}  // namespace vorcalc
