#include "engine/solver/furnace_wall.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/marker.h"
#include "engine/passkit/run_state.h"

namespace vorcalc {
namespace {

// A furnace (number 7, position 2) heated by its side-1 stream: pipe 1
// enters it at 300 degrees C, pipe 2 leaves it at 500 degrees C.
struct Furnace {
  std::vector<std::int32_t> apsid1 = {0, 2, 0, 1}, pipcon = {1, 2, 2, 1, 1, 1, 1, 1};
  std::vector<std::int32_t> aptype = {10, 12}, apnum = {6, 7};
  std::vector<double> pipt = {290, 500, 300, 510};
  std::vector<double> tertab = {7, 0, kNotGiven, 0};
  void run() { WALLEST(pipt, 2, apsid1, 2, pipcon, aptype, apnum, tertab, 1); }
};

TEST(FurnaceWall, EstimatedEveryIterationWhenNotGiven) {
  RUNST.WALLST = {};
  Furnace f;
  f.run();
  EXPECT_DOUBLE_EQ(f.tertab[2], (500.0 + 300.0) / 2);
  f.pipt[1] = 600;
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
