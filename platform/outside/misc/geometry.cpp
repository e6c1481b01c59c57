/*
 * Implements the plane geometry of the diagrams. Right-angle turns are done both by a matrix and
 * by repeated quarter turns, so that the two can be held against each other. Integer rectangles
 * are half-open, and one without area counts as empty in unions. Float points give projections and
 * rotations, on which the bounding rectangle of a turned rectangle is built. A float point list
 * streams a count and float pairs, and its reader refuses coordinates that cannot be drawn as
 * 32-bit integers.
 */
#include "platform/outside/misc/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace corvane::misc {

// TOrthoAngle holds only 0, 90, 180 or 270, so the default case is the identity for 0. At 90, (x,
// y) goes to (y, -x), which takes (1, 0) to (0, -1).
TRotMatrix RotMat(TOrthoAngle angle) {
  switch (static_cast<int>(angle)) {
    case 90:
      return {{{0, 1}, {-1, 0}}};
    case 180:
      return {{{-1, 0}, {0, -1}}};
    case 270:
      return {{{0, -1}, {1, 0}}};
    default:
      return {{{1, 0}, {0, 1}}};
  }
}

POINT Rotate(POINT p, TOrthoAngle angle) {
  // Written out by quarter turns rather than through the matrix, so that
  // a test can hold the two against each other.
  POINT turned = p;
  // Each quarter maps (x, y) to (y, -x). At 180, (3, -7) goes to (-7, -3) and then to (-3, 7).
  for (int quarter = 0; quarter < static_cast<int>(angle) / 90; ++quarter) turned = {turned.y, -turned.x};
  return turned;
}

