/*
 * Implements the common behaviour of every diagram object on top of its document node. The region
 * rectangle is carried along whenever the reference point moves, is placed or is rescaled, so hit
 * tests and the selection frame follow the object. Equality and ordering look only at kind and
 * number. Drawing code brackets its figures with SetUpPen and DeletePen, and DrawRegion does the
 * same for the selection frame. The streamer writes and reads the base fields in one fixed order,
 * with the document part written as a virtual base.
 */
#include "platform/outside/draw/movable_object.h"

#include <cmath>
#include <tuple>

#include "platform/outside/draw/object_set.h"

namespace corvane::draw {

// TCirraDoc is a virtual base, so only the most-derived class's initializer of it runs. A concrete
// object such as the test box names TCirraDoc(parent, 0) itself.
TMovableObject::TMovableObject(ovista::TCirraDoc* parent, POINT refPoint, int number)
    : ovista::TCirraDoc(parent, 0), RefPoint(refPoint), Number(number) {}

TMovableObject::TMovableObject(ovista::TCirraDoc* parent, int number) : ovista::TCirraDoc(parent, 0), Number(number) {}

TMovableObject::TMovableObject() = default;

TMovableObject::TMovableObject(pstream::StreamableInit) : ovista::TCirraDoc(pstream::streamableInit) {}

// The document part is default-constructed, so the copy has no parent whatever the source's was.
// Copy then takes over the drawing state.
TMovableObject::TMovableObject(const TMovableObject& other) : ovista::TCirraDoc() { Copy(other); }

// Selected is left out on purpose: a copy starts unselected even when its source is selected.
void TMovableObject::Copy(const TMovableObject& other) {
  RefPoint = other.RefPoint;
  Number = other.Number;
  Tag = other.Tag;
  RegionRect = other.RegionRect;
  Order = other.Order;
  BaseColor = other.BaseColor;
  PenColor = other.PenColor;
}

// Each view of the document receives InvalidateHint through its IsChanged handler.
void TMovableObject::Invalidate() { UpdateNotify(InvalidateHint); }

// With 0 as the ownership argument the set never deletes the object. Detaching with 0 likewise
// leaves the object alive.
void TMovableObject::RegistrateOn(TMOSet& set) { set.Add(this, 0); }

void TMovableObject::DeRegistrateFrom(TMOSet& set) { set.Detach(this, 0); }

bool TMovableObject::Select(TDrawingStatus*) {
  Selected = true;
  return true;
}

void TMovableObject::SetRegion(int left, int top, int right, int bottom) { RegionRect = {left, top, right, bottom}; }

// A 1-pixel dotted pen and a null brush give an unfilled outline. The brush and then the pen are
// put back, in the reverse order of selection. Region (90,45,110,55) at scale 1 and origin (0,0)
// draws exactly that rectangle.
void TMovableObject::DrawRegion(gui::TDC& dc, float scale, POINT origin) {
  const TRect r = Region();
  const gui::TPen previous = SetUpPen(dc, 1, static_cast<int>(gui::TPenStyle::Dot));
  const gui::TBrush brush = dc.SelectObject(gui::TBrush::NullBrush());
  dc.Rectangle({gui::ToDevice(r.left, scale, origin.x), gui::ToDevice(r.top, scale, origin.y),
                gui::ToDevice(r.right, scale, origin.x), gui::ToDevice(r.bottom, scale, origin.y)});
  dc.SelectObject(brush);
  DeletePen(dc, previous);
}

// The right and bottom edges lie outside: for region (-10,-5,10,5), (9,4) hits and (10,0) misses.
bool TMovableObject::IsThatYou(POINT point, TDrawingStatus*) { return misc::PtInRect(Region(), point); }

bool TMovableObject::Edit(gui::TWindow*, POINT, TDrawingStatus*) { return false; }

bool TMovableObject::Activate(gui::TWindow*, POINT, TDrawingStatus*) { return false; }

void TMovableObject::SetRefPoint(POINT point) {
  // The offset is taken before RefPoint changes. From (105,40) to (0,0) the offset is (-105,-40),
  // so (95,35,115,45) becomes (-10,-5,10,5).
  RegionRect = misc::OffsetRect(RegionRect, point - RefPoint);
  RefPoint = point;
}

void TMovableObject::Move(POINT offset) {
  RefPoint += offset;
  RegionRect = misc::OffsetRect(RegionRect, offset);
}

void TMovableObject::Rescale(POINT origin, double factor) {
  const auto scaled = [factor](std::int32_t offset) {
    // Rounding is half away from zero: -1.25 gives -1 and 2.5 gives 3.
    return static_cast<std::int32_t>(std::lround(offset * factor));
  };
  // Example: ref (0,0) about (10,10) by 1.5 gives offset (-10,-10), scaled to (-15,-15), so the
  // new point is (-5,-5). The region moves by (-5,-5) and keeps its size.
  const POINT offset = RefPoint - origin;
  const POINT to = origin + POINT{scaled(offset.x), scaled(offset.y)};
  RegionRect = misc::OffsetRect(RegionRect, to - RefPoint);
  RefPoint = to;
}

bool TMovableObject::operator==(const TMovableObject& other) const {
  // The position and colours are ignored, so two objects at different places with the same kind
  // and number compare equal.
  return ObjectKind() == other.ObjectKind() && GetNumber() == other.GetNumber();
}

bool TMovableObject::operator<(const TMovableObject& other) const {
  // This is a lexicographic comparison: kind 2 number 9 sorts before kind 4 number 1.
  return std::tuple(ObjectKind(), GetNumber()) < std::tuple(other.ObjectKind(), other.GetNumber());
}

void TMovableObject::printOn(std::ostream& os) const {
  os << "object of kind " << ObjectKind() << " number " << GetNumber() << " at (" << RefPoint.x << ", " << RefPoint.y
     << ")";
}

gui::TPen TMovableObject::SetUpPen(gui::TDC& dc, int width, int style) const {
  // The style integer is cast straight to gui::TPenStyle, so callers must pass one of its values.
  return dc.SelectObject(gui::TPen{PenColor, width, static_cast<gui::TPenStyle>(style)});
}

void TMovableObject::DeletePen(gui::TDC& dc, const gui::TPen& previous) { dc.SelectObject(previous); }

void TMovableObject::Streamer::Write(pstream::opstream& os) const {
  const TMovableObject& object = GetObject();
  // The document part goes through the virtual-base writer so that it appears once, however many
  // paths lead to TCirraDoc. Every later field must be read back in this same order.
  pstream::writeVirtualBase<ovista::TCirraDoc>(os, object);
  os.writePoint(object.RefPoint);
  os.writeInt32(object.Number);
  os.writeInt32(object.Tag);
  os.writeRect(object.RegionRect);
  os.writeInt32(object.Order);
  os.writeColor(object.BaseColor);
  os.writeColor(object.PenColor);
}

// The version is not looked at: every class version reads the same fields. Selected is not stored,
// so a read object starts unselected.
void TMovableObject::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TMovableObject& object = GetObject();
  pstream::readVirtualBase<ovista::TCirraDoc>(is, object);
  object.RefPoint = is.readPoint();
  object.Number = is.readInt32();
  object.Tag = is.readInt32();
  object.RegionRect = is.readRect();
  object.Order = is.readInt32();
  object.BaseColor = is.readColor();
  object.PenColor = is.readColor();
}

}  // namespace corvane::draw
