// The dialogs of the production functions, the auxiliary power, the user
// subroutines and the user-defined input on real widgets: what they show,
// what OK stores, and the faulty entries they refuse with a message while
// keeping what was typed.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "frontend/generaldata/aux_power_dialog.h"
#include "frontend/generaldata/production_functions_dialog.h"
#include "frontend/generaldata/test_support.h"
#include "frontend/generaldata/user_defined_input_dialog.h"
#include "frontend/generaldata/user_subroutine_dialog.h"
#include "platform/gui/testing/script.h"

namespace corvane::generaldata::set_dialogs_test {
namespace {

using namespace test;
using gui::testing::Script;

std::unique_ptr<TRowNo> Row(const char* line) {
  auto row = std::make_unique<TRowNo>();
  EXPECT_TRUE(row->MakeSet(line));
  return row;
}

void Type(QDialog& d, int id, const QString& text) {
  auto* edit = Control<QLineEdit>(d, id);
  edit->clear();
  QTest::keyClicks(edit, text);
}

// The one box of a refused OK.
void ExpectBox(const char* caption, const char* text) {
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Caption, caption);
  EXPECT_EQ(Script().Calls()[0].Text, text);
  Script().ClearCalls();
}

void ScrollTo(QDialog& d, int position) {
  auto* bar = Control<QScrollBar>(d, ProFunId::ScrollBar);
  // As a drag of the thumb does: the bar moves, then tells the dialog.
  bar->setSliderPosition(position);
  bar->triggerAction(QAbstractSlider::SliderMove);
  QApplication::processEvents();
}

TEST(ProFunDlg, RowsFollowTheScrollBarAndOkClosesTheGaps) {
  TProFunSet set;
  set.Add(std::make_unique<TProFun>(Row("1,2"), 12.5f));
  set.Add(std::make_unique<TProFun>(Row("4"), 100.0f));
  TProFunDlg dialog(nullptr, "ProductionFunctionsDialog", &set);
  RunDialog(
      dialog,
      [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Production Functions");
        EXPECT_EQ(Text(d, ProFunId::Apparatus), "1,2");
        EXPECT_EQ(Text(d, ProFunId::Power), "12.5");
        EXPECT_EQ(Text(d, ProFunId::Power + 1), "100");
        ScrollTo(d, 10);
        EXPECT_EQ(Text(d, ProFunId::Apparatus), "");
        Type(d, ProFunId::Apparatus + 3, "7, 8");  // data row 13
        Type(d, ProFunId::Power + 3, "2.5");
        ScrollTo(d, 0);
        EXPECT_EQ(Text(d, ProFunId::Apparatus), "1,2");
        EXPECT_EQ(Text(d, ProFunId::Apparatus + 3), "");
        ScrollTo(d, 10);
        EXPECT_EQ(Text(d, ProFunId::Apparatus + 3), "7, 8");
        ScrollTo(d, 0);
        Type(d, ProFunId::Apparatus + 1, "");  // the second function goes
      },
      gui::IdOk);
  ASSERT_EQ(set.GetItemsInContainer(), 2);
  EXPECT_EQ(set[0].GetApparatus().String(), "1,2");
  EXPECT_EQ(set[1].GetApparatus().String(), "7,8");
  EXPECT_EQ(set[1].GetPower(), 2.5f);
}

TEST(ProFunDlg, AFaultyRowIsRefusedScrolledIntoSightAndTheSetKept) {
  struct Case {
    const char* apparatus;
    const char* power;
    const char* message;
    int control;  // data row 15 scrolled into the first visible row
  };
  const Case cases[] = {
      {"3,,4", "1", "Row of apparatus numbers of function 16 not correct!", ProFunId::Apparatus},
      {"3", "1,5", "Power of function 16 is not a number!", ProFunId::Power},
  };
  for (const Case& c : cases) {
    TProFunSet set;
    set.Add(std::make_unique<TProFun>(Row("9"), 1.0f));
    TProFunDlg dialog(nullptr, "ProductionFunctionsDialog", &set);
    const int answer = RunDialog(
        dialog,
        [&c](QDialog& d) {
          ScrollTo(d, 10);
          Type(d, ProFunId::Apparatus + 5, c.apparatus);
          Type(d, ProFunId::Power + 5, c.power);
          ScrollTo(d, 0);
          Script().Answer(gui::IdOk);
          Click(d, gui::IdOk);
          ExpectBox("ERROR", c.message);
          EXPECT_TRUE(d.isVisible());
          EXPECT_EQ(Control<QScrollBar>(d, ProFunId::ScrollBar)->value(), 15);
          EXPECT_EQ(d.focusWidget(), Control<QLineEdit>(d, c.control)) << c.message;
          EXPECT_EQ(Text(d, ProFunId::Apparatus), c.apparatus);
        },
        gui::IdCancel);
    EXPECT_EQ(answer, gui::IdCancel);
    ASSERT_EQ(set.GetItemsInContainer(), 1);
    EXPECT_EQ(set[0].GetApparatus().String(), "9");
  }
}

TEST(AuxPowDlg, RowsWithANameAreStoredInOrderAndABadPowerRefused) {
  TAuxPowSet set;
  set.Add(std::make_unique<TAuxPow>("pumps", 1500.25));
  TAuxPowDlg dialog(nullptr, "AuxiliaryPower", &set);
  RunDialog(
      dialog,
      [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Auxiliary power consumption");
        EXPECT_EQ(Text(d, AuxPowId::Name), "pumps");
        EXPECT_EQ(Text(d, AuxPowId::Power), "1500.25");
        Type(d, AuxPowId::Name, "");
        Type(d, AuxPowId::Name + 1, "  fans");
        Type(d, AuxPowId::Power + 1, "0.1");
        Type(d, AuxPowId::Name + 4, "cooling tower 12345");  // 16 characters fit
        Type(d, AuxPowId::Power + 4, "12 kW");
        Script().Answer(gui::IdOk);
        Click(d, gui::IdOk);
        ExpectBox("ERROR", "Power of consumer 5 is not a number!");
        EXPECT_EQ(Text(d, AuxPowId::Power + 4), "12 kW");
        Type(d, AuxPowId::Power + 4, "12");
      },
      gui::IdOk);
  ASSERT_EQ(set.GetItemsInContainer(), 2);
  EXPECT_EQ(set[0].GetName(), "  fans");
  EXPECT_EQ(set[0].PowerStr(), "0.1");
  EXPECT_EQ(set[1].GetName(), "cooling tower 12");
  EXPECT_EQ(set[1].GetPower(), 12.0);
}

TEST(UserSubroutineDlg, BothFaultyRowsAreNamedAndNothingChangesUntilBothPass) {
  TUserSubroutine subroutine(Row("3,7"), Row(""), "");
  TUserSubroutineDlg dialog(nullptr, "UserSubroutineDlg", &subroutine);
  RunDialog(
      dialog,
      [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "User Subroutines");
        EXPECT_EQ(Text(d, UserSubroutineId::Apparatus), "3,7");
        Type(d, UserSubroutineId::Apparatus, "1,,2");
        Type(d, UserSubroutineId::Pipes, "12a");
        Type(d, UserSubroutineId::Executable, "myvorcalc");
        Script().Answer(gui::IdOk);
        Script().Answer(gui::IdOk);
        Click(d, gui::IdOk);
        ASSERT_EQ(Script().Calls().size(), 2u);
        EXPECT_EQ(Script().Calls()[0].Text, "Row of apparatus numbers not correct!");
        EXPECT_EQ(Script().Calls()[1].Text, "Row of pipe numbers not correct!");
        EXPECT_EQ(Script().Calls()[1].Caption, "ERROR");
        Script().ClearCalls();
        Type(d, UserSubroutineId::Pipes, "12");
        Script().Answer(gui::IdOk);
        Click(d, gui::IdOk);
        ExpectBox("ERROR", "Row of apparatus numbers not correct!");
      },
      gui::IdCancel);
  EXPECT_EQ(subroutine.Apparatus->String(), "3,7");
  EXPECT_EQ(subroutine.Pipes->String(), "");
  EXPECT_EQ(subroutine.Executable, "");

