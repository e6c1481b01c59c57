// The composition editor on real widgets, offscreen: species picked and
// percentages typed in place, the total and the standard detection, the
// humidity turned into water, composition files, and input it refuses.
#include "frontend/media/composition_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/com/registry.h"
#include "platform/gui/testing/script.h"
#include "frontend/media/module.h"

namespace corvane::media {
namespace {

using gui::testing::Script;
namespace Ids = CompositionIds;

std::filesystem::path Beside(const char* file) {
  return std::filesystem::canonical("/proc/self/exe").parent_path() / file;
}

template <class W>
W* Control(QDialog& dialog, int id) {
  for (W* candidate : dialog.findChildren<W*>())
    if (candidate->property("corvane.id").toInt() == id) return candidate;
  ADD_FAILURE() << "no control " << id;
  return nullptr;
}

QString Text(QDialog& d, int id) {
  if (auto* label = qobject_cast<QLabel*>(Control<QWidget>(d, id))) return label->text();
  return Control<QLineEdit>(d, id)->text();
}

void Type(QDialog& d, int id, const QString& text) {
  auto* box = Control<QLineEdit>(d, id);
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

void Press(QDialog& d, int id) { QTest::mouseClick(Control<QAbstractButton>(d, id), Qt::LeftButton); }

void DoubleClick(QListWidget* list, int row) {
  const QRect r = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// Adds the species as the user does: a double click in the species list.
void AddSpecies(QDialog& d, const QString& name) {
  auto* species = Control<QListWidget>(d, Ids::Species);
  const auto found = species->findItems(name, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << name.toStdString();
  species->scrollToItem(found[0]);
  DoubleClick(species, species->row(found[0]));
}

// Types the percentage of the species' line in place, then clicks another
// line to end the edit (unless `end` is false: the edit stays open).
void SetPercent(QDialog& d, const QString& name, const QString& percent, bool end = true) {
  auto* list = Control<QListWidget>(d, Ids::List);
  int row = -1;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text().section(QLatin1Char('\t'), 0, 0) == name) row = i;
  ASSERT_GE(row, 0) << name.toStdString();
  DoubleClick(list, row);
  QLineEdit* edit = nullptr;
  for (int k = 0; k < TCompositionDlg::kEditCount; ++k)
    if (Control<QLineEdit>(d, Ids::FirstEdit + k)->isEnabled()) edit = Control<QLineEdit>(d, Ids::FirstEdit + k);
  ASSERT_NE(edit, nullptr) << "an edit beside the line";
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, percent);
  // Clicking another line ends the edit; a lone line is ended by OK.
  if (end && list->count() > 1) {
    const int other = row == 0 ? 1 : 0;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(other)).center());
  }
}

std::vector<QString> Lines(QDialog& d) {
  auto* list = Control<QListWidget>(d, Ids::List);
  std::vector<QString> lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text());
  return lines;
}

class CompositionEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    com::unregister_all();
    ASSERT_TRUE(com::load_registry(Beside("standin.reg")));
    MediumLibrary();
    dir = std::filesystem::path(::testing::TempDir()) /
          ("cmp_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    EXPECT_TRUE(Script().AllAnswered());
    Script().Reset();
  }
  int Run(TComposition& c, bool fuel, const std::function<void(QDialog&)>& work) {
    gui::SetModalHook([&](QDialog& d) { work(d); });
    TCompositionDlg editor(nullptr, "CompositionInputDlg", &c, fuel);
    const int answer = editor.Execute();
    gui::SetModalHook({});
    return answer;
  }
  QString File(const char* name) const { return QString::fromStdString((dir / name).string()); }
  std::filesystem::path dir;
};

