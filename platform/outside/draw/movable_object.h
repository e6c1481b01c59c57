// The base of everything placed on a diagram: apparatus, result boxes,
// legends, connectors, texts and polylines. An object has a reference point
// in diagram units, a number, a hit rectangle (its region), a drawing order
// and two colours; it selects, moves, hit-tests, draws and saves itself.
#pragma once

#include <cstdint>
#include <ostream>

#include "platform/gui/dc.h"
#include "platform/outside/misc/geometry.h"
#include "platform/outside/ovista/doc.h"
#include "platform/pstream/objects.h"

namespace corvane::gui {
class TWindow;
}

namespace corvane::draw {

using misc::POINT;
using pstream::COLORREF;
using pstream::TRect;

class TDrawingStatus;
class TMOSet;

// What a diagram object reports as its kind (ObjectKind). The canvas and
// the clipboard tell objects apart by it.
namespace ObjectKinds {
inline constexpr int Apparatus = 2;
inline constexpr int PipeResultBox = 4;
inline constexpr int Legend = 5;
inline constexpr int ApparatusResultBox = 6;
inline constexpr int PipeLegend = 8;
inline constexpr int Pipe = 93;
inline constexpr int DrawnNumber = 336;
inline constexpr int SystemDescription = 337;
inline constexpr int CommentText = 338;
inline constexpr int Text = 339;
inline constexpr int PolyLine = 340;
inline constexpr int ResultConnector = 341;
inline constexpr int Selection = 342;
inline constexpr int PolyGon = 344;
}  // namespace ObjectKinds

class TMovableObject : public virtual ovista::TCirraDoc {
 public:
  TMovableObject(ovista::TCirraDoc* parent, POINT refPoint, int number);
  TMovableObject(ovista::TCirraDoc* parent, int number);
  TMovableObject();
  explicit TMovableObject(pstream::StreamableInit);
  ~TMovableObject() override = default;

  // Takes over the other's state: reference point, number, tag, region,
  // order and colours. The selection state and the document place stay.
  void Copy(const TMovableObject& other);

  virtual void SetTag(int tag) { Tag = tag; }
  virtual int GetTag() const { return Tag; }
  // Asks the windows that show the object to draw its region again.
  virtual void Invalidate();
  virtual void RegistrateOn(TMOSet& set);
  virtual void DeRegistrateFrom(TMOSet& set);
  virtual bool IsSelected() const { return Selected; }
  // Selects the object; the answer tells whether it took the selection.
  virtual bool Select(TDrawingStatus* status);
  virtual void Deselect() { Selected = false; }
  virtual TRect Region() const { return RegionRect; }
  virtual void SetRegion(int left, int top, int right, int bottom);
  // Outlines the region, dotted in the pen colour: the frame of a selected
  // object.
  virtual void DrawRegion(gui::TDC& dc, float scale, POINT origin);
  virtual bool IsThatYou(POINT point, TDrawingStatus* status);
  virtual int GetNumber() const { return Number; }
  virtual void SetNumber(int number) { Number = number; }
  virtual void Draw(gui::TDC& dc, float scale, POINT origin, TDrawingStatus* status) = 0;
  // A click on the placed object and a double click; the base does nothing
  // and answers false.
  virtual bool Edit(gui::TWindow* window, POINT point, TDrawingStatus* status);
  virtual bool Activate(gui::TWindow* window, POINT point, TDrawingStatus* status);
  virtual POINT GetRefPoint() const { return RefPoint; }
  // Places the reference point; the region goes along.
  virtual void SetRefPoint(POINT point);
  virtual void Move(POINT offset);
  // Scales the reference point's offset from the origin by the factor
  // (rounded half away from zero); the region goes along unscaled.
  virtual void Rescale(POINT origin, double factor);
  // Objects of a lower order are drawn first, under those of a higher one.
  virtual void SetOrder(int order) { Order = order; }
  virtual int GetOrder() const { return Order; }
  virtual void SetBaseColor(COLORREF color) { BaseColor = color; }
  virtual void SetPenColor(COLORREF color) { PenColor = color; }
  virtual COLORREF GetPenColor() const { return PenColor; }
  virtual COLORREF GetBaseColor() const { return BaseColor; }
  // The same kind and number: the same object of a diagram.
  virtual bool operator==(const TMovableObject& other) const;
  // By kind, then by number: the order of sorted object arrays.
  virtual bool operator<(const TMovableObject& other) const;
  virtual int ObjectKind() const = 0;
  virtual void printOn(std::ostream& os) const;

  // Selects a solid pen of the pen colour at the width in device pixels
  // and the style (gui::TPenStyle's numbers) and answers the pen it
  // replaced, which DeletePen puts back. Every Draw brackets its figures
  // with the two.
  gui::TPen SetUpPen(gui::TDC& dc, int width, int style) const;
  static void DeletePen(gui::TDC& dc, const gui::TPen& previous);

  // The base part, class version 4: the document part (once per object),
  // reference point, number, tag, region, order, base and pen colour.
  // Every version reads alike.
  class Streamer : public pstream::Streamer<TMovableObject> {
   public:
    using pstream::Streamer<TMovableObject>::Streamer;
    static std::uint32_t ClassVersion() { return 4; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 protected:
  // The copy of a document-less object: the other's state, not its place
  // in the tree.
  TMovableObject(const TMovableObject& other);

 private:
  POINT RefPoint;
  int Number = 0;
  int Tag = 0;
  bool Selected = false;
  TRect RegionRect;
  int Order = 0;
  COLORREF BaseColor = gui::TColor::White;
  COLORREF PenColor = gui::TColor::Black;
};

// Update hint with which an object asks its windows to draw its region
// again.
inline constexpr int InvalidateHint = 2341;

}  // namespace corvane::draw
