// Pasting an off-design record into the off-design pages: the record
// found by its apparatus number, the texts each kind takes from it, the
// turbine's bleed table, and the dialogs' questions and messages. The
// files are written as the engine writes them after a design run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/dialog_test_support.h"
#include "frontend/apparatus/off_design_paste.h"
#include "frontend/apparatus/turbine_dialog.h"

namespace corvane::apparatus {
namespace {

using namespace testing;
namespace T = TurbineOffDesignIds;
namespace fs = std::filesystem;

// A design run of a plant with a turbine 2 (three bleeds), a heat
// exchanger 7, a compressor 12 and a condenser 5.
const char* const kDesignFile =
    " &PARTLD NO=  2,DESVOL=  12.34567,LBLEED=  3,  7,  9,\n"
    "    PBLEED=   20.00000,    5.00000,    0.05000,\n"
    "    VBLEED=    0.12500,    0.40000,   25.00000,\n"
    "    MBLEED=  100.00000,   10.00000,   80.00000,\n"
    " &END\n"
    " &PARTLD  NO=  7, KA=  1.234560E+03, DESMAS=  4.500000E+01, ETHA= 0.8 &END\n"
    " &PARTLD  NO= 12, DESVOL= 7.8123    , ETHAID=0.850   , PRATID= 4.0000    ,  &END\n"
    " &PARTLD  NO=  5, A=  2.500000E+03                     &END\n"
    " &ODPIPE PIPE=   3,DESMAS=   100.00000, DESSV=  0.01000,DESDPF=    0.000     &END\n";

std::string Record(int number) {
  std::istringstream file(kDesignFile);
  return FindOffDesignRecord(file, number).value_or("<none>");
}

TEST(OffDesignPaste, TheRecordIsFoundByItsNumberTheFirstOneWinning) {
  EXPECT_EQ(Record(12), " &PARTLD  NO= 12, DESVOL= 7.8123    , ETHAID=0.850   , PRATID= 4.0000    ,  &END");
  EXPECT_EQ(Record(3), "<none>");  // a pipe's record is no apparatus's
  std::istringstream twice(" &PARTLD  NO=  4, A= 1 &END\r\n &PARTLD  NO=  4, A= 2 &END\r\n");
  EXPECT_EQ(FindOffDesignRecord(twice, 4).value_or(""), " &PARTLD  NO=  4, A= 1 &END");
  // Three characters hold the number: 1000 and above are never found.
  std::istringstream wide(" &PARTLD  NO=1000, A= 1 &END\n &PARTLD without a number\n");
  EXPECT_FALSE(FindOffDesignRecord(wide, 1000));
  EXPECT_FALSE(FindOffDesignRecord(wide, 100));
}

TEST(OffDesignPaste, EachKindTakesItsKeysIntoItsSlots) {
  using TTexts = std::vector<std::pair<std::size_t, QString>>;
  EXPECT_EQ(PastedTexts(DiagramType::Condenser, 0, Record(5)), (TTexts{{0, "  2.500000E+03"}}));
  EXPECT_EQ(PastedTexts(DiagramType::HeatExchanger, 0, Record(7)),
            (TTexts{{0, "  4.500000E+01"}, {2, "  1.234560E+03"}, {3, " 0.8 "}}));
  EXPECT_EQ(PastedTexts(DiagramType::FlashedHeater, 0, Record(7)), (TTexts{{0, "  4.500000E+01"}}));
  const std::string furnace = " &PARTLD  NO=  7, CSTR= 0.1234E-07, ESTTFU=   1100.00                  &END";
  EXPECT_EQ(PastedTexts(DiagramType::HeatExchanger, 1, furnace), (TTexts{{4, " 0.1234E-0"}}));
  EXPECT_EQ(PastedTexts(DiagramType::Compressor, 1, Record(12)),
            (TTexts{{0, " 7.8123   "}, {1, "0.850   "}, {2, " 4.0000   "}}));
  EXPECT_TRUE(PastedTexts(DiagramType::Boiler, 0, Record(12)).empty());
}

TEST(OffDesignPaste, ATurbinesBleedsFollowItsRecordLine) {
  std::istringstream file(kDesignFile);
  const std::optional<std::string> line = FindOffDesignRecord(file, 2);
  ASSERT_TRUE(line);
  const TTurbineRecord record = ReadTurbineRecord(*line, file);
  EXPECT_EQ(record.DesignVolume, "  12.34567");
  ASSERT_EQ(record.Bleeds.size(), 3u);
  EXPECT_EQ(record.Bleeds[0].Pipe, 3);
  EXPECT_EQ(record.Bleeds[2].Pipe, 9);
  EXPECT_EQ(record.Bleeds[1].Pressure, 5.0);
  EXPECT_EQ(record.Bleeds[2].Volume, 25.0);
  EXPECT_EQ(record.Bleeds[0].MassFlow, 100.0);

  // Six bleeds: five values a line, the sixth on a line of its own.
  std::istringstream six(
      "    PBLEED=    1.00000,    2.00000,    3.00000,    4.00000,    5.00000,\n"
      "               6.00000,\n"
      "    VBLEED=    0.10000,    0.20000,    0.30000,    0.40000,    0.50000,\n"
      "               0.60000,\n"
      "    MBLEED=   10.00000,   20.00000,   30.00000,   40.00000,   50.00000,\n"
      "              60.00000,\n"
      " &END\n");
  const TTurbineRecord wide =
      ReadTurbineRecord(" &PARTLD NO=  4,DESVOL=   1.00000,LBLEED=  1,  2,  3,  4,  5,  6,", six);
  ASSERT_EQ(wide.Bleeds.size(), 6u);
  EXPECT_EQ(wide.Bleeds[5].Pipe, 6);
  EXPECT_EQ(wide.Bleeds[5].Pressure, 6.0);
  EXPECT_EQ(wide.Bleeds[5].Volume, 0.6);
  EXPECT_EQ(wide.Bleeds[5].MassFlow, 60.0);
  EXPECT_EQ(wide.Bleeds[4].MassFlow, 50.0);
}

// The design file beside the test, picked in the file dialog.
class PasteDialog : public ::testing::Test {
 protected:
  PasteDialog() {
    std::ofstream(File) << kDesignFile;
    gui::testing::Script().ClearCalls();
  }
  ~PasteDialog() override { fs::remove(File); }
  static void Pick(const fs::path& file) { gui::testing::Script().AnswerFile(QString::fromStdString(file.string())); }

