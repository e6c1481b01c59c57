// The calculation settings: their texts, the two parse rules of the
// dialog's edits, the printed block, the stream forms and the dialog on
// real widgets.
#include "frontend/generaldata/calc_settings.h"

#include <sstream>

#include "frontend/generaldata/test_support.h"
#include "platform/gui/testing/script.h"

namespace corvane::generaldata {
namespace {

using namespace test;
using gui::testing::Script;

// 60 Hz, 80 %, 1e-5, counts 2, 40, 3, 30 and the 1967 formulation.
TCalcSettings Changed() {
  TCalcSettings s;
  s.SetFrequency(false);
  s.SetOffDesFactor("80");
  s.SetRelAccurracy("1e-5");
  s.SetMinIterations("2");
  s.SetMaxIterations("40");
  s.SetMorIterations("3");
  s.SetMaxIterURelax("30");
  s.SetWaterSteamVersion(true);
  return s;
}

TEST(CalcSettings, TextFormsOfDefaultsAndOtherValues) {
  const TCalcSettings defaults;
  EXPECT_TRUE(defaults.FrequencyIs50Hz());
  EXPECT_EQ(defaults.GetWaterSteamVersion(), 97);
  EXPECT_EQ(defaults.StrOffDesFactor(), "100");
  EXPECT_EQ(defaults.StrRelAccurracy(), "1.0e-04");
  EXPECT_EQ(defaults.StrMinIterations(), "0");
  EXPECT_EQ(defaults.StrMaxIterations(), "25");
  EXPECT_EQ(defaults.StrMorIterations(), "0");
  EXPECT_EQ(defaults.StrMaxIterURelax(), "25");

  // factor typed, its "%3.0f" text; accuracy typed, its "%7.1e" text
  const struct {
    const char* factor;
    const char* factorText;
    const char* accuracy;
    const char* accuracyText;
  } cases[] = {
      {"50", " 50", "1e-6", "1.0e-06"},
      {"7", "  7", "0.00025", "2.5e-04"},
      {"1234.4", "1234", "0.5", "5.0e-01"},
      {"123456789012", "123456789012", "1e-123", "1.0e-123"},  // longer texts come whole
  };
  for (const auto& c : cases) {
    TCalcSettings s;
    s.SetOffDesFactor(c.factor);
    s.SetRelAccurracy(c.accuracy);
    EXPECT_EQ(s.StrOffDesFactor(), c.factorText) << c.factor;
    EXPECT_EQ(s.StrRelAccurracy(), c.accuracyText) << c.accuracy;
  }
}

TEST(CalcSettings, RealValuesTakeBlankAsDefaultAndKeepTheOldOnNothingPositive) {
  const struct {
    const char* text;
    double factor;  // from 80 before
  } cases[] = {
      {"", 100.0},   {"   ", 100.0}, {"0", 80.0},    {"-5", 80.0}, {"abc", 80.0},
      {"1.5", 1.5},  {" 95.5%", 95.5}, {"1e2", 100.0}, {"+60", 60.0}, {"0.0", 80.0},
  };
  for (const auto& c : cases) {
    TCalcSettings s;
    s.SetOffDesFactor("80");
    s.SetOffDesFactor(c.text);
    EXPECT_EQ(s.GetOffDesFactor(), c.factor) << '"' << c.text << '"';
  }
  TCalcSettings s;
  s.SetRelAccurracy("2e-3");
  s.SetRelAccurracy("-1e-3");
  EXPECT_EQ(s.GetRelAccurracy(), 2e-3);
  s.SetRelAccurracy(" ");
  EXPECT_EQ(s.GetRelAccurracy(), 1e-4);
}

TEST(CalcSettings, CountsStoreZeroOnlyWhenTypedAsExactlyZero) {
  const struct {
    const char* text;
    int count;  // from 7 before
  } cases[] = {
      {"0", 0},   {" 0", 7},  {"0 ", 7},   {"00", 7},     {"-3", 7}, {"abc", 7},
      {"12abc", 12}, {" 5 ", 5}, {"", -1}, {"  ", -1}, {"99999999999", 7},
  };
  // Each setter with its own default for a blank text.
  using Setter = void (TCalcSettings::*)(std::string_view);
  using Getter = int (TCalcSettings::*)() const;
  const struct {
    Setter set;
    Getter get;
    int preset;
  } fields[] = {
      {&TCalcSettings::SetMinIterations, &TCalcSettings::GetMinIterations, 0},
      {&TCalcSettings::SetMaxIterations, &TCalcSettings::GetMaxIterations, 25},
      {&TCalcSettings::SetMorIterations, &TCalcSettings::GetMorIterations, 0},
      {&TCalcSettings::SetMaxIterURelax, &TCalcSettings::GetMaxIterURelax, 25},
  };
  for (const auto& f : fields) {
    for (const auto& c : cases) {
      TCalcSettings s;
      (s.*f.set)("7");
      (s.*f.set)(c.text);
      EXPECT_EQ((s.*f.get)(), c.count < 0 ? f.preset : c.count) << '"' << c.text << '"' << f.preset;
    }
  }
}

TEST(CalcSettings, PrintedBlock) {
  std::ostringstream printed;
  Changed().Print(printed);
  EXPECT_EQ(printed.str(),
            "\n"
            "Calculation Settings\n"
            "--------------------\n"
            "Net frequency                               : 60 Hz\n"
            "Off-design factor                           :  80\n"
            "Relative accurracy                          : 1.0e-05\n"
            "Minimum number of iterations                : 2\n"
            "Maximum number of iterations                : 40\n"
            "Number of extra iterations                  : 3\n"
            "Number of iterations with underrelaxation   : 30\n"
            "State functions for water/steam calculation : 67\n");
}

// The record of version 2 (or 1, without the formulation).
Bytes Record(std::uint32_t version, std::int32_t hz, double factor, double eps, int formulation) {
  Bytes b;
  b.mark().record("TCalcSettings", version).word32(static_cast<std::uint32_t>(hz));
  Double(b, factor);
  Double(b, eps);
  b.word32(2).word32(40).word32(3).word32(30);
  if (version >= 2) b.word32(static_cast<std::uint32_t>(formulation));
  return b.end();
}

TEST(CalcSettings, StreamLayoutAndOlderVersion) {
  EXPECT_EQ(Written(Changed()), Record(2, 60, 80.0, 1e-5, 67).v);

  // A factor of 1.5 % stays 1.5 % however often it is saved and read.
  TCalcSettings small;
  small.SetOffDesFactor("1.5");
  auto read = Read<TCalcSettings>(Written(small));
  ASSERT_NE(read, nullptr);
  read = Read<TCalcSettings>(Written(*read));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetOffDesFactor(), 1.5);
  EXPECT_EQ(read->GetWaterSteamVersion(), 97);

