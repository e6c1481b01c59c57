#include "frontend/apparatus/separator.h"

#include "frontend/apparatus/kind_support.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

namespace {

constexpr int kFirstOutlet = 5;

}  // namespace

void TSeparator2::init() {
  Name = "Separator";
  MakeSlots(NormalSlots, {"PIN", "POUT5", "POUT6", "DELP5", "DELP6", "TIN", "TOUT5", "TOUT6", "DELT5", "DELT6", "DELE",
                          "TEMDIF"});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2,
               code::kPressureDropOutlet5, code::kPressureDropOutlet6, code::kTemperatureChangeOutlet5,
               code::kTemperatureChangeOutlet6, code::kOutletTemperatureDifference}, {});
  SetInlets();
  SetOutlets();
}

void TSeparator2::SetInlets() { Inlets = {{15, -10, 180, 11}, {-15, -10, 0, 11}}; }

void TSeparator2::SetOutlets() { Outlets = {{15, -10, 0, 15}, {-15, -10, 180, 15}, {0, 35, 270, 16}}; }

TRect TSeparator2::Region() const { return SymbolRegion(*this, {-20, -40, 40, 40}, true); }

void TSeparator2::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const gui::TPen pen = SetUpPen(dc, static_cast<int>(scale), 0);
  dc.Polygon(Device(*this, scale, origin, {{0, 35}, {-15, 15}, {-15, -35}, {15, -35}, {15, 15}}, true));
  dc.MoveTo(Device(*this, scale, origin, {0, -20}, true));
  dc.LineTo(Device(*this, scale, origin, {0, 10}, true));
  DeletePen(dc, pen);
  if (ShowsNumbers(status, scale, false)) {
    dc.SetTextAlign(gui::TextAlign::Baseline | gui::TextAlign::Center);
    DrawNumber(dc, Device(*this, scale, origin, {0, -20}, true), scale);
  }
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

void TSeparator2::AnalyseProcesses() {
  using namespace nerida::code;
  nerida::TCalculationResults* results = GetCalcResults();
  AddProcessDescriptor(0);
  nerida::TAResult *in = nullptr, *out5 = nullptr, *out6 = nullptr;
  for (nerida::TAResult* pipe : Pipes(*results)) {
    if (Enters(pipe, GetNumber())) {
      in = pipe;
    } else if (Leaves(pipe, GetNumber())) {
      (Integer(pipe, kFromCode, 0) == kFirstOutlet ? out5 : out6) = pipe;
    }
  }
  nerida::TAResult* own = results->Get(nerida::lookup::kApparatus, GetNumber());
  // A difference whose pipes the results lack stays as it was.
  if (in && out5) {
    SetResult(own, code::kPressureDropOutlet5, Value(in, kPressure, 1) - Value(out5, kPressure, 0));
    SetResult(own, code::kTemperatureChangeOutlet5, Value(out5, kTemperature, 0) - Value(in, kTemperature, 1));
  }
  if (in && out6) {
    SetResult(own, code::kPressureDropOutlet6, Value(in, kPressure, 1) - Value(out6, kPressure, 0));
    SetResult(own, code::kTemperatureChangeOutlet6, Value(out6, kTemperature, 0) - Value(in, kTemperature, 1));
  }
  if (out5 && out6) SetResult(own, code::kOutletTemperatureDifference,
                              Value(out5, kTemperature, 0) - Value(out6, kTemperature, 0));
}

}  // namespace corvane::apparatus
