#include "frontend/apparatus/reheater.h"

#include "frontend/apparatus/steam_side.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;

void TReheater::init() {
  Name = "Reheater";
  // ESTMAS is dimensionless here, unlike in the boiler: the item catalogue
  // gives the reheater its own unit.
  MakeSlots(NormalSlots, {"PIN", "POUT", "DELP", "TIN", "TOUT", "DELT", "DELM", "DELE", "ESTMAS", "ETHAB", "LHV",
                          "EXFUEL"});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2,
               code::kHeatSupplied, code::kFuelLowerHeatingValue, code::kBoilerEfficiency, code::kFuelSpecificExergy,
               code::kFuelExergyFlow, code::kPressureDifference, code::kTemperatureDifference},
              {code::kFuelLowerHeatingValue, code::kBoilerEfficiency});
  SetInlets();
  SetOutlets();
}

void TReheater::SetInlets() { Inlets = {{0, 20, 90, 11}, {0, -20, 270, 11}}; }

void TReheater::SetOutlets() { Outlets = {{0, 20, 270, 11}, {0, -20, 90, 11}}; }

TRect TReheater::Region() const { return steam::RegionAround(*this, {-30, -30, 30, 30}, false); }

void TReheater::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const gui::TPen previous = SetUpPen(dc, static_cast<int>(3 * scale), 0);
  dc.Polyline(steam::DevicePoints(*this, scale, origin, {{0, -20}, {0, -10}, {-15, 0}, {15, 0}, {0, 10}, {0, 20}},
                                  true));
  DeletePen(dc, previous);
  if (steam::NumbersShown(scale, status)) {
    POINT at{10, -5};
    MakeDrawPoint(scale, origin, at, false);
    dc.SetTextAlign(gui::TextAlign::Bottom | gui::TextAlign::Left);
    DrawNumber(dc, at, scale);
  }
  steam::DrawPointsIfShown(*this, dc, scale, origin, status);
}

void TReheater::AnalyseProcesses() {
  nerida::TAResult *inlet = nullptr, *outlet = nullptr;
  steam::LastInletAndOutlet(*this, inlet, outlet);
  if (!inlet || !outlet) return;
  resultview::TProcessDescriptor& d = AddProcessDescriptor(0);
  SetFluid(&d, outlet);
  const float pin = steam::PipeValue(inlet, code::kPressure, 1);
  const float pout = steam::PipeValue(outlet, code::kPressure, 0);
  resultview::TProcessNode* out = d.AddNode(pout, steam::PipeValue(outlet, code::kEnthalpy, 0));
  resultview::TProcessNode* in = d.AddNode(pin, steam::PipeValue(inlet, code::kEnthalpy, 1));
  d.AddTrajectory(in, out, steam::PipeValue(inlet, code::kMassFlow, 1));
  steam::SetOwnResult(*GetCalcResults(), GetNumber(), code::kPressureDifference, pin - pout);
  steam::SetOwnResult(*GetCalcResults(), GetNumber(), code::kTemperatureDifference,
                      steam::PipeValue(outlet, code::kTemperature, 0) - steam::PipeValue(inlet, code::kTemperature, 1));
}

}  // namespace corvane::apparatus