TEST_F(CompositionEditor, StandardAirOpensAsStandardAir) {
  TComposition air = TAirComposition();
  Run(air, false, [](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Composition of a gas mixture (Standard Air)");
    EXPECT_EQ(Control<QComboBox>(d, Ids::Standards)->currentText(), "Standard Air");
    EXPECT_EQ(Text(d, Ids::Total), "100.00");
    EXPECT_EQ(Text(d, Ids::Humidity), "60");
    EXPECT_EQ(Text(d, Ids::Pressure), "1.01325");
    EXPECT_EQ(Text(d, Ids::Temperature), "15");
    EXPECT_EQ(Control<QListWidget>(d, Ids::List)->count(), 5);
    EXPECT_EQ(Control<QListWidget>(d, Ids::Species)->count(), 66);
    Press(d, gui::IdCancel);
  });
}

TEST_F(CompositionEditor, SpeciesPickedAndTypedAreSavedInTableOrder) {
  TComposition c;
  const int answer = Run(c, false, [](QDialog& d) {
    AddSpecies(d, "O2");
    AddSpecies(d, "N2");
    AddSpecies(d, "N2");  // a species is listed once
    EXPECT_EQ(Control<QListWidget>(d, Ids::List)->count(), 2);
    SetPercent(d, "O2", "21");
    SetPercent(d, "N2", "79");
    EXPECT_EQ(Text(d, Ids::Total), "100.00");
    EXPECT_EQ(Lines(d), (std::vector<QString>{"N2\t    79.00", "O2\t    21.00"}));
    EXPECT_EQ(d.windowTitle(), "Composition of a gas mixture (User defined)");
    Press(d, gui::IdOk);
  });
  EXPECT_EQ(answer, gui::IdOk);
  ASSERT_EQ(c.GetCount(), 2);
  EXPECT_EQ(c[0].GetName(), "N2");  // the species table's order
  EXPECT_EQ(c[0].GetFraction(), 79);
  EXPECT_EQ(c[1].GetName(), "O2");
  EXPECT_EQ(c.HeatingValue, -1);
}

TEST_F(CompositionEditor, HumidityBecomesWaterAndTheTotalStaysAHundred) {
  // Dry air at 1.01325 bar and 20 C with 50 % relative humidity holds
  // 1.1543 mole % water; the others are scaled by (100 - w)/100 and the
  // largest takes the rounding.
  TComposition c;
  c.Add("N2", 79);
  c.Add("O2", 21);
  Run(c, false, [](QDialog& d) {
    Type(d, Ids::Pressure, "1.01325");
    Type(d, Ids::Temperature, "20");
    Type(d, Ids::Humidity, "50");
    EXPECT_EQ(Lines(d), (std::vector<QString>{"H2O\t      1.15", "N2\t    78.09", "O2\t    20.76"}));
    EXPECT_EQ(Text(d, Ids::Total), "100.00");
    // Absolute humidity of that air, in g per kg dry air.
    Press(d, Ids::Absolute);
    EXPECT_EQ(Text(d, Ids::Humidity), "7.26");
    EXPECT_FALSE(Control<QLineEdit>(d, Ids::Pressure)->isEnabled());
    // Back from the rounded water: 1.01325 * 1.15 / 0.0233921 = 49.8 %.
    Press(d, Ids::Relative);
    EXPECT_EQ(Text(d, Ids::Humidity), "49.8");
    // No humidity: the water goes, the rest is a hundred again.
    Type(d, Ids::Humidity, "0");
    EXPECT_EQ(Lines(d), (std::vector<QString>{"N2\t    79.00", "O2\t    21.00"}));
    Press(d, gui::IdOk);
  });
  ASSERT_EQ(c.GetCount(), 2);
  EXPECT_EQ(c.Humidity, 0);
  EXPECT_EQ(c.Pressure, 1.01325);
  EXPECT_EQ(c.Temperature, 20);
}

