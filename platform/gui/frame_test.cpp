// A test MDI frame: menus from a resource, hints, accelerators, MDI
// children, enablers shared by menu items and tool buttons, the status bar's
// text fields and dropped files.

#include "platform/gui/application.h"
#include "platform/gui/frame.h"
#include "platform/gui/testing/print.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace corvane::gui::frame_test {
namespace {

const char* const Glyph[] = {"8 8 2 1", ". c #404040", "# c #e0c020", "........", ".######.",
                             ".#....#.", ".#.##.#.", ".#.##.#.", ".#....#.", ".######.", "........"};

constexpr TStringResource Strings[] = {
    {27100, "File operations"},
    {27101, "Creates a new file"},
    {27102, "Opens an existing file"},
    {24322, "Cuts the selection and puts it on the Clipboard"},
    {200, "Canvas options and operations"},
    {201, "Shows or hides the palettes"},
};

TModule& FrameModule() {
  static TModule module = [] {
    TModule m("frame.exe");
    m.AddMenu(900, {
                       {"&File", {{27101, "&New\tCtrl+n"}, {27102, "&Open...\tCtrl+o"}, Separator(),
                                        {24310, "E&xit\tAlt+F4"}}},
                       {"&Edit", {{24322, "Cu&t\tShift+Del", MenuFlag::Grayed}}},
                       {"&Options", {{201, "Hide &Tools\tCtrl+t", MenuFlag::Grayed}}},
                       {"&Window", {{MdiCommand::Cascade, "&Cascade"}, {MdiCommand::Tile, "&Tile"},
                                          {MdiCommand::CloseAll, "C&lose All"}}},
                   });
    m.AddMenu(12509, {{"&Zoom", {{12501, "Zoom &Out"}, {12502, "Zoom &Extents"}}}});
    m.AddAccelerators(904, {{Qt::Key_T, Qt::ControlModifier, 201},
                            {Qt::Key_N, Qt::ControlModifier, 27101},
                            {Qt::Key_Return, {}, 1101},
                            {Qt::Key_Plus, Qt::KeypadModifier, 1106}});
    m.AddStrings(Strings);
    for (int id : {27101, 24322, 1001}) m.AddGlyph(id, Glyph);
    return m;
  }();
  return module;
}

// A view in an MDI child: it handles Options/Tools (201) and enables Cut
// (24322) as it is told.
class TView : public TWindow {
 public:
  TView() : TWindow(nullptr, {}, &FrameModule()) {}
  void CmTools() { ++Tools; }
  void CeCut(TCommandEnabler& enabler) { enabler.Enable(CutAllowed); }
  bool CanClose() override { return Closable; }
  int Tools = 0;
  bool CutAllowed = false;
  bool Closable = true;
  static const TResponseTable ResponseTable;
  const TResponseTable& Table() const override { return ResponseTable; }
};
const TResponseTable TView::ResponseTable{&TWindow::ResponseTable,
                                          {OnCommand(201, &TView::CmTools), OnEnable(24322, &TView::CeCut)}};

class TTestFrame : public TDecoratedMDIFrame {
 public:
  TTestFrame() : TDecoratedMDIFrame("Corvane", 900, new TMDIClient, true, &FrameModule()) {}
  void CmTools() { ++Tools; }
  void CmAny(int id) { Commands.push_back(id); }
  void CmCut() {}
  int Tools = 0;
  std::vector<int> Commands;
  static const TResponseTable ResponseTable;
  const TResponseTable& Table() const override { return ResponseTable; }
};
const TResponseTable TTestFrame::ResponseTable{&TDecoratedMDIFrame::ResponseTable,
                                               {OnCommand(201, &TTestFrame::CmTools),
                                                OnCommandId(1106, &TTestFrame::CmAny),
                                                OnCommandId(1101, &TTestFrame::CmAny),
                                                OnCommand(24322, &TTestFrame::CmCut)}};

class TTestApp : public TApplication {
 public:
  TTestApp() : TApplication("Corvane", &FrameModule()) {}
  void InitMainWindow() override {
    auto frame = std::make_unique<TTestFrame>();
    auto* bar = new TControlBar;
    bar->Insert(new TButtonGadget(27101, 27101));
    bar->InsertSeparator();
    bar->Insert(new TButtonGadget(24322, 24322));
    frame->Insert(bar, TLocation::Top);
    auto* status = new TStatusBar;
    status->InsertTextField(3, 7);
    status->InsertTextField(4, 7);
    status->InsertTextField(5, 8);
    frame->Insert(status, TLocation::Bottom);
    frame->SetAccelerators(904);
    frame->SetIcon(1001);
    Frame = frame.get();
    SetMainWindow(std::move(frame));
  }
  // The hook sees F1 and the Help command first and keeps them.
  bool ProcessAppMsg(TMsg& msg) override {
    if (msg.Kind == TMsg::TKind::KeyDown) Keys.push_back(msg.Key);
    if (msg.Kind == TMsg::TKind::KeyDown && msg.Key == Qt::Key_F1) return ++HelpKeys, true;
    if (msg.Kind == TMsg::TKind::Command) HookCommands.push_back(msg.Command);
    return msg.Kind == TMsg::TKind::Command && msg.Command == 27131;
  }
  bool CanClose() override { return MayEnd && TApplication::CanClose(); }
  void CmNew() { ++NewFiles; }
  void EvDropFiles(const TDroppedFiles& files) { Dropped = files.Names; }
  TTestFrame* Frame = nullptr;
  int HelpKeys = 0;
  int NewFiles = 0;
  bool MayEnd = false;
  std::vector<int> HookCommands;
  std::vector<int> Keys;
  std::vector<QString> Dropped;
  static const TResponseTable ResponseTable;
  const TResponseTable& Table() const override { return ResponseTable; }
};
const TResponseTable TTestApp::ResponseTable{
    &TApplication::ResponseTable,
    {OnCommand(27101, &TTestApp::CmNew), OnCommand(27131, &TTestApp::CmNew),
     OnDropFiles(&TTestApp::EvDropFiles)}};

class Frame : public ::testing::Test {
 protected:
  void SetUp() override {
    App.InitInstance();
    ASSERT_NE(App.Frame->GetWidget(), nullptr);
  }
  QMainWindow& Main() { return *static_cast<QMainWindow*>(App.Frame->GetWidget()); }
  // Where a key goes: the focus widget, else the window.
  QWidget* KeyTarget() {
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == &Main() ? focus : &Main();
  }
  QMenu* Popup(const QString& title) {
    for (QAction* popup : Main().menuBar()->actions()) {
      if (popup->text() == title) return popup->menu();
    }
    ADD_FAILURE() << "no popup " << title.toStdString();
    return nullptr;
  }
  TView& OpenChild(bool maximized = false) {
    auto* view = new TView;
    auto* child = new TChildFrame(App.Frame->GetClientWindow(), "Scheme", view);
    child->SetMaximized(maximized);
    EXPECT_TRUE(child->Create());
    static_cast<QMdiArea*>(App.Frame->GetClientWindow().GetWidget())
        ->setActiveSubWindow(static_cast<QMdiSubWindow*>(child->GetWidget()));
    return *view;
  }
  TTestApp App;
};

TEST_F(Frame, MenusComeFromTheResourceWithMnemonicsKeysAndGrayedItems) {
  ASSERT_EQ(App.Frame->GetPopupCount(), 4);
  EXPECT_EQ(App.Frame->GetPopupTitle(0), "&File");
  QAction* open = App.Frame->FindMenuItem(27102);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->text(), "&Open...\tCtrl+o");
  EXPECT_TRUE(open->isEnabled());
  EXPECT_FALSE(App.Frame->FindMenuItem(24322)->isEnabled());
  EXPECT_EQ(App.Frame->FindMenuItem(4711), nullptr);
  EXPECT_FALSE(Main().windowIcon().isNull());
}

