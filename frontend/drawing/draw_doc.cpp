#include "frontend/drawing/draw_doc.h"

#include <cmath>

#include "frontend/drawing/draw_context.h"
#include "frontend/drawing/module.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"

namespace corvane::drawing {

std::int32_t SizeCoordinate(std::int32_t c, std::int32_t fromOrigin, float factor, std::int32_t toOrigin) {
  const long double scaled = static_cast<long double>(c - fromOrigin) * factor + 0.5L;
  return static_cast<std::int32_t>(std::trunc(scaled)) + toOrigin;
}

gui::TPoint SizePoint(const gui::TPoint& p, const TSizingData& s) {
  return {SizeCoordinate(p.x, s.From.left, s.XFactor, s.To.left),
          SizeCoordinate(p.y, s.From.top, s.YFactor, s.To.top)};
}

TDrawDoc::TDrawDoc() = default;

TDrawDoc::TDrawDoc(ovista::TCirraDoc* parent) : ovista::TCirraDoc(parent, 0) {}

TDrawDoc::TDrawDoc(pstream::StreamableInit init) : ovista::TCirraDoc(init) {
  // Ovista's menu of a document read from a stream.
  SetDocMenu(1092, nullptr);
}

void TDrawDoc::SetFirstPoint(const gui::TPoint& p) {
  Extent = {p.x, p.y, p.x, p.y};
  for (ovista::TCirraDoc* child : Children()) {
    if (auto* shape = dynamic_cast<TDrawDoc*>(child)) shape->Move(p);
  }
}

void TDrawDoc::Move(const gui::TPoint& d) {
  Extent = {Extent.left + d.x, Extent.top + d.y, Extent.right + d.x, Extent.bottom + d.y};
  UpdateNotify(ShapeMovedHint);
}

void TDrawDoc::Size(const TSizingData& s) {
  if (!std::isfinite(s.XFactor) || !std::isfinite(s.YFactor)) return;
  const gui::TPoint bottomRight = SizePoint({Extent.right, Extent.bottom}, s);
  const gui::TPoint topLeft = SizePoint({Extent.left, Extent.top}, s);
  Extent = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  UpdateNotify(ShapeMovedHint);
}

ovista::TCirraView* TDrawDoc::CreateView(const ovista::TCreateViewInfo&) { return nullptr; }

void TDrawDoc::Streamer::Write(pstream::opstream& os) const {
  const TDrawDoc& doc = GetObject();
  pstream::writeVirtualBase<ovista::TCirraDoc>(os, doc);
  os.writeWord32(doc.Color);
  os.writeRect(doc.Extent);
}

void TDrawDoc::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TDrawDoc& doc = GetObject();
  pstream::readVirtualBase<ovista::TCirraDoc>(is, doc);
  doc.Color = is.readWord32();
  doc.Extent = is.readRect();
}

const gui::TResponseTable TDrawView::ResponseTable{
    &gui::TEventHandler::ResponseTable, {gui::OnMessage(DrawMsg::RButtonDown, &TDrawView::EvRButtonDown)}};

TDrawView::TDrawView(TDrawDoc* shape, const ovista::TCreateViewInfo& info)
    : ovista::TViewInWindow(*shape, ovista::ViewKind::InDrawingWindow, info.Creator, shape->Extent) {
  const auto* parent = dynamic_cast<const ovista::TViewInWindow*>(ParentView());
  TDrawContext2* window = GetViewWindow();
  if (window && parent && parent->IsSelected()) window->Select(this);
}

TDrawDoc& TDrawView::Shape() const { return dynamic_cast<TDrawDoc&>(*GetDocument()); }

void TDrawView::IsChanged(int hint) {
  if (hint == ShapeMovedHint && GetDocument()) SetViewArea(Shape().Extent);
}

bool TDrawView::IsThatYou(const gui::TPoint& p) const {
  const gui::TRect& a = GetViewArea();
  return a.left <= p.x && p.x < a.right && a.top <= p.y && p.y < a.bottom;
}

void TDrawView::MouseMove(std::uint32_t, const gui::TPoint&) {}

void TDrawView::ScaleChange(gui::TDC&, float) {}

TDrawContext2* TDrawView::GetViewWindow() const { return dynamic_cast<TDrawContext2*>(Window()); }

void TDrawView::Draw(gui::TDC& dc, float scale, const gui::TRect&) { Draw(dc, scale); }

void TDrawView::Move(const gui::TPoint& d) { Shape().Move(d); }

void TDrawView::Size(const TSizingData& s) { Shape().Size(s); }

long TDrawView::EvRButtonDown(gui::TParam1, gui::TParam2 point) {
  ShowMenu({gui::PointX(point), gui::PointY(point)});
  return 1;
}

}  // namespace corvane::drawing
