// Polylines and polygons drawn on a diagram: a number and points in
// diagram units, drawn with the object's pen.
#pragma once

#include <vector>

#include "platform/outside/draw/movable_object.h"

namespace corvane::draw {

class TPLine : public TMovableObject {
 public:
  // A polyline of one point, which is also its reference point.
  TPLine(ovista::TCirraDoc* document, POINT point, int number);
  explicit TPLine(pstream::StreamableInit);

  // Takes over the other's state and points.
  void Copy(const TPLine& other);

  void AddPoint(POINT point);
  const std::vector<POINT>& Points() const { return PointList; }

  // The points go along with the reference point.
  void SetRefPoint(POINT point) override;
  void Move(POINT offset) override;
  void Rescale(POINT origin, double factor) override;
  // Near a segment: within HitDistance of its nearest point, between its
  // ends (a point beyond an end does not hit).
  bool IsThatYou(POINT point, TDrawingStatus* status) override;
  void Draw(gui::TDC& dc, float scale, POINT origin, TDrawingStatus* status) override;
  // While the status's idle flag is clear the line is being drawn: a click
  // adds a point, a double click ends the drawing.
  bool Edit(gui::TWindow* window, POINT point, TDrawingStatus* status) override;
  bool Activate(gui::TWindow* window, POINT point, TDrawingStatus* status) override;
  int ObjectKind() const override { return ObjectKinds::PolyLine; }

  static constexpr double HitDistance = 3.0;

  // Class version 1: the movable-object part (version 4), the point count
  // and the points. A count the rest of the stream cannot hold fails it.
  class Streamer : public pstream::Streamer<TPLine> {
   public:
    using pstream::Streamer<TPLine>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 protected:
  bool NearOutline(POINT point, bool closed) const;
  std::vector<POINT> DevicePoints(float scale, POINT origin) const;

 private:
  // The region: the points' rectangle with the hit distance around it.
  void UpdateRegion();
  std::vector<POINT> PointList;
};

// A closed polyline: hit inside (by winding) and near its outline, the
// closing side included.
class TPGon : public TPLine {
 public:
  TPGon(ovista::TCirraDoc* document, POINT point, int number);
  explicit TPGon(pstream::StreamableInit);

  bool IsThatYou(POINT point, TDrawingStatus* status) override;
  void Draw(gui::TDC& dc, float scale, POINT origin, TDrawingStatus* status) override;
  int ObjectKind() const override { return ObjectKinds::PolyGon; }

  // Class version 1: the polyline part (version 1).
  class Streamer : public pstream::Streamer<TPGon> {
   public:
    using pstream::Streamer<TPGon>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };
};

}  // namespace corvane::draw
