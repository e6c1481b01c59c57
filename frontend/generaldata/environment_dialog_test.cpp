// The environment dialog on real widgets, offscreen: the reference
// environments recognised and chosen, values typed and stored by OK only,
// input it refuses naming the field, and environment files.
#include "frontend/generaldata/environment_dialog.h"

#include <QComboBox>
#include <QListWidget>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/generaldata/test_support.h"
#include "platform/gui/testing/script.h"
#include "platform/outside/kadro/base_dialog.h"

namespace corvane::generaldata {
namespace {

using gui::testing::Script;
using test::Checked;
using test::Click;
using test::Control;
using test::Text;
namespace Id = EnvironmentId;
namespace C = media::CompositionIds;

void Type(QDialog& d, int id, const QString& text) {
  auto* box = Control<QLineEdit>(d, id);
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

// The reference environment picked from the drop-down list by the first
// letter of its name, as one change of the selection.
void Choose(QDialog& d, const char* letter) {
  auto* combo = Control<QComboBox>(d, C::Standards);
  combo->setFocus();
  QTest::keyClicks(combo, letter);
}

int Lines(QDialog& d) { return Control<QListWidget>(d, C::List)->count(); }

std::vector<QString> Boxes() {
  std::vector<QString> boxes;
  for (const auto& call : Script().Calls())
    if (call.Kind == gui::TScriptedInteraction::TCallKind::Box) boxes.push_back(call.Text);
  return boxes;
}

class EnvironmentDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    GetGeneralDataModule();
    dir = std::filesystem::path(::testing::TempDir()) /
          ("env_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    EXPECT_TRUE(Script().AllAnswered());
    Script().Reset();
  }
  int Run(TEnvironment& e, const std::function<void(QDialog&)>& work) {
    gui::SetModalHook([&](QDialog& d) { work(d); });
    TEnvironmentDlg dialog(nullptr, "Environment", &e);
    const int answer = dialog.Execute();
    gui::SetModalHook({});
    return answer;
  }
  QString File(const char* name) const { return QString::fromStdString((dir / name).string()); }
  std::filesystem::path dir;
};

TEST_F(EnvironmentDialog, NewEnvironmentTakesBaehrAndTypedConditionsOnOkOnly) {
  TEnvironment e;
  // The conditions shown could change.
  Script().Answer(gui::IdYes);
  Run(e, [](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Environment definition (no composition given)");
    EXPECT_EQ(Text(d, Id::Pressure), "1.01325");
    EXPECT_EQ(Text(d, Id::Temperature), "15.0");
    EXPECT_TRUE(Checked(d, Id::AtmAnd25));
    Choose(d, "E");
    EXPECT_EQ(d.windowTitle(), "Environment definition (Environment of Baehr)");
    EXPECT_EQ(Lines(d), 5);
    EXPECT_EQ(Text(d, Id::Temperature), "25.0");
    // Within 0.01 K the temperature still counts as Baehr's.
    Type(d, Id::Temperature, "25.005");
    EXPECT_EQ(d.windowTitle(), "Environment definition (Environment of Baehr)");
    Click(d, gui::IdCancel);
  });
  EXPECT_EQ(e.Composition->GetCount(), 0);
  EXPECT_EQ(e.Temperature, 15.0);

  Script().Reset();
  Script().Answer(gui::IdYes);
  Run(e, [](QDialog& d) {
    Choose(d, "L");
    EXPECT_EQ(d.windowTitle(), "Environment definition (Environment like Baehr, but 15 \u00b0C)");
    Type(d, Id::Pressure, "2.5");
    Type(d, Id::Temperature, "0");
    Click(d, Id::NoExergy);
    Click(d, gui::IdOk);
  });
  EXPECT_EQ(Boxes(), std::vector<QString>{"Warning: composition, pressure and temperature could be changed!\nContinue?"});
  EXPECT_TRUE(*e.Composition == *TBaehr15C().Composition);
  EXPECT_EQ(e.Pressure, 2.5);
  EXPECT_EQ(e.Temperature, 0.0);  // 0 degrees Celsius is a temperature
  EXPECT_EQ(e.HeatingValueReference, 2);

  // An emptied pressure is not given.
  Run(e, [](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Environment definition (User defined)");
    Type(d, Id::Pressure, "");
    Click(d, gui::IdOk);
  });
  EXPECT_EQ(e.Pressure, NotGiven);
}

TEST_F(EnvironmentDialog, ImpossibleValuesAreRefusedNamingTheFieldAndTheDialogStaysOpen) {
  struct TCase {
    QString Pressure, Temperature, Message;
  };
  const TCase cases[] = {
      {"abc", "15", "The pressure is not a number."},
      {"0", "15", "The pressure must be greater than 0 and at most 10000 bar."},
      {"-1", "15", "The pressure must be greater than 0 and at most 10000 bar."},
      {"1", "x", "The temperature is not a number."},
      {"1", "-273.2", "The temperature must be above -273.15 and at most 10000 \u00b0C."},
      {"1", "-273.15", "The temperature must be above -273.15 and at most 10000 \u00b0C."},
      {"10000.5", "15", "The pressure must be greater than 0 and at most 10000 bar."},
      {"1", "1E300", "The temperature must be above -273.15 and at most 10000 \u00b0C."},
  };
  for (const TCase& c : cases) {
    TEnvironment e(std::make_unique<media::TComposition>(*TBaehr().Composition), 1.01325, 25.0, 0);
    Script().Reset();
    Script().Answer(gui::IdOk);
    const int answer = Run(e, [&](QDialog& d) {
      Type(d, Id::Pressure, c.Pressure);
      Type(d, Id::Temperature, c.Temperature);
      Click(d, gui::IdOk);
      EXPECT_TRUE(d.isVisible()) << c.Message.toStdString();
      Click(d, gui::IdCancel);
    });
    EXPECT_EQ(answer, gui::IdCancel);
    EXPECT_EQ(Boxes(), std::vector<QString>{c.Message});
    EXPECT_TRUE(e == TBaehr());
  }
}

// A share a plant could not be opened with is refused on OK before the
// question about the total; a total away from 100 alone is asked about.
TEST_F(EnvironmentDialog, AShareAPlantCouldNotBeOpenedWithIsRefusedAndATotalIsAskedAbout) {
  struct TCase {
    QString O2;
    QString Box;  // the one box OK shows
    int Reply;    // to it
    int Answer;   // the dialog's
  };
  const QString asked = "Sum of concentrations is not equal with 100 % !\nAccept?";
  const TCase cases[] = {
      {"150", "A mole percentage of 150, outside 0 to 100.", gui::IdOk, gui::IdCancel},
      {"20", asked, gui::IdNo, gui::IdCancel},
      {"20", asked, gui::IdYes, gui::IdOk},
  };
  for (const TCase& c : cases) {
    TEnvironment e(std::make_unique<media::TComposition>(*TBaehr().Composition), 1.01325, 25.0, 0);
    Script().Reset();
    Script().Answer(c.Reply);
    const int answer = Run(e, [&](QDialog& d) {
      auto* list = Control<QListWidget>(d, C::List);
      const QList<QListWidgetItem*> o2 = list->findItems("O2", Qt::MatchStartsWith);
      ASSERT_EQ(o2.size(), 1);
      const QPoint at = list->visualItemRect(o2.front()).center();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
      for (int k = 0; k < 10; ++k) {
        auto* box = Control<QLineEdit>(d, C::FirstEdit + k);
        if (!box->isEnabled()) continue;
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, c.O2);
        break;
      }
      Click(d, gui::IdOk);
      if (d.isVisible()) Click(d, gui::IdCancel);
    });
    EXPECT_EQ(answer, c.Answer) << c.O2.toStdString();
    EXPECT_EQ(Boxes(), std::vector<QString>{c.Box}) << c.O2.toStdString();
    EXPECT_EQ(e == TBaehr(), c.Answer == gui::IdCancel) << c.O2.toStdString();
  }
}

TEST_F(EnvironmentDialog, FilesSavedAndLoadedAndDamagedOrNegativeOnesRefused) {
  TEnvironment source(std::make_unique<media::TComposition>(*TBaehr15C().Composition), 1.01325, 15.0, 2);
  Script().AnswerFile(File("baehr15.env"));
  Run(source, [](QDialog& d) {
    Click(d, kadro::IdSaveAs);
    Click(d, gui::IdCancel);
  });
  const auto written = ReadEnvironmentFile(dir / "baehr15.env");
  ASSERT_NE(written, nullptr);
  EXPECT_TRUE(*written == TBaehr15C());
  EXPECT_EQ(written->HeatingValueReference, 0);  // the dialog writes no reference

  // Loaded over an empty dialog: the file's reference is not taken.
  TEnvironment target;
  target.HeatingValueReference = 1;
  Script().AnswerFile(File("baehr15.env"));
  Run(target, [](QDialog& d) {
    Click(d, kadro::IdPaste);
    EXPECT_EQ(d.windowTitle(), "Environment definition (Environment like Baehr, but 15 \u00b0C)");
    EXPECT_TRUE(Checked(d, Id::Conditions));
    Click(d, gui::IdOk);
  });
  EXPECT_TRUE(target == TBaehr15C());
  EXPECT_EQ(target.HeatingValueReference, 1);
  Script().Reset();

  // A damaged file changes nothing, and so does a file whose shares no
  // environment can have (a plant holding them would not open).
  std::ofstream(dir / "bad.env", std::ios::binary) << "not an environment";
  auto negative = std::make_unique<media::TComposition>();
  negative->Add("N2", -5);
  negative->Add("O2", 105);
  ASSERT_TRUE(WriteEnvironmentFile(dir / "negative.env", TEnvironment(std::move(negative), 1.01325, 15.0, 0)));
  TEnvironment kept(std::make_unique<media::TComposition>(*TBaehr().Composition), 1.01325, 25.0, 0);
  Script().AnswerFile(File("bad.env"));
  Script().Answer(gui::IdOk);
  Script().AnswerFile(File("negative.env"));
  Script().Answer(gui::IdOk);
  const int answer = Run(kept, [](QDialog& d) {
    Click(d, kadro::IdPaste);
    EXPECT_EQ(d.windowTitle(), "Environment definition (Environment of Baehr)");
    Click(d, kadro::IdPaste);
    EXPECT_EQ(d.windowTitle(), "Environment definition (Environment of Baehr)");
    Click(d, gui::IdOk);
  });
  EXPECT_EQ(answer, gui::IdOk);
  EXPECT_TRUE(kept == TBaehr());
  const QString refused = "Error reading composition...\nThis file does not contain a valid environment !";
  EXPECT_EQ(Boxes(), (std::vector<QString>{refused, refused}));
}

}  // namespace
}  // namespace corvane::generaldata
