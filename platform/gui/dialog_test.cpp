// A dialog built from a template table, driven through its real widgets.

#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"
#include "platform/gui/interaction.h"
#include "platform/gui/testing/print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace corvane::gui {
namespace {

using K = TControlKind;
// Each entry gives id, kind, text, x, y, cx, cy and styles. 3063 and 3062 form one radio group and
// 3064 starts another. Edit 12301 comes right before up-down 12302 and becomes its buddy, and 3045
// starts hidden.
constexpr TControlTemplate ListControls[] = {
    {3014, K::Edit, "", 10, 10, 40, 12, 0},
    {3020, K::CheckBox, "&Average", 10, 26, 60, 10, 0},
    {3063, K::RadioButton, "&Relative", 10, 40, 60, 10, Style::Group},
    {3062, K::RadioButton, "&Absolute", 10, 52, 60, 10, 0},
    {3064, K::RadioButton, "&Other group", 10, 64, 60, 10, Style::Group},
    {3011, K::ListBox, "", 80, 10, 60, 60, Style::Sorted},
    {3030, K::ListBox, "", 150, 10, 60, 60, Style::MultipleSel},
    {3040, K::ComboBox, "", 80, 74, 80, 60, Style::DropDownList},
    {810, K::ScrollBar, "", 220, 10, 9, 60, Style::Vertical},
    {12301, K::Edit, "", 10, 80, 24, 12, 0},
    {12302, K::UpDown, "", 34, 80, 10, 12, 0},
    {3045, K::Static, "kJ/kg", 10, 96, 30, 8, Style::Hidden},
    {1, K::PushButton, "OK", 150, 100, 40, 14, Style::DefaultButton},
    {2, K::PushButton, "Cancel", 195, 100, 40, 14, 0},
};
// Caption, width and height in dialog units, font name and point size, then the controls.
constexpr TDialogTemplate ListDialog{"Compositions", 240, 120, "Helv", 9, ListControls};

TModule& TestModule() {
  // Built once on first use; later tests add their own templates to this same module.
  static TModule module = [] {
    TModule m("test.dll");
    m.AddDialog("COMPOSITIONINPUTDLG", ListDialog);
    return m;
  }();
  return module;
}

// The base answers every notification of the list 3011 and refuses OK
// while Accept is false; the derived dialog answers double clicks of 3011
// itself, ahead of the base.
class TBaseListDialog : public TDialog {
 public:
  // The control objects bind by id when the dialog is created. Edit takes a limit of 10 and Width
  // a limit of 4.
  explicit TBaseListDialog(TResId id) : TDialog(nullptr, std::move(id), &TestModule()) {
    Edit = new TEdit(this, 3014, 10);
    Average = new TCheckButton(this, 3020);
    Relative = new TOptionButton(this, 3063);
    Absolute = new TOptionButton(this, 3062);
    Sorted = new TItemList(this, 3011);
    Multi = new TItemList(this, 3030);
    Choice = new TComboBox(this, 3040);
    Bar = new TScrollBar(this, 810);
    Width = new TEdit(this, 12301, 4);
    Spin = new TUpDown(this, 12302);
  }
  // Runs on every creation, so SetupCalls shows how many times the widgets were built.
  void SetupWindow() override {
    TDialog::SetupWindow();
    Choice->AddString("Standard Air");
    Choice->AddString("Standard Natural Gas");
    Bar->SetRange(0, 15);
    Spin->SetRange(0, 25);
    Spin->SetPos(1);
    SetupCalls++;
  }
  // OK is refused while Accept is false, on top of whatever the base CanClose requires.
  bool CanClose() override { return Accept && TDialog::CanClose(); }

