// The valve: throttles a flow and may split or join flows; the user may
// fix the flow of one of its pipes, absolutely or relative to another.
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class TValve : public TApparatus {
 public:
  TValve(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TValve(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // Every inlet throttled into the first outlet's state; the pressure loss
  // only where it is one number.
  void AnalyseProcesses() override;
  // The flow is absolute and a mass flow until the user says otherwise.
  void init() override;
  void SetInlets() override { Inlets = {{0, 0, 90, 11}, {-20, 0, 0, 11}, {20, 0, 180, 11}}; }
  void SetOutlets() override { Outlets = {{0, 0, 270, 11}, {-20, 0, 180, 11}, {20, 0, 0, 11}}; }
  // "PIPE" and "PIPREL" name pipes and follow their new numbers; "FLOW" is
  // a flow, not a pipe.
  void UpdatePipeNumbers(int oldNumber, int newNumber) override;
  const char* ClassName() const override { return "TValve"; }
};

}  // namespace corvane::apparatus
