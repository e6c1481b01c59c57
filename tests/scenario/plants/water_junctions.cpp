#include "tests/scenario/plants/plants.h"

namespace corvane::scenario {

void DrawWaterJunctions(TSchemeUser& user) {
  // Source, node, valve, node and sink in a row; the second sink below the
  // first node, the second source below the second node.
  const TLayout layout{{{1, {100, 300}}, {2, {250, 300}}, {3, {400, 300}}, {4, {550, 300}}, {5, {700, 300}},
                        {6, {450, 450}}, {7, {150, 450}}},
                       {{1, {}}, {2, {}}, {3, {}}, {4, {{250, 450}}}, {5, {}}, {6, {{550, 450}}}}};
  pipe::testing::TBundledPlant plant = pipe::testing::WaterJunctions();
  // The sinks take their water from the side it comes from.
  for (auto& line : plant.Lines) {
    if (line.Number == 5) line.Inlet = {-15, 0};
  }
  DrawPlant(user, plant, layout);
  // Nodes and valves have no results of their own to show before a run:
  // the pipes on both sides of the valve show the water's states.
  ShowResultBoxes(user, {}, {2, 3});
}

}  // namespace corvane::scenario
