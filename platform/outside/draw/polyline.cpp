/*
 * Keeps polyline points in diagram units and derives the hit region from them: the constructor,
 * AddPoint and Rescale rebuild it as the points' box widened by the hit distance, while Move and
 * SetRefPoint shift the points along with the base part. Hit tests project the point onto each
 * segment; TPGon adds the closing side and a winding-rule inside test. Drawing maps the points to
 * device coordinates under the object's pen and restores the previous pen. The streamers write the
 * movable-object part, then a point count, then the points.
 */
#include "platform/outside/draw/polyline.h"

#include <cmath>

#include "platform/outside/draw/drawing_status.h"
#include "platform/gui/region.h"
#include "platform/pstream/registry.h"

namespace corvane::draw {

namespace {
// Registered names let the stream recreate each class by name when reading.
const pstream::ClassRegistration<TPLine> PLineClass("TPLine");
const pstream::ClassRegistration<TPGon> PGonClass("TPGon");

// A hit needs the foot of the perpendicular closer than HitDistance and lying between the ends.
// For a = (0, 0), b = (10, 0) and p = (5, 2), the foot is (5, 0), the distance 2 and the product
// -25, so it hits. For p = (12, 0), the product is 24 and this segment misses.
bool NearSegment(misc::TFloatPoint p, misc::TFloatPoint a, misc::TFloatPoint b) {
  const misc::TFloatPoint foot = misc::ProjectionOnLine(p, a, b);
  return (p - foot).Length() < TPLine::HitDistance && (foot - a) * (foot - b) <= 0.0f;
}
}  // namespace

TPLine::TPLine(ovista::TCirraDoc* document, POINT point, int number)
    : ovista::TCirraDoc(document, 0), TMovableObject(document, point, number), PointList{point} {
  UpdateRegion();
}

TPLine::TPLine(pstream::StreamableInit init) : ovista::TCirraDoc(init), TMovableObject(init) {}

void TPLine::Copy(const TPLine& other) {
  TMovableObject::Copy(other);
  PointList = other.PointList;
}

bool TPLine::Edit(gui::TWindow*, POINT point, TDrawingStatus* status) {
  // With no status, or once drawing has ended (idle flag set), a click is not consumed.
  if (!status || status->IdleFlag) return false;
  AddPoint(point);
  return true;
}

bool TPLine::Activate(gui::TWindow*, POINT, TDrawingStatus* status) {
  if (!status || status->IdleFlag) return false;
  // Setting the idle flag ends the drawing, so later Edit calls return false.
  status->IdleFlag = true;
  return true;
}

void TPLine::AddPoint(POINT point) {
  PointList.push_back(point);
  UpdateRegion();
}

// Expressed as a Move by the difference, so every point follows the reference point.
void TPLine::SetRefPoint(POINT point) { Move(point - GetRefPoint()); }

void TPLine::Move(POINT offset) {
  // The shape does not change, so the region is not rebuilt; the tests show the base Move carrying
  // it along.
  TMovableObject::Move(offset);
  for (POINT& p : PointList) p += offset;
}

void TPLine::Rescale(POINT origin, double factor) {
  TMovableObject::Rescale(origin, factor);
  for (POINT& p : PointList) {
    const POINT offset = p - origin;
    // Each offset from the origin is scaled and rounded with lround, which rounds halves away from
    // zero. For example, (10, 5) by factor 2 becomes (20, 10), and an offset of 3 by factor 0.5
    // gives 1.5, which becomes 2.
    p = origin + POINT{static_cast<std::int32_t>(std::lround(offset.x * factor)),
                       static_cast<std::int32_t>(std::lround(offset.y * factor))};
  }
  // Rebuilt from the scaled points, so the margin stays HitDistance wide at every scale.
  UpdateRegion();
}

void TPLine::UpdateRegion() {
  const int margin = static_cast<int>(std::ceil(HitDistance));
  const TRect around = misc::IncreaseRect(misc::RectOfPoints(PointList), margin);
  // The right and bottom edges get +1. For points (3, -2) and (13, 3), the box is (3, -2, 13, 3),
  // the margin 3 widens it to (0, -5, 16, 6), and the region becomes (0, -5, 17, 7).
  SetRegion(around.left, around.top, around.right + 1, around.bottom + 1);
}

bool TPLine::NearOutline(POINT point, bool closed) const {
  if (PointList.empty()) return false;
  const misc::TFloatPoint p(point);
  // A lone point has no segment, so the distance to the point itself decides.
  if (PointList.size() == 1) return misc::Dist(point, PointList.front()) < HitDistance;
  for (std::size_t i = 1; i < PointList.size(); ++i) {
    if (NearSegment(p, misc::TFloatPoint(PointList[i - 1]), misc::TFloatPoint(PointList[i]))) return true;
  }
  // The side from the last point back to the first counts only for a closed outline.
  return closed && NearSegment(p, misc::TFloatPoint(PointList.back()), misc::TFloatPoint(PointList.front()));
}

bool TPLine::IsThatYou(POINT point, TDrawingStatus*) { return NearOutline(point, false); }

std::vector<POINT> TPLine::DevicePoints(float scale, POINT origin) const {
  std::vector<POINT> device;
  device.reserve(PointList.size());
  for (const POINT& p : PointList) device.push_back(gui::ToDevice(p, scale, origin));
  return device;
}

void TPLine::Draw(gui::TDC& dc, float scale, POINT origin, TDrawingStatus* status) {
  if (status && !status->Painting) return;
  const gui::TPen previous = SetUpPen(dc, 1, 0);
  dc.Polyline(DevicePoints(scale, origin));
  DeletePen(dc, previous);
}

void TPLine::Streamer::Write(pstream::opstream& os) const {
  const TPLine& line = GetObject();
  pstream::writeBase<TMovableObject>(os, line);
  os.writeWord32(static_cast<std::uint32_t>(line.PointList.size()));
  for (const POINT& p : line.PointList) os.writePoint(p);
}

void TPLine::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TPLine& line = GetObject();
  pstream::readBase<TMovableObject>(is, line);
  // readCount fails the stream for a count the remaining bytes cannot hold, and the loop also
  // stops as soon as the stream goes bad.
  const std::uint32_t count = is.readCount(8);
  line.PointList.clear();
  line.PointList.reserve(count);
  for (std::uint32_t i = 0; i < count && is.good(); ++i) line.PointList.push_back(is.readPoint());
}

