#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "frontend/apparatus/dialog_templates.h"
#include "frontend/app/commands.h"
#include "frontend/generaldata/calc_settings.h"
#include "frontend/resultview/apparatus_box.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/plants/plants.h"

namespace corvane::scenario {

void DrawSofcPlantOld(TSchemeUser& user) {
  namespace Id = apparatus::ApparatusDlgIds;
  TFuelCellPlant plant = DrawFuelCellPlant(user);
  user.EnterValues(plant.Hydrogen, {{"POUT", 1.0}, {"TOUT", 650.0}});
  user.EnterValues(plant.Air, {{"POUT", 1.0}, {"TOUT", 650.0}});
  // The older cell model: the cell's power and estimated flows given, one
  // cell at a given voltage on the geometry page.
  user.EnterPages(plant.Cell, "SOFC",
                  {{0, {{"TFCELL", 800.0}, {"TOUTPS", 800.0}, {"POWER", 0.1}}},
                   {Id::OffDesignButton, {{"UFL", 0.8}, {"ESTMFL", 0.0024}, {"ESTMOX", 0.46}}},
                   {Id::GeometryButton, {{"FLOW", 0}, {"VCELL", 0.7}, {"CDENS", 3000.0}, {"NCELL", 1}}}});
  GiveGasMixture(user, plant.Fuel, {{"H2", "97"}, {"H2O", "3"}});
  GiveGasMixture(user, plant.Oxidant, {{"N2", "79"}, {"O2", "21"}});
  // The older model takes more main iterations than the engine's default.
  EditGeneralData(user, app::Cmd::CalcSettings, [](QDialog& dialog) {
    auto* edit = Item<QLineEdit>(dialog, generaldata::CalcSetId::MaxIterations);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "1050");
    QTest::mouseClick(Item<QAbstractButton>(dialog, gui::IdOk), Qt::LeftButton);
  });
  ShowResultBoxes(user, {plant.Cell.GetNumber()}, {plant.Fuel.GetNumber(), plant.Oxidant.GetNumber()});
  // The cell's box right of the cell, between the air's pipes, where no
  // pipe crosses it; gripped left of the anode's pipe.
  resultview::TShowAResult& cellBox = *plant.Cell.GetResultBox();
  user.Drag(cellBox, cellBox.GetRefPoint() + POINT{-30, 6}, {190, 50});
}

}  // namespace corvane::scenario
