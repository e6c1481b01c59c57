#include "frontend/apparatus/heatexchanger.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frontend/apparatus/kind_support.h"
#include "platform/outside/misc/fonts.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

void THeatexchanger::init() {
  Name = "Heat Exchgr.";
  MakeSubtypes({"General", "Furnace"});
  MakeSlots(NormalSlots, {{"EEQCOD", 0}, "PIN1", "POUT1", "DELP1", "TIN1", "TOUT1", "DELT1", "DELE", "RPSM", "PIN2",
                          "POUT2", "DELP2", "TIN2", "TOUT2", "DELT2", "DELTL", "DELTH"});
  MakeSlots(GeometrySlots, {{"TP", 3}});
  MakeSlots(OffDesignSlots, {{"DSMAS1", 6}, {"DSMAS2", 6}, {"UA", 18}, {"ETHA", 0}, {"CRAD", 19}, {"TP", 3},
                             {"ESTTFU", 3}});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2, code::kHeat,
               code::kHighTerminalDifference, code::kLowTerminalDifference, code::kPressureDrop1,
               code::kTemperatureChange1, code::kPressureDrop2, code::kTemperatureChange2},
              {code::kHighTerminalDifference, code::kLowTerminalDifference});
  SetInlets();
  SetOutlets();
}

void THeatexchanger::SetInlets() {
  Inlets = {{0, 20, 90, 11},    {0, -20, 270, 11},  {-20, -20, 0, 22},  {-20, -10, 0, 22},
            {-20, 0, 0, 22},    {-20, 10, 0, 22},   {-20, 20, 0, 22},   {20, -20, 180, 22},
            {20, -10, 180, 22}, {20, 0, 180, 22},   {20, 10, 180, 22},  {20, 20, 180, 22}};
}

void THeatexchanger::SetOutlets() {
  Outlets = {{0, 20, 270, 11},   {0, -20, 90, 11},   {-20, -20, 180, 23}, {-20, -10, 180, 23},
             {-20, 0, 180, 23},  {-20, 10, 180, 23}, {-20, 20, 180, 23},  {20, -20, 0, 23},
             {20, -10, 0, 23},   {20, 0, 0, 23},     {20, 10, 0, 23},     {20, 20, 0, 23}};
}

TRect THeatexchanger::Region() const { return SymbolRegion(*this, {-30, -30, 30, 30}, false); }

void THeatexchanger::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const int width = static_cast<int>(scale);
  const gui::TPen pen = SetUpPen(dc, width, 0);
  dc.Rectangle(DeviceRect(*this, scale, origin, {-20, -20, 21, 21}, false));
  const auto zigzag = Device(*this, scale, origin, {{0, -20}, {0, -10}, {-14, 0}, {14, 0}, {0, 10}, {0, 20}}, true);
  dc.Polyline(zigzag);
  if (scale > 0.4f) {
    const misc::TFontInfo font(QStringLiteral("Arial"), 8, 700);
    misc::TFontManager manager(dc, font, scale);
    manager.SetFont();
    dc.SetBkMode(gui::TBkMode::Transparent);
    dc.TextOut(Device(*this, scale, origin, {10, 5}, false), QStringLiteral("H"));
    dc.SetBkMode(gui::TBkMode::Opaque);
  }
  DeletePen(dc, pen);
  if (ShowsNumbers(status, scale, true)) DrawNumber(dc, Device(*this, scale, origin, {-17, -19}, false), scale);
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

void THeatexchanger::AnalyseProcesses() {
  using namespace nerida::code;
  nerida::TCalculationResults* results = GetCalcResults();
  nerida::TAResult* own = results->Get(nerida::lookup::kApparatus, GetNumber());
  if (!own) return;
  const int primaryIn = Integer(own, kPrimaryPipes, 0);
  const int primaryOut = Integer(own, kPrimaryPipes, 1);
  nerida::TAResult* in1 = results->Get(nerida::lookup::kPipe, primaryIn);
  nerida::TAResult* out1 = results->Get(nerida::lookup::kPipe, primaryOut);

  nerida::TAResult* out2 = nullptr;
  std::vector<nerida::TAResult*> ins2;
  for (nerida::TAResult* pipe : Pipes(*results)) {
    const int number = Integer(pipe, kNumber, 0);
    if (Leaves(pipe, GetNumber()) && number != primaryOut) out2 = pipe;
    if (Enters(pipe, GetNumber()) && number != primaryIn) ins2.push_back(pipe);
  }
  // Without its primary pipes or a secondary outlet the exchanger has no
  // process to show, and the results keep what they held.
  if (!in1 || !out1 || !out2) return;

  auto& primary = AddProcessDescriptor(1);
  SetFluid(&primary, in1);
  auto& secondary = AddProcessDescriptor(2);
  SetFluid(&secondary, out2);

  const float m1 = Value(in1, kMassFlow, 0);
  const float p1In = Value(in1, kPressure, 1), t1In = Value(in1, kTemperature, 1);
  const float p1Out = Value(out1, kPressure, 0), t1Out = Value(out1, kTemperature, 0);
  if (FluidModel(primary) == "GasMix") {
    resultview::TProcessNode* from = primary.AddNode(p1In, Value(in1, kEnthalpy, 1));
    resultview::TProcessNode* to = primary.AddNode(p1Out, Value(out1, kEnthalpy, 0));
    primary.AddTrajectory(from, to, m1);
  } else if (const int n = Integer(own, kPointCounts, 0); n > 0) {
    const auto point = [&](int i) {
      return primary.AddNode(Value(own, kPointsSide1, 4 * i + 2), Value(own, kPointsSide1, 4 * i + 3));
    };
    resultview::TProcessNode* previous = point(0);
    for (int i = 1; i < n; ++i) {
      resultview::TProcessNode* next = point(i);
      primary.AddTrajectory(previous, next, m1);
      previous = next;
    }
  }

  const float pS = Value(out2, kPressure, 0), tO = Value(out2, kTemperature, 0);
  resultview::TProcessNode* outlet = secondary.AddNode(pS, Value(out2, kEnthalpy, 0));
  float pMin = 1000;
  float tIn = nerida::kNotGiven;
  bool unequal = false;
  for (std::size_t i = 0; i < ins2.size(); ++i) {
    const float t = Value(ins2[i], kTemperature, 1);
    if (i > 0 && std::fabs(t - tIn) > 0.001f) unequal = true;
    tIn = t;
    const float p = Value(ins2[i], kPressure, 1);
    pMin = std::min(pMin, p);
    secondary.AddTrajectory(secondary.AddNode(p, Value(ins2[i], kEnthalpy, 1)), outlet, Value(ins2[i], kMassFlow, 0));
  }

  SetResult(own, code::kPressureDrop1, p1In - p1Out);
  SetResult(own, code::kTemperatureChange1, t1Out - t1In);
  // Without a secondary inlet there is no inlet pressure or temperature to
  // compare with.
  SetResult(own, code::kPressureDrop2, ins2.empty() ? kNotGiven : pMin - pS);
  SetResult(own, code::kTemperatureChange2, ins2.empty() || unequal ? kNotGiven : tO - tIn);
}

}  // namespace corvane::apparatus
