// The boiler drum: water and steam from the risers part into saturated
// water (low node) and steam (high node).
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class TDrum : public TApparatus {
 public:
  TDrum(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TDrum(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // The symbol is never turned.
  bool Edit(gui::TWindow*, POINT, draw::TDrawingStatus*) override { return false; }
  // Each of two inlets split between the two outlet states by the lever
  // rule; nodes only for two inlets and two outlets.
  void AnalyseProcesses() override;
  void init() override;
  void SetInlets() override;
  void SetOutlets() override;
  // A pipe of connection type 1 enters with code 12 at any inlet.
  bool GetInlet(POINT point, TInOutlet& inlet, int connectionType) override;
  const char* ClassName() const override { return "TDrum"; }
};

}  // namespace corvane::apparatus
