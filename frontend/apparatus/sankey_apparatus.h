// The box of a Sankey diagram: it stands for one apparatus of the plant and
// is sized by the flows the diagram draws into it and out of it. Its height
// grows with the larger total; a red band inside narrows from the left side
// to the right by the difference of the totals. The bands between the boxes
// are drawn by the diagram, not by the box. No input, no results, no
// engine record.
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class TSankeyApparatus : public TApparatus {
 public:
  static constexpr int InitialHeight = 100;
  // Diagram units per unit of the flows handed to SetDimensions, and the
  // room the box keeps above and below its band.
  static constexpr double UnitsPerFlow = 0.05;
  static constexpr int Margin = 20;

  TSankeyApparatus(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TSankeyApparatus(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  // The right button's turn is the diagram window's to make (its bands
  // follow the box), so the symbol does not turn itself.
  bool Edit(gui::TWindow* window, POINT point, draw::TDrawingStatus* status) override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  void init() override;
  void SetInlets() override;
  void SetOutlets() override;

  // The totals flowing in and out, in the unit of the flows drawn.
  void SetDimensions(float inflow, float outflow);
  int GetHeight() const { return Height; }
  int GetLoss() const { return Loss; }
  const char* ClassName() const override { return "TSankeyApparatus"; }

 private:
  int Height = InitialHeight;
  int Loss = 0;
};

}  // namespace corvane::apparatus