TEST_F(CompositionEditor, BadPercentagesAreRefusedAndTheCompositionKept) {
  struct Case {
    const char* what;
    const char* n2;
    const char* o2;
    const char* message;
  };
  const Case cases[] = {
      {"negative", "-5", "105", "The concentration \"-5.00\" of N2 is negative."},
      {"no number", "abc", "21", "The concentration \"abc\" of N2 is not a number."},
      {"zero total", "0", "0", "The concentrations add up to 0 %; give the components their shares."},
      // No plant holding it could be opened; a total away from 100 alone
      // is asked about.
      {"above a hundred", "105", "0", "A mole percentage of 105, outside 0 to 100."},
  };
  for (const Case& k : cases) {
    TComposition c = TAirComposition();
    Script().Answer(gui::IdYes);
    Script().Answer(gui::IdOk);
    const int answer = Run(c, false, [&](QDialog& d) {
      Press(d, kadro::IdClearAll);
      AddSpecies(d, "N2");
      AddSpecies(d, "O2");
      SetPercent(d, "N2", k.n2);
      SetPercent(d, "O2", k.o2);
      Press(d, gui::IdOk);
      EXPECT_TRUE(d.isVisible()) << k.what << ": the editor stays open";
      Press(d, gui::IdCancel);
    });
    EXPECT_EQ(answer, gui::IdCancel) << k.what;
    // The clearing asked first.
    ASSERT_EQ(Script().Calls().size(), 2u) << k.what;
    EXPECT_EQ(Script().Calls()[1].Text, k.message) << k.what;
    EXPECT_TRUE(c == TAirComposition()) << k.what;
    Script().Reset();
  }
}

// A total other than 100 % is the user's to keep: OK asks, Yes saves it as
// it is (the plant then opens naming it, and the engine refuses the run
// naming the pipe), No leaves the editor open to mend it. Within 0.015 of
// a hundred the total shows as 100.00 and is taken without a word.
TEST_F(CompositionEditor, AskedBeforeAcceptingATotalOtherThanAHundred) {
  struct Case {
    bool fuel;
    const char* first;
    const char* second;
    const char* firstPercent;
    const char* secondPercent;
    const char* total;  // as shown; empty where Return ends the typing
    int answer;         // to the question; 0: none asked
    bool returnKey = false;  // Return in the last percentage's cell instead of OK
  };
  const Case cases[] = {
      {false, "N2", "O2", "99.98", "0", "99.98", gui::IdYes},
      {false, "N2", "O2", "70", "30.5", "100.50", gui::IdNo},
      {false, "N2", "O2", "99.99", "0", "100.00", 0},
      {true, "C", "H2", "80", "0", "80.00", gui::IdYes},
      {false, "N2", "O2", "50", "0", "", gui::IdNo, true},
      {false, "N2", "O2", "50", "0", "", gui::IdYes, true},
      {false, "N2", "O2", "79", "21", "", 0, true},
  };
  for (const Case& k : cases) {
    const std::string what = std::string(k.first) + " " + k.firstPercent + ", " + k.second + " " + k.secondPercent;
    TComposition c;
    if (k.answer != 0) Script().Answer(k.answer);
    const int answer = Run(c, k.fuel, [&](QDialog& d) {
      if (k.fuel) Type(d, Ids::Lhv, "30000");
      AddSpecies(d, k.first);
      AddSpecies(d, k.second);
      SetPercent(d, k.first, k.firstPercent);
      SetPercent(d, k.second, k.secondPercent, !k.returnKey);
      if (k.returnKey) {
        for (int e = 0; e < TCompositionDlg::kEditCount; ++e)
          if (auto* edit = Control<QLineEdit>(d, Ids::FirstEdit + e); edit->isEnabled())
            QTest::keyClick(edit, Qt::Key_Return);
      } else {
        EXPECT_EQ(Text(d, Ids::Total), k.total) << what;
        Press(d, gui::IdOk);
      }
      if (k.answer == gui::IdNo) {
        EXPECT_TRUE(d.isVisible()) << what << ": the editor stays open";
        Press(d, gui::IdCancel);
      }
    });
    EXPECT_EQ(answer, k.answer == gui::IdNo ? gui::IdCancel : gui::IdOk) << what;
    if (k.answer == 0) {
      EXPECT_TRUE(Script().Calls().empty()) << what;
    } else {
      ASSERT_EQ(Script().Calls().size(), 1u) << what;
      EXPECT_EQ(Script().Calls()[0].Text, "Sum of concentrations does not equal 100 % !\n\nAccept?") << what;
      EXPECT_EQ(Script().Calls()[0].Caption, "Warning") << what;
    }
    if (k.answer == gui::IdNo) {
      EXPECT_EQ(c.GetCount(), 0) << what;
    } else {
      ASSERT_EQ(c.GetCount(), 2) << what;
      EXPECT_EQ(c[0].GetName(), k.first) << what;
      EXPECT_EQ(c[0].GetFraction(), QString(k.firstPercent).toDouble()) << what;
      // Kept as typed, for the plant's opening to name.
      if (k.answer == gui::IdYes) {
        EXPECT_NE(c.SumFault(), "") << what;
      }
    }
    Script().Reset();
  }
}

