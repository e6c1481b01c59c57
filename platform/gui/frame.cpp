#include "platform/gui/frame.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QMimeData>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

namespace corvane::gui {

namespace {

constexpr const char* IdProperty = "corvane.id";
// Marks the Window menu's entries of the open windows, made anew each time
// the menu opens.
constexpr const char* WindowListProperty = "corvane.windowlist";

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int ActionId(const QAction* action) {
  return action && !action->menu() ? action->property(IdProperty).toInt() : 0;
}

QAction* FindIn(const QList<QAction*>& actions, int id) {
  for (QAction* action : actions) {
    if (QMenu* popup = action->menu()) {
      if (QAction* found = FindIn(popup->actions(), id)) return found;
    } else if (ActionId(action) == id) {
      return action;
    }
  }
  return nullptr;
}

// Enter on the main keyboard and on the pad give the same accelerators; a
// key of the pad gives an accelerator of the pad only.
bool Matches(const TAccelerator& accelerator, int key, Qt::KeyboardModifiers modifiers) {
  constexpr Qt::KeyboardModifiers keys = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
  if ((accelerator.Modifiers & keys) != (modifiers & keys)) return false;
  if (accelerator.Modifiers & Qt::KeypadModifier) {
    return (modifiers & Qt::KeypadModifier) && key == accelerator.Key;
  }
  if (key == Qt::Key_Enter) key = Qt::Key_Return;
  return key == accelerator.Key;
}

}  // namespace

// ---- Qt widgets ------------------------------------------------------------

class TFrameWidget final : public QMainWindow {
 public:
  explicit TFrameWidget(TDecoratedMDIFrame& owner) : Owner(owner) { setAcceptDrops(true); }

 protected:
  void closeEvent(QCloseEvent* event) override {
    TApplication* app = TApplication::Current();
    const bool main = app && app->GetMainWindow() == &Owner;
    if (main ? app->CanClose() : Owner.CanClose()) {
      event->accept();
    } else {
      event->ignore();
    }
  }
  void dragEnterEvent(QDragEnterEvent* event) override {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
  }
  void dropEvent(QDropEvent* event) override {
    TDroppedFiles files;
    for (const QUrl& url : event->mimeData()->urls()) {
      if (url.isLocalFile()) files.Names.push_back(url.toLocalFile());
    }
    event->acceptProposedAction();
    Owner.DroppedFiles(files);
  }

 private:
  TDecoratedMDIFrame& Owner;
};

class TChildWidget final : public QMdiSubWindow {
 public:
  explicit TChildWidget(TChildFrame& owner) : Owner(owner) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (!Owner.CanClose()) return event->ignore();
    event->accept();
    // The frame object goes once Qt has finished with the close.
    TChildFrame* frame = &Owner;
    QMetaObject::invokeMethod(this, [frame] { delete frame; }, Qt::QueuedConnection);
  }

 private:
  TChildFrame& Owner;
};

// ---- MDI client ------------------------------------------------------------

const TResponseTable TMDIClient::ResponseTable{
    &TWindow::ResponseTable,
    {
        OnCommand(MdiCommand::Cascade, &TMDIClient::CmCascadeChildren),
        OnCommand(MdiCommand::Tile, &TMDIClient::CmTileChildren),
        OnCommand(MdiCommand::ArrangeIcons, &TMDIClient::CmArrangeIcons),
        OnCommand(MdiCommand::CloseAll, &TMDIClient::CmCloseChildren),
        OnEnable(MdiCommand::Cascade, &TMDIClient::CeHasChildren),
        OnEnable(MdiCommand::Tile, &TMDIClient::CeHasChildren),
        OnEnable(MdiCommand::ArrangeIcons, &TMDIClient::CeHasChildren),
        OnEnable(MdiCommand::CloseAll, &TMDIClient::CeHasChildren),
    }};

TMDIClient::TMDIClient(TModule* module) : TWindow(nullptr, {}, module) {}

// The children go with the area, after this part of the client: they must
// no longer report their activation to it.
TMDIClient::~TMDIClient() {
  if (QMdiArea* area = Area()) QObject::disconnect(area, &QMdiArea::subWindowActivated, nullptr, nullptr);
}

namespace {

// The client area keeps its children inside as it changes size (tool bars
// docked or taken away, the frame resized).
class TClientArea final : public QMdiArea {
 public:
  TClientArea(TMDIClient& owner, QWidget* parent) : QMdiArea(parent), Owner(owner) {}

