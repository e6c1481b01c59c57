// The plain values of drawing: colours, pens, brushes, fonts, text
// alignment, raster operations and the one rounding rule from diagram
// coordinates to device pixels. Points, rectangles and colours are the
// stored ones of the object streams.

#pragma once

#include "platform/pstream/geometry.h"

#include <QString>

#include <cstdint>

namespace corvane::gui {

using pstream::COLORREF;
using pstream::TPoint;
using pstream::TRect;

struct TSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>(r & 0xFF) | (static_cast<COLORREF>(g & 0xFF) << 8) |
         (static_cast<COLORREF>(b & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// The named colours the drawing code asks for.
namespace TColor {
inline constexpr COLORREF Black = RGB(0, 0, 0);
inline constexpr COLORREF White = RGB(255, 255, 255);
inline constexpr COLORREF Gray = RGB(128, 128, 128);
inline constexpr COLORREF LtGray = RGB(192, 192, 192);
inline constexpr COLORREF LtRed = RGB(255, 0, 0);
inline constexpr COLORREF LtGreen = RGB(0, 255, 0);
inline constexpr COLORREF LtBlue = RGB(0, 0, 255);
// The system's window background, as the layer paints it.
inline constexpr COLORREF SysWindow = White;
}  // namespace TColor

enum class TPenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };

struct TPen {
  COLORREF Color = TColor::Black;
  int Width = 1;  // device pixels; 0 draws one pixel wide
  TPenStyle Style = TPenStyle::Solid;
  friend bool operator==(const TPen&, const TPen&) = default;
};

// Hatch styles keep their stored numbers 0 to 5.
enum class THatch { Horizontal = 0, Vertical = 1, FDiagonal = 2, BDiagonal = 3, Cross = 4, DiagCross = 5 };

struct TBrush {
  enum class TKind { Solid, Hatched, Null };
  TKind Kind = TKind::Solid;
  COLORREF Color = TColor::White;
  THatch Hatch = THatch::Horizontal;

  static TBrush Solid(COLORREF color) { return {TKind::Solid, color}; }
  static TBrush Hatched(THatch hatch, COLORREF color) { return {TKind::Hatched, color, hatch}; }
  static TBrush NullBrush() { return {TKind::Null}; }
  friend bool operator==(const TBrush&, const TBrush&) = default;
};

// A font by face, character height in device pixels, weight (400 normal,
// 700 bold) and angle of its base line in tenths of a degree,
// counter-clockwise.
struct TFont {
  QString Face = QStringLiteral("Arial");
  int Height = 13;
  int Weight = 400;
  int Angle = 0;
  bool Italic = false;
  bool Underline = false;
  friend bool operator==(const TFont&, const TFont&) = default;
};

// Text alignment: where the reference point of TextOut lies on the text.
// One horizontal and one vertical flag, combined with |.
namespace TextAlign {
inline constexpr unsigned Left = 0;
inline constexpr unsigned Right = 2;
inline constexpr unsigned Center = 6;
inline constexpr unsigned Top = 0;
inline constexpr unsigned Bottom = 8;
inline constexpr unsigned Baseline = 24;
inline constexpr unsigned HorizontalMask = 6;
inline constexpr unsigned VerticalMask = 24;
}  // namespace TextAlign

enum class TBkMode { Transparent = 1, Opaque = 2 };

// Raster operations of lines and fills: copy the pen, or invert what is
// there (drawing the same figure twice restores the pixels).
enum class TRop2 { CopyPen, Not };

// Whole-rectangle operations of PatBlt.
enum class TPatOp { Blackness, Whiteness, DstInvert };

// Diagram coordinate to device: the product with the zoom as a 4-byte
// float, rounded half away from zero, less the origin.
int RoundHalfAway(float value);
int ToDevice(int coordinate, float zoom, int origin);
TPoint ToDevice(TPoint point, float zoom, TPoint origin);

// The angles of an arc of the ellipse in box, counter-clockwise from the
// radial through start to the radial through end, in degrees as the
// ellipse's own parameter (0 at three o'clock, y growing downwards). The
// span lies in (0, 360]; equal radials give the whole ellipse.
struct TArcAngles {
  double Start = 0;
  double Span = 0;
};
TArcAngles ArcAngles(const TRect& box, TPoint start, TPoint end);

// Where a text of the given extent starts (its top-left corner, before the
// font's angle turns it about the reference point) for an alignment.
struct TTextMetrics {
  int Width = 0;
  int Ascent = 0;
  int Descent = 0;
};
TPoint AlignedTextOrigin(TPoint reference, unsigned align, const TTextMetrics& metrics);

}  // namespace corvane::gui
