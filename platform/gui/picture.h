// Pictures: what a recording context was given, figure by figure with the
// drawing state of each, in device units. A picture replays onto any
// context, and describes itself one line per figure (the form golden
// tests compare).

#pragma once

#include "platform/gui/dc.h"

#include <QImage>
#include <QStringList>

#include <variant>
#include <vector>

namespace corvane::gui {

class TPicture {
 public:
  struct TPolyline { std::vector<TPoint> Points; };
  struct TPolygon { std::vector<TPoint> Points; };
  struct TRectangle { TRect Rect; };
  struct TEllipse { TRect Rect; };
  struct TRoundRect { TRect Rect; TSize Corner; };
  struct TArc { TArcKind Kind; TRect Box; TPoint Start; TPoint End; };
  struct TPixel { TPoint Point; COLORREF Color; };
  struct TPatBlt { TRect Rect; TPatOp Op; };
  struct TText { TPoint Point; QString Text; };
  struct TFillRgn { TRegion Region; TBrush Brush; };
  struct TBlt { TRect Dest; QImage Source; TPoint SourcePoint; };
  using TFigure = std::variant<TPolyline, TPolygon, TRectangle, TEllipse, TRoundRect, TArc, TPixel,
                               TPatBlt, TText, TFillRgn, TBlt>;
  struct TRecord {
    TDrawState State;
    TFigure Figure;
  };

  void Add(const TDrawState& state, TFigure figure) { Records.push_back({state, std::move(figure)}); }
  const std::vector<TRecord>& GetRecords() const { return Records; }
  bool IsEmpty() const { return Records.empty(); }

  // Draws every figure on the context, in device units of that context
  // (its own mapping is not applied), with the recorded states; the
  // context's state is restored afterwards.
  void Play(TDC& dc) const;
  // The picture drawn on a white image of the given size.
  QImage ToImage(TSize size) const;
  // One line per figure: what is drawn, where, and the state that matters
  // for it.
  QStringList Describe() const;

 private:
  std::vector<TRecord> Records;
};

// The recording context: every figure goes into its picture. It is the
// metafile context of the drawing code (IsMetafile), measures text as the
// screen does and has no pixels of its own.
class TMetaFileDC : public TDC {
 public:
  bool IsMetafile() const override { return true; }
  const TPicture& GetPicture() const { return Picture; }
  // Hands the picture over and starts an empty one.
  TPicture Close();

 protected:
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
  TPicture Picture;
};

}  // namespace corvane::gui