  void ListMsg(int code) { Seen.push_back("base " + std::to_string(code)); }
  void ChoiceMsg() { Seen.push_back("choice " + std::to_string(Choice->GetSelIndex())); }
  void BarMsg(int code) { Seen.push_back("bar " + std::to_string(code) + " at " + std::to_string(Bar->GetPosition())); }
  void SpinMsg(int code) { Seen.push_back("spin " + std::to_string(code) + " at " + std::to_string(Spin->GetPos())); }
  void EditLost() { Seen.push_back("edit lost focus"); }

  static const TResponseTable ResponseTable;
  const TResponseTable& Table() const override { return ResponseTable; }

  TEdit* Edit;
  TCheckButton* Average;
  TOptionButton* Relative;
  TOptionButton* Absolute;
  TItemList* Sorted;
  TItemList* Multi;
  TComboBox* Choice;
  TScrollBar* Bar;
  TEdit* Width;
  TUpDown* Spin;
  bool Accept = true;
  int SetupCalls = 0;
  std::vector<std::string> Seen;
};

// OnNotifyCode hands the handler the notification code; OnNotify answers only the one code it
// names.
const TResponseTable TBaseListDialog::ResponseTable{
    &TDialog::ResponseTable,
    {
        OnNotifyCode(3011, &TBaseListDialog::ListMsg),
        OnNotify(3040, Notify::SelChange, &TBaseListDialog::ChoiceMsg),
        OnNotifyCode(810, &TBaseListDialog::BarMsg),
        OnNotifyCode(12302, &TBaseListDialog::SpinMsg),
        OnNotify(3014, Notify::EditKillFocus, &TBaseListDialog::EditLost),
    }};

class TDerivedListDialog : public TBaseListDialog {
 public:
  using TBaseListDialog::TBaseListDialog;
  void DoubleClick() { Seen.push_back("derived double click"); }
  static const TResponseTable ResponseTable;
  const TResponseTable& Table() const override { return ResponseTable; }
};

// This entry is searched before the base table, so double clicks on 3011 never reach ListMsg.
const TResponseTable TDerivedListDialog::ResponseTable{
    &TBaseListDialog::ResponseTable,
    {OnNotify(3011, Notify::DoubleClick, &TDerivedListDialog::DoubleClick)}};

// Runs the dialog modally; the test drives it from inside the hook.
template <class Drive>
int ExecuteWith(TDialog& dialog, Drive drive) {
  // The hook receives the shown dialog and drives it; clearing it afterwards leaves later tests
  // without a hook.
  SetModalHook([&](QDialog& shown) { drive(shown); });
  const int answer = dialog.Execute();
  SetModalHook({});
  return answer;
}

template <class W>
W* Widget(TDialog& dialog, int id) {
  // EXPECT rather than ASSERT, so a missing control is reported and the test goes on with null.
  auto* widget = qobject_cast<W*>(dialog.Item(id));
  EXPECT_NE(widget, nullptr) << "control " << id;
  return widget;
}

TEST(Dialog, TemplateIsFoundByNameWithCaseIgnoredAndBuildsEveryControl) {
  // Names match whatever their case; 27301 was never registered.
  EXPECT_EQ(TestModule().FindDialog("CompositionInputDlg"), &ListDialog);
  EXPECT_EQ(TestModule().FindDialog("compositioninputdlg"), &ListDialog);
  EXPECT_EQ(TestModule().FindDialog("OtherDlg"), nullptr);
  EXPECT_EQ(TestModule().FindDialog(27301), nullptr);

  // With no template, Create answers false and Execute answers -1.
  TBaseListDialog missing("OtherDlg");
  EXPECT_FALSE(missing.Create());
  EXPECT_EQ(missing.Execute(), -1);

  TBaseListDialog dialog("CompositionInputDlg");
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(dialog.SetupCalls, 1);
  EXPECT_EQ(dialog.GetCaption(), "Compositions");
  for (const TControlTemplate& control : ListControls) {
    EXPECT_NE(dialog.Item(control.Id), nullptr) << control.Id;
  }
  EXPECT_EQ(dialog.Item(9999), nullptr);
  // isVisibleTo checks the hidden style relative to the dialog, whether or not the dialog is on
  // screen.
  EXPECT_FALSE(dialog.Item(3045)->isVisibleTo(dialog.GetWidget()));
  // Dialog units: a quarter of the average character across, an eighth of
  // the line height down.
  const QSize units = dialog.BaseUnits();
  EXPECT_EQ(dialog.Item(3011)->geometry(),
            QRect(80 * units.width() / 4, 10 * units.height() / 8, 60 * units.width() / 4,
                  60 * units.height() / 8));
}

TEST(Dialog, EditKeepsToItsTextLimitAndReportsLosingTheFocus) {
  TBaseListDialog dialog("COMPOSITIONINPUTDLG");
  ASSERT_TRUE(dialog.Create());
  QLineEdit* edit = Widget<QLineEdit>(dialog, 3014);
  // A limit of 10 counts the terminator: nine characters fit.
  QTest::keyClicks(edit, "123456789012");
  EXPECT_EQ(dialog.Edit->GetText(), "123456789");
  EXPECT_EQ(dialog.Edit->GetMaxLength(), 9);
  dialog.Edit->SetText("42");
  EXPECT_EQ(edit->text(), "42");

  // A FocusOut event reaches TFocusWatch as EditKillFocus, which the table sends to EditLost.
  QFocusEvent lost(QEvent::FocusOut);
  QApplication::sendEvent(edit, &lost);
  EXPECT_EQ(dialog.Seen, std::vector<std::string>{"edit lost focus"});
}

TEST(Dialog, CheckBoxesAndRadioGroupsKeepTheirStates) {
  TBaseListDialog dialog("CompositionInputDlg");
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(dialog.Average->GetCheck(), Unchecked);
  QTest::mouseClick(Widget<QCheckBox>(dialog, 3020), Qt::LeftButton);
  EXPECT_EQ(dialog.Average->GetCheck(), Checked);

  dialog.Relative->Check();
  auto* other = Widget<QRadioButton>(dialog, 3064);
  // Setting the other group's button from code leaves Relative checked, because each group is
  // exclusive only within itself.
  other->setChecked(true);  // a button of another group leaves this one alone
  EXPECT_EQ(dialog.Relative->GetCheck(), Checked);
  // Clicking Absolute unchecks Relative through their shared QButtonGroup.
  QTest::mouseClick(Widget<QRadioButton>(dialog, 3062), Qt::LeftButton);
  EXPECT_EQ(dialog.Absolute->GetCheck(), Checked);
  EXPECT_EQ(dialog.Relative->GetCheck(), Unchecked);
  EXPECT_TRUE(other->isChecked());
}

TEST(Dialog, SortedListPlacesLinesInOrderAndFindsThemWithCaseIgnored) {
  TBaseListDialog dialog("CompositionInputDlg");
  ASSERT_TRUE(dialog.Create());
  TItemList& list = *dialog.Sorted;
  // The sorted result ignores case: AR, CO, co2, h2o, N2.
  for (const char* line : {"N2", "co2", "AR", "CO", "h2o"}) list.AddString(line);
  std::vector<QString> lines;
  for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetString(i));
  EXPECT_EQ(lines, (std::vector<QString>{"AR", "CO", "co2", "h2o", "N2"}));

