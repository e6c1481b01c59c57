// The node that joins pipes into one or splits one into several: a small
// circle that does not turn.
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class TJunction : public TApparatus {
 public:
  TJunction(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TJunction(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // A circle looks the same at every angle: the gesture leaves it alone.
  bool Edit(gui::TWindow*, POINT, draw::TDrawingStatus*) override { return false; }
  // Every inlet and every further outlet joined to the first outlet; the
  // pressure loss only where all inlets and all outlets share a pressure.
  void AnalyseProcesses() override;
  void init() override;
  void SetInlets() override;
  void SetOutlets() override;
  const char* ClassName() const override { return "TJunction"; }
};

}  // namespace corvane::apparatus
