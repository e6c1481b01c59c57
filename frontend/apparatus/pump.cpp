#include "frontend/apparatus/pump.h"

#include "frontend/apparatus/kind_support.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

void TPump::init() {
  Name = "Pump";
  MakeSlots(NormalSlots, {"PIN", "POUT", "DELP", "TIN", "TOUT", "DELT", "ETHAI", "ETHAM", "ETHAE"});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2,
               code::kMachinePower, code::kIsentropicEfficiency, code::kTotalEfficiency, code::kElectricalEfficiency,
               code::kMechanicalEfficiency, code::kPressureDifference, code::kTemperatureDifference},
              {code::kMachinePower, code::kIsentropicEfficiency, code::kTotalEfficiency});
  SetInlets();
  SetOutlets();
  SetShaftPoints();
}

TRect TPump::Region() const { return SymbolRegion(*this, {-20, -20, 20, 20}, false); }

bool TPump::IsThatYou(POINT point, draw::TDrawingStatus* status) { return InnerHit(Region(), point, status); }

void TPump::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const int width = static_cast<int>(scale);
  const gui::TPen pen = SetUpPen(dc, width, 0);
  dc.Ellipse(DeviceRect(*this, scale, origin, {-15, -15, 16, 16}, false));
  dc.Polyline(Device(*this, scale, origin, {{-15, 0}, {15, 0}}, true));
  dc.Polyline(Device(*this, scale, origin, {{0, -15}, {-15, 0}, {0, 15}}, true));
  DeletePen(dc, pen);
  if (ShowsNumbers(status, scale, true)) {
    // The number sits in the circle clear of the arrow, wherever it points.
    POINT at{0, 2};
    const bool wide = GetNumber() > 99;
    switch (static_cast<int>(Angle)) {
      case 0: at.x -= wide ? 5 : 0; break;
      case 90: at.y += 9; break;
      case 180: at.x += wide ? 5 : 0; break;
      default: at.y += 2; break;
    }
    dc.SetTextAlign(gui::TextAlign::Bottom | gui::TextAlign::Center);
    DrawNumber(dc, Device(*this, scale, origin, at, false), scale);
  }
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

void TPump::AnalyseProcesses() {
  using namespace nerida::code;
  nerida::TCalculationResults* results = GetCalcResults();
  const auto [in, out] = InletAndOutlet(*results, GetNumber());
  if (!in || !out) return;
  auto& process = AddProcessDescriptor(0);
  SetFluid(&process, out);
  const float pIn = Value(in, kPressure, 1), tIn = Value(in, kTemperature, 1);
  const float pOut = Value(out, kPressure, 0), tOut = Value(out, kTemperature, 0);
  resultview::TProcessNode* to = process.AddNode(pOut, Value(out, kEnthalpy, 0));
  resultview::TProcessNode* from = process.AddNode(pIn, Value(in, kEnthalpy, 1));
  if (resultview::TProcessTrajectory* t = process.AddTrajectory(from, to, Value(in, kMassFlow, 1))) t->Interpolate = 0;
  nerida::TAResult* own = results->Get(nerida::lookup::kApparatus, GetNumber());
  SetResult(own, code::kPressureDifference, pIn - pOut);
  SetResult(own, code::kTemperatureDifference, tOut - tIn);
}

}  // namespace corvane::apparatus
