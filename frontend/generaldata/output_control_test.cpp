// The output control: its printed block, its stream form and its dialog on
// real widgets, with a level from a stream that no button stands for.
#include "frontend/generaldata/output_control.h"

#include <sstream>

#include "frontend/generaldata/test_support.h"
#include "platform/gui/testing/script.h"

namespace corvane::generaldata {
namespace {

using namespace test;
using gui::testing::Script;

// Builds an object with the given levels and returns its printed block as one string.
std::string Printed(int normal, int intermediate) {
  TOutputControl o;
  o.SetNormalOutput(normal);
  o.SetIntermedOutput(intermediate);
  std::ostringstream os;
  o.Print(os);
  return os.str();
}

TEST(OutputControl, PrintedBlockNamesEachLevel) {
  // A fresh object's defaults, 4 and 0, print as the summary line and the no-additional-output
  // line.
  EXPECT_EQ(Printed(4, 0),
            "\n"
            "Output Control Parameters\n"
            "-------------------------\n"
            "Normal Output                             : Summary output\n"
            "Output of intermediate results            : No additional output\n");
  const struct {
    int level;
    const char* normal;
    const char* intermediate;
  } cases[] = {
      {0, "???", "No additional output"},
      {1, "Maximum output", "???"},
      {2, "Maximum output withbut matrices", "Flows in the pipes after each main iteration"},
      {3, "Reduced output", "Flows in the pipes after each time all the apparatus are called"},
      {4, "Summary output", "Flows in the pipes after each time an apparatus is called"},
      {5, "???", "???"},
      {-1, "???", "???"},
  };
  for (const auto& c : cases) {
    const std::string block = Printed(c.level, c.level);
    // 29 spaces pad the 13-character label to 42 columns, matching setw(42) in Print; the 12
    // spaces below pad the 30-character label in the same way.
    const std::string normal = std::string("Normal Output") + std::string(29, ' ') + ": " + c.normal + "\n";
    const std::string intermediate =
        std::string("Output of intermediate results") + std::string(12, ' ') + ": " + c.intermediate + "\n";
    // The two lines are searched for together, so they must appear next to each other and in this
    // order.
    EXPECT_NE(block.find(normal + intermediate), std::string::npos) << c.level << block;
  }
}

TEST(OutputControl, StreamLayout) {
  TOutputControl o;
  o.SetNormalOutput(2);
  o.SetIntermedOutput(3);
  Bytes expected;
  // The expected bytes are a record header with the class name and version 1, followed by the two
  // levels as 32-bit words.
  expected.mark().record("TOutputControl", 1).word32(2).word32(3).end();
  EXPECT_EQ(Written(o), expected.v);
  Bytes odd;
  // Intermediate level 1 has no button, yet it is read back unchanged.
  odd.mark().record("TOutputControl", 1).word32(4).word32(1).end();
  const auto read = Read<TOutputControl>(odd.v);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetNormalOutput(), 4);
  EXPECT_EQ(read->GetIntermedOutput(), 1);
}

class OutputDialog : public ::testing::Test {
 protected:
  // Builds a new dialog on the fixture's object for each call, so the levels set before a call are
  // the ones the dialog shows.
  int Run(const std::function<void(QDialog&)>& work, int button) {
    TOutputControlDlg dialog(nullptr, "OutputControlDialog", &output);
    return RunDialog(dialog, work, button);
  }
  // Which button of ids first..first+3 is selected, -1 for none.
  static int Selected(QDialog& d, int first) {
    // Keeps the last checked id, so with several buttons checked it reports the highest; it stays
    // -1 when none is checked.
    int selected = -1;
    for (int id = first; id < first + 4; ++id)
      if (Checked(d, id)) selected = id;
    return selected;
  }
  TOutputControl output;
};

TEST_F(OutputDialog, ShowsTheLevelsAndOkStoresTheChoice) {
  // level -> button: normal 1..4 on 361..364, intermediate 0, 2, 3, 4 on 366..369
  const struct {
    int normal, intermediate, normalButton, intermediateButton;
  } cases[] = {{1, 0, 361, 366}, {2, 2, 362, 367}, {3, 3, 363, 368}, {4, 4, 364, 369}};
  for (const auto& c : cases) {
    output.SetNormalOutput(c.normal);
    output.SetIntermedOutput(c.intermediate);
    Run(
        [&](QDialog& d) {
          EXPECT_EQ(d.windowTitle(), "Output control parameters");
          EXPECT_EQ(Selected(d, OutputId::Normal1), c.normalButton);
          EXPECT_EQ(Selected(d, OutputId::Intermed0), c.intermediateButton);
          // Clicking 362 and 369 picks normal level 2 and intermediate level 4, which every case
          // then expects to find after OK.
          Click(d, 362);
          Click(d, 369);
        },
        gui::IdOk);
    EXPECT_EQ(output.GetNormalOutput(), 2);
    EXPECT_EQ(output.GetIntermedOutput(), 4);
  }
}

TEST_F(OutputDialog, DefaultThenOkStoresTheDefaultsAndCancelTouchesNothing) {
  output.SetNormalOutput(1);
  output.SetIntermedOutput(3);
  const int cancelled = Run(
      [](QDialog& d) {
        // A Cancel after these clicks leaves the object unchanged, since only CanClose writes to
        // it.
        Click(d, 364);
        Click(d, kadro::IdDefault);
      },
      gui::IdCancel);
  EXPECT_EQ(cancelled, gui::IdCancel);
  EXPECT_EQ(output.GetNormalOutput(), 1);
  EXPECT_EQ(output.GetIntermedOutput(), 3);

  Run(
      [](QDialog& d) {
        Click(d, kadro::IdDefault);
        // Default checks the buttons for levels 4 and 0, which are ids 364 and 366.
        EXPECT_EQ(Selected(d, OutputId::Normal1), 364);
        EXPECT_EQ(Selected(d, OutputId::Intermed0), 366);
      },
      gui::IdOk);
  EXPECT_EQ(output.GetNormalOutput(), 4);
  EXPECT_EQ(output.GetIntermedOutput(), 0);
}

TEST_F(OutputDialog, AnIntermediateLevelWithoutButtonSelectsNoneAndSurvivesOk) {
  output.SetNormalOutput(3);
  output.SetIntermedOutput(1);
  EXPECT_NE(Printed(3, 1).find(": ???\n"), std::string::npos);
  const int answer = Run([](QDialog& d) { EXPECT_EQ(Selected(d, OutputId::Intermed0), -1); }, gui::IdOk);
  EXPECT_EQ(answer, gui::IdOk);
  EXPECT_EQ(output.GetNormalOutput(), 3);
  // Chosen falls back to the kept level, so level 1 survives OK.
  EXPECT_EQ(output.GetIntermedOutput(), 1);
}

TEST_F(OutputDialog, EveryTextShowsWhole) {
  // An empty joined list means that no control's text is cut off.
  Run([](QDialog& d) { EXPECT_EQ(ClippedTexts(d).join("; ").toStdString(), ""); }, gui::IdCancel);
}

TEST_F(OutputDialog, HelpOpensItsContext) {
  // The Help click should record exactly one scripted call, with the context style and the data
  // OutputControlHelpContext, 48.
  Run([](QDialog& d) { Click(d, kadro::IdHelp); }, gui::IdOk);
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Kind, gui::TScriptedInteraction::TCallKind::Help);
  EXPECT_EQ(Script().Calls()[0].Style, gui::Help::Context);
  EXPECT_EQ(Script().Calls()[0].Data, 48);
}

}  // namespace
}  // namespace corvane::generaldata
