// The apparatus kinds as a user meets them in the program: every tool of
// the apparatus palette either places its kind or says that it cannot;
// the valve, the compressor with its motor, the fuel cell and the
// reformer are edited in their dialogs, and what the dialogs took reaches
// the data set and the file.

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/dialog_templates.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/apparatus/withdrawn_kind_test_support.h"
#include "frontend/gasturbine/compound_apparatus.h"
#include "frontend/pipe/pipe_array.h"
#include "tests/scenario/plants/plants.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing {
namespace {

namespace Kind = apparatus::DiagramType;

void Type(gui::TDialog& dialog, int id, const QString& text) {
  auto* edit = qobject_cast<QLineEdit*>(dialog.Item(id));
  ASSERT_NE(edit, nullptr) << id;
  edit->clear();
  QTest::keyClicks(edit, text);
}

void Press(gui::TDialog& dialog, int id) {
  QWidget* control = dialog.Item(id);
  ASSERT_NE(control, nullptr) << id;
  QTest::mouseClick(control, Qt::LeftButton);
}

// Each tool on a scheme of its own place places its kind with the next
// number: every kind on the palette is built.
TEST_F(Scenario, EveryApparatusToolPlacesItsKind) {
  User->NewPlant();
  for (int tool = 0; tool < canvas::ApparatusToolCount; ++tool) {
    SCOPED_TRACE(tool);
    const POINT at{80 + 130 * (tool % 8), 100 + 140 * (tool / 8)};
    const int before = User->Plant().Apparatus().GetItemsInContainer();
    Script().ClearCalls();
    ASSERT_TRUE(canvas::ToolPlaces(tool));
    // A compound opens its dialog as it is placed; it is cancelled here.
    const gui::TModalHook old = gui::SetModalHook([](QDialog& dialog) { dialog.reject(); });
    TApparatus* made = User->UseTool(tool, at);
    gui::SetModalHook(old);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetType(), canvas::DiagramTypeOfTool(tool));
    const auto* compound = dynamic_cast<const gasturbine::TCompoundedApparatus*>(made);
    EXPECT_EQ(User->Plant().Apparatus().GetItemsInContainer(),
              before + 1 + (compound ? static_cast<int>(compound->GetNumApps()) : 0));
    EXPECT_TRUE(Script().Calls().empty());
  }
}

// A tool whose kind the program lacks (the pump's, withdrawn from the
// library for the test) tells the user so in the status bar when it is
// chosen and in a message when it is clicked, and leaves the scheme as it
// was.
TEST_F(Scenario, AToolWhoseKindIsNotBuiltSaysSoAndPlacesNothing) {
  constexpr int pumpTool = 8;
  const apparatus::testing::TWithdrawnKind withdrawn(pumpTool);
  User->NewPlant();
  User->ChooseTool(pumpTool);
  EXPECT_EQ(User->StatusText(), canvas::ToolNotBuiltText);
  Script().ClearCalls();
  Script().Answer(gui::IdOk);
  EXPECT_EQ(User->UseTool(pumpTool, {300, 300}), nullptr);
  EXPECT_EQ(User->Plant().Apparatus().GetItemsInContainer(), 0);
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Caption, "Corvane message");
  EXPECT_EQ(Script().Calls()[0].Text, canvas::ToolNotBuiltText);
}

