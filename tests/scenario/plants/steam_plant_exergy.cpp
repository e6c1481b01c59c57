#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/legend.h"
#include "frontend/resultview/pipe_box.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/plants/plants.h"

namespace corvane::scenario {

void DrawSteamPlantExergy(TSchemeUser& user) {
  pipe::testing::TBundledPlant plant = pipe::testing::SteamPlant();
  // The boiler and the reheater burn a fuel of this exergy and lower
  // heating value.
  for (auto& a : plant.Apparatus) {
    if (a.Number == 1 || a.Number == 3) {
      a.Values.push_back({"EXFUEL", 51500.0});
      a.Values.push_back({"LHV", 47000.0});
    }
  }
  DrawPlant(user, plant, SteamPlantLayout());
  // The environment of Baehr, its conditions as the reference of the
  // heating values.
  ChooseEnvironment(user, QStringLiteral("Environment of Baehr"));
  ShowResultBoxes(user, {1, 2, 4, 5}, {3});
  // The legend right of the plant, the boxes off the pipes beside their
  // apparatus, each gripped left of its middle and below the pipe it lies
  // on; the live steam's at the middle of its top.
  resultview::TPipeLegend& legend = *user.Plant().PipeLegend();
  user.Drag(legend, legend.GetRefPoint() + POINT{20, 20}, {500, 0});
  const struct {
    int apparatus;
    POINT by;
  } moves[] = {{1, {0, 360}}, {2, {60, 520}}, {4, {100, -60}}, {5, {310, 150}}};
  for (const auto& [apparatus, by] : moves) {
    resultview::TShowAResult& box = *ApparatusNumbered(user.Plant(), apparatus).GetResultBox();
    user.Drag(box, box.GetRefPoint() + POINT{-30, 6}, by);
  }
  resultview::TShowAResult& liveSteam = *PipeNumbered(user.Plant(), 3).GetInletResult();
  const draw::TRect r = liveSteam.Region();
  user.Drag(liveSteam, {(r.left + r.right) / 2, r.top + 3}, {320, 400});
}

}  // namespace corvane::scenario
