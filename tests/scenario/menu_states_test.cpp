// The menu bar as a user meets it, with the mouse and the keyboard only:
// every item's enabled state with no plant, with a plant's scheme active
// and after a calculation; the same after a menu was dismissed with Esc
// and after a Window command; the scheme's commands reached from the
// menus and their keys whichever widget holds the focus; and the general
// data entered in the dialogs the menus open.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "frontend/app/vapo_dialog.h"
#include "frontend/apparatus/apparatus_array.h"
#include "frontend/dataset/data_set.h"
#include "frontend/generaldata/aux_power_dialog.h"
#include "frontend/generaldata/environment_dialog.h"
#include "frontend/generaldata/optimization_dialog.h"
#include "frontend/generaldata/production_functions_dialog.h"
#include "frontend/generaldata/user_defined_input_dialog.h"
#include "frontend/generaldata/user_subroutine_dialog.h"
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
// not. Cut and Copy wait for a selection, Paste for something copied; the
// templates and the environment for their dialogs. A run makes the result
// tables of the pipes, the energy balance and the tables of the rotating
// equipment, motors and generators and heat exchangers, the system
// efficiencies and the applied fluids, and offers new tables and graphs;
// the water plant has no gas to show the compositions and heating values
// of, and no environment to measure exergy values against.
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
    {"Edit > Cut", {false, false, false}},    // nothing is selected
    {"Edit > Copy", {false, false, false}},   // nothing is selected
    {"Edit > Paste", {false, false, false}},  // nothing was copied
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
    {"General Data > Production Functions", {false, true, true}},
    {"General Data > Environment Definition", {false, true, true}},
    {"General Data > Auxiliary Power Consumption", {false, true, true}},
    {"General Data > User Defined Input", {false, true, true}},
    {"Calculation > Settings", {false, true, true}},
    {"Calculation > Output Control", {false, true, true}},
    {"Calculation > User Subroutines", {false, true, true}},
    {"Calculation > Optimization", {false, true, true}},
    {"Calculation > Run!", {false, true, true}},
    {"Calculation > Water and Steam...", {true, true, true}},
    {"View > Input summary", {false, true, true}},
    {"View > Input dataset", {false, true, true}},
    {"View > Text Output", {false, true, true}},
    {"View > System efficiencies", {false, false, true}},
    {"View > Energybalance", {false, false, true}},
    {"View > Compositions of fluids", {false, false, false}},
    {"View > Heating values", {false, false, false}},
    {"View > Applied fluids", {false, false, true}},
    {"View > Data for all pipes", {false, false, true}},
    {"View > Losses in pipes", {false, false, true}},  // the bleed drain loses pressure
    {"View > Energy and exergy flows", {false, false, true}},
    {"View > Exergy values in the system", {false, false, false}},
    {"View > Rotating equipment", {false, false, true}},
    {"View > Motors and generators", {false, false, true}},
    {"View > Heat exchanging equipment", {false, false, true}},
    {"View > New Table", {false, false, true}},
    {"View > New Graph", {false, false, true}},
    {"View > New Sankey Diagram", {false, false, true}},  // needs results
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
        // The Window menu's entries of the open windows run no command:
        // each is always there to bring its window forward.
        if (item->property("corvane.windowlist").toBool()) {
          EXPECT_TRUE(item->isSeparator() || item->isEnabled()) << item->text().toStdString();
          continue;
        }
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

  // The dialog the next chosen item opens, filled in by `fill` as a user
  // fills it and closed with a click on OK.
  static void FillNextDialog(std::function<void(gui::TDialog&)> fill) {
    gui::SetModalHook([fill](QDialog& shown) {
      auto* dialog = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&shown));
      ASSERT_NE(dialog, nullptr);
      fill(*dialog);
      QTest::mouseClick(dialog->Item(gui::IdOk), Qt::LeftButton);
    });
  }

  // A line of the dialog emptied and typed anew, key by key.
  static void Type(gui::TDialog& dialog, int id, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(dialog.Item(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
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

TEST_F(MenuStates, GeneralDataEnteredInTheirDialogsReachTheDataSetAndSurviveSaveAndReopen) {
  OpenSteamPlant();
  ClickScheme();
  // The first apparatus (not a generator) and the second of its input
  // values, typed in lower case.
  const auto& all = User->Plant().Apparatus();
  const auto first = std::find_if(all.begin(), all.end(), [](const apparatus::TApparatus* a) {
    return a->GetNumber() > 0 && a->NormalSlots.size() > 1;
  });
  ASSERT_NE(first, all.end());
  const QString number = QString::number((*first)->GetNumber());
  const QString parameter = QString((*first)->NormalSlots[1].GetName()).toLower();

  // The optimisation refuses a parameter its apparatus does not have and
  // stays open with the text typed; the mended row passes.
  FillNextDialog([&](gui::TDialog& d) {
    Type(d, generaldata::OptimizationId::Apparatus, number);
    Type(d, generaldata::OptimizationId::Parameter, "NOSUCH");
    Type(d, generaldata::OptimizationId::Start, "2.5");
    Script().ClearCalls();
    Script().Answer(gui::IdOk);
    QTest::mouseClick(d.Item(gui::IdOk), Qt::LeftButton);
    ASSERT_EQ(Script().Calls().size(), 1u);
    EXPECT_EQ(Script().Calls()[0].Caption, "Error in row 1");
    EXPECT_EQ(Script().Calls()[0].Text, "NOSUCH is not an inputparameter of apparatus " + number);
    EXPECT_TRUE(d.GetWidget()->isVisible());
    EXPECT_EQ(qobject_cast<QLineEdit*>(d.Item(generaldata::OptimizationId::Start))->text(), "2.5");
    Type(d, generaldata::OptimizationId::Parameter, parameter);
  });
  ClickItem("Calculation", "Optimization");
  FillNextDialog([](gui::TDialog& d) {
    Type(d, generaldata::ProFunId::Apparatus, "1, 2");
    Type(d, generaldata::ProFunId::Power, "50");
  });
  ClickItem("General Data", "Production Functions");
  FillNextDialog([](gui::TDialog& d) {
    Type(d, generaldata::AuxPowId::Name, "pumps");
    Type(d, generaldata::AuxPowId::Power, "120");
  });
  ClickItem("General Data", "Auxiliary Power Consumption");
  // The environment refuses an impossible pressure and stays open; the
  // mended one passes with the environment's own conditions as reference.
  FillNextDialog([&](gui::TDialog& d) {
    Type(d, generaldata::EnvironmentId::Pressure, "-1");
    Type(d, generaldata::EnvironmentId::Temperature, "30");
    QTest::mouseClick(d.Item(generaldata::EnvironmentId::Conditions), Qt::LeftButton);
    Script().ClearCalls();
    Script().Answer(gui::IdOk);
    QTest::mouseClick(d.Item(gui::IdOk), Qt::LeftButton);
    ASSERT_EQ(Script().Calls().size(), 1u);
    EXPECT_EQ(Script().Calls()[0].Text, "The pressure must be greater than 0 and at most 10000 bar.");
    EXPECT_TRUE(d.GetWidget()->isVisible());
    Type(d, generaldata::EnvironmentId::Pressure, "1.2");
  });
  ClickItem("General Data", "Environment Definition");
  FillNextDialog([](gui::TDialog& d) { Type(d, generaldata::UserSubroutineId::Pipes, "4"); });
  ClickItem("Calculation", "User Subroutines");
  FillNextDialog([](gui::TDialog& d) {
    auto* edit = qobject_cast<QPlainTextEdit*>(d.Item(generaldata::UserDefinedInputId::Text));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, "* entered by hand");
  });
  ClickItem("General Data", "User Defined Input");
  gui::SetModalHook({});
  EXPECT_TRUE(User->Plant().IsDirty());

  ClickItem("File", "Save");
  const fs::path file = User->Plant().GetName().toStdString();
  User->Close();
  User->Open(file);
  const document::TEnergySystem& plant = User->Plant();
  const std::string opti = plant.Optimization.Namelist();
  EXPECT_NE(opti.find("APNO = " + number.toStdString() + ","), std::string::npos) << opti;
  EXPECT_NE(opti.find("DATVAR = '" + parameter.toUpper().toStdString() + "'"), std::string::npos) << opti;
  EXPECT_NE(opti.find("STVAL = 2.5,"), std::string::npos) << opti;
  EXPECT_EQ(plant.Environment.HeatingValueReference, 1);
  const std::string written =
      dataset::TDataSet(User->Plant(), {document::PlantViewKind::DataSet, 0, nullptr, nullptr}).GetDataSet();
  for (const std::string& record : {opti, std::string(" &PROFUN\tIPAPP=1,2, POWER=50  &END\r\n"),
                                    std::string(" &AUXPOW\tNAME='pumps',  POWER=120  &END\r\n"),
                                    std::string("IPISUB=4  &END\r\n"),
                                    std::string(" &ENVIRN\tPRESS=1.20000, TEMP=30.00, HEAVAL=1, \r\n\t\t  &END\r\n"),
                                    std::string("* entered by hand\r\n")}) {
    EXPECT_NE(written.find(record), std::string::npos) << record;
  }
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

// The calculator chosen from the menu and by its key, filled in by typing
// and calculated with the mouse, as a user beside a plant uses it.
TEST_F(MenuStates, TheWaterAndSteamCalculatorOpensFromTheMenuAndComputesATypedState) {
  const auto calculators = [] {
    std::vector<gui::TDialog*> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && window->windowTitle() == "***  Properties of Water and Steam  ***") {
        open.push_back(dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(window)));
      }
    }
    return open;
  };
  ClickItem("Calculation", "Water and Steam...");
  ASSERT_EQ(calculators().size(), 1u);
  gui::TDialog& calculator = *calculators().front();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(calculator.GetWidget()));
  const auto type = [&](int id, const char* text) {
    QWidget* edit = calculator.Item(id);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, edit->height() / 2));
    QTest::keyClicks(edit, text);
  };
  const auto output = [&](int id) { return qobject_cast<QLineEdit*>(calculator.Item(id))->text(); };
  const auto status = [&] { return qobject_cast<QLabel*>(calculator.Item(app::VapoId::Status))->text(); };

  type(app::VapoId::FirstInput, "1");       // bar
  type(app::VapoId::FirstInput + 1, "100");  // degrees Celsius
  QTest::mouseClick(calculator.Item(app::VapoId::Calculate), Qt::LeftButton);
  EXPECT_EQ(status(), "No errors");
  EXPECT_EQ(output(511), "1");
  EXPECT_EQ(output(512), "100");
  EXPECT_EQ(output(513).left(4), "1.69");  // m3/kg of steam just above boiling
  EXPECT_EQ(output(517), "100");
  EXPECT_NE(output(521), "?");

  // The 1967 formulation, Enter pressing the default button.
  QTest::mouseClick(calculator.Item(app::VapoId::IFC67), Qt::LeftButton);
  QTest::keyClick(calculator.Item(app::VapoId::FirstInput + 1), Qt::Key_Return);
  EXPECT_EQ(status(), "");
  for (const int id : app::VapoOutputIds) EXPECT_NE(output(id), "?") << id;

  // Ctrl+W in the main window opens a second one; Exit closes the first.
  Main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
  Press(Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(calculators().size(), 2u);
  QTest::mouseClick(calculator.Item(gui::IdCancel), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(calculators().size(), 1u);
}

}  // namespace
}  // namespace corvane::scenario::testing
