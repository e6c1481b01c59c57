// The optimisation dialog: its checks of typed rows against the plant's
// apparatus as a table, and the dialog on real widgets, which refuses a
// faulty OK with the message naming the field and stays open with what was
// typed.
#include "frontend/generaldata/optimization_dialog.h"

#include <QLineEdit>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/sink_source.h"
#include "frontend/apparatus/valve.h"
#include "frontend/generaldata/test_support.h"
#include "platform/gui/testing/script.h"

namespace corvane::generaldata::optimization_dialog_test {
namespace {

using namespace test;
using gui::testing::Script;
namespace Id = OptimizationId;

// A plant of a sink/source 3 and a valve 7; the array does not own them.
class OptimizationPlant : public ::testing::Test {
 protected:
  OptimizationPlant() {
    Array.Add(Source.get());
    Array.Add(Valve.get());
  }
  ~OptimizationPlant() override {
    Array.Detach(Source.get());
    Array.Detach(Valve.get());
  }

  std::unique_ptr<apparatus::TApparatus> Source{apparatus::NewApparatus<apparatus::TSinkSource>(nullptr, {0, 0}, 3)};
  std::unique_ptr<apparatus::TApparatus> Valve{apparatus::NewApparatus<apparatus::TValve>(nullptr, {0, 0}, 7)};
  apparatus::TApparatusArray Array;
};

TEST_F(OptimizationPlant, SingleChecks) {
  EXPECT_EQ(checkAppNo(" 3 ", Array), 3);
  EXPECT_EQ(checkAppNo("", Array), 0);
  EXPECT_EQ(checkAppNo("3a", Array), 0);
  EXPECT_EQ(checkAppNo("-3", Array), 0);
  EXPECT_EQ(checkAppNo("0", Array), -1);
  EXPECT_EQ(checkAppNo("4", Array), -1);
  EXPECT_EQ(checkAppNo("99999999999", Array), -1);

  EXPECT_EQ(checkParameter("pout", *Source), "pout");
  EXPECT_EQ(checkParameter("DELP", *Valve), "DELP");
  EXPECT_EQ(checkParameter("pout", *Valve), "ERROR");
  EXPECT_EQ(checkParameter(" POUT", *Source), "ERROR");

  EXPECT_EQ(checkFloatString(""), TOptimization::NoValue);
  EXPECT_EQ(checkFloatString("0"), 0.0f);
  EXPECT_EQ(checkFloatString("0.0"), 0.0f);
  EXPECT_EQ(checkFloatString(" 12.5 "), 12.5f);
  EXPECT_EQ(checkFloatString("-1e2"), -100.0f);
  EXPECT_EQ(checkFloatString("12abc"), std::nullopt);
  EXPECT_EQ(checkFloatString("abc"), std::nullopt);
  EXPECT_EQ(checkFloatString("nan"), std::nullopt);
}

TEST_F(OptimizationPlant, EveryFaultNamesItsRowAndFieldAndStoresNothing) {
  struct Case {
    const char* name;
    std::string rounding;
    TOptimizationTexts::TRow row;  // typed into row 2
    TInputFault fault;
  };
  const std::string roundingText = "Rounding precision should contain only digits, and \n0 < Rounding precision <= 16 digits";
  const Case cases[] = {
      {"precision 0", "0", {}, {"Error", roundingText, Id::Rounding}},
      {"precision 17", "17", {}, {"Error", roundingText, Id::Rounding}},
      {"precision with a letter", "1a", {}, {"Error", roundingText, Id::Rounding}},
      {"precision empty", " ", {}, {"Error", roundingText, Id::Rounding}},
      {"apparatus not digits", "14", {"3a", "POUT", "1", "", ""},
       {"Error in row 2", "Apparatus number should contain only digits!", Id::Apparatus + 1}},
      {"apparatus missing", "14", {"", "POUT", "1", "", ""},
       {"Error in row 2", "Apparatus number should contain only digits!", Id::Apparatus + 1}},
      {"apparatus 0", "14", {"0", "POUT", "1", "", ""},
       {"Error in row 2", "Apparatus number 0 does not exist!", Id::Apparatus + 1}},
      {"no such apparatus", "14", {"5", "POUT", "1", "", ""},
       {"Error in row 2", "Apparatus number 5 does not exist!", Id::Apparatus + 1}},
      {"parameter missing", "14", {"3", " ", "1", "", ""},
       {"Error in row 2", "Input parameter of apparatus 3 is missing", Id::Parameter + 1}},
      {"parameter of another kind", "14", {"3", "FLOW", "1", "", ""},
       {"Error in row 2", "FLOW is not an inputparameter of apparatus 3", Id::Parameter + 1}},
      {"starting value not a number", "14", {"3", "POUT", "1,5", "", ""},
       {"Error in row 2", "Starting value of apparatus 3 is not a floating point number", Id::Start + 1}},
      {"lower bound not a number", "14", {"3", "POUT", "1", "x", ""},
       {"Error in row 2", "Lowerbound value of apparatus 3 is not a floating point number", Id::Lower + 1}},
      {"upper bound not a number", "14", {"3", "POUT", "1", "", "2..0"},
       {"Error in row 2", "Upperbound value of apparatus 3 is not a floating point number", Id::Upper + 1}},
      {"reversed bounds", "14", {"3", "POUT", "1", "5", "2"},
       {"Error in row 2", "Lowerbound value of apparatus 3 is greater than its upperbound value", Id::Lower + 1}},
  };
  for (const Case& c : cases) {
    TOptimizationTexts texts;
    texts.Rounding = c.rounding;
    texts.Rows[0] = {"7", "delp", "0.5", "", ""};
    texts.Rows[1] = c.row;
    TOptimization optimization;
    const std::vector<std::uint8_t> before = Written(optimization);
    const std::optional<TInputFault> fault = StoreOptimization(texts, Array, optimization);
    EXPECT_EQ(fault, c.fault) << c.name;
    EXPECT_EQ(Written(optimization), before) << c.name;
  }
}

TEST_F(OptimizationPlant, GoodRowsAreStoredAsTypedAndWrittenUpperCased) {
  TOptimizationTexts texts;
  texts.Rounding = " 16 ";
  texts.Method = 1;
  texts.Rows[0] = {"3", "pout", "12.5", "", ""};
  texts.Rows[2] = {" 7", "DelP", "0", "0", "1.5"};
  TOptimization optimization;
  ASSERT_EQ(StoreOptimization(texts, Array, optimization), std::nullopt);
  EXPECT_EQ(optimization.Rounding, 16);
  EXPECT_EQ(optimization.Method, 1);
  EXPECT_EQ(optimization.Rows[0].Parameter, "pout");
  EXPECT_FALSE(optimization.Rows[1].IsDefined());
  EXPECT_EQ(optimization.Rows[2].Upper, 1.5f);
  EXPECT_EQ(optimization.Namelist(),
            " &OPTI\tNVAR = 2, BNDTYP = 0, NFUNCT = 0, NROUND = 16,\r\n"
            "\t\tAPNO = 3, 7,\r\n"
            "\t\tDATVAR = 'POUT', 'DELP', \r\n"
            "\t\tSTVAL = 12.5, 0,\r\n"
            "\t\tLOWBND = -8888.8, 0,\r\n"
            "\t\tUPPBND = -8888.8, 1.5,\r\n"
            "\tMETHOD = 1  &END\r\n");
  // The summary shows the same items as typed, under a head of its own.
  EXPECT_EQ(optimization.InputSummary(),
            "Optimisation data:\tNVAR = 2, BNDTYP = 0, NFUNCT = 0, NROUND = 16,\r\n"
            "\t\t\tAPNO = 3, 7,\r\n"
            "\t\t\tDATVAR = 'pout', 'DelP', \r\n"
            "\t\t\tSTVAL = 12.5, 0,\r\n"
            "\t\t\tLOWBND = -8888.8, 0,\r\n"
            "\t\t\tUPPBND = -8888.8, 1.5,\r\n"
            "\tMETHOD = 1  &END\r\n");

  // No method chosen keeps the stored one.
  texts.Method.reset();
  optimization.Method = 3;
  ASSERT_EQ(StoreOptimization(texts, Array, optimization), std::nullopt);
  EXPECT_EQ(optimization.Method, 3);
}

TEST_F(OptimizationPlant, DialogShowsTheRowsAndRefusesAFaultyOkWithTheTypedTextKept) {
  TOptimization optimization;
  optimization.Rows[0] = {3, "pout", 12.5f, TOptimization::NoValue, TOptimization::NoValue};
  const std::vector<std::uint8_t> before = Written(optimization);
  TOptimizationDialog dialog(nullptr, "Optimization", &Array, &optimization);
  const int answer = RunDialog(
      dialog,
      [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Optimization");
        EXPECT_EQ(Text(d, Id::Rounding), "14");
        EXPECT_EQ(Text(d, Id::Apparatus), "3");
        EXPECT_EQ(Text(d, Id::Parameter), "pout");
        EXPECT_EQ(Text(d, Id::Start), "12.5");
        EXPECT_EQ(Text(d, Id::Lower), "");
        EXPECT_EQ(Text(d, Id::Apparatus + 1), "");
        QTest::keyClicks(Control<QLineEdit>(d, Id::Apparatus + 1), "7");
        QTest::keyClicks(Control<QLineEdit>(d, Id::Parameter + 1), "delp");
        QTest::keyClicks(Control<QLineEdit>(d, Id::Start + 1), "abc");
        Script().Answer(gui::IdOk);
        Click(d, gui::IdOk);
        ASSERT_EQ(Script().Calls().size(), 1u);
        EXPECT_EQ(Script().Calls()[0].Caption, "Error in row 2");
        EXPECT_EQ(Script().Calls()[0].Text, "Starting value of apparatus 7 is not a floating point number");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Text(d, Id::Start + 1), "abc");
        EXPECT_EQ(d.focusWidget(), Control<QLineEdit>(d, Id::Start + 1));
      },
      gui::IdCancel);
  EXPECT_EQ(answer, gui::IdCancel);
  EXPECT_EQ(Written(optimization), before);
}

TEST_F(OptimizationPlant, DialogOkStoresAndClearEmptiesEveryRow) {
  TOptimization optimization;
  optimization.Rows[4] = {7, "DELP", 1.0f, TOptimization::NoValue, TOptimization::NoValue};
  optimization.Method = 3;
  TOptimizationDialog dialog(nullptr, "Optimization", &Array, &optimization);
  RunDialog(
      dialog,
      [](QDialog& d) {
        EXPECT_EQ(Text(d, Id::Apparatus + 4), "7");
        Click(d, kadro::IdClearAll);
        EXPECT_EQ(Text(d, Id::Apparatus + 4), "");
        EXPECT_EQ(Text(d, Id::Rounding), "14");
        SetText(d, Id::Rounding, "8");
        SetText(d, Id::Apparatus + 9, "3");
        SetText(d, Id::Parameter + 9, "TOUT");
        Click(d, Id::Ignore);
      },
      gui::IdOk);
  EXPECT_FALSE(optimization.Rows[4].IsDefined());
  EXPECT_EQ(optimization.Rows[9].Apparatus, 3);
  EXPECT_EQ(optimization.Rows[9].Start, TOptimization::NoValue);
  EXPECT_EQ(optimization.Rounding, 8);
  EXPECT_EQ(optimization.Method, 2);  // Clear chose the NAG method
  EXPECT_TRUE(optimization.Ignore);
  EXPECT_EQ(optimization.Namelist(), "");
  // The summary still shows the row the engine is not given, and says so.
  EXPECT_EQ(optimization.InputSummary(),
            "Optimisation data:\tNVAR = 1, BNDTYP = 0, NFUNCT = 0, NROUND = 8,\r\n"
            "\t\t\tAPNO = 3,\r\n"
            "\t\t\tDATVAR = 'TOUT', \r\n"
            "\t\t\tSTVAL = -8888.8,\r\n"
            "\t\t\tLOWBND = -8888.8,\r\n"
            "\t\t\tUPPBND = -8888.8,\r\n"
            "\tMETHOD = 2  &END\r\n"
            "\r\n\tOptimization input will be ignored!\r\n");
  optimization.Rows[9] = {};
  EXPECT_EQ(optimization.InputSummary(), "\r\n\tOptimization input will be ignored!\r\n");
}

}  // namespace
}  // namespace corvane::generaldata::optimization_dialog_test
