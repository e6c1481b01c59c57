// A window of the layer: a Qt widget with a response table, a parent in the
// window tree, messages sent and posted with two parameters, and timers.

#pragma once

#include "platform/gui/events.h"
#include "platform/gui/resources.h"
#include "platform/gui/scroll_bars.h"
#include "platform/gui/scroller.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace corvane::gui {

class TDC;

// The system's own cursors.
enum class TSystemCursor { Arrow, Wait, Cross, SizeNWSE, SizeNESW, SizeNS, SizeWE };

class TWindow : public TEventHandler {
 public:
  // A window belongs to its parent, which deletes it; a window deleted
  // first leaves its parent.
  explicit TWindow(TWindow* parent = nullptr, const QString& title = {}, TModule* module = nullptr);
  ~TWindow() override;
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  TWindow* Parent() const { return ParentWindow; }
  // Moves the window under another parent (null: none); its widget follows.
  void SetParent(TWindow* parent);
  const std::vector<TWindow*>& Children() const { return ChildWindows; }
  // The module given, else the parent's, else the program's.
  TModule& GetModule() const;
  // The widget, null until the window is created and after it is destroyed.
  QWidget* GetWidget() const { return Widget; }
  static TWindow* FromWidget(const QWidget* widget);
  // Expires when the window object dies: what Qt calls back later (a widget
  // whose deletion is still pending, a queued call) checks it first.
  std::weak_ptr<bool> AliveToken() const { return Alive; }

  // Makes the widget, then runs SetupWindow. False when it cannot be made.
  virtual bool Create();
  // Creates the children not created yet; derived windows call it first.
  virtual void SetupWindow();
  // Whether the window may close: every child agrees.
  virtual bool CanClose();
  // Deletes the widget (and the children's); the object stays.
  virtual void Destroy();
  // Runs while the program is idle; the default passes it to the children.
  virtual void IdleAction(long idleCount);

  long SendMessage(int message, TParam1 p1 = 0, TParam2 p2 = 0);
  // Delivered from the event loop; dropped when the window is gone by then.
  void PostMessage(int message, TParam1 p1 = 0, TParam2 p2 = 0);
  // Sends a command to this window as a menu would (code 0), or a
  // notification of a control with its code.
  bool SendCommand(int id, int code = Notify::Clicked);
  void PostCommand(int id);

  // A timer sends Msg::Timer with its id every interval (from the clock of
  // gui/clock.h).
  void SetTimer(unsigned id, unsigned intervalMs);
  void KillTimer(unsigned id);

  void SetCaption(const QString& title);
  QString GetCaption() const;
  void Show(bool show = true);
  void EnableWindow(bool enable);
  bool IsWindowEnabled() const;
  bool IsWindowVisible() const;
  void SetFocus();
  // Shows the module's cursor over the window; the arrow when it has none.
  void SetCursor(const TModule& module, const TResId& cursor);
  void SetCursor(TSystemCursor cursor);

  // Painting. A window keeps its pixels in a backing image: Paint draws
  // the invalid part into it (after filling it with the window colour when
  // erasing was asked), and what is drawn outside a paint (a TClientDC)
  // goes into it too; the screen shows the image. The context's viewport
  // origin follows the scroller.
  virtual void Paint(TDC& dc, bool erase, const TRect& rect);
  void Invalidate(bool erase = true);
  void InvalidateRect(const TRect& rect, bool erase = true);
  // Paints what is invalid now instead of from the event loop.
  void UpdateWindow();
  TRect GetClientRect() const;

  // The mouse: while a window has it captured, every mouse message goes to
  // it, wherever the mouse is, with points relative to it.
  void SetCapture();
  void ReleaseCapture();
  static TWindow* GetCapture();
  // Where the last mouse message this window got took place.
  TPoint GetLastMousePoint() const { return LastMousePoint; }
  // Hands a mouse message to the table; false when nobody answers it.
  bool MouseMessage(int message, unsigned keys, TPoint point);

  // The scroller, when the window has one (it owns it).
  TScroller* Scroller() const { return OwnScroller.get(); }
  void SetScroller(std::unique_ptr<TScroller> scroller);
  // The window's scroll bars, made on first use (the first caller's
  // `moved` hears the user's moves); none before the widget exists.
  TScrollBars* ScrollBars(TScrollBars::TMoved moved);
  // The mouse wheel turned by whole notches (positive away from the user),
  // Shift held for across; false when the window does not scroll. The
  // default scrolls the scroller three lines a notch.
  virtual bool MouseWheel(int notches, unsigned keys);
  // The plain widget changed size (after its scroll bars were placed).
  virtual void SizeChanged() {}
  // The width of client area the window needs to show its contents whole,
  // its bars included; 0 when it has no such width (a drawing). A child
  // frame opens at least this wide where the client area has the room.
  virtual int WantedClientWidth() const { return 0; }

 protected:
  // Makes this window's widget under the parent's widget; the default is a
  // plain widget.
  virtual QWidget* MakeWidget(QWidget* parentWidget);
  // Binds a widget made elsewhere (a control of a template).
  void Attach(QWidget* widget);
  QWidget* ParentWidget() const;

 private:
  struct TTimerKey {
    TWindow* Window;
    unsigned Id;
  };
  TWindow* ParentWindow;
  std::vector<TWindow*> ChildWindows;
  TModule* Module;
  QString Title;
  QPointer<QWidget> Widget;
  std::vector<std::unique_ptr<TTimerKey>> Timers;
  std::shared_ptr<bool> Alive = std::make_shared<bool>(true);

  friend class TClientDC;
  friend class TWindowWidget;
  // The backing image at the widget's size (kept while the size stays).
  QImage& Backing();
  // Paints the invalid part into the backing image.
  void PaintInvalid();
  QImage BackingImage;
  TRect Invalid;
  bool HasInvalid = false;
  bool EraseInvalid = false;
  TPoint LastMousePoint;
  std::unique_ptr<TScroller> OwnScroller;
  std::unique_ptr<TScrollBars> Bars;
};


}  // namespace corvane::gui
