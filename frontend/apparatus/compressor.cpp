#include "frontend/apparatus/compressor.h"

#include <cmath>

#include "frontend/apparatus/kind_support.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

void TCompressor::init() {
  Name = "Compressor";
  MakeSubtypes({"General", "ROVOZ-A", "ROVOZ-AV"});
  Subtype = 0;
  MakeSlots(NormalSlots, {"PIN", "POUT", "DELP", "TIN", "TOUT", "DELT", "PRATI", "ETHAI", "ETHAM", "ETHAE"});
  MakeSlots(OffDesignSlots, {{"DESVOL", 8}, "ETHAID", "PRATID", "PCTRPM"});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2,
               code::kMachinePower, code::kIsentropicEfficiency, code::kPolytropicEfficiency, code::kTotalEfficiency,
               code::kElectricalEfficiency, code::kMechanicalEfficiency, code::kPressureRatio,
               code::kPressureDifference, code::kTemperatureDifference},
              {code::kMachinePower, code::kIsentropicEfficiency, code::kTotalEfficiency});
  SetInlets();
  SetOutlets();
  SetShaftPoints();
}

TRect TCompressor::Region() const { return SymbolRegion(*this, {-30, -30, 30, 30}, false); }

void TCompressor::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const gui::TPen pen = SetUpPen(dc, static_cast<int>(scale), 0);
  dc.Ellipse(DeviceRect(*this, scale, origin, {-20, -20, 21, 21}, false));
  // Two lines that widen from the outlet at the left to the inlet.
  dc.Polyline(Device(*this, scale, origin, {{-19, 5}, {14, 14}}, true));
  dc.Polyline(Device(*this, scale, origin, {{-19, -5}, {14, -14}}, true));
  DeletePen(dc, pen);
  if (ShowsNumbers(status, scale, true)) {
    dc.SetTextAlign(gui::TextAlign::Baseline | gui::TextAlign::Center);
    DrawNumber(dc, Device(*this, scale, origin, {0, 4}, false), scale);
  }
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

float PolytropicEfficiency(float ratio, float isentropic) {
  if (ratio == 1.0f) return 100.0f;
  constexpr float kappa = 1.4f;
  constexpr float exponent = (kappa - 1.0f) / kappa;
  const float rise = std::pow(ratio, exponent);
  return std::log(rise) / std::log((rise - 1.0f) / isentropic + 1.0f);
}

void TCompressor::AnalyseProcesses() {
  using namespace nerida::code;
  nerida::TCalculationResults* results = GetCalcResults();
  const auto [in, out] = InletAndOutlet(*results, GetNumber());
  if (!in || !out) return;
  SetFluid(&AddProcessDescriptor(0), out);
  const float pIn = Value(in, kPressure, 1), tIn = Value(in, kTemperature, 1);
  const float pOut = Value(out, kPressure, 0), tOut = Value(out, kTemperature, 0);
  nerida::TAResult* own = results->Get(nerida::lookup::kApparatus, GetNumber());
  const float ratio = pOut / pIn;
  SetResult(own, code::kPressureRatio, ratio);
  SetResult(own, code::kPressureDifference, pIn - pOut);
  SetResult(own, code::kTemperatureDifference, tOut - tIn);
  SetResult(own, code::kPolytropicEfficiency, PolytropicEfficiency(ratio, Value(own, code::kIsentropicEfficiency, 0)));
}

}  // namespace corvane::apparatus
