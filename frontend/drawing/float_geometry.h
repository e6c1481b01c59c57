// Plane geometry in float world units for the line shapes of graphs: a
// segment with the position of a point along it, its crossings and
// projections, and the clipping of a polyline or polygon to a rectangle.
#pragma once

#include <span>
#include <vector>

#include "platform/gui/gdi.h"
#include "platform/outside/misc/geometry.h"

namespace corvane::drawing {

using misc::TFloatPoint;

// The segment from P to Q.
class TFloatLine {
 public:
  TFloatLine(const TFloatPoint& p, const TFloatPoint& q) : P(p), Q(q) {}

  // Where a point of the line lies: 1 between the ends, -1 on an end
  // (within 0.00001 of the product that places it), 0 beyond an end.
  int IsPointBetween(const TFloatPoint& p) const;
  // The crossing of both lines, taken as infinite, into out: 1 when it lies
  // on this segment (its ends included), -1 when not, 0 when the lines are
  // parallel or one of them has no length (out unchanged).
  int InterSection(TFloatPoint& out, const TFloatLine& other) const;
  // The crossings of this infinite line with the edges of r (top, right,
  // bottom, left, each counted once): their number, the first in a and the
  // second in b (b = a for one; both unchanged for none).
  int InterSection(TFloatPoint& a, TFloatPoint& b, const gui::TRect& r) const;
  // The foot of the perpendicular from p; P for a line of no length.
  TFloatPoint ProjectionOf(const TFloatPoint& p) const;

  TFloatPoint P;
  TFloatPoint Q;
};

// Clips the polyline (or with closed the polygon, whose last point returns
// to the first) to r: the parts inside, joined along r's border where the
// line leaves and enters it, in the reverse order of the walk. The left and
// top edges belong to r, the right and bottom edges do not.
std::vector<TFloatPoint> ClipToRect(std::span<const TFloatPoint> in, const gui::TRect& r, bool closed);

}  // namespace corvane::drawing
