// The fuel cell: anode gas from left to right through the lower and upper
// edge's left points (code 22), cathode gas through the right ones (code
// 23), a cooling stream through the middle of the side edges. Its ten
// subtypes name the cell type for the engine; its symbol never turns.
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class TFuelcell : public TApparatus {
 public:
  // The normal slots its dialog shows on its first page; the others are
  // on the page "More input data".
  static constexpr std::size_t FirstPageSlots = 18;

  TFuelcell(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TFuelcell(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  bool Edit(gui::TWindow*, POINT, draw::TDrawingStatus*) override { return false; }
  // The pressure drops and temperature rises of anode and cathode gas.
  void AnalyseProcesses() override;
  void init() override;
  void SetInlets() override;
  void SetOutlets() override;
  // "IPUFL" and "IPUOX" name pipes and follow their new numbers.
  void UpdatePipeNumbers(int oldNumber, int newNumber) override;
  const char* ClassName() const override { return "TFuelcell"; }
};

}  // namespace corvane::apparatus
