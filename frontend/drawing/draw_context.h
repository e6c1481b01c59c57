// The drawing window: a window of views that zooms, scrolls, snaps to a
// grid and copies its selection, operated through tools that get its
// mouse messages first and whose buttons sit in floating tool boxes.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include "platform/gui/bars.h"
#include "platform/gui/client_dc.h"
#include "platform/outside/ovista/main_doc.h"
#include "platform/outside/ovista/services.h"
#include "platform/outside/ovista/window_views.h"

namespace corvane::drawing {

class TBaseTool;
class TExtToolBox;
class TMoveTool;

// Bits of the drawing window's flag word.
namespace DrawFlag {
inline constexpr std::uint32_t SetUp = 0x40;     // messages go to the current tool first
inline constexpr std::uint32_t Dragging = 0x200;  // selected views are neither painted nor invalidated
inline constexpr std::uint32_t Grid = 0x400;     // the grid is shown
}  // namespace DrawFlag

// Text gadgets of the main window's status bar.
namespace StatusGadget = ovista::StatusGadget;

class TDrawContext2 : public ovista::TWindowWithViews {
 public:
  static constexpr int ToolGroups = 5;
  static constexpr int RegistryBuckets = 111;

  // The root view is the main document's view of kind 11 (flag 1) when it
  // makes one, so that it can answer the window's questions.
  TDrawContext2(ovista::TMainDoc* doc, const ovista::TCreateViewInfo& info);
  ~TDrawContext2() override;

  void SetupWindow() override;
  std::int32_t GetViewKind() const { return Kind; }
  ovista::TMainDoc& GetMainDoc() const { return *MainDoc; }

  std::uint32_t Flags() const { return FlagWord; }
  void SetFlag(std::uint32_t flag) { FlagWord |= flag; }
  void ClearFlag(std::uint32_t flag) { FlagWord &= ~flag; }

  // Tools. The window owns what it registers.
  int AddTool(TBaseTool* tool);
  int RemoveTool(int id);
  TBaseTool* FindTool(int id) const;
  int SelectTool(TBaseTool* tool);
  int SelectTool(int id);
  int SelectPreviousTool();
  // The registered tools in the registry's scan order: buckets in order,
  // each from its most recently registered tool.
  std::vector<TBaseTool*> RegisteredTools() const;
  TBaseTool* GetCurrentTool() const { return CurrentTool; }
  TBaseTool* GetPreviousTool() const { return PreviousTool; }
  TMoveTool* GetMoveTool() const { return MoveTool.get(); }
  TExtToolBox* GetToolBox(int group) const;
  gui::TPaletteFrame* GetToolFrame(int group) const;

  // The shared client context of tool feedback: claims count up and down,
  // and the context ends with the last claim. Between two messages its
  // painter is closed so that the window can paint in the meantime; the
  // next use opens it again.
  gui::TDC* ClaimCurrentDC();
  void FreeCurrentDC();
  gui::TDC* CurrentDC();
  int GetDCClaims() const { return DCClaims; }

  // Coordinates: pixel = world x scale - scroll.
  gui::TPoint ScreenToWorld(const gui::TPoint& p, bool snap) const;
  using TWindowWithViews::ScreenToWorld;
  gui::TPoint Snap(const gui::TPoint& w) const;
  void DrawGrid(gui::TDC& dc, const gui::TRect& world) const;
  int GetGridStep() const { return GridStep; }
  void SetGridStep(int step) { GridStep = step; }

  // The main window's status bar and menu.
  static gui::TStatusBar* GetStatusBar();
  void WriteMessage(const QString& text);
  void ClearMessage();
  void PleaseWaitMessage();
  void WriteCoordinates(const gui::TPoint& p);
  void WriteZoomPercent();
  void WriteStatus() override;
  void WriteModifyState();
  void ClearModifyState();
  void UpdateMenu();

  // Selection: a view is selected with its child views.
  bool Select(ovista::TViewInWindow* view);
  void Deselect(ovista::TViewInWindow* view);
  void DeselectAll();
  // The first view that the world point hits, or none.
  ovista::TViewInWindow* HitView(const gui::TPoint& world) const;
  // Every selected view of the window, child views included, in tree order.
  std::vector<ovista::TViewInWindow*> SelectedViews() const;
  // The whole displacement of the last move or resize. Its message 22200
  // carries each coordinate cut to 16 bits; a receiver that must handle
  // moves beyond 32767 world units reads it here.
  gui::TPoint GetLastDisplacement() const { return LastDisplacement; }
  void SetLastDisplacement(const gui::TPoint& d) { LastDisplacement = d; }
  void InvalidateView(const ovista::TViewInWindow* view);

