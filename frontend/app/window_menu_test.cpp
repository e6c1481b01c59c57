// The Window menu lists the open windows by their plant's file and what
// they show, and a window chosen there comes forward; the windows keep
// such titles when the file is saved under another name.
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/canvas/test_fixture.h"
#include "platform/gui/testing/user_input.h"

namespace corvane::app::testing {
namespace {

using gui::testing::UserClick;

class WindowMenu : public canvas::testing::SchemeWindow {
 protected:
  QMenuBar& Bar() { return *static_cast<QMainWindow*>(Frame().GetWidget())->menuBar(); }
  // Opens the Window menu with the mouse; it stays open for the next click.
  QMenu& OpenWindowMenu() {
    QAction* cascade = Frame().FindMenuItem(gui::MdiCommand::Cascade);
    auto* menu = qobject_cast<QMenu*>(cascade->parent());
    UserClick(Bar(), Bar().actionGeometry(menu->menuAction()).center());
    return *menu;
  }
  // The window entries at the end of the open menu, as shown.
  std::vector<std::string> Listed(QMenu& menu) {
    std::vector<std::string> listed;
    for (QAction* action : menu.actions()) {
      if (action->property("corvane.windowlist").toBool() && !action->isSeparator())
        listed.push_back(action->text().toStdString() + (action->isChecked() ? " *" : ""));
    }
    return listed;
  }
  QAction* Entry(QMenu& menu, const QString& title) {
    for (QAction* action : menu.actions())
      if (action->text().endsWith(title)) return action;
    return nullptr;
  }
  std::string ActiveTitle() {
    gui::TChildFrame* active = Client().GetActiveMDIChild();
    return active ? active->GetCaption().toStdString() : "";
  }
};

TEST_F(WindowMenu, ListsTheOpenWindowsByFileAndKindAndBringsTheChosenOneForward) {
  App->RouteCommand(Cmd::FileNew);
  QApplication::processEvents();
  EXPECT_EQ(ActiveTitle(), "noname2.cir - Scheme");

  QMenu& menu = OpenWindowMenu();
  ASSERT_TRUE(menu.isVisible());
  EXPECT_EQ(Listed(menu),
            (std::vector<std::string>{"&1 Index", "&2 noname1.cir - Scheme", "&3 noname2.cir - Scheme *"}));
  QAction* first = Entry(menu, "noname1.cir - Scheme");
  ASSERT_NE(first, nullptr);
  UserClick(menu, menu.actionGeometry(first).center());
  QApplication::processEvents();
  EXPECT_EQ(ActiveTitle(), "noname1.cir - Scheme");

  // Opened again, the menu lists the windows anew.
  QMenu& again = OpenWindowMenu();
  EXPECT_EQ(Listed(again),
            (std::vector<std::string>{"&1 Index", "&2 noname1.cir - Scheme *", "&3 noname2.cir - Scheme"}));
  again.close();
}

TEST_F(WindowMenu, AWindowsTitleFollowsItsFilesNewName) {
  Script().AnswerFile(QString::fromStdString((std::filesystem::current_path() / "steam.cir").string()));
  App->RouteCommand(Cmd::FileSaveAs);
  App->IdleAction(0);
  EXPECT_EQ(ActiveTitle(), "steam.cir - Scheme");
}

}  // namespace
}  // namespace corvane::app::testing
