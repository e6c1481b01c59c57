// The messages window after every run as a user meets it: values typed
// into an apparatus's dialog, Calculation > Run from the menu bar, and
// then what the window shows in its lines on screen. A failed run shows
// its first error on top, also after a run whose longer text the window
// had been scrolled to the end of; and the window holds the run's
// messages already while the engine still runs, once the engine has said
// its files are complete, which is when its own window shows the outcome
// and waits for the user. A run with warnings says where its first one
// stands; a run the program refuses before the engine starts shows no
// earlier run's messages as its own, and a never-saved plant's refused run
// says why in View > Messages; the wheel and the scrolling keys
// move the text.

#include <QApplication>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frontend/apparatus/kinds.h"
#include "platform/gui/scroller.h"
#include "platform/gui/testing/user_input.h"
#include "platform/outside/ovista/text_window.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing::run_messages_scenario_test {
namespace {

namespace fs = std::filesystem;

// The lines of a text window that its client area shows.
QStringList OnScreen(const ovista::TTextWindow& window) {
  QStringList shown;
  gui::TScroller* scroller = window.Scroller();
  const int first = scroller ? static_cast<int>(scroller->YPos) : 0;
  const gui::TRect client = window.GetClientRect();
  const int count = (client.bottom - client.top) / window.LineHeight();
  for (int i = first; i < first + count && i < window.LineCount(); ++i) shown << window.Line(i).trimmed();
  return shown;
}

class RunMessages : public MenuScenario {
 protected:
  ovista::TTextWindow* MessagesWindow() {
    document::TMessageDoc* doc = User->Plant().MessageDocument();
    return doc ? dynamic_cast<ovista::TTextWindow*>(WindowOf(*doc)) : nullptr;
  }

  // Calculation > Run from the menu bar. While the run goes on, the
  // window's lines on screen are taken as soon as the program's window
  // thread handles anything while the engine's messages file is still
  // there (the engine has not ended): `during`, empty when it never did.
  void Run(QStringList& during) {
    const fs::path messages = Folder / "OUTFIL3";
    bool over = false;
    std::function<void()> look = [&] {
      if (over) return;
      if (fs::exists(messages)) {
        if (ovista::TTextWindow* window = MessagesWindow()) during = OnScreen(*window);
        return;
      }
      QTimer::singleShot(0, look);
    };
    QTimer::singleShot(0, look);
    ClickItem("Calculation", "Run!");
    over = true;
    QApplication::processEvents();
  }

