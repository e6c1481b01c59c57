/*
 * Implements the line shapes. TPolyline holds the pen width and style, the properties dialog and
 * its own stream part. TIntPolyline keeps a vector of integer points, and TFloatPolyline keeps a
 * float point list. Both move and size their points together with the extent, and both update the
 * points before the TDrawDoc call so that the views see the new points. Each streamer writes its
 * base part first and then its own data, and reads them back in the same order.
 */
#include "frontend/drawing/polyline.h"

#include <cmath>
#include <memory>

#include "frontend/drawing/line_dialog.h"
#include "frontend/drawing/module.h"
#include "frontend/drawing/polyline_view.h"
#include "platform/gui/interaction.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"

namespace corvane::drawing {

// A NaN or infinite factor in either direction makes the step unusable.
bool IsFiniteStep(const TSizingData& s) { return std::isfinite(s.XFactor) && std::isfinite(s.YFactor); }

// ---- The common part -------------------------------------------------------

TPolyline::TPolyline(pstream::StreamableInit init) : ovista::TCirraDoc(init), TDrawDoc(init) {}

// Only the property dialog kind gets a view; every other kind gets null.
ovista::TCirraView* TPolyline::CreateView(const ovista::TCreateViewInfo& info) {
  if (info.Kind != ovista::ViewKind::PropertyDialog) return nullptr;
  return new TLinePropDlg(this, info, DrawRes::LineDialog);
}

// The view is owned here and destroyed when this returns. A null view or one that is not a dialog
// does nothing. Only OK marks the shape dirty and updates its views.
void TPolyline::CmActivate(gui::TWindow* window) {
  const ovista::TCreateViewInfo info{ovista::ViewKind::PropertyDialog, 0, nullptr, window};
  std::unique_ptr<ovista::TCirraView> view(CreateView(info));
  auto* dialog = dynamic_cast<gui::TDialog*>(view.get());
  if (!dialog) return;
  if (dialog->Execute() == gui::IdOk) {
    SetDirty();
    UpdateViews(0);
  }
}

// The Activate command has no window to give, so it runs the dialog with a null window.
const gui::TResponseTable TPolyline::ResponseTable{
    &gui::TEventHandler::ResponseTable, {gui::OnCommand(DrawCmd::Activate, &TPolyline::CmActivateCommand)}};

// The drawing part is a virtual base, so it goes through the virtual-base writer. Width and style
// are cast to unsigned for the word writer, and Read takes them back as signed 32-bit values.
void TPolyline::Streamer::Write(pstream::opstream& os) const {
  const TPolyline& line = GetObject();
  pstream::writeVirtualBase<TDrawDoc>(os, line);
  os.writeWord32(static_cast<std::uint32_t>(line.Width));
  os.writeWord32(static_cast<std::uint32_t>(line.Style));
}

void TPolyline::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TPolyline& line = GetObject();
  // The shape is marked finished before its parts are read, so a read that fails partway still
  // leaves it finished.
  line.SetUnderConstruction(false);
  pstream::readVirtualBase<TDrawDoc>(is, line);
  line.Width = is.readInt32();
  line.Style = is.readInt32();
}

// ---- Integer polylines -----------------------------------------------------

TIntPolyline::TIntPolyline(ovista::TCirraDoc* parent) : ovista::TCirraDoc(parent, 0), TDrawDoc(parent) {}

TIntPolyline::TIntPolyline(pstream::StreamableInit init)
    : ovista::TCirraDoc(init), TDrawDoc(init), TPolyline(init) {}

void TIntPolyline::SetFirstPoint(const gui::TPoint& p) { AddPoint(p); }

// Each appended point sends its own hint, so a tool that adds points one at a time updates the
// views at every step.
void TIntPolyline::AddPoint(const gui::TPoint& p) {
  PointList.push_back(p);
  UpdateNotify(LinePointsHint);
}

