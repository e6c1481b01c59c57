// The electromotor: drives machines through shafts and carries no fluid.
// It has no input of its own, is never turned and, like the generator, is
// numbered below zero and not written to the engine as an apparatus.
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class TElectroMotor : public TApparatus {
 public:
  TElectroMotor(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TElectroMotor(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // A click never turns it.
  bool Edit(gui::TWindow*, POINT, draw::TDrawingStatus*) override { return false; }
  void init() override;
  void SetShaftPoints() override { ShaftPoints = {{-15, 0, 0, 0}, {0, 15, 90, 0}, {15, 0, 180, 0}, {0, -15, 270, 0}}; }
  // The nearest shaft point; a shaft always finds one.
  bool GetShaftPoint(POINT point, TInOutlet& shaft) override;
  const char* ClassName() const override { return "TElectroMotor"; }
};

}  // namespace corvane::apparatus
