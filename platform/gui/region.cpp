/*
 * Builds a closed QPainterPath from the stored vertices on each call and answers point and
 * rectangle tests with it, using the odd-even rule for Alternate and the winding rule for Winding.
 */
#include "platform/gui/region.h"

#include <QPolygonF>

namespace corvane::gui {

TRegion::TRegion(std::span<const TPoint> points, TFillMode mode)
    : Vertices(points.begin(), points.end()), FillMode(mode) {}

QPainterPath TRegion::Path() const {
  QPolygonF polygon;
  for (const TPoint& p : Vertices) polygon << QPointF(p.x, p.y);
  QPainterPath path;
  path.addPolygon(polygon);
  // The last vertex joins the first, whether or not the points repeat it.
  path.closeSubpath();
  path.setFillRule(FillMode == TFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
  return path;
}

bool TRegion::Contains(TPoint point) const { return Path().contains(QPointF(point.x, point.y)); }

bool TRegion::Touches(const TRect& rect) const {
  const QRectF area(QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom));
  // Normalizing lets a rectangle given right to left or bottom to top test the same area.
  return Path().intersects(area.normalized());
}

}  // namespace corvane::gui
