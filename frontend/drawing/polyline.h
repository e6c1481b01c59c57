// The line shapes: drawn with a pen of their own (a width in world units, a
// pen style and the shape's colour). An integer polyline is what the
// polyline tool builds; a float polyline is the base of the graph lines
// that other libraries derive.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/drawing/draw_doc.h"
#include "platform/outside/misc/geometry.h"

namespace corvane::drawing {

// The common part of every line shape; it is never made on its own.
class TPolyline : public virtual TDrawDoc {
 public:
  explicit TPolyline(pstream::StreamableInit);

  // Set while a tool builds the shape; a shape read from a stream is
  // finished.
  virtual void SetUnderConstruction(bool on) { UnderConstruction = on; }
  virtual bool IsUnderConstruction() const { return UnderConstruction; }
  // Kind 42 is the line properties dialog; no other kind has a view here.
  ovista::TCirraView* CreateView(const ovista::TCreateViewInfo& info) override;
  // Runs the properties dialog over the window; OK marks the shape changed
  // and redraws it.
  void CmActivate(gui::TWindow* window);

  std::int32_t Width = 1;  // world units
  std::int32_t Style = 0;  // pen style 0 to 4: solid, dash, dot, dash-dot, dash-dot-dot

  class Streamer : public pstream::Streamer<TPolyline> {
   public:
    using pstream::Streamer<TPolyline>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 protected:
  TPolyline() = default;

 private:
  void CmActivateCommand() { CmActivate(nullptr); }
  bool UnderConstruction = true;
};

// An open polyline of integer world points in drawing order.
class TIntPolyline : public TPolyline {
 public:
  TIntPolyline() = default;
  explicit TIntPolyline(ovista::TCirraDoc* parent);
  explicit TIntPolyline(pstream::StreamableInit);

  // The creating tool's first point: appended, the extent left alone.
  void SetFirstPoint(const gui::TPoint& p) override;
  // Appends a point and tells the views.
  void AddPoint(const gui::TPoint& p);
  // Takes the last point away: the points left (0 for none, and then also
  // when there was none to take, which sends no hint); `last` becomes the
  // new last point when one remains.
  int RemoveLastPoint(gui::TPoint& last);
  void Move(const gui::TPoint& d) override;
  void Size(const TSizingData& s) override;
  ovista::TCirraView* CreateView(const ovista::TCreateViewInfo& info) override;

  const std::vector<gui::TPoint>& Points() const { return PointList; }

  class Streamer : public pstream::Streamer<TIntPolyline> {
   public:
    using pstream::Streamer<TIntPolyline>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  std::vector<gui::TPoint> PointList;
};

// An open polyline of float world points; its views belong to the classes
// derived from it.
class TFloatPolyline : public TPolyline {
 public:
  TFloatPolyline() = default;
  explicit TFloatPolyline(ovista::TCirraDoc* parent);
  explicit TFloatPolyline(pstream::StreamableInit);

  void Move(const gui::TPoint& d) override;
  // Maps the points without rounding them.
  void Size(const TSizingData& s) override;

  misc::TFloatPointList Points;

  class Streamer : public pstream::Streamer<TFloatPolyline> {
   public:
    using pstream::Streamer<TFloatPolyline>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };
};

// Whether a resize step can be applied: a region of no width or height
// gives factors that are not finite.
bool IsFiniteStep(const TSizingData& s);

}  // namespace corvane::drawing
