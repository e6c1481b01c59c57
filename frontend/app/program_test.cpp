// The program's main window as a user meets it: start-up, the refusal
// without the fluid-property server, the menu, the accelerators, the tool
// bar, the enablers of the main command table and the Help menu's boxes.
#include <cstring>
#include <filesystem>
#include <system_error>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include "frontend/app/test_fixture.h"
#include "frontend/app/version.h"
#include "frontend/apparatus/help_pages.h"
#include "platform/com/registry.h"
#include "platform/outside/ovista/doc_index.h"
#include "platform/testing/scratch.h"

namespace corvane::app::testing::program_test {
namespace {

// Boxes carry their icon in the 0xF0 bits of Style; the tests mask Style with 0xF0 and compare it
// with these.
constexpr unsigned StopIcon = 0x10;
constexpr unsigned InformationIcon = 0x40;

// Finds the child frames whose client is the document index window, to count the Index windows and
// to check that one is reused.
std::vector<gui::TChildFrame*> IndexFrames(TCirraMDIClient& client) {
  std::vector<gui::TChildFrame*> found;
  for (gui::TChildFrame* frame : client.ChildFrames()) {
    if (dynamic_cast<ovista::TDocIndexWindow*>(frame->GetClientWindow())) found.push_back(frame);
  }
  return found;
}

// Runs the program's loop until it ends (99 when it has not ended after
// five seconds). The application's own loop is also the one that clears
// the end request again for the modal loops of the tests that follow.
int RunProgramLoop() {
  // If the loop has not ended after 5000 ms, the guard ends it with 99, so a program that fails to
  // stop makes the test fail instead of hanging.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guard.start(5000);
  // Returns the code passed to exit, such as 1 after the refused start.
  return QApplication::exec();
}

using StartUp = ProgramFixture;

// The fixture samples the start picture at 3 s and at 4 s. The caption then adds the first three
// characters of the version: "5.1.7" gives "5.1".
TEST_F(StartUp, TheStartPictureClosesAtTheFirstTickAfterThreeSecondsThenCaptionAndIndexFollow) {
  Start();
  EXPECT_TRUE(StartPictureOpenAt3s);
  EXPECT_FALSE(StartPictureOpenAt4s);
  EXPECT_FALSE(Client().Refused());
  EXPECT_EQ(Frame().GetCaption(), QStringLiteral("Corvane Release ") + QStringLiteral(CORVANE_VERSION).left(3));

  const std::vector<gui::TChildFrame*> index = IndexFrames(Client());
  ASSERT_EQ(index.size(), 1u);
  const QRect place = index[0]->GetWidget()->geometry();
  const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
  // The Index window sits 250 px in from the screen's right edge and 20 px down, 230 wide and 350
  // high. On a 1920 px screen its left edge is at 1670.
  EXPECT_EQ(place, QRect(screenWidth - 250, 20, 230, 350));
  EXPECT_EQ(index[0]->GetCaption(), "Index");

  // A second Index command brings the same window forward.
  App->RouteCommand(Cmd::Index);
  // The same frame pointers prove that no second Index window was made.
  EXPECT_EQ(IndexFrames(Client()), index);
}

TEST_F(StartUp, WithoutTheFluidPropertyServerTheProgramSaysSoAndSetsNothingUp) {
  // Making the first creation fail stands for the missing fluid-property server. The single box it
  // causes is answered with OK.
  com::fail_creation_at(1);
  Script().Answer(gui::IdOk);
  Start();
  // This is put back to 0 straight after Start, before any ASSERT can leave the test early.
  com::fail_creation_at(0);

  ASSERT_EQ(Script().Calls().size(), 1u);
  const auto& box = Script().Calls()[0];
  EXPECT_EQ(box.Kind, gui::TScriptedInteraction::TCallKind::Box);
  EXPECT_EQ(box.Text,
            "Error: Medalis not installed.... \n\nBefore you can use this version of Corvane, \n"
            "please first install Medalis 2.5 or higher.\n");
  EXPECT_EQ(box.Caption, "Corvane error");
  // The box must show the stop icon. The client is refused, so no Index window opens, the caption
  // has no release, the main window stays hidden, and the loop ends with 1.
  EXPECT_EQ(box.Style & 0xF0, StopIcon);
  EXPECT_TRUE(Client().Refused());
  EXPECT_TRUE(IndexFrames(Client()).empty());
  EXPECT_FALSE(Frame().GetCaption().contains("Release"));
  EXPECT_FALSE(Frame().GetWidget()->isVisible());
  EXPECT_EQ(RunProgramLoop(), 1);
}

TEST_F(StartUp, ACommandLineFileIsOpenedOnlyWhenTheServerIsThere) {
  App = nullptr;
  // The default start names no file, so the recording files seam must see no call at all.
  Start();  // the default start names no file
  EXPECT_TRUE(Log.Calls.empty());
  App.reset();

  for (const bool serverMissing : {false, true}) {
    Log.Calls.clear();
    // Each case builds a fresh application whose files seam only records, so opening the
    // command-line file can be seen without reading it.
    App = std::make_unique<TTestCirra>();
    App->GetRoot().Seams().Files = std::make_unique<TRecordingFiles>(Log);
    // The one argument contains a space; the expected log shows it reaching OpenFileDoc whole, as
    // "plant one.cir".
    App->SetCommandLine("plant one.cir");
    if (serverMissing) {
      com::fail_creation_at(1);
      Script().Answer(gui::IdOk);
    }
    // Whenever a modal dialog opens during InitInstance, this hook moves the test clock on by 4000
    // ms. The old hook is put back right after.
    const gui::TModalHook old = gui::SetModalHook([this](QDialog&) { Clock.Advance(4000); });
    App->InitInstance();
    gui::SetModalHook(old);
    com::fail_creation_at(0);
    if (serverMissing) {
      // The refused start ends the loop by itself with 1, and no file is opened.
      EXPECT_EQ(RunProgramLoop(), 1);
    }
    EXPECT_EQ(Log.Calls, serverMissing ? std::vector<std::string>{} : std::vector<std::string>{"OpenFileDoc plant one.cir"})
        << serverMissing;
    App.reset();
  }
}

// Menu 900: every popup with its items (0 a separator), texts, start
// state and hint, as the program's menu table gives them.
struct MenuLine {
  const char* Popup;
  int Id;
  const char* Text;
  // True when the item starts disabled.
  bool Grayed;
  // The string resource stored under the item's id; it is empty for separators and for items
  // without a hint.
  const char* Hint;
};
// The order matters: the lines are compared position by position with the bar's popups and items.
// A tab separates an item's text from the key it shows.
const MenuLine MainMenu[] = {
    {"&File", 27101, "&New\tCtrl+n", false, "Creates a new file"},
    {"&File", 27102, "&Open...\tCtrl+o", false, "Opens an existing file"},
    {"&File", 27103, "Clos&e\tCtrl+e", true, "Closes the active file"},
    {"&File", 27104, "&Save\tCtrl+s", true, "Saves the active file"},
    {"&File", 27105, "Save &As...\tCtrl+a", true, "Saves the active file with a new name"},
    {"&File", 27106, "Save A&ll\tCtrl+l ", true, "Saves all open files"},
    {"&File", 0, "", false, ""},
    {"&File", 24340, "Print Pre&view...", true, "Display full pages as read-only"},
    {"&File", 24337, "&Print...\tCtrl+p", true, "Print the contents of active window"},
    {"&File", 27107, "P&rint Setup...", true, "Setup this file print characteristics"},
    {"&File", 27108, "P&age Setup...", true, ""},
    {"&File", 0, "", false, ""},
    {"&File", 24310, "E&xit\tAlt+F4", false, "Quits Corvane and prompts to save the modified files"},
    {"&Edit", 24322, "Cu&t\tShift+Del", true, "Cuts the selection and puts it on the Clipboard"},
    {"&Edit", 24323, "&Copy\tCtrl+Ins", true, "Copies the selection and puts it on the Clipboard"},
    {"&Edit", 24324, "&Paste\tShift+Ins", true, "Inserts the clipboard contents at the insertion point"},
    {"&Edit", 24326, "&Select All", true, "Selects all objects"},
    {"&Edit", 0, "", false, ""},
    {"&Edit", 24325, "&Delete\tDel", true, "Deletes the selection"},
    {"&Search", 24351, "&Find...\tCtrl+f", false, "Search for a specified object"},
    {"&Search", 24353, "&Repeat Find\tF3", true, "Search for a specified object again"},
    {"&Options", 201, "Hide &Tools\tCtrl+t", true, "Shows or hides the palettes"},
    {"&Options", 203, "Hide &Results", true, "Shows or hides calculation results in scheme"},
    {"&Options", 202, "&Init Results", true, "Hides all visible results and resets them to default settings"},
    {"&Options", 204, "Hide &Legend", true, "Shows or hides the legend"},
    {"&Options", 0, "", false, ""},
    {"&Options", 12501, "Zoom &Out", true, "Zooms out to 50% of the current zoom percentage"},
    {"&Options", 12502, "Zoom &Extents", true, "Zooms until the entire scheme fits in the window"},
    {"&Options", 12503, "Zoom &Normal", true, "Sets zoom percentage back to 100%"},
    {"&Options", 12504, "Zoom &Previous", true, "Sets zoom percentage back to previous zoom percentage"},
    {"&Options", 0, "", false, ""},
    {"&Options", 208, "Hide N&umbers", false, "Hides or shows the apparatus and pipenumbers"},
    {"&Options", 209, "Show &Grid\tCtrl+g", false, "Shows or hides the grid"},
    {"&Options", 210, "Show &Connection Points", false, "Shows or hides connection points of apparatus"},
    {"&Options", 0, "", false, ""},
    {"&Options", 1105, "&Redraw\tF5", false, "Redraws the entire scheme"},
    {"&Options", 0, "", false, ""},
    {"&Options", 18104, "&Save as template...", false, ""},
    {"&Options", 18103, "&Load template...", false, ""},
    {"&General Data", 301, "&Production Functions", false, "Input a set of production functions"},
    {"&General Data", 303, "&Environment Definition", false, "Input the environment definition of the system"},
    {"&General Data", 304, "&Auxiliary Power Consumption", false, "Input a set of systems consuming auxiliary power"},
    {"&General Data", 308, "&User Defined Input", false, "Input data to be merged at the end of the Corvane input dataset"},
    {"&Calculation", 305, "&Settings", false, "Input the general calculation settings"},
    {"&Calculation", 306, "Output &Control", false, "Input the output control parameters"},
    {"&Calculation", 302, "&User Subroutines", false, "Input user subroutine data"},
    {"&Calculation", 307, "&Optimization", false, "Input of optimzation parameters"},
    {"&Calculation", 0, "", false, ""},
    {"&Calculation", 402, "&Run!\tCtrl+r", false, "Runs a calculation with active file as input"},
    {"&Calculation", 0, "", false, ""},
    {"&Calculation", 27141, "&Water and Steam...\tCtrl+w", false,
     "Opens a calculator of the properties of water and steam"},
    {"&View", 27121, "&Input summary", false, "Shows summary of data input"},
    {"&View", 27122, "Input &dataset\tCtrl+d", false, "Shows the input dataset of the engine"},
    {"&View", 27123, "Text &Output", true, "Shows text output window"},
    {"&View", 0, "", false, ""},
    {"&View", 27201, "System efficiencies", true, ""},
    {"&View", 27202, "Energybalance", true, ""},
    {"&View", 27203, "Compositions of fluids", true, ""},
    {"&View", 27204, "Heating values", true, ""},
    {"&View", 27213, "Applied fluids ", true, ""},
    {"&View", 27205, "Data for all pipes", true, ""},
    {"&View", 27206, "Losses in pipes", true, ""},
    {"&View", 27207, "Energy and exergy flows", true, ""},
    {"&View", 27209, "Exergy values in the system", true, ""},
    {"&View", 27210, "Rotating equipment", true, ""},
    {"&View", 27211, "Motors and generators", true, ""},
    {"&View", 27212, "Heat exchanging equipment", true, ""},
    {"&View", 0, "", false, ""},
    {"&View", 504, "New &Table", true, "Opens tables with calculation results"},
    {"&View", 505, "New &Graph", true, "Creates a new graph"},
    {"&View", 11842, "New &Sankey Diagram", true, "Create a new flow diagram"},
    {"&View", 0, "", false, ""},
    {"&View", 27124, "Inde&x", false, "Shows overview of available data"},
    {"&View", 27125, "&Messages", false, "Shows calculation messages"},
    {"&Window", 24361, "&Cascade", false, "Cascades open windows"},
    {"&Window", 24362, "&Tile", false, "Tiles open windows"},
    {"&Window", 24364, "Arrange &Icons", false, "Arranges iconic windows along bottom"},
    {"&Window", 24365, "C&lose All", false, "Closes all open windows"},
    {"&Help", 27131, "&Contents", false, "Help table of contents"},
    {"&Help", 27132, "&Using help", false, "Help on using online Help"},
    {"&Help", 0, "", false, ""},
    {"&Help", 27133, "&About...", false, "About Corvane"},
};

using MainWindow = ProgramFixture;

// Walks each popup, finds its menu by title on the bar, and records every action. Separators get
// id 0, other items get their "corvane.id" property, and an item counts as grayed when it is
// disabled.
TEST_F(MainWindow, TheMenuBarHoldsMenu900ItemByItemWithItsStartStatesAndHints) {
  Start();
  std::vector<MenuLine> seen;
  std::vector<std::string> titles;  // kept alive for the lines' pointers
  // Each line in seen points into these strings. If the vectors reallocated, short strings would
  // move with them and those pointers would dangle. The reserved sizes must therefore stay at
  // least the popup and item counts.
  titles.reserve(64);
  std::vector<std::string> texts;
  texts.reserve(128);
  for (int popup = 0; popup < Frame().GetPopupCount(); ++popup) {
    titles.push_back(Frame().GetPopupTitle(popup).toStdString());
    QMenu* menu = nullptr;
    for (QAction* bar : Frame().GetWidget()->findChild<QMenuBar*>()->actions()) {
      if (bar->text() == Frame().GetPopupTitle(popup)) menu = bar->menu();
    }
    ASSERT_NE(menu, nullptr);
    for (QAction* item : menu->actions()) {
      texts.push_back(item->text().toStdString());
      const int id = item->isSeparator() ? 0 : item->property("corvane.id").toInt();
      seen.push_back({titles.back().c_str(), id, texts.back().c_str(), !item->isEnabled(), ""});
    }
  }
  // The counts must match before MainMenu is indexed by the same i.
  ASSERT_EQ(seen.size(), std::size(MainMenu));
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const MenuLine& want = MainMenu[i];
    EXPECT_STREQ(seen[i].Popup, want.Popup) << i;
    EXPECT_EQ(seen[i].Id, want.Id) << i;
    EXPECT_STREQ(seen[i].Text, want.Text) << i;
    EXPECT_EQ(seen[i].Grayed, want.Grayed) << want.Text;
    if (want.Id != 0) {
      // Hints are loaded from the module by id and compared only for real items, since a separator
      // has no id.
      EXPECT_EQ(Frame().GetModule().LoadString(want.Id), want.Hint) << want.Id;
    }
  }
}

TEST_F(MainWindow, PopupsAndHighlightedItemsShowTheirHintsInTheStatusBar) {
  Start();
  const struct {
    // Worked case: the Edit popup's first item, Cut, is 24322, so the popup shows string 24321.
    // Options, starting at 201, shows 200. Ids 211 and 24352 are hints of commands that have no
    // menu item.
    int Shown;  // a popup shows the string one below its first item
    const char* Hint;
  } hints[] = {{200, "Canvas options and operations"},      {300, "Input general data for calculation"},
               {24321, "Edit operations"},                   {24350, "Search operations"},
               {24360, "Window arrangement and selection"},  {27120, "Views related to the active file"},
               {27130, "Access online help"},                {211, "Moves the scheme over a specified distance"},
               {11842, "Create a new flow diagram"},         {24352, "Finds the specified text and changes it"},
               {27101, "Creates a new file"}};
  for (const auto& h : hints) {
    Frame().ShowHint(h.Shown);
    EXPECT_EQ(App->GetStatusBar()->GetMessageText(), h.Hint) << h.Shown;
  }
  // Hovering a real menu action must show the same hint that the menu table holds for it.
  QAction* item = Frame().FindMenuItem(Cmd::Run);
  ASSERT_NE(item, nullptr);
  item->hover();
  EXPECT_EQ(App->GetStatusBar()->GetMessageText(), "Runs a calculation with active file as input");
}

// Each key is pressed on the main window and must give exactly one command. Some commands have two
// keys: Ctrl+X and Shift+Del both cut, Ctrl+C and Ctrl+Ins both copy, Ctrl+V and Shift+Ins both
// paste. The keypad keys need KeypadModifier.
TEST_F(MainWindow, EveryAcceleratorPressedAsAKeyGivesItsCommand) {
  Start();
  const struct {
    int Key;
    Qt::KeyboardModifiers Mods;
    int Command;
  } keys[] = {
      {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, 19998}, {Qt::Key_N, Qt::ControlModifier, 27101},
      {Qt::Key_O, Qt::ControlModifier, 27102}, {Qt::Key_E, Qt::ControlModifier, 27103},
      {Qt::Key_S, Qt::ControlModifier, 27104}, {Qt::Key_A, Qt::ControlModifier, 27105},
      {Qt::Key_L, Qt::ControlModifier, 27106}, {Qt::Key_P, Qt::ControlModifier, 24337},
      {Qt::Key_Backspace, Qt::AltModifier, 24321}, {Qt::Key_Delete, Qt::ShiftModifier, 24322},
      {Qt::Key_Insert, Qt::ControlModifier, 24323}, {Qt::Key_Insert, Qt::ShiftModifier, 24324},
      {Qt::Key_X, Qt::ControlModifier, 24322}, {Qt::Key_C, Qt::ControlModifier, 24323},
      {Qt::Key_V, Qt::ControlModifier, 24324}, {Qt::Key_Delete, Qt::NoModifier, 24325},
      {Qt::Key_F, Qt::ControlModifier, 24351}, {Qt::Key_F3, Qt::NoModifier, 24353},
      {Qt::Key_G, Qt::ControlModifier, 209}, {Qt::Key_T, Qt::ControlModifier, 201},
      {Qt::Key_F5, Qt::NoModifier, 1105}, {Qt::Key_R, Qt::ControlModifier, 402},
      {Qt::Key_W, Qt::ControlModifier, 27141}, {Qt::Key_Escape, Qt::NoModifier, 24327},
      {Qt::Key_D, Qt::ControlModifier, 27122}, {Qt::Key_I, Qt::ControlModifier, 27121},
      {Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, 212}, {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, 211},
      {Qt::Key_Home, Qt::ControlModifier, 1025}, {Qt::Key_End, Qt::ControlModifier, 1026},
      {Qt::Key_Down, Qt::NoModifier, 1021}, {Qt::Key_PageDown, Qt::NoModifier, 1022},
      {Qt::Key_Up, Qt::NoModifier, 1023}, {Qt::Key_PageUp, Qt::NoModifier, 1024},
      {Qt::Key_Left, Qt::NoModifier, 1063}, {Qt::Key_Right, Qt::NoModifier, 1064},
      {Qt::Key_Return, Qt::NoModifier, 1101}, {Qt::Key_Plus, Qt::KeypadModifier, 1106},
      {Qt::Key_Asterisk, Qt::KeypadModifier, 1107}, {Qt::Key_Minus, Qt::KeypadModifier, 1108},
      {Qt::Key_Slash, Qt::KeypadModifier, 1109}, {Qt::Key_Down, Qt::AltModifier, 1061},
      {Qt::Key_Up, Qt::AltModifier, 1062}, {Qt::Key_F11, Qt::NoModifier, 1110},
  };
  // While this is set, the application logs each routed command in Commands, which is cleared
  // before each key.
  App->RecordCommands = true;
  QWidget* window = Frame().GetWidget();
  for (const auto& k : keys) {
    App->Commands.clear();
    QTest::keyClick(window, static_cast<Qt::Key>(k.Key), k.Mods);
    // The failure message spells the key out as text, such as "Ctrl+Shift+V".
    EXPECT_EQ(App->Commands, std::vector<int>{k.Command}) << QKeySequence(k.Key | k.Mods.toInt()).toString().toStdString();
  }
  // A key without an accelerator gives no command.
  App->Commands.clear();
  // Ctrl+Q is in no accelerator table.
  QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(App->Commands.empty());
}

// The key a menu item shows beside its text gives that item's command and
// nothing else. Alt+F4, beside Exit, is the window system's: it closes the
// main window, which ends the program as Exit does.
TEST_F(MainWindow, EveryKeyAMenuItemShowsGivesThatItemsCommand) {
  Start();
  App->RecordCommands = true;
  QWidget* window = Frame().GetWidget();
  // Counts the items checked. Nineteen items show a key other than Alt+F4: seven under File, four
  // under Edit, two under Search, three under Options, two under Calculation and one under View.
  int shown = 0;
  for (QAction* popup : window->findChild<QMenuBar*>()->actions()) {
    if (!popup->menu()) continue;
    for (QAction* item : popup->menu()->actions()) {
      // The key text is whatever follows the tab, trimmed, so "Save A&ll\tCtrl+l " gives "Ctrl+l".
      const QString keyText = item->text().section('\t', 1).trimmed();
      if (keyText.isEmpty() || keyText == "Alt+F4") continue;
      // PortableText reads "Ctrl+l" the same way on every platform. The count check requires a
      // single chord, so key[0] holds the whole key.
      const QKeySequence key = QKeySequence::fromString(keyText, QKeySequence::PortableText);
      ASSERT_EQ(key.count(), 1) << keyText.toStdString();
      App->Commands.clear();
      QTest::keyClick(window, key[0].key(), key[0].keyboardModifiers());
      EXPECT_EQ(App->Commands, std::vector<int>{item->property("corvane.id").toInt()})
          << item->text().toStdString();
      ++shown;
    }
  }
  EXPECT_EQ(shown, 19);
}

TEST_F(MainWindow, TheToolBarHasItsButtonsAndGapsInOrderEachWithItsOwnGlyph) {
  Start();
  auto* bar = Frame().GetWidget()->findChild<QToolBar*>();
  ASSERT_NE(bar, nullptr);
  std::vector<int> layout;
  for (QAction* action : bar->actions()) {
    // Separators enter the layout as 0, in the same way as the menu table.
    if (action->isSeparator()) {
      layout.push_back(0);
      continue;
    }
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    ASSERT_NE(button, nullptr);
    // Searches every gadget for the one whose button is this widget. Its id goes into the layout,
    // and a glyph must load under that id.
    for (const auto& gadget : Frame().GetControlBar()->Gadgets()) {
      if (gadget->GetButton() == button) {
        layout.push_back(gadget->GetId());
        EXPECT_FALSE(Frame().GetModule().LoadGlyph(gadget->GetId()).isNull()) << gadget->GetId();
      }
    }
  }
  const std::vector<int> want{24310, 0,     27101, 27102, 27103, 27104, 0,     24322, 24323, 24324,
                              0,     24351, 24353, 0,     402,   0,     24337, 24340, 0,     27131};
  EXPECT_EQ(layout, want);
  // The buttons follow the enablers as the menu does.
  App->IdleAction(0);
  EXPECT_TRUE(Frame().GetControlBar()->GadgetWithId(27101)->GetEnabled());
  EXPECT_FALSE(Frame().GetControlBar()->GadgetWithId(27104)->GetEnabled());
  EXPECT_FALSE(Frame().GetControlBar()->GadgetWithId(402)->GetEnabled());
}

TEST_F(MainWindow, TheStatusBarHasItsThreeTextGadgets) {
  Start();
  // Each of the three gadgets keeps the text it was given.
  for (const int gadget : {Gadget::Coordinates, Gadget::Zoom, Gadget::Modified}) {
    App->GetStatusBar()->SetText(gadget, "x");
    EXPECT_EQ(App->GetStatusBar()->GetText(gadget), "x") << gadget;
  }
}

// Commands of the table that need a current file, and those whose dialogs
// or windows are still to come: the plant does not offer them.
const int CurrentFileCommands[] = {27103, 27104, 27105, 27106, 27108, 301,   302,   303,   304,
                                   305,   306,   307,   308,   402,   27121, 27122, 27123, 27125};

TEST_F(MainWindow, WithNoFileOnlyNewOpenPrintSetupIndexAndTheCalculatorAreEnabled) {
  Start();
  // With no file, every command of the current file, every table command, the graph and table
  // commands, and Print and Print Preview are grayed.
  for (const int id : CurrentFileCommands) EXPECT_FALSE(MenuEnabled(id)) << id;
  for (const TTableCommand& table : TableCommands) EXPECT_FALSE(MenuEnabled(table.Command)) << table.Command;
  for (const int id : {504, 505, 24337, 24340}) EXPECT_FALSE(MenuEnabled(id)) << id;
  for (const int id : {27101, 27102, 27107, 27124}) EXPECT_TRUE(MenuEnabled(id)) << id;
  // CommandEnabled asks the enablers directly. It is used for ids whose state is checked without
  // their menu item.
  for (const int id : {27126, 403, 11842}) EXPECT_FALSE(CommandEnabled(id)) << id;
  // The calculator and the Ctrl+Shift+V box need no file.
  for (const int id : {27141, 19998}) EXPECT_TRUE(CommandEnabled(id)) << id;
  // Nothing of the views is there to answer the edit and canvas commands.
  for (const int id : {24322, 24351, 201, 209, 1105}) EXPECT_FALSE(MenuEnabled(id)) << id;
  // Exit and the Help items are always offered.
  for (const int id : {24310, 27131, 27132, 27133}) EXPECT_TRUE(MenuEnabled(id)) << id;
}

TEST_F(MainWindow, CommandsOfLibrariesNotRegisteredStayGrayed) {
  // With Start(false), New, Open, Print Setup and the calculator gray. Index needs no library and
  // stays enabled.
  Start(false);
  for (const int id : {27101, 27102, 27107}) EXPECT_FALSE(MenuEnabled(id)) << id;
  EXPECT_FALSE(CommandEnabled(27141));
  EXPECT_TRUE(MenuEnabled(27124));
}

TEST_F(MainWindow, ViewInputDatasetInTheMenuReachesTheCurrentFile) {
  Start();
  QAction* item = Frame().FindMenuItem(27122);
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(MenuEnabled(27122));
  // A recording plant made under the root becomes the current file, which turns the item's enabler
  // on.
  auto* file = new TRecordingPlant(&Root(), "plant.cir");
  ASSERT_TRUE(MenuEnabled(27122));
  // Triggering the real menu action must reach the plant's InputDataSet once, with the MDI client
  // as parent.
  item->trigger();
  ASSERT_EQ(file->Calls.size(), 1u);
  EXPECT_EQ(file->Calls[0].Operation, "InputDataSet");
  EXPECT_EQ(file->Calls[0].Parent, &Client());
}

TEST_F(MainWindow, WithOnePlantItsCommandsReachItWithTheClientAsParent) {
  Start();
  auto* file = new TRecordingPlant(&Root(), "plant.cir");
  for (const int id : CurrentFileCommands) EXPECT_TRUE(MenuEnabled(id)) << id;
  for (const int id : {27126, 403}) EXPECT_TRUE(CommandEnabled(id)) << id;
  for (const int id : {504, 505, 11842}) EXPECT_FALSE(CommandEnabled(id)) << id;

  // Each command id is paired with the operation the recording plant must log, always with the
  // client as parent.
  const struct {
    int Id;
    const char* Operation;
  } routed[] = {{27108, "PrintPageSetup"},    {305, "EditCalcSettings"},   {306, "EditOutputControl"},
                {301, "EditProfunSet"},       {304, "EditAuxPowerSet"},    {303, "EditEnvironment"},
                {308, "EditUserDefinedInput"},
                {302, "EditUserSubroutine"},  {307, "EditOptimization"},   {403, "SimulateVaneRun"},
                {402, "RunVane"},             {27122, "InputDataSet"},     {27126, "SubSystemOverview"},
                {27123, "TextOutput"},        {27125, "MessageOutput"},    {27121, "InputSummary"}};
  for (const auto& r : routed) {
    file->Calls.clear();
    // RouteCommand returns true when a handler took the command.
    EXPECT_TRUE(App->RouteCommand(r.Id));
    ASSERT_EQ(file->Calls.size(), 1u) << r.Id;
    EXPECT_EQ(file->Calls[0].Operation, r.Operation);
    EXPECT_EQ(file->Calls[0].Parent, &Client()) << r.Id;
  }
  // These commands go to the seams (files, printing, calculator), not to the plant, and are seen
  // in the seams' recording log.
  const struct {
    int Id;
    const char* Call;
  } seams[] = {{27101, "NewFile"},     {27102, "OpenFile"},  {27103, "CloseFile"},   {27104, "SaveFile"},
               {27105, "SaveFileAs"},  {27106, "SaveAllFiles"}, {24337, "Print"},    {24340, "PrintPreview"},
               {27107, "PrintSetup"},  {27141, "Calculator over the client"}};
  for (const auto& s : seams) {
    Log.Calls.clear();
    EXPECT_TRUE(App->RouteCommand(s.Id));
    EXPECT_EQ(Log.Calls, std::vector<std::string>{s.Call}) << s.Id;
  }
  // Every calculator command opens one more.
  Log.Calls.clear();
  App->RouteCommand(27141);
  // Two commands give two log entries: each routing opens a calculator of its own, and none is
  // reused.
  App->RouteCommand(27141);
  EXPECT_EQ(Log.Calls.size(), 2u);
}

TEST_F(MainWindow, TableCommandsFollowTheTablesThePlantHas) {
  Start();
  auto* file = new TRecordingPlant(&Root(), "plant.cir");
  for (const TTableCommand& table : TableCommands) EXPECT_FALSE(MenuEnabled(table.Command)) << table.Command;

  // A table command is enabled only when the plant lists the table of that name: the three names
  // given here enable 27202, 27206 and 27212.
  file->Tables = {"Energy balance", "Losses in pipes", "Heat exchanging equipment"};
  const std::set<int> present{27202, 27206, 27212};
  for (const TTableCommand& table : TableCommands) {
    EXPECT_EQ(MenuEnabled(table.Command), present.count(table.Command) == 1) << table.Command;
  }
  App->RouteCommand(27206);
  ASSERT_EQ(file->Calls.size(), 1u);
  // The call carries the table's name as the plant listed it.
  EXPECT_EQ(file->Calls[0], (TRecordingPlant::TCall{"ViewTable", &Client(), "Losses in pipes"}));
}

TEST_F(MainWindow, TheCaptionFollowsTheCurrentFile) {
  Start();
  const QString release = QStringLiteral("Corvane Release ") + QStringLiteral(CORVANE_VERSION).left(3);
  auto* file = OpenPlant("/home/user/plants/steam.cir");
  // The caption is brought up to date once the client's message step runs, so that step is called
  // before each check.
  Client().PreProcessMsg();
  // The current file's full path follows the release text as " - [path]".
  EXPECT_EQ(Frame().GetCaption(), release + " - [/home/user/plants/steam.cir]");
  delete file;
  Client().PreProcessMsg();
  EXPECT_EQ(Frame().GetCaption(), release);
}

TEST(Settings, TheRecentListIsKeptInTheUsersConfigurationFolderNotBesideTheProgram) {
  // Test mode points GenericConfigLocation to a test folder. Both paths are read before test mode
  // is turned off, so they come from the same mode.
  QStandardPaths::setTestModeEnabled(true);
  const std::filesystem::path config =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
  const std::filesystem::path list = ProgramRecentList();
  QStandardPaths::setTestModeEnabled(false);
  // The list is the Corvane.ini file inside the Corvane folder of the configuration location.
  EXPECT_EQ(list, config / "Corvane" / "Corvane.ini");
  EXPECT_NE(list.parent_path(), std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
}

TEST(Caption, ShowsTheFirstThreeCharactersOfTheVersionAndAShortenedFileName) {
  const ProjectRCVersion record({{"ProductName", "Corvane"}, {"ProductVersion", "5.1.7"}});
  // Version "5.1.7" shows as "5.1", the first three characters.
  SetProgramVersion(&record);
  EXPECT_EQ(CaptionText({}), "Corvane Release 5.1");
  EXPECT_EQ(CaptionText("c:\\plants\\a.cir"), "Corvane Release 5.1 - [c:\\plants\\a.cir]");
  // 60 characters become at most 50: the start, "...", the end's folders.
  const QString longName = "/data/" + QString(40, 'x') + "/stations/unit.cir";
  const QString shown = CaptionText(longName);
  // Takes the text between '[' and the closing ']', which chopped(1) drops.
  const QString inBrackets = shown.mid(shown.indexOf('[') + 1).chopped(1);
  EXPECT_LE(inBrackets.size(), 50);
  EXPECT_TRUE(inBrackets.endsWith("/stations/unit.cir")) << inBrackets.toStdString();
  EXPECT_TRUE(inBrackets.contains("...")) << inBrackets.toStdString();
  // The record is taken away again so that later tests see the program's own.
  SetProgramVersion(nullptr);
}

// The about box's texts, read from its controls once it is shown.
struct AboutTexts {
  QString Release, Copyright, Company, Special;
  QString Caption;
};

// Installs a modal hook that reads the About box's labels by their "corvane.id", routes the About
// command, and puts the old hook back before returning the texts.
AboutTexts RunAbout(TCirra& app) {
  AboutTexts texts;
  const gui::TModalHook old = gui::SetModalHook([&texts](QDialog& dialog) {
    texts.Caption = dialog.windowTitle();
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
      const int id = label->property("corvane.id").toInt();
      if (id == AboutId::Release) texts.Release = label->text();
      if (id == AboutId::Copyright) texts.Copyright = label->text();
      if (id == AboutId::Company) texts.Company = label->text();
      if (id == AboutId::SpecialBuild) texts.Special = label->text();
    }
    // Accepting ends the box's modal loop; without it RouteCommand would not return.
    dialog.accept();
  });
  app.RouteCommand(Cmd::About);
  gui::SetModalHook(old);
  return texts;
}

TEST_F(MainWindow, TheAboutBoxShowsTheVersionRecordAndLeavesSpecialBuildEmptyWithoutIt) {
  Start();
  const AboutTexts own = RunAbout(*App);
  EXPECT_EQ(own.Caption, "About Corvane");
  // The About box shows the full version, unlike the caption, which keeps only its first three
  // characters.
  EXPECT_EQ(own.Release, QStringLiteral("Corvane Release ") + CORVANE_VERSION);
  EXPECT_FALSE(own.Copyright.isEmpty());
  EXPECT_FALSE(own.Company.isEmpty());
  EXPECT_EQ(own.Special, "");

  // A second record with every field filled shows that each label reads its own field.
  const ProjectRCVersion other({{"ProductName", "Corvane"},
                                {"ProductVersion", "5.1.7"},
                                {"LegalCopyright", "(c) 2026"},
                                {"CompanyName", "Plant Works"},
                                {"SpecialBuild", "test build"}});
  SetProgramVersion(&other);
  const AboutTexts texts = RunAbout(*App);
  SetProgramVersion(nullptr);
  EXPECT_EQ(texts.Release, "Corvane Release 5.1.7");
  EXPECT_EQ(texts.Copyright, "(c) 2026");
  EXPECT_EQ(texts.Company, "Plant Works");
  EXPECT_EQ(texts.Special, "test build");
}

// The kernel's own words for its name and release.
QString KernelFile(const char* name) {
  // Reads one file from /proc/sys/kernel, such as ostype.
  QFile file(QStringLiteral("/proc/sys/kernel/") + name);
  // A file that cannot be opened gives an empty text.
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Trimming drops the file's trailing newline.
  return QString::fromLocal8Bit(file.readAll()).trimmed();
}

TEST_F(MainWindow, CtrlShiftVShowsTheKernelsNameAndRelease) {
  Start();
  Script().Answer(gui::IdOk);
  QTest::keyClick(Frame().GetWidget(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Caption, "OS Version");
  EXPECT_EQ(Script().Calls()[0].Style & 0xF0, InformationIcon);
  // The box text is ostype, then " version ", then osrelease. With ostype "Linux" it begins "Linux
  // version ".
  EXPECT_EQ(Script().Calls()[0].Text, KernelFile("ostype") + " version " + KernelFile("osrelease"));
}

using Help = ProgramFixture;

TEST_F(Help, HelpMenuAndF1AskForTheContentsAndHelpOnHelp) {
  Start();
  App->RouteCommand(Cmd::HelpContents);
  App->RouteCommand(Cmd::HelpUsing);
  QTest::keyClick(Frame().GetWidget(), Qt::Key_F1);
  std::vector<std::pair<unsigned, long>> asked;
  for (const auto& call : Script().Calls()) {
    if (call.Kind == gui::TScriptedInteraction::TCallKind::Help) asked.emplace_back(call.Style, call.Data);
  }
  // The help calls are matched as (Style, Data) pairs in order: Contents gives 3, Using help gives
  // 4, and F1 with no menu highlighted asks for the contents again (3).
  EXPECT_EQ(asked, (std::vector<std::pair<unsigned, long>>{{3, 0}, {4, 0}, {3, 0}}));
}

// The program's real help service on the pages the build puts beside it.
TEST_F(Help, EveryTopicsPageShipsBesideTheProgramAndAnyOtherTopicOpensTheContents) {
  Start();
  const std::filesystem::path folder =
      std::filesystem::path(CORVANE_PROGRAM).parent_path() / "help";
  std::vector<std::filesystem::path> opened;
  // The real help service over the help folder, with a page opener that records each page instead
  // of opening it and reports success.
  gui::TQtInteraction service(folder, [&opened](const std::filesystem::path& page) {
    opened.push_back(page);
    return true;
  });
  gui::SetInteraction(&service);
  for (const auto& [topic, page] : apparatus::HelpPages()) {
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / page)) << topic << " " << page;
    // For every topic the page must exist beside the program, and a Context request for the topic
    // must open exactly that page.
    EXPECT_TRUE(gui::HelpSystem(nullptr, "Corvane.chm", gui::Help::Context, topic)) << topic;
    ASSERT_FALSE(opened.empty()) << topic;
    EXPECT_EQ(opened.back(), folder / page) << topic;
  }
  // A menu item's topic is its command; nothing in the table, so the contents.
  opened.clear();
  // Cmd::Run, 0 and 99999 are not in the topics table, so each one opens index.html.
  for (const long topic : {long{Cmd::Run}, 0L, 99999L}) EXPECT_TRUE(gui::HelpSystem(nullptr, "Corvane.chm", gui::Help::Context, topic)) << topic;
  EXPECT_EQ(opened, std::vector<std::filesystem::path>(3, folder / "index.html"));
  // The scripted interaction is put back for the tests that follow.
  gui::SetInteraction(&Script());
}

