#include "frontend/apparatus/reactor.h"

#include <algorithm>

#include "frontend/apparatus/kind_support.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

namespace {

constexpr std::size_t kPreact = 6, kTwgs = 10, kTch4r = 11, kTruser = 12;

}  // namespace

void TReactor::init() {
  Name = "Reactor";
  MakeSlots(NormalSlots, {"PIN", "POUT", "DELP", "TIN", "TOUT", "DELE", "PREACT", "ESTPGS", "ESTMAS", "RMASS", "TWGS",
                          "TCH4R", "TRUSER", "MAXIT"});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2,
               code::kReactionPressure, code::kPressureDifference, code::kMethaneReformingTemperature,
               code::kShiftTemperature, code::kUserReactionTemperature}, {});
  SetInlets();
  SetOutlets();
}

void TReactor::SetInlets() {
  Inlets = {{-20, -10, 0, 11},   {-20, 0, 0, 11},   {-20, 10, 0, 11},   {20, -10, 180, 11},
            {20, 0, 180, 11},    {20, 10, 180, 11}, {-10, -20, 270, 11}, {0, -20, 270, 11},
            {10, -20, 270, 11},  {-10, 20, 90, 11}, {0, 20, 90, 11},    {10, 20, 90, 11}};
}

void TReactor::SetOutlets() { Outlets = {{20, 0, 0, 11}, {-20, 0, 180, 11}, {0, 20, 270, 11}, {0, -20, 90, 11}}; }

TRect TReactor::Region() const { return SymbolRegion(*this, {-30, -30, 30, 30}, false); }

void TReactor::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  // The symbol is scaled from the reference point's device position
  // rather than point by point: it never turns.
  const POINT ref = GetRefPoint();
  const float x = static_cast<float>(static_cast<int>(scale * static_cast<float>(ref.x) - static_cast<float>(origin.x)));
  const float y = static_cast<float>(static_cast<int>(scale * static_cast<float>(ref.y) - static_cast<float>(origin.y)));
  const auto cut = [&](float base, float c) { return static_cast<std::int32_t>(base + scale * c); };
  const auto box = [&](float half) { return TRect{cut(x, -half), cut(y, -half), cut(x, half), cut(y, half)}; };
  const gui::TPen pen = SetUpPen(dc, static_cast<int>(scale), 0);
  dc.Rectangle(box(20));
  dc.Ellipse(box(10));
  if (ShowsNumbers(status, scale, false)) DrawNumber(dc, cut(x, -17.5f), cut(y, -17.5f), scale);
  DeletePen(dc, pen);
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

void TReactor::AnalyseProcesses() {
  using namespace nerida::code;
  nerida::TCalculationResults* results = GetCalcResults();
  auto& process = AddProcessDescriptor(0);
  float pMin = 1000;
  nerida::TAResult* out = nullptr;
  for (nerida::TAResult* pipe : Pipes(*results)) {
    if (Enters(pipe, GetNumber())) pMin = std::min(pMin, Value(pipe, kPressure, 1));
    if (Leaves(pipe, GetNumber())) out = pipe;
  }
  SetFluid(&process, out);
  nerida::TAResult* own = results->Get(nerida::lookup::kApparatus, GetNumber());
  if (out) SetResult(own, code::kPressureDifference, pMin - Value(out, kPressure, 0));
  // The given values as the box shows them: stored as 4-byte floats.
  const auto given = [this](std::size_t slot) { return static_cast<float>(NormalSlots[slot].GetValue()); };
  SetResult(own, code::kReactionPressure, given(kPreact));
  SetResult(own, code::kShiftTemperature, given(kTwgs));
  SetResult(own, code::kMethaneReformingTemperature, given(kTch4r));
  SetResult(own, code::kUserReactionTemperature, given(kTruser));
}

}  // namespace corvane::apparatus