  struct Case {
    const char* text;
    int start;
    int exact;
    int prefix;
  } cases[] = {
      {"CO2", -1, 2, 2}, {"co", -1, 1, 1}, {"co", 1, 1, 2},  // the search starts after start
      {"H2O", 3, 3, 3},                                      // and wraps round to it
      {"C", -1, -1, 1},  {"XE", -1, -1, -1},
  };
  // Tracing {"co", 1}: the search starts at index 2. co2 is a prefix match there, but the first
  // exact match is CO at index 1, reached by wrapping. For {"C", -1}, nothing matches exactly and
  // the first prefix match is CO at index 1.
  for (const Case& c : cases) {
    EXPECT_EQ(list.FindExactString(c.text, c.start), c.exact) << c.text << " after " << c.start;
    EXPECT_EQ(list.FindString(c.text, c.start), c.prefix) << c.text << " after " << c.start;
  }

  // Changes made by the program send nothing; only the user's do.
  list.SetSelIndex(2);
  EXPECT_EQ(list.GetSelIndex(), 2);
  // DeleteString returns the count left, 4, and returns -1 for an index past the end.
  EXPECT_EQ(list.DeleteString(0), 4);
  EXPECT_EQ(list.DeleteString(7), -1);
  EXPECT_TRUE(dialog.Seen.empty());
}

