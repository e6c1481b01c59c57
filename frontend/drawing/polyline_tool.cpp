#include "frontend/drawing/polyline_tool.h"

#include "frontend/drawing/draw_context.h"
#include "frontend/drawing/module.h"
#include "frontend/drawing/polyline.h"

namespace corvane::drawing {

const gui::TResponseTable TPolylineTool::ResponseTable{
    &TStilo::ResponseTable,
    {gui::OnMouse(gui::Msg::LButtonDown, &TPolylineTool::EvLButtonDown),
     gui::OnMouse(gui::Msg::MouseMove, &TPolylineTool::EvMouseMove),
     gui::OnMouse(gui::Msg::LButtonUp, &TPolylineTool::EvLButtonUp),
     gui::OnMouse(gui::Msg::LButtonDblClk, &TPolylineTool::EvLButtonDblClk),
     gui::OnMouse(gui::Msg::RButtonDown, &TPolylineTool::EvRButtonDown)}};

TPolylineTool::TPolylineTool(int id, int group, TDrawContext2* window, gui::TModule* module)
    : TStilo(id, group, window, module) {}

TIntPolyline* TPolylineTool::GetShape() const {
  return NewView ? dynamic_cast<TIntPolyline*>(NewView->GetDocument()) : nullptr;
}

gui::TPoint TPolylineTool::World(const gui::TPoint& p) const { return Window->ScreenToWorld(p, true); }

gui::TPoint TPolylineTool::Screen(const gui::TPoint& world) const { return Window->WorldToScreen(world); }

void DrawInvertedLines(gui::TDC* dc, std::initializer_list<gui::TPoint> points) {
  if (!dc || points.size() == 0) return;
  const gui::TRop2 old = dc->SetROP2(gui::TRop2::Not);
  dc->MoveTo(*points.begin());
  for (auto p = points.begin() + 1; p != points.end(); ++p) dc->LineTo(*p);
  dc->SetROP2(old);
}

void TPolylineTool::DrawBand() { DrawInvertedLines(GetDC(), {Anchor, Current}); }

void TPolylineTool::EvLButtonDown(unsigned, const gui::TPoint& p) {
  if (!Window) return;
  const gui::TPoint world = World(p);
  switch (Stage) {
    case TStage::Idle:
      if (!CreateDocAndView(FindParentView(p), world)) return;
      if (TIntPolyline* line = GetShape()) line->SetUnderConstruction(true);
      Window->SetCapture();
      Window->SetCursor(GetDrawModule(), DrawRes::ConstructionCursor);
      Window->ClaimCurrentDC();
      Anchor = Screen(world);
      Current = Anchor;
      Stage = TStage::Pressed;
      break;
    case TStage::Waiting:
      Current = Screen(world);
      DrawBand();
      Stage = TStage::Dragging;
      break;
    case TStage::Pressed:
    case TStage::Dragging:
      break;
  }
}

void TPolylineTool::EvMouseMove(unsigned, const gui::TPoint& p) {
  if (Stage == TStage::Pressed) {
    Current = Screen(World(p));
    DrawBand();
    Stage = TStage::Dragging;
  } else if (Stage == TStage::Dragging) {
    const gui::TPoint before = Window->ScrollPosition();
    DrawBand();
    Window->AutoScroll();
    const gui::TPoint after = Window->ScrollPosition();
    // The anchor stays on the last point when the window scrolled.
    Anchor = {Anchor.x + before.x - after.x, Anchor.y + before.y - after.y};
    Current = Screen(World(p));
    DrawBand();
  }
}

void TPolylineTool::EvLButtonUp(unsigned, const gui::TPoint& p) {
  if (!Window || (Stage != TStage::Pressed && Stage != TStage::Dragging)) return;
  TIntPolyline* line = GetShape();
  if (!line) return;
  const gui::TPoint world = World(p);
  line->AddPoint(world);
  line->UpdateViews(0);
  Anchor = Screen(world);
  Stage = TStage::Waiting;
}

void TPolylineTool::EvLButtonDblClk(unsigned, const gui::TPoint&) {
  if (Stage == TStage::Waiting) EndConstruction();
}

void TPolylineTool::EvRButtonDown(unsigned, const gui::TPoint&) {
  TIntPolyline* line = GetShape();
  if (!line) return;
  Window->InvalidateView(NewView);
  gui::TPoint last;
  if (line->RemoveLastPoint(last) > 0) {
    Anchor = Current = Screen(last);
    line->UpdateViews(0);
    return;
  }
  // The last point is gone, and the line with it.
  NewView = nullptr;
  Window->SetFocusView(nullptr);
  delete line;
  EndConstruction();
}

void TPolylineTool::EndConstruction() {
  if (TIntPolyline* line = GetShape()) line->SetUnderConstruction(false);
  Window->ReleaseCapture();
  // The context was claimed when the line began.
  if (Stage != TStage::Idle) Window->FreeCurrentDC();
  SetCursor();
  NewView = nullptr;
  Stage = TStage::Idle;
}

}  // namespace corvane::drawing
