// The dialog base and the status windows on real widgets, offscreen.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/gui/interaction.h"
#include "platform/gui/testing/print.h"
#include "platform/outside/kadro/base_dialog.h"
#include "platform/outside/kadro/status_dialog.h"

namespace corvane::kadro {
namespace {

using K = gui::TControlKind;
// An edit, OK (id 1, the default button), Cancel (id 2) and the five shared buttons, so that one
// template covers every button the tests click.
constexpr gui::TControlTemplate ButtonControls[] = {
    {3014, K::Edit, "", 10, 10, 60, 12, 0},
    {1, K::PushButton, "OK", 10, 40, 40, 14, gui::Style::DefaultButton},
    {2, K::PushButton, "Cancel", 55, 40, 40, 14, 0},
    {IdHelp, K::PushButton, "Help", 100, 40, 40, 14, 0},
    {IdSaveAs, K::PushButton, "Save as", 10, 60, 40, 14, 0},
    {IdPaste, K::PushButton, "Paste", 55, 60, 40, 14, 0},
    {IdDefault, K::PushButton, "Default", 100, 60, 40, 14, 0},
    {IdClearAll, K::PushButton, "Clear", 145, 60, 40, 14, 0},
};
constexpr gui::TDialogTemplate ButtonDialog{"Apparatus", 200, 80, "Helv", 8, ButtonControls};

// Built once by the lambda on first call, so every test dialog loads "TestDlg" from the same
// module, which lives until the program ends.
gui::TModule& TestModule() {
  static gui::TModule module = [] {
    gui::TModule m("test.dll");
    m.AddDialog("TestDlg", ButtonDialog);
    return m;
  }();
  return module;
}

// Records which override each button reached; OK is refused while Accept is
// false.
class TTestDialog : public TBaseDialog {
 public:
  // Loads the test template from the test module instead of Kadro's own.
  TTestDialog() : TBaseDialog(nullptr, "TestDlg", &TestModule()) {}
  void ClearAll() override { Seen.push_back("ClearAll"); }
  void Default() override { Seen.push_back("Default"); }
  void SaveAs() override { Seen.push_back("SaveAs"); }
  void Paste() override { Seen.push_back("Paste"); }
  void Help() override { Seen.push_back("Help"); }
  // Records the call and answers Accept, so a test can see whether OK asked and can make it
  // refuse.
  bool CanClose() override {
    Seen.push_back("CanClose");
    return Accept;
  }
  bool Accept = true;
  std::vector<std::string> Seen;
};

// Uses EXPECT rather than ASSERT because the helper returns a value; a missing or non-push button
// fails the test and passes null on.
QPushButton* Button(gui::TDialog& dialog, int id) {
  auto* button = qobject_cast<QPushButton*>(dialog.Item(id));
  EXPECT_NE(button, nullptr) << "button " << id;
  return button;
}

// Runs the dialog modally and clicks the buttons in turn inside the run.
int ClickModal(TTestDialog& dialog, std::vector<int> ids) {
  // The hook runs once the modal run is up, so the clicks happen inside Execute; without it
  // Execute would wait for a user.
  gui::SetModalHook([&](QDialog&) {
    for (int id : ids) QTest::mouseClick(Button(dialog, id), Qt::LeftButton);
  });
  const int answer = dialog.Execute();
  // Cleared so that later modal runs do not replay these clicks on a dialog that no longer exists.
  gui::SetModalHook({});
  return answer;
}

TEST(BaseDialog, EachSharedButtonReachesItsOverride) {
  struct Case {
    int id;
    const char* override_name;
  };
  const Case cases[] = {
      {IdHelp, "Help"},       {IdSaveAs, "SaveAs"},     {IdPaste, "Paste"},
      {IdDefault, "Default"}, {IdClearAll, "ClearAll"},
  };
  for (const Case& c : cases) {
    // A fresh dialog for each case, so Seen holds only the call made by that case's button.
    TTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    QTest::mouseClick(Button(dialog, c.id), Qt::LeftButton);
    EXPECT_EQ(dialog.Seen, std::vector<std::string>{c.override_name}) << c.id;
    // A shared button must leave the dialog open: its widget still exists after the click.
    EXPECT_NE(dialog.GetWidget(), nullptr) << "button " << c.id << " closed the dialog";
  }
}

TEST(BaseDialog, OkClosesOnlyWhenCanCloseAgrees) {
  TTestDialog refusing;
  refusing.Accept = false;
  // The refused OK leaves the run going; Cancel then ends it.
  EXPECT_EQ(ClickModal(refusing, {1, 2}), gui::IdCancel);
  // Only the refused OK asks; Cancel calls neither CanClose nor any override.
  EXPECT_EQ(refusing.Seen, std::vector<std::string>{"CanClose"});

  TTestDialog accepting;
  EXPECT_EQ(ClickModal(accepting, {1}), gui::IdOk);
  EXPECT_EQ(accepting.Seen, std::vector<std::string>{"CanClose"});
}

TEST(BaseDialog, CancelAsksNothingAndCallsNoOverride) {
  TTestDialog dialog;
  EXPECT_EQ(ClickModal(dialog, {2}), gui::IdCancel);
  EXPECT_TRUE(dialog.Seen.empty());
}

TEST(BaseDialog, BaseOperationsDoNothingAndPasteButtonCanBeHidden) {
  TBaseDialog dialog(nullptr, "TestDlg", &TestModule());
  ASSERT_TRUE(dialog.Create());
  // The base class's empty operations must not close the dialog or fail when clicked.
  for (int id : {IdHelp, IdSaveAs, IdPaste, IdDefault, IdClearAll}) {
    QTest::mouseClick(Button(dialog, id), Qt::LeftButton);
  }
  ASSERT_NE(dialog.GetWidget(), nullptr);
  QWidget* paste = dialog.Item(IdPaste);
  dialog.ShowPasteButton(false);
  // isVisibleTo judges the button against the dialog widget, so the check holds whether or not the
  // dialog is on screen.
  EXPECT_FALSE(paste->isVisibleTo(dialog.GetWidget()));
  dialog.ShowPasteButton(true);
  EXPECT_TRUE(paste->isVisibleTo(dialog.GetWidget()));

  // Kadro's "StatusDialog" template has only the status text control, so there is no Paste button
  // to find.
  TBaseDialog without_paste(nullptr, "StatusDialog", &KadroModule());
  ASSERT_TRUE(without_paste.Create());
  without_paste.ShowPasteButton(false);  // nothing to hide, nothing breaks
}

QString LabelText(gui::TDialog& dialog) {
  auto* label = qobject_cast<QLabel*>(dialog.Item(IdStatusText));
  EXPECT_NE(label, nullptr);
  // An empty string when the control is missing or not a label, so the comparison fails instead of
  // the test crashing.
  return label ? label->text() : QString();
}

TEST(StatusDialog, ShowsAndReplacesItsLineWithoutAParent) {
  // No module is given, so the dialog falls back to Kadro's own module.
  TStatusDialog status(nullptr, "StatusDialog", "Reading file from disk.....");
  EXPECT_EQ(status.GetProgressText(), "Reading file from disk.....");
  ASSERT_TRUE(status.Create());
  EXPECT_TRUE(status.IsWindowVisible());
  EXPECT_EQ(LabelText(status), "Reading file from disk.....");
  status.SetProgressText("Linking pipes");
  EXPECT_EQ(LabelText(status), "Linking pipes");
  status.CloseWindow(gui::IdOk);
  // After closing, the widget is gone and SetProgressText only stores the text.
  EXPECT_EQ(status.GetWidget(), nullptr);
  status.SetProgressText("after closing");  // kept, nothing shown
  EXPECT_EQ(status.GetProgressText(), "after closing");
}

TEST(ProgressDialog, ShowsTheCallersCaptionAndClampedPercent) {
  TProgressDialog progress(nullptr, "Reading file gtwh1997.cir from disk.....");
  ASSERT_TRUE(progress.Create());
  EXPECT_EQ(progress.GetCaption(), "Reading file gtwh1997.cir from disk.....");
  // Before any SetValue, SetupWindow shows the starting value 0.
  EXPECT_EQ(LabelText(progress), "0 %");
  struct Case {
    int set, shown;
  };
  // 140 is clamped to 100 and -5 to 0, and the label shows "100 %" and "0 %".
  const Case cases[] = {{33, 33}, {100, 100}, {140, 100}, {-5, 0}};
  for (const Case& c : cases) {
    progress.SetValue(c.set);
    EXPECT_EQ(progress.GetValue(), c.shown) << c.set;
    EXPECT_EQ(LabelText(progress), QString::number(c.shown) + " %") << c.set;
  }
}

}  // namespace
}  // namespace corvane::kadro