// A source feeding a sink through a valve. The valve's double click opens
// its own dialog with its pipes; the values typed there are the valve's,
// reach its &APDATA record and come back from the file.
TEST_F(Scenario, AValveIsEditedInItsOwnDialogAndItsValuesReachTheDataSet) {
  namespace V = apparatus::ValveDlgIds;
  User->NewPlant();
  TApparatus& source = User->Place(Kind::SinkSource, {200, 300});
  TApparatus& valve = User->Place(Kind::Valve, {400, 300});
  TApparatus& sink = User->Place(Kind::SinkSource, {600, 300});
  User->Connect(pipe::ConnectionType::Water, source, {215, 300}, {}, valve, {380, 300});
  User->Connect(pipe::ConnectionType::Water, valve, {420, 300}, {{460, 300}, {460, 360}, {660, 360}, {660, 300}},
                sink, {615, 300});

  User->EditInDialog(valve, [](gui::TDialog& dialog) {
    EXPECT_EQ(dialog.GetWidget()->windowTitle(), "Apparatus 2  Valve");
    Type(dialog, V::FlowPipe, "1");
    Type(dialog, V::Flow, "2.5");
    Type(dialog, V::PressureLoss, "0.75");
    QTest::mouseClick(dialog.Item(V::VolumeFlow), Qt::LeftButton);
    Press(dialog, gui::IdOk);
  });
  auto slot = [&](std::size_t i) { return valve.NormalSlots[i].GetValue(); };
  EXPECT_EQ(slot(0), 0.75);
  EXPECT_EQ(slot(1), 1);
  EXPECT_EQ(slot(2), 2.5);
  EXPECT_EQ(slot(5), 1);
  EXPECT_TRUE(User->Plant().IsDirty());
  const std::string data = DataSetOf(User->Plant());
  EXPECT_NE(data.find("NO=2, TYPE=14, APNAME='Valve'"), std::string::npos) << data;
  EXPECT_NE(data.find("DELP=0.75"), std::string::npos) << data;

  // A flow relative to the pipe's own other end is refused until the user
  // keeps it: No leaves the dialog open, Cancel then keeps the valve.
  Script().ClearCalls();
  Script().Answer(gui::IdNo);
  User->EditInDialog(valve, [](gui::TDialog& dialog) {
    QTest::mouseClick(dialog.Item(V::Relative), Qt::LeftButton);
    Type(dialog, V::RelativePipe, "2");
    Press(dialog, gui::IdOk);
    EXPECT_TRUE(dialog.GetWidget()->isVisible());
    Press(dialog, gui::IdCancel);
  });
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_TRUE(Script().Calls()[0].Text.contains("singular system matrix"));
  EXPECT_EQ(slot(3), 0);

  const fs::path file = Folder / "valve.cir";
  User->SaveAs(file);
  User->Close();
  User->Open(file);
  TApparatus& read = ApparatusNumbered(User->Plant(), 2);
  EXPECT_EQ(read.NormalSlots[0].GetValue(), 0.75);
  EXPECT_EQ(read.NormalSlots[2].GetValue(), 2.5);
  EXPECT_EQ(read.NormalSlots[5].GetValue(), 1);
}

