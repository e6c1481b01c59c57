#include "frontend/apparatus/combustor.h"

#include <vector>

#include "frontend/apparatus/kind_support.h"
#include "frontend/apparatus/older_kinds.h"
#include "frontend/resultview/apparatus_box.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

namespace {

constexpr std::size_t kDelp = 3;
// The older combustors' slot count.
constexpr std::size_t kOlderSlots = 20;
// The engine's code of the combustor's product outlet.
constexpr int kProductOutletCode = 5;

// Connection types of the pipe library whose pipes take their own codes.
constexpr int kFlueGasPipe = 4, kFuelPipe = 5, kAirPipe = 6;

void MakeOlderSlots(TSlotList& list) { list.assign(kOlderSlots, TProperty()); }

}  // namespace

void TCombustor3::init() {
  Name = "Combustor";
  MakeSlots(NormalSlots, {{"EEQCOD", 0}, "PIN", "POUT", "DELP", "TIN", "TOUT", "DELE", "LAMBDA", "ESTOFR", "TASH",
                          "DTASH", "PASH", "DPASH", "ESTPOU", "TREACT", "DTREAC", "PREACT", "DPREAC"});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2,
               code::kReactionPressure, code::kReactionTemperature, code::kAirRatio, code::kReferenceEnthalpyFlow,
               code::kPressureDifference}, {});
  SetInlets();
  SetOutlets();
}

void TCombustor3::SetInlets() {
  Inlets = {{20, 0, 180, 14}, {10, 0, 180, 12}, {0, -20, 270, 14}, {0, -10, 270, 12},
            {-20, 0, 0, 14},  {-10, 0, 0, 12},  {0, 20, 90, 14},   {0, 10, 90, 12}};
}

void TCombustor3::SetOutlets() { Outlets = {{20, 0, 0, 15}, {0, -20, 90, 15}, {-20, 0, 180, 15}, {0, 20, 270, 15}}; }

bool TCombustor3::GetInlet(POINT point, TInOutlet& inlet, int connectionType) {
  if (!TApparatus::GetInlet(point, inlet, connectionType)) return false;
  if (connectionType == kFuelPipe) inlet.Code = 14;
  if (connectionType == kFlueGasPipe) inlet.Code = 12;
  return true;
}

bool TCombustor3::GetOutlet(POINT point, TInOutlet& outlet, int connectionType) {
  if (!TApparatus::GetOutlet(point, outlet, connectionType)) return false;
  if (connectionType == kAirPipe) outlet.Code = 16;
  return true;
}

TRect TCombustor3::Region() const { return SymbolRegion(*this, {-30, -30, 30, 30}, false); }

void TCombustor3::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const auto at = [&](POINT p) { return Device(*this, scale, origin, p, false); };
  const gui::TPen pen = SetUpPen(dc, static_cast<int>(scale), 0);
  dc.Rectangle(DeviceRect(*this, scale, origin, {-20, -20, 20, 20}, false));
  dc.Ellipse(DeviceRect(*this, scale, origin, {-10, -10, 10, 10}, false));
  // The flame: a cross in the circle.
  dc.MoveTo(at({-7, -7}));
  dc.LineTo(at({7, 7}));
  dc.MoveTo(at({-7, 7}));
  dc.LineTo(at({7, -7}));
  DeletePen(dc, pen);
  if (ShowsNumbers(status, scale, true)) DrawNumber(dc, at({-18, -19}), scale);
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
  // Pipes and boxes drawn over the combustor stay visible.
  SetOrder(0);
}

void TCombustor3::AnalyseProcesses() {
  using namespace nerida::code;
  nerida::TCalculationResults* results = GetCalcResults();
  nerida::TAResult* own = results->Get(nerida::lookup::kApparatus, GetNumber());
  const TProperty& delp = NormalSlots[kDelp];
  if (!delp.IsInitValue()) return SetResult(own, code::kPressureDifference, delp.GetValue());
  // From the pressures of the feed and the products; the last pipe of
  // each counts. Without either nothing is written.
  const float* in = nullptr;
  const float* out = nullptr;
  float pIn = 0, pOut = 0;
  for (nerida::TAResult* pipe : Pipes(*results)) {
    if (Leaves(pipe, GetNumber()) && Integer(pipe, kFromCode, 0) == kProductOutletCode) {
      pOut = Value(pipe, kPressure, 0);
      out = &pOut;
    }
    if (Enters(pipe, GetNumber())) {
      pIn = Value(pipe, kPressure, 1);
      in = &pIn;
    }
  }
  if (in && out) SetResult(own, code::kPressureDifference, *in - *out);
}

void TCombustor3::TakeOlderSlots(const TSlotList& older) {
  for (std::size_t i = 0; i < older.size() && i < kOlderSlots; ++i) {
    if (i == 6 || i == 7) continue;
    const std::size_t to = i < 8 ? i : i - 2;
    if (to < NormalSlots.size()) NormalSlots[to] = older[i].GetValue();
  }
}

// The older classes have no row of their own: they give their type.
void TCombustor2::init() {
  Type = DiagramType::Combustor;
  MakeOlderSlots(NormalSlots);
}

void TCombustor::init() {
  Type = DiagramType::Combustor;
  MakeOlderSlots(NormalSlots);
}

void ReplaceOlderCombustors(ovista::TCirraDoc& scheme) {
  for (TCombustor* oldest : ChildrenOf<TCombustor>(scheme)) {
    Renew<TCombustor2>(oldest);
    delete oldest;
  }
  for (TCombustor2* older : ChildrenOf<TCombustor2>(scheme)) {
    // The base copy took the slots in place; they moved with the new layout.
    Renew<TCombustor3>(older)->TakeOlderSlots(older->NormalSlots);
    delete older;
  }
}

}  // namespace corvane::apparatus
