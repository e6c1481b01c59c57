// The device context that paints with QPainter: on images (memory
// contexts with their bitmaps, the windows' backing images) and on
// printers.

#pragma once

#include "platform/gui/dc.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

#include <memory>

class QPaintDevice;


namespace corvane::gui {

class TPainterDC : public TDC {
 public:
  // Paints on the device for as long as the context lives.
  explicit TPainterDC(QPaintDevice& device);
  ~TPainterDC() override;
  const QImage* Image() const override { return Target; }
  // False when the device refused the painter (a file that cannot be
  // written).
  bool IsDrawing() const { return Painter && Painter->isActive(); }

 protected:
  TPainterDC() = default;
  // Starts painting on another device (an image: BitBlt may read it).
  void Begin(QPaintDevice& device);
  void End();

  void DevPolyline(std::span<const TPoint> points) override;
  void DevPolygon(std::span<const TPoint> points) override;
  void DevRectangle(const TRect& rect) override;
  void DevEllipse(const TRect& rect) override;
  void DevRoundRect(const TRect& rect, TSize corner) override;
  void DevArc(TArcKind kind, const TRect& box, TPoint start, TPoint end) override;
  void DevSetPixel(TPoint point, COLORREF color) override;
  void DevPatBlt(const TRect& rect, TPatOp op) override;
  void DevTextOut(TPoint point, const QString& text) override;
  void DevFillRgn(const TRegion& region, const TBrush& brush) override;
  void DevBitBlt(const TRect& dest, const QImage& source, TPoint sourcePoint) override;

 private:
  // Sets the painter's pen, brush and raster operation from State.
  void ApplyFigureState();
  std::unique_ptr<QPainter> Painter;
  const QImage* Target = nullptr;
};

// A bitmap: device pixels a memory context draws into.
class TBitmap {
 public:
  TBitmap(int width, int height, COLORREF fill = TColor::SysWindow);
  int Width() const { return Pixels.width(); }
  int Height() const { return Pixels.height(); }
  QImage& Image() { return Pixels; }
  const QImage& Image() const { return Pixels; }

 private:
  QImage Pixels;
};

// A context on a bitmap selected into it; it draws nothing until one is.
// The bitmap must outlive its selection.
class TMemoryDC : public TPainterDC {
 public:
  TMemoryDC() = default;
  explicit TMemoryDC(TBitmap& bitmap) { SelectObject(bitmap); }
  using TDC::SelectObject;
  void SelectObject(TBitmap& bitmap);
  void RestoreBitmap() { End(); }
};

// A context on a printer or PDF page device; the pages follow one another
// with NewPage.
class TPrintDC : public TPainterDC {
 public:
  explicit TPrintDC(QPagedPaintDevice& device) : TPainterDC(device), Device(device) {}
  bool IsPrinter() const override { return true; }
  bool NewPage();

 private:
  QPagedPaintDevice& Device;
};

QColor QtColor(COLORREF color);

}  // namespace corvane::gui
