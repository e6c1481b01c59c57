// The MDI frame: a main window with a menu bar from a menu resource,
// accelerators, a control bar and a status bar, and an MDI client that
// holds the child frames.

#pragma once

#include "platform/gui/application.h"
#include "platform/gui/bars.h"
#include "platform/gui/window.h"

#include <QMenu>

#include <optional>

class QMdiArea;
class QMenuBar;

namespace corvane::gui {

class TChildFrame;

// Command ids the MDI client answers itself.
namespace MdiCommand {
inline constexpr int Cascade = 24361;
inline constexpr int Tile = 24362;
inline constexpr int ArrangeIcons = 24364;
inline constexpr int CloseAll = 24365;
}  // namespace MdiCommand

class TMDIClient : public TWindow {
 public:
  explicit TMDIClient(TModule* module = nullptr);
  ~TMDIClient() override;

  void CascadeChildren();
  void TileChildren();
  void ArrangeIcons();
  // Closes every child that agrees (CanClose); true when all closed.
  bool CloseChildren();
  TChildFrame* GetActiveMDIChild() const;
  // Moves (and, where it is too big, shrinks) a child that is not
  // maximised so that it lies wholly inside the client area.
  void KeepInside(QWidget& child) const;
  std::vector<TChildFrame*> ChildFrames() const;
  bool IsChildMaximized() const;
  // Brings the child forward as the active one, restored when it was
  // minimised.
  void ActivateChild(TChildFrame& child);

  static const TResponseTable ResponseTable;
  const TResponseTable& Table() const override { return ResponseTable; }

 protected:
  QWidget* MakeWidget(QWidget* parentWidget) override;
  // A child became the active one (none: the last one went or the
  // program lost the activation).
  virtual void ChildActivated(TChildFrame*) {}

 private:
  void CmCascadeChildren() { CascadeChildren(); }
  void CmTileChildren() { TileChildren(); }
  void CmArrangeIcons() { ArrangeIcons(); }
  void CmCloseChildren() { CloseChildren(); }
  void CeHasChildren(TCommandEnabler& enabler);
  QMdiArea* Area() const;
};

// A child frame in the MDI client around one client window. Closing it
// asks CanClose, then destroys and deletes it.
class TChildFrame : public TWindow {
 public:
  TChildFrame(TMDIClient& parent, const QString& title, TWindow* client, bool shrinkToClient = false);
  TWindow* GetClientWindow() const { return Client; }
  // Creates it maximised (when asked) or in its normal size, and shows it.
  bool Create() override;
  void SetMaximized(bool maximized) { StartMaximized = maximized; }
  bool IsMaximized() const;
  // Closes as the close box does: false when CanClose refused.
  bool CloseWindow();

 protected:
  QWidget* MakeWidget(QWidget* parentWidget) override;

 private:
  TWindow* Client;
  bool ShrinkToClient;
  bool StartMaximized = false;
};

enum class TLocation { Top, Bottom };

// The frame's own command: closing the main window ends the program once
// the application agrees (CanClose).
inline constexpr int CmExit = 24310;

class TDecoratedMDIFrame : public TWindow, public TFrameServices {
 public:
  // The frame owns the client; menu is a menu resource of the module;
  // with trackMenuSelection the status bar shows the hint of the
  // highlighted menu item (the string of the item's id; for a popup, the
  // string one below its first item's id).
  TDecoratedMDIFrame(const QString& title, TResId menu, TMDIClient* client,
                     bool trackMenuSelection = false, TModule* module = nullptr);

  TMDIClient& GetClientWindow() const { return *Client; }
  // A control bar at the top or a status bar at the bottom; the frame owns it.
  void Insert(TGadgetWindow* bar, TLocation where);
  TStatusBar* GetStatusBar() const { return Status; }
  TControlBar* GetControlBar() const { return Controls; }
  void SetMenu(TResId menu);
  void SetAccelerators(TResId table);
  // The frame's icon, a glyph of the module.
  void SetIcon(TResId icon);

  // The menu bar: its popups by position, items by id anywhere in it.
  int GetPopupCount() const;
  QString GetPopupTitle(int position) const;
  // Inserts a popup built from a menu item with its items at the position
  // (past the end: at the end); removes the popup there.
  void InsertPopup(int position, const TMenuItem& popup);
  bool RemovePopup(int position);
  QAction* FindMenuItem(int id) const;
  // Rewrites the text of the item with the id; false when there is none.
  bool ModifyMenuItem(int id, const QString& text);
  // The id of the menu item the pointer last highlighted; 0 for none.
  int GetHighlightedItem() const { return Highlighted; }
  // Asks every item of a menu its enabler; done before the menu opens.
  // The Window menu (the one with Cascade) then lists the open windows.
  void EnableMenuItems(QMenu& menu);
  // The bar redrawn, and every item of it enabled and labelled as its
  // enabler says for the active window once the program is back in its
  // event loop (a window being made or closed, a dialog just gone, has
  // settled then): the state a window or a dialog changed shows before
  // any menu is opened.
  void DrawMenuBar();

  void SetupWindow() override;

  TWindow* DefaultCommandTarget() override;
  int Accelerator(int key, Qt::KeyboardModifiers modifiers) const override;
  void ShowHint(int id) override;

  static const TResponseTable ResponseTable;
  const TResponseTable& Table() const override { return ResponseTable; }

 protected:
  QWidget* MakeWidget(QWidget* parentWidget) override;

 private:
  friend class TFrameWidget;
  void CmExitProgram();
  QMenu* MakePopup(const TMenuItem& popup, QWidget* parent);
  // The open windows at the end of the Window menu, numbered by their
  // titles, the active one checked; choosing one brings it forward.
  void ListWindows(QMenu& menu);
  // Each item of the menu enabled, labelled and checked as its enabler says.
  void AskEnablers(QMenu& menu);
  void DroppedFiles(TDroppedFiles& files);
  QMenuBar* Bar() const;

  TMDIClient* Client;
  TResId Menu;
  TResId AcceleratorTable = 0;
  std::optional<TResId> Icon;
  bool TrackMenuSelection;
  TControlBar* Controls = nullptr;
  TStatusBar* Status = nullptr;
  int Highlighted = 0;
  // The hint shown (null when none) and the message text it covers.
  QString Hint, CoveredByHint;
  bool MenuRefreshPosted = false;
};

}  // namespace corvane::gui