TEST_F(Frame, StatusBarShowsTheHintOfTheHighlightedItemOrPopup) {
  App.Frame->FindMenuItem(27102)->hover();
  EXPECT_EQ(App.Frame->GetStatusBar()->GetMessageText(), "Opens an existing file");
  EXPECT_EQ(App.Frame->GetHighlightedItem(), 27102);
  // A popup shows the string one below its first item.
  Popup("&File")->menuAction()->hover();
  EXPECT_EQ(App.Frame->GetStatusBar()->GetMessageText(), "File operations");
}

TEST_F(Frame, ItemsAreRewrittenByIdAndPopupsInsertedAndRemovedByPosition) {
  EXPECT_TRUE(App.Frame->ModifyMenuItem(201, "Show &Tools\tCtrl+t"));
  EXPECT_EQ(App.Frame->FindMenuItem(201)->text(), "Show &Tools\tCtrl+t");
  EXPECT_FALSE(App.Frame->ModifyMenuItem(4711, "nothing"));

  const TMenuTemplate& view = *FrameModule().FindMenu(12509);
  App.Frame->InsertPopup(1, view.front());
  std::vector<QString> titles;
  for (int i = 0; i < App.Frame->GetPopupCount(); ++i) titles.push_back(App.Frame->GetPopupTitle(i));
  EXPECT_EQ(titles, (std::vector<QString>{"&File", "&Zoom", "&Edit", "&Options", "&Window"}));
  ASSERT_NE(App.Frame->FindMenuItem(12502), nullptr);

  EXPECT_TRUE(App.Frame->RemovePopup(1));
  EXPECT_FALSE(App.Frame->RemovePopup(4));
  EXPECT_EQ(App.Frame->GetPopupTitle(1), "&Edit");
  EXPECT_EQ(App.Frame->FindMenuItem(12502), nullptr);
}

