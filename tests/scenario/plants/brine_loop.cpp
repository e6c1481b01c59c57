// The plant of examples/brine-loop as a user draws it.

#include "frontend/media/liquids.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/legend.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/plants/plants.h"

namespace corvane::scenario {

namespace {

namespace K = pipe::testing::Kind;
namespace C = pipe::ConnectionType;

// The brine rises through the heater 2 on the left, crosses to the cooler
// 3 on the upper right, falls to the pump and comes back to the heater
// from below. The hot water passes through the heater from left to right;
// the cold water rises through the cooler.
const TPlantSteps kSteps{
    {
        {K::Pump, {600, 450}},           // 1
        {K::HeatExchanger, {300, 300}},  // 2 heated by the hot water
        {K::HeatExchanger, {600, 150}},  // 3 cooled by the cold water
        {K::SinkSource, {150, 300}},     // 4 hot water
        {K::SinkSource, {450, 300}},     // 5
        {K::SinkSource, {600, 290}},     // 6 cold water
        {K::SinkSource, {600, 40}},      // 7
    },
    {
        {C::Other, 1, {585, 450}, {{300, 450}}, 2, {300, 320}},
        {C::Other, 2, {300, 280}, {{300, 150}}, 3, {580, 150}},
        {C::Other, 3, {620, 150}, {{720, 150}, {720, 450}}, 1, {615, 450}},
        {C::Water, 4, {165, 300}, {}, 2, {280, 300}},
        {C::Water, 2, {320, 300}, {}, 5, {435, 300}},
        {C::Water, 6, {600, 275}, {}, 3, {600, 170}},
        {C::Water, 3, {600, 130}, {}, 7, {600, 55}},
    },
    {
        {1, {{"POUT", 4.0}, {"ETHAI", 0.7}, {"ETHAM", 0.95}}},
        {2, {{"EEQCOD", 1}, {"DELP1", 0.5}, {"TOUT1", 35.0}, {"DELP2", 0.0}, {"TOUT2", 45.0}}},
        {3, {{"EEQCOD", 1}, {"DELP1", 0.0}, {"TOUT1", 20.0}, {"DELP2", 0.5}, {"TOUT2", 25.0}}},
        {4, {{"POUT", 3.0}, {"TOUT", 60.0}, {"DELM", 10.0}}},
        {6, {{"POUT", 3.0}, {"TOUT", 10.0}}},
    },
    {},
};

}  // namespace

void DrawBrineLoop(TSchemeUser& user) {
  DrawSteps(user, kSteps);
  // 30 % ethylene glycol in water.
  GiveMediumData(user, PipeNumbered(user.Plant(), 1), QStringLiteral("Liquids"),
                 {{media::IdLiquidType, QStringLiteral("Ethylene glycol / Water")},
                  {media::IdLiquidConcentration, QStringLiteral("30")}});
  // Neither exchanger gives power: their energy balances close the plant.
  EnterProductionFunctions(user, {{2, 0.0}, {3, 0.0}});
  ShowResultBoxes(user, {1, 2, 3}, {1});
  // The legend moved right of the loop; the pump's box below the pump,
  // the heater's up left of it and the cooler's left of the cold water,
  // each off the brine pipes. Each box gripped left of its middle.
  resultview::TPipeLegend& legend = *user.Plant().PipeLegend();
  user.Drag(legend, legend.GetRefPoint() + POINT{20, 20}, {330, 0});
  const struct {
    int apparatus;
    POINT by;
  } moves[] = {{1, {0, 130}}, {2, {-60, -60}}, {3, {-70, -10}}};
  for (const auto& [apparatus, by] : moves) {
    resultview::TShowAResult& box = *ApparatusNumbered(user.Plant(), apparatus).GetResultBox();
    user.Drag(box, box.GetRefPoint() + POINT{-30, 6}, by);
  }
}

}  // namespace corvane::scenario