TEST(Dialog, MultipleSelectionListTogglesLinesAndReportsTheUsersClicks) {
  TBaseListDialog dialog("CompositionInputDlg");
  ASSERT_TRUE(dialog.Create());
  TItemList& list = *dialog.Multi;
  for (const char* line : {"CH4", "C2H6", "C3H8", "N2"}) list.AddString(line);
  list.SetSel(0, true);
  list.SetSel(2, true);
  EXPECT_EQ(list.GetSelIndexes(), (std::vector<int>{0, 2}));
  EXPECT_EQ(list.GetSelCount(), 2);

  auto* widget = Widget<QListWidget>(dialog, 3030);
  const QRect line3 = widget->visualItemRect(widget->item(3));
  QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, line3.center());
  EXPECT_EQ(list.GetSelIndexes(), (std::vector<int>{0, 2, 3}));
  QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(widget->item(0)).center());
  EXPECT_EQ(list.GetSelIndexes(), (std::vector<int>{2, 3}));
}

TEST(Dialog, NotificationsReachTheDerivedTableFirst) {
  TDerivedListDialog dialog("CompositionInputDlg");
  ASSERT_TRUE(dialog.Create());
  dialog.Sorted->AddString("O2");
  dialog.Sorted->AddString("N2");
  auto* list = Widget<QListWidget>(dialog, 3011);
  const QPoint line = list->visualItemRect(list->item(1)).center();
  // The single click sends a selection change and the double click sends a double-click
  // notification.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line);
  // The selection change goes to the base's "every notification" entry;
  // the double click to the derived entry, never the base's.
  ASSERT_FALSE(dialog.Seen.empty());
  EXPECT_EQ(dialog.Seen.front(), "base 1");
  EXPECT_EQ(dialog.Seen.back(), "derived double click");
  EXPECT_EQ(std::count(dialog.Seen.begin(), dialog.Seen.end(), "base 2"), 0);
}

TEST(Dialog, ComboChoiceIsReportedWithTheChosenLine) {
  TBaseListDialog dialog("CompositionInputDlg");
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(dialog.Choice->GetSelIndex(), -1);
  EXPECT_EQ(dialog.Choice->FindExactString("standard natural gas"), 1);
  auto* combo = Widget<QComboBox>(dialog, 3040);
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(dialog.Choice->GetSelIndex(), 0);
  EXPECT_EQ(dialog.Choice->GetText(), "Standard Air");
  EXPECT_EQ(dialog.Seen, std::vector<std::string>{"choice 0"});
  // Clearing from code empties the text and sends nothing, so Seen keeps one entry.
  dialog.Choice->SetSelIndex(-1);
  EXPECT_EQ(dialog.Choice->GetText(), "");
  EXPECT_EQ(dialog.Seen.size(), 1u);
}

