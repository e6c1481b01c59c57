// "EditLegendDlg" and "EditPipeLegendDlg" on real widgets, offscreen.

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "platform/gui/interaction.h"
#include "platform/gui/testing/script.h"
#include "platform/outside/nerida/results.h"
#include "frontend/resultview/legend.h"
#include "frontend/resultview/legend_dialogs.h"
#include "frontend/resultview/module.h"
#include "frontend/resultview/test_support.h"

namespace corvane::resultview {
namespace {

using testing::Control;
using testing::Lines;

// The fourteen descriptions the dialog lists, from the first pipe value on, so row 3 is Pressure
// (303) and row 4 is Temperature (304).
const QStringList kPipeValues{"Mass flow",
                              "Molar flow",
                              "Volume flow",
                              "Pressure",
                              "Temperature",
                              "Specific enthalpy",
                              "Specific entropy",
                              "Specific exergy",
                              "Exergy flow",
                              "Vapour quality",
                              "Energy flow",
                              "Height difference",
                              "Pressure difference by height",
                              "Pressure loss by flow resistance"};

// The hook runs the test's work on the dialog when it is shown modally. It is then removed so
// later Activate calls run no stale work. The result is true only when OK closed the dialog.
bool Activate(TLegend& legend, const std::function<void(QDialog&)>& work) {
  gui::SetModalHook([&](QDialog& dialog) { work(dialog); });
  const bool ok = legend.Activate(nullptr, {0, 0}, nullptr);
  gui::SetModalHook({});
  return ok;
}

void Press(QDialog& dialog, int id) { QTest::mouseClick(Control<QPushButton>(dialog, id), Qt::LeftButton); }

// Types into an edit and leaves it, as the user does.
void Type(QDialog& dialog, int id, const QString& text) {
  // Only the edit's focus-out notification stores its text into the current symbol, so setText
  // alone would change nothing.
  auto* edit = Control<QLineEdit>(dialog, id);
  edit->setText(text);
  QFocusEvent lost(QEvent::FocusOut);
  QApplication::sendEvent(edit, &lost);
}

// findText gives -1 when no entry matches exactly, which leaves the combo with no selection.
void Pick(QDialog& dialog, int id, const QString& text) {
  auto* combo = Control<QComboBox>(dialog, id);
  combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
}

TEST(EditLegendDialog, EditsSymbolAndDescriptionAndOkKeepsTheOtherCodes) {
  testing::TFakeSystem system;
  auto* legend = new TLegend(&system, {0, 0}, 10, 1);
  legend->Show();
  legend->RegistrateShownResult(303);
  legend->RegistrateShownResult(471);  // an apparatus box's code
  // Marked clean here so that the dirty checks below see only the dialog's effect.
  system.SetClean();

  // Both runs select Pressure and type the same new symbol and description, so the two runs differ
  // only in the button pressed.
  const auto edit = [](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Legend");
    auto* list = Control<QListWidget>(dialog, LegendIds::Parameters);
    EXPECT_EQ(Lines(list), kPipeValues);
    list->setCurrentRow(3);
    EXPECT_EQ(Control<QLineEdit>(dialog, LegendIds::Symbol)->text(), "p");
    EXPECT_EQ(Control<QLineEdit>(dialog, LegendIds::Description)->text(), "Pressure");
    Type(dialog, LegendIds::Symbol, "p_out|");
    Type(dialog, LegendIds::Description, "Pressure at the exit");
  };
  // Cancel drops the work table, so the legend keeps "p" and "Pressure" and the document stays
  // clean.
  EXPECT_FALSE(Activate(*legend, [&](QDialog& dialog) {
    edit(dialog);
    Press(dialog, gui::IdCancel);
  }));
  EXPECT_EQ(legend->GetSymbolOf(303)->symbol, "p");
  EXPECT_EQ(legend->GetSymbolOf(303)->description, "Pressure");
  EXPECT_FALSE(system.IsDirty());

  EXPECT_TRUE(Activate(*legend, [&](QDialog& dialog) {
    edit(dialog);
    Press(dialog, gui::IdOk);
  }));
  EXPECT_TRUE(system.IsDirty());
  EXPECT_TRUE(legend->Changed);
  // The apparatus code that the list does not offer keeps its symbol and
  // its use.
  mensa::TSymbol* pressure = nullptr;
  mensa::TSymbol* power = nullptr;
  ASSERT_TRUE(legend->Symbols().SymbolOf(303, pressure));
  ASSERT_TRUE(legend->Symbols().SymbolOf(471, power));
  EXPECT_EQ(pressure->symbol, "p_out|");
  EXPECT_EQ(pressure->useCount, 1);
  EXPECT_EQ(power->useCount, 1);
  // Line order survives the table replacement.
  EXPECT_EQ(legend->LineCodes(), (std::vector<int>{303, 471}));
  TCanvasStatus status;
  // Drawing rebuilds the line texts from the saved symbols, which the checks below read. The
  // symbol's own "|" is followed by the separator, and "bar" still comes from the unit table.
  testing::Recorded(*legend, status);
  EXPECT_EQ(legend->Line(303)->GetText(), "p_out|| = Pressure at the exit| [bar|]");
  EXPECT_EQ(legend->Line(471)->GetText(), "P| = Power");
}

// Dark pixels inside the preview's frame.
int Ink(const QImage& preview) {
  int ink = 0;
  for (int y = 2; y < preview.height() - 3; ++y)
    for (int x = 2; x < preview.width() - 3; ++x)
      if (qGray(preview.pixel(x, y)) < 128) ++ink;
  return ink;
}

TEST(EditLegendDialog, ThePreviewShowsTheChosenSymbolOnlyWhenTheLegendListsIt) {
  testing::TFakeSystem system;
  auto* legend = new TLegend(&system, {0, 0}, 10, 1);
  // 304 (Temperature) has a line; 301 (Molar flow) gets only a work symbol from the dialog.
  legend->RegistrateShownResult(304);
  const nerida::TPipeResult descriptions;
  TEditLegend dialog(nullptr, "EditLegendDlg", legend, &descriptions);
  std::vector<int> ink;
  gui::SetModalHook([&](QDialog& shown) {
    // No row is picked yet, so only the frame is drawn.
    ink.push_back(Ink(dialog.Preview()));
    auto* list = Control<QListWidget>(shown, LegendIds::Parameters);
    list->setCurrentRow(4);  // Temperature: listed
    ink.push_back(Ink(dialog.Preview()));
    // The preview raises the use count for drawing, but the legend has no line for this code, so
    // nothing is printed.
    list->setCurrentRow(1);  // Molar flow: no line
    ink.push_back(Ink(dialog.Preview()));
    Press(shown, gui::IdCancel);
  });
  EXPECT_EQ(dialog.Execute(), gui::IdCancel);
  gui::SetModalHook({});
  ASSERT_EQ(ink.size(), 3u);
  EXPECT_EQ(ink[0], 0);
  EXPECT_GT(ink[1], 20);
  EXPECT_EQ(ink[2], 0);
  // Drawing the preview left the use count as it was.
  EXPECT_EQ(legend->GetSymbolOf(304)->useCount, 1);
}

TEST(EditPipeLegendDialog, ChoosesTheFourDefaultsWithNoneAndKeepsUnmatchedOnes) {
  testing::TFakeSystem system;
  auto* legend = new TPipeLegend(&system, {0, 0}, 10, 1);
  // A new pipe legend starts with 303, 304, 305, 300, shown as Pressure, Temperature, Specific
  // enthalpy and Mass flow.
  EXPECT_TRUE(Activate(*legend, [](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Pipe Legend");
    const QString shown[] = {"Pressure", "Temperature", "Specific enthalpy", "Mass flow"};
    for (int i = 0; i < 4; ++i) {
      auto* combo = Control<QComboBox>(dialog, LegendIds::UpperLeft + i);
      EXPECT_EQ(combo->currentText(), shown[i]);
      // 15 entries: "None" and the fourteen pipe values.
      ASSERT_EQ(combo->count(), 15);
      EXPECT_EQ(combo->itemText(0), "None");
    }
    Pick(dialog, LegendIds::UpperRight, "None");
    // The empty text matches nothing, so lower left keeps 305.
    Control<QComboBox>(dialog, LegendIds::LowerLeft)->setCurrentIndex(-1);  // no text: no match
    Pick(dialog, LegendIds::LowerRight, "Specific entropy");
    Press(dialog, gui::IdOk);
  }));
  EXPECT_EQ(legend->Defaults(), (std::array<int, 4>{303, -2, 305, 306}));
  // -2 gets a line that prints nothing, and 300 loses its only use, so its line goes.
  EXPECT_EQ(legend->LineCodes(), (std::vector<int>{303, -2, 305, 306}));
  EXPECT_EQ(legend->GetSymbolOf(306)->useCount, 1);
  EXPECT_TRUE(system.IsDirty());
  TCanvasStatus status;
  testing::Recorded(*legend, status);
  EXPECT_EQ(legend->Sample(1).GetText(), "");
  EXPECT_EQ(legend->Sample(3).GetText(), "s");

  // "Default" puts back the four standard values; Cancel stores nothing.
  system.SetClean();
  // Default changes only the combos, and Cancel never reads them, so the defaults and the clean
  // state stay.
  EXPECT_FALSE(Activate(*legend, [](QDialog& dialog) {
    Press(dialog, kadro::IdDefault);
    EXPECT_EQ(Control<QComboBox>(dialog, LegendIds::UpperRight)->currentText(), "Temperature");
    Press(dialog, gui::IdCancel);
  }));
  EXPECT_EQ(legend->Defaults(), (std::array<int, 4>{303, -2, 305, 306}));
  EXPECT_FALSE(system.IsDirty());
  // Cleared so that only this run's interactions are counted.
  gui::testing::Script().ClearCalls();
  EXPECT_TRUE(Activate(*legend, [](QDialog& dialog) {
    Press(dialog, kadro::IdHelp);
    Press(dialog, kadro::IdDefault);
    Press(dialog, gui::IdOk);
  }));
  const auto& calls = gui::testing::Script().Calls();
  // Help records the one call with context 96; Default and OK record none.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Kind, gui::TScriptedInteraction::TCallKind::Help);
  EXPECT_EQ(calls[0].Data, 96);
  EXPECT_EQ(legend->Defaults(), (std::array<int, 4>{303, 304, 305, 300}));
  EXPECT_EQ(legend->LineCodes(), (std::vector<int>{303, 304, 305, 300}));
}

}  // namespace
}  // namespace corvane::resultview
