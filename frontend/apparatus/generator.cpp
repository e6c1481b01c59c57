#include "frontend/apparatus/generator.h"

#include "frontend/apparatus/kind_support.h"
#include "platform/outside/nerida/result_codes.h"
#include "platform/outside/nerida/results.h"
#include "frontend/resultview/apparatus_box.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

void TGenerator::init() {
  Name = "Generator";
  MakeSlots(NormalSlots, {{"ETAGEN", 0}, {"COSPHI", 0}, {"GENMVA", 15}, {"KTURB", 0}, {"KGEN", 0}, {"CPRATI", 0}});
  MakeResults({code::kGeneratorPower, code::kTotalEfficiency, code::kElectricalEfficiency, code::kMechanicalEfficiency,
               code::kGeneratorLoadEfficiency, code::kGeneratorRatingEfficiency}, {code::kGeneratorPower});
  Inlets.clear();
  Outlets.clear();
  SetShaftPoints();
}

TRect TGenerator::Region() const { return SymbolRegion(*this, {-30, -30, 30, 30}, false); }

bool TGenerator::GetShaftPoint(POINT point, TInOutlet& shaft) {
  shaft = InOutletMinDist(ShaftPoints, point);
  return true;
}

void TGenerator::LinkResult(nerida::TGeneratorResults* results) {
  if (GetResultBox()) GetResultBox()->SetResult(results);
}

void TGenerator::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const auto at = [&](POINT p) { return Device(*this, scale, origin, p, true); };
  const auto box = [&](TRect r) { return DeviceRect(*this, scale, origin, r, true); };
  gui::TPen pen = SetUpPen(dc, static_cast<int>(scale), 0);
  dc.Ellipse(box({-20, -20, 20, 20}));
  // The alternating-current sign below the letter.
  dc.Arc(box({-6, 9, 0, 15}), at({0, 12}), at({-6, 12}));
  dc.Arc(box({0, 9, 6, 15}), at({0, 12}), at({6, 12}));
  DeletePen(dc, pen);
  // The letter G in strokes twice as wide as the outline.
  pen = SetUpPen(dc, static_cast<int>(2 * scale), 0);
  dc.MoveTo(at({6, -15}));
  dc.LineTo(at({-3, -15}));
  dc.Arc(box({-6, -15, 0, -9}), at({-3, -15}), at({-6, -12}));
  dc.MoveTo(at({-6, -12}));
  dc.LineTo(at({-6, 0}));
  dc.Arc(box({-6, -3, 0, 3}), at({-6, 0}), at({-3, 3}));
  dc.Polyline(Device(*this, scale, origin, {{-3, 3}, {6, 3}, {6, -5}, {2, -5}}, true));
  DeletePen(dc, pen);
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

}  // namespace corvane::apparatus
