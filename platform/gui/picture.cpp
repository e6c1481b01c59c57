#include "platform/gui/picture.h"

#include "platform/gui/painter_dc.h"

namespace corvane::gui {

namespace {

template <class... F>
struct TOverload : F... {
  using F::operator()...;
};
template <class... F>
TOverload(F...) -> TOverload<F...>;

QString Text(TPoint p) { return QStringLiteral("(%1,%2)").arg(p.x).arg(p.y); }
QString Text(const TRect& r) {
  return QStringLiteral("(%1,%2,%3,%4)").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
}
QString Text(COLORREF c) { return QStringLiteral("#%1").arg(c, 6, 16, QLatin1Char('0')); }
QString Text(std::span<const TPoint> points) {
  QStringList list;
  for (const TPoint& p : points) list << Text(p);
  return list.join(QLatin1Char(' '));
}

QString PenText(const TDrawState& s) {
  QString text = QStringLiteral("pen %1 %2 %3").arg(static_cast<int>(s.Pen.Style)).arg(s.Pen.Width).arg(Text(s.Pen.Color));
  if (s.Rop == TRop2::Not) text += QStringLiteral(" invert");
  return text;
}

QString BrushText(const TBrush& b) {
  switch (b.Kind) {
    case TBrush::TKind::Solid: return QStringLiteral("brush solid %1").arg(Text(b.Color));
    case TBrush::TKind::Hatched:
      return QStringLiteral("brush hatch %1 %2").arg(static_cast<int>(b.Hatch)).arg(Text(b.Color));
    case TBrush::TKind::Null: return QStringLiteral("brush null");
  }
  return {};
}

QString AlignText(unsigned align) {
  QString horizontal = QStringLiteral("left");
  if ((align & TextAlign::HorizontalMask) == TextAlign::Right) horizontal = QStringLiteral("right");
  if ((align & TextAlign::HorizontalMask) == TextAlign::Center) horizontal = QStringLiteral("center");
  QString vertical = QStringLiteral("top");
  if ((align & TextAlign::VerticalMask) == TextAlign::Bottom) vertical = QStringLiteral("bottom");
  if ((align & TextAlign::VerticalMask) == TextAlign::Baseline) vertical = QStringLiteral("baseline");
  return horizontal + QLatin1Char('|') + vertical;
}

QString Describe(const TDrawState& s, const TPicture::TFigure& figure) {
  return std::visit(
      TOverload{
          [&](const TPicture::TPolyline& f) { return QStringLiteral("Polyline %1; %2").arg(Text(f.Points), PenText(s)); },
          [&](const TPicture::TPolygon& f) {
            return QStringLiteral("Polygon %1; %2; %3").arg(Text(f.Points), PenText(s), BrushText(s.Brush));
          },
          [&](const TPicture::TRectangle& f) {
            return QStringLiteral("Rectangle %1; %2; %3").arg(Text(f.Rect), PenText(s), BrushText(s.Brush));
          },
          [&](const TPicture::TEllipse& f) {
            return QStringLiteral("Ellipse %1; %2; %3").arg(Text(f.Rect), PenText(s), BrushText(s.Brush));
          },
          [&](const TPicture::TRoundRect& f) {
            return QStringLiteral("RoundRect %1 corner %2x%3; %4; %5")
                .arg(Text(f.Rect)).arg(f.Corner.cx).arg(f.Corner.cy).arg(PenText(s), BrushText(s.Brush));
          },
          [&](const TPicture::TArc& f) {
            const TArcAngles a = ArcAngles(f.Box, f.Start, f.End);
            return QStringLiteral("%1 %2 from %3 to %4: start %5 span %6; %7")
                .arg(f.Kind == TArcKind::Arc ? QStringLiteral("Arc") : QStringLiteral("Chord"), Text(f.Box),
                     Text(f.Start), Text(f.End))
                .arg(a.Start, 0, 'f', 1)
                .arg(a.Span, 0, 'f', 1)
                .arg(PenText(s));
          },
          [&](const TPicture::TPixel& f) { return QStringLiteral("Pixel %1 %2").arg(Text(f.Point), Text(f.Color)); },
          [&](const TPicture::TPatBlt& f) {
            static const char* const names[] = {"black", "white", "invert"};
            return QStringLiteral("PatBlt %1 %2").arg(Text(f.Rect), QLatin1String(names[static_cast<int>(f.Op)]));
          },
          [&](const TPicture::TText& f) {
            return QStringLiteral("Text \"%1\" at %2 %3; font %4 %5 %6 angle %7; colour %8%9")
                .arg(f.Text, Text(f.Point), AlignText(s.TextAlign), s.Font.Face)
                .arg(s.Font.Height)
                .arg(s.Font.Weight)
                .arg(s.Font.Angle)
                .arg(Text(s.TextColor))
                .arg(s.BkMode == TBkMode::Transparent ? QStringLiteral(" transparent") : QString());
          },
          [&](const TPicture::TFillRgn& f) {
            return QStringLiteral("FillRgn %1 %2; %3")
                .arg(Text(f.Region.Points()),
                     f.Region.Mode() == TFillMode::Winding ? QStringLiteral("winding") : QStringLiteral("alternate"),
                     BrushText(f.Brush));
          },
          [&](const TPicture::TBlt& f) {
            return QStringLiteral("BitBlt %1 from %2").arg(Text(f.Dest), Text(f.SourcePoint));
          },
      },
      figure);
}

}  // namespace

void TPicture::Play(TDC& dc) const {
  const TDrawState saved = dc.State;
  for (const TRecord& record : Records) {
    dc.State = record.State;
    std::visit(TOverload{
                   [&](const TPolyline& f) { dc.DevPolyline(f.Points); },
                   [&](const TPolygon& f) { dc.DevPolygon(f.Points); },
                   [&](const TRectangle& f) { dc.DevRectangle(f.Rect); },
                   [&](const TEllipse& f) { dc.DevEllipse(f.Rect); },
                   [&](const TRoundRect& f) { dc.DevRoundRect(f.Rect, f.Corner); },
                   [&](const TArc& f) { dc.DevArc(f.Kind, f.Box, f.Start, f.End); },
                   [&](const TPixel& f) { dc.DevSetPixel(f.Point, f.Color); },
                   [&](const TPatBlt& f) { dc.DevPatBlt(f.Rect, f.Op); },
                   [&](const TText& f) { dc.DevTextOut(f.Point, f.Text); },
                   [&](const TFillRgn& f) { dc.DevFillRgn(f.Region, f.Brush); },
                   [&](const TBlt& f) { dc.DevBitBlt(f.Dest, f.Source, f.SourcePoint); },
               },
               record.Figure);
  }
  dc.State = saved;
}

QImage TPicture::ToImage(TSize size) const {
  TBitmap bitmap(size.cx, size.cy, TColor::White);
  {
    TMemoryDC dc(bitmap);
    Play(dc);
  }
  return bitmap.Image();
}

QStringList TPicture::Describe() const {
  QStringList lines;
  for (const TRecord& record : Records) lines << corvane::gui::Describe(record.State, record.Figure);
  return lines;
}

TPicture TMetaFileDC::Close() { return std::exchange(Picture, TPicture{}); }

void TMetaFileDC::DevPolyline(std::span<const TPoint> points) {
  Picture.Add(State, TPicture::TPolyline{{points.begin(), points.end()}});
}
void TMetaFileDC::DevPolygon(std::span<const TPoint> points) {
  Picture.Add(State, TPicture::TPolygon{{points.begin(), points.end()}});
}
void TMetaFileDC::DevRectangle(const TRect& rect) { Picture.Add(State, TPicture::TRectangle{rect}); }
void TMetaFileDC::DevEllipse(const TRect& rect) { Picture.Add(State, TPicture::TEllipse{rect}); }
void TMetaFileDC::DevRoundRect(const TRect& rect, TSize corner) {
  Picture.Add(State, TPicture::TRoundRect{rect, corner});
}
void TMetaFileDC::DevArc(TArcKind kind, const TRect& box, TPoint start, TPoint end) {
  Picture.Add(State, TPicture::TArc{kind, box, start, end});
}
void TMetaFileDC::DevSetPixel(TPoint point, COLORREF color) { Picture.Add(State, TPicture::TPixel{point, color}); }
void TMetaFileDC::DevPatBlt(const TRect& rect, TPatOp op) { Picture.Add(State, TPicture::TPatBlt{rect, op}); }
void TMetaFileDC::DevTextOut(TPoint point, const QString& text) { Picture.Add(State, TPicture::TText{point, text}); }
void TMetaFileDC::DevFillRgn(const TRegion& region, const TBrush& brush) {
  Picture.Add(State, TPicture::TFillRgn{region, brush});
}
void TMetaFileDC::DevBitBlt(const TRect& dest, const QImage& source, TPoint sourcePoint) {
  Picture.Add(State, TPicture::TBlt{dest, source, sourcePoint});
}

}  // namespace corvane::gui
