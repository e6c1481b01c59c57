// Device contexts: one drawing interface for the screen, images, printers
// and recordings. Callers draw in logical units; the context maps them to
// device pixels by its window and viewport origins and extents, and hands
// the device figures to its implementation with the drawing state of the
// moment (pen, brush, font, colours, alignment, raster operation).

#pragma once

#include "platform/gui/gdi.h"
#include "platform/gui/region.h"

#include <QFont>
#include <QStringList>
#include <QString>

#include <span>

class QImage;

namespace corvane::gui {

class TPicture;

// Everything a figure is drawn with.
struct TDrawState {
  TPen Pen;
  TBrush Brush;
  TFont Font;
  COLORREF TextColor = TColor::Black;
  COLORREF BkColor = TColor::White;
  TBkMode BkMode = TBkMode::Opaque;
  unsigned TextAlign = TextAlign::Left | TextAlign::Top;
  TRop2 Rop = TRop2::CopyPen;
  friend bool operator==(const TDrawState&, const TDrawState&) = default;
};

enum class TArcKind { Arc, Chord };

// Text: one logical unit is one pixel and the extents are kept but not
// used (a picture notes its size in them); anisotropic: the extents scale.
enum class TMapMode { Text, Anisotropic };

class TDC {
 public:
  TDC() = default;
  virtual ~TDC() = default;
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;

  // Mapping: device = (logical - window origin) x viewport extent / window
  // extent + viewport origin, the extents only in the anisotropic mode.
  // Both extents start as 1 by 1.
  void SetMapMode(TMapMode mode) { MapMode = mode; }
  void SetWindowOrg(TPoint origin) { WindowOrg = origin; }
  void SetWindowExt(TSize extent) { WindowExt = extent; }
  void SetViewportOrg(TPoint origin) { ViewportOrg = origin; }
  void SetViewportExt(TSize extent) { ViewportExt = extent; }
  TPoint GetWindowOrg() const { return WindowOrg; }
  TPoint GetViewportOrg() const { return ViewportOrg; }
  TSize GetWindowExt() const { return WindowExt; }
  TPoint LPtoDP(TPoint point) const;
  TRect LPtoDP(const TRect& rect) const;

  // Selecting a tool answers the one it replaces, for the caller to
  // restore.
  TPen SelectObject(const TPen& pen);
  TBrush SelectObject(const TBrush& brush);
  TFont SelectObject(const TFont& font);
  COLORREF SetTextColor(COLORREF color);
  COLORREF SetBkColor(COLORREF color);
  TBkMode SetBkMode(TBkMode mode);
  unsigned SetTextAlign(unsigned align);
  TRop2 SetROP2(TRop2 rop);
  const TDrawState& GetState() const { return State; }
  unsigned GetTextAlign() const { return State.TextAlign; }

  // Figures, in logical units. Rectangles, ellipses and round rectangles
  // are outlined with the pen and filled with the brush; the right and
  // bottom edges lie outside, as for every rectangle of the layer.
  void MoveTo(TPoint point) { Position = point; }
  void LineTo(TPoint point);
  void Polyline(std::span<const TPoint> points);
  void Polygon(std::span<const TPoint> points);
  void Rectangle(const TRect& rect);
  void Ellipse(const TRect& rect);
  void RoundRect(const TRect& rect, TSize corner);
  // Counter-clockwise from the radial through start to the radial through
  // end; a chord closes the arc with a straight line and fills it.
  void Arc(const TRect& box, TPoint start, TPoint end);
  void Chord(const TRect& box, TPoint start, TPoint end);
  void SetPixel(TPoint point, COLORREF color);
  void PatBlt(const TRect& rect, TPatOp op);
  void TextOut(TPoint point, const QString& text);
  // The text's width and height in the current font, in device pixels.
  TSize GetTextExtent(const QString& text) const;
  void FillRgn(const TRegion& region, const TBrush& brush);
  // Copies the pixels of source (an image-backed context) from
  // sourcePoint into dest.
  void BitBlt(const TRect& dest, const TDC& source, TPoint sourcePoint);

  virtual bool IsPrinter() const { return false; }
  virtual bool IsMetafile() const { return false; }
  // The pixels behind the context, when it draws into an image.
  virtual const QImage* Image() const { return nullptr; }

 protected:
  friend class TPicture;
  // The device figures, drawn with the state in State.
  virtual void DevPolyline(std::span<const TPoint> points) = 0;
  virtual void DevPolygon(std::span<const TPoint> points) = 0;
  virtual void DevRectangle(const TRect& rect) = 0;
  virtual void DevEllipse(const TRect& rect) = 0;
  virtual void DevRoundRect(const TRect& rect, TSize corner) = 0;
  virtual void DevArc(TArcKind kind, const TRect& box, TPoint start, TPoint end) = 0;
  virtual void DevSetPixel(TPoint point, COLORREF color) = 0;
  virtual void DevPatBlt(const TRect& rect, TPatOp op) = 0;
  virtual void DevTextOut(TPoint point, const QString& text) = 0;
  virtual void DevFillRgn(const TRegion& region, const TBrush& brush) = 0;
  virtual void DevBitBlt(const TRect& dest, const QImage& source, TPoint sourcePoint) = 0;

  TDrawState State;

 private:
  TMapMode MapMode = TMapMode::Text;
  TPoint WindowOrg;
  TSize WindowExt{1, 1};
  TPoint ViewportOrg;
  TSize ViewportExt{1, 1};
  TPoint Position;
};

// The families a face is asked for by, first to last: the faces
// tools/install-deps installs for the Windows faces plants and templates
// name, so that texts measure alike on every machine.
QStringList DrawnFamilies(const QString& face);
// The Qt font of a layer font, and the measures every context uses for it
// (so that a recording measures as the screen does).
QFont QtFont(const TFont& font);
TTextMetrics MeasureText(const TFont& font, const QString& text);
// The characters a text in `font` shows. The "Symbol" face places Greek
// letters on the Latin ones ("h" is eta); few machines carry that face, and
// a substitute would draw the Latin letter, so its letters are written as
// the Greek characters they stand for.
QString ShownText(const TFont& font, const QString& text);

}  // namespace corvane::gui