TEST_F(Frame, AcceleratorsGiveTheirCommands) {
  QTest::keyClick(KeyTarget(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(App.Frame->Tools, 1);
  QTest::keyClick(KeyTarget(), Qt::Key_Plus, Qt::KeypadModifier);
  QTest::keyClick(KeyTarget(), Qt::Key_Plus);  // the '+' of the main keyboard is no accelerator
  QTest::keyClick(KeyTarget(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(App.Frame->Commands, (std::vector<int>{1106, 1101}));
  QTest::keyClick(KeyTarget(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(App.NewFiles, 1);
}

TEST_F(Frame, TheHookSeesKeysAndCommandsFirst) {
  QTest::keyClick(KeyTarget(), Qt::Key_F1);
  EXPECT_EQ(App.HelpKeys, 1);
  EXPECT_TRUE(App.RouteCommand(27131));  // kept by the hook
  EXPECT_EQ(App.NewFiles, 0);
  EXPECT_TRUE(App.RouteCommand(27101));  // left to the windows, then the application
  EXPECT_EQ(App.NewFiles, 1);
  EXPECT_EQ(App.HookCommands, (std::vector<int>{27131, 27101}));
  EXPECT_FALSE(App.RouteCommand(4711));
}

TEST_F(Frame, TheHookSeesAKeyOnceThoughItClimbsToTheParents) {
  TView& view = OpenChild();
  Main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
  view.GetWidget()->setFocusPolicy(Qt::StrongFocus);
  view.GetWidget()->setFocus();
  QWidget* target = KeyTarget();
  ASSERT_EQ(target, view.GetWidget());
  QTest::keyClick(target, Qt::Key_F2);  // nobody takes F2: it climbs to the frame
  EXPECT_EQ(App.Keys, std::vector<int>{Qt::Key_F2});
}

TEST_F(Frame, TheHookSeesF1OnAHighlightedMenuItem) {
  QMenu* file = Popup("&File");
  file->popup(QPoint(0, 0));
  App.Frame->FindMenuItem(27102)->hover();
  QTest::keyClick(file, Qt::Key_F1);
  EXPECT_EQ(App.HelpKeys, 1);
  EXPECT_EQ(App.Frame->GetHighlightedItem(), 27102);
  // Accelerators wait while a menu is open.
  QTest::keyClick(file, Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(App.Frame->Tools, 0);
  file->hide();
}

TEST_F(Frame, TheActiveChildsTableIsTriedBeforeTheFrames) {
  TView& view = OpenChild();
  QTest::keyClick(KeyTarget(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(view.Tools, 1);
  EXPECT_EQ(App.Frame->Tools, 0);
  // A command the child does not handle climbs to the frame.
  QTest::keyClick(KeyTarget(), Qt::Key_Return);
  EXPECT_EQ(App.Frame->Commands, std::vector<int>{1101});
}

// The menu bar keeps the focus after a menu was dismissed, the MDI area
// takes it at Cascade: the active child's view still gets the keys'
// commands and answers the enablers.
TEST_F(Frame, TheActiveChildIsAskedWhicheverWidgetHasTheFocus) {
  TView& view = OpenChild();
  view.CutAllowed = true;
  Main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
  // The MDI area hands the focus to its active child as the window
  // becomes active; that comes first.
  QApplication::processEvents();
  QWidget* area = App.Frame->GetClientWindow().GetWidget();
  int tools = 0;
  for (QWidget* focus : {static_cast<QWidget*>(Main().menuBar()), area, view.GetWidget()}) {
    focus->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), focus) << focus->metaObject()->className();
    QTest::keyClick(KeyTarget(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(view.Tools, ++tools) << focus->metaObject()->className();
    App.Frame->FindMenuItem(24322)->setEnabled(false);
    emit Popup("&Edit")->aboutToShow();
    EXPECT_TRUE(App.Frame->FindMenuItem(24322)->isEnabled()) << focus->metaObject()->className();
  }
  // A floating tool window of the view (a palette) with the focus: its
  // keys are the program's too.
  QWidget palette(view.GetWidget(), Qt::Tool);
  auto* button = new QToolButton(&palette);
  palette.show();
  palette.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&palette));
  button->setFocus();
  QTest::keyClick(button, Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(view.Tools, ++tools);
  EXPECT_EQ(App.Frame->Tools, 0);
}

TEST_F(Frame, OneEnablerGraysTheMenuItemAndTheToolButton) {
  TView& view = OpenChild();
  QMenu* edit = Popup("&Edit");
  QToolButton* cut = App.Frame->GetControlBar()->GadgetWithId(24322)->GetButton();
  QToolButton* open = App.Frame->GetControlBar()->GadgetWithId(27101)->GetButton();
  EXPECT_FALSE(cut->isEnabled());  // buttons start disabled

  view.CutAllowed = true;
  App.IdleAction(0);
  emit edit->aboutToShow();
  EXPECT_TRUE(cut->isEnabled());
  EXPECT_TRUE(App.Frame->FindMenuItem(24322)->isEnabled());
  EXPECT_TRUE(open->isEnabled());  // handled by the application: enabled

  view.CutAllowed = false;
  App.IdleAction(0);
  emit edit->aboutToShow();
  EXPECT_FALSE(cut->isEnabled());
  EXPECT_FALSE(App.Frame->FindMenuItem(24322)->isEnabled());

  // Without the child the frame handles Cut, with no enabler: enabled.
  App.Frame->GetClientWindow().CloseChildren();
  QApplication::processEvents();
  App.IdleAction(0);
  EXPECT_TRUE(cut->isEnabled());
}

TEST_F(Frame, ButtonsGiveTheirCommandsAndShowTheirHints) {
  App.IdleAction(0);
  QToolButton* open = App.Frame->GetControlBar()->GadgetWithId(27101)->GetButton();
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(open, &enter);
  EXPECT_EQ(App.Frame->GetStatusBar()->GetMessageText(), "Creates a new file");
  QTest::mouseClick(open, Qt::LeftButton);
  EXPECT_EQ(App.NewFiles, 1);
}

// A frame that shrinks to its client keeps a client of no natural size
// (a drawing) usable: two thirds of the client area, not a title bar.
TEST_F(Frame, AFrameAroundAClientOfNoNaturalSizeTakesTwoThirdsOfTheArea) {
  Main().resize(900, 660);
  QApplication::processEvents();
  auto* child = new TChildFrame(App.Frame->GetClientWindow(), "Scheme", new TView, true);
  ASSERT_TRUE(child->Create());
  const QSize area = static_cast<QMdiArea*>(App.Frame->GetClientWindow().GetWidget())->viewport()->size();
  ASSERT_GT(area.height(), 300);
  EXPECT_EQ(child->GetWidget()->size(), area * 2 / 3);
}

// A client that puts itself somewhere before it is framed (the messages
// window, out of the scheme's way) gets its frame there, round its own
// size; a place past the area's edge is kept inside.
TEST_F(Frame, AFrameAroundAClientThatPlacedItselfStandsThereRoundIt) {
  // Where it puts itself in its set-up, in the client area's coordinates.
  class TPlacedView : public TWindow {
   public:
    TPlacedView(TWindow& parent, QRect place) : TWindow(&parent, {}, &FrameModule()), Place(place) {}
    void SetupWindow() override {
      TWindow::SetupWindow();
      GetWidget()->setGeometry(Place);
    }
    QRect Place;
  };
  Main().resize(900, 660);
  QApplication::processEvents();
  TMDIClient& client = App.Frame->GetClientWindow();
  const QSize area = static_cast<QMdiArea*>(client.GetWidget())->viewport()->size();
  ASSERT_GT(area.width(), 700);
  struct Case {
    QRect place;
    int rightGap;  // between the frame's right edge and the area's; -1: not at the edge
  };
  const Case cases[] = {{{120, 90, 300, 120}, -1}, {{area.width() - 100, 90, 300, 120}, 0}};
  for (const Case& c : cases) {
    auto* view = new TPlacedView(client, c.place);
    ASSERT_TRUE(view->Create());
    auto* child = new TChildFrame(client, "Messages", view, true);
    ASSERT_TRUE(child->Create());
    const QRect frame = child->GetWidget()->geometry();
    EXPECT_EQ(view->GetWidget()->size(), c.place.size());
    EXPECT_EQ(frame.top(), c.place.top());
    if (c.rightGap < 0) {
      EXPECT_EQ(frame.left(), c.place.left());
    } else {
      EXPECT_EQ(area.width() - frame.right() - 1, c.rightGap);
    }
    // Its client lies inside the frame, below the title bar.
    EXPECT_TRUE(frame.contains(view->GetWidget()->geometry().translated(frame.topLeft())));
    child->CloseWindow();
  }
}

TEST_F(Frame, MdiChildrenCascadeTileAndCloseAllThatAgree) {
  OpenChild();
  OpenChild();
  TView& stubborn = OpenChild(true);
  TMDIClient& client = App.Frame->GetClientWindow();
  EXPECT_TRUE(client.IsChildMaximized());
  EXPECT_EQ(client.ChildFrames().size(), 3u);
  EXPECT_TRUE(App.RouteCommand(MdiCommand::Tile));
  EXPECT_FALSE(client.IsChildMaximized());
  EXPECT_TRUE(App.RouteCommand(MdiCommand::Cascade));

  // Minimised children line up along the bottom.
  std::vector<QWidget*> minimised;
  for (TChildFrame* child : client.ChildFrames()) minimised.push_back(child->GetWidget());
  minimised[0]->showMinimized();
  minimised[1]->showMinimized();
  EXPECT_TRUE(App.RouteCommand(MdiCommand::ArrangeIcons));
  const int bottom = static_cast<QMdiArea*>(client.GetWidget())->viewport()->height();
  EXPECT_EQ(minimised[0]->geometry().bottom() + 1, bottom);
  EXPECT_EQ(minimised[1]->geometry().bottom() + 1, bottom);
  EXPECT_EQ(minimised[1]->x(), minimised[0]->x() + minimised[0]->width());

  stubborn.Closable = false;
  EXPECT_TRUE(App.RouteCommand(MdiCommand::CloseAll));
  QApplication::processEvents();
  ASSERT_EQ(client.ChildFrames().size(), 1u);
  EXPECT_EQ(client.ChildFrames().front()->GetClientWindow(), &stubborn);
}

TEST_F(Frame, StatusBarTextFieldsShowTheirTexts) {
  TStatusBar& status = *App.Frame->GetStatusBar();
  status.SetText(3, "12:-4");
  status.SetText(4, "150%");
  status.SetText(5, "Modified");
  status.SetMessageText("Please wait .......");
  std::vector<QString> shown;
  for (QLabel* label : status.GetWidget()->findChildren<QLabel*>()) shown.push_back(label->text());
  EXPECT_EQ(shown, (std::vector<QString>{"Please wait .......", "12:-4", "150%", "Modified"}));
  EXPECT_EQ(status.GetText(4), "150%");
  // Each field is as wide as its characters.
  const auto labels = status.GetWidget()->findChildren<QLabel*>();
  const int charWidth = labels[3]->fontMetrics().averageCharWidth();
  EXPECT_GE(labels[1]->minimumWidth(), 7 * charWidth);
  EXPECT_GE(labels[3]->minimumWidth(), 8 * charWidth);
  EXPECT_GT(labels[3]->minimumWidth(), labels[2]->minimumWidth());
}

TEST_F(Frame, ExitClosesTheMainWindowOnlyWhenTheApplicationAgrees) {
  emit Popup("&File")->aboutToShow();
  EXPECT_TRUE(App.Frame->FindMenuItem(CmExit)->isEnabled());
  EXPECT_TRUE(App.RouteCommand(CmExit));
  EXPECT_TRUE(Main().isVisible());
  App.MayEnd = true;
  EXPECT_TRUE(App.RouteCommand(CmExit));
  EXPECT_FALSE(Main().isVisible());
}

TEST_F(Frame, DroppedFilesArriveInTheOrderOfTheDrop) {
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile("/plants/b.cir"), QUrl::fromLocalFile("/plants/a.cir"),
                 QUrl::fromLocalFile("/plants/c.cir")});
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &files, Qt::LeftButton, {});
  QApplication::sendEvent(&Main(), &enter);
  QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &files, Qt::LeftButton, {});
  QApplication::sendEvent(&Main(), &drop);
  EXPECT_EQ(App.Dropped, (std::vector<QString>{"/plants/b.cir", "/plants/a.cir", "/plants/c.cir"}));
}

}  // namespace
}  // namespace corvane::gui::frame_test
