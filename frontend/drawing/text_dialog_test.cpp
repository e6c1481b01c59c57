// The text dialog on real widgets, offscreen: what it shows, what OK,
// Cancel, Default and Help do, and how it reads its numbers.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "frontend/drawing/module.h"
#include "frontend/drawing/style_controls.h"
#include "frontend/drawing/text_dialog.h"
#include "frontend/drawing/test_fixture.h"
#include "frontend/drawing/text_shape.h"
#include "platform/gui/interaction.h"
#include "platform/gui/testing/print.h"
#include "platform/gui/testing/script.h"

namespace corvane::drawing::text_dialog_test {
namespace {

using gui::testing::Script;

using testing::Control;

// Opens the shape's dialog, lets `work` use the shown widgets, then
// presses the button; what Activate answered.
bool RunDialog(TTextDoc& text, const std::function<void(QDialog&)>& work, int button) {
  // The hook runs when the dialog is shown modally. Clicking `button` inside it closes the dialog.
  gui::SetModalHook([&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Text properties");
    work(dialog);
    QTest::mouseClick(Control<QPushButton>(dialog, button), Qt::LeftButton);
  });
  // There is no parent window. Activate answers true only when the dialog ended with OK.
  const bool answer = text.Activate(nullptr);
  // The hook is cleared so that no later modal dialog runs this test's work.
  gui::SetModalHook({});
  return answer;
}

// Counts the shape's update hints.
struct THints : ovista::TCirraView {
  // The base constructor ties this view to the document, so every hint the shape sends reaches
  // IsChanged.
  explicit THints(ovista::TCirraDoc& doc) : ovista::TCirraView(doc, 99) {}
  void IsChanged(int hint) override { Got.push_back(hint); }
  std::vector<int> Got;
};

class TextDialog : public ::testing::Test {
 protected:
  TextDialog() {
    // The library's module is set up before any dialog loads its template from it.
    GetDrawModule();
    Text = new TTextDoc(&Picture, 0);
  }
  ovista::TCirraDoc Picture;
  TTextDoc* Text;
};

TEST_F(TextDialog, ShowsTheShapeAndOkStoresTheControls) {
  misc::TFontInfo font{"Times New Roman", 12, 0, 450};
  font.SetProperty(misc::FontStyle::Italic, true);
  Text->SetFont(font);
  Text->SetText("p_in|\r\n= 3 bar");
  Text->Color = gui::RGB(0, 0, 128);  // dark blue, entry 4
  THints hints(*Text);
  const bool ok = RunDialog(
      *Text,
      [](QDialog& dialog) {
        auto* text = Control<QPlainTextEdit>(dialog, TextDlgId::Text);
        ASSERT_NE(text, nullptr);
        // The edit shows "\r\n" as "\n". The text read back on OK has "\r\n" again, as the
        // whitespace test checks.
        EXPECT_EQ(text->toPlainText(), "p_in|\n= 3 bar");
        EXPECT_EQ(Control<QComboBox>(dialog, TextDlgId::Face)->currentText(), "Times New Roman");
        EXPECT_EQ(Control<QComboBox>(dialog, TextDlgId::Face)->itemText(0), "<default>");
        EXPECT_EQ(Control<QLineEdit>(dialog, TextDlgId::Size)->text(), "12");
        EXPECT_EQ(Control<QLineEdit>(dialog, TextDlgId::Angle)->text(), "45");
        EXPECT_FALSE(Control<QCheckBox>(dialog, TextDlgId::Bold)->isChecked());
        EXPECT_TRUE(Control<QCheckBox>(dialog, TextDlgId::Italic)->isChecked());
        EXPECT_FALSE(Control<QCheckBox>(dialog, TextDlgId::Underline)->isChecked());
        EXPECT_EQ(Control<QComboBox>(dialog, TextDlgId::Color)->currentIndex(), 4);
        EXPECT_EQ(Control<QComboBox>(dialog, TextDlgId::Color)->count(), 16);
        EXPECT_TRUE(Control<QCheckBox>(dialog, TextDlgId::Frame)->isHidden());

        text->setPlainText("m^3|/s");
        // LeadingNumber reads "10.9pt" as 10 and "-90" as -90, which the font stores as -900
        // tenths.
        Control<QLineEdit>(dialog, TextDlgId::Size)->setText("10.9pt");
        Control<QLineEdit>(dialog, TextDlgId::Angle)->setText("-90");
        QTest::mouseClick(Control<QCheckBox>(dialog, TextDlgId::Bold), Qt::LeftButton);
        // These clicks turn Bold and Underline on. Italic was already on, so all three styles end
        // up set.
        QTest::mouseClick(Control<QCheckBox>(dialog, TextDlgId::Underline), Qt::LeftButton);
        // Entry 9 is stored as RGB(255, 0, 0).
        Control<QComboBox>(dialog, TextDlgId::Color)->setCurrentIndex(9);
      },
      gui::IdOk);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Text->GetText(), "m^3|/s");
  misc::TFontInfo expected{"Times New Roman", 10, 0, -900};
  expected.Style = misc::FontStyle::Bold | misc::FontStyle::Italic | misc::FontStyle::Underline;
  EXPECT_EQ(Text->GetFont(), expected);
  EXPECT_EQ(Text->Color, gui::RGB(255, 0, 0));
  // The text notified; the font and colour changed in place, and the
  // views are told to update, by the dialog and then by Activate.
  EXPECT_EQ(hints.Got, (std::vector<int>{TextChangedHint, 1, 0}));
  // The new text has visible characters, so NoContent is not set.
  EXPECT_FALSE(Text->HasFlag(ovista::DocFlag::NoContent));
}

TEST_F(TextDialog, CancelLeavesTheShapeAsItWas) {
  const misc::TFontInfo font{"Arial", 9, 0, 100};
  Text->SetFont(font);
  Text->Color = gui::RGB(0, 128, 0);
  const bool ok = RunDialog(
      *Text,
      [](QDialog& dialog) {
        Control<QPlainTextEdit>(dialog, TextDlgId::Text)->setPlainText("changed");
        Control<QLineEdit>(dialog, TextDlgId::Size)->setText("30");
        Control<QComboBox>(dialog, TextDlgId::Color)->setCurrentIndex(0);
      },
      gui::IdCancel);
  // With Cancel, GetDataFromDialog never runs, so every edit made in the dialog is dropped.
  EXPECT_FALSE(ok);
  // "Text" is what a new TTextDoc holds.
  EXPECT_EQ(Text->GetText(), "Text");
  EXPECT_EQ(Text->GetFont(), font);
  EXPECT_EQ(Text->Color, gui::RGB(0, 128, 0));
}

TEST_F(TextDialog, DefaultFillsTheControlsAndOnlyOkStoresThem) {
  misc::TFontInfo font{"Courier", 20, 0, 300};
  font.SetProperty(misc::FontStyle::Bold, true);
  Text->SetFont(font);
  Text->Color = gui::RGB(255, 255, 0);
  // Cancel runs first, so the OK run starts from the shape's original values.
  for (const int button : {gui::IdCancel, gui::IdOk}) {
    RunDialog(
        *Text,
        [](QDialog& dialog) {
          QTest::mouseClick(Control<QPushButton>(dialog, kadro::IdDefault), Qt::LeftButton);
          EXPECT_EQ(Control<QLineEdit>(dialog, TextDlgId::Size)->text(), "8");
          EXPECT_EQ(Control<QLineEdit>(dialog, TextDlgId::Angle)->text(), "0");
          EXPECT_FALSE(Control<QCheckBox>(dialog, TextDlgId::Bold)->isChecked());
          EXPECT_EQ(Control<QComboBox>(dialog, TextDlgId::Color)->currentIndex(), 0);
        },
        button);
    EXPECT_EQ(Text->GetFont().Size, button == gui::IdOk ? 8 : 20) << button;
    EXPECT_EQ(Text->Color, button == gui::IdOk ? gui::RGB(0, 0, 0) : gui::RGB(255, 255, 0)) << button;
  }
  // These values come from the OK run, where Default set angle 0 and unchecked every style.
  EXPECT_EQ(Text->GetFont().Angle, 0);
  EXPECT_EQ(Text->GetFont().Style, 0);
}

TEST_F(TextDialog, TheDefaultEntryClearsTheMarkerAndAMarkedFontShowsIt) {
  misc::TFontInfo font{"Symbol", 8};
  font.Marker = 1;
  Text->SetFont(font);
  // With Marker set, the face combo shows "<default>". OK then stores that entry, which clears the
  // Marker but keeps FaceName "Symbol".
  RunDialog(
      *Text,
      [](QDialog& dialog) { EXPECT_EQ(Control<QComboBox>(dialog, TextDlgId::Face)->currentText(), "<default>"); },
      gui::IdOk);
  EXPECT_EQ(Text->GetFont().Marker, 0);
  EXPECT_EQ(Text->GetFont().FaceName, "Symbol");
}

TEST_F(TextDialog, AColourOutsideTheSixteenStaysUnlessOneIsChosen) {
  Text->Color = gui::RGB(1, 2, 3);
  RunDialog(
      *Text,
      [](QDialog& dialog) { EXPECT_EQ(Control<QComboBox>(dialog, TextDlgId::Color)->currentIndex(), -1); },
      gui::IdOk);
  EXPECT_EQ(Text->Color, gui::RGB(1, 2, 3));
}

TEST_F(TextDialog, ATextWithNothingVisibleMarksTheNodeUnlessItKeepsItsOwnMenus) {
  // Each pass makes a fresh shape, so the NoContent flag from the first pass cannot carry into the
  // second.
  for (const bool ownMenus : {false, true}) {
    auto* text = new TTextDoc(&Picture, 0);
    if (ownMenus) text->SetFlag(ovista::DocFlag::OwnMenus);
    RunDialog(
        *text, [](QDialog& dialog) { Control<QPlainTextEdit>(dialog, TextDlgId::Text)->setPlainText(" \t\n "); },
        gui::IdOk);
    EXPECT_EQ(text->GetText(), " \t\r\n ");  // stored unchanged
    EXPECT_EQ(text->HasFlag(ovista::DocFlag::NoContent), !ownMenus);
  }
}

TEST_F(TextDialog, HelpOpensTheTextPropertiesTopic) {
  // Calls are cleared before and after so that only this test's Help call is counted.
  Script().ClearCalls();
  RunDialog(
      *Text, [](QDialog& dialog) { QTest::mouseClick(Control<QPushButton>(dialog, kadro::IdHelp), Qt::LeftButton); },
      gui::IdCancel);
  ASSERT_EQ(Script().Calls().size(), 1u);
  const auto& call = Script().Calls()[0];
  EXPECT_EQ(call.Kind, gui::TScriptedInteraction::TCallKind::Help);
  EXPECT_EQ(call.Style, gui::Help::Context);
  // 101 is TextPropertiesHelpContext.
  EXPECT_EQ(call.Data, 101);
  Script().ClearCalls();
}

TEST(TextDialogNumbers, TheEditsAreReadAsLeadingDecimalNumbersCutTowardZero) {
  struct Case {
    const char* text;
    int value;
  };
  // ".5" cuts to 0, "0x10" matches only its leading "0", and "inf" and "nan" are not matched by
  // the number pattern at all.
  const Case cases[] = {
      {"12", 12},        {"12.9", 12},     {"-3.7", -3},   {" 7x", 7},     {"+5", 5},
      {"abc", 0},        {"", 0},          {".5", 0},      {"1.5e1", 15},  {"1e3", 1000},
      {"123456789", 12345678},  // eight characters are read
      {"1e99", 99999999},       // no wider than eight digits
      {"-1e99", -99999999},     {"inf", 0}, {"nan", 0},   {"0x10", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(LeadingNumber(QString::fromLatin1(c.text), 8), c.value) << c.text;
}

}  // namespace
}  // namespace corvane::drawing::text_dialog_test
