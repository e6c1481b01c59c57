// The pipe and shaft dialogs on real widgets, offscreen, as a double click
// on a pipe or shaft opens them.

#include "frontend/pipe/pipe_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "platform/gui/testing/script.h"
#include "frontend/media/liquids.h"
#include "frontend/media/module.h"
#include "frontend/media/server_pages.h"
#include "frontend/pipe/test_support.h"
#include "platform/gui/testing/script.h"
#include "frontend/media/gas_mixture.h"
#include "frontend/media/liquids.h"
#include "frontend/media/module.h"
#include "frontend/pipe/test_support.h"

namespace corvane::pipe {
namespace {

using gui::testing::Script;
using resultview::testing::Control;
namespace Kind = testing::Kind;
namespace CT = ConnectionType;

struct Plant : testing::TFakePlant {
  TApparatus* turbine = PlaceKind(Kind::Turbine, {300, 0});
  TApparatus* deaerator = PlaceKind(Kind::Deaerator, {600, 0});
  TApparatus* pump = PlaceKind(Kind::Pump, {900, 0});
  TPipe* first = Connect(turbine, {350, 30}, CT::Steam, deaerator, {600, -30});
  TPipe* second = Connect(turbine, {270, 22}, CT::Steam, deaerator, {590, -20});

  ~Plant() override { Script().Reset(); }