double Dist(POINT a, POINT b) {
  // The coordinates are converted before subtracting, so the difference of far-apart ints is not
  // computed in int.
  return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

TRect RectOfPoints(POINT a, POINT b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

TRect RectOfPoints(std::span<const POINT> points) {
  if (points.empty()) return {};
  // Starting from the first point, not from a default rectangle, keeps (0, 0) out of the result
  // for points that lie away from the origin.
  TRect rect = RectOfPoints(points.front(), points.front());
  for (const POINT& p : points) {
    rect = {std::min(rect.left, p.x), std::min(rect.top, p.y), std::max(rect.right, p.x), std::max(rect.bottom, p.y)};
  }
  return rect;
}

TRect IncreaseRect(const TRect& rect, int by) {
  return {rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}

TRect OffsetRect(const TRect& rect, POINT by) {
  return {rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y};
}

bool IsEmptyRect(const TRect& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

bool PtInRect(const TRect& rect, POINT p) {
  // A point on the right or bottom edge is outside, so {0,0,10,10} holds x from 0 to 9.
  return p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom;
}

TRect UnionRect(const TRect& a, const TRect& b) {
  // Two empty rectangles give the default rectangle rather than either input.
  if (IsEmptyRect(a)) return IsEmptyRect(b) ? TRect{} : b;
  if (IsEmptyRect(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

TRect SubtractRect(const TRect& a, const TRect& b) {
  TRect rest = a;
  const bool coversWidth = b.left <= a.left && b.right >= a.right;
  const bool coversHeight = b.top <= a.top && b.bottom >= a.bottom;
  if (coversWidth && coversHeight) return {};
  if (coversWidth) {
    // If b covers the width and reaches over a's top edge, the rest starts at b's bottom: a
    // {0,0,10,10} less b {-5,-5,15,4} gives {0,4,10,10}. A band that touches neither edge leaves a
    // unchanged.
    if (b.top <= a.top && b.bottom > a.top) rest.top = b.bottom;
    else if (b.bottom >= a.bottom && b.top < a.bottom) rest.bottom = b.top;
  } else if (coversHeight) {
    if (b.left <= a.left && b.right > a.left) rest.left = b.right;
    else if (b.right >= a.right && b.left < a.right) rest.right = b.left;
  }
  return rest;
}

float TFloatPoint::Length() const { return std::hypot(x, y); }

TFloatPoint TFloatPoint::ProjectedOn(TFloatPoint direction) const {
  const float square = direction * direction;
  // A direction of no length would divide by zero, so the zero vector is returned instead.
  if (square == 0.0f) return {};
  // The scalar (v·d)/(d·d) times d: (3, 4) on (2, 0) gives (6/4)·(2, 0) = (3, 0).
  return ((*this * direction) / square) * direction;
}

POINT TFloatPoint::ToPoint() const {
  return {static_cast<std::int32_t>(std::lround(x)), static_cast<std::int32_t>(std::lround(y))};
}

TFloatPoint ProjectionOnLine(TFloatPoint p, TFloatPoint a, TFloatPoint b) {
  return a + (p - a).ProjectedOn(b - a);
}

TFloatPoint RotatePoint(TFloatPoint p, TFloatPoint centre, double degrees) {
  const double radians = degrees * std::numbers::pi / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  const double dx = p.x - centre.x, dy = p.y - centre.y;
  // With y growing downwards, subtracting dx·s turns counter-clockwise on screen: at 90 degrees
  // the offset (1, 0) becomes (0, -1).
  return {static_cast<float>(centre.x + dx * c + dy * s), static_cast<float>(centre.y - dx * s + dy * c)};
}

TRect ContainsRotated(const TRect& rect, POINT centre, double degrees) {
  const TFloatPoint c(centre);
  const std::array<TFloatPoint, 4> corners = {
      RotatePoint(TFloatPoint(POINT{rect.left, rect.top}), c, degrees),
      RotatePoint(TFloatPoint(POINT{rect.right, rect.top}), c, degrees),
      RotatePoint(TFloatPoint(POINT{rect.right, rect.bottom}), c, degrees),
      RotatePoint(TFloatPoint(POINT{rect.left, rect.bottom}), c, degrees)};
  // The extremes start from a corner, not from zero, so a rectangle far from the origin does not
  // stretch to it.
  float left = corners[0].x, top = corners[0].y, right = left, bottom = top;
  for (const TFloatPoint& p : corners) {
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
  }
  // Sine and cosine of right angles are not exact in floating point; a
  // corner a hair beside a whole unit stays on it.
  constexpr float kSlack = 1e-3f;
  // Floor and ceil round outwards to whole units. At 45 degrees the right extreme of 135.4 becomes
  // 136.
  return {static_cast<std::int32_t>(std::floor(left + kSlack)), static_cast<std::int32_t>(std::floor(top + kSlack)),
          static_cast<std::int32_t>(std::ceil(right - kSlack)), static_cast<std::int32_t>(std::ceil(bottom - kSlack))};
}

void TFloatPointList::Write(pstream::opstream& os) const {
  // The count is written as a 32-bit word, and the x and y floats of each point follow it.
  os.writeWord32(static_cast<std::uint32_t>(Points.size()));
  for (const TFloatPoint& p : Points) {
    os.writeFloat(p.x);
    os.writeFloat(p.y);
  }
}

// A point is drawn at whole device units, truncated to 32-bit integers: a
// coordinate that is no number, or beyond that range, cannot be drawn and
// makes the read fail.
void TFloatPointList::Read(pstream::ipstream& is) {
  constexpr float kCoordinateRange = 2147483648.0f;  // 2^31
  Points.clear();
  // The eight is the bytes one point takes, so a count that the rest of the stream cannot hold
  // fails before reserve allocates.
  const std::uint32_t count = is.readCount(8);
  Points.reserve(count);
  // The loop stops at the first failure, so a short or refused stream ends the read.
  for (std::uint32_t i = 0; i < count && is.good(); ++i) {
    const float x = is.readFiniteFloat("a coordinate of a point");
    const float y = is.readFiniteFloat("a coordinate of a point");
    for (const float c : {x, y}) {
      // The check on good() keeps a coordinate already refused as NaN or infinite from being
      // refused again with a second reason. 2^31 itself is refused, while the largest float below
      // it, 2147483520, is read.
      if (is.good() && std::fabs(c) >= kCoordinateRange) {
        char shown[32];
        // %g gives the short form of the value in the reason, such as 1e+30.
        std::snprintf(shown, sizeof shown, "%g", static_cast<double>(c));
        is.refuse(std::string("a coordinate of ") + shown + ", beyond the range of the drawing");
      }
    }
    Points.push_back({x, y});
  }
}

}  // namespace corvane::misc