  TUserSubroutineDlg again(nullptr, "UserSubroutineDlg", &subroutine);
  RunDialog(
      again,
      [](QDialog& d) {
        Type(d, UserSubroutineId::Pipes, "12, 14");
        Type(d, UserSubroutineId::Apparatus, "");
      },
      gui::IdOk);
  EXPECT_EQ(subroutine.Namelist(), " &USUBRT\tIPISUB=12,14  &END\r\n");
  EXPECT_EQ(subroutine.InputSummary(), "User subroutines: \tPipe numbers: 12,14\r\n\r\n");
  subroutine.Executable = "mycalc";
  subroutine.Apparatus->MakeSet("3");
  EXPECT_EQ(subroutine.InputSummary(),
            "User subroutines: \tApparatus numbers: 3\r\n\t\t\tPipe numbers: 12,14\r\n"
            "\t\t\tName of user executable: mycalc\r\n\r\n");
  subroutine.Executable.clear();

  TUserSubroutineDlg cleared(nullptr, "UserSubroutineDlg", &subroutine);
  RunDialog(cleared, [](QDialog& d) { Click(d, kadro::IdClearAll); }, gui::IdOk);
  EXPECT_TRUE(subroutine.Pipes->IsEmpty());
  EXPECT_EQ(subroutine.Namelist(), "");
  EXPECT_EQ(subroutine.InputSummary(), "");
  // A name alone is worth a line: the run starts that program.
  subroutine.Executable = "mycalc";
  EXPECT_EQ(subroutine.InputSummary(), "User subroutines: \tName of user executable: mycalc\r\n\r\n");
}

