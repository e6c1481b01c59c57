#include "frontend/apparatus/saturator.h"

#include "frontend/apparatus/gas_water_contact.h"
#include "frontend/apparatus/kind_support.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

namespace {

constexpr std::size_t kPipe = 22;

}  // namespace

void TSaturator::init() {
  Name = "Saturator";
  MakeSlots(NormalSlots, {{"EEQCOD", 0}, "PING", "POUTG", "DELPG", "TING", "TOUTG", "DELTG", "PINW", "POUTW", "DELPW",
                          "TINW", "TOUTW", "DELTW", "DELE", "ESTTEM", "RELHUM", "DELTH", "DELTL", "ESTMLF", "WFOTEB",
                          "MLFH2O", "DELMW", "PIPE"});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2,
               code::kPressureDropWater, code::kTemperatureChangeWater, code::kPressureDropGas,
               code::kTemperatureChangeGas, code::kHeat, code::kHighTerminalDifference, code::kLowTerminalDifference,
               code::kLeavingWaterContent, code::kLeavingRelativeHumidity}, {});
  SetInlets();
  SetOutlets();
}

void TSaturator::SetInlets() { Inlets = {{15, -20, 180, 12}, {-15, -20, 0, 12}, {15, 10, 180, 11}, {-15, 10, 0, 11}}; }

void TSaturator::SetOutlets() { Outlets = {{0, -35, 90, 11}, {0, 35, 270, 12}}; }

void TSaturator::UpdatePipeNumbers(int oldNumber, int newNumber) {
  TProperty& pipe = NormalSlots[kPipe];
  if (!pipe.IsInitValue() && pipe.GetValue() == oldNumber) pipe = newNumber;
}

TRect TSaturator::Region() const { return SymbolRegion(*this, {-20, -40, 20, 40}, true); }

void TSaturator::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const gui::TPen pen = SetUpPen(dc, static_cast<int>(scale), 0);
  dc.Polygon(Device(*this, scale, origin, {{0, 35}, {-15, 20}, {-15, -35}, {15, -35}, {15, 20}}, true));
  DeletePen(dc, pen);
  if (ShowsNumbers(status, scale, false)) {
    dc.SetTextAlign(gui::TextAlign::Baseline | gui::TextAlign::Center);
    DrawNumber(dc, Device(*this, scale, origin, {0, -20}, true), scale);
  }
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

void TSaturator::AnalyseProcesses() { AnalyseGasWaterContact(*this); }

}  // namespace corvane::apparatus
