#include "platform/gui/painter_dc.h"

#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QPolygon>

#include <cmath>

namespace corvane::gui {

QColor QtColor(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

namespace {

QPolygon QtPolygon(std::span<const TPoint> points) {
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const TPoint& p : points) polygon << QPoint(p.x, p.y);
  return polygon;
}

// The figure inside a rectangle whose right and bottom edges lie outside.
// The painter strokes a rectangle one pixel wider and higher than its size
// and fills exactly its size, so the size is one less than the span: a
// one-pixel outline then ends on the last column and row inside, and a
// figure without a pen is filled one pixel short of them.
QRect Inside(const TRect& rect) {
  const QRect span = QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)).normalized();
  return QRect(span.topLeft(), QSize(span.width() - 1, span.height() - 1));
}

Qt::PenStyle QtPenStyle(TPenStyle style) {
  switch (style) {
    case TPenStyle::Solid: return Qt::SolidLine;
    case TPenStyle::Dash: return Qt::DashLine;
    case TPenStyle::Dot: return Qt::DotLine;
    case TPenStyle::DashDot: return Qt::DashDotLine;
    case TPenStyle::DashDotDot: return Qt::DashDotDotLine;
    case TPenStyle::Null: return Qt::NoPen;
  }
  return Qt::SolidLine;
}