// A compressor between a source and a sink, driven by an electromotor
// through a shaft: placed, joined, given its values and its map kind in
// its dialog, written as &APDATA with its kind (the motor writes none),
// saved and read back as it was.
TEST_F(Scenario, ACompressorAndItsMotorArePlacedEditedWrittenAndReopened) {
  namespace Id = apparatus::ApparatusDlgIds;
  User->NewPlant();
  TApparatus& source = User->Place(Kind::SinkSource, {200, 300});
  TApparatus& compressor = User->Place(Kind::Compressor, {400, 300});
  TApparatus& sink = User->Place(Kind::SinkSource, {600, 300});
  TApparatus& motor = User->Place(Kind::Electromotor, {400, 150});
  EXPECT_EQ(compressor.GetNumber(), 2);
  EXPECT_EQ(motor.GetNumber(), -1);
  User->Connect(pipe::ConnectionType::Water, source, {215, 300}, {{260, 300}, {260, 360}, {460, 360}, {460, 300}},
                compressor, {420, 300});
  User->Connect(pipe::ConnectionType::Water, compressor, {380, 300}, {{340, 300}, {340, 240}, {660, 240}, {660, 300}},
                sink, {615, 300});
  User->Connect(pipe::ConnectionType::Shaft, motor, {400, 165}, {}, compressor, {400, 280});

  User->EditInDialog(compressor, [](gui::TDialog& dialog) {
    auto* kinds = qobject_cast<QComboBox*>(dialog.Item(Id::TypeCombo));
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->count(), 3);
    kinds->setCurrentIndex(1);
    emit kinds->activated(1);
    for (int row = 0; row < Id::SmallRows; ++row) {
      const QString keyword = dialog.Item(Id::Label + row)->property("text").toString();
      if (keyword == "PRATI") Type(dialog, Id::Edit + row, "4");
      if (keyword == "ETHAM") Type(dialog, Id::Edit + row, "0.98");
    }
    Press(dialog, gui::IdOk);
  });
  EXPECT_EQ(compressor.GetSubtype(), 1);
  EXPECT_EQ(compressor.NormalSlots[6].GetValue(), 4);
  EXPECT_EQ(compressor.NormalSlots[8].GetValue(), 0.98);
  // The motor's dialog has its number and name only.
  User->EditInDialog(motor, [](gui::TDialog& dialog) {
    EXPECT_FALSE(dialog.Item(Id::Label)->isVisible());
    Press(dialog, gui::IdOk);
  });

  const std::string data = DataSetRecords(User->Plant());
  EXPECT_NE(data.find("NO=2, TYPE=29, APNAME='Compressor'"), std::string::npos) << data;
  EXPECT_NE(data.find("COTYPE='ROVOZ-A'"), std::string::npos) << data;
  EXPECT_NE(data.find("PRATI=  4, ETHAM=0.98"), std::string::npos) << data;
  EXPECT_EQ(data.find("Electromotor"), std::string::npos) << data;

  const fs::path file = Folder / "compressor.cir";
  User->SaveAs(file);
  User->Close();
  User->Open(file);
  TApparatus& read = ApparatusNumbered(User->Plant(), 2);
  EXPECT_EQ(read.GetType(), Kind::Compressor);
  EXPECT_EQ(read.GetSubtype(), 1);
  EXPECT_EQ(read.NormalSlots[6].GetValue(), 4);
  EXPECT_EQ(ApparatusNumbered(User->Plant(), -1).GetType(), Kind::Electromotor);
  EXPECT_EQ(User->Plant().Pipes().GetItemsInContainer(), 3);
  EXPECT_EQ(DataSetRecords(User->Plant()), data);
}

