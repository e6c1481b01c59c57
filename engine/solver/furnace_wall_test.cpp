#include "engine/solver/furnace_wall.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/marker.h"
#include "engine/passkit/solver_fixture.h"
#include "engine/passkit/run_state.h"

namespace vorcalc {
namespace {

// A furnace (number 7, position 2) heated by its side-1 stream: pipe 1
// enters it at 300 degrees C, pipe 2 leaves it at 500 degrees C.
struct Furnace {
  testing_support::Plant pl = plant();
  std::vector<double> tertab = {7, 0, kNotGiven, 0};
  void run() {
    const PassData d = pl.data();
    WALLEST(d, d, tertab, 1);
  }
  static testing_support::Plant plant() {
    testing_support::Plant p(2, 2);
    p.APNUM = {6, 7};
    p.APTYPE = {10, 12};
    p.APSID1 = {0, 2, 0, 1};
    p.pipe(1, 1, 2);
    p.pipe(2, 2, 1);
    p.PIPT = {290, 500, 300, 510};
    return p;
  }
};

TEST(FurnaceWall, EstimatedEveryIterationWhenNotGiven) {
  RUNST.WALLST = {};
  Furnace f;
  f.run();
  EXPECT_DOUBLE_EQ(f.tertab[2], (500.0 + 300.0) / 2);
  f.pl.T(2, 1) = 600;
  f.run();
  EXPECT_DOUBLE_EQ(f.tertab[2], (600.0 + 300.0) / 2);
}

TEST(FurnaceWall, AGivenTemperatureStaysAndEndsTheEstimates) {
  RUNST.WALLST = {};
  Furnace f;
  f.tertab[2] = 850;
  f.run();
  EXPECT_EQ(f.tertab[2], 850);
  EXPECT_TRUE(RUNST.WALLST.done);
  RUNST.WALLST = {};
}

}  // namespace
}  // namespace vorcalc
