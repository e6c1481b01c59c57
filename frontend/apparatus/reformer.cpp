#include "frontend/apparatus/reformer.h"

#include <algorithm>
#include <cmath>

#include "frontend/apparatus/kind_support.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

namespace {

constexpr std::size_t kDelp1 = 2, kDelt1 = 5, kDelp2 = 8, kDelt2 = 11;
constexpr int kHeatingSide = 1;

}  // namespace

void TReformer::init() {
  Name = "Reformer";
  MakeSlots(NormalSlots, {"PIN1", "POUT1", "DELP1", "TIN1", "TOUT1", "DELT1", "PIN2", "POUT2", "DELP2", "TIN2", "TOUT2",
                          "DELT2", "RPSM", "DELE", "PREACT", "TREACT", "SFRATI", {"EEQCOD", 0}});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2,
               code::kReactionPressure, code::kReactionTemperature, code::kHeat, code::kSteamFuelRatio,
               code::kPressureDrop1, code::kTemperatureChange1, code::kPressureDrop2, code::kTemperatureChange2}, {});
  SetInlets();
  SetOutlets();
}

TRect TReformer::Region() const { return SymbolRegion(*this, {-30, -30, 30, 30}, false); }

void TReformer::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const auto at = [&](POINT p) { return Device(*this, scale, origin, p, false); };
  const auto line = [&](std::initializer_list<POINT> points) {
    auto p = points.begin();
    dc.MoveTo(at(*p));
    for (++p; p != points.end(); ++p) dc.LineTo(at(*p));
  };
  const gui::TPen pen = SetUpPen(dc, static_cast<int>(scale), 0);
  dc.Rectangle(DeviceRect(*this, scale, origin, {-25, -25, 25, 25}, false));
  // The fuel's way in and the heating gas's coil through the catalyst.
  POINT start = at({-20, 25});
  --start.y;
  dc.MoveTo(start);
  for (const POINT p : {POINT{-20, 15}, POINT{0, 15}, POINT{0, 25}}) dc.LineTo(at(p));
  line({{-10, 15}, {-10, -5}, {20, -5}, {20, 25}});
  line({{-10, -25}, {-10, -20}});
  line({{20, -20}, {25, -20}});
  if (ShowsNumbers(status, scale, false)) DrawNumber(dc, at({-5, -20}), scale);
  DeletePen(dc, pen);
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

void TReformer::AnalyseProcesses() {
  using namespace nerida::code;
  nerida::TCalculationResults* results = GetCalcResults();
  auto& first = AddProcessDescriptor(1);
  auto& second = AddProcessDescriptor(2);
  const auto given = [this](std::size_t slot) { return !NormalSlots[slot].IsInitValue(); };
  const auto user = [this](std::size_t slot) { return NormalSlots[slot].GetValue(); };
  float p1Out = 0, t1Out = 0, p2In = 0, t2In = 0, p2Out = 0, t2Out = 0;
  float pMin = 1000;
  float tIn = static_cast<float>(kNotGiven);
  bool anyInlet = false, unequal = false;
  // Which pipes the results hold: a side without them keeps its results.
  bool out1 = false, in2 = false, out2 = false;
  for (nerida::TAResult* pipe : Pipes(*results)) {
    if (Leaves(pipe, GetNumber())) {
      const bool heating = Integer(pipe, kFromCode, 0) == kHeatingSide;
      if (!given(heating ? kDelp2 : kDelp1)) (heating ? p2Out : p1Out) = Value(pipe, kPressure, 0);
      if (!given(heating ? kDelt2 : kDelt1)) (heating ? t2Out : t1Out) = Value(pipe, kTemperature, 0);
      SetFluid(heating ? &second : &first, pipe);
      (heating ? out2 : out1) = true;
    }
    if (!Enters(pipe, GetNumber())) continue;
    if (Integer(pipe, kToCode, 0) == kHeatingSide) {
      if (!given(kDelp2)) p2In = Value(pipe, kPressure, 1);
      if (!given(kDelt2)) t2In = Value(pipe, kTemperature, 1);
      in2 = true;
      continue;
    }
    // The fuel and the steam come in apart: the lowest pressure counts,
    // and a temperature difference only when they come in equally warm.
    if (!given(kDelp1)) pMin = std::min(pMin, Value(pipe, kPressure, 1));
    if (!given(kDelt1)) {
      const float t = Value(pipe, kTemperature, 1);
      if (anyInlet && std::fabs(t - tIn) > 0.001f) {
        unequal = true;
      } else {
        tIn = t;
      }
    }
    anyInlet = true;
  }
  nerida::TAResult* own = results->Get(nerida::lookup::kApparatus, GetNumber());
  const bool side1 = out1 && anyInlet, side2 = out2 && in2;
  if (given(kDelp1) || side1) SetResult(own, code::kPressureDrop1, given(kDelp1) ? user(kDelp1) : pMin - p1Out);
  if (given(kDelt1) || side1) SetResult(own, code::kTemperatureChange1,
                                        given(kDelt1) ? user(kDelt1) : unequal ? kNotGiven : t1Out - tIn);
  if (given(kDelp2) || side2) SetResult(own, code::kPressureDrop2, given(kDelp2) ? user(kDelp2) : p2In - p2Out);
  if (given(kDelt2) || side2) SetResult(own, code::kTemperatureChange2, given(kDelt2) ? user(kDelt2) : t2Out - t2In);
}

}  // namespace corvane::apparatus
