// The steam plants of examples/feed-pump-turbine and
// examples/feed-pump-turbine-surplus as a user draws them.

#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/legend.h"
#include "frontend/resultview/pipe_box.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/plants/plants.h"

namespace corvane::scenario {

namespace {

namespace K = pipe::testing::Kind;
namespace C = pipe::ConnectionType;

// The steam plant whose feed pump 9 is driven by turbine 13: node 14 parts
// the high-pressure exhaust between the reheater and that turbine, whose
// exhaust joins the condenser. The turbine stands below the feed pump, the
// node on the high-pressure exhaust's way down to the reheater. The shaft
// from turbine 13 to the pump carries the surplus power (MW) of its line.
std::map<int, TApparatus*> DrawDrivenFeedPump(TSchemeUser& user, double surplus) {
  pipe::testing::TBundledPlant plant = pipe::testing::SteamPlant();
  for (auto& a : plant.Apparatus)
    if (a.Number == 9) a.Values = {{"POUT", 100.0}, {"ETHAI", 0.8}, {"ETHAM", 0.97}};
  plant.Apparatus.push_back({13, K::SmallTurbine, {{"ETHAI", 0.75}, {"ETHAM", 0.98}}});
  plant.Apparatus.push_back({14, K::Node, {{"DELP", 0.0}}});
  for (auto& line : plant.Lines)
    if (line.Number == 5) line = {5, 2, {50, 30}, 14, {0, -10}, C::Steam};
  plant.Lines.push_back({18, 14, {0, 10}, 3, {0, 20}, C::Steam});    // on to the reheater
  plant.Lines.push_back({19, 14, {10, 0}, 13, {-20, -20}, C::Steam});  // to the feed-pump turbine
  plant.Lines.push_back({20, 13, {20, 30}, 5, {16, 41}, C::Steam});   // its exhaust to the condenser

  TLayout layout = SteamPlantLayout();
  layout.Places[13] = {500, 640};
  layout.Places[14] = {350, 300};
  layout.Corners[5] = {};
  layout.Corners[18] = {{350, 370}, {200, 370}};
  layout.Corners[19] = {{480, 300}};
  layout.Corners[20] = {{520, 700}, {820, 700}, {820, 361}};
  std::map<int, TApparatus*> placed = DrawPlant(user, plant, layout);

  // The shaft turns under the pump and rises to it.
  TApparatus& pump = *placed.at(9);
  const POINT under{pump.GetRefPoint().x, layout.Places.at(13).y};
  EnterConditions(user, ConnectShaft(user, *placed.at(13), pump, {under}), {{pipe::Condition::SURPMW, surplus}});
  ShowResultBoxes(user, {1, 2, 4, 5, 9, 13}, {3, 19});
  return placed;
}

}  // namespace

void DrawFeedPumpTurbine(TSchemeUser& user) { DrawDrivenFeedPump(user, 0.0); }

void DrawFeedPumpTurbineSurplus(TSchemeUser& user) {
  // The feed-pump turbine gives 0.1 MW more than the pump takes, to a
  // generator of its own on its other side.
  TApparatus& turbine = *DrawDrivenFeedPump(user, 0.1).at(13);
  TApparatus& generator = user.Place(K::Generator, {640, 640});
  ConnectShaft(user, turbine, generator);
  user.EnterValues(generator, {{"ETAGEN", 0.96}});

  // The legend moved right of the cooling water; the boxes off the pipes
  // and the shafts: the turbines' above them, the condenser's right of it,
  // the boiler's below it, the feed pump's below its shaft, the feed-pump
  // turbine's up right of it, under the condensate pump. Each box gripped
  // left of its middle, the feed pump's right of it, off the heater drain.
  resultview::TPipeLegend& legend = *user.Plant().PipeLegend();
  user.Drag(legend, legend.GetRefPoint() + POINT{20, 20}, {500, 0});
  const struct {
    int apparatus;
    POINT grip;
    POINT by;
  } moves[] = {{1, {-30, 6}, {20, 360}},    {2, {-30, 6}, {50, -60}}, {4, {-30, 6}, {100, -60}},
               {5, {-30, 6}, {310, 150}},   {9, {30, 6}, {20, 210}}, {13, {-30, 6}, {170, -20}}};
  for (const auto& [apparatus, grip, by] : moves) {
    resultview::TShowAResult& box = *ApparatusNumbered(user.Plant(), apparatus).GetResultBox();
    user.Drag(box, box.GetRefPoint() + grip, by);
  }
  // The live steam's box up left of the boiler's outlet pipe, the bleed's
  // to the feed-pump turbine left of the node it leaves; each gripped at
  // its top, off the pipes.
  const struct {
    int pipe;
    int beside;
    POINT by;
  } pipeMoves[] = {{3, 25, {-80, -120}}, {19, 10, {-120, 10}}};
  for (const auto& [number, beside, by] : pipeMoves) {
    resultview::TShowAResult& box = *PipeNumbered(user.Plant(), number).GetInletResult();
    const draw::TRect r = box.Region();
    user.Drag(box, {(r.left + r.right) / 2 + beside, r.top + 3}, by);
  }
}

}  // namespace corvane::scenario