  // The bundled example opened and run; its messages window, none when a
  // step failed.
  ovista::TTextWindow* OpenAndRun(const std::string& example) {
    EXPECT_NO_THROW(OpenExample(example));
    QStringList during;
    Run(during);
    return MessagesWindow();
  }
};

struct Step {
  const char* what;
  int apparatus;  // 0: run as it stands
  std::vector<std::pair<const char*, double>> values;
  // The first error on top, after the caption; empty: the window shows
  // the end, with this line among what it shows.
  QString firstError;
  QString endLine;
};

// Each plant is first calculated as it is, so that the window has been
// scrolled to the end of a long text when a failed run comes.
TEST_F(RunMessages, AfterEveryRunTheWindowShowsThatRunsMessagesOnItsFirstErrorWhenItFailed) {
  const struct {
    const char* example;
    std::vector<Step> steps;
  } plants[] = {
      {"steam-plant",
       {{"success", 0, {}, {}, "Calculation finished normally"},
        {"input check", 1, {{"PIN", 50}}, "1.028 ERROR ---> NAMELIST &APDATA APPARATUS NUMBER ( 1): TYPE 1 (BOILER): "
                                          "POUT = 1.00000E+02 MUST BE AT MOST PIN: THE PRESSURE WOULD GO THE WRONG WAY !",
         {}},
        {"calculation", 1, {{"PIN", 100}, {"TOUT", 20}},
         "ERROR ---> HEAT EXCHANGER (APPARATUS NUMBER 10): NO U*A FOUND FOR ITS DESIGN POINT (A TERMINAL "
         "TEMPERATURE DIFFERENCE OF 0 OR BOTH SIGNS); NO OFF-DESIGN RECORD IS WRITTEN !",
         {}},
        {"success again", 1, {{"TOUT", 500}}, {}, "Calculation finished normally"}}},
      // The refrigerant's property routine says why in words of its own,
      // under no error heading: the end of the text shows it.
      {"refrigeration-r22",
       {{"success", 0, {}, {}, "Calculation finished normally"},
        {"properties", 1, {{"POUT", 60}}, {}, "P (  60.000) GREATER THAN CRITICAL PRESS.(  49.773)."}}},
  };
  for (const auto& plant : plants) {
    SCOPED_TRACE(plant.example);
    ASSERT_NO_THROW(OpenExample(plant.example));
    for (const Step& step : plant.steps) {
      SCOPED_TRACE(step.what);
      if (step.apparatus != 0) {
        ASSERT_NO_THROW(User->EnterValues(ApparatusNumbered(User->Plant(), step.apparatus), step.values));
      }
      Script().ClearCalls();
      QStringList during;
      ASSERT_NO_FATAL_FAILURE(Run(during));
      ExpectNoQuestions();
      ovista::TTextWindow* window = MessagesWindow();
      ASSERT_NE(window, nullptr);
      const QStringList after = OnScreen(*window);
      ASSERT_GE(after.size(), 2) << "the window shows: " << after.join('\n').toStdString();
      if (!step.firstError.isEmpty()) {
        EXPECT_EQ(after[0], QString::fromLatin1(document::FirstErrorCaption));
        EXPECT_EQ(after[1], step.firstError);
      } else {
        EXPECT_TRUE(after.contains(step.endLine)) << after.join('\n').toStdString();
      }
      // Beside the engine's outcome the window showed the same.
      EXPECT_EQ(during.join('\n').toStdString(), after.join('\n').toStdString());
    }
    User->WillAnswer(gui::IdNo);
    User->Close();
  }
}

// After a run with warnings the window, at its end, says below the
// engine's last line on which line the first warning stands and shows
// its heading, as the engine wrote it into its message file (the run's
// kept messages, tests/fixtures/golden/*/OUTFIL3, give the line),
// whatever the routine's way of heading it; the engine's own window only
// counts the warnings.
TEST_F(RunMessages, ARunWithWarningsSaysWhereItsFirstWarningStands) {
  const struct {
    const char* example;
    int line;
    const char* warning;
  } plants[] = {
      {"exergy", 9, "3.14 WARNING ---> USING PRE-ESTIMATED VALUE FOR REACTION PRESSURE IN FIRST"},
      {"potassium-throttle", 9, "WARNING----TEMPERATURE IS HIGHER THAN 900 GRAD-C, BUT LOWER THAN 1300 GRAD-C"},
      {"absorption-chiller", 8, "WARNING 2 IN  ---> FOR A DRUM (APPARATUS NUMBER    2), THE MASS FRACTION OF"},
  };
  for (const auto& plant : plants) {
    SCOPED_TRACE(plant.example);
    ovista::TTextWindow* window = OpenAndRun(plant.example);
    ASSERT_NE(window, nullptr);
    const QStringList shown = OnScreen(*window);
    ASSERT_GE(shown.size(), 3);
    EXPECT_TRUE(shown.contains(QStringLiteral("Calculation finished normally"))) << shown.join('\n').toStdString();
    EXPECT_EQ(shown[shown.size() - 2], QString::fromLatin1(document::FirstWarningCaption).arg(plant.line));
    EXPECT_EQ(shown.back(), QString::fromLatin1(plant.warning));
    EXPECT_EQ(window->Line(plant.line - 1).trimmed(), QString::fromLatin1(plant.warning));
    Script().ClearCalls();
    User->WillAnswer(gui::IdNo);
    User->Close();
  }
}

// After a run, an apparatus placed without a pipe: Run is refused before
// the engine starts, in a box, and the messages window says that no
// calculation ran and why; the last run's messages, whose files stay, do
// not pass for this run's.
TEST_F(RunMessages, ARunRefusedBeforeTheEngineStartsShowsNoEarlierRunsMessages) {
  ovista::TTextWindow* window = OpenAndRun("steam-plant");
  ASSERT_NE(window, nullptr);
  const QString finished = QStringLiteral("Calculation finished normally");
  ASSERT_TRUE(OnScreen(*window).contains(finished));
  ASSERT_NO_THROW(User->Place(apparatus::DiagramType::SinkSource, {900, 700}));
  Script().ClearCalls();
  User->WillAnswer(gui::IdOk);
  QStringList during;
  ASSERT_NO_FATAL_FAILURE(Run(during));
  ASSERT_EQ(Script().Calls().size(), 1u);
  const QString refusal = Script().Calls().front().Text;
  EXPECT_TRUE(refusal.startsWith("This plant cannot be calculated yet:")) << refusal.toStdString();
  EXPECT_EQ(MessagesWindow(), window);
  const QStringList shown = OnScreen(*window);
  ASSERT_GE(shown.size(), 2);
  EXPECT_EQ(shown.front(), QString::fromLatin1(document::NotRunCaption));
  EXPECT_EQ(QStringList(window->Lines().mid(1)).join('\n'), refusal);
  EXPECT_FALSE(window->Lines().contains(finished));
}

// An empty plant from File > New, never saved, that has never run: Run
// is refused in a box, and View > Messages then opens the messages window,
// which says that no calculation ran and why, as it does for a saved
// plant.
TEST_F(RunMessages, ViewMessagesAfterARefusedRunOfANeverSavedPlantSaysWhy) {
  ASSERT_NO_THROW(User->NewPlant());
  ASSERT_EQ(User->Plant().MessageDocument(), nullptr);
  Script().ClearCalls();
  User->WillAnswer(gui::IdOk);
  ClickItem("Calculation", "Run!");
  ASSERT_EQ(Script().Calls().size(), 1u);
  const QString refusal = Script().Calls().front().Text;
  EXPECT_TRUE(refusal.startsWith("This plant cannot be calculated yet:")) << refusal.toStdString();
  ClickItem("View", "Messages");
  ovista::TTextWindow* window = MessagesWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->GetWidget()->isVisible());
  const QStringList shown = OnScreen(*window);
  ASSERT_GE(shown.size(), 2) << "the window shows: " << shown.join('\n').toStdString();
  EXPECT_EQ(shown.front(), QString::fromLatin1(document::NotRunCaption));
  EXPECT_EQ(QStringList(window->Lines().mid(1)).join('\n'), refusal);
}