TEST_F(Help, F1OnAHighlightedMenuItemOpensItsHelpInsteadOfRunningIt) {
  Start();
  auto* file = new TRecordingPlant(&Root(), "plant.cir");
  QAction* run = Frame().FindMenuItem(Cmd::Run);
  ASSERT_NE(run, nullptr);
  auto* menu = qobject_cast<QMenu*>(run->parent());
  ASSERT_NE(menu, nullptr);
  menu->popup(QPoint(0, 0));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  menu->setActiveAction(run);
  // With Run highlighted, F1 asks for help with Style 1 and the command's id as Data. Run is not
  // routed to the plant, help mode stays off, and the menu closes.
  QTest::keyClick(menu, Qt::Key_F1);
  EXPECT_TRUE(file->Calls.empty());
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Style, 1u);
  EXPECT_EQ(Script().Calls()[0].Data, Cmd::Run);
  EXPECT_FALSE(App->InHelpMode());
  EXPECT_FALSE(menu->isVisible());
  // Afterwards the command runs again as usual.
  App->RouteCommand(Cmd::Run);
  // Help mode has not stuck, so the next Run reaches the plant once.
  ASSERT_EQ(file->Calls.size(), 1u);
}

TEST_F(Help, F1InAMenuWithNothingHighlightedStaysInHelpModeUntilEsc) {
  Start();
  QAction* run = Frame().FindMenuItem(Cmd::Run);
  auto* menu = qobject_cast<QMenu*>(run->parent());
  menu->popup(QPoint(0, 0));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  menu->setActiveAction(nullptr);
  // With nothing highlighted, F1 only enters help mode. That mode lasts until Esc is pressed on
  // the main window and asks for no help.
  QTest::keyClick(menu, Qt::Key_F1);
  EXPECT_TRUE(App->InHelpMode());
  menu->close();
  QTest::keyClick(Frame().GetWidget(), Qt::Key_Escape);
  EXPECT_FALSE(App->InHelpMode());
  EXPECT_TRUE(Script().Calls().empty());
}

