// Drawing tools: exactly one tool of a drawing window is current and gets
// the window's mouse messages before the window does. Tools are chosen by
// their buttons in the window's tool boxes.
#pragma once

#include <cstdint>

#include <QMenu>
#include <QPointer>

#include "platform/gui/bars.h"
#include "platform/gui/events.h"
#include "platform/gui/resources.h"
#include "platform/outside/ovista/window_views.h"

namespace corvane::drawing {

class TDrawContext2;
class TToolButton;

class TBaseTool : public gui::TEventHandler {
 public:
  // The id names the tool's button command, its glyph and its cursor.
  TBaseTool(int id, int group, TDrawContext2* window, gui::TModule* module);
  ~TBaseTool() override;
  TBaseTool(const TBaseTool&) = delete;
  TBaseTool& operator=(const TBaseTool&) = delete;

  // Presses the tool's button, which makes the tool current; 0 when the
  // tool has no button.
  int Select();
  // Hands a message to the tool's table; false when it has no entry.
  virtual bool HandleMessage(const gui::TEvent& event);
  // The window made the tool current: its cursor shows.
  virtual void JustSelected();
  // Another tool becomes current: the button goes up.
  virtual void Deselect();
  // Draws over the window after the window painted itself.
  virtual void EvPaint(gui::TDC& dc);

  // The window's shared client context while a claim is open, else none.
  gui::TDC* GetDC() const;
  void SetCursor() const;

  int GetId() const { return Id; }
  int GetGroup() const { return Group; }
  int GetState() const { return State; }
  gui::TModule* GetToolModule() const { return Module; }
  TDrawContext2* GetWindow() const { return Window; }
  TToolButton* GetButton() const { return Button; }

  // Kept by the window that registers the tool.
  int UseCount = 0;

 protected:
  // 0 idle, 1 a left-button gesture, 2 a right-button gesture.
  int State = 0;
  gui::TResId Cursor;
  TDrawContext2* Window;

 private:
  friend class TToolButton;
  TToolButton* Button = nullptr;
  int Group;
  gui::TModule* Module;
  int Id;
};

// An exclusive button of a tool box that makes its tool current.
class TToolButton : public gui::TButtonGadget {
 public:
  // Links the button and the tool both ways.
  explicit TToolButton(TBaseTool& tool);
  ~TToolButton() override;
  TBaseTool* GetTool() const { return Tool; }
  // As a click on the button.
  void Press() { Activate(); }
  // The glyph comes from the tool's module, whichever library it is of.
  void LoadGlyph();

 protected:
  void Activate() override;

 private:
  friend class TBaseTool;
  TBaseTool* Tool;
};

// A tool that lets the user span a rectangle (a rubber band), in pixels
// from the anchor to the pointer.
class TAreaTool : public TBaseTool {
 public:
  using TBaseTool::TBaseTool;

  // Mode 0 only sets the state; else the band starts at p.
  void StartToGetArea(const gui::TPoint& p, int mode);
  void ChangeArea(const gui::TPoint& p);
  // Ends the band at p and hands the normalised rectangle to ProcesArea.
  void GetArea(const gui::TPoint& p);
  // Inverts the band's edges: drawing it twice erases it.
  void DrawArea(gui::TDC& dc) const;
  void EvMouseMove(unsigned keys, const gui::TPoint& p);
  const gui::TRect& GetAreaRect() const { return Area; }

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 protected:
  virtual void ProcesArea(const gui::TRect& r) = 0;
  void EvLButtonDown(unsigned keys, const gui::TPoint& p);
  void EvLButtonUp(unsigned keys, const gui::TPoint& p);
  void EvRButtonUp(unsigned keys, const gui::TPoint& p);
  gui::TRect Area;
  gui::TPoint Anchor;
};

class TSelectTool : public TAreaTool {
 public:
  explicit TSelectTool(TDrawContext2* window);

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 protected:
  // Selects every view that lies wholly inside the band, edges included.
  void ProcesArea(const gui::TRect& r) override;

 private:
  void EvLButtonDown(unsigned keys, const gui::TPoint& p);
  void EvLButtonUp(unsigned keys, const gui::TPoint& p);
  void EvMouseMove(unsigned keys, const gui::TPoint& p);
  void EvRButtonDown(unsigned keys, const gui::TPoint& p);
  void EvRButtonUp(unsigned keys, const gui::TPoint& p);
  ovista::TViewInWindow* Hit = nullptr;
  bool JustSelectedHit = false;
};

class TZoomTool : public TAreaTool {
 public:
  explicit TZoomTool(TDrawContext2* window);
  ~TZoomTool() override;
  // Made current by another tool for one gesture: a band starts at p.
  void TakeOver(int mode, const gui::TPoint& p);
  // The zoom popup while it is open.
  QMenu* GetPopup() const { return Popup; }

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 protected:
  // Zooms to the band; a band the window refuses leaves the history as it
  // was.
  void ProcesArea(const gui::TRect& r) override;

 private:
  void EvLButtonUp(unsigned keys, const gui::TPoint& p);
  void EvRButtonDown(unsigned keys, const gui::TPoint& p);
  void EvRButtonUp(unsigned keys, const gui::TPoint& p);
  bool TakenOver = false;
  QPointer<QMenu> Popup;
};

// The base of tools that create a new shape with a click.
class TStilo : public TBaseTool {
 public:
  using TBaseTool::TBaseTool;

  // The view under the snapped point, else the window's root view.
  ovista::TViewInWindow* FindParentView(const gui::TPoint& p) const;
  // Asks the view, then its ancestors up to the root view, for a new child
  // shape for this tool; places it at w and answers its view.
  ovista::TViewInWindow* CreateDocAndView(ovista::TViewInWindow* view, const gui::TPoint& w);
  void EvLButtonDown(unsigned keys, const gui::TPoint& p);
  void EvMouseMove(unsigned keys, const gui::TPoint& p);
  ovista::TViewInWindow* GetNewView() const { return NewView; }

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 protected:
  ovista::TViewInWindow* NewView = nullptr;
};

}  // namespace corvane::drawing
