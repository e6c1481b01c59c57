#include "frontend/drawing/rectangle.h"

#include "frontend/drawing/draw_context.h"
#include "frontend/drawing/module.h"
#include "frontend/drawing/polyline_tool.h"
#include "platform/outside/misc/geometry.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"

namespace corvane::drawing {

// ---- Shape -----------------------------------------------------------------

TRectangle::TRectangle(ovista::TCirraDoc* parent) : ovista::TCirraDoc(parent, 0), TDrawDoc(parent) {}

TRectangle::TRectangle(pstream::StreamableInit init) : ovista::TCirraDoc(init), TDrawDoc(init), TPolyline(init) {}

void TRectangle::SetFirstPoint(const gui::TPoint& p) {
  First = p;
  UpdateNotify(LinePointsHint);
}

void TRectangle::SetSecondPoint(const gui::TPoint& p) {
  Second = p;
  UpdateNotify(LinePointsHint);
}

// The corners go first: the views take their new area from them as soon as
// the extent's move tells them.
void TRectangle::Move(const gui::TPoint& d) {
  First = {First.x + d.x, First.y + d.y};
  Second = {Second.x + d.x, Second.y + d.y};
  TDrawDoc::Move(d);
}

void TRectangle::Size(const TSizingData& s) {
  if (!IsFiniteStep(s)) return;
  First = SizePoint(First, s);
  Second = SizePoint(Second, s);
  TDrawDoc::Size(s);
}

ovista::TCirraView* TRectangle::CreateView(const ovista::TCreateViewInfo& info) {
  if (info.Kind == ovista::ViewKind::InDrawingWindow) return new TRectangleView(this, info);
  return TPolyline::CreateView(info);
}

void TRectangle::Streamer::Write(pstream::opstream& os) const {
  const TRectangle& r = GetObject();
  pstream::writeBase<TPolyline>(os, r);
  os.writePoint(r.First);
  os.writePoint(r.Second);
}

void TRectangle::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TRectangle& r = GetObject();
  pstream::readBase<TPolyline>(is, r);
  r.First = is.readPoint();
  r.Second = is.readPoint();
}

// ---- View ------------------------------------------------------------------

TRectangleView::TRectangleView(TRectangle* shape, const ovista::TCreateViewInfo& info) : TLineShapeView(shape, info) {
  SetViewArea(ComputeArea());
}

gui::TRect TRectangleView::ComputeArea() const {
  const auto* r = dynamic_cast<const TRectangle*>(GetDocument());
  if (!r) return {};
  return LineArea(misc::RectOfPoints(r->GetFirstPoint(), r->GetSecondPoint()), r->Width);
}

void TRectangleView::Draw(gui::TDC& dc, float scale) {
  const auto* r = dynamic_cast<const TRectangle*>(GetDocument());
  if (!r) return;
  const gui::COLORREF color = IsSelected() ? gui::TColor::LtRed : r->Color;
  const gui::TPen old = dc.SelectObject(gui::TPen{color, gui::RoundHalfAway(static_cast<float>(r->Width) * scale),
                                                  static_cast<gui::TPenStyle>(r->Style)});
  const auto device = [scale](const gui::TPoint& p) {
    return gui::TPoint{gui::RoundHalfAway(p.x * scale), gui::RoundHalfAway(p.y * scale)};
  };
  const gui::TPoint p1 = device(r->GetFirstPoint());
  const gui::TPoint p2 = device(r->GetSecondPoint());
  dc.MoveTo(p1);
  dc.LineTo({p1.x, p2.y});
  dc.LineTo(p2);
  dc.LineTo({p2.x, p1.y});
  dc.LineTo(p1);
  dc.SelectObject(old);
}

bool TRectangleView::IsThatYou(const gui::TPoint& p) const {
  const auto* r = dynamic_cast<const TRectangle*>(GetDocument());
  if (!r) return false;
  const double t = r->Width + 5.0;
  const gui::TPoint& a = r->GetFirstPoint();
  const gui::TPoint& b = r->GetSecondPoint();
  const gui::TPoint c[] = {{a.x, a.y}, {a.x, b.y}, {b.x, b.y}, {b.x, a.y}};
  return NearSegment(p, c[0], c[3], t) || NearSegment(p, c[3], c[2], t) || NearSegment(p, c[2], c[1], t) ||
         NearSegment(p, c[1], c[0], t);
}

// ---- Tool ------------------------------------------------------------------

const gui::TResponseTable TRectangleTool::ResponseTable{
    &TStilo::ResponseTable,
    {gui::OnMouse(gui::Msg::LButtonDown, &TRectangleTool::EvLButtonDown),
     gui::OnMouse(gui::Msg::MouseMove, &TRectangleTool::EvMouseMove),
     gui::OnMouse(gui::Msg::LButtonUp, &TRectangleTool::EvLButtonUp)}};

TRectangleTool::TRectangleTool(int id, int group, TDrawContext2* window, gui::TModule* module)
    : TStilo(id, group, window, module) {}

TRectangle* TRectangleTool::GetShape() const {
  return NewView ? dynamic_cast<TRectangle*>(NewView->GetDocument()) : nullptr;
}

void TRectangleTool::DrawBand() {
  DrawInvertedLines(GetDC(), {Anchor, {Anchor.x, Current.y}, Current, {Current.x, Anchor.y}, Anchor});
}

void TRectangleTool::EvLButtonDown(unsigned, const gui::TPoint& p) {
  if (!Window || State != 0) return;
  const gui::TPoint world = Window->ScreenToWorld(p, true);
  if (!NewView) {
    if (!CreateDocAndView(FindParentView(p), world)) return;
    Window->SetCapture();
    Window->ClaimCurrentDC();
    Anchor = Window->WorldToScreen(world);
  }
  Current = Window->WorldToScreen(world);
  DrawBand();
  State = 1;
}

void TRectangleTool::EvMouseMove(unsigned keys, const gui::TPoint& p) {
  TStilo::EvMouseMove(keys, p);
  if (!NewView || !(keys & gui::MouseKey::LButton)) return;
  const gui::TPoint before = Window->ScrollPosition();
  DrawBand();
  Window->AutoScroll();
  const gui::TPoint after = Window->ScrollPosition();
  Anchor = {Anchor.x + before.x - after.x, Anchor.y + before.y - after.y};
  Current = Window->WorldToScreen(Window->ScreenToWorld(p, true));
  DrawBand();
}

void TRectangleTool::EvLButtonUp(unsigned, const gui::TPoint& p) {
  TRectangle* shape = GetShape();
  if (shape && State == 1) {
    const gui::TPoint world = Window->ScreenToWorld(p, true);
    shape->SetSecondPoint(world);
    shape->UpdateViews(0);
    Anchor = Window->WorldToScreen(world);
    EndConstruction();
  }
  State = 0;
}

void TRectangleTool::EndConstruction() {
  Window->ReleaseCapture();
  Window->FreeCurrentDC();
  SetCursor();
  NewView = nullptr;
}

}  // namespace corvane::drawing
