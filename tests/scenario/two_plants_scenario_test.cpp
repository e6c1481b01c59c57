// Two plants open at once: the file and calculation commands act on the
// plant whose window the user brought to the front, with a click on its
// title bar or into its scheme.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTest>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/canvas/canvas.h"
#include "frontend/document/energy_system.h"
#include "platform/gui/testing/user_input.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing {
namespace {

class TwoPlants : public MenuScenario {
 protected:
  void SetUp() override {
    MenuScenario::SetUp();
    for (const char* example : {"steam-plant", "refrigeration-r22"}) {
      ASSERT_NO_THROW(OpenExample(std::string(example)));
      Plants.push_back(&User->Plant());
    }
    // Tiled, no window covers another.
    ClickItem("Window", "Tile");
  }

  static canvas::TCanvas& SchemeOf(document::TEnergySystem& plant) {
    auto* view = dynamic_cast<ovista::TViewInWindow*>(plant.Scheme()->FindView(ovista::ViewKind::DocumentWindow));
    return dynamic_cast<canvas::TCanvas&>(*view->Window());
  }

  static QMdiSubWindow& FrameOf(document::TEnergySystem& plant) {
    return *qobject_cast<QMdiSubWindow*>(SchemeOf(plant).GetWidget()->parentWidget());
  }

  static bool InFront(document::TEnergySystem& plant) {
    QMdiSubWindow& frame = FrameOf(plant);
    return frame.mdiArea()->activeSubWindow() == &frame;
  }

  // A click on the middle of the window's title bar (tiled, none covers
  // another).
  void ClickTitleBar(document::TEnergySystem& plant) {
    QMdiSubWindow& frame = FrameOf(plant);
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    const int y = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame) / 2;
    gui::testing::UserClick(frame, QPoint(frame.width() / 2, y));
    QApplication::processEvents();
  }

  std::vector<document::TEnergySystem*> Plants;
};

TEST_F(TwoPlants, RunAndCloseActOnThePlantInFront) {
  document::TEnergySystem& steam = *Plants[0];
  document::TEnergySystem& r22 = *Plants[1];

  ClickTitleBar(steam);
  ASSERT_TRUE(InFront(steam));
  Script().ClearCalls();
  ClickItem("Calculation", "Run!");
  ExpectNoQuestions();
  EXPECT_NE(steam.Results(), nullptr);
  EXPECT_EQ(r22.Results(), nullptr);

  // The refrigeration plant brought forward with a click into its scheme
  // (the run's listing and messages came up over the schemes): Close
  // closes that one.
  ClickItem("Window", "Tile");
  ASSERT_NO_THROW(User->SelectObjects({r22.Apparatus()[0]}));
  ASSERT_TRUE(InFront(r22));
  ClickItem("File", "Close");
  ASSERT_EQ(User->Program().GetRoot().Children().size(), 1u);
  EXPECT_EQ(User->Program().GetRoot().Children().front(), &steam);
}

}  // namespace
}  // namespace corvane::scenario::testing
