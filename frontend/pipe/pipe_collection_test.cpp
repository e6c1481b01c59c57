// The cycle analysis on collections given as tables: which pipes share a
// cycle, which pipe stands for it, which apparatus are sources, and the
// queries the data-set writers ask.

#include "pipe/pipe_collection.h"

#include <gtest/gtest.h>

namespace corvane::pipe {
namespace {

// A condensing steam cycle (boiler 1, turbine 2, condenser 3, pump 4) whose
// condenser is cooled by water from source 5 to sink 6 on its second side.
// Columns: number, entrance apparatus and its engine type, exit apparatus
// and its engine type, drawn codes at entrance and exit.
TPipeCollection CooledCycle() {
  struct Row {
    int number, from, fromType, to, toType, fromCode, toCode;
  };
  const Row rows[] = {
      {1, 1, 1, 2, 3, 11, 11},   // live steam
      {2, 2, 3, 3, 5, 12, 11},   // exhaust to the condenser
      {3, 3, 5, 4, 4, 12, 11},   // condensate
      {4, 4, 4, 1, 1, 12, 12},   // feedwater
      {5, 5, 10, 3, 5, 11, 21},  // cooling water in
      {6, 3, 5, 6, 10, 22, 11},  // cooling water out
  };
  TPipeCollection c;
  for (const Row& r : rows) {
    TCollectedPipe p;
    p.Number = r.number;
    p.EntranceApparatus = r.from;
    p.EntranceEngineType = r.fromType;
    p.ExitApparatus = r.to;
    p.ExitEngineType = r.toType;
    p.DrawnEntranceCode = r.fromCode;
    p.DrawnExitCode = r.toCode;
    c.Pipes.push_back(p);
  }
  TAutoCyclePipe().AutoCyclePipe(c);
  return c;
}

TEST(PipeCycles, TheSidesOfAnApparatusSeparateItsCycles) {
  const TPipeCollection c = CooledCycle();
  ASSERT_EQ(c.GetNumCycles(), 2);
  const int expectedCycle[] = {1, 1, 1, 1, 2, 2};
  for (int pipe = 1; pipe <= 6; ++pipe) EXPECT_EQ(c.GetCycleNumber(pipe), expectedCycle[pipe - 1]) << pipe;
  EXPECT_EQ(c.GetMediumPipe(1), 1);
  EXPECT_EQ(c.GetMediumPipe(2), 5);
  EXPECT_EQ(c.GetMediumPipe(3), 0);
}

TEST(PipeCycles, OnlyASinkSourceThatFeedsWithoutInletIsASource) {
  const TPipeCollection c = CooledCycle();
  TiStack sources;
  c.FillSourceStack(sources);
  EXPECT_EQ(sources.Pop(), 5);
  EXPECT_TRUE(sources.IsEmpty());
  EXPECT_EQ(sources.Pop(), 0);
}

TEST(PipeCycles, QueriesByApparatusAndPipe) {
  const TPipeCollection c = CooledCycle();
  EXPECT_EQ(c.GetNumPipes(), 6);
  EXPECT_EQ(c.GetOutletPipe(3), 3);
  EXPECT_EQ(c.GetInletPipe(3), 2);
  EXPECT_EQ(c.GetOutletPipe(6), 0);
  TiStack inlets;
  c.GetInletPipeCollection(3, inlets);
  EXPECT_EQ(inlets.Pop(), 5);
  EXPECT_EQ(inlets.Pop(), 2);
  EXPECT_TRUE(inlets.IsEmpty());
  EXPECT_EQ(c.GetCirraPipeCodeExit(5), 21);
  EXPECT_EQ(c.GetCycleNumber(99), 0);
}

}  // namespace
}  // namespace corvane::pipe
