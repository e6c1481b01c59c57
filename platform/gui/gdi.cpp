#include "platform/gui/gdi.h"

#include <cmath>
#include <numbers>

namespace corvane::gui {

int RoundHalfAway(float value) {
  return static_cast<int>(value >= 0.0f ? value + 0.5f : value - 0.5f);
}

int ToDevice(int coordinate, float zoom, int origin) {
  const float product = static_cast<float>(coordinate) * zoom;
  return RoundHalfAway(product) - origin;
}

TPoint ToDevice(TPoint point, float zoom, TPoint origin) {
  return {ToDevice(point.x, zoom, origin.x), ToDevice(point.y, zoom, origin.y)};
}

namespace {

// The ellipse parameter of the radial through p: the radial is scaled to
// the unit circle first, so that the arc ends where the radial meets the
// ellipse, whatever its proportions.
double RadialAngle(const TRect& box, TPoint p) {
  const double cx = (box.left + box.right) / 2.0;
  const double cy = (box.top + box.bottom) / 2.0;
  const double rx = std::abs(box.right - box.left) / 2.0;
  const double ry = std::abs(box.bottom - box.top) / 2.0;
  if (rx == 0 || ry == 0) return 0;
  const double degrees = std::atan2(-(p.y - cy) / ry, (p.x - cx) / rx) * 180.0 / std::numbers::pi;
  return degrees < 0 ? degrees + 360.0 : degrees;
}

}  // namespace

TArcAngles ArcAngles(const TRect& box, TPoint start, TPoint end) {
  const double from = RadialAngle(box, start);
  double span = RadialAngle(box, end) - from;
  if (span <= 0) span += 360.0;
  return {from, span};
}

TPoint AlignedTextOrigin(TPoint reference, unsigned align, const TTextMetrics& metrics) {
  TPoint origin = reference;
  switch (align & TextAlign::HorizontalMask) {
    case TextAlign::Right: origin.x -= metrics.Width; break;
    case TextAlign::Center: origin.x -= metrics.Width / 2; break;
    default: break;
  }
  switch (align & TextAlign::VerticalMask) {
    case TextAlign::Bottom: origin.y -= metrics.Ascent + metrics.Descent; break;
    case TextAlign::Baseline: origin.y -= metrics.Ascent; break;
    default: break;
  }
  return origin;
}

}  // namespace corvane::gui
