#include "frontend/drawing/float_geometry.h"

#include <algorithm>
#include <cmath>

namespace corvane::drawing {

int TFloatLine::IsPointBetween(const TFloatPoint& p) const {
  const float d = (p - P) * (p - Q);
  if (std::fabs(d) < 0.00001f) return -1;
  return d > 0.0f ? 0 : 1;
}

int TFloatLine::InterSection(TFloatPoint& out, const TFloatLine& other) const {
  if (P == Q || other.P == other.Q) return 0;
  const TFloatPoint d1 = Q - P;
  const TFloatPoint d2 = other.Q - other.P;
  if (d1.x * d2.y - d1.y * d2.x == 0.0f) return 0;
  const TFloatPoint normal{d2.y, -d2.x};
  const float t = (normal * (other.P - P)) / (normal * d1);
  out = P + t * d1;
  return IsPointBetween(out) != 0 ? 1 : -1;
}

int TFloatLine::InterSection(TFloatPoint& a, TFloatPoint& b, const gui::TRect& r) const {
  const auto left = static_cast<float>(r.left), top = static_cast<float>(r.top);
  const auto right = static_cast<float>(r.right), bottom = static_cast<float>(r.bottom);
  const TFloatLine edges[] = {{{left, top}, {right, top}},
                              {{right, bottom}, {right, top}},
                              {{right, bottom}, {left, bottom}},
                              {{left, top}, {left, bottom}}};
  std::vector<TFloatPoint> found;
  for (const TFloatLine& edge : edges) {
    TFloatPoint x;
    if (edge.InterSection(x, *this) == 1 && std::find(found.begin(), found.end(), x) == found.end()) {
      found.push_back(x);
    }
  }
  if (!found.empty()) {
    a = found[0];
    b = found.size() > 1 ? found[1] : found[0];
  }
  return static_cast<int>(found.size());
}

TFloatPoint TFloatLine::ProjectionOf(const TFloatPoint& p) const { return P + (p - P).ProjectedOn(Q - P); }

namespace {

enum class TClipState { None, Inside, Exited, OutsideFromStart };

float SquaredDistance(const TFloatPoint& a, const TFloatPoint& b) { return (a - b) * (a - b); }

// The clipping walk: the points emitted so far and the border of r.
class TClipper {
 public:
  explicit TClipper(const gui::TRect& r)
      : Left(static_cast<float>(r.left)), Top(static_cast<float>(r.top)), Right(static_cast<float>(r.right)),
        Bottom(static_cast<float>(r.bottom)) {}

  bool Inside(const TFloatPoint& p) const { return Left <= p.x && p.x < Right && Top <= p.y && p.y < Bottom; }
  void Emit(const TFloatPoint& p) { Emitted.push_back(p); }

  // Along the border from e to t, corner by corner, the nearer corner first.
  // Each step puts e on a corner; two steps reach any point of the border,
  // so a point off the border ends the walk after four.
  void WalkBorder(TFloatPoint e, const TFloatPoint& t) {
    for (int step = 0; step < 4 && e.x != t.x && e.y != t.y; ++step) {
      const bool onVertical = e.x == Left || e.x == Right;
      const bool onHorizontal = e.y == Top || e.y == Bottom;
      if (onVertical) {
        const float y = t.y == Top || t.y == Bottom ? t.y : Nearer(e.y, Top, Bottom);
        if (onHorizontal && y == e.y) {
          e.x = t.x;
        } else {
          e.y = y;
        }
      } else if (onHorizontal) {
        e.x = t.x == Left || t.x == Right ? t.x : Nearer(e.x, Left, Right);
      } else {
        return;
      }
      Emit(e);
    }
  }

  std::vector<TFloatPoint> Emitted;

 private:
  // The one of a and b nearer to v; b when both are as near.
  static float Nearer(float v, float a, float b) { return std::fabs(v - a) < std::fabs(v - b) ? a : b; }
  float Left, Top, Right, Bottom;
};

}  // namespace

std::vector<TFloatPoint> ClipToRect(std::span<const TFloatPoint> in, const gui::TRect& r, bool closed) {
  if (in.empty()) return {};
  TClipper clip(r);
  TClipState state = TClipState::None;
  TFloatPoint prev, exit, x1, x2;
  const std::size_t visits = in.size() + (closed ? 1 : 0);
  for (std::size_t i = 0; i < visits; ++i) {
    const bool closing = i == in.size();
    const TFloatPoint& cur = in[closing ? 0 : i];
    const TFloatLine segment(cur, prev);
    const int crossings = state == TClipState::None ? 0 : segment.InterSection(x1, x2, r);
    const auto onSegment = [&segment](const TFloatPoint& x) { return segment.IsPointBetween(x) != 0; };
    if (clip.Inside(cur)) {
      if (state == TClipState::Exited || state == TClipState::OutsideFromStart) {
        const TFloatPoint entry = onSegment(x1) ? x1 : x2;
        if (state == TClipState::Exited) clip.WalkBorder(exit, entry);
        clip.Emit(entry);
      }
      clip.Emit(cur);
      state = TClipState::Inside;
    } else if (state == TClipState::Inside) {
      exit = onSegment(x1) ? x1 : x2;
      // prev on the left or top edge is itself a crossing; the exit is the
      // other one when it lies on the segment.
      if (x1 == prev && (x2 - prev) * (x2 - cur) <= 0.0f) exit = x2;
      clip.Emit(exit);
      state = TClipState::Exited;
    } else if (state == TClipState::None) {
      state = TClipState::OutsideFromStart;
    } else if (crossings == 2 && (x1 - prev) * (x1 - cur) <= 0.0f) {
      // The segment passes through r.
      const bool firstNearer = SquaredDistance(x1, prev) < SquaredDistance(x2, prev);
      clip.Emit(firstNearer ? x1 : x2);
      exit = firstNearer ? x2 : x1;
      clip.Emit(exit);
      state = TClipState::Exited;
    } else if (closing && !clip.Emitted.empty()) {
      clip.WalkBorder(exit, clip.Emitted.front());
    }
    prev = cur;
  }
  return {clip.Emitted.rbegin(), clip.Emitted.rend()};
}

}  // namespace corvane::drawing
