// "ShowResultDlg" on real widgets, offscreen, opened as a double click on
// the box opens it.

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "platform/gui/interaction.h"
#include "platform/gui/testing/script.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/module.h"
#include "frontend/resultview/test_support.h"

namespace corvane::resultview::show_result_dialog_test {
namespace {

using testing::Control;
using testing::Lines;
using namespace ShowResultIds;

// Turbine 12: 471 "Power", 413 "Isentropic efficiency", 414 "Mechanical
// efficiency", 470 "Exhaust loss".
struct Fixture {
  testing::TFakeSystem system;
  TLegend* legend = new TLegend(&system, {0, 0}, 10, 1);
  TShowApparatusResult* box = new TShowApparatusResult(&system, 12, legend, 3);

  explicit Fixture(std::vector<int> shown, nerida::TAResult* result = testing::Apparatus(12)) {
    const int drawable[] = {471, 413, 414, 470}, defaults[] = {471, 413};
    box->InitDrawableResults(4, drawable);
    box->InitDefaultResults(2, defaults);
    box->InitShownResults(static_cast<int>(shown.size()), shown.data());
    box->SetResult(result);
    box->Show();
    system.SetClean();
  }

  bool Run(const std::function<void(QDialog&)>& work) {
    gui::SetModalHook([&](QDialog& dialog) { work(dialog); });
    const bool ok = box->Activate(nullptr, {0, 0}, nullptr);
    gui::SetModalHook({});
    return ok;
  }
};

void Click(QDialog& dialog, int id) {
  auto* button = Control<QPushButton>(dialog, id);
  ASSERT_NE(button, nullptr) << id;
  ASSERT_TRUE(button->isEnabled()) << id;
  QTest::mouseClick(button, Qt::LeftButton);
}

void Choose(QDialog& dialog, int listId, std::initializer_list<int> rows) {
  auto* list = Control<QListWidget>(dialog, listId);
  list->clearSelection();
  for (const int row : rows) list->item(row)->setSelected(true);
}

// Which of "->", "<-", "Select all", "Move up", "Move down" are enabled.
std::vector<bool> Enabled(QDialog& dialog) {
  std::vector<bool> enabled;
  for (const int id : {Add, Remove, SelectAll, MoveUp, MoveDown})
    enabled.push_back(Control<QPushButton>(dialog, id)->isEnabled());
  return enabled;
}

TEST(ShowResultDialog, ChoosesAndOrdersResultsAndOkStoresThemAndTheirRegistration) {
  Fixture f({471});
  const bool ok = f.Run([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Calculation results of apparatus 12");
    auto* available = Control<QListWidget>(dialog, Available);
    auto* selected = Control<QListWidget>(dialog, Selected);
    EXPECT_EQ(Lines(available), (QStringList{"Exhaust loss", "Isentropic efficiency", "Mechanical efficiency"}));
    EXPECT_EQ(Lines(selected), QStringList{"Power"});
    EXPECT_EQ(Enabled(dialog), (std::vector<bool>{false, false, true, false, false}));

    // Two chosen entries go, in list order, to the end.
    Choose(dialog, Available, {0, 2});
    EXPECT_EQ(Enabled(dialog), (std::vector<bool>{true, false, true, false, false}));
    Click(dialog, Add);
    EXPECT_EQ(Lines(selected), (QStringList{"Power", "Exhaust loss", "Mechanical efficiency"}));
    EXPECT_EQ(Lines(available), QStringList{"Isentropic efficiency"});
    EXPECT_TRUE(available->selectedItems().isEmpty());

    struct Case {
      std::initializer_list<int> rows;
      bool up, down;
    };
    const Case moves[] = {{{0}, false, true}, {{2}, true, false}, {{0, 1, 2}, false, false}, {{1, 2}, true, false},
                          {{0, 1}, false, true}, {{1}, true, true}};
    for (const Case& c : moves) {
      Choose(dialog, Selected, c.rows);
      EXPECT_EQ(Enabled(dialog)[3], c.up) << *c.rows.begin() << " of " << c.rows.size();
      EXPECT_EQ(Enabled(dialog)[4], c.down) << *c.rows.begin() << " of " << c.rows.size();
    }
    Choose(dialog, Selected, {2});
    Click(dialog, MoveUp);
    EXPECT_EQ(Lines(selected), (QStringList{"Power", "Mechanical efficiency", "Exhaust loss"}));
    ASSERT_EQ(selected->selectedItems().size(), 1);
    EXPECT_EQ(selected->selectedItems()[0]->text(), "Mechanical efficiency");
    Choose(dialog, Selected, {0, 1});
    Click(dialog, MoveDown);
    EXPECT_EQ(Lines(selected), (QStringList{"Exhaust loss", "Power", "Mechanical efficiency"}));

    // Description on, symbol off.
    QTest::mouseClick(Control<QCheckBox>(dialog, Description), Qt::LeftButton);
    QTest::mouseClick(Control<QCheckBox>(dialog, ShowResultIds::Symbol), Qt::LeftButton);
    Click(dialog, gui::IdOk);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(f.box->ShownResults(), (std::vector<int>{470, 471, 414}));
  EXPECT_TRUE(f.box->ShowDescription);
  EXPECT_FALSE(f.box->ShowSymbol);
  EXPECT_TRUE(f.box->ShowFrame);
  EXPECT_TRUE(f.system.IsDirty());
  EXPECT_TRUE(f.legend->Changed);
  // The codes are registered again, once each.
  EXPECT_EQ(f.legend->LineCodes(), (std::vector<int>{470, 471, 414}));
  for (const int code : {470, 471, 414}) EXPECT_EQ(f.legend->GetSymbolOf(code)->useCount, 1) << code;
}

TEST(ShowResultDialog, DefaultThenCancelKeepsTheDefaultCodesButNotTheFlags) {
  Fixture f({470});
  f.box->ShowDescription = true;
  const bool ok = f.Run([](QDialog& dialog) {
    EXPECT_TRUE(Control<QCheckBox>(dialog, Description)->isChecked());
    Click(dialog, kadro::IdDefault);
    EXPECT_FALSE(Control<QCheckBox>(dialog, Description)->isChecked());
    EXPECT_EQ(Lines(Control<QListWidget>(dialog, Selected)), (QStringList{"Power", "Isentropic efficiency"}));
    EXPECT_EQ(Lines(Control<QListWidget>(dialog, Available)), (QStringList{"Exhaust loss", "Mechanical efficiency"}));
    Click(dialog, gui::IdCancel);
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(f.box->ShownResults(), (std::vector<int>{471, 413}));
  EXPECT_TRUE(f.box->ShowDescription);
  EXPECT_FALSE(f.system.IsDirty());
  EXPECT_EQ(f.legend->LineCodes(), (std::vector<int>{471, 413}));
}

TEST(ShowResultDialog, SelectAllAndBackAndOkWithoutAResultEmptiesTheBox) {
  Fixture f({471});
  f.Run([](QDialog& dialog) {
    Click(dialog, SelectAll);
    EXPECT_EQ(Control<QListWidget>(dialog, Available)->count(), 0);
    EXPECT_EQ(Lines(Control<QListWidget>(dialog, Selected)),
              (QStringList{"Power", "Exhaust loss", "Isentropic efficiency", "Mechanical efficiency"}));
    EXPECT_EQ(Enabled(dialog)[2], false);
    // A double click takes an entry back; the sorted list sorts it in.
    auto* selected = Control<QListWidget>(dialog, Selected);
    const QPoint first = selected->visualItemRect(selected->item(0)).center();
    QTest::mouseClick(selected->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(selected->viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(Lines(Control<QListWidget>(dialog, Available)), QStringList{"Power"});
    Click(dialog, gui::IdCancel);
  });
  EXPECT_EQ(f.box->ShownResults(), std::vector<int>{471});

  Fixture none({471}, nullptr);
  EXPECT_TRUE(none.Run([](QDialog& dialog) {
    EXPECT_EQ(Control<QListWidget>(dialog, Available)->count(), 0);
    EXPECT_EQ(Control<QListWidget>(dialog, Selected)->count(), 0);
    Click(dialog, gui::IdOk);
  }));
  EXPECT_TRUE(none.box->ShownResults().empty());
  EXPECT_TRUE(none.legend->LineCodes().empty());
}

TEST(ShowResultDialog, HelpOpensItsTopic) {
  Fixture f({471});
  gui::testing::Script().ClearCalls();
  f.Run([](QDialog& dialog) {
    Click(dialog, kadro::IdHelp);
    Click(dialog, gui::IdCancel);
  });
  const auto& calls = gui::testing::Script().Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Kind, gui::TScriptedInteraction::TCallKind::Help);
  EXPECT_EQ(calls[0].Style, gui::Help::Context);
  EXPECT_EQ(calls[0].Data, 95);
}

}  // namespace
}  // namespace corvane::resultview::show_result_dialog_test
