// The reheater: heats steam again between turbine stages.
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class TReheater : public TApparatus {
 public:
  TReheater(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TReheater(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // One heating leg from inlet to outlet; results kPressureDifference and
  // kTemperatureDifference.
  void AnalyseProcesses() override;
  void init() override;
  void SetInlets() override;
  void SetOutlets() override;
  const char* ClassName() const override { return "TReheater"; }
};

}  // namespace corvane::apparatus
