// What a person meets in the running program with the bundled steam plant:
// result boxes that show "-" where the engine gave no value, output
// windows that show the last run's files, dialogs that refuse impossible or
// unreadable values naming the field and stay open, and help that shows its
// pages in the program's own window.

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <cstdint>
#include <functional>
#include <vector>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/dialog_templates.h"
#include "frontend/document/output_docs.h"
#include "frontend/generaldata/calc_settings.h"
#include "platform/gui/dialog.h"
#include "platform/gui/help_window.h"
#include "platform/outside/ovista/page_setup.h"
#include "platform/outside/ovista/text_window.h"
#include "platform/outside/ovista/window_views.h"
#include "platform/pstream/objects.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/pipe_box.h"
#include "tests/scenario/scenario_support.h"

namespace corvane::scenario::testing::honest_program_test {
namespace {

// The object's saved bytes.
std::vector<std::uint8_t> Written(const pstream::TStreamableBase& object) {
  pstream::omemstream os;
  pstream::writePtr(os, &object);
  return os.bytes();
}

class SteamPlant : public Scenario {
 protected:
  SteamPlant() { OpenExample("steam-plant"); }

  // The dialog's control by id.
  template <class W = QWidget>
  static W* Control(QDialog& dialog, int id) {
    auto* owner = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&dialog));
    return owner ? qobject_cast<W*>(owner->Item(id)) : nullptr;
  }

  // The next modal dialog goes to `work`, which leaves it as it likes.
  static void OnDialog(const std::function<void(QDialog&)>& work) {
    gui::SetModalHook([work](QDialog& dialog) {
      work(dialog);
      gui::SetModalHook({});
    });
  }

  // Types the text into the edit as a user does: all selected, then keys.
  static void Type(QLineEdit* edit, const QString& text) {
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }

  // A double click on the apparatus in the scheme window.
  void DoubleClickOn(const TApparatus& apparatus) {
    const POINT at = apparatus.GetRefPoint();
    const gui::TPoint p = User->Canvas().WorldToScreen(gui::TPoint{at.x, at.y});
    QTest::mouseClick(User->Canvas().GetWidget(), Qt::LeftButton, Qt::NoModifier, {p.x, p.y});
    QTest::mouseDClick(User->Canvas().GetWidget(), Qt::LeftButton, Qt::NoModifier, {p.x, p.y});
    QApplication::processEvents();
  }

  // The text the open window of the plant's output document shows.
  static QString Shown(ovista::TCirraDoc* doc) {
    auto* view = doc ? dynamic_cast<ovista::TViewInWindow*>(doc->FindView(ovista::ViewKind::DocumentWindow)) : nullptr;
    auto* window = view ? dynamic_cast<ovista::TTextWindow*>(view->Window()) : nullptr;
    return window ? window->Lines().join("\n") : QStringLiteral("(no window)");
  }

  // The texts of the boxes the script answered.
  static std::string Boxes() {
    std::string texts;
    for (const auto& call : Script().Calls())
      if (call.Kind == gui::TScriptedInteraction::TCallKind::Box) texts += call.Text.toStdString() + "|";
    return texts;
  }
};

using HonestResults = SteamPlant;
using BadInput = SteamPlant;
using Texts = SteamPlant;

TEST_F(HonestResults, ABoxShowsADashWhereTheEngineGaveNoValue) {
  Calculate();
  ExpectNoQuestions();
  User->Canvas().GetWidget()->repaint();
  QApplication::processEvents();
  // The boiler burns no fuel of its own: its heating value is not given.
  const std::vector<QString> boiler = ApparatusNumbered(User->Plant(), 1).GetResultBox()->LineTexts();
  bool heatingValue = false;
  for (const QString& line : boiler) {
    if (line.contains("H_u")) {
      heatingValue = true;
      EXPECT_TRUE(line.endsWith("= - kJ/kg")) << line.toStdString();
    }
  }
  EXPECT_TRUE(heatingValue) << QStringList(boiler.begin(), boiler.end()).join("\n").toStdString();
  for (const TApparatus* a : User->Plant().Apparatus()) {
    if (!a->GetResultBox() || !a->GetResultBox()->IsVisible()) continue;
    for (const QString& line : a->GetResultBox()->LineTexts())
      EXPECT_FALSE(line.contains("8888")) << a->GetNumber() << ": " << line.toStdString();
  }
}