  // Runs the dialog of the pipe with the work done on its widgets.
  int RunPipe(TPipe* pipe, const std::function<void(QDialog&)>& work) {
    gui::SetModalHook([&](QDialog& dialog) { work(dialog); });
    TPipeDlg dialog(nullptr, "PipeMainDlg", pipe, Pipes.get(), Array.get());
    const int answer = dialog.Execute();
    gui::SetModalHook({});
    return answer;
  }
};

void Press(QDialog& dialog, int id) { QTest::mouseClick(Control<QPushButton>(dialog, id), Qt::LeftButton); }

QStringList Entries(const QComboBox& list) {
  QStringList entries;
  for (int i = 0; i < list.count(); ++i) entries << list.itemText(i);
  return entries;
}

// The entry chosen as a click on the list and one on the entry would.
void Choose(QDialog& dialog, int id, const QString& entry) {
  auto* list = Control<QComboBox>(dialog, id);
  ASSERT_NE(list, nullptr) << id;
  const int index = list->findText(entry);
  ASSERT_GE(index, 0) << entry.toStdString();
  list->setCurrentIndex(index);
  emit list->activated(index);
}

void Type(QDialog& dialog, int id, const QString& text) {
  auto* box = Control<QLineEdit>(dialog, id);
  ASSERT_NE(box, nullptr) << id;
  box->clear();
  QTest::keyClicks(box, text);
}

// Media kinds by their place in the list: 0 water and steam, 1 gas
// mixture, 2 solid fuel, 5 refrigerant (not in this version), 7 liquids.
// As the user picks it: the list says so.
void ChooseKind(QDialog& dialog, int index) {
  auto* kinds = Control<QComboBox>(dialog, PipeDlgIds::MediumKind);
  kinds->setCurrentIndex(index);
  emit kinds->activated(index);
}

TEST(PipeDialog, LiquidsChosenWithTheirDataBecomeThePipesMedium) {
  Plant plant;
  const int answer = plant.RunPipe(plant.first, [](QDialog& dialog) {
    auto* kinds = Control<QComboBox>(dialog, PipeDlgIds::MediumKind);
    EXPECT_EQ(kinds->currentIndex(), -1) << "no medium yet";
    EXPECT_EQ(kinds->itemText(7), "Liquids");
    ChooseKind(dialog, 7);
    // The liquids page is now inside the dialog.
    auto* liquid = Control<QComboBox>(dialog, media::IdLiquidType);
    ASSERT_NE(liquid, nullptr);
    liquid->setCurrentIndex(liquid->findText("Ethylene glycol / Water    "));
    Type(dialog, media::IdLiquidConcentration, "30");
    Press(dialog, gui::IdOk);
  });
  EXPECT_EQ(answer, gui::IdOk);
  auto* medium = dynamic_cast<media::TLiquids*>(plant.first->GetMedium());
  ASSERT_NE(medium, nullptr);
  EXPECT_EQ(media::kLiquidNames[static_cast<std::size_t>(medium->Liquid)].Short, "E G/H2O");
  EXPECT_DOUBLE_EQ(medium->Concentration, 0.3);
}

// Both refrigerant kinds are offered with their pages: R22 of the Du Pont
// data chosen on its page, a NIST refrigerant through its dialog.
TEST(PipeDialog, RefrigerantsAreChosenOnTheirPages) {
  Plant plant;
  int answer = plant.RunPipe(plant.first, [](QDialog& dialog) {
    auto* kinds = Control<QComboBox>(dialog, PipeDlgIds::MediumKind);
    EXPECT_EQ(kinds->itemText(5), "Refrigerant");
    EXPECT_EQ(kinds->itemText(6), "Refrigerant (Du Pont)");
    ChooseKind(dialog, 6);
    auto* type = Control<QComboBox>(dialog, media::IdDuPontType);
    ASSERT_NE(type, nullptr);
    type->setCurrentIndex(type->findText("R22"));
    Press(dialog, gui::IdOk);
  });
  EXPECT_EQ(answer, gui::IdOk);
  ASSERT_NE(dynamic_cast<media::TDuPontRefrigerant*>(plant.first->GetMedium()), nullptr);
  EXPECT_EQ(plant.first->GetMedium()->Namelist(1), " &MEDIUM\tPIPE=1, TYPE='R22', SOURCE='DUPONT'  &END\r\n");

  answer = plant.RunPipe(plant.first, [](QDialog& dialog) {
    ChooseKind(dialog, 5);
    EXPECT_EQ(Control<QPushButton>(dialog, media::IdNistAddEdit)->text(), "&Add");
    Press(dialog, gui::IdOk);
  });
  EXPECT_EQ(answer, gui::IdOk);
  EXPECT_NE(dynamic_cast<media::TNistRefrigerant*>(plant.first->GetMedium()), nullptr);
}

TEST(PipeDialog, CancelKeepsTheMediumAndEverythingElse) {
  Plant plant;
  plant.first->SetMedium(std::make_unique<media::TIFCWaterSteam>());
  const media::TMedium* before = plant.first->GetMedium();
  const int answer = plant.RunPipe(plant.first, [](QDialog& dialog) {
    EXPECT_EQ(Control<QComboBox>(dialog, PipeDlgIds::MediumKind)->currentIndex(), 0);
    ChooseKind(dialog, 7);
    Type(dialog, PipeDlgIds::Number, "7");
    Type(dialog, PipeDlgIds::FirstCondition + Condition::PINL, "12");
    Press(dialog, gui::IdCancel);
  });
  EXPECT_EQ(answer, gui::IdCancel);
  EXPECT_EQ(plant.first->GetMedium(), before);
  EXPECT_EQ(plant.first->GetNumber(), 1);
  EXPECT_TRUE(plant.first->ExtraConditions[Condition::PINL].IsInitValue());
}

TEST(PipeDialog, GasMixtureAndSolidFuelTakeTheCompositionTheEditorGives) {
  struct Case {
    int kind;
    const char* standard;
    std::function<media::TComposition()> expected;
    const char* vane;
  };
  const Case cases[] = {
      {media::kGasMixture, "Standard Air", [] { return media::TAirComposition(); }, "'GASMIX'"},
      {media::kSolidFuel, "Standard Coal", [] { return media::TCoal(); }, "'FUEL'"},
  };
  for (const Case& c : cases) {
    Plant plant;
    QString before, after;
    bool estimateEnabled = false;
    const int answer = plant.RunPipe(plant.first, [&](QDialog& dialog) {
      if (dialog.windowTitle().startsWith("Pipe")) {
        ChooseKind(dialog, c.kind);
        before = Control<QLabel>(dialog, media::IdCompositionLabel)->text();
        Press(dialog, media::IdCompositionButton);
        after = Control<QLabel>(dialog, media::IdCompositionLabel)->text();
        auto* estimate = Control<QCheckBox>(dialog, media::IdMixtureEstimate);
        estimateEnabled = estimate->isEnabled();
        QTest::mouseClick(estimate, Qt::LeftButton);
        Press(dialog, gui::IdOk);
        return;
      }
      // The composition editor: a standard composition, and OK.
      auto* standards = Control<QComboBox>(dialog, media::CompositionIds::Standards);
      const int at = standards->findText(c.standard);
      standards->setCurrentIndex(at);
      emit standards->activated(at);
      Press(dialog, gui::IdOk);
    });
    EXPECT_EQ(answer, gui::IdOk) << c.standard;
    EXPECT_EQ(before, "Add &composition");
    EXPECT_EQ(after, "Edit &composition");
    EXPECT_TRUE(estimateEnabled);
    const auto* medium = dynamic_cast<const media::TGasMixture*>(plant.first->GetMedium());
    ASSERT_NE(medium, nullptr) << c.standard;
    EXPECT_EQ(medium->VaneName(), c.vane);
    EXPECT_TRUE(medium->GetComposition() == c.expected()) << c.standard;
    EXPECT_TRUE(medium->IsEstimate());
  }
}

// The stand-in server offers the four server kinds with its lists: water
// and the refrigerants as pure fluids, free pairs of refrigerants, and the
// named blends, whose page shows the blend's own composition; a blend
// kept at its own composition writes no MOLFR.
TEST(PipeDialog, ServerFluidsAreOfferedAsTheServerHasThem) {
  Plant plant;
  QStringList kinds;
  const auto items = [](QComboBox* box) {
    QStringList l;
    for (int i = 0; i < box->count(); ++i) l << box->itemText(i);
    return l;
  };
  QStringList free, pure, refprop, blends;
  const int answer = plant.RunPipe(plant.first, [&](QDialog& dialog) {
    kinds = items(Control<QComboBox>(dialog, PipeDlgIds::MediumKind));
    ChooseKind(dialog, media::kFreeBlendaro);
    free = items(Control<QComboBox>(dialog, media::ServerPageIds::freeBlendaroFluid));
    ChooseKind(dialog, media::kZerla);
    pure = items(Control<QComboBox>(dialog, media::ServerPageIds::PureFluid));
    ChooseKind(dialog, static_cast<int>(kinds.indexOf("RefProp")));
    refprop = items(Control<QComboBox>(dialog, media::ServerPageIds::PureFluid));
    ChooseKind(dialog, static_cast<int>(kinds.indexOf("Blendaro")));
    auto* blend = Control<QComboBox>(dialog, media::ServerPageIds::BlendaroFluid);
    blends = items(blend);
    blend->setCurrentIndex(blend->findText("R410A"));
    emit blend->activated(blend->currentIndex());
    Press(dialog, gui::IdOk);
  });
  EXPECT_EQ(answer, gui::IdOk);
  EXPECT_EQ(kinds.size(), 13);
  EXPECT_EQ(kinds.value(8), "Zerla");
  EXPECT_EQ(kinds.value(9), "freeBlendaro");
  EXPECT_EQ(kinds.value(10), "Blendaro");
  EXPECT_EQ(kinds.value(11), "RefProp");
  EXPECT_EQ(kinds.value(12), "User Defined Medium");
  EXPECT_EQ(pure.size(), 1 + 39);
  EXPECT_EQ(pure.value(1), "Water");
  EXPECT_TRUE(pure.contains("R134A") && pure.contains("NH3"));
  EXPECT_EQ(pure.value(33), "R13B1");  // the fluids estimated from their critical constants last
  EXPECT_EQ(refprop, pure);
  EXPECT_EQ(free.size(), 1 + 38 * 37 / 2);
  EXPECT_TRUE(free.contains("R32/R125"));
  EXPECT_EQ(blends, (QStringList{"R404A", "R407C", "R410A", "R507A", "Undefined"}));
  const auto* r410a = dynamic_cast<const media::TBlendaro*>(plant.first->GetMedium());
  ASSERT_NE(r410a, nullptr);
  EXPECT_EQ(r410a->Namelist(1), " &MEDIUM\tPIPE=1, TYPE='FLUIDPR', \r\n\t\tMODEL='Blendaro', SPECIE='R410A'  &END\r\n");
  EXPECT_TRUE(Script().Calls().empty());
}

TEST(PipeDialog, NumbersTypeAndValuesAreCheckedOnOk) {
  struct Case {
    const char* what;
    int box;
    const char* text;
    const char* refusal;  // none: accepted
  };
  const Case cases[] = {
      {"a number in use", PipeDlgIds::Number, "2", "Pipe number 2 is already in use."},
      {"no number", PipeDlgIds::Number, "x", "The pipe number \"x\" is not a positive whole number."},
      {"not positive", PipeDlgIds::Number, "0", "The pipe number \"0\" is not a positive whole number."},
      {"a free number", PipeDlgIds::Number, "5", nullptr},
      {"its own number", PipeDlgIds::Number, "1", nullptr},
      {"a condition that is no number", PipeDlgIds::FirstCondition + Condition::TOUTL, "1o",
       "The value \"1o\" of TOUTL is not a number."},
      {"an off-design value that is no number", PipeDlgIds::FirstOffDesign + 1, "a",
       "The value \"a\" of DESSV is not a number."},
      {"a mass flow with nothing chosen to vary", PipeDlgIds::FirstCondition + Condition::MASFLO, "10",
       "The mass flow of this pipe is met by varying one input of an apparatus: choose the apparatus under "
       "\"Apparatus to vary\" and its input under \"Quantity to vary\"."},
      {"a negative absolute pressure", PipeDlgIds::FirstCondition + Condition::POUTL, "-5",
       "The value -5 of POUTL is not possible: an absolute pressure must be greater than 0 bar."},
      {"a temperature below absolute zero", PipeDlgIds::FirstCondition + Condition::TINL, "-300",
       "The value -300 of TINL is not possible: a temperature cannot lie below absolute zero (-273.15 \u00B0C)."},
      {"a negative mass flow", PipeDlgIds::FirstCondition + Condition::MASFLO, "-2",
       "The value -2 of MASFLO is not possible: a mass flow cannot be negative."},
      {"a negative design mass flow", PipeDlgIds::FirstOffDesign, "-1",
       "The value -1 of DESMAS is not possible: a mass flow cannot be negative."},
      {"a pressure drop may be negative", PipeDlgIds::FirstCondition + Condition::DELP, "-0.5", nullptr},
  };
  for (const Case& c : cases) {
    Plant plant;
    const int answer = plant.RunPipe(plant.first, [&](QDialog& dialog) {
      Type(dialog, c.box, c.text);
      if (c.refusal) Script().Answer(gui::IdOk);
      Press(dialog, gui::IdOk);
      if (c.refusal) {
        EXPECT_TRUE(dialog.isVisible()) << c.what;
        Press(dialog, gui::IdCancel);
      }
    });
    EXPECT_EQ(answer, c.refusal ? gui::IdCancel : gui::IdOk) << c.what;
    if (c.refusal) {
      ASSERT_EQ(Script().Calls().size(), 1u) << c.what;
      EXPECT_EQ(Script().Calls()[0].Text, c.refusal) << c.what;
      EXPECT_EQ(Script().Calls()[0].Caption, "Corvane error");
    } else {
      EXPECT_TRUE(Script().Calls().empty()) << c.what;
    }
    Script().Reset();
  }
}

TEST(PipeDialog, OkStoresNumberTypeConditionsAndOffDesignValues) {
  Plant plant;
  const int answer = plant.RunPipe(plant.first, [](QDialog& dialog) {
    auto* type = Control<QComboBox>(dialog, PipeDlgIds::Type);
    EXPECT_EQ(type->currentText(), "Steam");
    EXPECT_EQ(type->findText("Shaft"), -1) << "a pipe never becomes a shaft";
    type->setCurrentIndex(type->findText("Refrigerant"));
    Type(dialog, PipeDlgIds::Number, "4");
    Type(dialog, PipeDlgIds::FirstCondition + Condition::POUTL, "0.05");
    Type(dialog, PipeDlgIds::FirstCondition + Condition::MASFLO, "12.5");
    // Vary the pump's outlet pressure, the second of its inputs (index 1).
    Choose(dialog, PipeDlgIds::VariedApparatus, "3  Pump");
    Choose(dialog, PipeDlgIds::VariedQuantity, "POUT  outlet pressure (bar)");
    Type(dialog, PipeDlgIds::VariedStart, "12");
    Type(dialog, PipeDlgIds::FirstOffDesign + 0, "45");
    Press(dialog, gui::IdOk);
  });
  EXPECT_EQ(answer, gui::IdOk);
  EXPECT_EQ(plant.first->GetNumber(), 4);
  EXPECT_EQ(plant.first->GetOutletResult()->GetNumber(), 9);
  EXPECT_EQ(plant.first->GetType(), CT::Refrigerant);
  EXPECT_EQ(plant.first->ExtraConditions[Condition::POUTL].GetValue(), 0.05);
  EXPECT_EQ(plant.first->ExtraConditions[Condition::MASFLO].GetValue(), 12.5);
  EXPECT_EQ(plant.first->ExtraConditions[Condition::APNO].GetValue(), 3);
  EXPECT_EQ(plant.first->ExtraConditions[Condition::VAR].GetValue(), 1);
  EXPECT_TRUE(plant.first->ExtraConditions[Condition::PINL].IsInitValue());
  EXPECT_EQ(plant.first->OffDesign[0].GetValue(), 45);
  EXPECT_TRUE(plant.first->OffDesign[1].IsInitValue());
}

// The quantity to vary is chosen by what it is: the lists offer the
// apparatus whose inputs the engine can vary and, of the one chosen, those
// inputs with their meaning and unit; a choice made is shown again.
TEST(PipeDialog, TheQuantityToVaryIsChosenFromTheApparatussOwnInputs) {
  Plant plant;
  plant.RunPipe(plant.first, [](QDialog& dialog) {
    auto* apparatus = Control<QComboBox>(dialog, PipeDlgIds::VariedApparatus);
    auto* quantity = Control<QComboBox>(dialog, PipeDlgIds::VariedQuantity);
    EXPECT_EQ(Entries(*apparatus), QStringList({"(none)", "1  Turbine", "2  Deaerator", "3  Pump"}));
    EXPECT_EQ(Entries(*quantity), QStringList({"(none)"}));
    Choose(dialog, PipeDlgIds::VariedApparatus, "3  Pump");
    EXPECT_EQ(Entries(*quantity),
              QStringList({"(none)", "PIN  inlet pressure (bar)", "POUT  outlet pressure (bar)",
                           "DELP  pressure drop, inlet to outlet (bar)", "TIN  inlet temperature (\u00B0C)",
                           "TOUT  outlet temperature (\u00B0C)", "DELT  temperature rise, outlet - inlet (\u00B0C)",
                           "ETHAI  isentropic efficiency"}));
    Choose(dialog, PipeDlgIds::VariedQuantity, "ETHAI  isentropic efficiency");
    Type(dialog, PipeDlgIds::FirstCondition + Condition::MASFLO, "7");
    // The pump has no efficiency yet: the variation's start is asked for.
    EXPECT_EQ(Control<QLineEdit>(dialog, PipeDlgIds::VariedStart)->text(), "");
    Script().Answer(gui::IdOk);
    Press(dialog, gui::IdOk);
    EXPECT_TRUE(dialog.isVisible());
    Type(dialog, PipeDlgIds::VariedStart, "0.8");
    Press(dialog, gui::IdOk);
  });
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Text,
            "The engine varies ETHAI of apparatus 3 from a start value: give it under \"Start value\".");
  Script().Reset();
  EXPECT_EQ(plant.first->ExtraConditions[Condition::APNO].GetValue(), 3);
  EXPECT_EQ(plant.first->ExtraConditions[Condition::VAR].GetValue(), 6);
  // The start value is the pump's own efficiency, shown again.
  EXPECT_EQ(plant.pump->NormalSlots[6].GetValue(), 0.8);

