// The "Modified" mark of the status bar tells whether closing would lose
// something the plant file keeps. A shipped plant just opened closes
// without a question. A run replaces the calculation the plant keeps beside
// its file (saving copies the run's listing, messages and results there),
// so after the tool bar's Run button the mark shows and closing asks to
// save.

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QToolButton>

#include "frontend/app/commands.h"
#include "platform/gui/bars.h"
#include "platform/gui/frame.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing {
namespace {

class ModifiedMark : public MenuScenario {
 protected:
  // The status bar's mark, as the idle program brings it up to date.
  QString Mark() const {
    User->Program().IdleAction(0);
    return User->Program().GetFrame()->GetStatusBar()->GetText(app::Gadget::Modified);
  }

  // The tool bar's button of the command clicked, as the idle program
  // leaves it enabled.
  void ClickButton(int command) {
    User->Program().IdleAction(0);
    gui::TButtonGadget* gadget = User->Program().GetFrame()->GetControlBar()->GadgetWithId(command);
    ASSERT_TRUE(gadget && gadget->GetButton() && gadget->GetButton()->isEnabled()) << command;
    QTest::mouseClick(gadget->GetButton(), Qt::LeftButton);
    QApplication::processEvents();
  }

  // File > Close chosen with the mouse; whether it asked to save (the
  // question answered No).
  bool CloseAsks(bool expected) {
    Script().ClearCalls();
    if (expected) Script().Answer(gui::IdNo);
    const std::size_t before = User->Program().GetRoot().Children().size();
    ClickItem("File", "Close");
    EXPECT_EQ(User->Program().GetRoot().Children().size(), before - 1) << "the plant did not close";
    return !Script().Calls().empty();
  }
};

TEST_F(ModifiedMark, AShippedPlantJustOpenedClosesWithoutAQuestion) {
  OpenSteamPlant();
  ClickScheme();
  EXPECT_FALSE(User->Plant().IsDirty());
  EXPECT_EQ(Mark(), "");
  EXPECT_FALSE(CloseAsks(false));
}

TEST_F(ModifiedMark, ARunFromTheToolBarIsKeptWithThePlantSoClosingAsks) {
  OpenSteamPlant();
  ClickScheme();
  ASSERT_EQ(Mark(), "");
  Script().ClearCalls();
  ClickButton(app::Cmd::Run);
  ExpectNoQuestions();
  ASSERT_NE(User->Plant().Results(), nullptr);
  ClickScheme();
  EXPECT_TRUE(User->Plant().IsDirty());
  EXPECT_EQ(Mark(), "Modified");
  EXPECT_TRUE(CloseAsks(true));
}

}  // namespace
}  // namespace corvane::scenario::testing
