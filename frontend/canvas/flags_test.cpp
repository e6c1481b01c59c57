// The display flags of the scheme window and the Options commands: what a
// new plant shows, the menu texts, the enablers, the flags the plant keeps
// when the window closes and when it is saved, and the messages about
// stored input that did not fit.
#include <fstream>

#include "frontend/canvas/test_fixture.h"

namespace corvane::canvas::testing {
namespace {

TEST_F(SchemeWindow, ANewPlantShowsNumbersWithoutResultsOrConnectionPointsWhileSelecting) {
  const document::TCanvasStatus& flags = Canvas().DisplayStatus();
  EXPECT_TRUE(flags.NumbersShown);
  EXPECT_FALSE(flags.ResultsShown);
  EXPECT_FALSE(flags.ConnectionPointsShown);
  EXPECT_FALSE(flags.NumbersSuppressed);
  EXPECT_EQ(Mode(), draw::TDrawMode::Selecting);
  EXPECT_EQ(MenuText(CanvasCmd::SwitchResults), "Show &Results");
  EXPECT_EQ(MenuText(CanvasCmd::SwitchNumbers), "Hide N&umbers");
  EXPECT_EQ(MenuText(CanvasCmd::SwitchConnectionPoints), "Show &Connection Points");
  // Results hidden: neither their reset nor the legend.
  EXPECT_FALSE(CommandEnabled(CanvasCmd::InitResults));
  EXPECT_FALSE(CommandEnabled(CanvasCmd::SwitchLegend));
  EXPECT_TRUE(CommandEnabled(CanvasCmd::SwitchResults));
  // Nothing is selected, nothing was copied.
  for (const int id : {CanvasCmd::Cut, CanvasCmd::Copy, CanvasCmd::Paste}) EXPECT_FALSE(CommandEnabled(id)) << id;
}

// Each switch inverts its flag, marks the plant changed and gives its menu
// item the text for the next use.
TEST_F(SchemeWindow, TheSwitchesFollowTheirFlagsInTheMenu) {
  struct Case {
    int command;
    bool document::TCanvasStatus::*flag;
    const char* after;
    const char* back;
  };
  const Case cases[] = {
      {CanvasCmd::SwitchResults, &document::TCanvasStatus::ResultsShown, "Hide &Results", "Show &Results"},
      {CanvasCmd::SwitchNumbers, &document::TCanvasStatus::NumbersShown, "Show N&umbers", "Hide N&umbers"},
      {CanvasCmd::SwitchConnectionPoints, &document::TCanvasStatus::ConnectionPointsShown, "Hide &Connection Points",
       "Show &Connection Points"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const bool before = Canvas().DisplayStatus().*c.flag;
    Plant().SetClean();
    Command(c.command);
    EXPECT_EQ(Canvas().DisplayStatus().*c.flag, !before);
    EXPECT_EQ(MenuText(c.command), c.after);
    EXPECT_TRUE(Plant().IsDirty());
    Command(c.command);
    EXPECT_EQ(Canvas().DisplayStatus().*c.flag, before);
    EXPECT_EQ(MenuText(c.command), c.back);
  }
}

// The legend comes with the results unless it was hidden when they went;
// its item keeps its last text while the results are hidden.
TEST_F(SchemeWindow, TheLegendFollowsTheResultsAsTheUserLeftIt) {
  resultview::TPipeLegend& legend = *Plant().PipeLegend();
  Command(CanvasCmd::SwitchResults);
  EXPECT_TRUE(legend.IsVisible());
  EXPECT_EQ(MenuText(CanvasCmd::SwitchLegend), "Hide &Legend");
  EXPECT_TRUE(CommandEnabled(CanvasCmd::SwitchLegend));
  EXPECT_TRUE(CommandEnabled(CanvasCmd::InitResults));

  Command(CanvasCmd::SwitchLegend);
  EXPECT_FALSE(legend.IsVisible());
  EXPECT_EQ(MenuText(CanvasCmd::SwitchLegend), "Show &Legend");
  Command(CanvasCmd::SwitchResults);
  EXPECT_EQ(MenuText(CanvasCmd::SwitchLegend), "Show &Legend");
  Command(CanvasCmd::SwitchResults);
  EXPECT_FALSE(legend.IsVisible());

  Command(CanvasCmd::SwitchLegend);
  Command(CanvasCmd::SwitchResults);
  EXPECT_FALSE(legend.IsVisible());
  EXPECT_EQ(MenuText(CanvasCmd::SwitchLegend), "Hide &Legend");
  Command(CanvasCmd::SwitchResults);
  EXPECT_TRUE(legend.IsVisible());
}

// The bare look hides the numbers; ending it leaves them hidden, and the
// plant does not count it as a change.
TEST_F(SchemeWindow, TheBareLookSwitchesTwiceAndLeavesNumbersOff) {
  Plant().SetClean();
  Command(CanvasCmd::SwitchBareLook);
  EXPECT_TRUE(Canvas().DisplayStatus().NumbersSuppressed);
  EXPECT_FALSE(Canvas().DisplayStatus().NumbersShown);
  Command(CanvasCmd::SwitchBareLook);
  EXPECT_FALSE(Canvas().DisplayStatus().NumbersSuppressed);
  EXPECT_FALSE(Canvas().DisplayStatus().NumbersShown);
  EXPECT_FALSE(Plant().IsDirty());
}

TEST_F(SchemeWindow, InitResultsAsksAndOnlyYesHidesEveryBox) {
  TApparatus* boiler = Place(0, {200, 300});
  Command(CanvasCmd::SwitchResults);
  boiler->ToggleResult();
  ASSERT_TRUE(boiler->GetResultBox()->IsVisible());
  Plant().SetClean();

  Script().Answer(gui::IdNo);
  Command(CanvasCmd::InitResults);
  EXPECT_TRUE(boiler->GetResultBox()->IsVisible());
  EXPECT_FALSE(Plant().IsDirty());

  Script().Answer(gui::IdYes);
  Command(CanvasCmd::InitResults);
  EXPECT_FALSE(boiler->GetResultBox()->IsVisible());
  EXPECT_TRUE(Plant().IsDirty());

  const auto boxes = Calls(TCallKind::Box);
  ASSERT_EQ(boxes.size(), 2u);
  for (const auto& box : boxes) {
    EXPECT_EQ(box.Caption, "Init results");
    EXPECT_EQ(box.Text, "Do you really want to remove all results and their settings from the scheme?");
    EXPECT_EQ(box.Style, gui::Box::YesNo | gui::Box::IconQuestion);
  }
}

// The five saved flags: numbers, drawing flag B, results, drawing flag A,
// connection points. Each set differently from a new plant's.
void SetSavedFlags(document::TCanvasStatus& flags) {
  flags.NumbersShown = false;
  flags.FlagB = true;
  flags.ResultsShown = true;
  flags.FlagA = true;
  flags.ConnectionPointsShown = true;
}

void ExpectSavedFlags(const document::TCanvasStatus& flags) {
  EXPECT_FALSE(flags.NumbersShown);
  EXPECT_TRUE(flags.FlagB);
  EXPECT_TRUE(flags.ResultsShown);
  EXPECT_TRUE(flags.FlagA);
  EXPECT_TRUE(flags.ConnectionPointsShown);
}

TEST_F(SchemeWindow, TheSavedFlagsOutliveTheWindowAndSavingTakesTheOpenWindows) {
  SetSavedFlags(Canvas().DisplayStatus());
  CloseScheme();
  ASSERT_EQ(Window(), nullptr);
  ExpectSavedFlags(Plant().Scheme()->Status());
  ShowScheme();
  ExpectSavedFlags(Canvas().DisplayStatus());
  EXPECT_EQ(Mode(), draw::TDrawMode::Selecting);

  // Saved while the window is open: the window's flags go into the file,
  // though the plant's own copy still has the new plant's.
  Canvas().DisplayStatus().NumbersShown = true;
  Canvas().DisplayStatus().ConnectionPointsShown = false;
  Script().AnswerFile(QString::fromStdString((fs::current_path() / "flags.cir").string()));
  Command(app::Cmd::FileSave);
  Command(app::Cmd::FileClose);
  ASSERT_TRUE(Root().Children().empty());
  Script().AnswerFile(QString::fromStdString((fs::current_path() / "flags.cir").string()));
  Command(app::Cmd::FileOpen);
  ASSERT_NE(Window(), nullptr);
  const document::TCanvasStatus& read = Canvas().DisplayStatus();
  EXPECT_TRUE(read.NumbersShown);
  EXPECT_TRUE(read.FlagB);
  EXPECT_TRUE(read.ResultsShown);
  EXPECT_TRUE(read.FlagA);
  EXPECT_FALSE(read.ConnectionPointsShown);
}

// Stored input that did not fit an apparatus is told at every opening of
// the window, with the series' own caption.
TEST_F(SchemeWindow, ApparatusWithStoredInputThatDidNotFitAreToldAtEveryOpening) {
  TApparatus* pump = Place(8, {200, 200});
  TApparatus* generator = Place(25, {400, 200});
  Place(0, {200, 400});
  pump->CompatibilityProblem = true;
  generator->CompatibilityProblem = true;
  CloseScheme();
  for (int opening = 0; opening < 2; ++opening) {
    Script().Reset();
    Script().Answer(gui::IdOk);
    Script().Answer(gui::IdOk);
    ShowScheme();
    const auto boxes = Calls(TCallKind::Box);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Caption, "Generator no. 1");
    EXPECT_EQ(boxes[1].Caption, "Apparatus no. 1");
    for (const auto& box : boxes) {
      EXPECT_EQ(box.Text, "Compatability problems....\nCheck input of this apparatus");
      EXPECT_EQ(box.Style, gui::Box::Ok | gui::Box::IconExclamation);
    }
    if (opening == 0) CloseScheme();
  }
  EXPECT_TRUE(pump->CompatibilityProblem);
}

// Stored values in another quantity's unit or beyond the engine's range
// are named, key by key, in the apparatus's box.
TEST_F(SchemeWindow, StoredValuesToCheckAreNamedInTheBox) {
  TApparatus* pump = Place(8, {200, 200});
  pump->StoredValueProblems = {"TIN", "POUT"};
  CloseScheme();
  Script().Reset();
  Script().Answer(gui::IdOk);
  ShowScheme();
  const auto boxes = Calls(TCallKind::Box);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Caption, "Apparatus no. 1");
  EXPECT_EQ(boxes[0].Text, "Compatability problems....\nCheck input of this apparatus:\nTIN, POUT");
}

}  // namespace
}  // namespace corvane::canvas::testing

namespace corvane::canvas::testing {
namespace {

// Counts the paints a widget gets.
class TPaints : public QObject {
 public:
  int Count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Count;
    return false;
  }
};

// Results linked to the plant (or let go) are drawn at once: the open
// scheme window repaints without waiting for the user to move it.
TEST_F(SchemeWindow, TheSchemeRepaintsWhenResultsAreLinkedOrLetGo) {
  TPaints paints;
  Widget()->installEventFilter(&paints);
  QApplication::processEvents();
  paints.Count = 0;
  QApplication::processEvents();
  ASSERT_EQ(paints.Count, 0);  // nothing else repaints it meanwhile
  Plant().Message(document::PlantMessage::ResultsLinked, 0, ovista::Direction::Descendants);
  QApplication::processEvents();
  EXPECT_GT(paints.Count, 0);
  Widget()->removeEventFilter(&paints);
}

}  // namespace
}  // namespace corvane::canvas::testing
