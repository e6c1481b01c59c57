#include "gui/window.h"

#include "gui/clock.h"

#include <QCoreApplication>
#include <QVariant>

#include <algorithm>

namespace corvane::gui {

namespace {
constexpr const char* WindowProperty = "corvane.window";
}

TWindow::TWindow(TWindow* parent, const QString& title, TModule* module)
    : ParentWindow(parent), Module(module), Title(title) {
  if (ParentWindow) ParentWindow->ChildWindows.push_back(this);
}

TWindow::~TWindow() {
  *Alive = false;
  for (const auto& timer : Timers) Clock().Stop(timer.get());
  while (!ChildWindows.empty()) delete ChildWindows.back();
  if (ParentWindow) std::erase(ParentWindow->ChildWindows, this);
  delete Widget.data();
}

void TWindow::SetParent(TWindow* parent) {
  if (ParentWindow) std::erase(ParentWindow->ChildWindows, this);
  ParentWindow = parent;
  if (ParentWindow) ParentWindow->ChildWindows.push_back(this);
  if (Widget) Widget->setParent(ParentWidget(), Widget->windowFlags());
}

TModule& TWindow::GetModule() const {
  if (Module) return *Module;
  return ParentWindow ? ParentWindow->GetModule() : TModule::Application();
}

TWindow* TWindow::FromWidget(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    const QVariant window = widget->property(WindowProperty);
    if (window.isValid()) return static_cast<TWindow*>(window.value<void*>());
  }
  return nullptr;
}

QWidget* TWindow::ParentWidget() const {
  for (TWindow* parent = ParentWindow; parent; parent = parent->ParentWindow) {
    if (parent->Widget) return parent->Widget;
  }
  return nullptr;
}

QWidget* TWindow::MakeWidget(QWidget* parentWidget) { return new QWidget(parentWidget); }

void TWindow::Attach(QWidget* widget) {
  Widget = widget;
  Widget->setProperty(WindowProperty, QVariant::fromValue<void*>(this));
  if (!Title.isNull()) Widget->setWindowTitle(Title);
}

bool TWindow::Create() {
  if (Widget) return true;
  QWidget* widget = MakeWidget(ParentWidget());
  if (!widget) return false;
  Attach(widget);
  SetupWindow();
  return true;
}

void TWindow::SetupWindow() {
  for (TWindow* child : std::vector<TWindow*>(ChildWindows)) {
    if (!child->Widget) child->Create();
  }
}

bool TWindow::CanClose() {
  return std::all_of(ChildWindows.begin(), ChildWindows.end(),
                     [](TWindow* child) { return !child->Widget || child->CanClose(); });
}

void TWindow::Destroy() {
  for (const auto& timer : Timers) Clock().Stop(timer.get());
  Timers.clear();
  for (TWindow* child : ChildWindows) child->Destroy();
  // Later, since a window often destroys itself from one of its own handlers;
  // until then the widget no longer names this window.
  if (Widget) {
    Widget->setProperty(WindowProperty, QVariant());
    Widget->hide();
    Widget->deleteLater();
  }
  Widget = nullptr;
}

void TWindow::IdleAction(long idleCount) {
  for (TWindow* child : std::vector<TWindow*>(ChildWindows)) child->IdleAction(idleCount);
}

long TWindow::SendMessage(int message, TParam1 p1, TParam2 p2) {
  long result = 0;
  Dispatch(TEvent{TEventKind::Message, message, 0, p1, p2}, &result);
  return result;
}

void TWindow::PostMessage(int message, TParam1 p1, TParam2 p2) {
  std::weak_ptr<bool> alive = AliveToken();
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [this, alive, message, p1, p2] {
        if (alive.lock()) SendMessage(message, p1, p2);
      },
      Qt::QueuedConnection);
}

bool TWindow::SendCommand(int id, int code) {
  return Dispatch(TEvent{TEventKind::Command, id, code});
}

void TWindow::PostCommand(int id) {
  std::weak_ptr<bool> alive = AliveToken();
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [this, alive, id] {
        if (alive.lock()) SendCommand(id);
      },
      Qt::QueuedConnection);
}

void TWindow::SetTimer(unsigned id, unsigned intervalMs) {
  KillTimer(id);
  Timers.push_back(std::make_unique<TTimerKey>(TTimerKey{this, id}));
  Clock().Start(Timers.back().get(), intervalMs, [this, id] { SendMessage(Msg::Timer, id); });
}

void TWindow::KillTimer(unsigned id) {
  const auto it = std::find_if(Timers.begin(), Timers.end(),
                               [id](const auto& timer) { return timer->Id == id; });
  if (it == Timers.end()) return;
  Clock().Stop(it->get());
  Timers.erase(it);
}

void TWindow::SetCaption(const QString& title) {
  Title = title;
  if (Widget) Widget->setWindowTitle(title);
}

QString TWindow::GetCaption() const { return Widget ? Widget->windowTitle() : Title; }

void TWindow::Show(bool show) {
  if (Widget) Widget->setVisible(show);
}

void TWindow::EnableWindow(bool enable) {
  if (Widget) Widget->setEnabled(enable);
}

bool TWindow::IsWindowEnabled() const { return Widget && Widget->isEnabled(); }

bool TWindow::IsWindowVisible() const { return Widget && Widget->isVisible(); }

void TWindow::SetFocus() {
  if (Widget) Widget->setFocus();
}

void TWindow::SetCursor(const TModule& module, const TResId& cursor) {
  if (Widget) Widget->setCursor(module.LoadCursor(cursor).value_or(QCursor(Qt::ArrowCursor)));
}

}  // namespace corvane::gui
