#include "frontend/gasturbine/gas_turbine_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "frontend/apparatus/dialog_templates.h"
#include "frontend/apparatus/sink_source.h"
#include "frontend/gasturbine/dialog_template.h"
#include "frontend/gasturbine/gt_library.h"
#include "frontend/gasturbine/test_support.h"
#include "frontend/media/gas_mixture.h"
#include "frontend/pipe/pipe.h"

namespace corvane::gasturbine {
namespace {

namespace Id = GasTurbineDlgIds;
namespace A = apparatus::ApparatusDlgIds;
using GT = TGasTurbine;
using testing::Control;
using testing::Drive;

// A catalogue of the test's own, made beside the program as the library
// looks for it.
class SelectionDialog : public testing::Diagram {
 protected:
  void MakeCatalogue(const std::string& models) {
    const std::filesystem::path source = std::filesystem::path(LibraryDirectory()) / (Name + ".txt");
    std::ofstream(source, std::ios::binary) << "Test;Maker;;;;;;;;;;;;\n" << models;
    ASSERT_TRUE(TGasTurbineLibrary().MakeLibrary(source.string()));
  }
  void TearDown() override {
    for (const char* ext : {".txt", "", ".out"})
      std::filesystem::remove(std::filesystem::path(LibraryDirectory()) / (Name + ext));
    testing::Diagram::TearDown();
  }
  GT* NewGasTurbine() {
    GT* gt = Place({300, 300}, 1);
    gt->SetLibrary(Name);
    return gt;
  }
  int Open(GT* gt, const std::function<void(QDialog&)>& work) {
    TGasTurbineDialog dialog(nullptr, "GasTurbineDlg", gt, nullptr);
    return Drive(dialog, work);
  }
  static QString Text(QDialog& d, int id) {
    if (auto* label = Control<QLabel>(d, id)) return label->text();
    if (auto* lines = Control<QPlainTextEdit>(d, id)) return lines->toPlainText();
    auto* edit = Control<QLineEdit>(d, id);
    return edit ? edit->text() : QString();
  }
  static QString Cell(QDialog& d, int row, int column) { return Text(d, Id::Cell + Id::Columns * row + column); }
  static void Click(QDialog& d, int id) { QTest::mouseClick(Control<QWidget>(d, id), Qt::LeftButton); }
  static void Ok(QDialog& d) { QTest::mouseClick(Control<QPushButton>(d, gui::IdOk), Qt::LeftButton); }