// The wheel over the window and the program's scrolling keys (the arrows,
// Page Up and Down, Ctrl+Home and Ctrl+End) move the messages by a line,
// three lines a notch, a window's lines, to the first or the last lines.
TEST_F(RunMessages, TheWheelAndTheScrollingKeysMoveTheMessages) {
  ovista::TTextWindow* window = OpenAndRun("steam-plant");
  ASSERT_NE(window, nullptr);
  QWidget& widget = *window->GetWidget();
  ASSERT_NO_FATAL_FAILURE(ChooseWindow(widget));
  // The keys go where the focus is: into the window clicked, of the
  // program's window, which the window manager makes the active one.
  Main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
  gui::testing::UserClick(widget, gui::testing::Middle(widget));
  const int shown = window->LinesShown();
  const int last = window->LineCount() - shown;
  ASSERT_GT(last, 2 * shown + 6) << "too few lines to scroll";
  ASSERT_EQ(window->Scroller()->YPos, last);
  const struct {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    int notches;  // of the wheel instead of a key
    int line;     // the first line shown afterwards
  } steps[] = {
      {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, 0, 0},
      {"Down", Qt::Key_Down, Qt::NoModifier, 0, 1},
      {"Page Down", Qt::Key_PageDown, Qt::NoModifier, 0, 1 + shown},
      {"Page Up", Qt::Key_PageUp, Qt::NoModifier, 0, 1},
      {"Up", Qt::Key_Up, Qt::NoModifier, 0, 0},
      {"wheel towards the user", 0, Qt::NoModifier, -2, 6},
      {"wheel away", 0, Qt::NoModifier, 1, 3},
      {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, 0, last},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.notches != 0) {
      gui::testing::UserWheel(widget, gui::testing::Middle(widget), step.notches);
    } else {
      QTest::keyClick(gui::testing::TopLevel(widget), static_cast<Qt::Key>(step.key), step.modifiers);
    }
    EXPECT_EQ(window->Scroller()->YPos, step.line);
  }
}

}  // namespace
}  // namespace corvane::scenario::testing::run_messages_scenario_test
