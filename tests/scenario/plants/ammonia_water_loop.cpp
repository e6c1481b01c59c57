// The plant of examples/ammonia-water-loop as a user draws it.

#include "frontend/media/ammonia_water.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/legend.h"
#include "frontend/resultview/pipe_box.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/plants/plants.h"

namespace corvane::scenario {

namespace {

namespace K = pipe::testing::Kind;
namespace C = pipe::ConnectionType;

// The evaporator on the left where a boiler would stand, heated by the hot
// water passing through it from left to right; the turbine above with the
// generator on its right, the condenser on the right with its cooling
// water beside it, the pump below. The ammonia-water rises through the
// evaporator and leaves it at the top.
const TPlantSteps kSteps{
    {
        {K::Pump, {400, 520}},           // 1
        {K::HeatExchanger, {200, 320}},  // 2 evaporator
        {K::Turbine, {400, 150}},        // 3
        {K::Condenser, {650, 320}},      // 4
        {K::SinkSource, {60, 320}},      // 5 hot water
        {K::SinkSource, {330, 320}},     // 6
        {K::SinkSource, {830, 390}},     // 7 cooling water
        {K::SinkSource, {830, 250}},     // 8
        {K::Generator, {570, 150}},
    },
    {
        {C::Water, 7, {815, 390}, {{750, 390}, {750, 330}}, 4, {671, 330}},
        {C::Water, 4, {671, 310}, {{750, 310}, {750, 250}}, 8, {815, 250}},
        {C::Water, 5, {75, 320}, {}, 2, {180, 320}},
        {C::Water, 2, {220, 320}, {}, 6, {315, 320}},
        {C::Refrigerant, 1, {385, 520}, {{200, 520}}, 2, {200, 340}},
        {C::Refrigerant, 2, {200, 300}, {{200, 130}}, 3, {360, 130}},
        {C::Refrigerant, 3, {450, 180}, {{650, 180}}, 4, {650, 300}},
        {C::Refrigerant, 4, {650, 362}, {{650, 520}}, 1, {415, 520}},
    },
    {
        {1, {{"POUT", 20.0}, {"ETHAI", 0.8}, {"ETHAM", 0.95}}},
        {2, {{"EEQCOD", 1}, {"DELP1", 0.0}, {"TOUT1", 200.0}, {"DELP2", 0.0}, {"TOUT2", 120.0}}},
        {3, {{"ETHAI", 0.8}}},
        {4, {{"DELP1", 0.0}, {"TOUT1", 30.0}, {"PIN2", 5.0}, {"DELP2", 0.0}, {"SATCOD", 0.0}}},
        {5, {{"POUT", 50.0}, {"TOUT", 250.0}, {"DELM", 100.0}}},
        {7, {{"POUT", 2.0}, {"TOUT", 20.0}}},
        {9, {{"ETAGEN", 0.98}}},
    },
    {},
};

}  // namespace

void DrawAmmoniaWaterLoop(TSchemeUser& user) {
  const std::vector<TApparatus*> placed = DrawSteps(user, kSteps);
  ConnectShaft(user, *placed.at(3), *placed.at(9));
  // Half ammonia by mass in the loop.
  GiveMediumData(user, PipeNumbered(user.Plant(), 5), QStringLiteral("Ammonia/Water"),
                 {{media::IdAmmoniaPercent, QStringLiteral("50")}});
  // The evaporator gives no power: its energy balance closes the plant.
  EnterProductionFunctions(user, {{2, 0.0}});
  ShowResultBoxes(user, {1, 2, 3, 4}, {6});
  // The legend moved right of the cooling water; the pump's box below the
  // pump, the evaporator's and the condenser's inside the loop, off the
  // pipes. Each box gripped left of its middle.
  resultview::TPipeLegend& legend = *user.Plant().PipeLegend();
  user.Drag(legend, legend.GetRefPoint() + POINT{20, 20}, {450, 0});
  const struct {
    int apparatus;
    POINT by;
  } moves[] = {{1, {0, 130}}, {2, {160, 110}}, {4, {-60, -20}}};
  for (const auto& [apparatus, by] : moves) {
    resultview::TShowAResult& box = *placed.at(apparatus)->GetResultBox();
    user.Drag(box, box.GetRefPoint() + POINT{-30, 6}, by);
  }
  // The vapour's box right of the pipe rising to the turbine, gripped at
  // the middle of its top.
  resultview::TShowAResult& vapourBox = *PipeNumbered(user.Plant(), 6).GetInletResult();
  const draw::TRect r = vapourBox.Region();
  user.Drag(vapourBox, {(r.left + r.right) / 2, r.top + 3}, {20, 0});
}

}  // namespace corvane::scenario