TPGon::TPGon(ovista::TCirraDoc* document, POINT point, int number)
    : ovista::TCirraDoc(document, 0), TPLine(document, point, number) {}

TPGon::TPGon(pstream::StreamableInit init) : ovista::TCirraDoc(init), TPLine(init) {}

bool TPGon::IsThatYou(POINT point, TDrawingStatus*) {
  if (NearOutline(point, true)) return true;
  // With two points or fewer there is no area, so only the outline test applies.
  return Points().size() > 2 && gui::TRegion(Points(), gui::TFillMode::Winding).Contains(point);
}

void TPGon::Draw(gui::TDC& dc, float scale, POINT origin, TDrawingStatus* status) {
  if (status && !status->Painting) return;
  const gui::TPen previous = SetUpPen(dc, 1, 0);
  // The null brush keeps the polygon unfilled; the previous brush is selected again after drawing.
  const gui::TBrush brush = dc.SelectObject(gui::TBrush::NullBrush());
  dc.Polygon(DevicePoints(scale, origin));
  dc.SelectObject(brush);
  DeletePen(dc, previous);
}

void TPGon::Streamer::Write(pstream::opstream& os) const { pstream::writeBase<TPLine>(os, GetObject()); }

void TPGon::Streamer::Read(pstream::ipstream& is, std::uint32_t) { pstream::readBase<TPLine>(is, GetObject()); }

}  // namespace corvane::draw
