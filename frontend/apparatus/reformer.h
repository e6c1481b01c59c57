// The reformer: reforms fuel with steam on its first side, heated by the
// gas of its second side (connection code 1). Its symbol never turns.
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class TReformer : public TApparatus {
 public:
  TReformer(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TReformer(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  bool Edit(gui::TWindow*, POINT, draw::TDrawingStatus*) override { return false; }
  // Both sides as process descriptors, without lines; the pressure drops
  // and temperature changes of both sides, or the user's own where given.
  void AnalyseProcesses() override;
  void init() override;
  void SetInlets() override { Inlets = {{-20, 25, 90, 22}, {0, 25, 90, 23}, {-10, -25, 270, 11}}; }
  void SetOutlets() override { Outlets = {{20, 25, 270, 24}, {25, -20, 0, 11}}; }
  const char* ClassName() const override { return "TReformer"; }
};

}  // namespace corvane::apparatus
