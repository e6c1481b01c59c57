// The application object: it makes the main window, runs the event loop,
// asks before the program ends, and routes commands.
//
// Every key press and command first reaches ProcessAppMsg, the hook a
// program overrides (help keys, routing through its documents). What the
// hook leaves goes along the window chain: the window with the focus when
// it lies inside the window commands start from (in an MDI frame the
// active child's client, whatever else has the focus), else that window;
// its parents up to the main window; then the application's own table. Enablers take the same chain; a command that
// someone handles but nobody enables is enabled, one that nobody handles is
// grayed.

#pragma once

#include "platform/gui/window.h"

#include <QObject>

#include <memory>

namespace corvane::gui {

struct TMsg {
  enum class TKind { KeyDown, KeyUp, Command };
  TKind Kind;
  int Key = 0;  // a Qt::Key
  Qt::KeyboardModifiers Modifiers;
  int Command = 0;
};

// Show modes of the main window.
inline constexpr int ShowNormal = 1;
inline constexpr int ShowMinimized = 2;
inline constexpr int ShowMaximized = 3;
inline constexpr int ShowMinNoActive = 7;

class TApplication : public TEventHandler {
 public:
  // The program's QApplication must exist first.
  explicit TApplication(const QString& name = {}, TModule* module = nullptr);
  ~TApplication() override;
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The application of this process, or none.
  static TApplication* Current();

  // InitInstance, then the event loop until Quit; the exit status.
  int Run();
  // InitMainWindow, then creates and shows the main window.
  virtual void InitInstance();
  // Makes the main window (SetMainWindow); the default makes a plain one.
  virtual void InitMainWindow();
  // Whether the program may end; the default asks the main window.
  virtual bool CanClose();
  // Sees every key and command first; true when it consumed it.
  virtual bool ProcessAppMsg(TMsg& msg);
  // Runs while the program is idle; the default brings the main window's
  // tool buttons up to date with their enablers.
  virtual bool IdleAction(long idleCount);
  // Ends the event loop with the status.
  void Quit(int status = 0);

  void SetMainWindow(std::unique_ptr<TWindow> window);
  TWindow* GetMainWindow() const { return MainWindow.get(); }
  TModule& GetModule() const;
  const QString& GetName() const { return Name; }
  int GetShowMode() const { return ShowMode; }
  void SetShowMode(int mode) { ShowMode = mode; }

  // A command from a menu, an accelerator or a button: the hook, then the
  // window chain from the command target. True when handled.
  bool RouteCommand(int id);
  // Asks the window chain (then the application) about a command.
  void RouteEnabler(TCommandEnabler& enabler);
  // Where commands start: what the main window names (its active MDI
  // child's client), or the window with the focus inside that one.
  TWindow* CommandTarget() const;

 private:
  class TKeyWatch;
  QString Name;
  TModule* Module;
  int ShowMode = ShowNormal;
  std::unique_ptr<TWindow> MainWindow;
  std::unique_ptr<QObject> KeyWatch;
  std::unique_ptr<QObject> Idle;
};

// What a main window with menus and bars offers the rest of the layer.
class TFrameServices {
 public:
  virtual ~TFrameServices() = default;
  // Where commands start (an MDI frame: its active child's client, else the
  // client); a focus window counts only inside it.
  virtual TWindow* DefaultCommandTarget() = 0;
  // The command of an accelerator key; 0 when the key is none.
  virtual int Accelerator(int key, Qt::KeyboardModifiers modifiers) const = 0;
  // Shows the hint of a command (the string of its id) in the status bar;
  // id 0 ends the hint (the pointer left the item or button), and the text
  // it covered comes back.
  virtual void ShowHint(int id) = 0;
};

}  // namespace corvane::gui
