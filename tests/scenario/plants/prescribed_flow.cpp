// The steam plant of examples/prescribed-flow as a user draws it.

#include "frontend/generaldata/calc_settings.h"
#include "frontend/pipe/pipe_dialog.h"
#include "platform/gui/codepage.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/plants/plants.h"

namespace corvane::scenario {

void DrawPrescribedFlow(TSchemeUser& user) {
  DrawPlant(user, pipe::testing::SteamPlant(), SteamPlantLayout());
  // The live steam's 100 kg/s met by varying the cooling water's flow,
  // chosen from the pipe dialog's lists of apparatus and their inputs.
  const TApparatus& coolingWater = ApparatusNumbered(user.Plant(), 11);
  user.EditPipe(PipeNumbered(user.Plant(), 3), [&](QDialog& dialog) {
    TypeInto(dialog, pipe::PipeDlgIds::FirstCondition + pipe::Condition::MASFLO, 100);
    ChooseInList(dialog, pipe::PipeDlgIds::VariedApparatus,
                 QStringLiteral("11  %1").arg(gui::FromWindows(coolingWater.GetName())));
    ChooseInList(dialog, pipe::PipeDlgIds::VariedQuantity, QStringLiteral("DELM  mass flow, or its ratio to PIPE's (kg/s)"));
    Press(dialog, gui::IdOk);
  });
  // The variation takes one step per main iteration from the second on:
  // five iterations at least give it its steps.
  EnterCalculationSettings(user, {{generaldata::CalcSetId::MinIterations, QStringLiteral("5")}});
  ShowSteamPlantBoxes(user);
}

}  // namespace corvane::scenario
