#include "frontend/apparatus/dialog_templates.h"
#include "frontend/resultview/apparatus_box.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/plants/plants.h"

namespace corvane::scenario {

void DrawSofcPlant(TSchemeUser& user) {
  namespace Id = apparatus::ApparatusDlgIds;
  TFuelCellPlant plant = DrawFuelCellPlant(user);
  user.EnterValues(plant.Hydrogen, {{"POUT", 1.0}, {"TOUT", 600.0}});
  user.EnterValues(plant.Air, {{"POUT", 1.0}, {"TOUT", 600.0}});
  // The cell's energy equation with the cell's own temperature and
  // pressure, the utilisations on the page of more input, its area,
  // resistance and current density on the geometry page.
  user.EnterPages(plant.Cell, "SOFC",
                  {{0, {{"EEQCOD", 2}, {"TFCELL", 800.0}, {"PFCELL", 1.0}, {"DELPAN", 0.0}, {"DELPCA", 0.0}}},
                   {Id::OffDesignButton, {{"UFL", 0.8}, {"UOX", 0.25}}},
                   {Id::GeometryButton, {{"FLOW", 0}, {"ACELL", 1000.0}, {"RCELL", 5.0e-5}, {"CDENS", 3000.0}}}});
  GiveGasMixture(user, plant.Fuel, {{"H2", "97"}, {"H2O", "3"}});
  GiveGasMixture(user, plant.Oxidant, {{"O2", "21"}, {"N2", "79"}});
  ShowResultBoxes(user, {plant.Cell.GetNumber()}, {plant.Fuel.GetNumber(), plant.Oxidant.GetNumber()});
  // The cell's box right of the cell, between the air's pipes, where no
  // pipe crosses it; gripped left of the anode's pipe.
  resultview::TShowAResult& cellBox = *plant.Cell.GetResultBox();
  user.Drag(cellBox, cellBox.GetRefPoint() + POINT{-30, 6}, {190, 50});
}

}  // namespace corvane::scenario
