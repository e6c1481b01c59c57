// The turbine, heat-exchanger and compressor dialogs on their real
// templates, offscreen, and the slot lists of every kind against the rows
// their dialog has.

#include <gtest/gtest.h>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/dialog_test_support.h"
#include "frontend/apparatus/fuel_cell_dialog.h"
#include "frontend/apparatus/turbine_dialog.h"
#include "platform/gui/codepage.h"

namespace corvane::apparatus {
namespace {

using namespace testing;
namespace T = TurbineOffDesignIds;

// ---- Heat exchanger -------------------------------------------------------

// Off-design rows: 0 DSMAS1, 1 DSMAS2, 2 UA, 3 ETHA general; 4 CRAD,
// 5 TP, 6 ESTTFU furnace.
std::vector<bool> ShownRows(QDialog& dialog, int count) {
  std::vector<bool> shown;
  for (int row = 0; row < count; ++row) shown.push_back(Shown(dialog, Id::Edit + row));
  return shown;
}

TEST(HeatexchangerDialog, TheFurnacePageOpensOnlyWhileFurnaceIsPicked) {
  TFakeEnergySystem system;
  TApparatus* exchanger = system.Place(7, {0, 0}, true);
  exchanger->GeometrySlots[0] = 1450;
  Open(exchanger, system.Array.get(), [](QDialog& dialog) {
    EXPECT_EQ(Control<QPushButton>(dialog, Id::GeometryButton)->text(), "Furnace input data");
    EXPECT_FALSE(Enabled(dialog, Id::GeometryButton));
    PickSubtype(dialog, 1);
    EXPECT_TRUE(Enabled(dialog, Id::GeometryButton));
    PickSubtype(dialog, 0);
    EXPECT_FALSE(Enabled(dialog, Id::GeometryButton));
    PickSubtype(dialog, 1);
    Press(dialog, Id::GeometryButton);
    EXPECT_EQ(TextOf(dialog, Id::PageTitle), "Furnace input data");
    EXPECT_EQ(TextOf(dialog, Id::Label + 0), "TP");
    EXPECT_EQ(TextOf(dialog, Id::Edit + 0), "1450");
    Press(dialog, gui::IdOk);
  });
  EXPECT_EQ(exchanger->GetSubtype(), 1);
}

TEST(HeatexchangerDialog, TheFurnaceButtonFollowsTheStoredSubtypeAtOpening) {
  TFakeEnergySystem system;
  TApparatus* exchanger = system.Place(7, {0, 0}, true);
  exchanger->SetSubtype(1);
  Open(exchanger, system.Array.get(), [](QDialog& dialog) {
    EXPECT_TRUE(Enabled(dialog, Id::GeometryButton));
    Press(dialog, gui::IdCancel);
  });
}

TEST(HeatexchangerDialog, OffDesignShowsTheSubtypesRowsAndStoresTheHiddenOnes) {
  TFakeEnergySystem system;
  TApparatus* exchanger = system.Place(7, {0, 0}, true);
  for (std::size_t i = 0; i < 7; ++i) exchanger->OffDesignSlots[i] = 10.0 + static_cast<double>(i);
  Open(exchanger, system.Array.get(), [](QDialog& dialog) {
    Press(dialog, Id::OffDesignButton);
    EXPECT_EQ(TextOf(dialog, Id::PageTitle), "Off-design data");
    EXPECT_EQ(ShownRows(dialog, 8), (std::vector<bool>{true, true, true, true, false, false, false, false}));
    Type(dialog, Id::Edit + 1, "7.5");
    Type(dialog, Id::Edit + 4, "0.5");  // CRAD, hidden for "General"
    Press(dialog, Id::NormalButton2);
    PickSubtype(dialog, 1);
    Press(dialog, Id::OffDesignButton);
    EXPECT_EQ(ShownRows(dialog, 8), (std::vector<bool>{false, false, false, false, true, true, true, false}));
    EXPECT_EQ(TextOf(dialog, Id::Label + 4), "CRAD");
    EXPECT_EQ(TextOf(dialog, Id::Edit + 1), "7.5");
    EXPECT_EQ(TextOf(dialog, Id::Edit + 4), "0.5");
    Type(dialog, Id::Edit + 6, "95");
    Press(dialog, gui::IdOk);
  });
  const double expected[7] = {10, 7.5, 12, 13, 0.5, 15, 95};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(exchanger->OffDesignSlots[i].GetValue(), expected[i]) << i;
}

TEST(HeatexchangerDialog, TheSubtypeListIsLockedOnTheFurnaceAndOffDesignPages) {
  TFakeEnergySystem system;
  TApparatus* exchanger = system.Place(7, {0, 0}, true);
  exchanger->SetSubtype(1);
  Open(exchanger, system.Array.get(), [](QDialog& dialog) {
    EXPECT_TRUE(Enabled(dialog, Id::TypeCombo));
    Press(dialog, Id::GeometryButton);
    EXPECT_FALSE(Enabled(dialog, Id::TypeCombo));
    Press(dialog, Id::OffDesignButton);
    EXPECT_FALSE(Enabled(dialog, Id::TypeCombo));
    EXPECT_TRUE(Shown(dialog, kadro::IdPaste));
    Press(dialog, Id::NormalButton2);
    EXPECT_TRUE(Enabled(dialog, Id::TypeCombo));
    EXPECT_FALSE(Shown(dialog, kadro::IdPaste));
    Press(dialog, gui::IdCancel);
  });
}

TEST(HeatexchangerDialog, HelpGivesTheFurnaceItsOwnOffDesignTopic) {
  // The heat exchanger's topics: 9 input data, 117 furnace, 111 off-design
  // of the general heat exchanger, 112 off-design of the furnace.
  TFakeEnergySystem system;
  TApparatus* exchanger = system.Place(7, {0, 0}, true);
  Open(exchanger, system.Array.get(), [](QDialog& dialog) {
    Press(dialog, kadro::IdHelp);
    Press(dialog, Id::OffDesignButton);
    Press(dialog, kadro::IdHelp);
    Press(dialog, Id::NormalButton2);
    PickSubtype(dialog, 1);
    Press(dialog, Id::GeometryButton);
    Press(dialog, kadro::IdHelp);
    Press(dialog, Id::OffDesignButton);
    Press(dialog, kadro::IdHelp);
    Press(dialog, gui::IdCancel);
  });
  EXPECT_EQ(HelpTopics(), (std::vector<long>{9, 111, 117, 112}));
}

// ---- Fuel cell ------------------------------------------------------------

// The first 18 slots on the input page, the other 17 on "More input data"
// with their own keywords and units; OK writes all 35 back in place, and
// the cell keeps no off-design list whatever the dialog's end.
TEST(FuelcellDialog, ShowsItsThirtyFiveSlotsOnTwoPagesAndStoresThemInPlace) {
  TFakeEnergySystem system;
  TApparatus* cell = system.Place(DiagramType::FuelCell, {0, 0}, true);
  ASSERT_NE(cell, nullptr);
  cell->NormalSlots[17] = 900;
  cell->NormalSlots[34] = 0.25;
  for (const int end : {gui::IdCancel, gui::IdOk}) {
    Open(cell, system.Array.get(), [&](QDialog& dialog) {
      EXPECT_EQ(cell->NormalSlots.size(), 18u);
      EXPECT_EQ(cell->OffDesignSlots.size(), 17u);
      EXPECT_EQ(TextOf(dialog, Id::Label + 17), "TREACT");
      EXPECT_EQ(TextOf(dialog, Id::Edit + 17), "900");
      EXPECT_FALSE(Shown(dialog, Id::Label + 18));
      EXPECT_EQ(Control<QPushButton>(dialog, Id::OffDesignButton)->text(), "More input data");
      EXPECT_TRUE(Enabled(dialog, Id::OffDesignButton));
      Type(dialog, Id::Edit + 0, "1");
      Press(dialog, Id::OffDesignButton);
      EXPECT_EQ(TextOf(dialog, Id::PageTitle), "More input data");
      EXPECT_FALSE(Shown(dialog, kadro::IdPaste));
      EXPECT_EQ(TextOf(dialog, Id::Label + 0), "UFL");
      EXPECT_EQ(TextOf(dialog, Id::Label + 7), "ESTMFL");
      EXPECT_EQ(TextOf(dialog, Id::Unit + 7), gui::FromWindows(cell->OffDesignSlots[7].Unit()));
      EXPECT_EQ(TextOf(dialog, Id::Label + 16), "TH2OOS");
      EXPECT_EQ(TextOf(dialog, Id::Edit + 16), "0.25");
      Type(dialog, Id::Edit + 0, "0.85");
      Type(dialog, Id::Edit + 16, "");
      Press(dialog, end);
    });
    ASSERT_EQ(cell->NormalSlots.size(), 35u);
    EXPECT_TRUE(cell->OffDesignSlots.empty());
    EXPECT_STREQ(cell->NormalSlots[18].GetName(), "UFL");
    EXPECT_STREQ(cell->NormalSlots[34].GetName(), "TH2OOS");
    EXPECT_EQ(cell->NormalSlots[17].GetValue(), 900);
  }
  EXPECT_EQ(cell->NormalSlots[0].GetValue(), 1);
  EXPECT_EQ(cell->NormalSlots[18].GetValue(), 0.85);
  EXPECT_TRUE(cell->NormalSlots[34].IsInitValue());
}

// ---- Compressor -----------------------------------------------------------

TEST(CompressorDialog, OffDesignDataBelongToTheMapSubtypesOnly) {
  const struct {
    int stored;
    bool enabled;
  } cases[] = {{0, false}, {1, true}, {2, true}};
  for (const auto& c : cases) {
    TFakeEnergySystem system;
    TApparatus* compressor = system.Place(24, {0, 0});
    compressor->SetSubtype(c.stored);
    Open(compressor, system.Array.get(), [&](QDialog& dialog) {
      EXPECT_EQ(Enabled(dialog, Id::OffDesignButton), c.enabled) << c.stored;
      Press(dialog, gui::IdCancel);
    });
  }
}

TEST(CompressorDialog, PickingAMapSubtypeOpensTheOffDesignPageBeforeOk) {
  TFakeEnergySystem system;
  TApparatus* compressor = system.Place(24, {0, 0});
  Open(compressor, system.Array.get(), [](QDialog& dialog) {
    Press(dialog, Id::OffDesignButton);  // disabled: nothing happens
    EXPECT_EQ(TextOf(dialog, Id::PageTitle), "Input data");
    PickSubtype(dialog, 1);
    EXPECT_TRUE(Enabled(dialog, Id::OffDesignButton));
    Press(dialog, Id::OffDesignButton);
    EXPECT_EQ(TextOf(dialog, Id::PageTitle), "Off-design data");
    EXPECT_FALSE(Enabled(dialog, Id::TypeCombo));
    EXPECT_EQ(TextOf(dialog, Id::Label + 3), "PCTRPM");
    Type(dialog, Id::Edit + 3, "98");
    Press(dialog, Id::NormalButton2);
    EXPECT_TRUE(Enabled(dialog, Id::TypeCombo));
    PickSubtype(dialog, 0);
    EXPECT_FALSE(Enabled(dialog, Id::OffDesignButton));
    PickSubtype(dialog, 2);
    Press(dialog, gui::IdOk);
  });
  EXPECT_EQ(compressor->GetSubtype(), 2);
  EXPECT_EQ(compressor->OffDesignSlots[3].GetValue(), 98);
}

// ---- Turbine --------------------------------------------------------------

QLineEdit* ChildEdit(TTurbineDialog& dialog, int slot) {
  auto* edit = qobject_cast<QLineEdit*>(dialog.GetOffDesignChild()->Item(T::First + slot));
  EXPECT_NE(edit, nullptr) << slot;
  return edit;
}

void TypeChild(TTurbineDialog& dialog, int slot, const QString& text) {
  QLineEdit* edit = ChildEdit(dialog, slot);
  edit->clear();
  QTest::keyClicks(edit, text);
}

TEST(TurbineDialog, TheOffDesignPageCoversTheFrameAndKeepsBothPagesTexts) {
  for (const int type : {4, 3}) {
    SCOPED_TRACE(type);
    TFakeEnergySystem system;
    TApparatus* turbine = system.Place(type, {0, 0}, true);
    turbine->OffDesignSlots[1] = 2750;
    TTurbineDialog dialog(nullptr, "ApparatusDlgBig", turbine, system.Array.get());
    TTurbineODDialog* child = dialog.GetOffDesignChild();
    Drive(dialog, [&](QDialog& shown) {
      EXPECT_FALSE(child->IsWindowVisible());
      EXPECT_FALSE(Enabled(shown, Id::GeometryButton));
      EXPECT_EQ(child->GetWidget()->geometry(), Control<QWidget>(shown, Id::PageFrame)->geometry());
      for (int slot = 0; slot < T::Count; ++slot) ChildEdit(dialog, slot);
      EXPECT_EQ(TextOf(shown, Id::Label + 2), "PIN");
      Type(shown, Id::Edit + 2, "150");

      Press(shown, Id::OffDesignButton);
      EXPECT_TRUE(child->IsWindowVisible());
      EXPECT_EQ(TextOf(shown, Id::PageTitle), "Off-design data");
      EXPECT_FALSE(Shown(shown, kadro::IdPaste));  // the page has its own
      EXPECT_TRUE(child->Item(kadro::IdPaste)->isVisible());
      for (int row = 0; row < 16; ++row) EXPECT_FALSE(Shown(shown, Id::Edit + row)) << row;
      EXPECT_EQ(ChildEdit(dialog, 1)->text(), "2750");
      TypeChild(dialog, 0, "12.5");
      TypeChild(dialog, 41, "0.9");

      Press(shown, Id::NormalButton2);
      EXPECT_FALSE(child->IsWindowVisible());
      for (int row = 0; row < 16; ++row) EXPECT_TRUE(Shown(shown, Id::Edit + row)) << row;
      EXPECT_EQ(TextOf(shown, Id::Edit + 2), "150");
      Type(shown, Id::Edit + 3, "540");

      Press(shown, Id::OffDesignButton);
      EXPECT_EQ(ChildEdit(dialog, 0)->text(), "12.5");
      EXPECT_EQ(ChildEdit(dialog, 41)->text(), "0.9");
      Press(shown, Id::NormalButton2);
      EXPECT_EQ(TextOf(shown, Id::Edit + 3), "540");
      Press(shown, gui::IdOk);
    });
    EXPECT_EQ(turbine->NormalSlots[2].GetValue(), 150);
    EXPECT_EQ(turbine->NormalSlots[3].GetValue(), 540);
    EXPECT_EQ(turbine->OffDesignSlots[0].GetValue(), 12.5);
    EXPECT_EQ(turbine->OffDesignSlots[1].GetValue(), 2750);
    EXPECT_EQ(turbine->OffDesignSlots[41].GetValue(), 0.9);
  }
}

TEST(TurbineDialog, OkOnTheOffDesignPageStoresAll42Texts) {
  TFakeEnergySystem system;
  TApparatus* turbine = system.Place(4, {0, 0}, true);
  TTurbineDialog dialog(nullptr, "ApparatusDlgBig", turbine, system.Array.get());
  Drive(dialog, [&](QDialog& shown) {
    Press(shown, Id::OffDesignButton);
    // Slot i gets i + 0.25 (the bleed pipe numbers whole numbers i).
    for (int slot = 0; slot < T::Count; ++slot)
      TypeChild(dialog, slot, (slot - 2) % 4 == 0 && slot >= 2 ? QString::number(slot) : QString::number(slot + 0.25));
    Press(shown, gui::IdOk);
  });
  for (int slot = 0; slot < T::Count; ++slot) {
    const double expected = (slot - 2) % 4 == 0 && slot >= 2 ? slot : slot + 0.25;
    EXPECT_EQ(turbine->OffDesignSlots[static_cast<std::size_t>(slot)].GetValue(), expected) << slot;
  }
}

TEST(TurbineDialog, ClearOnTheOffDesignPageEmptiesOnlyItsEdits) {
  TFakeEnergySystem system;
  TApparatus* turbine = system.Place(4, {0, 0}, true);
  for (TSlotList* list : {&turbine->NormalSlots, &turbine->OffDesignSlots})
    for (TProperty& slot : *list) slot = 0.5;  // a value every slot can hold
  TTurbineDialog dialog(nullptr, "ApparatusDlgBig", turbine, system.Array.get());
  Drive(dialog, [&](QDialog& shown) {
    Press(shown, Id::OffDesignButton);
    Press(shown, kadro::IdClearAll);
    for (int slot = 0; slot < T::Count; ++slot) EXPECT_EQ(ChildEdit(dialog, slot)->text(), "") << slot;
    Press(shown, Id::NormalButton2);
    for (int row = 0; row < 16; ++row) EXPECT_EQ(TextOf(shown, Id::Edit + row), "0.5") << row;
    Press(shown, gui::IdOk);
  });
  for (const TProperty& slot : turbine->NormalSlots) EXPECT_EQ(slot.GetValue(), 0.5);
  for (const TProperty& slot : turbine->OffDesignSlots) EXPECT_TRUE(slot.IsInitValue());
}

TEST(TurbineDialog, ATextThatIsNoNumberIsRefusedByItsBleedRowAndColumn) {
  const struct {
    int slot;
    const char* box;
  } cases[] = {{0, "Error: The value of DESVOL is not a number!"},
               {11, "Error: The value of the pressure of bleed 3 is not a number!"},
               {41, "Error: The value of the specific volume of bleed 10 is not a number!"}};
  for (const auto& c : cases) {
    gui::testing::Script().Reset();
    TFakeEnergySystem system;
    TApparatus* turbine = system.Place(4, {0, 0}, true);
    TTurbineDialog dialog(nullptr, "ApparatusDlgBig", turbine, system.Array.get());
    AnswerBox();
    Drive(dialog, [&](QDialog& shown) {
      Press(shown, Id::OffDesignButton);
      TypeChild(dialog, c.slot, "4 bar");
      Press(shown, gui::IdOk);
      EXPECT_TRUE(shown.isVisible());
      Press(shown, gui::IdCancel);
    });
    EXPECT_EQ(Boxes(), QStringList{c.box});
  }
}

TEST(TurbineDialog, HelpOnTheOffDesignPageOpensTheTurbinesOffDesignTopic) {
  TFakeEnergySystem system;
  TApparatus* turbine = system.Place(4, {0, 0}, true);
  Open(turbine, system.Array.get(), [](QDialog& dialog) {
    Press(dialog, kadro::IdHelp);
    Press(dialog, Id::OffDesignButton);
    Press(dialog, kadro::IdHelp);
    Press(dialog, gui::IdCancel);
  });
  // The turbine's topics: 6 input data, 105 off-design.
  EXPECT_EQ(HelpTopics(), (std::vector<long>{6, 105}));
}

// ---- Every kind -----------------------------------------------------------

// Each page of a kind's dialog uses the rows of its template (the
// turbine's off-design page the 42 edits of its own page): a list longer
// than those rows would have slots no row shows.
TEST(ApparatusDialogs, EveryKindsListsFitTheRowsOfItsDialog) {
  int kinds = 0;
  for (int type = 1; type < kFakeTypeOffset; ++type) {
    TFakeEnergySystem system;
    TApparatus* apparatus = system.Place(type, {0, 0}, true);
    if (!apparatus) continue;
    ++kinds;
    SCOPED_TRACE(apparatus->ClassName());
    const std::unique_ptr<TApparatusDialog> dialog = MakeApparatusDialog(nullptr, apparatus, system.Array.get());
    auto* turbine = dynamic_cast<TTurbineDialog*>(dialog.get());
    Drive(*dialog, [&](QDialog& shown) {
      int rows = 0;
      while (Control<QLineEdit>(shown, Id::Edit + rows)) ++rows;
      const std::size_t normal = apparatus->NormalSlots.size();
      EXPECT_LE(normal, static_cast<std::size_t>(rows));
      EXPECT_LE(apparatus->GeometrySlots.size(), std::min<std::size_t>(normal, rows));
      if (turbine)
        EXPECT_LE(apparatus->OffDesignSlots.size(), static_cast<std::size_t>(T::Count));
      else
        EXPECT_LE(apparatus->OffDesignSlots.size(), std::min<std::size_t>(normal, rows));
      Press(shown, gui::IdCancel);
    });
  }
  EXPECT_GE(kinds, 15);
}

}  // namespace
}  // namespace corvane::apparatus
