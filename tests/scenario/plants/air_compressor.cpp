#include "frontend/resultview/apparatus_box.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/plants/plants.h"

namespace corvane::scenario {

void DrawAirCompressor(TSchemeUser& user) {
  namespace Kind = apparatus::DiagramType;
  // The compressor takes the air in on its right and gives it out on its
  // left: the source on the right, the sink on the left.
  TApparatus& source = user.Place(Kind::SinkSource, {600, 300});
  TApparatus& compressor = user.Place(Kind::Compressor, {400, 300});
  TApparatus& sink = user.Place(Kind::SinkSource, {200, 300});
  TPipe& air = user.Connect(pipe::ConnectionType::Air, source, {585, 300}, {}, compressor, {420, 300});
  user.Connect(pipe::ConnectionType::Air, compressor, {380, 300}, {}, sink, {215, 300});
  user.EnterValues(source, {{"POUT", 1.01325}, {"TOUT", 15.0}, {"DELM", 10.0}});
  user.EnterValues(compressor, {{"PRATI", 4.0}, {"ETHAI", 0.85}, {"ETHAM", 0.98}});
  GiveGasMixture(user, air, {{"N2", "79"}, {"O2", "21"}});
  ShowResultBoxes(user, {compressor.GetNumber()}, {2});
  // The compressor's box below it, off the air's line and off the box of
  // the delivered air above that line; gripped left of the compressor.
  user.Drag(*compressor.GetResultBox(), {300, 240}, {0, 130});
}

}  // namespace corvane::scenario
