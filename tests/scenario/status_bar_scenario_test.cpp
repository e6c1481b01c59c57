// The status bar's message field as a user meets it on the bundled steam
// plant before its first run: it names what is selected now or nothing,
// a menu's hints go when the menu closes, and nothing is named once the
// plant is closed.

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>

#include <cmath>

#include "frontend/app/commands.h"
#include "platform/gui/bars.h"
#include "platform/gui/frame.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing::status_bar_scenario_test {
namespace {

class StatusBar : public MenuScenario {};

TEST_F(StatusBar, NamesTheSelectionOrNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenSteamPlant());
  ASSERT_NO_FATAL_FAILURE(ClickScheme());
  TApparatus& boiler = ApparatusNumbered(User->Plant(), 1);
  TApparatus& turbine = ApparatusNumbered(User->Plant(), 2);
  User->ClickAt(boiler.GetRefPoint());
  EXPECT_EQ(User->StatusText().toStdString(), "Apparatus 1 selected, type Boiler");

  // The dialog a double click opens stands beside the name of its own
  // apparatus.
  QString besideDialog;
  gui::SetModalHook([&](QDialog& dialog) {
    besideDialog = User->StatusText();
    dialog.reject();
  });
  User->DoubleClickAt(turbine.GetRefPoint());
  gui::SetModalHook({});
  EXPECT_EQ(besideDialog.toStdString(), "Apparatus 2 selected, type " + turbine.GetName());

  // A menu's hint goes with the menu.
  QMenu* options = OpenPopup("Options");
  ASSERT_NE(options, nullptr);
  QAction* item = options->actions().value(0);
  ASSERT_NE(item, nullptr);
  QTest::mouseMove(options, options->actionGeometry(item).center());
  QApplication::processEvents();
  EXPECT_NE(User->StatusText().toStdString(), "Apparatus 2 selected, type " + turbine.GetName());
  QTest::keyClick(options, Qt::Key_Escape);
  // The pointer back on the scheme, off any button with a hint of its own.
  QWidget* scheme = User->Canvas().GetWidget();
  QTest::mouseMove(scheme, QPoint(5, scheme->height() - 5));
  QApplication::processEvents();
  EXPECT_EQ(User->StatusText().toStdString(), "Apparatus 2 selected, type " + turbine.GetName());

  // A click on empty space selects nothing, and nothing is named.
  User->ClickAt({30, 30});
  EXPECT_EQ(User->Canvas().GetSelectedObject(), nullptr);
  EXPECT_EQ(User->StatusText().toStdString(), "");

  User->ClickAt(boiler.GetRefPoint());
  ASSERT_EQ(User->StatusText().toStdString(), "Apparatus 1 selected, type Boiler");
  ASSERT_NO_FATAL_FAILURE(ClickItem("File", "Close"));
  EXPECT_EQ(User->StatusText().toStdString(), "");
}

// With two plants open the status bar shows the active window's selection
// and zoom only: the first plant's selected apparatus is not named over the
// second, and a run with nothing selected names nothing.
TEST_F(StatusBar, NamesOnlyTheActiveWindowsSelectionAndZoom) {
  const auto zoomField = [this] {
    User->Program().IdleAction(0);
    return User->Program().GetFrame()->GetStatusBar()->GetText(app::Gadget::Zoom);
  };
  const auto zoomOf = [](const canvas::TCanvas& canvas) {
    return QStringLiteral("%1%").arg(std::lround(double(canvas.GetScale()) * 100));
  };
  ASSERT_NO_THROW(OpenExample("rankine"));
  canvas::TCanvas& second = User->Canvas();
  ASSERT_NO_FATAL_FAILURE(OpenSteamPlant());
  ASSERT_NO_FATAL_FAILURE(ClickScheme());
  TApparatus& heater = ApparatusNumbered(User->Plant(), 4);
  User->ClickAt(heater.GetRefPoint());
  ASSERT_EQ(User->StatusText().toStdString(), "Apparatus 4 selected, type " + heater.GetName());
  User->Canvas().ZoomOut();
  ASSERT_NE(zoomField(), zoomOf(second));

  // The other plant's scheme brought forward from the Window menu.
  ASSERT_NO_FATAL_FAILURE(ChooseWindow(*second.GetWidget()));
  EXPECT_EQ(User->StatusText().toStdString(), "");
  EXPECT_EQ(zoomField(), zoomOf(second));

  for (int run = 1; run <= 2; ++run) {
    ASSERT_NO_FATAL_FAILURE(ClickScheme());
    Script().ClearCalls();
    ClickItem("Calculation", "Run!");
    ASSERT_NE(User->Plant().Results(), nullptr);
    EXPECT_EQ(User->Canvas().GetSelectedObject(), nullptr) << run;
    EXPECT_EQ(User->StatusText().toStdString(), "") << run;
  }
}

}  // namespace
}  // namespace corvane::scenario::testing::status_bar_scenario_test