  plant.RunPipe(plant.first, [](QDialog& dialog) {
    EXPECT_EQ(Control<QComboBox>(dialog, PipeDlgIds::VariedApparatus)->currentText(), "3  Pump");
    EXPECT_EQ(Control<QComboBox>(dialog, PipeDlgIds::VariedQuantity)->currentText(), "ETHAI  isentropic efficiency");
    EXPECT_EQ(Control<QLineEdit>(dialog, PipeDlgIds::VariedStart)->text(), "0.8");
    // Another apparatus: its own inputs, none chosen, and the mass flow is
    // refused until one is.
    Choose(dialog, PipeDlgIds::VariedApparatus, "1  Turbine");
    EXPECT_EQ(Control<QComboBox>(dialog, PipeDlgIds::VariedQuantity)->currentText(), "(none)");
    Script().Answer(gui::IdOk);
    Press(dialog, gui::IdOk);
    EXPECT_TRUE(dialog.isVisible());
    Press(dialog, gui::IdCancel);
  });
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Text,
            "The mass flow of this pipe is met by varying one input of apparatus 1: choose it under \"Quantity to "
            "vary\".");
  EXPECT_EQ(plant.first->ExtraConditions[Condition::APNO].GetValue(), 3);
  Script().Reset();

  // The row shows ten digits: left as shown, the start keeps every digit
  // the pump's efficiency has; typed over, it takes the new one.
  plant.pump->NormalSlots[6] = 0.812345678912345;
  plant.RunPipe(plant.first, [](QDialog& dialog) {
    EXPECT_EQ(Control<QLineEdit>(dialog, PipeDlgIds::VariedStart)->text(), "0.8123456789");
    Press(dialog, gui::IdOk);
  });
  EXPECT_EQ(plant.pump->NormalSlots[6].GetValue(), 0.812345678912345);
  plant.RunPipe(plant.first, [](QDialog& dialog) {
    Type(dialog, PipeDlgIds::VariedStart, "0.7");
    Press(dialog, gui::IdOk);
  });
  EXPECT_EQ(plant.pump->NormalSlots[6].GetValue(), 0.7);
}

