#include "frontend/apparatus/sink_source.h"

#include "frontend/apparatus/kind_support.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

void RenumberPipeSlot(TProperty& slot, int oldNumber, int newNumber) {
  if (!slot.IsInitValue() && slot.GetValue() == oldNumber) slot = static_cast<double>(newNumber);
}

TProperty* FindSlot(TSlotList& list, std::string_view keyword) {
  for (TProperty& slot : list)
    if (slot.GetName() == keyword) return &slot;
  return nullptr;
}

void TSinkSource::init() {
  Name = "Sink/Source";
  MakeSlots(NormalSlots, {"PIN", "POUT", "DELP", "TIN", "TOUT", "DELT", "DELE", "DELM", "HIN", "HOUT", "DELH", "XIN",
                          "XOUT", "PIPE", "ESTMAS", "LHV", "SUBTYP", "DTSUBC", "DTSUPH", "WFOT", "ESTTIN", "ESTTOU",
                          "DELV", "DELVN"});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2,
               code::kHeatSupplied, code::kFuelLowerHeatingValue, code::kPressureDifference, code::kEnthalpyRise,
               code::kTemperatureDifference}, {});
  SetInlets();
  SetOutlets();
}

void TSinkSource::SetInlets() { Inlets = {{15, 0, 180, 11}, {0, -15, 270, 11}, {-15, 0, 0, 11}, {0, 15, 90, 11}}; }

void TSinkSource::SetOutlets() { Outlets = {{15, 0, 0, 11}, {0, -15, 90, 11}, {-15, 0, 180, 11}, {0, 15, 270, 11}}; }

TRect TSinkSource::Region() const { return SymbolRegion(*this, {-20, -20, 20, 20}, false); }

bool TSinkSource::IsThatYou(POINT point, draw::TDrawingStatus* status) { return InnerHit(Region(), point, status); }

void TSinkSource::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  if (SuppressesNumbers(status)) return;
  const int width = static_cast<int>(scale);
  const gui::TPen pen = SetUpPen(dc, width, 0);
  dc.Ellipse(DeviceRect(*this, scale, origin, {-15, -15, 15, 15}, false));
  DeletePen(dc, pen);
  if (ShowsNumbers(status, scale, false)) {
    dc.SetTextAlign(gui::TextAlign::Baseline | gui::TextAlign::Center);
    DrawNumber(dc, Device(*this, scale, origin, {0, 2}, false), scale);
  }
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

void TSinkSource::UpdatePipeNumbers(int oldNumber, int newNumber) {
  if (TProperty* pipe = FindSlot(NormalSlots, "PIPE")) RenumberPipeSlot(*pipe, oldNumber, newNumber);
}

void TSinkSource::AnalyseProcesses() {
  using namespace nerida::code;
  nerida::TCalculationResults* results = GetCalcResults();
  nerida::TAResult *in = nullptr, *out = nullptr;
  for (nerida::TAResult* pipe : Pipes(*results)) {
    if (Leaves(pipe, GetNumber()))
      out = pipe;
    else if (Enters(pipe, GetNumber()))
      in = pipe;
  }
  nerida::TAResult* own = results->Get(nerida::lookup::kApparatus, GetNumber());
  if (in && out) {
    auto& process = AddProcessDescriptor(0);
    SetFluid(&process, out);
    const float pIn = Value(in, kPressure, 1), tIn = Value(in, kTemperature, 1), hIn = Value(in, kEnthalpy, 1);
    const float pOut = Value(out, kPressure, 0), tOut = Value(out, kTemperature, 0), hOut = Value(out, kEnthalpy, 0);
    resultview::TProcessNode* to = process.AddNode(pOut, hOut);
    resultview::TProcessNode* from = process.AddNode(pIn, hIn);
    process.AddTrajectory(from, to, Value(in, kMassFlow, 1));
    SetResult(own, code::kPressureDifference, pIn - pOut);
    SetResult(own, code::kEnthalpyRise, hOut - hIn);
    SetResult(own, code::kTemperatureDifference, tOut - tIn);
    SetResult(own, code::kHeatSupplied, kNotGiven);
    SetResult(own, code::kFuelLowerHeatingValue, kNotGiven);
    return;
  }
  for (const int each : {code::kPressureDifference, code::kEnthalpyRise, code::kTemperatureDifference,
                         code::kExergyEfficiency2, code::kExergyEfficiency1, code::kHeatSupplied})
    SetResult(own, each, kNotGiven);
  // A gas-mixture source shows a value of the composition it delivers.
  SetResult(own, code::kFuelLowerHeatingValue, GasLowerHeatingValue(*results, out));
}

}  // namespace corvane::apparatus