 protected:
  // The area moves within the frame when docked tool bars come and go (a
  // scheme's palettes, shown only while it is the active window): its
  // windows stay where they stand on the screen, so that the one the user
  // is about to click into does not jump away from the pointer.
  void moveEvent(QMoveEvent* event) override {
    QMdiArea::moveEvent(event);
    const QPoint by = event->pos() - event->oldPos();
    if (by.isNull() || !isVisible()) return;
    for (QMdiSubWindow* child : subWindowList()) {
      if (!child->isMaximized() && !child->isMinimized()) child->move(child->pos() - by);
    }
  }

  void resizeEvent(QResizeEvent* event) override {
    QMdiArea::resizeEvent(event);
    // Once the frame's layout has settled: one scheme's palettes giving
    // way to another's narrow the area only for a moment.
    if (FitPending) return;
    FitPending = true;
    QTimer::singleShot(0, this, [this] {
      FitPending = false;
      for (QMdiSubWindow* child : subWindowList()) Owner.KeepInside(*child);
    });
  }

 private:
  TMDIClient& Owner;
  bool FitPending = false;
};

}  // namespace

QWidget* TMDIClient::MakeWidget(QWidget* parentWidget) {
  auto* area = new TClientArea(*this, parentWidget);
  QObject::connect(area, &QMdiArea::subWindowActivated, area, [this](QMdiSubWindow* child) {
    ChildActivated(dynamic_cast<TChildFrame*>(TWindow::FromWidget(child)));
  });
  return area;
}

QMdiArea* TMDIClient::Area() const { return static_cast<QMdiArea*>(GetWidget()); }

void TMDIClient::CascadeChildren() {
  // Each window one title bar lower and further right than the one behind
  // it, keeping its size as far as the area has room (the area's own
  // cascade shrinks every window to its bare minimum); the active one ends
  // in front.
  QMdiSubWindow* active = Area()->activeSubWindow();
  const QSize room = Area()->viewport()->size();
  int step = 0;
  int at = 0;
  for (QMdiSubWindow* child : Area()->subWindowList(QMdiArea::StackingOrder)) {
    if (child->isMinimized() || !child->isVisible()) continue;
    if (child->isMaximized()) child->showNormal();
    if (step == 0) step = std::max(child->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, child), 1) + 4;
    QSize size = child->size().boundedTo(room - QSize(at, at));
    // Back to the corner when the step leaves too little room.
    if (size.width() < room.width() / 3 || size.height() < room.height() / 3) {
      at = 0;
      size = child->size().boundedTo(room);
    }
    child->setGeometry(QRect(QPoint(at, at), size));
    // A child that cannot shrink so far moves up and left instead.
    KeepInside(*child);
    at += step;
  }
  if (active) Area()->setActiveSubWindow(active);
}

void TMDIClient::TileChildren() { Area()->tileSubWindows(); }

void TMDIClient::ArrangeIcons() {
  // Minimised children line up along the bottom, left to right.
  int x = 0;
  for (QMdiSubWindow* child : Area()->subWindowList()) {
    if (!child->isMinimized()) continue;
    child->move(x, Area()->viewport()->height() - child->height());
    x += child->width();
  }
}

bool TMDIClient::CloseChildren() {
  bool all = true;
  for (TChildFrame* child : ChildFrames()) all = child->CloseWindow() && all;
  return all;
}

std::vector<TChildFrame*> TMDIClient::ChildFrames() const {
  std::vector<TChildFrame*> frames;
  for (TWindow* child : Children()) {
    if (auto* frame = dynamic_cast<TChildFrame*>(child); frame && frame->GetWidget()) {
      frames.push_back(frame);
    }
  }
  return frames;
}

TChildFrame* TMDIClient::GetActiveMDIChild() const {
  // The current one, not Qt's active one: that is none while the program's
  // window is not the active one (right after a dialog closed, before the
  // window system gives the activation back), and the menus and commands
  // would lose the window the user works in.
  return dynamic_cast<TChildFrame*>(TWindow::FromWidget(Area() ? Area()->currentSubWindow() : nullptr));
}

void TMDIClient::KeepInside(QWidget& child) const {
  // Before the frame is shown the area has no size of its own; it fits its
  // children when it gets one.
  if (!Area() || !Area()->isVisible() || child.isMaximized() || child.isMinimized()) return;
  const QSize room = Area()->viewport()->size();
  if (room.isEmpty()) return;
  const QSize size = child.size().boundedTo(room);
  const int x = std::clamp(child.x(), 0, room.width() - size.width());
  const int y = std::clamp(child.y(), 0, room.height() - size.height());
  child.setGeometry(x, y, size.width(), size.height());
}

