#include "frontend/resultview/result_box.h"

#include <algorithm>

#include "platform/outside/draw/drawing_status.h"
#include "platform/outside/misc/geometry.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/registry.h"
#include "frontend/resultview/canvas_status.h"
#include "frontend/resultview/legend.h"

namespace corvane::resultview {

namespace {
const pstream::ClassRegistration<TResultsConnection> ResultsConnectionClass("TResultsConnection");
// Ints that a stream holds are at least 4 bytes each.
constexpr std::size_t kCodeBytes = 4;
}  // namespace

TResultsConnection::TResultsConnection() = default;

TResultsConnection::TResultsConnection(pstream::StreamableInit init)
    : ovista::TCirraDoc(init), TMovableObject(init) {}

void TResultsConnection::Copy(const TResultsConnection& other) {
  TMovableObject::Copy(other);
  PointOnResult = other.PointOnResult;
}

int TResultsConnection::SetPointOnResult(const POINT* points, int count) {
  double best = 100000.0;
  int chosen = 0;
  for (int i = 0; i < count; ++i) {
    const double d = misc::Dist(points[i], GetRefPoint());
    if (d < best) {
      best = d;
      chosen = i;
    }
  }
  if (count > 0) PointOnResult = points[chosen];
  return chosen;
}

TRect TResultsConnection::Region() const {
  return misc::IncreaseRect(misc::RectOfPoints(GetRefPoint(), PointOnResult), 2);
}

void TResultsConnection::Draw(gui::TDC& dc, float zoom, POINT origin, draw::TDrawingStatus* status) {
  if (!Painting(status)) return;
  const gui::TPen previous = SetUpPen(dc, 1, 0);
  dc.MoveTo(gui::ToDevice(GetRefPoint(), zoom, origin));
  dc.LineTo(gui::ToDevice(PointOnResult, zoom, origin));
  DeletePen(dc, previous);
}

void TResultsConnection::DrawUpToFrame(gui::TDC& dc, float zoom, POINT origin, draw::TDrawingStatus* status,
                                       const TRect& frame) {
  if (!Painting(status)) return;
  const POINT from = GetRefPoint();
  const double dx = PointOnResult.x - from.x, dy = PointOnResult.y - from.y;
  // Where the line enters the frame, as a fraction of its length: the
  // latest of the four edges' entries, when it enters at all.
  const double steps[4] = {-dx, dx, -dy, dy};
  const double room[4] = {static_cast<double>(from.x - frame.left), static_cast<double>(frame.right - from.x),
                          static_cast<double>(from.y - frame.top), static_cast<double>(frame.bottom - from.y)};
  double enter = 0.0, leave = 1.0;
  bool meets = true;
  for (int i = 0; i < 4 && meets; ++i) {
    if (steps[i] == 0.0) {
      meets = room[i] >= 0.0;
    } else if (steps[i] < 0.0) {
      enter = std::max(enter, room[i] / steps[i]);
    } else {
      leave = std::min(leave, room[i] / steps[i]);
    }
  }
  const bool inside = std::ranges::all_of(room, [](double r) { return r >= 0.0; });
  const double end = !inside && meets && enter <= leave ? enter : 1.0;
  const auto device = [zoom](double v, int o) { return gui::RoundHalfAway(static_cast<float>(v) * zoom) - o; };
  const gui::TPen previous = SetUpPen(dc, 1, 0);
  dc.MoveTo(gui::ToDevice(from, zoom, origin));
  dc.LineTo({device(from.x + end * dx, origin.x), device(from.y + end * dy, origin.y)});
  DeletePen(dc, previous);
}

void TResultsConnection::Streamer::Write(pstream::opstream& os) const {
  pstream::writeBase<TMovableObject>(os, GetObject());
  os.writePoint(GetObject().PointOnResult);
}

void TResultsConnection::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  pstream::readBase<TMovableObject>(is, GetObject());
  GetObject().PointOnResult = is.readPoint();
}