  fs::path File = fs::path(::testing::TempDir()) / "design.pld";
};

TEST_F(PasteDialog, ACompressorsPageTakesItsThreeValuesAndOkStoresThem) {
  TFakeEnergySystem system;
  TApparatus* compressor = system.Place(DiagramType::Compressor, {0, 0}, true);
  ASSERT_NE(compressor, nullptr);
  compressor->SetNumber(12);
  compressor->SetSubtype(1);
  Open(compressor, system.Array.get(), [&](QDialog& dialog) {
    Press(dialog, Id::OffDesignButton);
    ASSERT_TRUE(Shown(dialog, kadro::IdPaste));
    Pick(File);
    Press(dialog, kadro::IdPaste);  // empty page: no question
    EXPECT_EQ(TextOf(dialog, Id::Edit + 0), " 7.8123   ");
    EXPECT_EQ(TextOf(dialog, Id::Edit + 1), "0.850   ");
    EXPECT_EQ(TextOf(dialog, Id::Edit + 2), " 4.0000   ");
    Type(dialog, Id::Edit + 3, "95");
    Type(dialog, Id::Edit + 0, "1");
    // Text on the page: asked first; No changes nothing, Yes pastes.
    Pick(File);
    gui::testing::Script().Answer(gui::IdNo);
    Press(dialog, kadro::IdPaste);
    EXPECT_EQ(TextOf(dialog, Id::Edit + 0), "1");
    Pick(File);
    gui::testing::Script().Answer(gui::IdYes);
    Press(dialog, kadro::IdPaste);
    EXPECT_EQ(TextOf(dialog, Id::Edit + 0), " 7.8123   ");
    EXPECT_EQ(TextOf(dialog, Id::Edit + 3), "95");  // the speed is not in the file
    Press(dialog, gui::IdOk);
  });
  EXPECT_EQ(compressor->OffDesignSlots[0].GetValue(), 7.8123);
  EXPECT_EQ(compressor->OffDesignSlots[1].GetValue(), 0.85);
  EXPECT_EQ(compressor->OffDesignSlots[2].GetValue(), 4.0);
  EXPECT_EQ(compressor->OffDesignSlots[3].GetValue(), 95);
  const QStringList boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2);
  EXPECT_EQ(boxes[0], "WARNING: Warning: existing input data will be overwritten! Continue?");
}

TEST_F(PasteDialog, AMissingFileOrRecordIsReportedAndChangesNothing) {
  TFakeEnergySystem system;
  TApparatus* exchanger = system.Place(DiagramType::HeatExchanger, {0, 0}, true);
  exchanger->SetNumber(8);
  const fs::path missing = fs::path(::testing::TempDir()) / "missing.pld";
  Open(exchanger, system.Array.get(), [&](QDialog& dialog) {
    Press(dialog, Id::OffDesignButton);
    Pick(missing);
    AnswerBox();
    Press(dialog, kadro::IdPaste);
    Pick(File);
    AnswerBox();
    Press(dialog, kadro::IdPaste);  // apparatus 8 has no record
    gui::testing::Script().CancelFile();
    Press(dialog, kadro::IdPaste);
    for (int row = 0; row < 7; ++row) EXPECT_EQ(TextOf(dialog, Id::Edit + row), "") << row;
    Press(dialog, gui::IdCancel);
  });
  const QString m = QString::fromStdString(missing.string()), f = QString::fromStdString(File.string());
  EXPECT_EQ(Boxes(), (QStringList{"Cirra: Cannot open " + m, "Cirra: " + f + " does not contain data for apparatus 8"}));
}

TEST_F(PasteDialog, ATurbinesPageTakesItsBleedTableAndKeepsHoutrt) {
  TFakeEnergySystem system;
  TApparatus* turbine = system.Place(DiagramType::Turbine, {0, 0}, true);
  ASSERT_EQ(turbine->GetNumber(), 1);
  turbine->SetNumber(2);
  for (std::size_t i = 2; i < 42; ++i) turbine->OffDesignSlots[i] = 1.0;  // ten old bleed rows
  Open(turbine, system.Array.get(), [&](QDialog& dialog) {
    Press(dialog, Id::OffDesignButton);
    auto* owner = dynamic_cast<TTurbineDialog*>(gui::TWindow::FromWidget(&dialog));
    ASSERT_NE(owner, nullptr);
    gui::TDialog& page = *owner->GetOffDesignChild();
    auto text = [&](int slot) {
      QWidget* item = page.Item(T::First + slot);
      return item ? item->property("text").toString() : QString("<none>");
    };
    auto* houtrt = qobject_cast<QLineEdit*>(page.Item(T::First + 1));
    ASSERT_NE(houtrt, nullptr);
    QTest::keyClicks(houtrt, "2450");
    Pick(File);
    gui::testing::Script().Answer(gui::IdYes);  // the old rows hold text
    QTest::mouseClick(page.Item(kadro::IdPaste), Qt::LeftButton);
    EXPECT_EQ(text(0), "  12.34567");
    EXPECT_EQ(text(1), "2450");
    const char* const rows[3][4] = {{"3", "20.000000", "100.000000", "0.125000"},
                                    {"7", "5.000000", "10.000000", "0.400000"},
                                    {"9", "0.050000", "80.000000", "25.000000"}};
    for (int l = 0; l < 3; ++l)
      for (int c = 0; c < 4; ++c) EXPECT_EQ(text(2 + 4 * l + c), rows[l][c]) << l << ' ' << c;
    for (int slot = 14; slot < 42; ++slot) EXPECT_EQ(text(slot), "") << slot;
    Press(dialog, gui::IdOk);
  });
  EXPECT_EQ(turbine->OffDesignSlots[0].GetValue(), 12.34567);
  EXPECT_EQ(turbine->OffDesignSlots[1].GetValue(), 2450);
  EXPECT_EQ(turbine->OffDesignSlots[7].GetValue(), 5.0);
  EXPECT_TRUE(turbine->OffDesignSlots[14].IsInitValue());
}

}  // namespace
}  // namespace corvane::apparatus
