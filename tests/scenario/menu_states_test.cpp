// The menu bar as a user meets it, with the mouse and the keyboard only:
// every item's enabled state with no plant, with a plant's scheme active
// and after a calculation; the same after a menu was dismissed with Esc
// and after a Window command; and the scheme's commands reached from the
// menus and their keys whichever widget holds the focus.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <map>
#include <set>

#include "frontend/apparatus/apparatus_array.h"
#include "platform/outside/draw/tool_palette.h"
#include "platform/gui/bars.h"
#include "platform/gui/dialog.h"
#include "platform/gui/frame.h"
#include "tests/scenario/menu_scenario.h"
#include "platform/outside/stilo/stilo.h"

namespace corvane::scenario::testing {
namespace {

// Enabled with no plant, with the plant's scheme active, after a run.
struct TExpected {
  bool NoPlant, Scheme, AfterRun;
};

// Every item of the menu bar. Printing needs a plant, its set-up does
// not. Cut, Copy and Paste wait for the scheme's clipboard, the
// templates, the general data (but the calculation settings and the
// output control), the input summary and new tables and graphs for their
// dialogs and windows; the result tables for the table library.
const std::map<QString, TExpected> kMenuStates{
    {"File > New", {true, true, true}},
    {"File > Open...", {true, true, true}},
    {"File > Close", {false, true, true}},
    {"File > Save", {false, true, true}},
    {"File > Save As...", {false, true, true}},
    {"File > Save All", {false, true, true}},
    {"File > Print Preview...", {false, true, true}},
    {"File > Print...", {false, true, true}},
    {"File > Print Setup...", {true, true, true}},
    {"File > Page Setup...", {false, true, true}},
    {"File > Exit", {true, true, true}},
    {"Edit > Cut", {false, false, false}},
    {"Edit > Copy", {false, false, false}},
    {"Edit > Paste", {false, false, false}},
    {"Edit > Select All", {false, true, true}},
    {"Edit > Delete", {false, false, false}},  // nothing is selected
    {"Search > Find...", {false, true, true}},
    {"Search > Repeat Find", {false, false, false}},  // nothing was searched yet
    {"Options > Show/Hide Tools", {false, true, true}},
    {"Options > Show/Hide Results", {false, true, true}},
    {"Options > Init Results", {false, true, true}},
    {"Options > Show/Hide Legend", {false, true, true}},
    {"Options > Zoom Out", {false, true, true}},
    {"Options > Zoom Extents", {false, true, true}},
    {"Options > Zoom Normal", {false, true, true}},
    {"Options > Zoom Previous", {false, false, false}},  // no zoom to go back to
    {"Options > Show/Hide Numbers", {false, true, true}},
    {"Options > Show/Hide Grid", {false, true, true}},
    {"Options > Show/Hide Connection Points", {false, true, true}},
    {"Options > Redraw", {false, true, true}},
    {"Options > Save as template...", {false, false, false}},
    {"Options > Load template...", {false, false, false}},
    {"General Data > Production Functions", {false, false, false}},
    {"General Data > Environment Definition", {false, false, false}},
    {"General Data > Auxiliary Power Consumption", {false, false, false}},
    {"General Data > User Defined Input", {false, false, false}},
    {"Calculation > Settings", {false, true, true}},
    {"Calculation > Output Control", {false, true, true}},
    {"Calculation > User Subroutines", {false, false, false}},
    {"Calculation > Optimization", {false, false, false}},
    {"Calculation > Run!", {false, true, true}},
    {"View > Input summary", {false, false, false}},
    {"View > Input dataset", {false, true, true}},
    {"View > Text Output", {false, true, true}},
    {"View > System efficiencies", {false, false, false}},
    {"View > Energybalance", {false, false, false}},
    {"View > Compositions of fluids", {false, false, false}},
    {"View > Heating values", {false, false, false}},
    {"View > Applied fluids", {false, false, false}},
    {"View > Data for all pipes", {false, false, false}},
    {"View > Losses in pipes", {false, false, false}},
    {"View > Energy and exergy flows", {false, false, false}},
    {"View > Exergy values in the system", {false, false, false}},
    {"View > Rotating equipment", {false, false, false}},
    {"View > Motors and generators", {false, false, false}},
    {"View > Heat exchanging equipment", {false, false, false}},
    {"View > New Table", {false, false, false}},
    {"View > New Graph", {false, false, false}},
    {"View > Index", {true, true, true}},
    {"View > Messages", {false, true, true}},
    {"Window > Cascade", {true, true, true}},  // the index window is always there
    {"Window > Tile", {true, true, true}},
    {"Window > Arrange Icons", {true, true, true}},
    {"Window > Close All", {true, true, true}},
    {"Help > Contents", {true, true, true}},
    {"Help > Using help", {true, true, true}},
    {"Help > About...", {true, true, true}},
};

class MenuStates : public MenuScenario {
 protected:
  MenuStates() {
    // A program just started has searched for nothing.
    canvas::TCanvas::SearchNumber = 0;
    Main().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Main()));
  }

