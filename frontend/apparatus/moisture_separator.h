// The moisture separator: a vessel that takes the water out of wet steam,
// the steam passing through on its primary side, the drain on its
// secondary side.
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class TMoistureSeparator : public TApparatus {
 public:
  TMoistureSeparator(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TMoistureSeparator(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // Two descriptors without states (the diagrams show nothing for it) and
  // the pressure and temperature changes of both sides.
  void AnalyseProcesses() override;
  void init() override;
  void SetInlets() override;
  void SetOutlets() override;
  const char* ClassName() const override { return "TMoistureSeparator"; }
};

}  // namespace corvane::apparatus