  // Version 1 knew only the 1967 formulation and held the factor as a
  // fraction: 0.9 was 90 %, 1.0 was 100 %; a factor of 2 or more was
  // already per cent.
  const struct {
    double stored;
    double percent;
  } old[] = {{0.9, 90.0}, {1.0, 100.0}, {1.95, 195.0}, {2.0, 2.0}, {85.0, 85.0}};
  for (const auto& c : old) {
    const auto v1 = Read<TCalcSettings>(Record(1, 50, c.stored, 1e-4, 0).v);
    ASSERT_NE(v1, nullptr);
    EXPECT_EQ(v1->GetOffDesFactor(), c.percent) << c.stored;
    EXPECT_EQ(v1->GetWaterSteamVersion(), 67);
    EXPECT_EQ(v1->GetMaxIterations(), 40);
    EXPECT_EQ(v1->GetMaxIterURelax(), 30);
  }
  // A version-2 record of 0.9 keeps it.
  const auto v2 = Read<TCalcSettings>(Record(2, 50, 0.9, 1e-4, 97).v);
  ASSERT_NE(v2, nullptr);
  EXPECT_EQ(v2->GetOffDesFactor(), 0.9);
}

class CalcSetDialog : public ::testing::Test {
 protected:
  int Run(const std::function<void(QDialog&)>& work, int button) {
    TCalcSetDlg dialog(nullptr, "calculationsettings", &settings);
    return RunDialog(dialog, work, button);
  }
  TCalcSettings settings = Changed();
};

TEST_F(CalcSetDialog, ShowsTheSettingsAndOkStoresWhatWasTyped) {
  const int answer = Run(
      [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Calculation settings");
        EXPECT_FALSE(Checked(d, CalcSetId::Hz50));
        EXPECT_TRUE(Checked(d, CalcSetId::Hz60));
        EXPECT_EQ(Text(d, CalcSetId::OffDesFactor), " 80");
        EXPECT_EQ(Text(d, CalcSetId::RelAccurracy), "1.0e-05");
        EXPECT_EQ(Text(d, CalcSetId::MinIterations), "2");
        EXPECT_EQ(Text(d, CalcSetId::MaxIterations), "40");
        EXPECT_EQ(Text(d, CalcSetId::MorIterations), "3");
        EXPECT_EQ(Text(d, CalcSetId::MaxIterURelax), "30");
        EXPECT_FALSE(Checked(d, CalcSetId::IF97));
        EXPECT_TRUE(Checked(d, CalcSetId::IFC67));
        Click(d, CalcSetId::Hz50);
        Click(d, CalcSetId::IF97);
        SetText(d, CalcSetId::OffDesFactor, "95");
        SetText(d, CalcSetId::RelAccurracy, "+2e-6");
        SetText(d, CalcSetId::MinIterations, "0");
        SetText(d, CalcSetId::MaxIterations, "");     // the default
        SetText(d, CalcSetId::MorIterations, " 0");   // a 0 all the same
        SetText(d, CalcSetId::MaxIterURelax, "1234567890123");  // the first 9 characters: 123456789
      },
      gui::IdOk);
  EXPECT_EQ(answer, gui::IdOk);
  EXPECT_TRUE(settings.FrequencyIs50Hz());
  EXPECT_EQ(settings.GetOffDesFactor(), 95.0);
  EXPECT_EQ(settings.GetRelAccurracy(), 2e-6);
  EXPECT_EQ(settings.GetMinIterations(), 0);
  EXPECT_EQ(settings.GetMaxIterations(), 25);
  EXPECT_EQ(settings.GetMorIterations(), 0);
  EXPECT_EQ(settings.GetMaxIterURelax(), 123456789);
  EXPECT_EQ(settings.GetWaterSteamVersion(), 97);
}

// What the settings cannot take is not dropped unseen: OK names the field,
// and the dialog stays open with the text and stores nothing.
TEST_F(CalcSetDialog, OkRefusesWhatTheSettingsCannotTakeNamingTheField) {
  const struct {
    int id;
    const char* text;
    const char* message;
  } cases[] = {
      {CalcSetId::RelAccurracy, "abc", "The value \"abc\" of Relative accuracy is not a number."},
      {CalcSetId::RelAccurracy, "-5", "The value \"-5\" of Relative accuracy must be greater than 0."},
      {CalcSetId::RelAccurracy, "1e-4x", "The value \"1e-4x\" of Relative accuracy is not a number."},
      // Judged on the nine characters the settings take, named as typed.
      {CalcSetId::RelAccurracy, "1.0e-04abc", "The value \"1.0e-04abc\" of Relative accuracy is not a number."},
      {CalcSetId::OffDesFactor, "0", "The value \"0\" of Off-design factor must be greater than 0."},
      {CalcSetId::MinIterations, "-5",
       "The value \"-5\" of Minimum number of main iterations is not a whole number of 0 or more."},
      {CalcSetId::MaxIterations, "abc",
       "The value \"abc\" of Maximum number of main iterations is not a whole number of 0 or more."},
      {CalcSetId::MorIterations, "2.5",
       "The value \"2.5\" of Number of extra main iterations is not a whole number of 0 or more."},
      {CalcSetId::MaxIterURelax, "+",
       "The value \"+\" of Number of iterations with underrelaxation is not a whole number of 0 or more."},
  };
  for (const auto& c : cases) {
    settings = Changed();
    Script().Answer(gui::IdOk);
    bool stayed = false;
    QString kept;
    const int answer = Run(
        [&](QDialog& d) {
          Click(d, CalcSetId::Hz50);
          SetText(d, c.id, c.text);
          Click(d, gui::IdOk);
          stayed = d.isVisible();
          kept = Text(d, c.id);
        },
        gui::IdCancel);
    EXPECT_EQ(answer, gui::IdCancel) << c.text;
    EXPECT_TRUE(stayed) << c.text;
    EXPECT_EQ(kept, c.text);
    EXPECT_EQ(Written(settings), Written(Changed())) << c.text;
    ASSERT_EQ(Script().Calls().size(), 1u) << c.text;
    EXPECT_EQ(Script().Calls()[0].Text, c.message);
    Script().Reset();
  }
}

TEST_F(CalcSetDialog, EveryTextShowsWhole) {
  Run([](QDialog& d) { EXPECT_EQ(ClippedTexts(d).join("; ").toStdString(), ""); }, gui::IdCancel);
}

TEST_F(CalcSetDialog, DefaultShowsTheDefaultsWhichOkStores) {
  const int answer = Run(
      [](QDialog& d) {
        Click(d, kadro::IdDefault);
        EXPECT_TRUE(Checked(d, CalcSetId::Hz50));
        EXPECT_FALSE(Checked(d, CalcSetId::Hz60));
        EXPECT_TRUE(Checked(d, CalcSetId::IF97));
        EXPECT_FALSE(Checked(d, CalcSetId::IFC67));
        EXPECT_EQ(Text(d, CalcSetId::OffDesFactor), "100");
        EXPECT_EQ(Text(d, CalcSetId::RelAccurracy), "1.0e-04");
        EXPECT_EQ(Text(d, CalcSetId::MinIterations), "0");
        EXPECT_EQ(Text(d, CalcSetId::MaxIterations), "25");
      },
      gui::IdOk);
  EXPECT_EQ(answer, gui::IdOk);
  std::ostringstream printed, expected;
  settings.Print(printed);
  TCalcSettings().Print(expected);
  EXPECT_EQ(printed.str(), expected.str());
}

TEST_F(CalcSetDialog, NoFrequencyChosenGives60HzAndCancelTouchesNothing) {
  settings = TCalcSettings();
  Run([](QDialog& d) { Clear(d, CalcSetId::Hz50); }, gui::IdOk);
  EXPECT_FALSE(settings.FrequencyIs50Hz());

  settings = Changed();
  const int answer = Run(
      [](QDialog& d) {
        Click(d, CalcSetId::Hz50);
        SetText(d, CalcSetId::OffDesFactor, "50");
        Click(d, kadro::IdDefault);
      },
      gui::IdCancel);
  EXPECT_EQ(answer, gui::IdCancel);
  EXPECT_EQ(Written(settings), Written(Changed()));
}

TEST_F(CalcSetDialog, HelpOpensItsContext) {
  Run([](QDialog& d) { Click(d, kadro::IdHelp); }, gui::IdCancel);
  ASSERT_EQ(Script().Calls().size(), 1u);
  const auto& call = Script().Calls()[0];
  EXPECT_EQ(call.Kind, gui::TScriptedInteraction::TCallKind::Help);
  EXPECT_EQ(call.Style, gui::Help::Context);
  EXPECT_EQ(call.Data, 47);
}

}  // namespace
}  // namespace corvane::generaldata
