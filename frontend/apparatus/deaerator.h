// The deaerator: feed water, heating steam and drains mix at one pressure.
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class TDeaerator : public TApparatus {
 public:
  TDeaerator(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TDeaerator(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // The symbol is never turned.
  bool Edit(gui::TWindow*, POINT, draw::TDrawingStatus*) override { return false; }
  // The inlets merged at the outlet pressure; results kPressureDifference,
  // kHighTerminalDifference and kLowTerminalDifference.
  void AnalyseProcesses() override;
  void init() override;
  void SetInlets() override;
  void SetOutlets() override;
  const char* ClassName() const override { return "TDeaerator"; }
};

}  // namespace corvane::apparatus
