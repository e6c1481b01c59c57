#include "frontend/apparatus/sink_source.h"

#include "frontend/apparatus/kind_support.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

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
  MakeResults({321, 322, 404, 405, 408, 406, 466, 490, 467}, {});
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
    SetResult(own, 466, pIn - pOut);
    SetResult(own, 490, hOut - hIn);
    SetResult(own, 467, tOut - tIn);
    SetResult(own, 408, kNotGiven);
    SetResult(own, 406, kNotGiven);
    return;
  }
  for (int code : {466, 490, 467, 405, 404, 408}) SetResult(own, code, kNotGiven);
  // A gas-mixture source shows a value of the composition it delivers.
  SetResult(own, 406, GasLowerHeatingValue(*results, out));
}

}  // namespace corvane::apparatus
