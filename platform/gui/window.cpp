#include "platform/gui/window.h"

#include "platform/gui/clock.h"
#include "platform/gui/dialog_widgets.h"
#include "platform/gui/painter_dc.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVariant>
#include <QWheelEvent>

#include <algorithm>

namespace corvane::gui {

namespace {

constexpr const char* WindowProperty = "corvane.window";

unsigned MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  unsigned keys = 0;
  if (buttons & Qt::LeftButton) keys |= MouseKey::LButton;
  if (buttons & Qt::RightButton) keys |= MouseKey::RButton;
  if (buttons & Qt::MiddleButton) keys |= MouseKey::MButton;
  if (modifiers & Qt::ShiftModifier) keys |= MouseKey::Shift;
  if (modifiers & Qt::ControlModifier) keys |= MouseKey::Control;
  return keys;
}

// The message of a mouse event, 0 for events the layer does not pass on.
int MouseMessageOf(const QMouseEvent& event) {
  const bool left = event.button() == Qt::LeftButton;
  const bool right = event.button() == Qt::RightButton;
  switch (event.type()) {
    case QEvent::MouseMove: return Msg::MouseMove;
    case QEvent::MouseButtonPress: return left ? Msg::LButtonDown : right ? Msg::RButtonDown : 0;
    case QEvent::MouseButtonRelease: return left ? Msg::LButtonUp : right ? Msg::RButtonUp : 0;
    case QEvent::MouseButtonDblClick: return left ? Msg::LButtonDblClk : right ? Msg::RButtonDblClk : 0;
    default: return 0;
  }
}

// The window that has the mouse, and the filter that sends it every mouse
// event of the program while it has.
TWindow* Captured = nullptr;

class TCaptureFilter final : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick: break;
      default: return false;
    }
    QWidget* target = Captured ? Captured->GetWidget() : nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!target || !widget) return false;
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    DeliverMouse(*Captured, mouse, target->mapFromGlobal(mouse.globalPosition().toPoint()));
    return true;
  }
};

TCaptureFilter& CaptureFilter() {
  static TCaptureFilter filter;
  return filter;
}

QCursor SystemCursor(TSystemCursor cursor) {
  switch (cursor) {
    case TSystemCursor::Arrow: return Qt::ArrowCursor;
    case TSystemCursor::Wait: return Qt::WaitCursor;
    case TSystemCursor::Cross: return Qt::CrossCursor;
    case TSystemCursor::SizeNWSE: return Qt::SizeFDiagCursor;
    case TSystemCursor::SizeNESW: return Qt::SizeBDiagCursor;
    case TSystemCursor::SizeNS: return Qt::SizeVerCursor;
    case TSystemCursor::SizeWE: return Qt::SizeHorCursor;
  }
  return Qt::ArrowCursor;
}

}  // namespace

bool DeliverMouse(TWindow& window, const QMouseEvent& event, QPoint point) {
  const int message = MouseMessageOf(event);
  return message && window.MouseMessage(message, MouseKeys(event.buttons(), event.modifiers()),
                                        TPoint{point.x(), point.y()});
}