bool TMDIClient::IsChildMaximized() const {
  const TChildFrame* active = GetActiveMDIChild();
  return active && active->IsMaximized();
}

void TMDIClient::ActivateChild(TChildFrame& child) {
  auto* window = qobject_cast<QMdiSubWindow*>(child.GetWidget());
  if (!window || !Area()) return;
  if (window->isMinimized()) window->showNormal();
  Area()->setActiveSubWindow(window);
}

void TMDIClient::CeHasChildren(TCommandEnabler& enabler) { enabler.Enable(!ChildFrames().empty()); }

// ---- Child frame -----------------------------------------------------------

TChildFrame::TChildFrame(TMDIClient& parent, const QString& title, TWindow* client, bool shrinkToClient)
    : TWindow(&parent, title), Client(client), ShrinkToClient(shrinkToClient) {
  Client->SetParent(this);
}

QWidget* TChildFrame::MakeWidget(QWidget*) {
  auto* child = new TChildWidget(*this);
  child->setAttribute(Qt::WA_DeleteOnClose, false);
  return child;
}

bool TChildFrame::Create() {
  auto* client = dynamic_cast<TMDIClient*>(Parent());
  if (!client || !client->GetWidget() || !TWindow::Create()) return false;
  auto* child = static_cast<TChildWidget*>(GetWidget());
  QWidget* own = Client->GetWidget();
  // A client that put itself somewhere before it was framed has said where
  // its window stands and how big it is: the frame goes there, round it.
  const bool placed = own->testAttribute(Qt::WA_Moved);
  const QRect wanted = own->geometry();
  // A click into the window brings its frame to the front and makes it the
  // active child, as in every MDI program; a window that takes no focus of
  // its own (a drawing) would leave the frame behind the others.
  if (own->focusPolicy() == Qt::NoFocus) own->setFocusPolicy(Qt::ClickFocus);
  child->setWidget(own);
  auto* area = static_cast<QMdiArea*>(client->GetWidget());
  area->addSubWindow(child);
  if (ShrinkToClient) {
    child->adjustSize();
    // A client with no natural size (a drawing) would leave the frame a
    // bare title bar: it gets two thirds of the client area instead.
    if (!Client->GetWidget()->sizeHint().isValid()) child->resize(area->viewport()->size() * 2 / 3);
  }
  if (StartMaximized) {
    child->showMaximized();
  } else {
    child->show();
    if (placed) {
      // The frame's bars and borders round its client, as shown.
      const QSize bars = child->size() - own->size();
      child->setGeometry(QRect(wanted.topLeft(), wanted.size() + bars));
    } else if (const int across = Client->WantedClientWidth(); ShrinkToClient && across > own->width()) {
      // A client that needs more width (a table's last column) gets it
      // where the area has the room.
      const int bars = child->width() - own->width();
      child->resize(std::min(across + bars, area->viewport()->width()), child->height());
    }
    client->KeepInside(*child);
  }
  return true;
}

bool TChildFrame::IsMaximized() const { return GetWidget() && GetWidget()->isMaximized(); }

bool TChildFrame::CloseWindow() { return GetWidget() && GetWidget()->close(); }

// ---- Frame -----------------------------------------------------------------

const TResponseTable TDecoratedMDIFrame::ResponseTable{
    &TWindow::ResponseTable, {OnCommand(CmExit, &TDecoratedMDIFrame::CmExitProgram)}};

void TDecoratedMDIFrame::CmExitProgram() {
  if (GetWidget()) GetWidget()->close();
}

TDecoratedMDIFrame::TDecoratedMDIFrame(const QString& title, TResId menu, TMDIClient* client,
                                       bool trackMenuSelection, TModule* module)
    : TWindow(nullptr, title, module), Client(client), Menu(std::move(menu)),
      TrackMenuSelection(trackMenuSelection) {
  Client->SetParent(this);
}

QWidget* TDecoratedMDIFrame::MakeWidget(QWidget*) { return new TFrameWidget(*this); }

QMenuBar* TDecoratedMDIFrame::Bar() const {
  auto* main = static_cast<QMainWindow*>(GetWidget());
  return main ? main->menuBar() : nullptr;
}

void TDecoratedMDIFrame::Insert(TGadgetWindow* bar, TLocation where) {
  bar->SetParent(this);
  if (where == TLocation::Bottom) {
    if (auto* status = dynamic_cast<TStatusBar*>(bar)) Status = status;
  } else if (auto* controls = dynamic_cast<TControlBar*>(bar)) {
    Controls = controls;
  }
}

