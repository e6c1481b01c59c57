#include "frontend/apparatus/boiler.h"

#include "frontend/apparatus/steam_side.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;

void TBoiler::init() {
  Name = "Boiler";
  MakeSlots(NormalSlots, {"PIN", "POUT", "DELP", "TIN", "TOUT", "DELT", "DELE", "ESTMAS", "ETHAB", "LHV", "EXFUEL",
                          {"NotUsd", 0}});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2,
               code::kHeatSupplied, code::kFuelLowerHeatingValue, code::kBoilerEfficiency, code::kFuelSpecificExergy,
               code::kFuelExergyFlow, code::kPressureDifference, code::kTemperatureDifference},
              {code::kFuelLowerHeatingValue, code::kBoilerEfficiency});
  SetInlets();
  SetOutlets();
}

void TBoiler::SetInlets() {
  Inlets = {{-20, 20, 90, 11}, {-10, 20, 90, 11}, {0, 20, 90, 11}, {10, 20, 90, 11}, {20, 20, 90, 11}};
}

void TBoiler::SetOutlets() { Outlets = {{0, -60, 90, 11}}; }

TRect TBoiler::Region() const { return steam::RegionAround(*this, {-30, -70, 30, 30}, true); }

void TBoiler::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  gui::TPen previous = SetUpPen(dc, static_cast<int>(scale), 0);
  dc.Rectangle(steam::DeviceRect(*this, scale, origin, {-20, -20, 20, 20}));
  DeletePen(dc, previous);
  previous = SetUpPen(dc, static_cast<int>(3 * scale), 0);
  dc.Polyline(steam::DevicePoints(*this, scale, origin, {{0, -60}, {0, -50}, {-15, -40}, {15, -40}, {0, -30}, {0, -20}},
                                  true));
  DeletePen(dc, previous);
  if (steam::NumbersShown(scale, status)) {
    POINT at{0, 2};
    MakeDrawPoint(scale, origin, at, true);
    dc.SetTextAlign(gui::TextAlign::Baseline | gui::TextAlign::Center);
    DrawNumber(dc, at, scale);
  }
  steam::DrawPointsIfShown(*this, dc, scale, origin, status);
}

void TBoiler::AnalyseProcesses() {
  nerida::TAResult *inlet = nullptr, *outlet = nullptr;
  steam::LastInletAndOutlet(*this, inlet, outlet);
  if (!inlet || !outlet) return;
  resultview::TProcessDescriptor& d = AddProcessDescriptor(0);
  SetFluid(&d, outlet);
  const float pin = steam::PipeValue(inlet, code::kPressure, 1), hin = steam::PipeValue(inlet, code::kEnthalpy, 1);
  const float pout = steam::PipeValue(outlet, code::kPressure, 0), hout = steam::PipeValue(outlet, code::kEnthalpy, 0);
  const float m = steam::PipeValue(inlet, code::kMassFlow, 1);
  // The evaporation is drawn at a pressure between inlet and outlet.
  const float pmid = pin + 0.7f * (pout - pin);

  resultview::TProcessTrajectory* leg = d.AddTrajectory(nullptr, nullptr, m);
  if (!leg) return;
  leg->From->Pressure = pin;
  leg->From->Enthalpy = hin;
  float hl = 0, hv = 0;
  if (GethSats(d, pmid, hl, hv) && hl < hout) {
    for (const float h : {hl, hv}) {
      if (h >= hout) break;
      leg->To->Pressure = pmid;
      leg->To->Enthalpy = h;
      leg = d.AddTrajectory(leg->To, nullptr, m);
      if (!leg) return;
    }
  }
  leg->To->Pressure = pout;
  leg->To->Enthalpy = hout;
  steam::SetOwnResult(*GetCalcResults(), GetNumber(), code::kPressureDifference, pin - pout);
  steam::SetOwnResult(*GetCalcResults(), GetNumber(), code::kTemperatureDifference,
                      steam::PipeValue(outlet, code::kTemperature, 0) - steam::PipeValue(inlet, code::kTemperature, 1));
}

}  // namespace corvane::apparatus