TEST_F(MainWindow, ClosingTheProgramClosesEveryFileAndStopsAtTheFirstRefusal) {
  Start();
  OpenPlant("a.cir");
  OpenPlant("b.cir");
  // CanClose asks the files seam to close each open file in turn. With two files both are asked,
  // and the answer is true.
  EXPECT_TRUE(App->CanClose());
  EXPECT_EQ(Log.Calls, (std::vector<std::string>{"CloseFileDoc", "CloseFileDoc"}));

  class TRefusing : public TRecordingFiles {
   public:
    using TRecordingFiles::TRecordingFiles;
    bool CloseFileDoc(ovista::TCirraDoc& file) override {
      TRecordingFiles::CloseFileDoc(file);
      return false;
    }
  };
  Log.Calls.clear();
  Root().Seams().Files = std::make_unique<TRefusing>(Log);
  // The first refusal makes CanClose return false without asking about the second file, so the log
  // holds one call.
  EXPECT_FALSE(App->CanClose());
  EXPECT_EQ(Log.Calls, std::vector<std::string>{"CloseFileDoc"});
}

}  // namespace
}  // namespace corvane::app::testing::program_test

namespace corvane::app::testing::program_test {
namespace {

// The built program, started unattended, and what it said.
struct ProgramRun {
  // -2 is the status of a run that did not finish within 30 s, returned as a default ProgramRun.
  int Status = -2;
  QString Output;
};

ProgramRun RunBuiltProgram(const QString& program, const QStringList& arguments = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With CORVANE_AUTOMATED set, the program writes each box as a "box: caption: text" line to
  // standard output, with the text's newlines written as \n. The offscreen platform needs no
  // display.
  environment.insert("CORVANE_AUTOMATED", "1");
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  process.setProcessEnvironment(environment);
  // The program is started from its own folder, where the tests expect it to find what sits beside
  // it.
  process.setWorkingDirectory(QFileInfo(program).absolutePath());
  process.start(program, arguments);
  // A program still running after 30 s is killed and reported with the default status, -2.
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput())};
}

