#include "platform/gui/application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

namespace corvane::gui {

namespace {
TApplication* Instance = nullptr;
constexpr int IdleIntervalMs = 250;
}  // namespace

// Sees the keys of the main window, its children, its open menus and its
// floating tool windows (palettes) before their widgets: the application's
// hook first, then (outside menus) the accelerators, so that a key works
// the same after a palette's button was pressed.
class TApplication::TKeyWatch final : public QObject {
 public:
  explicit TKeyWatch(TApplication& app) : App(app) {}

  bool eventFilter(QObject* target, QEvent* event) override {
    const bool offered = event->type() == QEvent::ShortcutOverride;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease && !offered) return false;
    auto* widget = qobject_cast<QWidget*>(target);
    TWindow* main = App.GetMainWindow();
    if (!widget || !main || !main->GetWidget() || !FirstReceiver(widget)) return false;
    QWidget* window = widget->window();
    const bool inMenu = qobject_cast<QMenu*>(window) != nullptr;
    while ((qobject_cast<QMenu*>(window) || window->windowType() == Qt::Tool) && window->parentWidget()) {
      window = window->parentWidget()->window();
    }
    if (window != main->GetWidget()->window()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    auto* source = dynamic_cast<TFrameServices*>(main);
    if (offered) {
      // Qt offers a key to its own shortcuts before it is pressed (an MDI
      // window's "Close" takes Ctrl+W): a key of the program's accelerators
      // is claimed here, so that it comes as a key press, to the program.
      if (inMenu || !source || source->Accelerator(key->key(), key->modifiers()) == 0) return false;
      event->accept();
      return true;
    }
    TMsg msg{event->type() == QEvent::KeyPress ? TMsg::TKind::KeyDown : TMsg::TKind::KeyUp,
             key->key(), key->modifiers()};
    if (App.ProcessAppMsg(msg)) return true;
    if (msg.Kind != TMsg::TKind::KeyDown || inMenu) return false;
    const int command = source ? source->Accelerator(key->key(), key->modifiers()) : 0;
    if (command == 0) return false;
    App.RouteCommand(command);
    return true;
  }

 private:
  // A key that its widget leaves climbs to the parents; only its first
  // receiver (the focus widget, else the window) counts.
  static bool FirstReceiver(const QWidget* widget) {
    const QWidget* focus = QApplication::focusWidget();
    return widget == (focus && focus->window() == widget->window() ? focus : widget->window());
  }

  TApplication& App;
};

TApplication::TApplication(const QString& name, TModule* module) : Name(name), Module(module) {
  Instance = this;
  KeyWatch = std::make_unique<TKeyWatch>(*this);
  qApp->installEventFilter(KeyWatch.get());
}

TApplication::~TApplication() {
  qApp->removeEventFilter(KeyWatch.get());
  MainWindow.reset();
  if (Instance == this) Instance = nullptr;
}

TApplication* TApplication::Current() { return Instance; }

TModule& TApplication::GetModule() const { return Module ? *Module : TModule::Application(); }

void TApplication::SetMainWindow(std::unique_ptr<TWindow> window) { MainWindow = std::move(window); }

void TApplication::InitMainWindow() { SetMainWindow(std::make_unique<TWindow>(nullptr, Name)); }

void TApplication::InitInstance() {
  InitMainWindow();
  if (!MainWindow || !MainWindow->Create()) return;
  QWidget* widget = MainWindow->GetWidget();
  switch (ShowMode) {
    case ShowMaximized: widget->showMaximized(); break;
    case ShowMinimized:
    case ShowMinNoActive: widget->showMinimized(); break;
    default: widget->show(); break;
  }
  auto* idle = new QTimer;
  Idle.reset(idle);
  QObject::connect(idle, &QTimer::timeout, [this] { IdleAction(0); });
  idle->start(IdleIntervalMs);
}

int TApplication::Run() {
  InitInstance();
  if (!MainWindow || !MainWindow->GetWidget()) return 1;
  return QApplication::exec();
}

bool TApplication::CanClose() { return !MainWindow || MainWindow->CanClose(); }

bool TApplication::ProcessAppMsg(TMsg&) { return false; }

void TApplication::Quit(int status) { QApplication::exit(status); }

TWindow* TApplication::CommandTarget() const {
  if (!MainWindow) return nullptr;
  auto* source = dynamic_cast<TFrameServices*>(MainWindow.get());
  TWindow* start = source ? source->DefaultCommandTarget() : MainWindow.get();
  // The focus counts only inside that window. Elsewhere (the menu bar after
  // a menu was dismissed, the MDI area after Cascade, a child's frame or a
  // tool bar) it would cut the active child out of the chain, and every
  // command of the shown document with it.
  if (TWindow* focus = TWindow::FromWidget(QApplication::focusWidget())) {
    for (TWindow* w = focus; w; w = w->Parent()) {
      if (w == start) return focus;
    }
  }
  return start;
}

bool TApplication::RouteCommand(int id) {
  TMsg msg{TMsg::TKind::Command, 0, {}, id};
  if (ProcessAppMsg(msg)) return true;
  for (TWindow* w = CommandTarget(); w; w = w->Parent()) {
    if (w->SendCommand(id)) return true;
  }
  return Dispatch(TEvent{TEventKind::Command, id});
}

void TApplication::RouteEnabler(TCommandEnabler& enabler) {
  const TEvent ask{TEventKind::Enabler, enabler.GetId(), 0, 0, 0, &enabler};
  const TEvent command{TEventKind::Command, enabler.GetId()};
  bool handler = false;
  auto tryOne = [&](TEventHandler& h) {
    if (h.Dispatch(ask) && enabler.GetHandled()) return true;
    handler = handler || h.Find(command) != nullptr;
    return false;
  };
  for (TWindow* w = CommandTarget(); w; w = w->Parent()) {
    if (tryOne(*w)) return;
  }
  if (tryOne(*this)) return;
  enabler.Enable(handler);
}

bool TApplication::IdleAction(long idleCount) {
  if (MainWindow) MainWindow->IdleAction(idleCount);
  return false;
}

}  // namespace corvane::gui
