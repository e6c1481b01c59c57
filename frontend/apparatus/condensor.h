// The condenser: steam condenses on the cooling-water tubes. Its symbol is
// mirrored, never turned.
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class TCondensor : public TApparatus {
 public:
  TCondensor(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TCondensor(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // Cooling water on side 1, condensing steam and drains on side 2.
  void AnalyseProcesses() override;
  void init() override;
  void SetInlets() override;
  void SetOutlets() override;
  // At 90 and 270 degrees a turned point is mirrored left to right.
  void MakeDrawPoint(float scale, POINT origin, POINT& point, bool rotate) const override;
  // Mirrored positions; at 90 and 270 the directions reverse, except the
  // steam inlet's and the condensate outlet's (index 2).
  TInOutlet InOutletMinDist(const std::vector<TInOutlet>& points, POINT point) const override;
  const char* ClassName() const override { return "TCondensor"; }

 private:
  bool Mirrored() const;
};

}  // namespace corvane::apparatus
