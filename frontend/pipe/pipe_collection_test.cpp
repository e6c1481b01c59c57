// The cycle analysis on collections given as tables: which pipes share a
// cycle, which pipe stands for it, which apparatus are sources, and the
// queries the data-set writers ask.

#include "frontend/pipe/pipe_collection.h"

#include <gtest/gtest.h>

namespace corvane::pipe {
namespace {

// One pipe of a table: number, entrance apparatus and its engine type,
// exit apparatus and its engine type, drawn codes at entrance and exit,
// connection type.
struct TRow {
  int number, from, fromType, to, toType, fromCode, toCode, type;
};

TPipeCollection Analysed(std::initializer_list<TRow> rows) {
  TPipeCollection c;
  for (const TRow& r : rows) {
    TCollectedPipe p;
    p.Number = r.number;
    p.Type = r.type;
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

// A condensing steam cycle (boiler 1, turbine 2, condenser 3, pump 4) whose
// condenser is cooled by water from source 5 to sink 6 on its second side.
TPipeCollection CooledCycle() {
  return Analysed({
      {1, 1, 1, 2, 3, 11, 11, 0},   // live steam
      {2, 2, 3, 3, 5, 12, 11, 0},   // exhaust to the condenser
      {3, 3, 5, 4, 4, 12, 11, 0},   // condensate
      {4, 4, 4, 1, 1, 12, 12, 0},   // feedwater
      {5, 5, 10, 3, 5, 11, 21, 0},  // cooling water in
      {6, 3, 5, 6, 10, 22, 11, 0},  // cooling water out
  });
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
  EXPECT_EQ(c.GetCirraPipeCodeExit(5), 2) << "the condenser's side 2";
  EXPECT_EQ(c.GetCirraPipeCodeExit(2), 1);
  EXPECT_EQ(c.GetCycleNumber(99), 0);
}

// A closed loop of pump 1, boiler 2 and turbine 3 (pipes 4, 5, 6 in that
// order): its medium pipe is one whose type the data set can give a
// default medium (water, steam, potassium), the first such, else the first.
TEST(PipeCycles, TheMediumPipeOfAClosedCycle) {
  constexpr int W = 1, S = 2, Cooling = 7, K = 8, Refrigerant = 10, Other = 11;
  struct Case {
    int types[3];
    int medium;
  };
  const Case cases[] = {
      {{W, S, S}, 4}, {{Cooling, W, S}, 5}, {{Refrigerant, Other, K}, 6}, {{Refrigerant, Refrigerant, Other}, 4},
  };
  for (const Case& c : cases) {
    const TPipeCollection loop = Analysed({{4, 1, 8, 2, 1, 11, 11, c.types[0]}, {5, 2, 1, 3, 3, 11, 11, c.types[1]},
                                          {6, 3, 3, 1, 8, 11, 11, c.types[2]}});
    ASSERT_EQ(loop.GetNumCycles(), 1);
    EXPECT_EQ(loop.GetMediumPipe(1), c.medium) << c.types[0] << c.types[1] << c.types[2];
    TiStack sources;
    loop.FillSourceStack(sources);
    EXPECT_TRUE(sources.IsEmpty()) << "a closed cycle has no source";
  }
}

// Sources 1 and 2 feed node 3, which feeds sink 4: one open cycle with two
// sources, popped in the reverse order of their outlet pipes.
TEST(PipeCycles, TwoSourcesInOneCycle) {
  const TPipeCollection c =
      Analysed({{1, 1, 10, 3, 9, 11, 11, 1}, {2, 2, 10, 3, 9, 11, 11, 1}, {3, 3, 9, 4, 10, 11, 11, 1}});
  EXPECT_EQ(c.GetNumCycles(), 1);
  TiStack sources;
  c.FillSourceStack(sources);
  EXPECT_EQ(sources.Pop(), 2);
  EXPECT_EQ(sources.Pop(), 1);
  EXPECT_TRUE(sources.IsEmpty());
}

// Sink/sources between cycles: source 1 feeds through-flow sink/source 2,
// which changes water (pipe 1) into gas (pipe 2) for sink 3; sink 5 ends
// the cycle of pump 4 and source 6 starts another one for sink 7. A
// sink/source fed by a pipe is no source and keeps its two pipes in one
// cycle (the medium records give the gas its own record); a sink and a
// source of their own part the cycles.
TEST(PipeCycles, SinkSourcesBetweenCycles) {
  const TPipeCollection c = Analysed({{1, 1, 10, 2, 10, 11, 11, 1},
                                      {2, 2, 10, 3, 10, 11, 11, 3},
                                      {3, 4, 8, 5, 10, 11, 11, 1},
                                      {4, 6, 10, 7, 10, 11, 11, 1}});
  const int expectedCycle[] = {1, 1, 2, 3};
  for (int pipe = 1; pipe <= 4; ++pipe) EXPECT_EQ(c.GetCycleNumber(pipe), expectedCycle[pipe - 1]) << pipe;
  TiStack sources;
  c.FillSourceStack(sources);
  EXPECT_EQ(sources.Pop(), 6);
  EXPECT_EQ(sources.Pop(), 1);
  EXPECT_TRUE(sources.IsEmpty());
}

}  // namespace
}  // namespace corvane::pipe