// A fuel cell fed from a source, its anode gas to a sink, and a reformer
// beside it: placed, joined, edited (the cell's type and both of its
// pages), written with the cell type, saved and read back.
TEST_F(Scenario, AFuelCellAndAReformerArePlacedEditedWrittenAndReopened) {
  namespace Id = apparatus::ApparatusDlgIds;
  User->NewPlant();
  TApparatus& source = User->Place(Kind::SinkSource, {200, 400});
  TApparatus& cell = User->Place(Kind::FuelCell, {400, 300});
  TApparatus& sink = User->Place(Kind::SinkSource, {600, 200});
  TApparatus& reformer = User->Place(Kind::Reformer, {800, 450});
  User->Connect(pipe::ConnectionType::Water, source, {215, 400}, {{380, 400}}, cell, {380, 325});
  User->Connect(pipe::ConnectionType::Water, cell, {380, 275}, {{380, 160}, {660, 160}, {660, 200}}, sink,
                {615, 200});

  auto type = [](gui::TDialog& dialog, const char* keyword, const char* text) {
    for (int row = 0; row < Id::BigRows; ++row) {
      QWidget* label = dialog.Item(Id::Label + row);
      if (label && label->isVisible() && label->property("text").toString() == keyword) {
        return Type(dialog, Id::Edit + row, text);
      }
    }
    ADD_FAILURE() << "no row " << keyword;
  };
  User->EditInDialog(cell, [&](gui::TDialog& dialog) {
    auto* kinds = qobject_cast<QComboBox*>(dialog.Item(Id::TypeCombo));
    ASSERT_NE(kinds, nullptr);
    ASSERT_EQ(kinds->count(), 10);
    kinds->setCurrentIndex(3);
    emit kinds->activated(3);
    type(dialog, "POWER", "1.5");
    Press(dialog, Id::OffDesignButton);
    type(dialog, "UFL", "0.8");
    Press(dialog, gui::IdOk);
  });
  ASSERT_EQ(cell.NormalSlots.size(), 35u);
  EXPECT_TRUE(cell.OffDesignSlots.empty());
  EXPECT_EQ(cell.GetSubtype(), 3);
  EXPECT_EQ(cell.NormalSlots[10].GetValue(), 1.5);
  EXPECT_EQ(cell.NormalSlots[18].GetValue(), 0.8);
  User->EditInDialog(reformer, [&](gui::TDialog& dialog) {
    type(dialog, "TREACT", "800");
    Press(dialog, gui::IdOk);
  });
  EXPECT_EQ(reformer.NormalSlots[15].GetValue(), 800);

  const std::string data = DataSetRecords(User->Plant());
  EXPECT_NE(data.find("NO=2, TYPE=21, APNAME='Fuel Cell', FCTYPE='MCFC'"), std::string::npos) << data;
  EXPECT_NE(data.find("UFL=0.8"), std::string::npos) << data;
  EXPECT_NE(data.find("NO=4, TYPE=20, APNAME='Reformer'"), std::string::npos) << data;

  const fs::path file = Folder / "fuel-cell.cir";
  User->SaveAs(file);
  User->Close();
  User->Open(file);
  TApparatus& read = ApparatusNumbered(User->Plant(), 2);
  EXPECT_EQ(read.GetType(), Kind::FuelCell);
  EXPECT_EQ(read.GetSubtype(), 3);
  EXPECT_EQ(read.NormalSlots.size(), 35u);
  EXPECT_EQ(ApparatusNumbered(User->Plant(), 4).GetType(), Kind::Reformer);
  EXPECT_EQ(DataSetRecords(User->Plant()), data);
}

// After a design run of the steam plant, the condenser's off-design page
// is filled from the off-design file the run left beside the plant: Paste,
// the file chosen, OK; the condenser's design heat-transfer value is its
// off-design input.
TEST_F(Scenario, AnOffDesignPageIsPastedFromTheDesignRunsFile) {
  namespace Id = apparatus::ApparatusDlgIds;
  User->NewPlant();
  ASSERT_NO_THROW(DrawSteamPlant(*User));
  const fs::path file = Folder / "steam-plant.cir";
  User->SaveAs(file);
  Calculate();
  const fs::path design = Folder / "steam-plant.pl#";
  const std::string records = Bytes(design);
  // Reopened with its results, as a user comes back to a design run.
  Script().Answer(gui::IdYes);
  User->Close();
  User->Open(file);
  ASSERT_NE(records.find("PARTLD  NO=  5, KA="), std::string::npos) << records;

  TApparatus& condenser = ApparatusNumbered(User->Plant(), 5);
  ASSERT_EQ(condenser.GetType(), Kind::Condenser);
  Script().ClearCalls();
  User->EditInDialog(condenser, [&](gui::TDialog& dialog) {
    Press(dialog, Id::OffDesignButton);
    Script().AnswerFile(QString::fromStdString(design.string()));
    Press(dialog, kadro::IdPaste);
    EXPECT_FALSE(dialog.Item(Id::Edit)->property("text").toString().trimmed().isEmpty());
    Press(dialog, gui::IdOk);
  });
  EXPECT_TRUE(Script().AllAnswered());
  const std::string record = records.substr(records.find("PARTLD  NO=  5, KA="));
  const double ka = std::stod(record.substr(record.find("KA=") + 3));
  EXPECT_EQ(condenser.OffDesignSlots[0].GetValue(), ka);
}

}  // namespace
}  // namespace corvane::scenario::testing
