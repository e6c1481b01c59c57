// The diagram editing window: it shows the objects registered on its
// object set, selects them with clicks and rubber bands, drags them, drops
// them on its trash can, zooms and snaps to its grid. Derived windows (the
// scheme, the Sankey diagram) decide what tools make and what a deleted
// object means through the virtual operations below.
#pragma once

#include <cstdint>
#include <memory>

#include <QString>

#include "platform/outside/draw/drawing_status.h"
#include "platform/outside/draw/object_set.h"
#include "platform/outside/draw/tool_palette.h"
#include "platform/outside/ovista/main_doc.h"
#include "platform/outside/ovista/window_views.h"

namespace corvane::draw {

// Commands the window serves.
namespace DiagramCmd {
inline constexpr int Tools = 201;
inline constexpr int ZoomOut = 12501;
inline constexpr int ZoomExtents = 12502;
inline constexpr int ZoomNormal = 12503;
inline constexpr int ZoomPrevious = 12504;
inline constexpr int EditCut = 24322;
inline constexpr int EditCopy = 24323;
inline constexpr int EditDelete = 24325;
inline constexpr int EditSelectAll = 24326;
// Esc: the object being drawn point by point is given up.
inline constexpr int Cancel = 24327;
inline constexpr int Grid = 209;
inline constexpr int Redraw = 1105;
}  // namespace DiagramCmd

class TDrawContext3;

// The bin in the window's lower right corner: objects dragged onto it and
// let go are deleted. It opens its lid while a drag is over it.
class TTrashCan {
 public:
  static constexpr int Width = 28;
  static constexpr int Height = 36;
  static constexpr int Margin = 8;
  static constexpr int OpenLid = 10;

  explicit TTrashCan(gui::TWindow& window) : Window(window) {}
  // Where it stands in the window's client area (pixels).
  gui::TRect Area() const;
  bool Contains(const gui::TPoint& pixel) const;
  void Open();
  void Close();
  bool IsOpen() const { return Opened; }
  void Draw(gui::TDC& dc) const;

 private:
  gui::TRect Drawn() const;
  gui::TWindow& Window;
  bool Opened = false;
};

class TDrawContext3 : public ovista::TWindowWithViews {
 public:
  static constexpr int DefaultGrid = 10;
  // A press must move this many pixels before it drags.
  static constexpr int DragStart = 3;

  TDrawContext3(ovista::TMainDoc* doc, const ovista::TCreateViewInfo& info);
  ~TDrawContext3() override;

  void SetupWindow() override;
  ovista::TMainDoc& GetMainDoc() const { return *MainDoc; }

  // Painting: the objects in drawing order with the status, the frames of
  // the selected ones, a rubber band being spanned and the trash can.
  void Paint(gui::TDC& dc, bool erase, const gui::TRect& rect) override;
  virtual void Redraw(gui::TDC& dc, float scale, const gui::TRect& rect);
  // The diagram itself, on the screen and on paper alike: the objects in
  // drawing order at the scale, shifted by the origin.
  virtual void DrawDiagram(gui::TDC& dc, float scale, POINT origin);

  // Coordinates: pixel = world x scale - scroll; the flag snaps the point
  // to the grid.
  virtual gui::TPoint ScreenToWorld(const gui::TPoint& p, bool snap) const;
  using TWindowWithViews::ScreenToWorld;
  gui::TPoint Snap(const gui::TPoint& w) const;
  gui::TRect Snap(const gui::TRect& w) const;
  int GetGridStep() const { return GridStep; }
  void SetGridStep(int step) { GridStep = step; }
  // Whether the grid's points are drawn under the objects.
  bool IsGridShown() const { return GridShown; }
  POINT Origin() const;
  // The extent of the shown objects.
  gui::TRect Extents() const override;

  // Status bar and menu.
  static gui::TStatusBar* GetStatusBar();
  void WriteMessage(const QString& text);
  void ClearMessage();
  void WriteCoordinates(const gui::TPoint& p);
  void WriteZoomPercent();
  // The drawing's zoom and what is selected in it (nothing by default).
  void WriteStatus() override;
  virtual void WriteSelectionText() { ClearMessage(); }
  // Sets the texts of the tools and grid commands; derived windows add
  // their own.
  virtual void UpdateMenu();
  // A line a printed page carries above the diagram; none by default.
  virtual QString PrintedNote() const { return {}; }

  // Selection.
  // Selects the object (it becomes the selected object); false when it
  // refuses.
  bool SelectObject(TMovableObject* object);
  void DeselectObject(TMovableObject* object);
  void DeselectAll();
  // Empties the selection unless Shift is among the keys.
  void DeselectIfNoShift(unsigned keys);
  void InvalidateRegion(const TMovableObject& object);
  // The world rectangle on the screen, widened by the frame that a
  // selected object gets.
  void InvalidateWorld(const gui::TRect& world);

  TMOSet& GetObjectSet() { return ObjectSet; }
  TSelection& GetSelection() { return *Selection; }
  TToolPaletteGroup& GetPaletteGroup() { return Palettes; }
  TTrashCan& GetTrashCan() { return TrashCan; }
  TDrawingStatus* GetDrawingStatus() const { return Status; }
  // Derived windows keep a status of their own (with their display flags).
  void SetDrawingStatus(TDrawingStatus* status) { Status = status ? status : &OwnStatus; }
  TMovableObject* GetSelectedObject() const { return ObjectSelected ? SelectedObject : nullptr; }
  TMovableObject* GetPendingObject() const { return PendingObject; }
  void SetPendingObject(TMovableObject* object) { PendingObject = object; }
  // The keys held at the last press of the left button (gui::MouseKey).
  unsigned KeysOfLastClick() const { return ClickKeys; }
  // The rubber band being spanned, in pixels (empty when none is).
  gui::TRect GetBand() const;

