// The text dialog on real widgets, offscreen, opened as a double click on
// the text opens it.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/outside/draw/module.h"
#include "platform/outside/draw/text.h"
#include "platform/outside/draw/text_dialog.h"
#include "platform/gui/interaction.h"

namespace corvane::draw {
namespace {

template <class W>
W* Control(QDialog& dialog, int id) {
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (w->property("corvane.id").toInt() == id) return qobject_cast<W*>(w);
  }
  return nullptr;
}

// Opens the text's dialog, lets `fill` work on the shown widgets, then
// presses the button.
bool RunDialog(TComplexCirraText& text, const std::function<void(QDialog&)>& fill, int button) {
  gui::SetModalHook([&](QDialog& dialog) {
    fill(dialog);
    QTest::mouseClick(Control<QPushButton>(dialog, button), Qt::LeftButton);
  });
  const bool answer = text.Activate(nullptr, {0, 0}, nullptr);
  gui::SetModalHook({});
  return answer;
}

TEST(TextDialog, ShowsTheTextAndFontAndOkStoresWhatWasEntered) {
  ovista::TCirraDoc scheme;
  auto* text = new TComplexCirraText(&scheme, "first\r\nsecond", {10, 10}, 1);
  misc::TFontInfo font("Arial", 8, 0, 125);
  font.SetProperty(misc::FontStyle::Italic, true);
  text->SetFont(font);
  const bool ok = RunDialog(
      *text,
      [](QDialog& dialog) {
        auto* lines = Control<QPlainTextEdit>(dialog, IdTextEdit);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->toPlainText(), "first\nsecond");
        EXPECT_EQ(Control<QComboBox>(dialog, IdFaceCombo)->currentText(), "Arial");
        EXPECT_EQ(Control<QLineEdit>(dialog, IdSizeEdit)->text(), "8");
        EXPECT_EQ(Control<QLineEdit>(dialog, IdAngleEdit)->text(), "12");
        EXPECT_FALSE(Control<QCheckBox>(dialog, IdBoldCheck)->isChecked());
        EXPECT_TRUE(Control<QCheckBox>(dialog, IdItalicCheck)->isChecked());
        lines->setPlainText("p_in|\n= 3 bar");
        Control<QComboBox>(dialog, IdFaceCombo)->setEditText("Courier");
        Control<QLineEdit>(dialog, IdSizeEdit)->setText("12");
        Control<QLineEdit>(dialog, IdAngleEdit)->setText("90");
        QTest::mouseClick(Control<QCheckBox>(dialog, IdBoldCheck), Qt::LeftButton);
        QTest::mouseClick(Control<QCheckBox>(dialog, IdItalicCheck), Qt::LeftButton);
      },
      gui::IdOk);
  EXPECT_TRUE(ok);
  EXPECT_EQ(text->GetText(), "p_in|\r\n= 3 bar");
  misc::TFontInfo expected("Courier", 12, 0, 900);
  expected.Style = misc::FontStyle::Bold;
  EXPECT_EQ(text->GetFont(), expected);
  EXPECT_TRUE(scheme.IsDirty());
}

TEST(TextDialog, CancelKeepsTextAndFontAndAnUntouchedAngleKeepsItsTenths) {
  ovista::TCirraDoc scheme;
  auto* text = new TComplexCirraText(&scheme, "kept", {0, 0}, 1);
  const misc::TFontInfo font("Arial", 10, 700, 125);
  text->SetFont(font);
  const bool cancelled = RunDialog(
      *text,
      [](QDialog& dialog) {
        Control<QPlainTextEdit>(dialog, IdTextEdit)->setPlainText("changed");
        Control<QLineEdit>(dialog, IdSizeEdit)->setText("20");
      },
      gui::IdCancel);
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(text->GetText(), "kept");
  EXPECT_EQ(text->GetFont(), font);
  EXPECT_FALSE(scheme.IsDirty());

  // OK without changes: the text, and the 12.5 degrees, stay; a size that
  // is no number keeps the old size.
  const bool ok = RunDialog(
      *text, [](QDialog& dialog) { Control<QLineEdit>(dialog, IdSizeEdit)->setText("big"); }, gui::IdOk);
  EXPECT_TRUE(ok);
  EXPECT_EQ(text->GetText(), "kept");
  EXPECT_EQ(text->GetFont(), font);
}

TEST(DrawModule, HoldsTheToolCursorsAndTheTextDialog) {
  for (const int id : CursorIds) EXPECT_TRUE(DrawModule().LoadCursor(id).has_value()) << id;
  EXPECT_FALSE(DrawModule().LoadCursor(12423).has_value());
  EXPECT_NE(DrawModule().FindDialog("CirraTextDlg"), nullptr);
}

}  // namespace
}  // namespace corvane::draw