  // The grid and every view (selected ones not while they are dragged).
  void PaintViews(gui::TDC& dc, const gui::TRect& rect);
  // PaintViews, then what the current tool draws over the window.
  void Paint(gui::TDC& dc, bool erase, const gui::TRect& rect) override;

  // The coordinates, then the view under the pointer (else the root view)
  // is told of the move with the pixel point.
  void EvMouseMove(unsigned keys, const gui::TPoint& p);
  // The views' rectangle and the root view's area, when it has one.
  gui::TRect Extents() const override;
  void EvRButtonUp(unsigned keys, const gui::TPoint& p);

  void CmSetupTools();
  // The window's MDI frame was activated (its boxes show, without taking
  // the activation) or another frame was (they hide).
  void EvMDIActivate(bool activated);
  void CmTools();
  void CmDrawGrid();
  void CmZoomOut();
  void CmZoomExtents();
  void CmZoomNormal();
  void CmZoomPrevious();
  void CmHideAllTools();
  void CmShowAllTools();
  void CmArrangeTools() {}
  // The options dialog of a picture's window (a root view that is a
  // picture view); nothing for other drawings.
  void CmOptions();
  // Message 1424: hands the print document (the second parameter) a print
  // view of this window; 0 without a print document.
  long AddToPrintDoc(gui::TParam1, gui::TParam2 document);
  void CmEditCopy();
  void CmEditSelectAll();

  const gui::TResponseEntry* Find(const gui::TEvent& event) override;
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  void EvLButtonDown(unsigned keys, const gui::TPoint& p);
  void EvRButtonDown(unsigned keys, const gui::TPoint& p);
  void EvLButtonDblClk(unsigned keys, const gui::TPoint& p);
  long EvToolBoxDestroyed(gui::TParam1, gui::TParam2 box);
  void CeSelection(gui::TCommandEnabler& enabler);
  // Show or Hide as the tools and the grid are now.
  void CeTools(gui::TCommandEnabler& enabler);
  void CeGrid(gui::TCommandEnabler& enabler);
  QString ToolsText() const;
  QString GridText() const;
  void CeAlways(gui::TCommandEnabler& enabler);
  void CeZoomPrevious(gui::TCommandEnabler& enabler);
  void MarkModified();
  // The box of a group, laid out as the root view asks, and its floating
  // frame, which stands `offset` from the window's top-right corner once
  // its window exists.
  TExtToolBox* MakeToolBox(int group, gui::TPoint offset);
  // A new button at the end of the tool's box.
  void GiveButton(TBaseTool* tool);
  void CreateFrame(int group);
  // The group's frame put beside the window where the screen has room.
  void PlaceFrame(int group);
  // Where a frame of the size goes, asked to stand at `beside` (right of
  // the window), on the screen's room.
  QPoint OnScreen(QPoint beside, QSize size, const QRect& room) const;
  // Has the boxes follow the activation of the window's MDI frame, and
  // its moves (the window's, its frame's, the client area's and the main
  // window's), as long as the user has not put a box elsewhere.
  void FollowFrameActivation();
  void FollowFrameMoves();
  // The window's top-right corner on the screen.
  gui::TPoint Corner() const;
  friend struct TDrawForward;

  ovista::TMainDoc* MainDoc;
  std::int32_t Kind;
  std::uint32_t FlagWord = 0;
  std::unique_ptr<TMoveTool> MoveTool;
  TBaseTool* PreviousTool = nullptr;
  TBaseTool* CurrentTool = nullptr;
  std::array<std::list<TBaseTool*>, RegistryBuckets> Registry;  // owned
  std::array<TExtToolBox*, ToolGroups> Boxes{};
  std::array<gui::TPaletteFrame*, ToolGroups> Frames{};
  std::map<int, gui::TPoint> FrameOffsets;  // from the window's top-right corner
  std::array<QPoint, ToolGroups> PlacedAt{};  // where each frame was put last
  int GridStep = 10;
  std::unique_ptr<gui::TClientDC> Dc;
  int DCClaims = 0;
  gui::TPoint LastDisplacement;
  bool FollowsActivation = false;
  QPointer<QObject> MoveWatch;
};

}  // namespace corvane::drawing
