// The generator: turns the shaft power of the turbines into electric
// power. Joined by shafts only, numbered negatively in a space of its own,
// and written to the engine as generator data, not as an apparatus.
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::nerida {
class TGeneratorResults;
}

namespace corvane::apparatus {

class TGenerator : public TApparatus {
 public:
  TGenerator(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TGenerator(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  void init() override;
  void SetShaftPoints() override { ShaftPoints = {{-20, 0, 0, 0}, {0, 20, 90, 0}, {20, 0, 180, 0}, {0, -20, 270, 0}}; }
  // The nearest shaft point, in diagram coordinates.
  bool GetShaftPoint(POINT point, TInOutlet& shaft) override;
  using TApparatus::LinkResult;
  // The generator's results of the calculation (none to unlink) into its
  // box; nothing without a box.
  void LinkResult(nerida::TGeneratorResults* results);
  const char* ClassName() const override { return "TGenerator"; }
};

}  // namespace corvane::apparatus
