#include "platform/outside/draw/draw_context.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/frame.h"
#include "platform/gui/picture.h"
#include "platform/outside/draw/print_diagram.h"
#include "platform/outside/ovista/services.h"

namespace corvane::draw {

namespace {

gui::TRect Normalised(const gui::TPoint& a, const gui::TPoint& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool Inside(const TRect& inner, const gui::TRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

std::vector<TMovableObject*> Members(const TMOSet& set) {
  std::vector<TMovableObject*> objects;
  TMOSetIterator it(set);
  while (TMovableObject* object = it++) objects.push_back(object);
  return objects;
}

// The drawing windows there are: the status bar's coordinates and zoom are
// theirs, and go with the last of them.
int OpenDrawings = 0;

}  // namespace

// ---- Trash can --------------------------------------------------------------

gui::TRect TTrashCan::Area() const {
  const gui::TRect client = Window.GetClientRect();
  return {client.right - Margin - Width, client.bottom - Margin - Height, client.right - Margin, client.bottom - Margin};
}

bool TTrashCan::Contains(const gui::TPoint& p) const {
  const gui::TRect a = Area();
  return p.x >= a.left && p.x < a.right && p.y >= a.top && p.y < a.bottom;
}

void TTrashCan::Open() {
  if (Opened) return;
  Opened = true;
  Window.InvalidateRect(Drawn());
}

void TTrashCan::Close() {
  if (!Opened) return;
  Opened = false;
  Window.InvalidateRect(Drawn());
}

// The open lid stands up above the bin's area.
gui::TRect TTrashCan::Drawn() const {
  const gui::TRect a = Area();
  return {a.left, a.top - OpenLid, a.right, a.bottom};
}

void TTrashCan::Draw(gui::TDC& dc) const {
  const gui::TRect a = Area();
  const gui::TPen pen = dc.SelectObject(gui::TPen{gui::TColor::Black, 1});
  const gui::TBrush brush = dc.SelectObject(gui::TBrush::Solid(gui::TColor::LtGray));
  // The body below a lid of 6 pixels; the open lid stands up at the left.
  const int lid = a.top + 6;
  dc.Rectangle({a.left + 2, lid, a.right - 2, a.bottom});
  for (int x = a.left + 8; x < a.right - 6; x += 6) {
    dc.MoveTo({x, lid + 4});
    dc.LineTo({x, a.bottom - 4});
  }
  if (Opened) {
    dc.Rectangle({a.left, a.top - OpenLid, a.left + 4, lid});
  } else {
    dc.Rectangle({a.left, a.top + 2, a.right, lid});
  }
  dc.SelectObject(brush);
  dc.SelectObject(pen);
}

// ---- Window -----------------------------------------------------------------

const gui::TResponseTable TDrawContext3::ResponseTable{
    &gui::TWindow::ResponseTable,
    {gui::OnMessage(ovista::AddToPrintDocMsg, &TDrawContext3::EvAddToPrintDoc),
     gui::OnMouse(gui::Msg::LButtonDown, &TDrawContext3::EvLButtonDown),
     gui::OnMouse(gui::Msg::LButtonUp, &TDrawContext3::EvLButtonUp),
     gui::OnMouse(gui::Msg::LButtonDblClk, &TDrawContext3::EvLButtonDblClk),
     gui::OnMouse(gui::Msg::RButtonDown, &TDrawContext3::EvRButtonDown),
     gui::OnMouse(gui::Msg::MouseMove, &TDrawContext3::EvMouseMove),
     gui::OnCommand(DiagramCmd::Tools, &TDrawContext3::CmTools),
     gui::OnEnable(DiagramCmd::Tools, &TDrawContext3::CeTools),
     gui::OnCommand(DiagramCmd::ZoomOut, &TDrawContext3::CmZoomOut),
     gui::OnEnable(DiagramCmd::ZoomOut, &TDrawContext3::CeAlways),
     gui::OnCommand(DiagramCmd::ZoomExtents, &TDrawContext3::CmZoomExtents),
     gui::OnEnable(DiagramCmd::ZoomExtents, &TDrawContext3::CeAlways),
     gui::OnCommand(DiagramCmd::ZoomNormal, &TDrawContext3::CmZoomNormal),
     gui::OnEnable(DiagramCmd::ZoomNormal, &TDrawContext3::CeAlways),
     gui::OnCommand(DiagramCmd::ZoomPrevious, &TDrawContext3::CmZoomPrevious),
     gui::OnEnable(DiagramCmd::ZoomPrevious, &TDrawContext3::CeZoomPrevious),
     gui::OnCommand(DiagramCmd::Grid, &TDrawContext3::CmGrid),
     gui::OnEnable(DiagramCmd::Grid, &TDrawContext3::CeGrid),
     gui::OnCommand(DiagramCmd::Redraw, &TDrawContext3::CmRedraw),
     gui::OnEnable(DiagramCmd::Redraw, &TDrawContext3::CeAlways),
     gui::OnCommand(DiagramCmd::EditCopy, &TDrawContext3::CmEditCopy),
     gui::OnEnable(DiagramCmd::EditCopy, &TDrawContext3::CeSelection),
     gui::OnCommand(DiagramCmd::EditDelete, &TDrawContext3::CmEditDelete),
     gui::OnEnable(DiagramCmd::EditDelete, &TDrawContext3::CeSelection),
     gui::OnEnable(DiagramCmd::EditCut, &TDrawContext3::CeSelection),
     gui::OnCommand(DiagramCmd::EditSelectAll, &TDrawContext3::CmEditSelectAll),
     gui::OnEnable(DiagramCmd::EditSelectAll, &TDrawContext3::CeEditSelectAll),
     gui::OnCommand(DiagramCmd::Cancel, &TDrawContext3::CmCancel),
     gui::OnEnable(DiagramCmd::Cancel, &TDrawContext3::CeAlways)}};

TDrawContext3::TDrawContext3(ovista::TMainDoc* doc, const ovista::TCreateViewInfo& info)
    : ovista::TWindowWithViews(info.ParentWindow, *doc),
      MainDoc(doc),
      Selection(std::make_unique<TSelection>(doc)),
      Palettes([this] { AfterMessage(); }),
      TrashCan(*this) {
  ++OpenDrawings;
}

TDrawContext3::~TDrawContext3() {
  // The objects belong to their documents, which may have deleted them
  // already when a plant closes: the window only forgets them, touching none.
  Selection->Objects().DetachAll();
  ObjectSet.DetachAll();
  if (--OpenDrawings == 0) ovista::ClearStatusDrawing();
}

void TDrawContext3::SetupWindow() {
  TWindowWithViews::SetupWindow();
  // Coordinates follow every move, not only drags; a click takes the
  // keyboard, and so brings the window's frame to the front.
  GetWidget()->setMouseTracking(true);
  GetWidget()->setFocusPolicy(Qt::ClickFocus);
  if (!Palettes.Palettes().empty()) Palettes.Show(this);
  UpdateMenu();
  WriteZoomPercent();
}

// ---- Painting ---------------------------------------------------------------

POINT TDrawContext3::Origin() const {
  const gui::TPoint s = ScrollPosition();
  return {s.x, s.y};
}

void TDrawContext3::Paint(gui::TDC& dc, bool, const gui::TRect& rect) {
  if (GridShown) DrawGrid(dc, rect);
  Redraw(dc, GetScale(), rect);
  const gui::TRect band = GetBand();
  if (band.right > band.left || band.bottom > band.top) {
    const gui::TPen pen = dc.SelectObject(gui::TPen{gui::TColor::Black, 1, gui::TPenStyle::Dot});
    const gui::TBrush brush = dc.SelectObject(gui::TBrush::NullBrush());
    dc.Rectangle(band);
    dc.SelectObject(brush);
    dc.SelectObject(pen);
  }
  TrashCan.Draw(dc);
}

void TDrawContext3::DrawDiagram(gui::TDC& dc, float scale, POINT origin) {
  ObjectSet.DrawAll(dc, scale, origin, Status);
}

void TDrawContext3::Redraw(gui::TDC& dc, float scale, const gui::TRect&) {
  const POINT origin = Origin();
  DrawDiagram(dc, scale, origin);
  for (TMovableObject* object : Members(Selection->Objects())) {
    if (ObjectSet.HasMember(object)) object->DrawRegion(dc, scale, origin);
  }
}

void TDrawContext3::DrawGrid(gui::TDC& dc, const gui::TRect& pixels) const {
  // Points closer than four pixels would grey the window rather than show
  // a grid.
  constexpr float Closest = 4;
  const int g = GridStep;
  if (g <= 0 || static_cast<float>(g) * GetScale() < Closest) return;
  const gui::TRect world = ScreenToWorld(pixels);
  const auto first = [g](std::int32_t c) {
    return static_cast<std::int32_t>(std::ceil(static_cast<double>(c) / g)) * g;
  };
  for (std::int32_t y = first(world.top); y <= world.bottom; y += g) {
    for (std::int32_t x = first(world.left); x <= world.right; x += g) {
      dc.SetPixel(WorldToScreen(gui::TPoint{x, y}), gui::TColor::Gray);
    }
  }
}

gui::TRect TDrawContext3::GetBand() const {
  const TDrawMode mode = Status->GetMode();
  if (mode != TDrawMode::GetArea && mode != TDrawMode::ZoomingIn) return {};
  return Normalised(BandAnchor, BandEnd);
}

// ---- Coordinates ------------------------------------------------------------

gui::TPoint TDrawContext3::ScreenToWorld(const gui::TPoint& p, bool snap) const {
  const gui::TPoint w = TWindowWithViews::ScreenToWorld(p);
  return snap ? Snap(w) : w;
}

gui::TPoint TDrawContext3::Snap(const gui::TPoint& w) const {
  if (GridStep <= 0) return w;
  // To the nearest grid line, halves away from zero.
  const auto snap = [this](std::int32_t c) {
    return static_cast<std::int32_t>(std::lround(static_cast<double>(c) / GridStep)) * GridStep;
  };
  return {snap(w.x), snap(w.y)};
}

gui::TRect TDrawContext3::Snap(const gui::TRect& w) const {
  const gui::TPoint topLeft = Snap(gui::TPoint{w.left, w.top});
  const gui::TPoint bottomRight = Snap(gui::TPoint{w.right, w.bottom});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

long TDrawContext3::EvAddToPrintDoc(gui::TParam1, gui::TParam2 document) {
  if (!document) return 0;
  reinterpret_cast<ovista::TPrintDocument*>(document)->Assign(new TPrintDiagram(*this));
  return 1;
}

gui::TRect TDrawContext3::Extents() const {
  const TRect r = ObjectSet.UnitedRegion();
  return {r.left, r.top, r.right, r.bottom};
}

// ---- Status bar and menu ----------------------------------------------------

gui::TStatusBar* TDrawContext3::GetStatusBar() { return ovista::MainStatusBar(); }

void TDrawContext3::WriteMessage(const QString& text) { ovista::WriteStatusMessage(text); }

void TDrawContext3::ClearMessage() { WriteMessage(QString()); }

void TDrawContext3::WriteCoordinates(const gui::TPoint& p) { ovista::WriteStatusCoordinates(p); }

void TDrawContext3::WriteZoomPercent() { ovista::WriteStatusZoom(GetScale()); }

void TDrawContext3::WriteStatus() {
  ovista::ClearStatusDrawing();
  WriteZoomPercent();
  WriteSelectionText();
}

void TDrawContext3::UpdateMenu() {
  gui::TApplication* app = gui::TApplication::Current();
  auto* frame = dynamic_cast<gui::TDecoratedMDIFrame*>(app ? app->GetMainWindow() : nullptr);
  if (!frame) return;
  frame->ModifyMenuItem(DiagramCmd::Tools, ToolsText());
  frame->ModifyMenuItem(DiagramCmd::Grid, GridText());
  frame->DrawMenuBar();
}

QString TDrawContext3::ToolsText() const {
  return Palettes.IsShown() ? QStringLiteral("Hide &Tools\tCtrl+t") : QStringLiteral("Show &Tools\tCtrl+t");
}

QString TDrawContext3::GridText() const {
  return GridShown ? QStringLiteral("Hide &Grid\tCtrl+g") : QStringLiteral("Show &Grid\tCtrl+g");
}

void TDrawContext3::MarkModified() { MarkShownChanged(); }

void TDrawContext3::MarkShownChanged() { MainDoc->SetDirty(); }

// ---- Selection --------------------------------------------------------------

bool TDrawContext3::SelectObject(TMovableObject* object) {
  if (!object || !Selection->Add(object, Status)) return false;
  SelectedObject = object;
  ObjectSelected = true;
  InvalidateRegion(*object);
  return true;
}

void TDrawContext3::DeselectObject(TMovableObject* object) {
  if (!object || !Selection->Detach(object)) return;
  InvalidateRegion(*object);
  if (object == SelectedObject) {
    SelectedObject = nullptr;
    ObjectSelected = false;
  }
}

void TDrawContext3::DeselectAll() {
  for (TMovableObject* object : Members(Selection->Objects())) InvalidateRegion(*object);
  Selection->Clear();
  SelectedObject = nullptr;
  ObjectSelected = false;
}

void TDrawContext3::DeselectIfNoShift(unsigned keys) {
  if (!(keys & gui::MouseKey::Shift)) DeselectAll();
}

void TDrawContext3::InvalidateRegion(const TMovableObject& object) {
  const TRect r = object.Region();
  InvalidateWorld({r.left, r.top, r.right, r.bottom});
}

void TDrawContext3::InvalidateWorld(const gui::TRect& world) {
  const gui::TRect s = WorldToScreen(world);
  InvalidateRect({s.left - 2, s.top - 2, s.right + 2, s.bottom + 2});
}

// ---- Overridable operations -------------------------------------------------

bool TDrawContext3::ToolClick(const gui::TPoint&) { return false; }

void TDrawContext3::MoveSelection(int, int) {}

void TDrawContext3::DeleteObject(TMovableObject*) { TrashCan.Close(); }

void TDrawContext3::AfterMessage() {
  if (!Palettes.ToolChanged) return;
  Palettes.ToolChanged = 0;
  if (Palettes.CurrentKind() != PaletteKind::General) {
    SetMode(TDrawMode::Drawing);
    return;
  }
  switch (Palettes.SelectedTool()) {
    case 0:
      SetMode(TDrawMode::Selecting);
      ClearMessage();
      break;
    case 1:
      SetMode(TDrawMode::StartZoom);
      break;
    default:
      SetMode(TDrawMode::Drawing);
  }
}

void TDrawContext3::ObjectClicked(const gui::TPoint&) {}

void TDrawContext3::RotatingClick(const gui::TPoint&) {}

void TDrawContext3::ZoomChanged() { WriteZoomPercent(); }

void TDrawContext3::MouseMoved(const gui::TPoint& p) {
  const gui::TPoint w = ScreenToWorld(p, true);
  WriteCoordinates({w.x / 10, w.y / 10});
}

void TDrawContext3::ObjectDoubleClicked(const gui::TPoint& p) {
  TMovableObject* object = GetSelectedObject();
  if (!object) return;
  if (object->Activate(this, ScreenToWorld(p, false), Status)) MarkModified();
  InvalidateRegion(*object);
}

// ---- Mouse ------------------------------------------------------------------

void TDrawContext3::EvLButtonDown(unsigned keys, const gui::TPoint& p) {
  ClickKeys = keys;
  const gui::TPoint w = ScreenToWorld(p, false);
  const TDrawMode mode = Status->GetMode();
  if (mode == TDrawMode::Drawing && ToolPress(p)) {
    AfterMessage();
    return;
  }
  if (mode == TDrawMode::StartZoom) {
    BandAnchor = BandEnd = p;
    SetMode(TDrawMode::ZoomingIn);
  } else if (PendingObject && !Status->IdleFlag) {
    // An object drawn point by point takes the next point.
    PendingObject->Edit(this, Snap(w), Status);
    InvalidateRegion(*PendingObject);
  } else if (TMovableObject* hit = ToolOrHit(ObjectSet.FindHit({w.x, w.y}, Status))) {
    if (hit->IsSelected() && (keys & gui::MouseKey::Shift)) {
      DeselectObject(hit);
    } else {
      if (!hit->IsSelected()) DeselectIfNoShift(keys);
      if (hit->IsSelected()) {
        SelectedObject = hit;
        ObjectSelected = true;
      } else {
        SelectObject(hit);
      }
      Pressed = true;
      PressPixel = p;
      DragFrom = Snap(w);
      DragMoved = {};
      ObjectClicked(p);
      ResultToolCheck();
    }
  } else if (mode == TDrawMode::Drawing) {
    if (ToolClick(Snap(w)) && PendingObject) {
      AcceptPending();
    } else if (!PendingObject) {
      Palettes.SelectDefault();
      SetMode(TDrawMode::Selecting);
    }
  } else {
    DeselectIfNoShift(keys);
    // Nothing is selected any more: nothing is named.
    if (!(keys & gui::MouseKey::Shift)) ClearMessage();
    BandAnchor = BandEnd = p;
    SetMode(TDrawMode::GetArea);
  }
  AfterMessage();
}

void TDrawContext3::AcceptPending() {
  PendingObject->RegistrateOn(ObjectSet);
  DeselectAll();
  SelectObject(PendingObject);
  // One click places an object; one drawn point by point stays pending
  // until its double click.
  if (Status->IdleFlag) PendingObject = nullptr;
  MarkModified();
}

bool TDrawContext3::DiscardUnfinished() {
  if (!PendingObject || Status->IdleFlag) return false;
  Status->IdleFlag = true;
  Discard(PendingObject);
  // It was part of the drawing from its first point on.
  MarkModified();
  return true;
}

// While a drawing tool is chosen, a click on the selected object belongs to
// the tool: a connection starts at an outlet of the apparatus selected.
TMovableObject* TDrawContext3::ToolOrHit(TMovableObject* hit) const {
  const bool toTool = hit && Status->GetMode() == TDrawMode::Drawing && hit == GetSelectedObject();
  return toTool ? nullptr : hit;
}

void TDrawContext3::EvMouseMove(unsigned keys, const gui::TPoint& p) {
  const TDrawMode mode = Status->GetMode();
  if (Pressed && (keys & gui::MouseKey::LButton) && mode != TDrawMode::Moving &&
      std::abs(p.x - PressPixel.x) + std::abs(p.y - PressPixel.y) >= DragStart) {
    SetMode(TDrawMode::Moving);
  }
  if (Status->GetMode() == TDrawMode::Moving) {
    DragTo(p);
    if (TrashCan.Contains(p)) {
      TrashCan.Open();
    } else {
      TrashCan.Close();
    }
  } else if (mode == TDrawMode::GetArea || mode == TDrawMode::ZoomingIn) {
    InvalidateRect(GetBand());
    BandEnd = p;
    InvalidateRect(GetBand());
  }
  MouseMoved(p);
  AfterMessage();
}

void TDrawContext3::DragTo(const gui::TPoint& p) {
  const gui::TPoint w = Snap(ScreenToWorld(p, false));
  const POINT step{w.x - DragFrom.x - DragMoved.x, w.y - DragFrom.y - DragMoved.y};
  if (step.x == 0 && step.y == 0) return;
  Selection->SetRegion();
  const TRect before = Selection->Region();
  Selection->Move(step);
  DragMoved = {DragMoved.x + step.x, DragMoved.y + step.y};
  const TRect after = Selection->Region();
  InvalidateWorld({std::min(before.left, after.left), std::min(before.top, after.top), std::max(before.right, after.right),
                   std::max(before.bottom, after.bottom)});
}

void TDrawContext3::EvLButtonUp(unsigned, const gui::TPoint& p) {
  const TDrawMode mode = Status->GetMode();
  if (mode == TDrawMode::Moving) {
    EndDrag();
  } else if (mode == TDrawMode::GetArea) {
    BandEnd = p;
    EndBand();
  } else if (mode == TDrawMode::ZoomingIn) {
    BandEnd = p;
    gui::TRect band = GetBand();
    InvalidateRect(band);
    if (band.right - band.left < DragStart && band.bottom - band.top < DragStart) {
      // A click without a band zooms in twice round the point.
      const gui::TRect client = GetClientRect();
      const int across = (client.right - client.left) / 4, down = (client.bottom - client.top) / 4;
      band = {p.x - across, p.y - down, p.x + across, p.y + down};
    }
    if (band.right > band.left && band.bottom > band.top) {
      PushVisibleRectangle();
      if (ZoomRectangle(ScreenToWorld(band))) {
        ZoomChanged();
      } else {
        PopZoomHistory();
      }
    }
    // The zoom tool stays chosen for the next band.
    SetMode(TDrawMode::StartZoom);
  }
  Pressed = false;
  AfterMessage();
}

void TDrawContext3::EndDrag() {
  Pressed = false;
  const gui::TPoint moved = DragMoved;
  DragMoved = {};
  if (TrashCanOpen()) {
    // What goes into the bin did not move; its picture over the bin goes.
    Selection->SetRegion();
    const TRect dropped = Selection->Region();
    InvalidateWorld({dropped.left, dropped.top, dropped.right, dropped.bottom});
    Selection->Move({-moved.x, -moved.y});
    for (TMovableObject* object : Members(Selection->Objects())) Discard(object);
    TrashCan.Close();
    SetMode(TDrawMode::Selecting);
    MarkModified();
    return;
  }
  // Back to the mode the drag began in, the tool's (the select tool's
  // Selecting), so that a double click on what was dragged opens it.
  SetMode(Status->GetPreviousMode());
  if (moved.x != 0 || moved.y != 0) {
    MoveSelection(moved.x, moved.y);
    // What moves with the selection (pipes rerouted to a moved apparatus,
    // boxes and labels that follow their owners) lies outside its region.
    Invalidate();
    MarkModified();
  }
}

void TDrawContext3::EndBand() {
  const gui::TRect band = GetBand();
  InvalidateRect(band);
  const gui::TRect world = ScreenToWorld(band);
  for (TMovableObject* object : Members(ObjectSet)) {
    if (Inside(object->Region(), world)) SelectObject(object);
  }
  SetMode(TDrawMode::Selecting);
}

void TDrawContext3::Discard(TMovableObject* object) {
  // An object's labels, boxes and the pipes that go with it are drawn
  // outside its region.
  Invalidate();
  Selection->Detach(object);
  object->DeRegistrateFrom(ObjectSet);
  if (object == SelectedObject) {
    SelectedObject = nullptr;
    ObjectSelected = false;
  }
  if (object == PendingObject) PendingObject = nullptr;
  DeleteObject(object);
}

void TDrawContext3::EvLButtonDblClk(unsigned, const gui::TPoint& p) {
  if (PendingObject && !Status->IdleFlag) {
    PendingObject->Activate(this, ScreenToWorld(p, true), Status);
    InvalidateRegion(*PendingObject);
    Status->IdleFlag = true;
    PendingObject = nullptr;
    MarkModified();
  } else if (GetSelectedObject()) {
    ObjectDoubleClicked(p);
  }
  AfterMessage();
}

void TDrawContext3::EvRButtonDown(unsigned keys, const gui::TPoint& p) {
  if (Status->GetMode() == TDrawMode::StartZoom) {
    // The zoom tool's way back: the right button zooms out.
    CmZoomOut();
    AfterMessage();
    return;
  }
  const gui::TPoint w = ScreenToWorld(p, false);
  TMovableObject* hit = ObjectSet.FindHit({w.x, w.y}, Status);
  if (!hit) return;
  if (!hit->IsSelected()) {
    DeselectIfNoShift(keys);
    SelectObject(hit);
  }
  const TDrawMode mode = Status->GetMode();
  bool edited = false;
  if ((mode == TDrawMode::Drawing || mode == TDrawMode::Selecting || mode == TDrawMode::JustSelected) &&
      MayTurn(*hit)) {
    InvalidateRegion(*hit);
    edited = hit->Edit(this, w, Status);
    InvalidateRegion(*hit);
  }
  RotatingClick(p);
  // Told once the derived window has had its say (it may take a turn
  // back), so that the plant's views see the object as it stays.
  if (edited) MarkModified();
  AfterMessage();
}

// ---- Commands ---------------------------------------------------------------

void TDrawContext3::CmTools() {
  if (Palettes.IsShown()) {
    Palettes.Hide();
  } else {
    Palettes.Show(this);
  }
  UpdateMenu();
}

void TDrawContext3::CmGrid() {
  GridShown = !GridShown;
  UpdateMenu();
  Invalidate();
}

void TDrawContext3::CmRedraw() { Invalidate(); }

void TDrawContext3::CmZoomOut() {
  ZoomOut();
  MarkShownChanged();
  ZoomChanged();
}

void TDrawContext3::CmZoomExtents() {
  ZoomExtents();
  MarkShownChanged();
  ZoomChanged();
}

void TDrawContext3::CmZoomNormal() {
  ZoomNormal();
  MarkShownChanged();
  ZoomChanged();
}

void TDrawContext3::CmZoomPrevious() {
  if (ZoomPrevious()) ZoomChanged();
}

void TDrawContext3::CmEditCopy() {
  Selection->SetRegion();
  const TRect r = Selection->Region();
  if (r.right <= r.left || r.bottom <= r.top) return;
  gui::TMetaFileDC meta;
  for (TMovableObject* object : Members(ObjectSet)) {
    if (object->IsSelected()) object->Draw(meta, 1.0f, {r.left, r.top}, Status);
  }
  gui::SetClipboardPicture(meta.Close(), {r.right - r.left, r.bottom - r.top});
}

void TDrawContext3::CmEditDelete() {
  for (TMovableObject* object : Members(Selection->Objects())) Discard(object);
  MarkModified();
}

void TDrawContext3::CmEditSelectAll() {
  for (TMovableObject* object : Members(ObjectSet)) SelectObject(object);
}

void TDrawContext3::CmCancel() {
  if (DiscardUnfinished()) AfterMessage();
}

void TDrawContext3::CeEditSelectAll(gui::TCommandEnabler& enabler) { enabler.Enable(!ObjectSet.IsEmpty()); }

void TDrawContext3::CeSelection(gui::TCommandEnabler& enabler) { enabler.Enable(!Selection->Objects().IsEmpty()); }

void TDrawContext3::CeAlways(gui::TCommandEnabler& enabler) { enabler.Enable(true); }

void TDrawContext3::CeTools(gui::TCommandEnabler& enabler) {
  enabler.Enable(true);
  enabler.SetText(ToolsText());
}

void TDrawContext3::CeGrid(gui::TCommandEnabler& enabler) {
  enabler.Enable(true);
  enabler.SetText(GridText());
}

void TDrawContext3::CeZoomPrevious(gui::TCommandEnabler& enabler) { enabler.Enable(!ZoomHistory().empty()); }

}  // namespace corvane::draw
