// A gas turbine chosen from the catalogue by a user: the gas-turbine tool
// opens the selection dialog, the models are sorted by power with a click
// on the column head, one is picked with its fuel shown, and the gas
// turbine stands on the scheme with its internal pipes; its exhaust is
// drawn to a heat-recovery boiler, and the plant is saved and opened
// again. Alone, the gas turbine is calculated to its catalogue rating.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/canvas/canvas.h"
#include "frontend/gasturbine/dialog_template.h"
#include "frontend/gasturbine/gas_turbine.h"
#include "frontend/gasturbine/gas_turbine_dialog.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/resultview/apparatus_box.h"
#include "platform/outside/nerida/results.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing {
namespace {

namespace Id = gasturbine::GasTurbineDlgIds;
using gasturbine::TGasTurbine;

constexpr int kGasTurbineTool = 27;

class GasTurbineScenario : public Scenario {
 protected:
  static QString Text(QDialog& d, int id) {
    if (auto* lines = Item<QPlainTextEdit>(d, id); lines) return lines->toPlainText();
    return {};
  }
  static QLabel* Label(QDialog& d, int id) { return Item<QLabel>(d, id); }
};

TEST_F(GasTurbineScenario, ChosenFromTheCatalogueConnectedToABoilerSavedAndReopened) {
  User->NewPlant();
  QStringList shown;
  QString fuel;
  bool opened = false;
  const gui::TModalHook old = gui::SetModalHook([&](QDialog& dialog) {
    opened = true;
    // Sorted by ISO base rating with a click on its head.
    QTest::mouseClick(Label(dialog, Id::Head + 1), Qt::LeftButton);
    for (int r = 0; r < Id::Rows; ++r) shown << Label(dialog, Id::Cell + Id::Columns * r)->text();
    int titan = static_cast<int>(shown.indexOf("Solar Turbines  Titan 130"));
    if (titan < 0) return dialog.reject();
    QTest::mouseClick(Label(dialog, Id::Cell + Id::Columns * titan + 2), Qt::LeftButton);
    fuel = Text(dialog, Id::FuelEdit);
    QTest::mouseClick(Item<QPushButton>(dialog, gui::IdOk), Qt::LeftButton);
  });
  TApparatus* made = User->UseTool(kGasTurbineTool, {300, 300});
  gui::SetModalHook(old);
  ASSERT_TRUE(opened);
  ASSERT_NE(dynamic_cast<TGasTurbine*>(made), nullptr);
  auto& gt = static_cast<TGasTurbine&>(*made);
  // Ascending by power: the microturbines first.
  EXPECT_EQ(shown.front(), "Capstone  C60");
  EXPECT_EQ(fuel, gasturbine::TGasTurbineDialog::kGasFuel);
  EXPECT_EQ(gt.GetModelName(), "Solar Turbines  Titan 130");
  EXPECT_EQ(gt.NormalSlots[TGasTurbine::ElPower].GetValue(), 15000);
  // The gas turbine, its ten parts, seven pipes and two shafts.
  EXPECT_EQ(User->Plant().Apparatus().GetItemsInContainer(), 11);
  EXPECT_EQ(User->Plant().Pipes().GetItemsInContainer(), 9);

  // The exhaust drawn from the gas turbine's outlet to a heat-recovery
  // boiler: it leaves the gas turbine's stack.
  TApparatus& boiler = User->Place(apparatus::DiagramType::HeatExchanger, {520, 300});
  const POINT outlet = gt.GetRefPoint() + POINT{30, 30};
  const apparatus::TInOutlet hot = boiler.GetInletWithId(0);
  TPipe* exhaust = nullptr;
  ASSERT_NO_THROW(exhaust = &User->Connect(pipe::ConnectionType::FlueGas, *gt.GetApparatus(TGasTurbine::Stack), outlet,
                                           {{outlet.x, 380}, {hot.X, 380}}, boiler, {hot.X, hot.Y}));
  EXPECT_EQ(exhaust->GetAppAtExitNr(), boiler.GetNumber());
  // The plant's objects go with it when it closes.
  const int exhaustNumber = exhaust->GetNumber();
  const int boilerNumber = boiler.GetNumber();

  const fs::path file = Folder / "gas-turbine.cir";
  ASSERT_NO_THROW(User->SaveAs(file));
  ASSERT_NO_THROW(User->Close());
  ASSERT_NO_THROW(User->Open(file));
  EXPECT_EQ(User->Plant().Apparatus().GetItemsInContainer(), 12);
  EXPECT_EQ(User->Plant().Pipes().GetItemsInContainer(), 10);
  TGasTurbine* reopened = nullptr;
  for (TApparatus* each : User->Plant().Apparatus())
    if (auto* g = dynamic_cast<TGasTurbine*>(each)) reopened = g;
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetModelName(), "Solar Turbines  Titan 130");
  const TPipe& drawn = PipeNumbered(User->Plant(), exhaustNumber);
  EXPECT_EQ(drawn.GetAppAtEntranceNr(), reopened->GetApparatus(TGasTurbine::Stack)->GetNumber());
  EXPECT_EQ(drawn.GetAppAtExitNr(), boilerNumber);
}

