// A combustor as a user meets it in the program: placed from its palette
// button, fed with fuel and air and joined to a sink, edited in its dialog
// with its pages of non-reacting components, written to the data set,
// saved and reopened as it was.

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "frontend/apparatus/chem_equil_apparatus.h"
#include "frontend/apparatus/combustor.h"
#include "frontend/apparatus/dialog_templates.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/apparatus/non_reacting_dialog.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing {
namespace {

namespace Kind = apparatus::DiagramType;
namespace Id = apparatus::ApparatusDlgIds;
namespace R = apparatus::ReactionDataIds;
namespace C = pipe::ConnectionType;

void Press(QWidget& dialog, int id) {
  auto* button = Item<QAbstractButton>(dialog, id);
  QTest::mouseClick(button, Qt::LeftButton);
}

TEST_F(Scenario, ACombustorIsEditedWithItsComponentPagesWrittenSavedAndReopened) {
  User->NewPlant();
  TApparatus& fuel = User->Place(Kind::SinkSource, {150, 200});
  TApparatus& air = User->Place(Kind::SinkSource, {150, 300});
  TApparatus& combustor = User->Place(Kind::Combustor, {350, 300});
  TApparatus& sink = User->Place(Kind::SinkSource, {550, 300});
  EXPECT_STREQ(combustor.ClassName(), "TCombustor3");

  // Fuel ends on the outer ring wherever it is drawn to, air on the ring
  // it is drawn to; the flue gas leaves at code 15.
  TPipe& fuelPipe = User->Connect(C::Fuel, fuel, {165, 200}, {{340, 200}}, combustor, {340, 300});
  TPipe& airPipe = User->Connect(C::Air, air, {165, 300}, {{165, 340}, {350, 340}}, combustor, {350, 310});
  TPipe& fluePipe = User->Connect(C::FlueGas, combustor, {370, 300}, {}, sink, {535, 300});
  EXPECT_EQ(fuelPipe.GetExitCode(), 14);
  EXPECT_EQ(airPipe.GetExitCode(), 12);
  EXPECT_EQ(fluePipe.GetEntranceCode(), 15);

  User->EditInDialog(combustor, [](gui::TDialog& owner) {
    QWidget& dialog = *owner.GetWidget();
    EXPECT_EQ(dialog.windowTitle(), "Apparatus 3  Combustor");
    auto* nonReacting = dynamic_cast<apparatus::TNonReactingDialog*>(&owner);
    ASSERT_NE(nonReacting, nullptr);
    for (int row = 0; row < 18; ++row) {
      if (Item<QWidget>(dialog, Id::Label + row)->property("text").toString() != "LAMBDA") continue;
      auto* edit = Item<QLineEdit>(dialog, Id::Edit + row);
      QTest::keyClicks(edit, "1.2");
    }
    EXPECT_EQ(Item<QAbstractButton>(dialog, Id::GeometryButton)->text(), "Separate components");
    Press(dialog, Id::GeometryButton);
    QWidget& separated = *nonReacting->GetSeparateChild()->GetWidget();
    ASSERT_TRUE(separated.isVisible());
    EnterComposition(separated, {{"C", "2"}, {"Fe2O3", "0.5"}});

    Press(dialog, Id::OffDesignButton);
    QWidget& bypassed = *nonReacting->GetBypassChild()->GetWidget();
    ASSERT_TRUE(bypassed.isVisible());
    EXPECT_FALSE(separated.isVisible());
    Press(bypassed, R::MassButton);
    Press(bypassed, R::AverageCheck);
    QTest::keyClicks(Item<QLineEdit>(bypassed, R::AverageEdit), "5");
    Press(dialog, gui::IdOk);
  });

  auto& chem = dynamic_cast<apparatus::TChemEquilApparatus&>(combustor);
  EXPECT_EQ(combustor.NormalSlots[7].GetValue(), 1.2);
  ASSERT_EQ(chem.SeparatedComponents->Composition->GetCount(), 2);
  EXPECT_EQ((*chem.SeparatedComponents->Composition)[0].GetName(), "C");
  EXPECT_EQ((*chem.SeparatedComponents->Composition)[1].GetFraction(), 0.5);
  EXPECT_TRUE(chem.BypassedComponents->UseAverage);
  EXPECT_FALSE(chem.BypassedComponents->ByMole);
  EXPECT_EQ(chem.BypassedComponents->AveragePercentage, 5.0F);

  // The fuel pipe feeds the reaction: the sets are written for it.
  const std::string data = DataSetRecords(User->Plant());
  // The fuel enters at link code 2, the air at 1; the flue gas leaves at 5.
  for (const char* part : {"NO=3, TYPE=13, APNAME='Combustor', LAMBDA=  1.2", "1\t1\t3  \t12   \t1\r\n",
                           "2\t2\t3  \t11   \t1\r\n", "3\t3\t4  \t51   \t1\r\n",
                           " &NONCEC \tPIPE =1, AMSFR5=0.05  &END\r\n",
                           " &NONCEC \tPIPE =1, \r\n\t\tSPECIE='C(S)', 'FE2O3(S)', \r\n\t\tMLFR6=0.02, 0.005,   &END\r\n"})
    EXPECT_NE(data.find(part), std::string::npos) << part << "\n" << data;

  const fs::path file = Folder / "combustor.cir";
  User->SaveAs(file);
  User->Close();
  User->Open(file);
  auto& read = dynamic_cast<apparatus::TCombustor3&>(ApparatusNumbered(User->Plant(), 3));
  EXPECT_EQ(read.NormalSlots[7].GetValue(), 1.2);
  EXPECT_EQ(read.SeparatedComponents->Composition->GetCount(), 2);
  EXPECT_EQ(read.BypassedComponents->AveragePercentage, 5.0F);
  EXPECT_EQ(PipeNumbered(User->Plant(), 1).GetExitCode(), 14);
  EXPECT_EQ(DataSetRecords(User->Plant()), data);
}

}  // namespace
}  // namespace corvane::scenario::testing
