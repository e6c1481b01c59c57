/*
 * Defines the valve apparatus. `init` creates its six value slots and result codes; `Draw` paints
 * two triangles meeting at the reference point with a stem and bar above them. Renumbering touches
 * only the slots that hold pipe numbers, and process analysis is handed to the shared splitter
 * routine with the outlet side first.
 */
#include "frontend/apparatus/valve.h"

#include "frontend/apparatus/kind_support.h"
#include "frontend/apparatus/sink_source.h"
#include "frontend/apparatus/splitter.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

void TValve::init() {
  Name = "Valve";
  MakeSlots(NormalSlots, {"DELP", "PIPE", {"FLOW", 0}, {"ABSREL", 0}, {"PIPREL", 0}, {"FLTYPE", 0}});
  // The valve dialog reads 0 in `ABSREL` as an absolute flow and 0 in `FLTYPE` as a mass flow.
  NormalSlots[3] = 0.0;
  NormalSlots[5] = 0.0;
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2,
               code::kPressureDifference}, {});
  SetInlets();
  SetOutlets();
}

TRect TValve::Region() const { return SymbolRegion(*this, {-30, -50, 30, 20}, true); }

void TValve::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const int width = static_cast<int>(scale);
  const gui::TPen pen = SetUpPen(dc, width, 0);
  const auto at = [&](POINT p) { return Device(*this, scale, origin, p, true); };
  // The two triangles meet at the origin, one pointing right and one left. The stem then rises to
  // y = -20, where a bar runs from x = -10 to 10.
  dc.Polygon(Device(*this, scale, origin, {{0, 0}, {20, 10}, {20, -10}}, true));
  dc.Polygon(Device(*this, scale, origin, {{0, 0}, {-20, 10}, {-20, -10}}, true));
  dc.MoveTo(at({0, 0}));
  dc.LineTo(at({0, -20}));
  dc.MoveTo(at({-10, -20}));
  dc.LineTo(at({10, -20}));
  if (ShowsNumbers(status, scale, false)) {
    // The number stays beside the stem's bar on the side away from the
    // triangles.
    using namespace gui::TextAlign;
    // The angle is cut to an integer. Any angle other than 90, 180 or 270, including 0, uses the
    // default alignment.
    switch (static_cast<int>(Angle)) {
      case 90: dc.SetTextAlign(Baseline | Right); break;
      case 180: dc.SetTextAlign(Top | Center); break;
      case 270: dc.SetTextAlign(Baseline | Left); break;
      default: dc.SetTextAlign(Bottom | Center); break;
    }
    // The number sits at y = -25, 5 units past the bar.
    DrawNumber(dc, at({0, -25}), scale);
  }
  DeletePen(dc, pen);
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

void TValve::UpdatePipeNumbers(int oldNumber, int newNumber) {
  // Slots 1 and 4 are `PIPE` and `PIPREL`. Slot 2, the flow, is never renumbered even when its
  // value equals `oldNumber`.
  RenumberPipeSlot(NormalSlots[1], oldNumber, newNumber);
  RenumberPipeSlot(NormalSlots[4], oldNumber, newNumber);
}

void TValve::AnalyseProcesses() { AnalyseSplitter(*this, TPipeSides::OutletFirst); }

}  // namespace corvane::apparatus
