// The flash heater: a feed-water heater whose heating steam and drains
// condense on the shell side.
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class TFlashedHeater : public TApparatus {
 public:
  TFlashedHeater(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TFlashedHeater(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // Feed water on side 1, heating steam and drains on side 2.
  void AnalyseProcesses() override;
  void init() override;
  void SetInlets() override;
  void SetOutlets() override;
  // A pipe of connection type 1 at a middle side inlet is a drain (code 23).
  bool GetInlet(POINT point, TInOutlet& inlet, int connectionType) override;
  const char* ClassName() const override { return "TFlashedHeater"; }
};

}  // namespace corvane::apparatus
