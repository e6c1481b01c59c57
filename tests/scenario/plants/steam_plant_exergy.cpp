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
  ShowSteamPlantBoxes(user);
}

}  // namespace corvane::scenario