// Each extra condition and design value of a pipe and a shaft's surplus
// power show their unit and meaning beside the key, in full, right of the
// unit and inside the dialog.
TEST(PipeDialog, EveryValueShowsItsUnitAndMeaning) {
  namespace Id = PipeDlgIds;
  enum TList { Conditions, OffDesign, Shaft };
  struct Case {
    const char* key;
    TList list;
    int row;  // the key's place in its list
    const char* unit;
    const char* meaning;
  };
  const Case cases[] = {
      {"PINL", Conditions, Condition::PINL, "bar", "pressure at the pipe's start"},
      {"TOUTL", Conditions, Condition::TOUTL, "\u00B0C", "temperature at the pipe's end"},
      {"HINL", Conditions, Condition::HINL, "kJ/kg", "enthalpy at the pipe's start"},
      {"XOUTL", Conditions, Condition::XOUTL, "-", "vapour quality at the pipe's end"},
      {"DELP", Conditions, Condition::DELP, "bar", "pressure drop, start - end"},
      {"DELGH", Conditions, Condition::DELGH, "m", "height of the pipe's end above its start"},
      {"DELPF", Conditions, Condition::DELPF, "bar", "pressure loss by flow resistance"},
      {"MASFLO", Conditions, Condition::MASFLO, "kg/s", "prescribed mass flow"},
      // A fraction of the start pressure, no pressure of its own.
      {"DELPR", Conditions, Condition::DELPR, "-", "relative pressure drop, (start - end) / start"},
      {"DESMAS", OffDesign, 0, "kg/s", "design mass flow"},
      {"DESSV", OffDesign, 1, "m3/kg", "design specific volume"},
      {"DESDPF", OffDesign, 2, "bar", "design pressure loss by flow resistance"},
      {"SURPMW", Shaft, Condition::SURPMW, "MW", "surplus power of the combination"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Plant plant;
    const bool design = c.list == OffDesign;
    const auto look = [&](QDialog& dialog) {
      const int edit = (design ? Id::FirstOffDesign : Id::FirstCondition) + c.row;
      const int name = (design ? Id::FirstOffDesignName : Id::FirstConditionName) + c.row;
      auto* unit = Control<QLabel>(dialog, (design ? Id::FirstOffDesignUnit : Id::FirstConditionUnit) + c.row);
      auto* meaning =
          Control<QLabel>(dialog, (design ? Id::FirstOffDesignMeaning : Id::FirstConditionMeaning) + c.row);
      ASSERT_NE(unit, nullptr);
      ASSERT_NE(meaning, nullptr);
      EXPECT_EQ(Control<QLabel>(dialog, name)->text(), c.key);
      EXPECT_EQ(unit->text(), QString::fromUtf8(c.unit));
      EXPECT_EQ(meaning->text(), c.meaning);
      EXPECT_TRUE(unit->isVisible());
      EXPECT_TRUE(meaning->isVisible());
      EXPECT_GT(unit->geometry().left(), Control<QLineEdit>(dialog, edit)->geometry().right());
      EXPECT_GT(meaning->geometry().left(), unit->geometry().right());
      EXPECT_LE(unit->sizeHint().width(), unit->width()) << "the unit is cut";
      EXPECT_LE(meaning->sizeHint().width(), meaning->width()) << "the meaning is cut";
      EXPECT_LE(meaning->geometry().right(), dialog.width());
      Press(dialog, gui::IdCancel);
    };
    if (c.list == Shaft) {
      TPipe* shaft = plant.Connect(plant.turbine, {260, 0}, CT::Shaft, plant.pump, {900, -15});
      gui::SetModalHook(look);
      TShaftDlg(nullptr, "ShaftDlg", shaft).Execute();
      gui::SetModalHook({});
    } else {
      plant.RunPipe(plant.first, look);
    }
  }
}

TEST(ShaftDialog, StoresTheSurplusPowerOnOk) {
  struct Case {
    const char* text;
    int button;
    double stored;  // -8888.8: not given
  };
  const Case cases[] = {{"2.5", gui::IdOk, 2.5}, {"", gui::IdOk, -8888.8}, {"2.5", gui::IdCancel, -8888.8}};
  for (const Case& c : cases) {
    Plant plant;
    TPipe* shaft = plant.Connect(plant.turbine, {260, 0}, CT::Shaft, plant.pump, {900, -15});
    QString caption;
    gui::SetModalHook([&](QDialog& dialog) {
      caption = dialog.windowTitle();
      Type(dialog, PipeDlgIds::FirstCondition + Condition::SURPMW, c.text);
      Press(dialog, c.button);
    });
    TShaftDlg dialog(nullptr, "ShaftDlg", shaft);
    EXPECT_EQ(dialog.Execute(), c.button);
    gui::SetModalHook({});
    EXPECT_EQ(caption, "Shaft 1");
    EXPECT_EQ(shaft->ExtraConditions[Condition::SURPMW].GetValue(), c.stored) << c.text;
  }
}

}  // namespace
}  // namespace corvane::pipe
