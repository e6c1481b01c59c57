// The steam plant of examples/prescribed-flow as a user draws it.

#include <algorithm>
#include <string_view>

#include "frontend/generaldata/calc_settings.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/plants/plants.h"

namespace corvane::scenario {

namespace {

// The place of the value in the apparatus's normal list, which a pipe's
// variation names.
int PlaceInList(const TApparatus& apparatus, const char* name) {
  const auto& list = apparatus.NormalSlots;
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& s) { return std::string_view(s.GetName()) == name; });
  if (found == list.end()) throw TStepFailed(std::string("the apparatus has no ") + name);
  return static_cast<int>(found - list.begin());
}

}  // namespace

void DrawPrescribedFlow(TSchemeUser& user) {
  DrawPlant(user, pipe::testing::SteamPlant(), SteamPlantLayout());
  // The live steam's 100 kg/s met by varying the cooling water's flow.
  namespace Condition = pipe::Condition;
  const int varied = PlaceInList(ApparatusNumbered(user.Plant(), 11), "DELM");
  EnterConditions(user, PipeNumbered(user.Plant(), 3),
                  {{Condition::MASFLO, 100.0}, {Condition::APNO, 11}, {Condition::VAR, varied}});
  // The variation takes one step per main iteration from the second on:
  // five iterations at least give it its steps.
  EnterCalculationSettings(user, {{generaldata::CalcSetId::MinIterations, QStringLiteral("5")}});
  ShowResultBoxes(user, {1, 2, 4, 5}, {3});
}

}  // namespace corvane::scenario
