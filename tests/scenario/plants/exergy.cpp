// The plant of examples/exergy as a user draws it: methane burnt in air in
// a combustor, its flue gas raising steam in a heat exchanger.

#include "frontend/apparatus/kinds.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/legend.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/plants/plants.h"

namespace corvane::scenario {

namespace {

namespace Kind = apparatus::DiagramType;
namespace C = pipe::ConnectionType;

// The gases come in from the left, the water from below; the steam leaves
// upwards, the cooled flue gas to the right. The fuel goes to the
// combustor's outer ring, the air to its inner one.
const TPlantSteps kSteps{
    {
        {Kind::SinkSource, {150, 200}},     // 1 methane
        {Kind::SinkSource, {150, 300}},     // 2 air
        {Kind::Combustor, {350, 300}},      // 3
        {Kind::SinkSource, {800, 300}},     // 4 stack
        {Kind::HeatExchanger, {600, 300}},  // 5
        {Kind::SinkSource, {600, 480}},     // 6 water
        {Kind::SinkSource, {600, 120}},     // 7 steam
    },
    {
        {C::Fuel, 1, {165, 200}, {{350, 200}}, 3, {350, 280}},
        {C::Air, 2, {165, 300}, {}, 3, {340, 300}},
        {C::FlueGas, 3, {370, 300}, {}, 5, {580, 300}},
        {C::FlueGas, 5, {620, 300}, {}, 4, {785, 300}},
        {C::Water, 6, {600, 465}, {}, 5, {600, 320}},
        {C::Steam, 5, {600, 280}, {}, 7, {600, 135}},
    },
    {
        {1, {{"POUT", 1.1}, {"TOUT", 25.0}, {"DELM", 1.0}}},
        {2, {{"POUT", 1.1}, {"TOUT", 25.0}}},
        {3, {{"LAMBDA", 1.2}, {"DELP", 0.05}}},
        {5, {{"EEQCOD", 1}, {"DELP1", 0.0}, {"DELP2", 0.0}, {"TOUT1", 400.0}, {"TOUT2", 150.0}}},
        {6, {{"POUT", 50.0}, {"TOUT", 100.0}}},
    },
    {
        {1, {{"CH4", "100"}}},
        {2, {{"N2", "79"}, {"O2", "21"}}},
    },
};

}  // namespace

void DrawExergy(TSchemeUser& user) {
  DrawSteps(user, kSteps);

  // Results on, the boxes of the heat exchanger and of the flue gas
  // leaving the combustor shown (a combustor has no results of its own to
  // show before a run).
  ShowResultBoxes(user, {5}, {3});
  // Both boxes would stand on the steam rising from the heat exchanger:
  // its box moved right of the steam, the legend up left over the fuel's
  // pipe, where the scheme is empty.
  resultview::TShowAResult& exchanger = *ApparatusNumbered(user.Plant(), 5).GetResultBox();
  user.Drag(exchanger, exchanger.GetRefPoint(), {170, -30});
  resultview::TPipeLegend& legend = *user.Plant().PipeLegend();
  const draw::TRect r = legend.Region();
  user.Drag(legend, {r.left + 20, r.top + 20}, {-400, 0});

  // The heat exchanger gives no power: its energy balance closes the plant.
  EnterProductionFunctions(user, {{5, 0.0}});
  // The new plant's environment gives way to Baehr's.
  ChooseEnvironment(user, QStringLiteral("Environment of Baehr"));
}

}  // namespace corvane::scenario