  // One per test: the tests may run at once, and all look in one folder.
  std::string Name = std::string("Catalogue.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

const std::string kThree =
    "Alpha;1999;100000;9478.134;;;20;500;3000;;1000F;;test (2020);natural gas\n"
    "Bravo;1998;5000;11000;;;;40;;;500C;;test (2020);natural gas\n"
    "Charlie;1997;25000;10000;;;15;150;;;520C;;test (2020);liquid fuel\n";

double Value(TApparatus* part, const char* keyword) { return apparatus::FindSlot(part->NormalSlots, keyword)->GetValue(); }

TEST_F(SelectionDialog, ANewGasTurbineTakesTheFirstModelAndOkDerivesItsPartsData) {
  MakeCatalogue(kThree);
  GT* gt = NewGasTurbine();
  // A fuel supply pressure of a plant saved by an earlier release goes:
  // the fuel takes the combustor's pressure.
  *apparatus::FindSlot(gt->GetApparatus(GT::FuelSource)->NormalSlots, "POUT") = 24;
  EXPECT_EQ(Open(gt,
                 [&](QDialog& d) {
                   EXPECT_EQ(d.windowTitle(), "Apparatus 1  Gas Turbine");
                   EXPECT_EQ(Text(d, Id::ModelEdit), "Maker  Alpha");
                   EXPECT_EQ(Cell(d, 0, 0), "Maker  Alpha");
                   EXPECT_EQ(Cell(d, 0, 1), "100000 ");
                   EXPECT_EQ(Cell(d, 2, 0), "Maker  Charlie");
                   const QString values[] = {"100000", "10000", "20", "226.796", "537.778"};
                   for (int i = 0; i < 5; ++i) EXPECT_EQ(Text(d, A::Edit + i), values[i]) << i;
                   // The table beside them in the same units: 9478.134 Btu/kWh,
                   // 500 lb/s and 1000 F are the model's values above.
                   for (int i = 0; i < 5; ++i) EXPECT_EQ(Cell(d, 0, 1 + i), values[i] + " ") << i;
                   const QString heads[] = {"ISO Base\nRating [kW]", "Heat Rate\n[kJ/kWh]", "Pressure\nRatio [-]",
                                            "Mass Flow\n[kg/s]", "Exhaust\nTemp. [\u00B0C]"};
                   for (int i = 0; i < 5; ++i) EXPECT_EQ(Text(d, Id::Head + 1 + i), heads[i]) << i;
                   EXPECT_EQ(Text(d, A::Label), "El. Power");
                   EXPECT_EQ(Text(d, Id::FuelEdit), TGasTurbineDialog::kGasFuel);
                   // Three models: nothing to scroll.
                   EXPECT_EQ(Control<QScrollBar>(d, Id::VertScroll)->maximum(), 0);
                   Ok(d);
                 }),
            gui::IdOk);
  EXPECT_EQ(gt->GetSubtype(), 1);
  EXPECT_TRUE(gt->HasSubtypes());
  EXPECT_EQ(gt->NormalSlots[GT::ElPower].GetValue(), 100000);
  EXPECT_EQ(Value(gt->GetApparatus(GT::Compressor), "PRATI"), 20);
  EXPECT_TRUE(apparatus::FindSlot(gt->GetApparatus(GT::FuelSource)->NormalSlots, "POUT")->IsInitValue());
  const double fuel = -(100000.0 * 10000) * 5.554852311252951e-9;
  EXPECT_DOUBLE_EQ(Value(gt->GetApparatus(GT::FuelSource), "DELM"), fuel);
  EXPECT_NEAR(fuel, -5.5549, 1e-4);
  EXPECT_DOUBLE_EQ(Value(gt->GetApparatus(GT::AirSource), "DELM"), -fuel - 226.796);
  EXPECT_EQ(Value(gt->GetApparatus(GT::Expander), "TOUT"), 537.778);
  EXPECT_EQ(Value(gt->GetApparatus(GT::DummyExpand), "TOUT"), 537.778);
  EXPECT_DOUBLE_EQ(Value(gt->GetApparatus(GT::DummySource), "POUT"), 20 * 1.01325);
  for (const GT::Line shaft : {GT::CompressorShaft, GT::GeneratorShaft})
    EXPECT_EQ(gt->GetPipe(shaft)->ExtraConditions.at(pipe::Condition::SURPMW).GetValue(), 100);
  const auto* medium = dynamic_cast<media::TGasMixture*>(gt->GetPipe(GT::FuelPipe)->GetMedium());
  ASSERT_NE(medium, nullptr);
  EXPECT_EQ(medium->GetComposition().GetCount(), 1);
  EXPECT_EQ(gt->GetLibrary(), Name);
  // The chosen model's name is kept: it is not looked up in the catalogue
  // again, which may be gone by now.
  std::filesystem::remove(std::filesystem::path(LibraryDirectory()) / Name);
  EXPECT_EQ(gt->GetModelName(), "Maker  Alpha");
}

TEST_F(SelectionDialog, AModelWithoutPressureRatioTakesTheDefaults) {
  MakeCatalogue(kThree);
  GT* gt = NewGasTurbine();
  Open(gt, [&](QDialog& d) {
    Click(d, Id::Cell + Id::Columns * 1 + 3);
    EXPECT_EQ(Text(d, Id::ModelEdit), "Maker  Bravo");
    EXPECT_EQ(Text(d, A::Edit + GT::PrRatio), "");
    Ok(d);
  });
  EXPECT_EQ(gt->GetSubtype(), 2);
  EXPECT_TRUE(gt->NormalSlots[GT::PrRatio].IsInitValue());
  EXPECT_EQ(Value(gt->GetApparatus(GT::Compressor), "PRATI"), 15);
  // The dummy turbine starts high enough to reach a microturbine's cool
  // exhaust with an isentropic efficiency below 1.
  EXPECT_EQ(Value(gt->GetApparatus(GT::DummySource), "POUT"), 100);
}

// The user sees where the chosen model's figures come from and how old
// they are; a row without a year says so, and the box follows the choice.
TEST_F(SelectionDialog, TheChosenModelShowsTheYearAndPublicationOfItsFigures) {
  MakeCatalogue(kThree + "Delta;;7000;10500;;;;60;;;480C;;Delta data sheet (undated);natural gas\n");
  GT* gt = NewGasTurbine();
  Open(gt, [&](QDialog& d) {
    EXPECT_EQ(Text(d, Id::SourceEdit), "Rating of 1999. test (2020)");
    Click(d, Id::Cell + Id::Columns * 3 + 4);
    EXPECT_EQ(Text(d, Id::ModelEdit), "Maker  Delta");
    EXPECT_EQ(Text(d, Id::SourceEdit), "Rating of unknown year. Delta data sheet (undated)");
    Click(d, Id::Cell + Id::Columns * 1);
    EXPECT_EQ(Text(d, Id::SourceEdit), "Rating of 1998. test (2020)");
    QTest::mouseClick(Control<QPushButton>(d, gui::IdCancel), Qt::LeftButton);
  });
}

TEST_F(SelectionDialog, ALiquidFuelModelBurnsFuelOil) {
  MakeCatalogue(kThree);
  GT* gt = NewGasTurbine();
  Open(gt, [&](QDialog& d) {
    Click(d, Id::Cell + Id::Columns * 2);
    EXPECT_EQ(Text(d, Id::FuelEdit), TGasTurbineDialog::kOilFuel);
    Ok(d);
  });
  const auto* fuel = dynamic_cast<media::TSolidFuel*>(gt->GetPipe(GT::FuelPipe)->GetMedium());
  ASSERT_NE(fuel, nullptr);
  const media::TComposition& c = fuel->GetComposition();
  ASSERT_EQ(c.GetCount(), 5);
  EXPECT_EQ(c.HeatingValue, 40770);
  EXPECT_DOUBLE_EQ(Value(gt->GetApparatus(GT::FuelSource), "DELM"),
                   -(25000 * (10000 * 1.05506)) * 6.813288638159867e-9);
  EXPECT_TRUE(gt->GetModelName() == "Maker  Charlie" && gt->FuelOil());
}

TEST_F(SelectionDialog, AColumnHeadSortsAscendingAndAgainDescending) {
  MakeCatalogue(kThree);
  GT* gt = NewGasTurbine();
  Open(gt, [&](QDialog& d) {
    // The library was read sorted by name: the first click reverses it.
    Click(d, Id::Head);
    EXPECT_EQ(Cell(d, 0, 0), "Maker  Charlie");
    Click(d, Id::Head);
    EXPECT_EQ(Cell(d, 0, 0), "Maker  Alpha");
    Click(d, Id::Head + 1);
    EXPECT_EQ(Cell(d, 0, 0), "Maker  Bravo");
    EXPECT_EQ(Cell(d, 1, 0), "Maker  Charlie");
    EXPECT_TRUE(Control<QWidget>(d, Id::MarkFrame + 1)->isVisibleTo(&d));
    EXPECT_FALSE(Control<QWidget>(d, Id::MarkFrame)->isVisibleTo(&d));
    Click(d, Id::Head + 1);
    EXPECT_EQ(Cell(d, 0, 0), "Maker  Alpha");
    // The first row is chosen after a sort.
    EXPECT_EQ(Text(d, Id::ModelEdit), "Maker  Alpha");
    QTest::mouseClick(Control<QPushButton>(d, gui::IdCancel), Qt::LeftButton);
  });
  EXPECT_EQ(gt->GetSubtype(), 0);
}

TEST_F(SelectionDialog, ScrollingKeepsTheChosenModelHighlighted) {
  std::string models;
  for (int i = 0; i < 20; ++i) models += "M" + std::to_string(10 + i) + ";2000;" + std::to_string(1000 + i) + ";10000;;;15;100;;;500C;;t (1);gas\n";
  MakeCatalogue(models);
  GT* gt = NewGasTurbine();
  gt->SetSubtype(19);  // M28, the 19th by name
  Open(gt, [&](QDialog& d) {
    auto* bar = Control<QScrollBar>(d, Id::VertScroll);
    EXPECT_EQ(bar->maximum(), 4);
    EXPECT_EQ(bar->value(), 4);
    EXPECT_EQ(Text(d, Id::ModelEdit), "Maker  M28");
    EXPECT_EQ(Cell(d, 14, 0), "Maker  M28");
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Up);
    EXPECT_EQ(Cell(d, 15, 0), "Maker  M28");
    EXPECT_EQ(Text(d, Id::ModelEdit), "Maker  M28");
    // The arrow at the right end of the columns' bar.
    auto* horizontal = Control<QScrollBar>(d, Id::HorzScroll);
    QTest::mouseClick(horizontal, Qt::LeftButton, {}, {horizontal->width() - 3, horizontal->height() / 2});
    EXPECT_EQ(Text(d, Id::Head + 1), "Heat Rate\n[kJ/kWh]");
    // 10000 Btu/kWh at 1.05506 kJ/Btu.
    EXPECT_EQ(Cell(d, 0, 1), "10550.6 ");
    Ok(d);
  });
  EXPECT_EQ(gt->GetSubtype(), 19);
}

TEST_F(SelectionDialog, ANameTooLongToReadBackTakesTheLastModel) {
  MakeCatalogue(kThree + "A model name of more than forty-eight characters in all;2000;1;10000;;;15;1;;;500C;;t (1);gas\n");
  GT* gt = NewGasTurbine();
  Open(gt, [&](QDialog& d) {
    Click(d, Id::Cell);
    EXPECT_EQ(Text(d, Id::ModelEdit), "Maker  Charlie");
    Ok(d);
  });
  EXPECT_EQ(gt->GetSubtype(), 3);
}

TEST_F(SelectionDialog, AMissingLibrarySaysSoAndOkKeepsTheModel) {
  GT* gt = NewGasTurbine();
  gt->SetSubtype(5);
  gui::testing::Script().Answer(gui::IdOk);
  Open(gt, [&](QDialog& d) {
    EXPECT_EQ(Cell(d, 0, 0), "");
    Ok(d);
  });
  ASSERT_EQ(gui::testing::Script().Calls().size(), 1u);
  EXPECT_EQ(gui::testing::Script().Calls()[0].Caption, "Error opening library");
  EXPECT_EQ(gt->GetSubtype(), 5);
}

}  // namespace
}  // namespace corvane::gasturbine