TShowAResult::TShowAResult(ovista::TCirraDoc* parent, int number, int resultCount, TLegend* legend)
    : TMovableObject(parent, number), Legend(legend), Shown(resultCount > 0 ? resultCount : 0) {
  Connector.SetNumber(number);
}

TShowAResult::TShowAResult(pstream::StreamableInit init)
    : ovista::TCirraDoc(init), TMovableObject(init), Connector(init) {}

void TShowAResult::Copy(const TShowAResult& other) {
  TMovableObject::Copy(other);
  Visible = other.Visible;
  ExtentX = other.ExtentX;
  ExtentY = other.ExtentY;
  Connector.Copy(other.Connector);
  Shown = other.Shown;
  Result = nullptr;
}

void TShowAResult::Hide() {
  if (!Visible) return;
  Visible = false;
  Deselect();
  DeregistrateResults();
  SetDirty();
}

void TShowAResult::Show() {
  if (Visible) return;
  Visible = true;
  RegistrateResults();
  SetDirty();
}

void TShowAResult::SetRefPoint(POINT point) {
  TMovableObject::SetRefPoint(point);
  SetResultsConnection();
}

void TShowAResult::Move(POINT offset) {
  TMovableObject::Move(offset);
  SetResultsConnection();
}

draw::COLORREF TShowAResult::ValueColor(const draw::TDrawingStatus* status) const {
  return ResultsOutOfDate(status) ? gui::TColor::Gray : GetPenColor();
}

void TShowAResult::SetResultsConnection() {
  const POINT r = GetRefPoint();
  const POINT candidates[] = {r + POINT{-ExtentX, 0}, r + POINT{ExtentX, 0}, r + POINT{0, -ExtentY},
                              r + POINT{0, ExtentY}};
  Connector.SetPointOnResult(candidates, 4);
}

TRect TShowAResult::Frame() const {
  const POINT r = GetRefPoint();
  return {r.x - ExtentX - 2, r.y - ExtentY - 2, r.x + ExtentX + 2, r.y + ExtentY + 2};
}

TRect TShowAResult::Region() const { return misc::UnionRect(Frame(), Connector.Region()); }

bool TShowAResult::IsThatYou(POINT point, draw::TDrawingStatus* status) {
  return Visible && ResultsShown(status) && misc::PtInRect(Frame(), point);
}

bool TShowAResult::Select(draw::TDrawingStatus* status) {
  // A hidden box is not on the diagram to be selected.
  if (!Visible || !ResultsShown(status)) return false;
  return TMovableObject::Select(status);
}

void TShowAResult::RegistrateResults() {
  if (!Legend) return;
  for (const int code : Shown)
    if (code != -1) Legend->RegistrateShownResult(code);
}

void TShowAResult::DeregistrateResults() {
  if (!Legend) return;
  for (const int code : Shown)
    if (code != -1) Legend->DeregistrateShownResult(code);
}

void TShowAResult::Streamer::Write(pstream::opstream& os) const {
  const TShowAResult& box = GetObject();
  pstream::writeBase<TMovableObject>(os, box);
  os.writeBool(box.Visible);
  pstream::writeRef(os, box.Connector);
  os.writeInt32(static_cast<std::int32_t>(box.Shown.size()));
  for (const int code : box.Shown) os.writeInt32(code);
}

void TShowAResult::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TShowAResult& box = GetObject();
  pstream::readBase<TMovableObject>(is, box);
  box.Visible = is.readBool();
  pstream::readRef(is, box.Connector);
  box.Shown.clear();
  const std::int32_t count = is.readInt32();
  if (count <= 0 || !is.good()) return;
  // The count is checked against what the stream still holds before any
  // room is made for it.
  const std::uint32_t n = is.checkCount(static_cast<std::uint64_t>(count), kCodeBytes);
  for (std::uint32_t i = 0; i < n && is.good(); ++i) box.Shown.push_back(is.readInt32());
}

}  // namespace corvane::resultview