void TDecoratedMDIFrame::SetupWindow() {
  TWindow::SetupWindow();
  auto* main = static_cast<QMainWindow*>(GetWidget());
  main->setCentralWidget(Client->GetWidget());
  if (Controls) main->addToolBar(Qt::TopToolBarArea, static_cast<QToolBar*>(Controls->GetWidget()));
  if (Status) main->setStatusBar(static_cast<QStatusBar*>(Status->GetWidget()));
  if (Icon) SetIcon(*Icon);
  SetMenu(Menu);
}

void TDecoratedMDIFrame::SetMenu(TResId menu) {
  Menu = std::move(menu);
  QMenuBar* bar = Bar();
  if (!bar) return;
  bar->clear();
  if (const TMenuTemplate* popups = GetModule().FindMenu(Menu)) {
    for (const TMenuItem& popup : *popups) InsertPopup(GetPopupCount(), popup);
  }
}

void TDecoratedMDIFrame::SetAccelerators(TResId table) { AcceleratorTable = std::move(table); }

void TDecoratedMDIFrame::SetIcon(TResId icon) {
  Icon = std::move(icon);
  if (GetWidget()) GetWidget()->setWindowIcon(GetModule().LoadGlyph(*Icon));
}

QMenu* TDecoratedMDIFrame::MakePopup(const TMenuItem& popup, QWidget* parent) {
  auto* menu = new QMenu(Text(popup.Text), parent);
  for (const TMenuItem& item : popup.Popup) {
    if (item.Flags & MenuFlag::Separator) {
      menu->addSeparator();
    } else if (!item.Popup.empty()) {
      menu->addMenu(MakePopup(item, menu));
    } else {
      QAction* action = menu->addAction(Text(item.Text));
      action->setProperty(IdProperty, item.Id);
      action->setEnabled(!(item.Flags & MenuFlag::Grayed));
      action->setCheckable(item.Flags & MenuFlag::Checked);
      action->setChecked(item.Flags & MenuFlag::Checked);
      QObject::connect(action, &QAction::triggered, action, [id = item.Id] {
        if (TApplication* app = TApplication::Current()) app->RouteCommand(id);
      });
      QObject::connect(action, &QAction::hovered, action, [this, id = item.Id] {
        Highlighted = id;
        if (TrackMenuSelection) ShowHint(id);
      });
    }
  }
  // A highlighted popup shows the string one below its first item.
  const auto first = std::find_if(popup.Popup.begin(), popup.Popup.end(),
                                  [](const TMenuItem& item) { return item.Id != 0; });
  const int hint = first == popup.Popup.end() ? 0 : first->Id - 1;
  QObject::connect(menu->menuAction(), &QAction::hovered, menu, [this, hint] {
    if (TrackMenuSelection && hint > 0) ShowHint(hint);
  });
  QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { EnableMenuItems(*menu); });
  QObject::connect(menu, &QMenu::aboutToHide, menu, [this] { ShowHint(0); });
  return menu;
}

int TDecoratedMDIFrame::GetPopupCount() const { return Bar() ? static_cast<int>(Bar()->actions().size()) : 0; }

QString TDecoratedMDIFrame::GetPopupTitle(int position) const {
  const QList<QAction*> popups = Bar() ? Bar()->actions() : QList<QAction*>();
  return position >= 0 && position < popups.size() ? popups[position]->text() : QString();
}

void TDecoratedMDIFrame::InsertPopup(int position, const TMenuItem& popup) {
  QMenuBar* bar = Bar();
  if (!bar) return;
  QMenu* menu = MakePopup(popup, bar);
  const QList<QAction*> popups = bar->actions();
  if (position >= 0 && position < popups.size()) {
    bar->insertMenu(popups[position], menu);
  } else {
    bar->addMenu(menu);
  }
}

bool TDecoratedMDIFrame::RemovePopup(int position) {
  QMenuBar* bar = Bar();
  const QList<QAction*> popups = bar ? bar->actions() : QList<QAction*>();
  if (position < 0 || position >= popups.size()) return false;
  QAction* action = popups[position];
  bar->removeAction(action);
  delete action->menu();
  return true;
}

QAction* TDecoratedMDIFrame::FindMenuItem(int id) const {
  return Bar() ? FindIn(Bar()->actions(), id) : nullptr;
}

bool TDecoratedMDIFrame::ModifyMenuItem(int id, const QString& text) {
  QAction* action = FindMenuItem(id);
  if (!action) return false;
  action->setText(text);
  return true;
}