// A run that fails after one that succeeded: the messages window that
// stayed open shows the failure, not "Calculation finished normally".
TEST_F(HonestResults, TheOpenMessagesWindowShowsTheLastRunsMessages) {
  Calculate();
  ASSERT_NE(User->Plant().MessageDocument(), nullptr);
  EXPECT_TRUE(Shown(User->Plant().MessageDocument()).contains("Calculation finished normally"));

  // Live steam at 5000 degrees Celsius lies beyond every formulation of
  // water and steam: the engine ends the run with errors.
  User->EnterValues(ApparatusNumbered(User->Plant(), 1), {{"TOUT", 5000}});
  Calculate();
  ExpectNoQuestions();
  ASSERT_EQ(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
  const QString shown = Shown(User->Plant().MessageDocument());
  EXPECT_FALSE(shown.contains("Calculation finished normally")) << shown.toStdString();
  // The run's first error heads the window, above the engine's file as it
  // is.
  EXPECT_TRUE(shown.startsWith(QString::fromLatin1(document::FirstErrorCaption) + "\n")) << shown.toStdString();
  EXPECT_EQ(shown.section("\n\n", 1, -1).trimmed(),
            QString::fromLatin1(Messages.c_str()).replace("\r\n", "\n").trimmed());
}

// A turbine inlet pressure of -5 bar: OK names the field, the dialog stays
// open with the text, and nothing is stored.
TEST_F(BadInput, AnImpossiblePressureIsRefusedNamingTheField) {
  namespace Id = apparatus::ApparatusDlgIds;
  TApparatus& turbine = ApparatusNumbered(User->Plant(), 2);
  const std::vector<apparatus::TProperty> before = turbine.NormalSlots;
  Script().Answer(gui::IdOk);
  bool opened = false, stayed = false;
  QString kept;
  OnDialog([&](QDialog& dialog) {
    opened = true;
    QLineEdit* pin = nullptr;
    for (int row = 0; row < Id::BigRows && !pin; ++row) {
      if (QWidget* label = Control(dialog, Id::Label + row); label && label->property("text").toString() == "PIN")
        pin = Control<QLineEdit>(dialog, Id::Edit + row);
    }
    Type(pin, "-5");
    QTest::mouseClick(Control<QPushButton>(dialog, gui::IdOk), Qt::LeftButton);
    stayed = dialog.isVisible();
    kept = pin ? pin->text() : QString();
  });
  DoubleClickOn(turbine);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(stayed);
  EXPECT_EQ(kept, "-5");
  EXPECT_EQ(Boxes(), std::string("The value -5 of PIN is not possible: an absolute pressure must be greater than 0 bar.") + "|");
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(turbine.NormalSlots[i].GetValue(), before[i].GetValue()) << before[i].GetName();
  Script().Reset();
}

// The calculation settings and the page set-up, chosen from the menus:
// a value they cannot take is named, and the dialog stays open with it.
TEST_F(BadInput, TheSettingsDialogsSayWhatTheyCannotTake) {
  const struct {
    int command;
    int edit;
    const char* text;
    const char* box;
  } cases[] = {
      {app::Cmd::CalcSettings, generaldata::CalcSetId::MaxIterations, "abc",
       "The value \"abc\" of Maximum number of main iterations is not a whole number of 0 or more."},
      {app::Cmd::CalcSettings, generaldata::CalcSetId::RelAccurracy, "-5",
       "The value \"-5\" of Relative accuracy must be greater than 0."},
      {app::Cmd::PageSetup, ovista::PageSetupId::FirstMargin, "-5",
       "The value \"-5\" of Left margin is not a whole number from 0 to 100 mm."},
  };
  const std::vector<std::uint8_t> settings = Written(User->Plant().CalcSettings);
  const ovista::TPageData page = User->Plant().PageData;
  for (const auto& c : cases) {
    Script().ClearCalls();
    Script().Answer(gui::IdOk);
    bool stayed = false;
    OnDialog([&](QDialog& dialog) {
      Type(Control<QLineEdit>(dialog, c.edit), c.text);
      QTest::mouseClick(Control<QPushButton>(dialog, gui::IdOk), Qt::LeftButton);
      stayed = dialog.isVisible() && Control<QLineEdit>(dialog, c.edit)->text() == c.text;
    });
    User->Choose(c.command);
    EXPECT_TRUE(stayed) << c.box;
    EXPECT_EQ(Boxes(), std::string(c.box) + "|");
  }
  EXPECT_EQ(Written(User->Plant().CalcSettings), settings);
  EXPECT_TRUE(User->Plant().PageData == page);
  Script().Reset();
}

// Help > Contents with the program's real help service: the contents page
// in the program's own help window, no browser needed.
TEST_F(Texts, HelpContentsShowsThePageInTheProgramsHelpWindow) {
  gui::TQtInteraction real;
  gui::SetInteraction(&real);
  User->Choose(app::Cmd::HelpContents);
  gui::SetInteraction(&Script());
  QTextBrowser* help = gui::HelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), "Help - Corvane help: contents");
  EXPECT_EQ(fs::path(help->source().toLocalFile().toStdString()).filename(), "index.html");
  EXPECT_TRUE(help->toPlainText().contains("Corvane calculates the steady state")) << help->toPlainText().toStdString();
  gui::CloseHelpWindow();
}

}  // namespace
}  // namespace corvane::scenario::testing::honest_program_test
