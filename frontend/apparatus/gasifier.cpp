#include "frontend/apparatus/gasifier.h"

#include <cmath>

#include "frontend/apparatus/kind_support.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

namespace {

// Connection types of the pipe library whose pipes take their own codes:
// a fuel pipe the fuel's inlet, a flue-gas pipe the oxidant's, an air pipe
// leaving it the ash outlet, at whichever point they end.
constexpr int kFlueGasPipe = 4, kFuelPipe = 5, kAirPipe = 6;
constexpr int kFuelInlet = 24, kOxidantInlet = 22, kAshOutlet = 26;
// The engine's code of the jacket's pipes (the reacting side's are 2 to 6).
constexpr int kJacketSide = 1;

}  // namespace

void TGasifier2::init() {
  Name = "Gasifier";
  MakeSlots(NormalSlots, {{"EEQCOD", 0}, "PIN1", "POUT1", "DELP1", "TIN1", "TOUT1", "DELT1", "PIN2", "TIN2", "DELE",
                          "PREACT", "TREACT", "DTREAC", "SFRATI", "OFRATI", "ESTOFR", "AFRATI", "POUT2", "TOUT2",
                          "ESTPOU", "PASH", "TASH", "DPASH", "DTASH"});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2,
               code::kReactionPressure, code::kReactionTemperature, code::kOxidantFuelRatio, code::kSteamFuelRatio,
               code::kPressureDropPrimary, code::kTemperatureChangePrimary}, {});
  SetInlets();
  SetOutlets();
}

void TGasifier2::SetInlets() {
  Inlets = {{0, 20, 90, 11}, {0, -20, 270, 11}, {-40, 20, 90, 23}, {-40, -20, 270, 24}, {-60, 0, 0, 22}};
}

void TGasifier2::SetOutlets() { Outlets = {{0, 20, 270, 11}, {0, -20, 90, 11}, {60, 0, 0, 25}, {40, 20, 270, 26}}; }

bool TGasifier2::GetInlet(POINT point, TInOutlet& inlet, int connectionType) {
  if (!TApparatus::GetInlet(point, inlet, connectionType)) return false;
  if (connectionType == kFuelPipe) inlet.Code = kFuelInlet;
  if (connectionType == kFlueGasPipe) inlet.Code = kOxidantInlet;
  return true;
}

bool TGasifier2::GetOutlet(POINT point, TInOutlet& outlet, int connectionType) {
  if (!TApparatus::GetOutlet(point, outlet, connectionType)) return false;
  if (connectionType == kAirPipe) outlet.Code = kAshOutlet;
  return true;
}

TRect TGasifier2::Region() const { return SymbolRegion(*this, {-70, -30, 70, 30}, true); }

void TGasifier2::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const auto at = [&](POINT p) { return Device(*this, scale, origin, p, true); };
  // A device coordinate pulled in by the pen's width, so that the inner
  // lines end on the outline's inside whichever way the symbol is turned.
  const auto in = [scale](std::int32_t& c) { c = static_cast<std::int32_t>(static_cast<float>(c) - scale); };
  const int angle = static_cast<int>(Angle);
  const gui::TPen pen = SetUpPen(dc, static_cast<int>(scale), 0);
  dc.Rectangle(DeviceRect(*this, scale, origin, {-60, -20, 60, 20}, true));
  for (const int x : {-20, 20}) {
    POINT from = at({x, -20}), to = at({x, 20});
    switch (angle) {
      case 90: in(to.x); break;
      case 180: in(from.y); break;
      case 270: in(from.x); break;
      default: in(to.y); break;
    }
    dc.MoveTo(from);
    dc.LineTo(to);
  }
  // The bed the fuel passes through.
  std::vector<POINT> bed =
      Device(*this, scale, origin, {{0, -20}, {0, -10}, {-15, 0}, {15, 0}, {0, 10}, {0, 20}}, true);
  switch (angle) {
    case 90: in(bed.back().x); break;
    case 180: in(bed.front().y); break;
    case 270: in(bed.front().x); break;
    default: in(bed.back().y); break;
  }
  dc.Polyline(bed);
  // The oxidant's nozzle: a crossed circle.
  dc.Ellipse(DeviceRect(*this, scale, origin, {-50, -10, -30, 10}, true));
  const double e = scale > 1 ? 7.0 : 5.0 * std::sqrt(2.0);
  const auto cut = [](double v) { return static_cast<std::int32_t>(v); };
  dc.MoveTo(at({cut(-e - 40), cut(-e)}));
  dc.LineTo(at({cut(e - 41), cut(e)}));
  dc.MoveTo(at({cut(-e - 40), cut(e)}));
  dc.LineTo(at({cut(e - 41), cut(-e)}));
  DeletePen(dc, pen);
  if (ShowsNumbers(status, scale, true)) {
    dc.SetTextAlign(gui::TextAlign::Baseline | gui::TextAlign::Center);
    DrawNumber(dc, at({40, 0}), scale);
  }
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

void TGasifier2::AnalyseProcesses() {
  using namespace nerida::code;
  nerida::TCalculationResults* results = GetCalcResults();
  auto& jacket = AddProcessDescriptor(1);
  AddProcessDescriptor(2);
  nerida::TAResult* own = results->Get(nerida::lookup::kApparatus, GetNumber());
  if (own) SetFluid(&jacket, results->Get(nerida::lookup::kPipe, Integer(own, kPrimaryPipes, 0)));
  nerida::TAResult *in = nullptr, *out = nullptr;
  for (nerida::TAResult* pipe : Pipes(*results)) {
    if (Leaves(pipe, GetNumber()) && Integer(pipe, kFromCode, 0) == kJacketSide) out = pipe;
    if (Enters(pipe, GetNumber()) && Integer(pipe, kToCode, 0) == kJacketSide) in = pipe;
  }
  // Without both jacket pipes the results stay as they were.
  if (!in || !out) return;
  SetResult(own, code::kPressureDropPrimary, Value(in, kPressure, 1) - Value(out, kPressure, 0));
  SetResult(own, code::kTemperatureChangePrimary, Value(out, kTemperature, 0) - Value(in, kTemperature, 1));
}

}  // namespace corvane::apparatus