void TDecoratedMDIFrame::EnableMenuItems(QMenu& menu) {
  if (FindIn(menu.actions(), MdiCommand::Cascade)) ListWindows(menu);
  AskEnablers(menu);
}

void TDecoratedMDIFrame::AskEnablers(QMenu& menu) {
  TApplication* app = TApplication::Current();
  if (!app) return;
  for (QAction* action : menu.actions()) {
    const int id = ActionId(action);
    if (id == 0) continue;
    TCommandEnabler enabler(id);
    app->RouteEnabler(enabler);
    if (enabler.Enabled) action->setEnabled(*enabler.Enabled);
    if (enabler.Text) action->setText(*enabler.Text);
    if (enabler.Check) {
      action->setCheckable(true);
      action->setChecked(*enabler.Check != 0);
    }
  }
}

void TDecoratedMDIFrame::ListWindows(QMenu& menu) {
  for (QAction* action : menu.actions()) {
    if (!action->property(WindowListProperty).toBool()) continue;
    menu.removeAction(action);
    delete action;
  }
  const std::vector<TChildFrame*> frames = Client->ChildFrames();
  if (frames.empty()) return;
  menu.addSeparator()->setProperty(WindowListProperty, true);
  const TChildFrame* active = Client->GetActiveMDIChild();
  int number = 0;
  for (TChildFrame* frame : frames) {
    QString title = frame->GetCaption();
    if (title.isEmpty() && frame->GetClientWindow()) title = frame->GetClientWindow()->GetCaption();
    // An ampersand of a file name is shown, not taken for a mnemonic.
    title.replace(QLatin1Char('&'), QLatin1String("&&"));
    ++number;
    QAction* action = menu.addAction(number <= 9 ? QStringLiteral("&%1 %2").arg(number).arg(title)
                                                 : QStringLiteral("%1 %2").arg(number).arg(title));
    action->setProperty(WindowListProperty, true);
    action->setCheckable(true);
    action->setChecked(frame == active);
    // The window may be gone by the time a queued trigger arrives.
    QObject::connect(action, &QAction::triggered, action,
                     [client = Client, widget = QPointer<QWidget>(frame->GetWidget())] {
                       if (auto* child = widget ? dynamic_cast<TChildFrame*>(TWindow::FromWidget(widget)) : nullptr)
                         client->ActivateChild(*child);
                     });
  }
}

void TDecoratedMDIFrame::DrawMenuBar() {
  QMenuBar* bar = Bar();
  if (!bar) return;
  bar->update();
  if (MenuRefreshPosted) return;
  MenuRefreshPosted = true;
  QTimer::singleShot(0, bar, [this, bar] {
    MenuRefreshPosted = false;
    for (QAction* popup : bar->actions()) {
      if (QMenu* menu = popup->menu()) AskEnablers(*menu);
    }
  });
}

TWindow* TDecoratedMDIFrame::DefaultCommandTarget() {
  TChildFrame* active = Client->GetActiveMDIChild();
  if (!active) return Client;
  return active->GetClientWindow() ? active->GetClientWindow() : active;
}

int TDecoratedMDIFrame::Accelerator(int key, Qt::KeyboardModifiers modifiers) const {
  const auto* table = GetModule().FindAccelerators(AcceleratorTable);
  if (!table) return 0;
  for (const TAccelerator& accelerator : *table) {
    if (Matches(accelerator, key, modifiers)) return accelerator.Command;
  }
  return 0;
}

// A hint stands while the pointer is on its item or button; then the text
// it covered (a selection's) comes back, unless another was written since.
void TDecoratedMDIFrame::ShowHint(int id) {
  if (!Status) return;
  const bool hinted = !Hint.isNull() && Status->GetMessageText() == Hint;
  if (id == 0) {
    if (hinted) Status->SetMessageText(CoveredByHint);
    Hint = QString();
    return;
  }
  if (!hinted) CoveredByHint = Status->GetMessageText();
  Hint = GetModule().LoadString(id);
  Status->SetMessageText(Hint);
}

void TDecoratedMDIFrame::DroppedFiles(TDroppedFiles& files) {
  const TEvent drop{TEventKind::Message, Msg::DropFiles, 0, 0, reinterpret_cast<TParam2>(&files)};
  for (TWindow* w = Client; w; w = w->Parent()) {
    if (w->Dispatch(drop)) return;
  }
  if (TApplication* app = TApplication::Current()) app->Dispatch(drop);
}

}  // namespace corvane::gui
