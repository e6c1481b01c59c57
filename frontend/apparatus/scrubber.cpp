#include "frontend/apparatus/scrubber.h"

#include "frontend/apparatus/gas_water_contact.h"
#include "frontend/apparatus/kind_support.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

void TScrubber::init() {
  Name = "Scrubber";
  MakeSlots(NormalSlots, {"PING", "PINW", "DELPG", "DELPW", "TING", "TINW", "POUT", "DELE", "RELHUM", "ESTPGS",
                          "ESTTEM", "ESTMLF", "MAXIT", "DSPLIT"});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2,
               code::kPressureDropWater, code::kTemperatureChangeWater, code::kPressureDropGas,
               code::kTemperatureChangeGas, code::kHeat, code::kHighTerminalDifference, code::kLowTerminalDifference,
               code::kLeavingWaterContent, code::kLeavingRelativeHumidity}, {});
  SetInlets();
  SetOutlets();
}

void TScrubber::SetInlets() { Inlets = {{20, -20, 180, 11}, {-20, -20, 0, 11}, {0, -30, 270, 12}}; }

void TScrubber::SetOutlets() { Outlets = {{20, -20, 0, 11}, {-20, -20, 180, 11}, {0, 30, 270, 12}}; }

TRect TScrubber::Region() const { return SymbolRegion(*this, {-30, -40, 30, 40}, true); }

void TScrubber::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const auto at = [&](POINT p) { return Device(*this, scale, origin, p, true); };
  const gui::TPen pen = SetUpPen(dc, static_cast<int>(scale), 0);
  dc.Polygon(Device(*this, scale, origin, {{0, 30}, {-20, 15}, {-20, -30}, {20, -30}, {20, 15}}, true));
  // The spray.
  for (const POINT end : {POINT{-10, -20}, POINT{0, -20}, POINT{10, -20}}) {
    dc.MoveTo(at({0, -30}));
    dc.LineTo(at(end));
  }
  DeletePen(dc, pen);
  if (ShowsNumbers(status, scale, false)) {
    dc.SetTextAlign(gui::TextAlign::Baseline | gui::TextAlign::Center);
    DrawNumber(dc, Device(*this, scale, origin, {0, 2}, false), scale);
  }
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

void TScrubber::AnalyseProcesses() { AnalyseGasWaterContact(*this); }

}  // namespace corvane::apparatus
