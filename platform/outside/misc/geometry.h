// Plane geometry of the diagrams: right angles, integer points and
// rectangles, float points, projections and rotations.
//
// Diagram coordinates grow to the right and downwards. A positive angle
// turns counter-clockwise as the user sees it (as a font's angle does): a
// quarter turn takes (1, 0) to (0, -1).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/pstream/geometry.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/opstream.h"

// The arithmetic of the stored point type lives beside the type's namespace,
// so that argument-dependent lookup finds it wherever points are used.
namespace corvane::pstream {

constexpr TPoint operator+(TPoint a, TPoint b) { return {a.x + b.x, a.y + b.y}; }
constexpr TPoint operator-(TPoint a, TPoint b) { return {a.x - b.x, a.y - b.y}; }
constexpr TPoint operator-(TPoint a) { return {-a.x, -a.y}; }
constexpr TPoint& operator+=(TPoint& a, TPoint b) { return a = a + b; }
constexpr TPoint& operator-=(TPoint& a, TPoint b) { return a = a - b; }

}  // namespace corvane::pstream

namespace corvane::misc {

using POINT = pstream::TPoint;
using pstream::TRect;

// A right angle: 0, 90, 180 or 270 degrees. Arithmetic wraps into that
// range (270 + 90 is 0, 0 - 90 is 270); a value between right angles goes
// to the nearest one (45 to 90, 44 to 0).
class TOrthoAngle {
 public:
  constexpr TOrthoAngle() = default;
  constexpr TOrthoAngle(int degrees) : Degrees(Wrap(degrees)) {}
  constexpr operator int() const { return Degrees; }
  constexpr TOrthoAngle& operator+=(int degrees) { return *this = TOrthoAngle(Degrees + degrees); }
  constexpr TOrthoAngle& operator-=(int degrees) { return *this = TOrthoAngle(Degrees - degrees); }
  friend constexpr TOrthoAngle operator+(TOrthoAngle a, int degrees) { return a += degrees; }
  friend constexpr TOrthoAngle operator-(TOrthoAngle a, int degrees) { return a -= degrees; }

 private:
  static constexpr int Wrap(int degrees) {
    const int inCircle = ((degrees % 360) + 360) % 360;
    return ((inCircle + 45) / 90 % 4) * 90;
  }
  int Degrees = 0;
};

// The matrix of a right-angle turn: (x', y') = (m[0][0] x + m[0][1] y,
// m[1][0] x + m[1][1] y).
struct TRotMatrix {
  int m[2][2];
  POINT operator*(POINT p) const { return {m[0][0] * p.x + m[0][1] * p.y, m[1][0] * p.x + m[1][1] * p.y}; }
};
TRotMatrix RotMat(TOrthoAngle angle);
// The point turned about the origin by the angle.
POINT Rotate(POINT p, TOrthoAngle angle);

// The Euclidean distance of two points.
double Dist(POINT a, POINT b);

// The smallest rectangle that holds the points (a rectangle of one point
// has no width or height).
TRect RectOfPoints(POINT a, POINT b);
TRect RectOfPoints(std::span<const POINT> points);

// The rectangle grown by `by` on every side (shrunk for a negative `by`).
TRect IncreaseRect(const TRect& rect, int by);
TRect OffsetRect(const TRect& rect, POINT by);

// A rectangle without area (right <= left or bottom <= top) is empty.
bool IsEmptyRect(const TRect& rect);
// Whether the point lies in the rectangle; the right and bottom edges lie
// outside it.
bool PtInRect(const TRect& rect, POINT p);
// The smallest rectangle holding both; an empty one adds nothing, so a
// union may start from an empty rectangle anywhere.
TRect UnionRect(const TRect& a, const TRect& b);
// `a` without `b`: smaller only where `b` covers `a` over its whole width or
// height from one side, else `a` unchanged (a rectangle with a hole is no
// rectangle).
TRect SubtractRect(const TRect& a, const TRect& b);

// A point in float world units.
struct TFloatPoint {
  float x = 0;
  float y = 0;
  friend bool operator==(const TFloatPoint&, const TFloatPoint&) = default;

  TFloatPoint() = default;
  TFloatPoint(float ax, float ay) : x(ax), y(ay) {}
  explicit TFloatPoint(POINT p) : x(static_cast<float>(p.x)), y(static_cast<float>(p.y)) {}

  friend TFloatPoint operator+(TFloatPoint a, TFloatPoint b) { return {a.x + b.x, a.y + b.y}; }
  friend TFloatPoint operator-(TFloatPoint a, TFloatPoint b) { return {a.x - b.x, a.y - b.y}; }
  friend TFloatPoint operator*(float k, TFloatPoint a) { return {k * a.x, k * a.y}; }
  // The dot product.
  friend float operator*(TFloatPoint a, TFloatPoint b) { return a.x * b.x + a.y * b.y; }
  float Length() const;
  // The projection of this vector on the direction of `direction`; the zero
  // vector on a direction of no length.
  TFloatPoint ProjectedOn(TFloatPoint direction) const;
  // Rounded half away from zero.
  POINT ToPoint() const;
};

// The foot of the perpendicular from p on the line through a and b; a
// itself when a and b coincide.
TFloatPoint ProjectionOnLine(TFloatPoint p, TFloatPoint a, TFloatPoint b);

// The point turned about the centre by the angle in degrees.
TFloatPoint RotatePoint(TFloatPoint p, TFloatPoint centre, double degrees);
// The smallest integer rectangle that holds the rectangle turned about the
// centre by the angle in degrees.
TRect ContainsRotated(const TRect& rect, POINT centre, double degrees);

// Float points in drawing order; streamed as a count and two 4-byte floats
// per point.
class TFloatPointList {
 public:
  void Add(TFloatPoint p) { Points.push_back(p); }
  void Flush() { Points.clear(); }
  int GetItemsInContainer() const { return static_cast<int>(Points.size()); }
  const TFloatPoint& operator[](int i) const { return Points[static_cast<std::size_t>(i)]; }
  auto begin() const { return Points.begin(); }
  auto end() const { return Points.end(); }

  void Write(pstream::opstream& os) const;
  // Replaces the points by those read; a count beyond the stream fails it.
  void Read(pstream::ipstream& is);

 private:
  std::vector<TFloatPoint> Points;
};

}  // namespace corvane::misc
