// The rectangle: a line shape given by two opposite corners and drawn as its
// outline, its view, and the tool that spans one with a rubber band.
#pragma once

#include "frontend/drawing/polyline.h"
#include "frontend/drawing/polyline_view.h"
#include "frontend/drawing/tools.h"

namespace corvane::drawing {

class TRectangle : public TPolyline {
 public:
  TRectangle() = default;
  explicit TRectangle(ovista::TCirraDoc* parent);
  explicit TRectangle(pstream::StreamableInit);

  // The corners; each tells the views.
  void SetFirstPoint(const gui::TPoint& p) override;
  virtual void SetSecondPoint(const gui::TPoint& p);
  void Move(const gui::TPoint& d) override;
  void Size(const TSizingData& s) override;
  ovista::TCirraView* CreateView(const ovista::TCreateViewInfo& info) override;

  const gui::TPoint& GetFirstPoint() const { return First; }
  const gui::TPoint& GetSecondPoint() const { return Second; }

  class Streamer : public pstream::Streamer<TRectangle> {
   public:
    using pstream::Streamer<TRectangle>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  gui::TPoint First;
  gui::TPoint Second;
};

class TRectangleView : public TLineShapeView {
 public:
  TRectangleView(TRectangle* shape, const ovista::TCreateViewInfo& info);
  // The outline with the shape's pen at the scale; styled pens are drawn
  // at their width as they are.
  void Draw(gui::TDC& dc, float scale) override;
  // Within the width + 5 of an edge; the inside does not hit.
  bool IsThatYou(const gui::TPoint& world) const override;

 protected:
  gui::TRect ComputeArea() const override;
};

// Press at one corner, drag, release at the other.
class TRectangleTool : public TStilo {
 public:
  TRectangleTool(int id, int group, TDrawContext2* window, gui::TModule* module);

  virtual void EndConstruction();
  bool IsPressed() const { return State == 1; }
  gui::TPoint GetAnchor() const { return Anchor; }
  gui::TPoint GetCurrent() const { return Current; }

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  void EvLButtonDown(unsigned keys, const gui::TPoint& p);
  void EvMouseMove(unsigned keys, const gui::TPoint& p);
  void EvLButtonUp(unsigned keys, const gui::TPoint& p);
  // Inverts the band's edges: drawn twice it is gone.
  void DrawBand();
  TRectangle* GetShape() const;

  gui::TPoint Anchor;
  gui::TPoint Current;
};

}  // namespace corvane::drawing
