// The generic apparatus dialog on its real templates, offscreen: pages,
// the number check, the values OK stores and the help topics.

#include <gtest/gtest.h>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/compressor_dialog.h"
#include "frontend/apparatus/dialog_test_support.h"
#include "frontend/apparatus/heatexchanger_dialog.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/apparatus/turbine_dialog.h"

namespace corvane::apparatus {
namespace {

using namespace testing;
using gui::testing::Script;

// Three pages; a gap in the normal list; its own help topics for the
// normal and geometry pages, none for off-design.
inline constexpr TKindTable PagesKind{
    "TPagesKind", 40, 40, "Pages", {{"PIN", 2}, {"NotUsd", 0}, {"TIN", 3}, {"DELP", 2}},
    {{"DIAIN", 1}, {"SLENG", 1}}, {{"DESMAS", 6}, {"A", 22}}, {"One", "Two"}, {}, {}, {}, {}, {}};
class TPagesApparatus : public TTableKind<PagesKind> {
 public:
  using TTableKind<PagesKind>::TTableKind;
  int HelpContextNormal() const override { return 21; }
  int HelpContextGeometry() const override { return 23; }
};

// Thirteen normal slots: one more than the small template's rows.
inline constexpr TKindTable ThirteenKind{
    "TThirteenKind", 41, 41, "Thirteen",
    {{"S0", 0}, {"S1", 0}, {"S2", 0}, {"S3", 0}, {"S4", 0}, {"S5", 0}, {"S6", 0}, {"S7", 0}, {"S8", 0}, {"S9", 0},
     {"S10", 0}, {"S11", 0}, {"S12", 2}},
    {}, {}, {}, {}, {}, {}, {}, {}};

template <class Kind>
Kind* Add(TFakeEnergySystem& system, int number) {
  auto* apparatus = NewApparatus<Kind>(system.Canvas, {0, 0}, number);
  system.Array->Add(apparatus);
  return apparatus;
}

TEST(ApparatusDialog, TheSchemeOpensEachKindsDialogOnItsTemplate) {
  TFakeEnergySystem system;
  struct Case {
    TApparatus* apparatus;
    const char* dialog;
    bool big;
  };
  const Case cases[] = {
      {system.Place(1, {0, 0}), "generic", false},  // 12 normal slots
      {Add<TTableKind<ThirteenKind>>(system, 50), "generic", true},
      {system.Place(4, {0, 0}, true), "turbine", true},
      {system.Place(3, {0, 0}, true), "turbine", true},
      {system.Place(7, {0, 0}, true), "heat exchanger", true},
      {system.Place(24, {0, 0}), "compressor", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.apparatus->ClassName());
    const std::unique_ptr<TApparatusDialog> dialog = MakeApparatusDialog(nullptr, c.apparatus, system.Array.get());
    const char* made = dynamic_cast<TTurbineDialog*>(dialog.get())         ? "turbine"
                       : dynamic_cast<THeatexchangerDialog*>(dialog.get()) ? "heat exchanger"
                       : dynamic_cast<TCompressorDialog*>(dialog.get())    ? "compressor"
                                                                           : "generic";
    EXPECT_STREQ(made, c.dialog);
    Drive(*dialog, [&](QDialog& shown) {
      EXPECT_EQ(Control<QLineEdit>(shown, Id::Edit + 12) != nullptr, c.big);
      EXPECT_NE(Control<QLineEdit>(shown, Id::Edit + 11), nullptr);
      EXPECT_EQ(Control<QLineEdit>(shown, Id::Edit + 24), nullptr);
      Press(shown, gui::IdCancel);
    });
  }
}

TEST(ApparatusDialog, ThirteenSlotsUseTheRightColumnForTheThirteenth) {
  TFakeEnergySystem system;
  auto* apparatus = Add<TTableKind<ThirteenKind>>(system, 1);
  Open(apparatus, system.Array.get(), [](QDialog& dialog) {
    const QRect first = EditOf(dialog, Id::Edit)->geometry();
    const QRect twelfth = EditOf(dialog, Id::Edit + 11)->geometry();
    const QRect thirteenth = EditOf(dialog, Id::Edit + 12)->geometry();
    EXPECT_EQ(thirteenth.top(), first.top());
    EXPECT_GT(thirteenth.left(), twelfth.right());
    EXPECT_LT(Control<QLabel>(dialog, Id::Label + 12)->geometry().left(), thirteenth.left());
    EXPECT_GT(Control<QLabel>(dialog, Id::Unit + 12)->geometry().left(), thirteenth.right());
    for (int row = 0; row < 24; ++row) EXPECT_EQ(Shown(dialog, Id::Edit + row), row < 13) << row;
    EXPECT_EQ(TextOf(dialog, Id::Label + 12), "S12");
    EXPECT_EQ(TextOf(dialog, Id::Unit + 12), "bar");
    Press(dialog, gui::IdCancel);
  });
}

// Every value row of every kind's dialog, on each page its buttons open,
// shows beside its key and unit what the key means, readable in full and
// clear of the next column.
TEST(ApparatusDialog, EveryRowShowsWhatItsKeyMeansBesideItsUnit) {
  TFakeEnergySystem system;
  for (const TKindRow& kind : KindTable()) {
    if (!kind.Make || !kind.Dialog) continue;
    TApparatus* apparatus = system.Place(kind.Type, {0, 0}, true);
    ASSERT_NE(apparatus, nullptr) << kind.ClassName;
    SCOPED_TRACE(kind.ClassName);
    Open(apparatus, system.Array.get(), [](QDialog& dialog) {
      for (const int button : {0, Id::GeometryButton, Id::OffDesignButton}) {
        if (button != 0) {
          if (!Shown(dialog, button) || !Enabled(dialog, button)) continue;
          Press(dialog, button);
        }
        for (int row = 0; row < Id::BigRows; ++row) {
          if (!Shown(dialog, Id::Label + row)) continue;
          const auto* meaning = Control<QLabel>(dialog, Id::Meaning + row);
          ASSERT_NE(meaning, nullptr) << row;
          const std::string key = TextOf(dialog, Id::Label + row).toStdString();
          EXPECT_TRUE(meaning->isVisible()) << key;
          EXPECT_FALSE(meaning->text().isEmpty()) << key << " has no meaning";
          EXPECT_GT(meaning->geometry().left(), Control<QLabel>(dialog, Id::Unit + row)->geometry().right()) << key;
          EXPECT_LE(meaning->sizeHint().width(), meaning->width()) << key << ": \"" << meaning->text().toStdString()
                                                                  << "\" is cut";
          if (row < Id::SmallRows && Control<QLabel>(dialog, Id::Label + row + Id::SmallRows)) {
            EXPECT_LT(meaning->geometry().right(),
                      Control<QLabel>(dialog, Id::Label + row + Id::SmallRows)->geometry().left())
                << key;
          }
        }
      }
      Press(dialog, gui::IdCancel);
    });
  }
}

TEST(ApparatusDialog, PagesKeepEveryTypedTextAndOkStoresThem) {
  TFakeEnergySystem system;
  auto* apparatus = Add<TPagesApparatus>(system, 1);
  apparatus->GeometrySlots[1] = 4.5;
  const int answer = Open(apparatus, system.Array.get(), [](QDialog& dialog) {
    // The normal page: the "NotUsd" row is a gap between PIN and TIN.
    EXPECT_EQ(TextOf(dialog, Id::PageTitle), "Input data");
    EXPECT_TRUE(Shown(dialog, Id::Edit + 0));
    EXPECT_FALSE(Shown(dialog, Id::Edit + 1));
    EXPECT_FALSE(Shown(dialog, Id::Label + 1));
    EXPECT_TRUE(Shown(dialog, Id::Edit + 2));
    EXPECT_EQ(TextOf(dialog, Id::Label + 2), "TIN");
    EXPECT_EQ(TextOf(dialog, Id::Unit + 2), QString::fromUtf8("\u00B0C"));
    EXPECT_FALSE(Shown(dialog, kadro::IdPaste));
    Type(dialog, Id::Edit + 0, "150");
    Type(dialog, Id::Edit + 3, "0.25");

    Press(dialog, Id::GeometryButton);
    EXPECT_EQ(TextOf(dialog, Id::PageTitle), "Geometry data");
    EXPECT_EQ(TextOf(dialog, Id::Label + 0), "DIAIN");
    EXPECT_EQ(TextOf(dialog, Id::Edit + 0), "");
    EXPECT_EQ(TextOf(dialog, Id::Edit + 1), "4.5");
    EXPECT_FALSE(Shown(dialog, Id::Edit + 2));
    EXPECT_FALSE(Shown(dialog, Id::GeometryButton));
    EXPECT_TRUE(Shown(dialog, Id::NormalButton1));
    Type(dialog, Id::Edit + 0, "0.3");

    Press(dialog, Id::OffDesignButton);
    EXPECT_EQ(TextOf(dialog, Id::PageTitle), "Off-design data");
    EXPECT_EQ(TextOf(dialog, Id::Label + 1), "A");
    EXPECT_TRUE(Shown(dialog, kadro::IdPaste));
    EXPECT_TRUE(Shown(dialog, Id::NormalButton2));
    EXPECT_FALSE(Shown(dialog, Id::OffDesignButton));
    Type(dialog, Id::Edit + 1, "120");

    Press(dialog, Id::NormalButton2);
    EXPECT_EQ(TextOf(dialog, Id::Edit + 0), "150");
    EXPECT_EQ(TextOf(dialog, Id::Edit + 3), "0.25");
    EXPECT_FALSE(Shown(dialog, Id::Edit + 1));
    Press(dialog, Id::GeometryButton);
    EXPECT_EQ(TextOf(dialog, Id::Edit + 0), "0.3");
    Press(dialog, Id::OffDesignButton);
    EXPECT_EQ(TextOf(dialog, Id::Edit + 1), "120");
    Press(dialog, gui::IdOk);
  });
  EXPECT_EQ(answer, gui::IdOk);
  EXPECT_EQ(apparatus->NormalSlots[0].GetValue(), 150);
  EXPECT_EQ(apparatus->NormalSlots[3].GetValue(), 0.25);
  EXPECT_TRUE(apparatus->NormalSlots[2].IsInitValue());
  EXPECT_EQ(apparatus->GeometrySlots[0].GetValue(), 0.3);
  EXPECT_EQ(apparatus->GeometrySlots[1].GetValue(), 4.5);
  EXPECT_TRUE(apparatus->OffDesignSlots[0].IsInitValue());
  EXPECT_EQ(apparatus->OffDesignSlots[1].GetValue(), 120);
}

TEST(ApparatusDialog, CancelStoresNothing) {
  TFakeEnergySystem system;
  auto* apparatus = Add<TPagesApparatus>(system, 1);
  const int answer = Open(apparatus, system.Array.get(), [](QDialog& dialog) {
    Type(dialog, Id::Number, "9");
    Type(dialog, Id::Name, "Renamed");
    Type(dialog, Id::Edit + 0, "150");
    PickSubtype(dialog, 1);
    Press(dialog, gui::IdCancel);
  });
  EXPECT_EQ(answer, gui::IdCancel);
  EXPECT_EQ(apparatus->GetNumber(), 1);
  EXPECT_EQ(apparatus->GetName(), "Pages");
  EXPECT_EQ(apparatus->GetSubtype(), 0);
  EXPECT_TRUE(apparatus->NormalSlots[0].IsInitValue());
}

// Values with more digits than "%g" shows, on every page and in the gap.
void FillPrecise(TApparatus& apparatus) {
  for (TSlotList* list : {&apparatus.NormalSlots, &apparatus.GeometrySlots, &apparatus.OffDesignSlots})
    for (TProperty& slot : *list) slot = 1.23456789;
}

TEST(ApparatusDialog, OkWithoutEditsKeepsEveryStoredValue) {
  TFakeEnergySystem system;
  auto* apparatus = Add<TPagesApparatus>(system, 1);
  FillPrecise(*apparatus);
  apparatus->NormalSlots[3] = -8888.7998046875;  // the engine's widened marker: not given
  Open(apparatus, system.Array.get(), [](QDialog& dialog) {
    EXPECT_EQ(TextOf(dialog, Id::Edit + 0), "1.23457");
    EXPECT_EQ(TextOf(dialog, Id::Edit + 3), "");
    Press(dialog, Id::OffDesignButton);  // a page seen, the geometry page not
    Press(dialog, gui::IdOk);
  });
  EXPECT_EQ(apparatus->NormalSlots[0].GetValue(), 1.23456789);
  EXPECT_EQ(apparatus->NormalSlots[1].GetValue(), 1.23456789);  // "NotUsd"
  EXPECT_EQ(apparatus->NormalSlots[3].GetValue(), -8888.7998046875);
  for (const TProperty& slot : apparatus->GeometrySlots) EXPECT_EQ(slot.GetValue(), 1.23456789);
  for (const TProperty& slot : apparatus->OffDesignSlots) EXPECT_EQ(slot.GetValue(), 1.23456789);
}

TEST(ApparatusDialog, ClearThenOkMakesOnlyThatPageNotGiven) {
  TFakeEnergySystem system;
  auto* apparatus = Add<TPagesApparatus>(system, 1);
  FillPrecise(*apparatus);
  Open(apparatus, system.Array.get(), [](QDialog& dialog) {
    Press(dialog, Id::GeometryButton);
    Press(dialog, kadro::IdClearAll);
    EXPECT_EQ(TextOf(dialog, Id::Edit + 0), "");
    EXPECT_EQ(TextOf(dialog, Id::Edit + 1), "");
    Press(dialog, gui::IdOk);
  });
  for (const TProperty& slot : apparatus->GeometrySlots) EXPECT_TRUE(slot.IsInitValue());
  for (const TProperty& slot : apparatus->NormalSlots) EXPECT_EQ(slot.GetValue(), 1.23456789);
  for (const TProperty& slot : apparatus->OffDesignSlots) EXPECT_EQ(slot.GetValue(), 1.23456789);
}

TEST(ApparatusDialog, ValueTextsAreNumbersOrRefusedByKeyword) {
  struct Case {
    const char* text;
    double stored;  // kNotGiven: not given
    bool refused;
  };
  const Case cases[] = {
      {"150", 150, false},          {" 2.5 ", 2.5, false},        {"-.5", -0.5, false},
      {"+3", 3, false},             {"5.", 5, false},             {"1e5", 100000, false},
      {"2.5E-3", 0.0025, false},    {"   ", kNotGiven, false},    {"", kNotGiven, false},
      {"abc", 0, true},             {"12abc", 0, true},           {"1.2.3", 0, true},
      {"1e", 0, true},              {"--1", 0, true},             {"inf", 0, true},
      {"nan", 0, true},             {"0x10", 0, true},            {"1,5", 0, true},
      {".", 0, true},               {"1 2", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Script().Reset();
    TFakeEnergySystem system;
    auto* apparatus = Add<TPagesApparatus>(system, 1);
    apparatus->NormalSlots[0] = 7;
    if (c.refused) AnswerBox();
    bool stayedOpen = false;
    const int answer = Open(apparatus, system.Array.get(), [&](QDialog& dialog) {
      Type(dialog, Id::Number, "2");
      Type(dialog, Id::Edit + 2, "80");
      Press(dialog, Id::OffDesignButton);
      Type(dialog, Id::Edit + 1, c.text);
      Press(dialog, gui::IdOk);
      stayedOpen = dialog.isVisible();
      if (stayedOpen) Press(dialog, gui::IdCancel);
    });
    EXPECT_EQ(stayedOpen, c.refused);
    if (c.refused) {
      EXPECT_EQ(answer, gui::IdCancel);
      EXPECT_EQ(Boxes(), QStringList{"Error: The value of A is not a number!"});
      // Nothing of the dialog reached the apparatus, the number included.
      EXPECT_EQ(apparatus->GetNumber(), 1);
      EXPECT_TRUE(apparatus->NormalSlots[2].IsInitValue());
      EXPECT_EQ(apparatus->NormalSlots[0].GetValue(), 7);
      continue;
    }
    EXPECT_EQ(answer, gui::IdOk);
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(apparatus->GetNumber(), 2);
    EXPECT_EQ(apparatus->NormalSlots[2].GetValue(), 80);
    EXPECT_EQ(apparatus->OffDesignSlots[1].GetValue(), c.stored);
  }
}

// A value no plant can have is refused by its slot's quantity on whatever
// page it stands; the dialog stays open and stores nothing.
TEST(ApparatusDialog, ImpossibleValuesAreRefusedNamingTheField) {
  struct Case {
    bool offDesign;
    int row;
    const char* text;
    const char* box;  // none: accepted
  };
  const Case cases[] = {
      {false, 0, "-5", "Error: The value -5 of PIN is not possible: an absolute pressure must be greater than 0 bar."},
      {false, 2, "-280",
       "Error: The value -280 of TIN is not possible: a temperature cannot lie below absolute zero (-273.15 \u00B0C)."},
      {false, 3, "-5", nullptr},  // DELP, a difference
      {true, 0, "-1", "Error: The value -1 of DESMAS is not possible: a mass flow cannot be negative."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Script().Reset();
    TFakeEnergySystem system;
    auto* apparatus = Add<TPagesApparatus>(system, 1);
    if (c.box) AnswerBox();
    bool stayedOpen = false;
    QString kept;
    const int answer = Open(apparatus, system.Array.get(), [&](QDialog& dialog) {
      Type(dialog, Id::Number, "2");
      if (c.offDesign) Press(dialog, Id::OffDesignButton);
      Type(dialog, Id::Edit + c.row, c.text);
      Press(dialog, gui::IdOk);
      stayedOpen = dialog.isVisible();
      kept = TextOf(dialog, Id::Edit + c.row);
      if (stayedOpen) Press(dialog, gui::IdCancel);
    });
    EXPECT_EQ(stayedOpen, c.box != nullptr);
    if (c.box) {
      EXPECT_EQ(answer, gui::IdCancel);
      EXPECT_EQ(kept, c.text);
      EXPECT_EQ(Boxes(), QStringList{c.box});
      EXPECT_EQ(apparatus->GetNumber(), 1);
    } else {
      EXPECT_EQ(answer, gui::IdOk);
      EXPECT_EQ(apparatus->NormalSlots[static_cast<std::size_t>(c.row)].GetValue(), -5);
    }
  }
}

TEST(ApparatusDialog, TheNumberIsCheckedBeforeAnythingIsStored) {
  const QString invalid = QStringLiteral(
      "Error: Apparatus number should contain only digits and must be greater than 0 and less than 25000!");
  const QString used = QStringLiteral("Error: Apparatus number already exists!");
  struct Case {
    int type;          // of the apparatus edited, numbered 5 (or -5)
    const char* text;  // typed into the number field
    QString box;       // empty: accepted
    int stored;
  };
  // Beside it: apparatus 7 and 2, generator -4 and -2.
  const Case cases[] = {
      {1, "0", invalid, 5},
      {1, "25000", invalid, 5},
      {1, "24999", {}, 24999},
      {1, "0012", {}, 12},
      {1, "000000012x", {}, 12},  // only the first nine characters count
      {1, "1234567890", invalid, 5},
      {1, "", invalid, 5},
      {1, " 12", invalid, 5},
      {1, "+12", invalid, 5},
      {1, "-12", invalid, 5},
      {1, "12.", invalid, 5},
      {1, "1 2", invalid, 5},
      {1, "5", {}, 5},  // its own number
      {1, "7", used, 5},
      {1, "4", {}, 4},  // a generator's number is another series
      {25, "7", {}, -7},
      {25, "4", used, -5},
      {25, "5", {}, -5},
      {26, "2", used, -5},
      {26, "3", {}, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " \"" + c.text + "\"");
    Script().Reset();
    TFakeEnergySystem system;
    for (int number : {7, 2}) system.Array->Add(CreateApparatus(kFakeTypeOffset + 10, system.Canvas, {0, 0}, number));
    for (int number : {-4, -2}) system.Array->Add(CreateApparatus(kFakeTypeOffset + 25, system.Canvas, {0, 0}, number));
    const bool electric = c.type == 25 || c.type == 26;
    TApparatus* apparatus = CreateApparatus(kFakeTypeOffset + c.type, system.Canvas, {0, 0}, electric ? -5 : 5);
    system.Array->Add(apparatus);
    if (!c.box.isEmpty()) AnswerBox();
    Open(apparatus, system.Array.get(), [&](QDialog& dialog) {
      EXPECT_EQ(TextOf(dialog, Id::Number), "5");
      Type(dialog, Id::Edit + 0, "3.5");
      Type(dialog, Id::Number, c.text);
      Press(dialog, gui::IdOk);
      EXPECT_EQ(dialog.isVisible(), !c.box.isEmpty());
      if (dialog.isVisible()) Press(dialog, gui::IdCancel);
    });
    EXPECT_EQ(Boxes(), c.box.isEmpty() ? QStringList{} : QStringList{c.box});
    EXPECT_EQ(apparatus->GetNumber(), c.stored);
    EXPECT_EQ(apparatus->NormalSlots[0].GetValue(), c.box.isEmpty() ? 3.5 : kNotGiven);
    // The array stays ordered by number.
    for (int i = 1; i < system.Array->GetItemsInContainer(); ++i)
      EXPECT_LE((*system.Array)[i - 1]->GetNumber(), (*system.Array)[i]->GetNumber());
  }
}

TEST(ApparatusDialog, GeneratorsAndMotorsShowTheirNumberWithoutSign) {
  const struct {
    int type;
    const char* caption;
  } cases[] = {{25, "Generator no. 3"}, {26, "Electromotor no. 3"}, {1, "Apparatus 3  Boiler"}};
  for (const auto& c : cases) {
    TFakeEnergySystem system;
    const bool electric = c.type == 25 || c.type == 26;
    TApparatus* apparatus = CreateApparatus(kFakeTypeOffset + c.type, system.Canvas, {0, 0}, electric ? -3 : 3);
    system.Array->Add(apparatus);
    Open(apparatus, system.Array.get(), [&](QDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), c.caption);
      EXPECT_EQ(TextOf(dialog, Id::Number), "3");
      Type(dialog, Id::Number, "4");
      Press(dialog, gui::IdOk);
    });
    EXPECT_EQ(apparatus->GetNumber(), electric ? -4 : 4) << c.caption;
  }
}

TEST(ApparatusDialog, StoresTheSubtypePickedAndANameOfAtMost28Characters) {
  const struct {
    int stored;
    int picked;  // -1: no selection
    int expected;
  } cases[] = {{0, 1, 1}, {1, 0, 0}, {1, -1, 0}, {1, 1, 1}};
  for (const auto& c : cases) {
    TFakeEnergySystem system;
    auto* apparatus = Add<TPagesApparatus>(system, 1);
    apparatus->SetSubtype(c.stored);
    Open(apparatus, system.Array.get(), [&](QDialog& dialog) {
      auto* combo = Control<QComboBox>(dialog, Id::TypeCombo);
      ASSERT_NE(combo, nullptr);
      EXPECT_TRUE(combo->isVisible());
      EXPECT_TRUE(Shown(dialog, Id::TypeLabel));
      EXPECT_EQ(combo->count(), 2);
      EXPECT_EQ(combo->currentIndex(), c.stored);
      PickSubtype(dialog, c.picked);
      Type(dialog, Id::Name, "Feed-water heater number 12B of train 2");
      Press(dialog, gui::IdOk);
    });
    EXPECT_EQ(apparatus->GetSubtype(), c.expected);
    EXPECT_EQ(apparatus->GetName(), "Feed-water heater number 12B");
    EXPECT_EQ(apparatus->GetName().size(), 28u);
  }
}

TEST(ApparatusDialog, KindsWithoutSubtypesOrPagesShowNoListAndNoPageButtons) {
  TFakeEnergySystem system;
  TApparatus* node = system.Place(10, {0, 0});
  Open(node, system.Array.get(), [](QDialog& dialog) {
    EXPECT_FALSE(Shown(dialog, Id::TypeCombo));
    EXPECT_FALSE(Enabled(dialog, Id::GeometryButton));
    EXPECT_FALSE(Enabled(dialog, Id::OffDesignButton));
    Press(dialog, gui::IdOk);
  });
  EXPECT_EQ(node->GetSubtype(), 0);
}

TEST(ApparatusDialog, HelpOpensTheTopicOfThePageOrTheNormalOne) {
  TFakeEnergySystem system;
  auto* apparatus = Add<TPagesApparatus>(system, 1);
  Open(apparatus, system.Array.get(), [](QDialog& dialog) {
    Press(dialog, kadro::IdHelp);
    Press(dialog, Id::GeometryButton);
    Press(dialog, kadro::IdHelp);
    Press(dialog, Id::OffDesignButton);  // no off-design topic of its own
    Press(dialog, kadro::IdHelp);
    Press(dialog, gui::IdCancel);
  });
  EXPECT_EQ(HelpTopics(), (std::vector<long>{21, 23, 21}));
}

}  // namespace
}  // namespace corvane::apparatus
