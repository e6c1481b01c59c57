// A polygon region with its fill rule: point and rectangle tests, and the
// area a device context fills.

#pragma once

#include "platform/gui/gdi.h"

#include <QPainterPath>

#include <span>
#include <vector>

namespace corvane::gui {

enum class TFillMode { Alternate, Winding };

class TRegion {
 public:
  TRegion(std::span<const TPoint> points, TFillMode mode);

  // Whether the point lies inside by the region's fill rule.
  bool Contains(TPoint point) const;
  // Whether any part of the rectangle lies in the region.
  bool Touches(const TRect& rect) const;
  const std::vector<TPoint>& Points() const { return Vertices; }
  TFillMode Mode() const { return FillMode; }
  // The outline as a painter path with the fill rule.
  QPainterPath Path() const;

 private:
  std::vector<TPoint> Vertices;
  TFillMode FillMode;
};

}  // namespace corvane::gui
