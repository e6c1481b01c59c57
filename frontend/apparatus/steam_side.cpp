/*
 * Reads pipe and apparatus values from a calculation's results, builds process descriptors of
 * pressure–enthalpy nodes and trajectories for an apparatus, and writes back the differences the
 * apparatus computes itself. AnalyseTwoSides takes its primary pipes from the kPrimaryPipes
 * entries and treats every other pipe at the apparatus as secondary. It hands the secondary inlets
 * to IsobaricMerge, which throttles each inlet to the outlet pressure and chains the states down
 * through the saturation states. The remaining helpers turn symbol coordinates into device
 * coordinates and decide from the canvas status whether numbers and connection points are drawn.
 */
#include "frontend/apparatus/steam_side.h"

#include <algorithm>
#include <cmath>
#include <list>

#include "platform/outside/nerida/result_codes.h"
#include "frontend/resultview/canvas_status.h"

namespace corvane::apparatus::steam {

using nerida::TAResult;
namespace code = nerida::code;

namespace {

// An int result is widened to float. A null result, an absent item or any other type reads as 0,
// the same as a real zero.
float NumberOf(TAResult* result, int code, int index) {
  TAResult* item = result ? result->Get(code, index) : nullptr;
  if (!item) return 0;
  if (item->Type() == nerida::kFloatResult) return *static_cast<const float*>(item->Value());
  if (item->Type() == nerida::kIntResult) return static_cast<float>(*static_cast<const std::int32_t*>(item->Value()));
  return 0;
}

}  // namespace

float PipeValue(TAResult* pipe, int code, int end) { return NumberOf(pipe, code, end); }

// Reads only index 0, and only an int entry; a float entry also gives 0.
int PipeInt(TAResult* pipe, int code) {
  TAResult* item = pipe ? pipe->Get(code, 0) : nullptr;
  if (!item || item->Type() != nerida::kIntResult) return 0;
  return *static_cast<const std::int32_t*>(item->Value());
}

// Looks pipes up by position; a null lookup is skipped, so the vector can be shorter than
// PipeCount.
std::vector<TAResult*> Pipes(nerida::TCalculationResults& results) {
  std::vector<TAResult*> pipes;
  for (int i = 0; i < results.PipeCount(); ++i)
    if (TAResult* pipe = results.Get(nerida::lookup::kPipeAt, i)) pipes.push_back(pipe);
  return pipes;
}

// Needs both the apparatus record and a float item under the code. Otherwise the value stays as
// read, for instance the not-given value the tests check.
void SetOwnResult(nerida::TCalculationResults& results, int number, int code, float value) {
  TAResult* own = results.Get(nerida::lookup::kApparatus, number);
  TAResult* item = own ? own->Get(code, 0) : nullptr;
  if (item && item->Type() == nerida::kFloatResult) static_cast<nerida::TFloatResult*>(item)->Set(value);
}

float IsobaricMerge(TApparatus& apparatus, resultview::TProcessDescriptor& descriptor, float ps, float ho,
                    const std::vector<TAResult*>& inlets) {
  // Stays 1000 when there are no inlets.
  float pmin = 1000;
  for (TAResult* inlet : inlets) {
    const float m = PipeValue(inlet, code::kMassFlow, 0);
    const float p = PipeValue(inlet, code::kPressure, 1);
    const float h = PipeValue(inlet, code::kEnthalpy, 1);
    pmin = std::min(pmin, p);
    // Each inlet adds its exit state and the same enthalpy at ps, joined by a trajectory carrying
    // its flow, so the throttling keeps enthalpy.
    resultview::TProcessNode* atOutlet = descriptor.AddNode(ps, h);
    resultview::TProcessNode* atInlet = descriptor.AddNode(p, h);
    descriptor.AddTrajectory(atInlet, atOutlet, m);
  }
  // The outlet state gets no trajectory of its own, so the chain below picks it up.
  descriptor.AddNode(ps, ho);

  // The states at the outlet pressure, lowest enthalpy first; a new one
  // goes before those of equal enthalpy.
  std::list<resultview::TProcessNode*> chain;
  const auto insert = [&](resultview::TProcessNode* node) {
    const auto at = std::find_if(chain.begin(), chain.end(),
                                 [&](const resultview::TProcessNode* n) { return n->Enthalpy >= node->Enthalpy; });
    chain.insert(at, node);
  };
  // Only nodes with no outgoing trajectory are taken: the states at ps and the outlet state, never
  // an inlet's own exit state.
  for (const auto& node : descriptor.Nodes)
    if (node->OutletTrajectories.empty()) insert(node.get());

  float hl = 0, hv = 0;
  // hl is added only when the lowest state lies below it, and hv only when the highest lies above
  // it. Deaerator example: 150, 600 and 2800 at 6 bar gain 670.38 and 2756.14.
  if (!chain.empty() && apparatus.GethSats(descriptor, ps, hl, hv)) {
    if (chain.front()->Enthalpy < hl) insert(descriptor.AddNode(ps, hl));
    if (chain.back()->Enthalpy > hv) insert(descriptor.AddNode(ps, hv));
  }

  // Walks from the highest enthalpy down; the lowest node gets no link. Each link carries all flow
  // entering its upper node, including the previous link. Condenser example: 2500 -> 300 carries
  // 10, then 300 also takes the drain's 2, so 300 -> 251.42 and 251.42 -> 240 carry 12.
  for (auto n = chain.rbegin(); n != chain.rend() && std::next(n) != chain.rend(); ++n) {
    float flow = 0;
    for (const resultview::TProcessTrajectory* t : (*n)->InletTrajectories) flow += t->Flow;
    descriptor.AddTrajectory(*n, *std::next(n), flow);
  }
  return pmin;
}

void AnalyseTwoSides(TApparatus& apparatus) {
  nerida::TCalculationResults* results = apparatus.GetCalcResults();
  if (!results) return;
  const int me = apparatus.GetNumber();
  TAResult* own = results->Get(nerida::lookup::kApparatus, me);
  if (!own) return;
  // Index 0 of kPrimaryPipes is taken as the inlet number and index 1 as the outlet; either is 0
  // when absent.
  const int inletNumber = PipeInt(own, code::kPrimaryPipes);
  TAResult* outletItem = own->Get(code::kPrimaryPipes, 1);
  const int outletNumber =
      outletItem && outletItem->Type() == nerida::kIntResult ? *static_cast<const std::int32_t*>(outletItem->Value()) : 0;
  TAResult* primaryIn = results->Get(nerida::lookup::kPipe, inletNumber);
  TAResult* primaryOut = results->Get(nerida::lookup::kPipe, outletNumber);

  TAResult* secondaryOut = nullptr;
  std::vector<TAResult*> secondaryIns;
  for (TAResult* pipe : Pipes(*results)) {
    const int number = PipeInt(pipe, code::kNumber);
    // When several pipes leave the apparatus besides the primary outlet, the last one becomes the
    // secondary outlet.
    if (PipeInt(pipe, code::kFromApparatus) == me && number != outletNumber) secondaryOut = pipe;
    if (PipeInt(pipe, code::kToApparatus) == me && number != inletNumber) secondaryIns.push_back(pipe);
  }

  // Both primary pipes are needed. The drop is the inlet's exit pressure less the outlet's
  // entrance pressure (2.5 - 2.0 = 0.5); the change is outlet minus inlet temperature (30 - 20 =
  // 10).
  if (primaryIn && primaryOut) {
    resultview::TProcessDescriptor& primary = apparatus.AddProcessDescriptor(1);
    apparatus.SetFluid(&primary, primaryIn);
    resultview::TProcessNode* out =
        primary.AddNode(PipeValue(primaryOut, code::kPressure, 0), PipeValue(primaryOut, code::kEnthalpy, 0));
    resultview::TProcessNode* in =
        primary.AddNode(PipeValue(primaryIn, code::kPressure, 1), PipeValue(primaryIn, code::kEnthalpy, 1));
    primary.AddTrajectory(in, out, PipeValue(primaryIn, code::kMassFlow, 0));
    SetOwnResult(*results, me, code::kPressureDrop1,
                 PipeValue(primaryIn, code::kPressure, 1) - PipeValue(primaryOut, code::kPressure, 0));
    SetOwnResult(*results, me, code::kTemperatureChange1,
                 PipeValue(primaryOut, code::kTemperature, 0) - PipeValue(primaryIn, code::kTemperature, 1));
  }

  if (secondaryOut) {
    resultview::TProcessDescriptor& secondary = apparatus.AddProcessDescriptor(2);
    apparatus.SetFluid(&secondary, secondaryOut);
    const float ps = PipeValue(secondaryOut, code::kPressure, 0);
    const float to = PipeValue(secondaryOut, code::kTemperature, 0);
    const float pmin = IsobaricMerge(apparatus, secondary, ps, PipeValue(secondaryOut, code::kEnthalpy,
                                                                         0), secondaryIns);
    // The subcooling is only meaningful when all drains come in at one
    // temperature.
    bool unequal = false;
    // Only consecutive inlets are compared, within 0.001. 60.0 and 60.0005 agree, so 475 becomes
    // 58 - 60.0005; 60.01 makes it not given.
    float last = nerida::kNotGiven;
    for (std::size_t i = 0; i < secondaryIns.size(); ++i) {
      const float t = PipeValue(secondaryIns[i], code::kTemperature, 1);
      if (i > 0 && std::fabs(t - last) > 0.001f) unequal = true;
      last = t;
    }
    // Without a secondary inlet there is no inlet pressure or temperature
    // to compare with.
    const bool none = secondaryIns.empty();
    // Lowest inlet pressure less the outlet pressure, for example 0.21 - 0.2 = 0.01.
    SetOwnResult(*results, me, code::kPressureDrop2, none ? nerida::kNotGiven : pmin - ps);
    SetOwnResult(*results, me, code::kTemperatureChange2, none || unequal ? nerida::kNotGiven : to - last);
  }
}

// Later matches overwrite earlier ones. A pipe that both starts and ends at the apparatus counts
// only as an outlet.
void LastInletAndOutlet(const TApparatus& apparatus, TAResult*& inlet, TAResult*& outlet) {
  inlet = outlet = nullptr;
  nerida::TCalculationResults* results = apparatus.GetCalcResults();
  if (!results) return;
  for (TAResult* pipe : Pipes(*results)) {
    if (PipeInt(pipe, code::kFromApparatus) == apparatus.GetNumber())
      outlet = pipe;
    else if (PipeInt(pipe, code::kToApparatus) == apparatus.GetNumber())
      inlet = pipe;
  }
}

// Both corners are turned before the rectangle is rebuilt from them, so a turned region is still
// ordered.
TRect RegionAround(const TApparatus& apparatus, TRect rect, bool turned) {
  POINT a{rect.left, rect.top}, b{rect.right, rect.bottom};
  if (turned) {
    a = misc::Rotate(a, apparatus.GetAngle());
    b = misc::Rotate(b, apparatus.GetAngle());
  }
  return misc::OffsetRect(misc::RectOfPoints(a, b), apparatus.GetRefPoint());
}

std::vector<POINT> DevicePoints(const TApparatus& apparatus, float scale, POINT origin,
                                std::initializer_list<POINT> points, bool turned) {
  std::vector<POINT> device(points);
  for (POINT& p : device) apparatus.MakeDrawPoint(scale, origin, p, turned);
  return device;
}

TRect DeviceRect(const TApparatus& apparatus, float scale, POINT origin, TRect rect) {
  apparatus.MakeDrawRect(scale, origin, rect, false);
  return rect;
}

// Any status that is not a canvas status gives false.
bool NumbersShown(float scale, draw::TDrawingStatus* status) {
  const auto* canvas = dynamic_cast<const resultview::TCanvasStatus*>(status);
  return scale > 0.4f && canvas && canvas->NumbersShown && !canvas->NumbersSuppressed;
}

void DrawPointsIfShown(TApparatus& apparatus, gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const auto* canvas = dynamic_cast<const resultview::TCanvasStatus*>(status);
  if (!canvas || !canvas->ShowsConnectionPoints()) return;
  // The pen width is the scale truncated to an int; the earlier pen is restored after drawing.
  const gui::TPen previous = apparatus.SetUpPen(dc, static_cast<int>(scale), 0);
  apparatus.DrawConnectionPoints(dc, scale, origin);
  draw::TMovableObject::DeletePen(dc, previous);
}

}  // namespace corvane::apparatus::steam
