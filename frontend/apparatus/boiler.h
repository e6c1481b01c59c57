// The boiler: raises feed water to live steam on the flow diagram.
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class TBoiler : public TApparatus {
 public:
  TBoiler(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TBoiler(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // Heating, evaporation and superheating as separate legs where the
  // outlet lies beyond the saturation states; results kPressureDifference and
  // kTemperatureDifference.
  void AnalyseProcesses() override;
  void init() override;
  void SetInlets() override;
  void SetOutlets() override;
  const char* ClassName() const override { return "TBoiler"; }
};

}  // namespace corvane::apparatus
