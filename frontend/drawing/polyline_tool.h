// The polyline tool: builds an integer polyline point by point. A press
// starts the line (or draws a band from its last point), the release adds
// the point under the cursor, the right button takes the last point back
// and a double click ends the line.
#pragma once

#include <initializer_list>

#include "frontend/drawing/tools.h"

namespace corvane::drawing {

class TIntPolyline;

// Inverts the pixels of the lines joining the points in turn, on the
// context when there is one: drawn a second time they are gone. The rubber
// bands of the tools that build line shapes.
void DrawInvertedLines(gui::TDC* dc, std::initializer_list<gui::TPoint> points);

class TPolylineTool : public TStilo {
 public:
  // What the tool is doing with the line under construction.
  enum class TStage { Idle = 0, Pressed = 1, Dragging = 2, Waiting = 3 };

  // The id is the tool's and its cursor's.
  TPolylineTool(int id, int group, TDrawContext2* window, gui::TModule* module);

  // Finishes the line under construction.
  virtual void EndConstruction();
  TStage GetStage() const { return Stage; }
  // The shape under construction, or none.
  TIntPolyline* GetShape() const;
  // The ends of the rubber band in client pixels.
  gui::TPoint GetAnchor() const { return Anchor; }
  gui::TPoint GetCurrent() const { return Current; }

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  void EvLButtonDown(unsigned keys, const gui::TPoint& p);
  void EvMouseMove(unsigned keys, const gui::TPoint& p);
  void EvLButtonUp(unsigned keys, const gui::TPoint& p);
  void EvLButtonDblClk(unsigned keys, const gui::TPoint& p);
  void EvRButtonDown(unsigned keys, const gui::TPoint& p);
  // The snapped world point of a client point, and back to the client.
  gui::TPoint World(const gui::TPoint& p) const;
  gui::TPoint Screen(const gui::TPoint& world) const;
  // Inverts the band's pixels: drawn twice it is gone.
  void DrawBand();

  gui::TPoint Anchor;
  gui::TPoint Current;
  TStage Stage = TStage::Idle;
};

}  // namespace corvane::drawing