TEST_F(CompositionEditor, FilesSavedAndLoadedAndDamagedFilesRefused) {
  // Save the user's natural gas from one editor.
  TComposition gas = TNaturalGas();
  Script().AnswerFile(File("gas.cmp"));
  Run(gas, false, [](QDialog& d) {
    Press(d, kadro::IdSaveAs);
    Press(d, gui::IdCancel);
  });
  ASSERT_TRUE(std::filesystem::exists(dir / "gas.cmp"));
  const auto read = ReadCompositionFile(dir / "gas.cmp");
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(*read == TNaturalGas());

  // Load it into another editor over its own composition.
  TComposition other;
  other.Add("CO2", 100);
  Script().AnswerFile(File("gas.cmp"));
  Script().Answer(gui::IdYes);
  Run(other, false, [](QDialog& d) {
    Press(d, kadro::IdPaste);
    EXPECT_EQ(d.windowTitle(), "Composition of a gas mixture (Standard Natural Gas)");
    Press(d, gui::IdOk);
  });
  EXPECT_TRUE(other == TNaturalGas());
  Script().Reset();

  // A damaged file and one of unknown species.
  std::ofstream(dir / "bad.cmp", std::ios::binary) << "not a composition";
  TComposition odd;
  odd.Add("N2", 50);
  odd.Add("XY", 50);
  ASSERT_TRUE(WriteCompositionFile(dir / "odd.cmp", odd));
  TComposition kept = TAirComposition();
  Script().AnswerFile(File("bad.cmp"));
  Script().Answer(gui::IdOk);
  Script().AnswerFile(File("odd.cmp"));
  Script().Answer(gui::IdOk);
  Script().Answer(gui::IdNo);
  Run(kept, false, [](QDialog& d) {
    Press(d, kadro::IdPaste);
    Press(d, kadro::IdPaste);
    Press(d, gui::IdOk);
  });
  EXPECT_TRUE(kept == TAirComposition());
  std::vector<QString> boxes;
  for (const auto& call : Script().Calls())
    if (call.Kind == gui::TScriptedInteraction::TCallKind::Box) boxes.push_back(call.Text);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], "Error reading composition...\nThis file does not contain a valid composition !");
  EXPECT_EQ(boxes[1], "The composition names species that are not in the species list: XY.\nThey are left out.");
  EXPECT_EQ(boxes[2], "Are you sure you want to replace the current composition?");
}

TEST_F(CompositionEditor, FuelFormHoldsTheHeatingValue) {
  TComposition fuel;
  Run(fuel, true, [](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Fuel Composition");
    EXPECT_EQ(Text(d, Ids::Lhv), "-1.00");
    auto* standards = Control<QComboBox>(d, Ids::Standards);
    ASSERT_EQ(standards->count(), 1);
    standards->setCurrentIndex(0);
    emit standards->activated(0);
    EXPECT_EQ(Text(d, Ids::Lhv), "24610.00");
    EXPECT_EQ(d.windowTitle(), "Fuel Composition (Standard Coal)");
    Press(d, gui::IdOk);
  });
  EXPECT_TRUE(fuel == TCoal());
  Script().Reset();
}

}  // namespace
}  // namespace corvane::media