TEST(Dialog, ScrollBarAndUpDownReportWhereTheUserMovedThem) {
  TBaseListDialog dialog("CompositionInputDlg");
  ASSERT_TRUE(dialog.Create());
  dialog.Bar->SetPageStep(5);
  // In a 0..15 bar with a page step of 5, a line step gives 1 and a page step then gives 6.
  Widget<QScrollBar>(dialog, 810)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  Widget<QScrollBar>(dialog, 810)->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(dialog.Bar->GetPosition(), 6);

  // SetupWindow's SetPos(1) has already written the position into the buddy edit.
  EXPECT_EQ(Widget<QLineEdit>(dialog, 12301)->text(), "1");
  const auto arrows = dialog.Item(12302)->findChildren<QToolButton*>();
  ASSERT_EQ(arrows.size(), 2);
  // Up, up, down moves 1 → 2 → 3 → 2, and each step writes the buddy and reports its position.
  QTest::mouseClick(arrows[0], Qt::LeftButton);  // up
  QTest::mouseClick(arrows[0], Qt::LeftButton);
  QTest::mouseClick(arrows[1], Qt::LeftButton);  // down
  EXPECT_EQ(dialog.Width->GetText(), "2");
  // The range holds the position.
  dialog.Width->SetText("25");
  // Step reads the typed 25, steps to 26 and clamps back to 25.
  QTest::mouseClick(arrows[0], Qt::LeftButton);
  EXPECT_EQ(dialog.Spin->GetPos(), 25);
  EXPECT_EQ(dialog.Seen, (std::vector<std::string>{"bar 1 at 1", "bar 3 at 6", "spin 4 at 2",
                                                   "spin 4 at 3", "spin 4 at 2", "spin 4 at 25"}));
}

TEST(Dialog, OkIsRefusedWhileCanCloseSaysNo) {
  TBaseListDialog dialog("CompositionInputDlg");
  dialog.Accept = false;
  bool stayedOpen = false;
  const int answer = ExecuteWith(dialog, [&](QDialog& shown) {
    // With Accept false, CmOk refuses, so the click leaves the dialog shown.
    QTest::mouseClick(Widget<QPushButton>(dialog, 1), Qt::LeftButton);
    stayedOpen = shown.isVisible();
    dialog.Accept = true;
    // Enter presses OK, the one DefaultButton, and it now passes CanClose.
    QTest::keyClick(&shown, Qt::Key_Return);  // Enter presses the default button
  });
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(answer, IdOk);
  EXPECT_EQ(dialog.GetWidget(), nullptr);  // a modal run ends with its widgets

  TBaseListDialog cancelled("CompositionInputDlg");
  cancelled.Accept = false;
  // Esc answers IdCancel even though Accept is false, since Cancel skips CanClose.
  EXPECT_EQ(ExecuteWith(cancelled, [](QDialog& shown) { QTest::keyClick(&shown, Qt::Key_Escape); }),
            IdCancel);
}

TEST(Dialog, ModelessDialogClosesThroughItsButtons) {
  TBaseListDialog dialog("CompositionInputDlg");
  dialog.Accept = false;
  ASSERT_TRUE(dialog.Create());
  EXPECT_TRUE(dialog.GetWidget()->isVisible());
  // The refused OK leaves the modeless dialog standing.
  QTest::mouseClick(Widget<QPushButton>(dialog, 1), Qt::LeftButton);
  ASSERT_NE(dialog.GetWidget(), nullptr);
  QTest::mouseClick(Widget<QPushButton>(dialog, 2), Qt::LeftButton);
  // Cancel destroys the dialog's widgets, including those bound to its control objects.
  EXPECT_EQ(dialog.GetWidget(), nullptr);
  EXPECT_EQ(dialog.Edit->GetWidget(), nullptr);
  // It can be made again.
  ASSERT_TRUE(dialog.Create());
  // Creating it again builds the widgets anew and runs SetupWindow a second time.
  EXPECT_EQ(dialog.SetupCalls, 2);
}

TEST(Dialog, ModalDialogWithoutATestHookNeverWaits) {
  TScriptedInteraction script;
  QString failure;
  script.SetFailureHandler([&](const QString& what) { failure = what; });
  // With no hook set, the modal run goes through the scripted interaction installed here.
  TInteraction* previous = SetInteraction(&script);
  TBaseListDialog dialog("CompositionInputDlg");
  // The run answers IdCancel, and the failure message names the dialog by its caption.
  EXPECT_EQ(dialog.Execute(), IdCancel);
  SetInteraction(previous);
  EXPECT_TRUE(failure.contains("Compositions")) << failure.toStdString();
}

