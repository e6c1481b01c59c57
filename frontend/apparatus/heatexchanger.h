// The heat exchanger between two flows, with the furnace as its second
// subtype: a box with the primary side's zigzag through it.
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class THeatexchanger : public TApparatus {
 public:
  THeatexchanger(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit THeatexchanger(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // The primary side from its own profile points (or inlet to outlet for
  // a gas mixture), the secondary inlets each into the secondary outlet,
  // and the pressure losses and temperature changes of both sides.
  void AnalyseProcesses() override;
  void init() override;
  void SetInlets() override;
  void SetOutlets() override;
  const char* ClassName() const override { return "THeatexchanger"; }
};

}  // namespace corvane::apparatus