TEST(BuiltProgram, StartsFromItsProgramDirectoryAndClosesCleanly) {
  const ProgramRun run = RunBuiltProgram(CORVANE_PROGRAM);
  EXPECT_EQ(run.Status, 0);
  // A clean start shows no box and exits with 0.
  EXPECT_FALSE(run.Output.contains("box:")) << run.Output.toStdString();
}

TEST(BuiltProgram, WithoutTheServerRegistrationItSaysSoAndEnds) {
  // The program alone in a folder of its own: no registration beside it.
  const QString folder = QString::fromStdString(::testing::TempDir()) + "/alone";
  QDir().mkpath(folder);
  const QString copy = folder + "/corvane";
  // QFile::copy does not overwrite, so a copy left by an earlier run is removed first.
  QFile::remove(copy);
  ASSERT_TRUE(QFile::copy(CORVANE_PROGRAM, copy));
  const ProgramRun run = RunBuiltProgram(copy);
  // The refused start exits with 1. Its single box line keeps the text's \n sequences and ends
  // with a real newline.
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Output,
            "box: Corvane error: Error: Medalis not installed.... \\n\\nBefore you can use this version of "
            "Corvane, \\nplease first install Medalis 2.5 or higher.\\n\n");
}

// A document named on the command line, whatever becomes of it, does not
// keep the unattended program from ending: one of an earlier release is
// marked changed on opening and its question to save is answered with
// Cancel; one of a newer release and a damaged one are refused with a box.
// The earlier and newer files are the bundled steam plant under another
// release number, which the reader takes at its word.
TEST(BuiltProgram, EndsAfterAnyDocumentItIsGiven) {
  // What the program lists begins and ends with these (the file's path as
  // %1; a long path is shortened in a caption).
  struct Case {
    const char* Kind;
    float Release;  // written over the file's own; 0 keeps it
    int CutTo;      // bytes kept; 0 keeps all
    const char* Begins;
    const char* Ends;
  };
  // "this release" must run silently. The others each leave one box line that is checked at both
  // ends.
  const Case cases[] = {
      {"this release", 0.0f, 0, "", ""},
      {"an earlier release", 4.70f, 0, "box: Corvane: ", "given.cir has been changed. \\nSave file before closing?\n"},
      {"a newer release", 5.50f, 0, "box: Read Error!: File release is 5.50 while program release is 4.76\n", ""},
      {"cut short", 0.0f, 3000, "box: Read Error!: Cannot read file %1 ....\\n", "\n"},
  };
  // Every case starts from the bundled steam plant's bytes.
  QFile bundled(QStringLiteral(EXAMPLES_DIR "/steam-plant/steam-plant.cir"));
  ASSERT_TRUE(bundled.open(QIODevice::ReadOnly));
  const QByteArray original = bundled.readAll();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kind);
    // The cut-short case keeps the first 3000 bytes.
    QByteArray bytes = c.CutTo > 0 ? original.left(c.CutTo) : original;
    // After the stream's four-byte mark; little-endian, as the files are.
    if (c.Release > 0) std::memcpy(bytes.data() + 4, &c.Release, sizeof c.Release);
    const QString file = QString::fromStdString(::testing::TempDir()) + "/given.cir";
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
    written.write(bytes);
    written.close();

    const ProgramRun run = RunBuiltProgram(CORVANE_PROGRAM, {file});
    EXPECT_EQ(run.Status, 0) << "-2: still running after 30 s";
    // %1 in the expected start is replaced by the written file's path.
    const QString begins = QString::fromUtf8(c.Begins).replace("%1", file);
    // An empty Begins means that the program must write nothing at all; otherwise both ends of the
    // output are checked.
    EXPECT_TRUE(*c.Begins == 0 ? run.Output.isEmpty() : run.Output.startsWith(begins) && run.Output.endsWith(c.Ends))
        << run.Output.toStdString();
  }
}

