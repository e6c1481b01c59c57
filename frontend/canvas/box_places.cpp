#include "frontend/canvas/box_places.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace corvane::canvas {

using draw::POINT;
using draw::TRect;

namespace {

// The places tried lie on a grid this fine.
constexpr int PlaceStep = 5;

TRect Grown(const TRect& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

bool SharesInside(const TRect& a, const TRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Holds(const TRect& outer, const TRect& inner) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// A leg runs through the rectangle when it reaches into the rectangle's
// span and the rectangle's corners do not all lie on one side of its line
// (a corner on the line only touches).
bool RunsThrough(const TLeg& leg, const TRect& r) {
  if (std::max(leg.From.x, leg.To.x) <= r.left || std::min(leg.From.x, leg.To.x) >= r.right ||
      std::max(leg.From.y, leg.To.y) <= r.top || std::min(leg.From.y, leg.To.y) >= r.bottom)
    return false;
  const long dx = leg.To.x - leg.From.x, dy = leg.To.y - leg.From.y;
  bool left = false, right = false;
  for (const POINT c : {POINT{r.left, r.top}, POINT{r.right, r.top}, POINT{r.right, r.bottom}, POINT{r.left, r.bottom}}) {
    const long side = dx * (c.y - leg.From.y) - dy * (c.x - leg.From.x);
    left = left || side > 0;
    right = right || side < 0;
  }
  // A leg without length lies inside the span.
  return left == right;
}

// How many things stand in the frame's way.
int InTheWay(const TSheet& sheet, const TRect& frame) {
  const TRect room = Grown(frame, BoxMargin);
  int count = Holds(sheet.InView, frame) ? 0 : 1;
  for (const TRect& taken : sheet.Taken) count += SharesInside(room, taken) ? 1 : 0;
  for (const TLeg& leg : sheet.Legs) count += RunsThrough(leg, room) ? 1 : 0;
  return count;
}

// How far the rectangles lie apart (0 when they meet).
double Apart(const TRect& a, const TRect& b) {
  const int dx = std::max({a.left - b.right, b.left - a.right, 0});
  const int dy = std::max({a.top - b.bottom, b.top - a.bottom, 0});
  return std::hypot(dx, dy);
}

// Fewest things in the way, then the nearest, then the middles nearest
// each other; lower is better.
using TScore = std::tuple<int, double, double>;

// The best scored of the places on the grid round the middle within the
// spans (the first of equals: the upper, then the left); a place the
// score refuses is not taken.
template <class Score>
POINT BestPlace(POINT middle, int spanX, int spanY, int halfWidth, int halfHeight, Score score) {
  std::optional<TScore> best;
  POINT place = middle;
  for (int j = -spanY / PlaceStep; j <= spanY / PlaceStep; ++j) {
    for (int i = -spanX / PlaceStep; i <= spanX / PlaceStep; ++i) {
      const POINT at{middle.x + i * PlaceStep, middle.y + j * PlaceStep};
      const TRect frame{at.x - halfWidth, at.y - halfHeight, at.x + halfWidth, at.y + halfHeight};
      const std::optional<TScore> mark = score(frame, std::hypot(i * PlaceStep, j * PlaceStep));
      if (!mark || (best && *mark >= *best)) continue;
      best = mark;
      place = at;
    }
  }
  return place;
}

}  // namespace

bool IsClear(const TSheet& sheet, const TRect& frame) { return InTheWay(sheet, frame) == 0; }

POINT PlaceBeside(const TSheet& sheet, const TRect& item, int halfWidth, int halfHeight) {
  const POINT middle{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  const TRect centre{middle.x, middle.y, middle.x, middle.y};
  return BestPlace(middle, BoxReach + halfWidth, BoxReach + halfHeight, halfWidth, halfHeight,
                   [&](const TRect& frame, double away) -> std::optional<TScore> {
                     if (SharesInside(Grown(frame, BoxMargin), item) || Apart(centre, frame) > BoxReach) return {};
                     return TScore{InTheWay(sheet, frame), Apart(item, frame), away};
                   });
}

POINT PlaceInView(const TSheet& sheet, POINT wanted, int halfWidth, int halfHeight) {
  const TRect& view = sheet.InView;
  const int spanX = std::max(wanted.x - view.left, view.right - wanted.x);
  const int spanY = std::max(wanted.y - view.top, view.bottom - wanted.y);
  return BestPlace(wanted, spanX, spanY, halfWidth, halfHeight, [&](const TRect& frame, double away) {
    return std::optional<TScore>{TScore{InTheWay(sheet, frame), away, 0}};
  });
}

}  // namespace corvane::canvas