// Example: for points a, b, c this removes c, sets `last` to b and returns 2. For a lone a it
// returns 0, sends the hint and leaves `last` untouched. For no points it returns 0 without a
// hint.
int TIntPolyline::RemoveLastPoint(gui::TPoint& last) {
  if (PointList.empty()) return 0;
  PointList.pop_back();
  if (!PointList.empty()) last = PointList.back();
  UpdateNotify(LinePointsHint);
  return static_cast<int>(PointList.size());
}

// The points go first: the views recompute their area from them as soon as
// the extent's move tells them.
void TIntPolyline::Move(const gui::TPoint& d) {
  for (gui::TPoint& p : PointList) p = {p.x + d.x, p.y + d.y};
  TDrawDoc::Move(d);
}

void TIntPolyline::Size(const TSizingData& s) {
  // The extent refuses a step without finite factors; the points must stay
  // with it.
  if (!IsFiniteStep(s)) return;
  for (gui::TPoint& p : PointList) p = SizePoint(p, s);
  TDrawDoc::Size(s);
}

// Every kind except the drawing window kind goes to the base, so of the rest only the property
// dialog kind gets a view.
ovista::TCirraView* TIntPolyline::CreateView(const ovista::TCreateViewInfo& info) {
  if (info.Kind == ovista::ViewKind::InDrawingWindow) return new TIntPolylineView(this, info);
  return TPolyline::CreateView(info);
}

void TIntPolyline::Streamer::Write(pstream::opstream& os) const {
  const TIntPolyline& line = GetObject();
  pstream::writeBase<TPolyline>(os, line);
  // The point count is written as a 32-bit word ahead of the points, which is the layout Read
  // expects.
  os.writeWord32(static_cast<std::uint32_t>(line.PointList.size()));
  for (const gui::TPoint& p : line.PointList) os.writePoint(p);
}

void TIntPolyline::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TIntPolyline& line = GetObject();
  pstream::readBase<TPolyline>(is, line);
  // A count the rest of the stream cannot hold fails the stream.
  const std::uint32_t count = is.readCount(8);
  // The loop stops once the stream goes bad and does not keep reading up to the full count.
  for (std::uint32_t i = 0; i < count && is.good(); ++i) line.PointList.push_back(is.readPoint());
}

// ---- Float polylines -------------------------------------------------------

TFloatPolyline::TFloatPolyline(ovista::TCirraDoc* parent) : ovista::TCirraDoc(parent, 0), TDrawDoc(parent) {}

TFloatPolyline::TFloatPolyline(pstream::StreamableInit init)
    : ovista::TCirraDoc(init), TDrawDoc(init), TPolyline(init) {}

// Each point is shifted by the integer offset turned into floats, and the extent follows, in the
// same order as for integer polylines.
void TFloatPolyline::Move(const gui::TPoint& d) {
  const misc::TFloatPoint by{static_cast<float>(d.x), static_cast<float>(d.y)};
  misc::TFloatPointList moved;
  for (const misc::TFloatPoint& p : Points) moved.Add(p + by);
  Points = std::move(moved);
  TDrawDoc::Move(d);
}

void TFloatPolyline::Size(const TSizingData& s) {
  if (!IsFiniteStep(s)) return;
  // Example: with From.left 10, To.left 20 and XFactor 2, x = 15 maps to (15 - 10) * 2 + 20 = 30.
  // The result stays a float.
  const auto map = [](float c, std::int32_t from, float factor, std::int32_t to) {
    return (c - static_cast<float>(from)) * factor + static_cast<float>(to);
  };
  misc::TFloatPointList sized;
  for (const misc::TFloatPoint& p : Points) {
    sized.Add({map(p.x, s.From.left, s.XFactor, s.To.left), map(p.y, s.From.top, s.YFactor, s.To.top)});
  }
  Points = std::move(sized);
  TDrawDoc::Size(s);
}

void TFloatPolyline::Streamer::Write(pstream::opstream& os) const {
  const TFloatPolyline& line = GetObject();
  pstream::writeBase<TPolyline>(os, line);
  // The float point list writes and reads its own layout.
  line.Points.Write(os);
}

void TFloatPolyline::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TFloatPolyline& line = GetObject();
  pstream::readBase<TPolyline>(is, line);
  line.Points.Read(is);
}

}  // namespace corvane::drawing