// The gas turbine alone, its exhaust to the atmosphere, calculated by the
// engine. The catalogue gives the Titan 130 15000 kW at a heat rate of
// 9695 Btu/kWh, an efficiency of 3412.14 / 9695 = 35.195 %, so a fuel heat
// of 15000 / 0.35195 = 42620 kW. The engine, given the power, finds the
// fuel heat from the compressor, combustor and expansion (42638 kW,
// 35.180 %): within 1 % of the rating, power and efficiency alike.
TEST_F(GasTurbineScenario, CalculatedAloneToItsCatalogueRating) {
  User->NewPlant();
  TGasTurbine* gt = dynamic_cast<TGasTurbine*>(PlaceGasTurbine(*User, "Solar Turbines  Titan 130", {300, 300}));
  ASSERT_NE(gt, nullptr);
  ASSERT_NO_THROW(User->SaveAs(Folder / "gas-turbine.cir"));
  Calculate();
  ExpectNoQuestions();
  EXPECT_EQ(Messages.find("ERROR"), std::string::npos) << Messages;
  // The compressor runs at the catalogue's pressure ratio of 17: its
  // outlet, pipe 2, stands at 17 x 1.01325 = 17.225 bar, and nothing
  // overrides the ratio with a warning.
  EXPECT_EQ(Messages.find("WARNING"), std::string::npos) << Messages;
  double compressed = 0;
  EXPECT_EQ(std::sscanf(LineWith(Listing, "   2  GASMIX     |").c_str(), "%*d GASMIX | %*f %*f %*f | %lf", &compressed), 1);
  EXPECT_NEAR(compressed, 17 * 1.01325, 1e-3);

  constexpr double kIsoPower = 15000.0;                  // kW
  constexpr double kIsoEfficiency = 3412.14 / 9695 * 100;  // %
  double power = 0, efficiency = 0;
  EXPECT_EQ(std::sscanf(LineWith(Listing, "| NET POWER   ||").c_str(), "| NET POWER || | %lf", &power), 1);
  EXPECT_EQ(std::sscanf(LineWith(Listing, "|      GROSS   ").c_str(), "| EFFICIENCIES|| GROSS | %lf", &efficiency), 1);
  EXPECT_NEAR(power, kIsoPower, 0.01 * kIsoPower);
  EXPECT_NEAR(efficiency, kIsoEfficiency, 0.01 * kIsoEfficiency);

  // Its box, shown with the result tool, holds the combined result: the
  // power, and the efficiency from the engine's fuel heat.
  ASSERT_NO_THROW(User->ShowResults(*gt));
  resultview::TShowApparatusResult* box = gt->GetResultBox();
  nerida::TAResult* result = box->GetResult();
  ASSERT_NE(result, nullptr);
  const auto value = [&](int code) {
    const nerida::TAResult* entry = result->Get(code, 0);
    return entry && entry->Type() == nerida::kFloatResult ? *static_cast<const float*>(entry->Value()) : 0.0F;
  };
  EXPECT_NEAR(value(484), kIsoPower, 0.01 * kIsoPower);
  EXPECT_NEAR(value(428), kIsoEfficiency, 0.01 * kIsoEfficiency);
  EXPECT_NEAR(value(408), kIsoPower / kIsoEfficiency * 100, 0.01 * kIsoPower / kIsoEfficiency * 100);
}

}  // namespace
}  // namespace corvane::scenario::testing