Qt::BrushStyle QtHatch(THatch hatch) {
  switch (hatch) {
    case THatch::Horizontal: return Qt::HorPattern;
    case THatch::Vertical: return Qt::VerPattern;
    case THatch::FDiagonal: return Qt::FDiagPattern;
    case THatch::BDiagonal: return Qt::BDiagPattern;
    case THatch::Cross: return Qt::CrossPattern;
    case THatch::DiagCross: return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

QBrush QtBrush(const TBrush& brush) {
  switch (brush.Kind) {
    case TBrush::TKind::Solid: return QBrush(QtColor(brush.Color));
    case TBrush::TKind::Hatched: return QBrush(QtColor(brush.Color), QtHatch(brush.Hatch));
    case TBrush::TKind::Null: return QBrush(Qt::NoBrush);
  }
  return {};
}

}  // namespace

TPainterDC::TPainterDC(QPaintDevice& device) { Begin(device); }

TPainterDC::~TPainterDC() { End(); }

void TPainterDC::Begin(QPaintDevice& device) {
  End();
  Painter = std::make_unique<QPainter>(&device);
  if (!Painter->isActive()) return;
  Painter->setRenderHint(QPainter::Antialiasing, false);
  Painter->setRenderHint(QPainter::TextAntialiasing, false);
  Target = dynamic_cast<QImage*>(&device);
}

void TPainterDC::End() {
  Painter.reset();
  Target = nullptr;
}

void TPainterDC::ApplyFigureState() {
  QPen pen(QtColor(State.Pen.Color));
  pen.setWidth(State.Pen.Width);
  pen.setStyle(QtPenStyle(State.Pen.Style));
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  Painter->setPen(pen);
  Painter->setBrush(QtBrush(State.Brush));
  // Inverting is an exclusive-or with white: drawing the same figure a
  // second time gives the old pixels back.
  Painter->setCompositionMode(State.Rop == TRop2::Not ? QPainter::RasterOp_NotDestination
                                                      : QPainter::CompositionMode_SourceOver);
}

void TPainterDC::DevPolyline(std::span<const TPoint> points) {
  if (!Painter || points.size() < 2) return;
  ApplyFigureState();
  Painter->drawPolyline(QtPolygon(points));
}

void TPainterDC::DevPolygon(std::span<const TPoint> points) {
  if (!Painter || points.size() < 2) return;
  ApplyFigureState();
  Painter->drawPolygon(QtPolygon(points), Qt::OddEvenFill);
}

void TPainterDC::DevRectangle(const TRect& rect) {
  if (!Painter) return;
  ApplyFigureState();
  Painter->drawRect(Inside(rect));
}

void TPainterDC::DevEllipse(const TRect& rect) {
  if (!Painter) return;
  ApplyFigureState();
  Painter->drawEllipse(Inside(rect));
}

void TPainterDC::DevRoundRect(const TRect& rect, TSize corner) {
  if (!Painter) return;
  ApplyFigureState();
  Painter->drawRoundedRect(Inside(rect), corner.cx / 2.0, corner.cy / 2.0);
}

void TPainterDC::DevArc(TArcKind kind, const TRect& box, TPoint start, TPoint end) {
  if (!Painter) return;
  const TArcAngles angles = ArcAngles(box, start, end);
  const QRectF bounds(Inside(box));
  QPainterPath path;
  path.arcMoveTo(bounds, angles.Start);
  path.arcTo(bounds, angles.Start, angles.Span);
  ApplyFigureState();
  if (kind == TArcKind::Chord) {
    path.closeSubpath();
    Painter->drawPath(path);
  } else {
    Painter->strokePath(path, Painter->pen());
  }
}

void TPainterDC::DevSetPixel(TPoint point, COLORREF color) {
  if (!Painter) return;
  Painter->setCompositionMode(QPainter::CompositionMode_Source);
  Painter->fillRect(QRect(point.x, point.y, 1, 1), QtColor(color));
}

void TPainterDC::DevPatBlt(const TRect& rect, TPatOp op) {
  if (!Painter) return;
  const QRect area = QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
  switch (op) {
    case TPatOp::Blackness:
      Painter->setCompositionMode(QPainter::CompositionMode_Source);
      Painter->fillRect(area, Qt::black);
      break;
    case TPatOp::Whiteness:
      Painter->setCompositionMode(QPainter::CompositionMode_Source);
      Painter->fillRect(area, Qt::white);
      break;
    case TPatOp::DstInvert:
      Painter->setCompositionMode(QPainter::RasterOp_NotDestination);
      Painter->fillRect(area, Qt::white);
      break;
  }
}

void TPainterDC::DevTextOut(TPoint point, const QString& text) {
  if (!Painter) return;
  const TTextMetrics metrics = MeasureText(State.Font, text);
  const TPoint origin = AlignedTextOrigin(point, State.TextAlign, metrics);
  Painter->save();
  Painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
  Painter->translate(point.x, point.y);
  Painter->rotate(-State.Font.Angle / 10.0);
  const QPoint topLeft(origin.x - point.x, origin.y - point.y);
  if (State.BkMode == TBkMode::Opaque) {
    Painter->fillRect(QRect(topLeft, QSize(metrics.Width, metrics.Ascent + metrics.Descent)),
                      QtColor(State.BkColor));
  }
  Painter->setFont(QtFont(State.Font));
  Painter->setPen(QtColor(State.TextColor));
  Painter->drawText(QPoint(topLeft.x(), topLeft.y() + metrics.Ascent), ShownText(State.Font, text));
  Painter->restore();
}

void TPainterDC::DevFillRgn(const TRegion& region, const TBrush& brush) {
  if (!Painter) return;
  Painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
  Painter->fillPath(region.Path(), QtBrush(brush));
}

void TPainterDC::DevBitBlt(const TRect& dest, const QImage& source, TPoint sourcePoint) {
  if (!Painter) return;
  Painter->setCompositionMode(QPainter::CompositionMode_Source);
  const QRect area(QPoint(dest.left, dest.top), QPoint(dest.right - 1, dest.bottom - 1));
  Painter->drawImage(area.topLeft(), source, QRect(QPoint(sourcePoint.x, sourcePoint.y), area.size()));
}

TBitmap::TBitmap(int width, int height, COLORREF fill)
    : Pixels(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_RGB32) {
  Pixels.fill(QtColor(fill));
}

void TMemoryDC::SelectObject(TBitmap& bitmap) { Begin(bitmap.Image()); }

bool TPrintDC::NewPage() { return Device.newPage(); }

}  // namespace corvane::gui
