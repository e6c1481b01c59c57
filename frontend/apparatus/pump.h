// The pump: a circle with its flow arrow, driven through a shaft at its top
// or bottom.
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class TPump : public TApparatus {
 public:
  TPump(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TPump(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  // While the canvas selects, only the inner part of the region hits, so
  // that a pipe end next to the pump can be picked.
  bool IsThatYou(POINT point, draw::TDrawingStatus* status) override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // The compression from inlet to outlet as a straight join, with the
  // pressure and temperature differences.
  void AnalyseProcesses() override;
  void init() override;
  void SetInlets() override { Inlets = {{15, 0, 180, 11}}; }
  void SetOutlets() override { Outlets = {{-15, 0, 180, 11}}; }
  void SetShaftPoints() override { ShaftPoints = {{0, -15, 270, 0}, {0, 15, 90, 0}}; }
  const char* ClassName() const override { return "TPump"; }
};

}  // namespace corvane::apparatus
