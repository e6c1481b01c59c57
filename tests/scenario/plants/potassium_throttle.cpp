#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/plants/plants.h"

namespace corvane::scenario {

void DrawPotassiumThrottle(TSchemeUser& user) {
  namespace Kind = apparatus::DiagramType;
  TApparatus& source = user.Place(Kind::SinkSource, {200, 300});
  TApparatus& valve = user.Place(Kind::Valve, {400, 300});
  TApparatus& sink = user.Place(Kind::SinkSource, {600, 300});
  TPipe& vapour = user.Connect(pipe::ConnectionType::Potassium, source, {215, 300}, {}, valve, {380, 300});
  user.Connect(pipe::ConnectionType::Potassium, valve, {420, 300}, {}, sink, {585, 300});
  user.EnterValues(source, {{"POUT", 1.0}, {"TOUT", 950.0}});
  // 2 kg/s through the valve's inlet, throttled by 0.5 bar.
  user.EnterValveValues(valve, 0.5, vapour.GetNumber(), 2.0);
  GiveMedium(user, vapour, "Potassium");
  // A valve has no results of its own to show before a run: the pipes on
  // both sides of it show the vapour's states.
  ShowResultBoxes(user, {}, {vapour.GetNumber(), 2});
}

}  // namespace corvane::scenario