  // Every popup of the bar opened in turn, its items read and the popup
  // closed with Esc: caption and enabled state of each item.
  std::map<QString, bool> WalkMenuBar() {
    std::map<QString, bool> states;
    std::vector<QString> titles;
    for (QAction* popup : Main().menuBar()->actions()) titles.push_back(popup->text().remove('&'));
    for (const QString& title : titles) {
      QMenu* popup = OpenPopup(title);
      if (!popup) continue;
      for (QAction* item : popup->actions()) {
        if (!item->isSeparator() && !item->menu()) states[Caption(*popup, *item)] = item->isEnabled();
      }
      QTest::keyClick(popup, Qt::Key_Escape);
      QApplication::processEvents();
    }
    return states;
  }

  // The walk compared with the table's column.
  void ExpectStates(bool TExpected::*column, const char* when) {
    const std::map<QString, bool> seen = WalkMenuBar();
    for (const auto& [caption, enabled] : seen) {
      const auto row = kMenuStates.find(caption);
      if (row == kMenuStates.end()) {
        ADD_FAILURE() << "the table has no row for " << caption.toStdString();
        continue;
      }
      EXPECT_EQ(enabled, row->second.*column) << caption.toStdString() << " " << when;
    }
    for (const auto& [caption, expected] : kMenuStates) {
      EXPECT_TRUE(seen.count(caption)) << caption.toStdString() << " is not in the menu " << when;
    }
  }

  // A menu opened and closed again with Esc, as a user who changed his
  // mind: the menu bar keeps the focus.
  void DismissAMenu() {
    QMenu* popup = OpenPopup("File");
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Escape);
    QApplication::processEvents();
  }

  QString ItemText(int command) const { return User->Program().GetFrame()->FindMenuItem(command)->text(); }

  // A key pressed as a user presses it: it goes to the widget with the
  // focus, else to the main window.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == &Main() ? focus : &Main(), static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
  }

  // The tool bar's button of the command, brought up to date as the idle
  // program does.
  bool ButtonEnabled(int command) {
    User->Program().IdleAction(0);
    gui::TButtonGadget* gadget = User->Program().GetFrame()->GetControlBar()->GadgetWithId(command);
    return gadget && gadget->GetButton() && gadget->GetButton()->isEnabled();
  }

};

TEST_F(MenuStates, EveryItemIsEnabledExactlyWhenItsCommandCanRunAndStaysSoAfterEscAndWindowCommands) {
  ExpectStates(&TExpected::NoPlant, "with no plant");

  OpenSteamPlant();
  ClickScheme();
  ExpectStates(&TExpected::Scheme, "with the scheme active");
  EXPECT_TRUE(ButtonEnabled(app::Cmd::FileSave));
  EXPECT_TRUE(ButtonEnabled(app::Cmd::Run));
  // Each walk closed every popup with Esc; a Window command next.
  ClickItem("Window", "Cascade");
  ExpectStates(&TExpected::Scheme, "after Window > Cascade");
  ClickItem("Window", "Tile");
  EXPECT_TRUE(ButtonEnabled(app::Cmd::FileSave));
  EXPECT_TRUE(ButtonEnabled(app::Cmd::Run));

  Script().ClearCalls();
  ClickItem("Calculation", "Run!");
  ExpectNoQuestions();
  ASSERT_NE(User->Plant().Results(), nullptr);
  ClickScheme();
  ExpectStates(&TExpected::AfterRun, "after the run");
  ClickItem("Window", "Cascade");
  ExpectStates(&TExpected::AfterRun, "after the run and Window > Cascade");
}

TEST_F(MenuStates, SaveAllAfterAMenuWasDismissedSavesTheChangedPlant) {
  OpenSteamPlant();
  ClickScheme();
  ClickItem("Options", "Show/Hide Numbers");  // a change to save
  ASSERT_TRUE(User->Plant().IsDirty());
  DismissAMenu();
  ClickItem("File", "Save All");
  EXPECT_FALSE(User->Plant().IsDirty());
}