// Whether and how a file was last written, seen without reading it.
struct FileStamp {
  bool Exists = false;
  std::uintmax_t Size = 0;
  std::filesystem::file_time_type Written{};
  bool operator==(const FileStamp&) const = default;
};

// A missing file gives the all-default stamp, so a file missing both before and after compares
// equal.
FileStamp StampOf(const std::filesystem::path& file) {
  std::error_code missing;
  // The error_code form reports a missing file instead of throwing.
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, missing);
  if (missing) return {};
  return {true, std::filesystem::file_size(file), written};
}

// The test programs keep their settings in their scratch folders: the
// built program, given a document, puts it on its recent-file list in the
// test's settings, and the list of the user who runs the tests stays as it
// was (unmade, if there was none).
TEST(BuiltProgram, ListsTheDocumentItIsGivenInTheTestsSettingsNotTheUsers) {
  // The real configuration folder of the user who runs the tests, which the run must not touch.
  const std::filesystem::path users = corvane::testing::UsersConfigurationFolder() / "Corvane" / "Corvane.ini";
  const FileStamp before = StampOf(users);
  // The path is cleaned so that the text searched for in the list matches the path as the program
  // is given it.
  const QString file = QDir::cleanPath(QString::fromStdString(::testing::TempDir()) + "/listed.cir");
  QFile::remove(file);
  ASSERT_TRUE(QFile::copy(QStringLiteral(EXAMPLES_DIR "/steam-plant/steam-plant.cir"), file));

  EXPECT_EQ(RunBuiltProgram(CORVANE_PROGRAM, {file}).Status, 0);

  const std::filesystem::path own = ProgramRecentList();
  // The program's recent list lies under the test's temporary folder.
  EXPECT_TRUE(own.string().starts_with(::testing::TempDir())) << own;
  QFile list(QString::fromStdString(own.string()));
  ASSERT_TRUE(list.open(QIODevice::ReadOnly)) << own;
  const QByteArray listed = list.readAll();
  EXPECT_TRUE(listed.contains(file.toUtf8())) << listed.toStdString();
  // The user's list must be unchanged, both in whether it exists and in its size and write time.
  EXPECT_EQ(StampOf(users), before) << users;
}

}  // namespace
}  // namespace corvane::app::testing::program_test
