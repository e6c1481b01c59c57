// The refrigeration plant of examples/refrigeration-r22 as a user draws it.

#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/plants/plants.h"

namespace corvane::scenario {

void DrawRefrigerationR22(TSchemeUser& user) {
  // The refrigerant's loop clockwise: the condenser on the left with its
  // cooling water beside it, the compressor above, the evaporator on the
  // right with its chilled water passing through, the valve below. The
  // compressor takes the vapour in on its right and gives it out on its
  // left.
  pipe::testing::TBundledPlant plant = pipe::testing::RefrigerationR22();
  for (auto& line : plant.Lines) {
    if (line.Number == 1) line.Outlet = {-15, 0};
    if (line.Number == 2) line.Inlet = {-15, 0};
  }
  const TLayout layout{
      {{1, {400, 100}}, {2, {200, 200}}, {3, {300, 400}}, {4, {500, 300}}, {5, {300, 240}}, {6, {300, 160}},
       {7, {420, 300}}, {8, {600, 300}}},
      {{1, {{250, 240}, {250, 210}}},
       {2, {{250, 190}, {250, 160}}},
       {3, {}},
       {4, {}},
       {5, {{200, 100}}},
       {6, {{200, 400}}},
       {7, {{500, 400}}},
       {8, {{500, 100}}}}};
  DrawPlant(user, plant, layout);
  ShowResultBoxes(user, {1, 2, 4}, {5});
}

}  // namespace corvane::scenario
