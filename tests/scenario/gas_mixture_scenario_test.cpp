// A pipe given a gas mixture as a user gives it: the pipe dialog's medium
// list set to "Gas Mixture" with the keyboard, the composition editor
// opened from the page, species picked and their percentages typed in
// place, the composition saved as a ".cmp" file and loaded into another
// pipe's editor; the plant saved, closed and reopened with both
// compositions.

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <cstring>

#include "frontend/media/composition_dialog.h"
#include "frontend/media/gas_mixture.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/pipe/pipe_dialog.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing {
namespace {

namespace Ids = media::CompositionIds;

void Click(QDialog& dialog, int id) { QTest::mouseClick(Item<QAbstractButton>(dialog, id), Qt::LeftButton); }

bool IsEditor(QDialog& dialog) {
  return dynamic_cast<media::TCompositionDlg*>(gui::TWindow::FromWidget(&dialog)) != nullptr;
}

const media::TComposition& CompositionOf(TPipe& pipe) {
  const auto* mixture = dynamic_cast<const media::TGasMixture*>(pipe.GetMedium());
  if (!mixture) throw TStepFailed("pipe " + std::to_string(pipe.GetNumber()) + " carries no gas mixture");
  return mixture->GetComposition();
}

class GasMixtureScenario : public Scenario {};

// In the composition editor: the percentage of a species already in the
// component list typed over in the box beside its line (OK ends it).
void RetypePercent(QDialog& editor, const QString& species, const QString& percent) {
  namespace Ids = media::CompositionIds;
  auto* list = Item<QListWidget>(editor, Ids::List);
  QListWidgetItem* line = nullptr;
  for (int i = 0; i < list->count() && !line; ++i)
    if (list->item(i)->text().section('\t', 0, 0) == species) line = list->item(i);
  if (!line) throw TStepFailed(species.toStdString() + " is not in the component list");
  const QPoint at = list->visualItemRect(line).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  for (int k = 0; k < media::TComponentListDlg::kEditCount; ++k) {
    auto* box = Item<QLineEdit>(editor, Ids::FirstEdit + k);
    if (!box->isEnabled()) continue;
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, percent);
    return;
  }
  throw TStepFailed("no percentage box beside " + species.toStdString());
}

TEST_F(GasMixtureScenario, CompositionEditedSavedLoadedIntoAnotherPipeAndReopened) {
  User->NewPlant();
  TApparatus& source1 = User->Place(11, {200, 200});
  TApparatus& sink1 = User->Place(11, {500, 200});
  TApparatus& source2 = User->Place(11, {200, 400});
  TApparatus& sink2 = User->Place(11, {500, 400});
  TPipe& first = User->Connect(pipe::ConnectionType::Gas, source1, source1.GetRefPoint() + POINT{15, 0}, {}, sink1,
                               sink1.GetRefPoint() + POINT{-15, 0});
  TPipe& second = User->Connect(pipe::ConnectionType::Gas, source2, source2.GetRefPoint() + POINT{15, 0}, {}, sink2,
                                sink2.GetRefPoint() + POINT{-15, 0});
  const int firstNumber = first.GetNumber();
  const int secondNumber = second.GetNumber();

  // The first pipe: methane with some nitrogen, typed in, saved as a file.
  const fs::path file = Folder / "fuelgas.cmp";
  QString caption, total;
  User->EditPipe(first, [&](QDialog& dialog) {
    if (IsEditor(dialog)) {
      EnterComposition(dialog, {{"CH4", "92.5"}, {"N2", "7.5"}});
      // OK ends the typing of the last percentage.
      Script().AnswerFile(QString::fromStdString(file.string()));
      Click(dialog, kadro::IdSaveAs);
      total = Item<QLabel>(dialog, Ids::Total)->text();
      caption = dialog.windowTitle();
      Click(dialog, gui::IdOk);
      return;
    }
    ChooseMedium(dialog, "Gas Mixture");
    Click(dialog, media::IdCompositionButton);
    Click(dialog, gui::IdOk);
  });
  EXPECT_EQ(total, "100.00");
  EXPECT_EQ(caption, "Composition of a gas mixture (User defined)");
  ASSERT_TRUE(fs::exists(file));
  media::TComposition methane;
  methane.Add("CH4", 92.5);
  methane.Add("N2", 7.5);
  EXPECT_TRUE(CompositionOf(first) == methane);

  // The second pipe: the file loaded into its editor.
  User->EditPipe(second, [&](QDialog& dialog) {
    if (IsEditor(dialog)) {
      Script().AnswerFile(QString::fromStdString(file.string()));
      Click(dialog, kadro::IdPaste);
      Click(dialog, gui::IdOk);
      return;
    }
    ChooseMedium(dialog, "Gas Mixture");
    Click(dialog, media::IdCompositionButton);
    Click(dialog, gui::IdOk);
  });
  EXPECT_TRUE(CompositionOf(second) == methane);

  User->SaveAs(Folder / "mixture.cir");
  User->Close();
  User->Open(Folder / "mixture.cir");
  EXPECT_TRUE(CompositionOf(PipeNumbered(User->Plant(), firstNumber)) == methane);
  EXPECT_TRUE(CompositionOf(PipeNumbered(User->Plant(), secondNumber)) == methane);
  EXPECT_TRUE(Script().AllAnswered());
  for (const auto& call : Script().Calls())
    if (call.Kind == gui::TScriptedInteraction::TCallKind::Box) ADD_FAILURE() << "asked: " << call.Text.toStdString();
}

