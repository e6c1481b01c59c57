// The valve's dialog on its real template, offscreen: what it shows, the
// units its buttons choose, the rules OK judges against the pipes at the
// valve, and what it stores.

#include <gtest/gtest.h>

#include <QRadioButton>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/dialog_test_support.h"
#include "frontend/apparatus/valve_dialog.h"

namespace corvane::apparatus {
namespace {

using namespace testing;
namespace V = ValveDlgIds;

// This marks pipe rows that hold no pipe, and it ends the list of every pipe; any value below 1
// does that.
constexpr int No = -8888;

// A valve of the scheme with the pipes given: every pipe of the scheme and
// those ending and starting at the valve, as the scheme hands them over.
struct TValveOnScheme {
  TFakeEnergySystem System;
  // The first valve placed gets number 1, as the caption test expects.
  TApparatus* Valve = System.Place(DiagramType::Valve, {0, 0}, true);
  // Pipes 1 to 6 exist on the scheme; 7 and above do not.
  std::vector<int> Pipes{1, 2, 3, 4, 5, 6, No};
  std::vector<int> Inlets;
  std::vector<int> Outlets;

  TValveOnScheme(std::vector<int> inlets, std::vector<int> outlets)
      : Inlets(std::move(inlets)), Outlets(std::move(outlets)) {
    // Each side is padded with the marker to five rows.
    Inlets.resize(5, No);
    Outlets.resize(5, No);
  }
  // The dialog views this scheme's lists, so the scheme must outlive the run. `Drive` returns the
  // code the dialog closed with.
  int Run(const std::function<void(QDialog&)>& work) {
    TValveDialog dialog(nullptr, "ValveDlg", Valve, System.Array.get(), Pipes, Inlets, Outlets);
    return Drive(dialog, work);
  }
  // The values are read in slot order: `DELP`, `PIPE`, `FLOW`, `ABSREL`, `PIPREL`, `FLTYPE`.
  double Slot(std::size_t i) const { return Valve->NormalSlots[i].GetValue(); }
};

bool On(QDialog& dialog, int id) {
  auto* radio = Control<QRadioButton>(dialog, id);
  // A missing control counts as not checked.
  return radio && radio->isChecked();
}

void Fill(QDialog& dialog, const char* pipe, const char* flow, const char* deltaP) {
  Type(dialog, V::FlowPipe, pipe);
  Type(dialog, V::Flow, flow);
  Type(dialog, V::PressureLoss, deltaP);
}

TEST(ValveDialog, ShowsTheStoredValuesAndStoresWhatIsTyped) {
  TValveOnScheme scheme({3}, {4});
  TApparatus& valve = *scheme.Valve;
  // These set `DELP` 0.25, `PIPE` 4 and `FLOW` 12.5, and `FLTYPE` 1, a volume flow.
  valve.NormalSlots[0] = 0.25;
  valve.NormalSlots[1] = 4;
  valve.NormalSlots[2] = 12.5;
  valve.NormalSlots[5] = 1;
  const int answer = scheme.Run([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Apparatus 1  Valve");
    EXPECT_EQ(TextOf(dialog, Id::Number), "1");
    EXPECT_EQ(TextOf(dialog, Id::Name), "Valve");
    EXPECT_EQ(TextOf(dialog, V::PressureLoss), "0.25");
    EXPECT_EQ(TextOf(dialog, V::FlowPipe), "4");
    EXPECT_EQ(TextOf(dialog, V::Flow), "12.5");
    // An unset `PIPREL` shows as an empty edit.
    EXPECT_EQ(TextOf(dialog, V::RelativePipe), "");
    EXPECT_TRUE(On(dialog, V::Absolute));
    EXPECT_TRUE(On(dialog, V::VolumeFlow));
    EXPECT_EQ(TextOf(dialog, V::FlowUnit), "m3/s");
    EXPECT_FALSE(Enabled(dialog, V::RelativePipe));
    Type(dialog, Id::Number, "7");
    Type(dialog, Id::Name, "Throttle");
    // A blank pressure loss resets `DELP` to its initial value on OK.
    Type(dialog, V::PressureLoss, "");
    QTest::mouseClick(Control<QRadioButton>(dialog, V::NormVolFlow), Qt::LeftButton);
    Press(dialog, gui::IdOk);
  });
  EXPECT_EQ(answer, gui::IdOk);
  EXPECT_EQ(valve.GetNumber(), 7);
  EXPECT_EQ(valve.GetName(), "Throttle");
  EXPECT_TRUE(valve.NormalSlots[0].IsInitValue());
  EXPECT_EQ(scheme.Slot(1), 4);
  EXPECT_EQ(scheme.Slot(2), 12.5);
  // `ABSREL` is 0 because the absolute button stayed checked.
  EXPECT_EQ(scheme.Slot(3), 0);
  EXPECT_EQ(scheme.Slot(5), 2);
  // No message: pipe 4 is the outlet of a valve with one inlet and one outlet.
  EXPECT_TRUE(Boxes().isEmpty());
}

TEST(ValveDialog, TheFlowUnitFollowsRelationAndType) {
  TValveOnScheme scheme({3}, {4});
  scheme.Run([](QDialog& dialog) {
    auto click = [&](int id) { QTest::mouseClick(Control<QRadioButton>(dialog, id), Qt::LeftButton); };
    EXPECT_EQ(TextOf(dialog, V::FlowUnit), "kg/s");
    click(V::Relative);
    EXPECT_EQ(TextOf(dialog, V::FlowUnit), "-");
    EXPECT_TRUE(Enabled(dialog, V::RelativePipe));
    click(V::VolumeFlow);
    // Changing the type while the flow is relative keeps "-".
    EXPECT_EQ(TextOf(dialog, V::FlowUnit), "-");
    click(V::Absolute);
    EXPECT_EQ(TextOf(dialog, V::FlowUnit), "m3/s");
    EXPECT_FALSE(Enabled(dialog, V::RelativePipe));
    click(V::NormVolFlow);
    EXPECT_EQ(TextOf(dialog, V::FlowUnit), "nm3/s");
    // Clear: absolute mass flow, the values emptied, number and name kept.
    click(V::Relative);
    Fill(dialog, "4", "2", "1");
    Type(dialog, V::RelativePipe, "3");
    // Clear runs `ClearAll`: it empties the four values and restores an absolute mass flow.
    Press(dialog, kadro::IdClearAll);
    EXPECT_TRUE(On(dialog, V::Absolute));
    EXPECT_TRUE(On(dialog, V::MassFlow));
    EXPECT_FALSE(On(dialog, V::NormVolFlow));
    EXPECT_EQ(TextOf(dialog, V::FlowUnit), "kg/s");
    for (const int id : {V::FlowPipe, V::Flow, V::PressureLoss, V::RelativePipe}) EXPECT_EQ(TextOf(dialog, id), "");
    EXPECT_FALSE(Enabled(dialog, V::RelativePipe));
    EXPECT_EQ(TextOf(dialog, Id::Number), "1");
    Press(dialog, gui::IdCancel);
  });
}

// The rules OK judges, each case the one message it gives (without its
// closing "Ignore?"); the user answers No and the dialog stays open, then
// Cancel leaves the valve as it was.
TEST(ValveDialog, OkListsEveryBrokenRuleAndNoKeepsTheDialogOpen) {
  const QString splitter =
      "If the valve is a splitter, then the pipe for which flow must be\n"
      "specified, should be one of the outlet pipes of the valve....\n\n";
  const QString join =
      "If the valve is a join, then the pipe for which flow must be\n"
      "specified, should be one of the inlet pipes of the valve....\n\n";
  const QString plain =
      "If a valve has only been connected with 1 inlet and 1 outlet pipe, \n"
      "then the pipe for which flow must be specified, should be the inlet \n"
      "or the outlet pipe of the valve....\n\n";
  const QString singular = "If a valve has only been connected with 1 inlet and 1 outlet pipe, then \n";
  const QString matrix = "this will result in a singular system matrix....\n\n";
  // Case by case: pipe 3 is the splitter's inlet; pipe 5 is the join's outlet; pipe 5 exists but
  // is not at the valve; outlet relative to inlet; inlet relative to outlet; a pipe relative to
  // itself; negative loss and flow; three blank values; 25000 and 0 out of range; pipes 9 and 8
  // not on the scheme.
  const struct {
    std::vector<int> inlets, outlets;
    const char *pipe, *flow, *deltaP, *relative;
    QString message;
  } cases[] = {
      {{3}, {4, 5}, "3", "1", "0.1", nullptr, splitter},
      {{3, 4}, {5}, "5", "1", "0.1", nullptr, join},
      {{3}, {4}, "5", "1", "0.1", nullptr, plain},
      {{3}, {4}, "4", "1", "0.1", "3",
       singular + "the flow of outlet pipe cannot be relative to the inlet pipe, because \n" + matrix},
      {{3}, {4}, "3", "1", "0.1", "4",
       singular + "the flow of inlet pipe cannot be relative to the outlet pipe, because\n" + matrix},
      {{3}, {4}, "4", "1", "0.1", "4",
       "Pipe to which flow is relative cannot be the same as \n"
       "the pipe for which the flow has been specified....\n\n"},
      {{3}, {4}, "4", "-1", "-1", nullptr,
       "Pressure loss should be greater than 0....\n\nFlow should be greater than 0....\n\n"},
      {{3}, {4}, "", "", "0.1", "",
       "Pipe to specify flow for, should have a value....\n\nFlow should have a value....\n\n"
       "Pipe to which flow is relative should have a value....\n\n"},
      {{3}, {4}, "25000", "1", "0.1", "0",
       "Pipe to specify flow for, should contain only digits \n"
       "and must be greater than 0 and less than 25000....\n\n"
       "Pipe to which flow is relative should contain only \n"
       "digits and must be greater than 0 and less than 25000....\n\n"},
      {{3}, {4}, "9", "1", "0.1", "8",
       "Pipe to specify flow for, does not exist....\n\nPipe to which flow is relative does not exist....\n\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    TValveOnScheme scheme(c.inlets, c.outlets);
    // Earlier message boxes are forgotten, and every question is answered No.
    gui::testing::Script().ClearCalls();
    gui::testing::Script().Answer(gui::IdNo);
    const int answer = scheme.Run([&](QDialog& dialog) {
      Fill(dialog, c.pipe, c.flow, c.deltaP);
      if (c.relative) {
        QTest::mouseClick(Control<QRadioButton>(dialog, V::Relative), Qt::LeftButton);
        Type(dialog, V::RelativePipe, c.relative);
      }
      Press(dialog, gui::IdOk);
      // After No the dialog is still open.
      EXPECT_TRUE(dialog.isVisible());
      Press(dialog, gui::IdCancel);
    });
    EXPECT_EQ(answer, gui::IdCancel);
    EXPECT_EQ(Boxes(), QStringList{"Corvane message: " + c.message + "Ignore?"});
    // With Cancel after No, none of the valve's slots were written.
    EXPECT_TRUE(scheme.Valve->NormalSlots[1].IsInitValue());
    EXPECT_TRUE(scheme.Valve->NormalSlots[2].IsInitValue());
  }
}

TEST(ValveDialog, AcceptedInputsCloseWithoutAQuestion) {
  // Flow and pressure loss are typed as 0, which passes because only negative values are refused.
  const struct {
    std::vector<int> inlets, outlets;
    const char *pipe, *relative;
  } cases[] = {
      {{3}, {4, 5}, "4", nullptr},  // a splitter's outlet
      {{3, 4}, {5}, "3", "4"},      // a join's inlet relative to the other
      {{3}, {4}, "3", "6"},         // a plain throttle's inlet relative to a pipe elsewhere
      {{3, 4}, {5, 6}, "1", nullptr},
      {{}, {}, "", nullptr},        // not joined yet: nothing to judge against
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pipe);
    TValveOnScheme scheme(c.inlets, c.outlets);
    gui::testing::Script().ClearCalls();
    const int answer = scheme.Run([&](QDialog& dialog) {
      Fill(dialog, c.pipe, "0", "0");
      if (c.relative) {
        QTest::mouseClick(Control<QRadioButton>(dialog, V::Relative), Qt::LeftButton);
        Type(dialog, V::RelativePipe, c.relative);
      }
      Press(dialog, gui::IdOk);
    });
    EXPECT_EQ(answer, gui::IdOk);
    EXPECT_TRUE(Boxes().isEmpty());
    // `ABSREL` is 1 only when the relative button was clicked.
    EXPECT_EQ(scheme.Slot(3), c.relative ? 1 : 0);
  }
}

TEST(ValveDialog, YesKeepsAFaultyValveAndBadNumbersAreRefused) {
  TValveOnScheme scheme({3}, {4, 5});
  // The second valve placed takes number 2, so typing 2 later collides with it.
  TApparatus* other = scheme.System.Place(DiagramType::Valve, {200, 0}, true);
  ASSERT_EQ(other->GetNumber(), 2);
  gui::testing::Script().ClearCalls();
  const int answer = scheme.Run([&](QDialog& dialog) {
    // "x" is not a number, so the first OK stops with a message before any number or rule check.
    Fill(dialog, "3", "1.5", "x");
    AnswerBox();
    Press(dialog, gui::IdOk);  // DELP is no number
    Type(dialog, V::PressureLoss, "0.5");
    Type(dialog, Id::Number, "2");
    AnswerBox();
    Press(dialog, gui::IdOk);  // the other valve's number
    // 25000 is out of range, so `ApparatusNo` gives 0.
    Type(dialog, Id::Number, "25000");
    AnswerBox();
    Press(dialog, gui::IdOk);
    Type(dialog, Id::Number, "1");
    gui::testing::Script().Answer(gui::IdYes);
    // Pipe 3 is the splitter's inlet, so the rule message appears, and Yes keeps the values.
    Press(dialog, gui::IdOk);  // the splitter's inlet: kept with Yes
  });
  EXPECT_EQ(answer, gui::IdOk);
  const QStringList boxes = Boxes();
  ASSERT_EQ(boxes.size(), 4);
  EXPECT_EQ(boxes[0], "Corvane message: The value of DELP is not a number!");
  EXPECT_EQ(boxes[1], "Corvane message: Apparatus number already exists!");
  EXPECT_EQ(boxes[2],
            "Corvane message: Apparatus number should contain only digits and must be greater than 0 and less than "
            "25000!");
  EXPECT_TRUE(boxes[3].endsWith("Ignore?"));
  // All three typed values are stored.
  EXPECT_EQ(scheme.Slot(0), 0.5);
  EXPECT_EQ(scheme.Slot(1), 3);
  EXPECT_EQ(scheme.Slot(2), 1.5);
}

TEST(ValveDialog, HelpOpensTheValvesTopic) {
  // The valve has no pipes; help does not depend on them.
  TValveOnScheme scheme({}, {});
  gui::testing::Script().ClearCalls();
  scheme.Run([](QDialog& dialog) {
    Press(dialog, kadro::IdHelp);
    Press(dialog, gui::IdCancel);
  });
  // Exactly one help topic was opened: the valve's normal context.
  EXPECT_EQ(HelpTopics(), std::vector<long>{scheme.Valve->HelpContextNormal()});
}

}  // namespace
}  // namespace corvane::apparatus
