#include "frontend/apparatus/moisture_separator.h"

#include "frontend/apparatus/kind_support.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

void TMoistureSeparator::init() {
  Name = "Moist. Sepr.";
  MakeSlots(NormalSlots, {{"EEQCOD", 0}, "PIN1", "POUT1", "DELP1", "TIN1", "TOUT1", "DELT1", "PIN2", "POUT2", "DELP2",
                          "TIN2", "TOUT2", "DELT2", "DELE", "DELTH", "DELTL", "ESTPGS", "ESTTGS", "CGRATI", "RPSM"});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2, code::kHeat,
               code::kHighTerminalDifference, code::kLowTerminalDifference, code::kPressureDrop1,
               code::kTemperatureChange1, code::kPressureDrop2, code::kTemperatureChange2},
              {code::kHighTerminalDifference, code::kLowTerminalDifference});
  SetInlets();
  SetOutlets();
}

void TMoistureSeparator::SetInlets() {
  Inlets = {{15, -20, 180, 11}, {-15, -20, 0, 11}, {15, 10, 180, 22}, {-15, 10, 0, 22}};
}

void TMoistureSeparator::SetOutlets() {
  Outlets = {{15, -20, 0, 11}, {-15, -20, 180, 11}, {15, 10, 0, 22}, {-15, 10, 180, 22}, {0, 35, 270, 23}};
}

TRect TMoistureSeparator::Region() const { return SymbolRegion(*this, {-20, -40, 20, 40}, true); }

void TMoistureSeparator::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const int width = static_cast<int>(scale);
  const gui::TPen pen = SetUpPen(dc, width, 0);
  dc.Polygon(Device(*this, scale, origin, {{0, 35}, {-15, 15}, {-15, -35}, {15, -35}, {15, 15}}, true));
  dc.MoveTo(Device(*this, scale, origin, {0, 25}, true));
  dc.LineTo(Device(*this, scale, origin, {0, 0}, true));
  dc.Polyline(Device(*this, scale, origin, {{-15, -20}, {-7, -20}, {0, -30}, {0, -12}, {7, -20}, {15, -20}}, true));
  DeletePen(dc, pen);
  if (ShowsNumbers(status, scale, false)) {
    POINT at{0, 0};
    switch (static_cast<int>(Angle)) {
      case 90: at = {5, -5}; break;
      case 180: at = {0, 5}; break;
      case 270: at = {-5, -5}; break;
      default: break;
    }
    dc.SetTextAlign(gui::TextAlign::Baseline | gui::TextAlign::Center);
    DrawNumber(dc, Device(*this, scale, origin, at, false), scale);
  }
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

void TMoistureSeparator::AnalyseProcesses() {
  using namespace nerida::code;
  nerida::TCalculationResults* results = GetCalcResults();
  nerida::TAResult *in1 = nullptr, *out1 = nullptr, *in2 = nullptr, *out2 = nullptr;
  for (nerida::TAResult* pipe : Pipes(*results)) {
    if (Leaves(pipe, GetNumber())) {
      const int code = Integer(pipe, kFromCode, 0);
      if (code == 1) out1 = pipe;
      if (code == 2) out2 = pipe;
    }
    if (Enters(pipe, GetNumber())) (Integer(pipe, kToCode, 0) == 1 ? in1 : in2) = pipe;
  }
  auto& primary = AddProcessDescriptor(1);
  auto& secondary = AddProcessDescriptor(2);
  SetFluid(&primary, in1);
  SetFluid(&secondary, in2);
  nerida::TAResult* own = results->Get(nerida::lookup::kApparatus, GetNumber());
  // A side the results lack a pipe of keeps its results as they were.
  if (in1 && out1) {
    SetResult(own, code::kPressureDrop1, Value(in1, kPressure, 1) - Value(out1, kPressure, 0));
    SetResult(own, code::kTemperatureChange1, Value(out1, kTemperature, 0) - Value(in1, kTemperature, 1));
  }
  if (in2 && out2) {
    SetResult(own, code::kPressureDrop2, Value(in2, kPressure, 1) - Value(out2, kPressure, 0));
    SetResult(own, code::kTemperatureChange2, Value(out2, kTemperature, 0) - Value(in2, kTemperature, 1));
  }
}

}  // namespace corvane::apparatus