// The widget of a plain window: it shows the backing image and passes the
// mouse to the window's table (what the table does not answer goes on to
// the parent widget).
class TWindowWidget final : public QWidget {
 public:
  TWindowWidget(TWindow& window, QWidget* parent) : QWidget(parent), Window(window) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    Window.PaintInvalid();
    QPainter painter(this);
    painter.drawImage(event->rect(), Window.Backing(), event->rect());
  }
  void resizeEvent(QResizeEvent*) override {
    if (Window.Bars) Window.Bars->Place();
    Window.SizeChanged();
    Window.Invalidate(true);
  }
  void wheelEvent(QWheelEvent* event) override {
    // Whole notches only; a touch pad's part notches are dropped.
    const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (notches == 0 || !Window.MouseWheel(notches, MouseKeys(event->buttons(), event->modifiers()))) event->ignore();
  }
  void mouseMoveEvent(QMouseEvent* event) override { Mouse(event); }
  void mousePressEvent(QMouseEvent* event) override {
    BringChildForward();
    Mouse(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override { Mouse(event); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { Mouse(event); }

 private:
  // A press into a window of an MDI child makes that child the active one,
  // wherever the keyboard focus goes.
  void BringChildForward() {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
      auto* child = qobject_cast<QMdiSubWindow*>(w);
      if (!child) continue;
      if (QMdiArea* area = child->mdiArea(); area && area->activeSubWindow() != child) area->setActiveSubWindow(child);
      return;
    }
  }
  void Mouse(QMouseEvent* event) {
    if (!DeliverMouse(Window, *event, event->position().toPoint())) event->ignore();
  }
  TWindow& Window;
};

TWindow::TWindow(TWindow* parent, const QString& title, TModule* module)
    : ParentWindow(parent), Module(module), Title(title) {
  if (ParentWindow) ParentWindow->ChildWindows.push_back(this);
}

TWindow::~TWindow() {
  *Alive = false;
  if (Captured == this) ReleaseCapture();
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

QWidget* TWindow::MakeWidget(QWidget* parentWidget) { return new TWindowWidget(*this, parentWidget); }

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
  if (Captured == this) ReleaseCapture();
  for (const auto& timer : Timers) Clock().Stop(timer.get());
  Timers.clear();
  for (TWindow* child : ChildWindows) child->Destroy();
  // Later, since a window often destroys itself from one of its own handlers;
  // until then the widget no longer names this window.
  Bars.reset();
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

void TWindow::SetCursor(TSystemCursor cursor) {
  if (Widget) Widget->setCursor(SystemCursor(cursor));
}

void TWindow::Paint(TDC&, bool, const TRect&) {}

TRect TWindow::GetClientRect() const {
  if (!Widget) return {};
  const TSize bars = Bars ? Bars->Taken() : TSize{};
  return {0, 0, Widget->width() - bars.cx, Widget->height() - bars.cy};
}

void TWindow::SetScroller(std::unique_ptr<TScroller> scroller) {
  OwnScroller = std::move(scroller);
  if (OwnScroller) OwnScroller->ShowOnBars();
}

TScrollBars* TWindow::ScrollBars(TScrollBars::TMoved moved) {
  if (!Widget) return nullptr;
  if (!Bars) Bars = std::make_unique<TScrollBars>(*Widget, std::move(moved));
  return Bars.get();
}

bool TWindow::MouseWheel(int notches, unsigned keys) {
  if (!OwnScroller) return false;
  const long lines = -3L * notches;
  if (keys & MouseKey::Shift) {
    OwnScroller->ScrollBy(lines, 0);
  } else {
    OwnScroller->ScrollBy(0, lines);
  }
  return true;
}

void TWindow::Invalidate(bool erase) { InvalidateRect(GetClientRect(), erase); }

void TWindow::InvalidateRect(const TRect& rect, bool erase) {
  if (!Widget) return;
  if (HasInvalid) {
    Invalid = {std::min(Invalid.left, rect.left), std::min(Invalid.top, rect.top),
               std::max(Invalid.right, rect.right), std::max(Invalid.bottom, rect.bottom)};
  } else {
    Invalid = rect;
  }
  HasInvalid = true;
  EraseInvalid = EraseInvalid || erase;
  Widget->update(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)));
}

void TWindow::UpdateWindow() {
  if (Widget) Widget->repaint();
}

QImage& TWindow::Backing() {
  const QSize size = Widget ? Widget->size() : QSize();
  if (BackingImage.size() != size) {
    BackingImage = QImage(size, QImage::Format_RGB32);
    BackingImage.fill(QtColor(TColor::SysWindow));
    if (!size.isEmpty()) {
      Invalid = GetClientRect();
      HasInvalid = true;
      EraseInvalid = true;
    }
  }
  return BackingImage;
}

void TWindow::PaintInvalid() {
  QImage& image = Backing();
  if (!HasInvalid || image.isNull()) return;
  const TRect rect = Invalid;
  const bool erase = EraseInvalid;
  HasInvalid = EraseInvalid = false;
  TPainterDC dc(image);
  if (erase) dc.PatBlt(rect, TPatOp::Whiteness);
  if (OwnScroller) {
    const TPoint scroll = OwnScroller->Position();
    dc.SetViewportOrg({-scroll.x, -scroll.y});
  }
  Paint(dc, erase, rect);
}

void TWindow::SetCapture() {
  if (Captured == this) return;
  if (!Captured) qApp->installEventFilter(&CaptureFilter());
  Captured = this;
}

void TWindow::ReleaseCapture() {
  if (Captured != this) return;
  Captured = nullptr;
  qApp->removeEventFilter(&CaptureFilter());
}

TWindow* TWindow::GetCapture() { return Captured; }

bool TWindow::MouseMessage(int message, unsigned keys, TPoint point) {
  LastMousePoint = point;
  return Dispatch(TEvent{TEventKind::Message, message, 0, keys, PackPoint(point.x, point.y)});
}

}  // namespace corvane::gui
