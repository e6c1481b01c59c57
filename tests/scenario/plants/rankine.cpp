// The plants of examples/rankine and examples/cycle-only as a user draws
// them.

#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/plants/plants.h"

namespace corvane::scenario {

void DrawRankine(TSchemeUser& user) {
  // The boiler on the left, the turbine above it with the generator on its
  // right; the exhaust goes down to its sink on the right, the condensate
  // comes from its source below that to the pump, which feeds the boiler.
  pipe::testing::TBundledPlant plant = pipe::testing::Rankine();
  for (auto& line : plant.Lines) {
    if (line.Number == 1) line.Outlet = {-15, 0};
    if (line.Number == 4) line.Inlet = {-15, 0};
  }
  const TLayout layout{{{1, {150, 400}}, {2, {350, 200}}, {3, {600, 330}}, {4, {600, 550}}, {5, {350, 550}},
                        {0, {520, 200}}},
                       {{1, {}}, {2, {{150, 550}}}, {3, {{150, 180}}}, {4, {{400, 330}}}}};
  DrawPlant(user, plant, layout);
  ShowResultBoxes(user, {1, 2, 5}, {3});
  // The boiler's box left of its steam pipe, the live steam's right of it,
  // the pump's below the condensate line and the legend right of the
  // generator, clear of its symbol.
  MoveResultBoxes(user, {{{1, {-30, 0}}, {5, {0, 120}}}, {{3, {20, 0}}}, {200, 0}});
}

void DrawCycleOnly(TSchemeUser& user) {
  pipe::testing::TBundledPlant plant = pipe::testing::CycleOnly();
  plant.Lines.front().Inlet = {-15, 0};
  DrawPlant(user, plant, {{{1, {200, 300}}, {2, {500, 300}}}, {{1, {}}}});
  // A source or sink has no results of its own to show before a run:
  // the pipe shows the water's state.
  ShowResultBoxes(user, {}, {1});
}

}  // namespace corvane::scenario