TEST_F(MenuStates, OptionsFromTheMenuAndTheirKeysWorkOnTheActiveScheme) {
  OpenSteamPlant();
  ClickScheme();
  DismissAMenu();
  canvas::TCanvas& scheme = User->Canvas();
  EXPECT_TRUE(scheme.GetPaletteGroup().IsShown());
  Press(Qt::Key_T, Qt::ControlModifier);
  EXPECT_FALSE(scheme.GetPaletteGroup().IsShown());
  EXPECT_EQ(ItemText(201), "Show &Tools\tCtrl+t");
  ClickItem("Options", "Show/Hide Tools");
  EXPECT_TRUE(scheme.GetPaletteGroup().IsShown());

  // The grid's points appear under the scheme, at Ctrl+G and from the menu.
  const auto gridPoint = [&scheme] {
    const int step = scheme.GetGridStep();
    const gui::TPoint at = scheme.WorldToScreen(gui::TPoint{step * 3, step * 3});
    return scheme.GetWidget()->grab().toImage().pixelColor(at.x, at.y);
  };
  const QColor without = gridPoint();
  Press(Qt::Key_G, Qt::ControlModifier);
  EXPECT_TRUE(scheme.IsGridShown());
  EXPECT_EQ(ItemText(209), "Hide &Grid\tCtrl+g");
  EXPECT_NE(gridPoint(), without);
  ClickItem("Options", "Show/Hide Grid");
  EXPECT_FALSE(scheme.IsGridShown());

  const bool results = scheme.DisplayStatus().ResultsShown;
  ClickItem("Options", "Show/Hide Results");
  EXPECT_NE(scheme.DisplayStatus().ResultsShown, results);
  const bool numbers = scheme.DisplayStatus().NumbersShown;
  ClickItem("Options", "Show/Hide Numbers");
  EXPECT_NE(scheme.DisplayStatus().NumbersShown, numbers);
  ClickItem("Options", "Show/Hide Connection Points");
  EXPECT_TRUE(scheme.DisplayStatus().ConnectionPointsShown);
  const float scale = scheme.GetScale();
  ClickItem("Options", "Zoom Out");
  EXPECT_LT(scheme.GetScale(), scale);
  ClickItem("Options", "Zoom Previous");
  EXPECT_EQ(scheme.GetScale(), scale);
}

TEST_F(MenuStates, DeleteAndTheDelKeyDeleteTheSelection) {
  OpenSteamPlant();
  ClickScheme();
  DismissAMenu();
  canvas::TCanvas& scheme = User->Canvas();
  document::TEnergySystem& plant = User->Plant();
  const auto select = [&](int number) {
    const draw::POINT at = ApparatusNumbered(plant, number).GetRefPoint();
    const gui::TPoint p = scheme.WorldToScreen(gui::TPoint{at.x, at.y});
    QTest::mouseClick(scheme.GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(p.x, p.y));
    QApplication::processEvents();
  };
  const int before = plant.Apparatus().GetItemsInContainer();
  select(12);
  DismissAMenu();
  Press(Qt::Key_Delete);
  EXPECT_EQ(plant.Apparatus().GetItemsInContainer(), before - 1);
  select(11);
  ClickItem("Edit", "Delete");
  EXPECT_EQ(plant.Apparatus().GetItemsInContainer(), before - 2);
}

TEST_F(MenuStates, FindAndRepeatFindFromTheMenuAndTheirKeys) {
  OpenSteamPlant();
  ClickScheme();
  DismissAMenu();
  int searches = 0;
  const gui::TModalHook old = gui::SetModalHook([&searches](QDialog& shown) {
    ++searches;
    auto* dialog = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&shown));
    ASSERT_NE(dialog, nullptr);
    auto* number = qobject_cast<QLineEdit*>(dialog->Item(stilo::StiloId::NumberEdit));
    ASSERT_NE(number, nullptr);
    number->clear();
    QTest::keyClicks(number, "5");
    QTest::mouseClick(dialog->Item(gui::IdOk), Qt::LeftButton);
  });
  Press(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(searches, 1);
  EXPECT_EQ(canvas::TCanvas::SearchNumber, 5);
  ClickItem("Search", "Find...");
  EXPECT_EQ(searches, 2);
  gui::SetModalHook(old);
  ClickItem("Search", "Repeat Find");
  Press(Qt::Key_F3);
  // Apparatus 5 was found each time: no box said otherwise.
  for (const auto& call : Script().Calls()) {
    EXPECT_NE(call.Kind, gui::TScriptedInteraction::TCallKind::Box) << call.Text.toStdString();
  }
}

}  // namespace
}  // namespace corvane::scenario::testing
