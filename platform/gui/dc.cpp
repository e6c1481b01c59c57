#include "platform/gui/dc.h"

#include <QFontMetrics>
#include <QStringList>

#include "platform/gui/fixed_font.h"
#include <QImage>

#include <utility>
#include <vector>

namespace corvane::gui {

namespace {

int Map(int value, int windowOrg, int windowExt, int viewportOrg, int viewportExt) {
  if (windowExt == 0) return viewportOrg;
  return static_cast<int>(static_cast<long long>(value - windowOrg) * viewportExt / windowExt) +
         viewportOrg;
}

}  // namespace

// The Windows faces that plant files and the program's drawings name are
// missing on most Linux machines, and fontconfig draws them in whatever
// face it ranks first there (Nimbus Sans for Arial where the URW base
// fonts are installed), which moves every text a layout measured. Each is
// asked for by the name of its metric-compatible Liberation face
// (fonts-liberation, which tools/install-deps installs), the same on every
// machine; the named face follows for a machine without it. The files
// keep the names they have. The dialogs' faces, Windows' own bitmap faces
// with no metric twin, are asked for in DejaVu Sans (fonts-dejavu-core,
// installed as well), the sans face a Debian desktop draws them in. The
// Symbol face's letters are written as the Greek characters they stand
// for (ShownText), which a face of that name may not hold (the URW one has
// none): they are asked for in DejaVu Sans too, never by the name
// "Symbol".
QStringList DrawnFamilies(const QString& face) {
  static const std::pair<QString, QString> kInstalled[] = {
      {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
      {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
      {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")},
      {QStringLiteral("Helv"), QStringLiteral("DejaVu Sans")}};
  if (face == QStringLiteral("Symbol")) return {QStringLiteral("DejaVu Sans")};
  for (const auto& [named, installed] : kInstalled)
    if (face.compare(named, Qt::CaseInsensitive) == 0) return {installed, face};
  return {face};
}

TPoint TDC::LPtoDP(TPoint point) const {
  if (MapMode == TMapMode::Text) {
    return {point.x - WindowOrg.x + ViewportOrg.x, point.y - WindowOrg.y + ViewportOrg.y};
  }
  return {Map(point.x, WindowOrg.x, WindowExt.cx, ViewportOrg.x, ViewportExt.cx),
          Map(point.y, WindowOrg.y, WindowExt.cy, ViewportOrg.y, ViewportExt.cy)};
}

TRect TDC::LPtoDP(const TRect& rect) const {
  const TPoint topLeft = LPtoDP(TPoint{rect.left, rect.top});
  const TPoint bottomRight = LPtoDP(TPoint{rect.right, rect.bottom});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

TPen TDC::SelectObject(const TPen& pen) { return std::exchange(State.Pen, pen); }
TBrush TDC::SelectObject(const TBrush& brush) { return std::exchange(State.Brush, brush); }
TFont TDC::SelectObject(const TFont& font) { return std::exchange(State.Font, font); }
COLORREF TDC::SetTextColor(COLORREF color) { return std::exchange(State.TextColor, color); }
COLORREF TDC::SetBkColor(COLORREF color) { return std::exchange(State.BkColor, color); }
TBkMode TDC::SetBkMode(TBkMode mode) { return std::exchange(State.BkMode, mode); }
unsigned TDC::SetTextAlign(unsigned align) { return std::exchange(State.TextAlign, align); }
TRop2 TDC::SetROP2(TRop2 rop) { return std::exchange(State.Rop, rop); }

void TDC::LineTo(TPoint point) {
  const TPoint line[] = {LPtoDP(Position), LPtoDP(point)};
  DevPolyline(line);
  Position = point;
}

void TDC::Polyline(std::span<const TPoint> points) {
  std::vector<TPoint> device;
  device.reserve(points.size());
  for (const TPoint& p : points) device.push_back(LPtoDP(p));
  DevPolyline(device);
}

void TDC::Polygon(std::span<const TPoint> points) {
  std::vector<TPoint> device;
  device.reserve(points.size());
  for (const TPoint& p : points) device.push_back(LPtoDP(p));
  DevPolygon(device);
}

void TDC::Rectangle(const TRect& rect) { DevRectangle(LPtoDP(rect)); }
void TDC::Ellipse(const TRect& rect) { DevEllipse(LPtoDP(rect)); }

void TDC::RoundRect(const TRect& rect, TSize corner) {
  const TRect device = LPtoDP(rect);
  const TRect cornerBox = LPtoDP(TRect{0, 0, corner.cx, corner.cy});
  const TRect zero = LPtoDP(TRect{});
  DevRoundRect(device, {cornerBox.right - zero.right, cornerBox.bottom - zero.bottom});
}

void TDC::Arc(const TRect& box, TPoint start, TPoint end) {
  DevArc(TArcKind::Arc, LPtoDP(box), LPtoDP(start), LPtoDP(end));
}

void TDC::Chord(const TRect& box, TPoint start, TPoint end) {
  DevArc(TArcKind::Chord, LPtoDP(box), LPtoDP(start), LPtoDP(end));
}

void TDC::SetPixel(TPoint point, COLORREF color) { DevSetPixel(LPtoDP(point), color); }
void TDC::PatBlt(const TRect& rect, TPatOp op) { DevPatBlt(LPtoDP(rect), op); }
void TDC::TextOut(TPoint point, const QString& text) { DevTextOut(LPtoDP(point), text); }

TSize TDC::GetTextExtent(const QString& text) const {
  const TTextMetrics metrics = MeasureText(State.Font, text);
  return {metrics.Width, metrics.Ascent + metrics.Descent};
}

void TDC::FillRgn(const TRegion& region, const TBrush& brush) {
  std::vector<TPoint> device;
  device.reserve(region.Points().size());
  for (const TPoint& p : region.Points()) device.push_back(LPtoDP(p));
  DevFillRgn(TRegion(device, region.Mode()), brush);
}

void TDC::BitBlt(const TRect& dest, const TDC& source, TPoint sourcePoint) {
  const QImage* image = source.Image();
  if (!image) return;
  DevBitBlt(LPtoDP(dest), *image, source.LPtoDP(sourcePoint));
}

QFont QtFont(const TFont& font) {
  QFont qt;
  qt.setFamilies(DrawnFamilies(font.Face));
  qt.setPixelSize(font.Height > 0 ? font.Height : 1);
  qt.setWeight(static_cast<QFont::Weight>(font.Weight <= 0 ? 400 : font.Weight));
  qt.setItalic(font.Italic);
  qt.setUnderline(font.Underline);
  // Drawings keep hard edges; the text windows' fixed face is smoothed,
  // or its small digits lose the strokes that tell 5 from S. Hard-edged
  // letters are fitted to whole pixels, and so are their advances: letters
  // fitted to the pixel grid but set at fractional advances drift apart in
  // a word and close up over a space ("Lowterminal", "tem perature").
  if (font.Face != FixedPitchFace()) {
    qt.setStyleStrategy(QFont::NoAntialias);
    qt.setHintingPreference(QFont::PreferFullHinting);
  }
  return qt;
}

QString ShownText(const TFont& font, const QString& text) {
  if (font.Face != QStringLiteral("Symbol")) return text;
  // The Symbol font's letters by their Unicode characters, as the Unicode
  // Consortium's vendor mapping table of the Symbol encoding (SYMBOL.TXT)
  // gives them, "A" to "Z" and "a" to "z".
  static constexpr char16_t kCapitals[] = u"\u0391\u0392\u03A7\u0394\u0395\u03A6\u0393\u0397\u0399\u03D1\u039A\u039B\u039C"
                                          u"\u039D\u039F\u03A0\u0398\u03A1\u03A3\u03A4\u03A5\u03C2\u03A9\u039E\u03A8\u0396";
  static constexpr char16_t kSmall[] = u"\u03B1\u03B2\u03C7\u03B4\u03B5\u03C6\u03B3\u03B7\u03B9\u03D5\u03BA\u03BB\u03BC"
                                       u"\u03BD\u03BF\u03C0\u03B8\u03C1\u03C3\u03C4\u03C5\u03D6\u03C9\u03BE\u03C8\u03B6";
  QString shown = text;
  for (QChar& c : shown) {
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z') c = QChar(kCapitals[u - u'A']);
    if (u >= u'a' && u <= u'z') c = QChar(kSmall[u - u'a']);
  }
  return shown;
}

TTextMetrics MeasureText(const TFont& font, const QString& text) {
  const QFontMetrics metrics(QtFont(font));
  return {metrics.horizontalAdvance(ShownText(font, text)), metrics.ascent(), metrics.descent()};
}

}  // namespace corvane::gui
