#include "frontend/apparatus/deaerator.h"

#include "frontend/apparatus/steam_side.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;

void TDeaerator::init() {
  Name = "Deaerator";
  MakeSlots(NormalSlots, {"PIN", "POUT", "DELP", "TIN", "TOUT", "DELT", "DELE"});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2, code::kHeat,
               code::kLowTerminalDifference, code::kHighTerminalDifference, code::kPressureDifference},
              {code::kLowTerminalDifference});
  SetInlets();
  SetOutlets();
}

void TDeaerator::SetInlets() { Inlets = {{0, -30, 270, 12}, {-10, -20, 0, 11}, {10, -20, 180, 11}}; }

void TDeaerator::SetOutlets() { Outlets = {{0, 10, 270, 11}}; }

TRect TDeaerator::Region() const { return steam::RegionAround(*this, {-50, -40, 50, 20}, false); }

void TDeaerator::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const gui::TPen previous = SetUpPen(dc, static_cast<int>(scale), 0);
  const int corner = static_cast<int>(20 * scale);
  dc.RoundRect(steam::DeviceRect(*this, scale, origin, {-10, -30, 10, 0}), {corner, corner});
  dc.RoundRect(steam::DeviceRect(*this, scale, origin, {-40, -10, 40, 10}), {corner, corner});
  DeletePen(dc, previous);
  if (steam::NumbersShown(scale, status)) {
    POINT at{0, -8};
    MakeDrawPoint(scale, origin, at, false);
    dc.SetTextAlign(gui::TextAlign::Top | gui::TextAlign::Center);
    DrawNumber(dc, at, scale);
  }
  steam::DrawPointsIfShown(*this, dc, scale, origin, status);
}

void TDeaerator::AnalyseProcesses() {
  nerida::TCalculationResults* results = GetCalcResults();
  if (!results) return;
  nerida::TAResult* outlet = nullptr;
  std::vector<nerida::TAResult*> inlets;
  for (nerida::TAResult* pipe : steam::Pipes(*results)) {
    if (steam::PipeInt(pipe, code::kFromApparatus) == GetNumber())
      outlet = pipe;
    else if (steam::PipeInt(pipe, code::kToApparatus) == GetNumber())
      inlets.push_back(pipe);
  }
  if (!outlet) return;
  resultview::TProcessDescriptor& d = AddProcessDescriptor(0);
  SetFluid(&d, outlet);
  const float ps = steam::PipeValue(outlet, code::kPressure, 0);
  const float pmin = steam::IsobaricMerge(*this, d, ps, steam::PipeValue(outlet, code::kEnthalpy, 0), inlets);
  steam::SetOwnResult(*results, GetNumber(), code::kPressureDifference, pmin - ps);
  steam::SetOwnResult(*results, GetNumber(), code::kHighTerminalDifference, 0);
  nerida::TAResult* own = results->Get(nerida::lookup::kApparatus, GetNumber());
  const bool profiles = static_cast<int>(steam::PipeValue(own, code::kPointCounts, 0)) > 0;
  steam::SetOwnResult(*results, GetNumber(), code::kLowTerminalDifference,
                      profiles ? steam::PipeValue(own, code::kPointsSide2,
                                                  1) - steam::PipeValue(own, code::kPointsSide1, 1)
                               : nerida::kNotGiven);
}

}  // namespace corvane::apparatus