// A page: a second template shown inside the first on the rectangle of
// one of its controls, answering its own controls.
constexpr TControlTemplate PageControls[] = {
    {1900, K::Edit, "", 4, 4, 40, 12, 0},
    {1901, K::PushButton, "&More", 50, 4, 30, 14, 0},
};
// A page needs no caption; its size is replaced by that of the control it sits on.
constexpr TDialogTemplate PageTemplate{"", 90, 30, "Helv", 9, PageControls};

class TPage : public TDialog {
 public:
  // Registered as "Page" but asked for as "PAGE"; the lookup ignores case.
  TPage(TDialog* parent) : TDialog(parent, "PAGE", &TestModule()) {}
  void CmMore() { ++More; }
  int More = 0;
  static const TResponseTable ResponseTable;
  const TResponseTable& Table() const override { return ResponseTable; }
};
// The More button's click arrives as command 1901, which this entry answers.
const TResponseTable TPage::ResponseTable{&TDialog::ResponseTable, {OnCommand(1901, &TPage::CmMore)}};

TEST(Dialog, PageSitsOnAnotherControlsRectangle) {
  TestModule().AddDialog("Page", PageTemplate);
  TBaseListDialog dialog("CompositionInputDlg");
  auto* page = new TPage(&dialog);
  // PlaceOn comes before Create, and the page is created after its parent so that control 3030
  // already exists.
  page->PlaceOn(3030);
  ASSERT_TRUE(dialog.Create());
  ASSERT_TRUE(page->Create());
  EXPECT_EQ(page->GetWidget()->parentWidget(), dialog.GetWidget());
  // The page takes exactly the rectangle of list 3030 in the parent's widget.
  EXPECT_EQ(page->GetWidget()->geometry(), dialog.Item(3030)->geometry());
  QTest::mouseClick(Widget<QPushButton>(*page, 1901), Qt::LeftButton);
  EXPECT_EQ(page->More, 1);
}

// A multi-line box: lines with CR LF between them in and out, and a limit
// in which each line end counts two characters.
constexpr TControlTemplate NoteControls[] = {
    {599, K::Edit, "", 4, 4, 120, 48, Style::Multiline},
};
constexpr TDialogTemplate NoteTemplate{"Notes", 130, 60, "Helv", 9, NoteControls};

class TNoteDialog : public TDialog {
 public:
  // A limit of 11 leaves ten characters, with each line end counted as two.
  TNoteDialog() : TDialog(nullptr, "NOTES", &TestModule()), Note(new TEdit(this, 599, 11)) {}
  TEdit* Note;
};

TEST(Dialog, MultiLineEditGivesCrLfLinesWithinItsLimit) {
  TestModule().AddDialog("Notes", NoteTemplate);
  TNoteDialog dialog;
  ASSERT_TRUE(dialog.Create());
  auto* box = Widget<QPlainTextEdit>(dialog, 599);
  dialog.Note->SetText("ab\r\ncd");
  // Inside the widget, line ends are plain LF; GetText turns them back into CR LF.
  EXPECT_EQ(box->toPlainText(), "ab\ncd");
  EXPECT_EQ(dialog.Note->GetText(), "ab\r\ncd");
  box->clear();
  QTest::keyClicks(box, "abcd");
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClicks(box, "efghijk");
  // Ten characters fit: four, the line end as two, then four more.
  EXPECT_EQ(dialog.Note->GetText(), "abcd\r\nefgh");
  dialog.Note->SetText("0123456789ABC");
  // SetText is cut to the same ten characters as typing.
  EXPECT_EQ(dialog.Note->GetText(), "0123456789");
}

}  // namespace
}  // namespace corvane::gui