// Return in the percentage being typed does what OK does: a total of 50 %
// is asked about, and with No the editor stays open and nothing is kept.
TEST_F(GasMixtureScenario, ReturnInAPercentageAsksAboutATotalAsOkDoes) {
  User->NewPlant();
  TApparatus& source = User->Place(11, {200, 200});
  TApparatus& sink = User->Place(11, {500, 200});
  TPipe& pipe = User->Connect(pipe::ConnectionType::Gas, source, source.GetRefPoint() + POINT{15, 0}, {}, sink,
                              sink.GetRefPoint() + POINT{-15, 0});
  bool openAfterNo = false;
  User->EditPipe(pipe, [&](QDialog& dialog) {
    if (IsEditor(dialog)) {
      EnterComposition(dialog, {{"N2", "50"}});
      Script().Answer(gui::IdNo);
      for (int k = 0; k < media::TComponentListDlg::kEditCount; ++k)
        if (auto* box = Item<QLineEdit>(dialog, Ids::FirstEdit + k); box->isEnabled())
          QTest::keyClick(box, Qt::Key_Return);
      openAfterNo = dialog.isVisible();
      Click(dialog, gui::IdCancel);
      return;
    }
    ChooseMedium(dialog, "Gas Mixture");
    Click(dialog, media::IdCompositionButton);
    Click(dialog, gui::IdCancel);
  });
  EXPECT_TRUE(openAfterNo);
  ASSERT_FALSE(Script().Calls().empty());
  EXPECT_EQ(Script().Calls().back().Text, "Sum of concentrations does not equal 100 % !\n\nAccept?");
  EXPECT_TRUE(Script().AllAnswered());
}

// A plant saved with the editor's total other than 100 (the shipped air
// compressor with its air's N2 at 78 %): it opens whole with one warning
// naming the pipe, the medium and the total; a run ends in the engine's
// error naming the pipe; mended in the editor, saved and reopened, it opens
// without a word and runs.
TEST_F(GasMixtureScenario, APlantWhoseAirDoesNotAddUpOpensWithAWarningAndIsMendedInTheEditor) {
  const fs::path plant = Folder / "air-compressor.cir";
  {
    std::string bytes = Bytes(fs::path(EXAMPLES_DIR) / "air-compressor" / "air-compressor.cir");
    const std::string n2("\x0a\0\0\0TComponent\x01\0\0\0\x02\0\0\0N2", 24);
    const std::size_t at = bytes.find(n2);
    ASSERT_NE(at, std::string::npos);
    const double percent = 78;
    std::memcpy(bytes.data() + at + n2.size(), &percent, sizeof percent);
    std::ofstream(plant, std::ios::binary) << bytes;
  }
  // File > Open, the file named, the warning's OK.
  Script().AnswerFile(QString::fromStdString(plant.string()));
  User->WillAnswer(gui::IdOk);
  User->Choose(app::Cmd::FileOpen);
  ASSERT_EQ(User->Plant().GetName(), QString::fromStdString(plant.string()));
  ASSERT_EQ(Script().Calls().size(), 2u);
  const auto& warning = Script().Calls()[1];
  EXPECT_EQ(warning.Caption, "Corvane message");
  EXPECT_EQ(warning.Text,
            "Compositions in " + QString::fromStdString(plant.string()) +
                " do not add up to 100 %:\npipe 1: Gas mixture: the mole percentages add up to 99, not 100\n"
                "Mend them in their editors: the engine refuses a run while a pipe's medium does not add up (the "
                "environment's it takes with a warning).");
  EXPECT_FALSE(User->Plant().IsDirty());

  Calculate();
  EXPECT_EQ(User->Plant().Results(), nullptr);
  EXPECT_NE(Messages.find("1.34 ERROR ---> NAMELIST &MEDIUM"), std::string::npos) << Messages;
  EXPECT_NE(Messages.find("SUM OF FRACTIONS FOR PIPE   1 NOT EQUAL TO ONE"), std::string::npos) << Messages;

  User->EditPipe(PipeNumbered(User->Plant(), 1), [](QDialog& dialog) {
    if (IsEditor(dialog)) {
      EXPECT_EQ(Item<QLabel>(dialog, Ids::Total)->text(), "99.00");
      RetypePercent(dialog, "N2", "79");
      Click(dialog, gui::IdOk);
      return;
    }
    Click(dialog, media::IdCompositionButton);
    Click(dialog, gui::IdOk);
  });
  EXPECT_EQ(CompositionOf(PipeNumbered(User->Plant(), 1)).SumFault(), "");
  User->Choose(app::Cmd::FileSave);
  EXPECT_FALSE(User->Plant().IsDirty());
  User->Close();

  Script().Reset();
  ASSERT_NO_THROW(User->Open(plant));
  Calculate();
  ExpectNoQuestions();
  EXPECT_NE(User->Plant().Results(), nullptr) << Messages;
  EXPECT_EQ(Messages.find("1.34 ERROR"), std::string::npos) << Messages;
}

}  // namespace
}  // namespace corvane::scenario::testing
