// The stack through which flue gas leaves the plant: a chimney with smoke,
// fed at its foot, with no outlet.
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class TCycleStack : public TApparatus {
 public:
  TCycleStack(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TCycleStack(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // The gas leaves the diagram here: no process to show.
  void AnalyseProcesses() override {}
  void init() override;
  void SetInlets() override { Inlets = {{-15, 20, 0, 11}, {15, 20, 180, 11}, {0, 20, 90, 11}}; }
  void UpdatePipeNumbers(int oldNumber, int newNumber) override;
  const char* ClassName() const override { return "TCycleStack"; }
};

}  // namespace corvane::apparatus
