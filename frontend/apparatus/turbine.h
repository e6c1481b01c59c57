// The steam turbine, drawn large or small: its expansion line runs through
// the state of every bleed.
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class TTurbine : public TApparatus {
 public:
  TTurbine(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TTurbine(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // The document opens the turbine dialog itself.
  bool Activate(gui::TWindow*, POINT, draw::TDrawingStatus*) override { return false; }
  // Straight segments from the inlet through each bleed (highest pressure
  // first) to the exhaust, each with the flow left, and one branch per
  // bleed.
  void AnalyseProcesses() override;
  void init() override;
  void SetInlets() override;
  void SetOutlets() override;
  void SetShaftPoints() override;
  // Given bleed-pipe numbers equal to the old number take the new one.
  void UpdatePipeNumbers(int oldNumber, int newNumber) override;
  const char* ClassName() const override { return "TTurbine"; }

  // The off-design slot of bleed row k's pipe number.
  static constexpr std::size_t BleedPipeSlot(std::size_t row) { return 2 + 4 * row; }
  static constexpr std::size_t kBleedRows = 10;
};

// The same turbine with a smaller symbol.
class TSmallTurbine : public TTurbine {
 public:
  TSmallTurbine(ovista::TCirraDoc* parent, POINT refPoint, int number) : TTurbine(parent, refPoint, number) {}
  explicit TSmallTurbine(pstream::StreamableInit init) : ovista::TCirraDoc(init), TTurbine(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  void init() override;
  void SetInlets() override;
  void SetOutlets() override;
  void SetShaftPoints() override;
  const char* ClassName() const override { return "TSmallTurbine"; }
};

}  // namespace corvane::apparatus
