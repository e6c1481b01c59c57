// The search and shift dialogs on real widgets, offscreen: what OK gives
// back, what Cancel leaves alone, and which texts are refused.

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "platform/gui/interaction.h"
#include "platform/gui/testing/script.h"
#include "platform/outside/stilo/stilo.h"

namespace corvane::stilo {
namespace {

using gui::testing::Script;

// Runs the dialog with `work` inside while it is shown; its answer.
int Drive(gui::TDialog& dialog, const std::function<void(gui::TDialog&)>& work) {
  const gui::TModalHook old = gui::SetModalHook([&](QDialog&) { work(dialog); });
  const int answer = dialog.Execute();
  gui::SetModalHook(old);
  return answer;
}

void Type(gui::TDialog& dialog, int id, const QString& text) {
  auto* edit = qobject_cast<QLineEdit*>(dialog.Item(id));
  ASSERT_NE(edit, nullptr) << id;
  edit->clear();
  QTest::keyClicks(edit, text);
}

void Click(gui::TDialog& dialog, int id) {
  QWidget* widget = dialog.Item(id);
  ASSERT_NE(widget, nullptr) << id;
  QTest::mouseClick(widget, Qt::LeftButton);
}

QString TextOf(gui::TDialog& dialog, int id) {
  auto* edit = qobject_cast<QLineEdit*>(dialog.Item(id));
  return edit ? edit->text() : QStringLiteral("<no edit>");
}

TEST(SearchDialog, ShowsTheRememberedSearchAndGivesBackTheNewOneOnlyOnOk) {
  int kind = 1;
  int number = 0;
  {
    TSearchDialog dialog(nullptr, "SearchDialog", kind, number);
    const int answer = Drive(dialog, [](gui::TDialog& d) {
      EXPECT_TRUE(qobject_cast<QRadioButton*>(d.Item(StiloId::ApparatusRadio))->isChecked());
      EXPECT_EQ(TextOf(d, StiloId::NumberEdit), "0");
      Click(d, StiloId::PipeRadio);
      Type(d, StiloId::NumberEdit, " -3 ");
      Click(d, gui::IdOk);
    });
    EXPECT_EQ(answer, gui::IdOk);
  }
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(number, -3);

  TSearchDialog again(nullptr, "SearchDialog", kind, number);
  Drive(again, [](gui::TDialog& d) {
    EXPECT_TRUE(qobject_cast<QRadioButton*>(d.Item(StiloId::PipeRadio))->isChecked());
    EXPECT_EQ(TextOf(d, StiloId::NumberEdit), "-3");
    Click(d, StiloId::ApparatusRadio);
    Type(d, StiloId::NumberEdit, "12");
    Click(d, gui::IdCancel);
  });
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(number, -3);
}

// Each text that is no whole number keeps the dialog open with a message;
// a whole number then closes it.
TEST(SearchAndShiftDialogs, RefuseTextsThatAreNoWholeNumbers) {
  for (const QString& bad : {QString(""), QString("1.5"), QString("7a"), QString("99999999999")}) {
    SCOPED_TRACE(bad.toStdString());
    int kind = 1;
    int number = 4;
    TSearchDialog search(nullptr, "SearchDialog", kind, number);
    Script().Reset();
    Script().Answer(gui::IdOk);
    const int answer = Drive(search, [&](gui::TDialog& d) {
      Type(d, StiloId::NumberEdit, bad);
      Click(d, gui::IdOk);
      Type(d, StiloId::NumberEdit, "5");
      Click(d, gui::IdOk);
    });
    EXPECT_EQ(answer, gui::IdOk);
    EXPECT_EQ(number, 5);
    ASSERT_EQ(Script().Calls().size(), 1u);
    EXPECT_EQ(Script().Calls()[0].Text, "The number must be a whole number.");

    int dx = 0;
    int dy = 0;
    TShiftDlg shift(nullptr, "ShiftDialog", dx, dy);
    Script().Reset();
    Script().Answer(gui::IdOk);
    Drive(shift, [&](gui::TDialog& d) {
      Type(d, StiloId::DxEdit, "30");
      Type(d, StiloId::DyEdit, bad);
      Click(d, gui::IdOk);
      Click(d, gui::IdCancel);
    });
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    ASSERT_EQ(Script().Calls().size(), 1u);
    EXPECT_EQ(Script().Calls()[0].Text, "The distance down must be a whole number.");
  }
}

TEST(ShiftDialog, GivesBackBothDistancesOnOk) {
  int dx = 5;
  int dy = 0;
  TShiftDlg dialog(nullptr, "ShiftDialog", dx, dy);
  const int answer = Drive(dialog, [](gui::TDialog& d) {
    EXPECT_EQ(TextOf(d, StiloId::DxEdit), "5");
    Type(d, StiloId::DxEdit, "-40");
    Type(d, StiloId::DyEdit, "120");
    Click(d, gui::IdOk);
  });
  EXPECT_EQ(answer, gui::IdOk);
  EXPECT_EQ(dx, -40);
  EXPECT_EQ(dy, 120);
}

}  // namespace
}  // namespace corvane::stilo