  // Commands.
  void CmTools();
  void CmZoomOut();
  void CmZoomExtents();
  void CmZoomNormal();
  void CmZoomPrevious();
  void CmGrid();
  void CmRedraw();
  // Puts a picture of the selected objects on the clipboard.
  void CmEditCopy();
  // Hands every selected object to DeleteObject, as if dropped on the bin.
  void CmEditDelete();
  virtual void CmEditSelectAll();
  virtual void CeEditSelectAll(gui::TCommandEnabler& enabler);
  // Esc: the object being drawn goes, and the tool stays chosen for the
  // next one.
  virtual void CmCancel();

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 protected:
  // The operations derived windows give their meaning. Points are window
  // pixels unless said otherwise.
  // A click on empty space while a drawing tool is chosen (world point,
  // snapped): true when an object was made (it is the pending object).
  virtual bool ToolClick(const gui::TPoint& world);
  virtual bool TrashCanOpen() const { return TrashCan.IsOpen(); }
  // The selected objects were moved by the offset (world units).
  virtual void MoveSelection(int dx, int dy);
  // The object left the object set and the selection on its way to the bin;
  // the base closes the bin and leaves the object to its owner.
  virtual void DeleteObject(TMovableObject* object);
  // After every message the window handled: the tool decides the mode.
  virtual void AfterMessage();
  virtual void ObjectClicked(const gui::TPoint& p);
  // A right click on an object, after the object's own Edit.
  virtual void RotatingClick(const gui::TPoint& p);
  // Whether a right click may turn the object (its Edit); one the window
  // keeps as it is is only selected, and RotatingClick says why.
  virtual bool MayTurn(const TMovableObject&) const { return true; }
  virtual void ZoomChanged();
  virtual void MouseMoved(const gui::TPoint& p);
  virtual void ResultToolCheck() {}
  virtual void ObjectDoubleClicked(const gui::TPoint& p);
  // A press of the left button while a drawing tool is chosen, before the
  // window looks for what lies under it: true when the tool took it.
  virtual bool ToolPress(const gui::TPoint&) { return false; }
  // The pending object a tool made goes onto the object set, selected
  // alone; one made with one click is placed at once.
  void AcceptPending();
  // The object being drawn point by point goes as if into the bin, and
  // the plant is told; false when none is being drawn.
  bool DiscardUnfinished();

  // Sets the mode, the old one going to the previous mode.
  void SetMode(TDrawMode mode) { Status->SetMode(mode); }
  // What the drawing holds changed: a plant's window hands it to the
  // plant's change path.
  virtual void MarkModified();
  // Only how the drawing is shown changed (zoom): the document is to be
  // saved, its data are as they were.
  void MarkShownChanged();

 private:
  void EvLButtonDown(unsigned keys, const gui::TPoint& p);
  void EvLButtonUp(unsigned keys, const gui::TPoint& p);
  void EvLButtonDblClk(unsigned keys, const gui::TPoint& p);
  void EvRButtonDown(unsigned keys, const gui::TPoint& p);
  void EvMouseMove(unsigned keys, const gui::TPoint& p);
  // Hands the print document a print view of the diagram.
  long EvAddToPrintDoc(gui::TParam1, gui::TParam2 document);
  TMovableObject* ToolOrHit(TMovableObject* hit) const;
  void CeSelection(gui::TCommandEnabler& enabler);
  void CeAlways(gui::TCommandEnabler& enabler);
  void CeZoomPrevious(gui::TCommandEnabler& enabler);
  // Show or Hide as the palettes and the grid are now: the window that
  // changes them labels the items itself (UpdateMenu), and the active
  // window's enablers label them whenever the bar is brought up to date.
  void CeTools(gui::TCommandEnabler& enabler);
  void CeGrid(gui::TCommandEnabler& enabler);
  QString ToolsText() const;
  QString GridText() const;
  void DrawGrid(gui::TDC& dc, const gui::TRect& pixels) const;
  void DragTo(const gui::TPoint& p);
  void EndDrag();
  void EndBand();
  void Discard(TMovableObject* object);

  ovista::TMainDoc* MainDoc;
  TDrawingStatus OwnStatus;
  TDrawingStatus* Status = &OwnStatus;
  TMOSet ObjectSet;
  std::unique_ptr<TSelection> Selection;
  TToolPaletteGroup Palettes;
  TTrashCan TrashCan;
  TMovableObject* SelectedObject = nullptr;
  bool ObjectSelected = false;
  TMovableObject* PendingObject = nullptr;
  int GridStep = DefaultGrid;
  bool GridShown = false;
  // A press on a selected object: where it began, in snapped world units,
  // and how far the objects went.
  bool Pressed = false;
  unsigned ClickKeys = 0;
  gui::TPoint PressPixel;
  gui::TPoint DragFrom;
  gui::TPoint DragMoved;
  gui::TPoint BandAnchor;
  gui::TPoint BandEnd;
};

}  // namespace corvane::draw
