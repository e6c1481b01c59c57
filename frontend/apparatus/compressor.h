// The compressor: a flow apparatus driven through a shaft at its top or
// bottom. Its subtypes choose the engine's compressor model (a map for the
// two ROVOZ kinds, which alone take off-design data).
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class TCompressor : public TApparatus {
 public:
  TCompressor(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TCompressor(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // Pressure ratio, pressure drop, temperature rise and polytropic
  // efficiency from its inlet and outlet; no line in the property diagrams.
  void AnalyseProcesses() override;
  void init() override;
  void SetInlets() override { Inlets = {{20, 0, 180, 11}}; }
  void SetOutlets() override { Outlets = {{-20, 0, 180, 11}}; }
  void SetShaftPoints() override { ShaftPoints = {{0, -20, 270, 0}, {0, 20, 90, 0}}; }
  const char* ClassName() const override { return "TCompressor"; }
};

// The polytropic efficiency of a compression by the pressure ratio with
// the isentropic efficiency, for air (kappa 1.4); 100 for a ratio of 1.
float PolytropicEfficiency(float ratio, float isentropic);

}  // namespace corvane::apparatus