TEST(UserDefinedInput, TextGetsALineEndOnlyWhenItLacksOneAndHasRoom) {
  struct Case {
    std::string typed;
    int capacity;
    std::string stored;
  };
  const Case cases[] = {
      {"", 40000, ""},
      {"A", 40000, "A"},
      {"&X A=1  &END", 40000, "&X A=1  &END\r\n"},
      {"AB\r\n", 40000, "AB\r\n"},
      {"ABCDEFG", 8, "ABCDEFG"},  // full: the text stays whole
      {"ABCDEFGHI", 8, "ABCDEFG"},
      {"ABCD", 8, "ABCD\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(UserText(c.typed, c.capacity), c.stored) << c.typed;
}

TEST(UserDefinedInput, DialogStoresTheLinesTypedAndCancelKeepsTheOld) {
  TUserDefinedInput input;
  input.Text = "OLD\r\n";
  TUserDefinedInputDialog dialog(nullptr, "UserDefinedInputDialog", &input);
  RunDialog(
      dialog,
      [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "User defined input");
        auto* edit = Control<QPlainTextEdit>(d, UserDefinedInputId::Text);
        EXPECT_EQ(edit->toPlainText(), "OLD\n");
        edit->clear();
        QTest::keyClicks(edit, " &TDP A=1");
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, " &END");
      },
      gui::IdOk);
  EXPECT_EQ(input.Text, " &TDP A=1\r\n &END\r\n");

  TUserDefinedInputDialog cancelled(nullptr, "UserDefinedInputDialog", &input);
  RunDialog(cancelled, [](QDialog& d) { Click(d, kadro::IdClearAll); }, gui::IdCancel);
  EXPECT_EQ(input.Text, " &TDP A=1\r\n &END\r\n");
}

}  // namespace
}  // namespace corvane::generaldata::set_dialogs_test
