// The base of the result boxes on a flow diagram and their connector line.
// A box shows chosen calculated values of an apparatus or a pipe end, is
// joined to that item by a thin line, and registers the result codes it
// shows with the legend that explains their symbols while it is visible.
#pragma once

#include <vector>

#include "platform/outside/draw/movable_object.h"

namespace corvane::nerida {
class TAResult;
}

namespace corvane::resultview {

using draw::POINT;
using draw::TRect;

class TLegend;

// The line from the item (its reference point) to the box
// (PointOnResult).
class TResultsConnection : public draw::TMovableObject {
 public:
  TResultsConnection();
  explicit TResultsConnection(pstream::StreamableInit);

  void Copy(const TResultsConnection& other);
  // Takes the candidate nearest to the reference point (the first of equals)
  // and answers its index.
  int SetPointOnResult(const POINT* points, int count);
  POINT GetPointOnResult() const { return PointOnResult; }

  TRect Region() const override;
  // One line, only when the status paints.
  void Draw(gui::TDC& dc, float zoom, POINT origin, draw::TDrawingStatus* status) override;
  // The line from the item up to where it first meets the frame, so that
  // it stops at the box's edge instead of running across the values on
  // its way to PointOnResult. An item inside the frame gets the whole line.
  void DrawUpToFrame(gui::TDC& dc, float zoom, POINT origin, draw::TDrawingStatus* status, const TRect& frame);
  int ObjectKind() const override { return draw::ObjectKinds::ResultConnector; }
  virtual const char* ClassName() const { return "TResultsConnection"; }

  // Class version 1: the movable-object part, then PointOnResult.
  class Streamer : public pstream::Streamer<TResultsConnection> {
   public:
    using pstream::Streamer<TResultsConnection>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  POINT PointOnResult;
};

class TShowAResult : public draw::TMovableObject {
 public:
  // The most derived class places the document node (parent and id).
  TShowAResult(ovista::TCirraDoc* parent, int number, int resultCount, TLegend* legend);
  explicit TShowAResult(pstream::StreamableInit);

  // The other box's place, visibility, extents, connector and shown codes;
  // no result.
  void Copy(const TShowAResult& other);

  // Switch visibility and registration together; the document changes only
  // when the visibility does.
  void Hide();
  void Show();
  bool IsVisible() const { return Visible; }

  void SetRefPoint(POINT point) override;
  void Move(POINT offset) override;
  // The rectangle the box covers, without its connector; the region adds
  // the connector.
  virtual TRect Frame() const;
  TRect Region() const override;
  bool IsThatYou(POINT point, draw::TDrawingStatus* status) override;
  bool Select(draw::TDrawingStatus* status) override;
  // Ends the connector at the middle of the nearest edge.
  virtual void SetResultsConnection();
  // The colour of the values: grey while they are out of date, so that no
  // one reads a figure that no longer belongs to the plant's data.
  draw::COLORREF ValueColor(const draw::TDrawingStatus* status) const;

  void SetLegend(TLegend* legend) { Legend = legend; }
  TLegend* GetLegend() const { return Legend; }
  void SetResult(nerida::TAResult* result) { Result = result; }
  nerida::TAResult* GetResult() const { return Result; }
  const std::vector<int>& ShownResults() const { return Shown; }
  TResultsConnection& Connection() { return Connector; }
  const TResultsConnection& Connection() const { return Connector; }
  int GetExtentX() const { return ExtentX; }
  int GetExtentY() const { return ExtentY; }

  // Every shown code but -1, to the legend (when there is one).
  void RegistrateResults();
  void DeregistrateResults();

  // Class version 1: the movable-object part, visibility, the connector as
  // an object record, the count and the codes. Every version reads alike.
  class Streamer : public pstream::Streamer<TShowAResult> {
   public:
    using pstream::Streamer<TShowAResult>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 protected:
  int ExtentY = 20;
  int ExtentX = 50;
  nerida::TAResult* Result = nullptr;  // not owned
  TLegend* Legend = nullptr;           // not owned
  std::vector<int> Shown;
  TResultsConnection Connector;
  bool Visible = false;
};

}  // namespace corvane::resultview
