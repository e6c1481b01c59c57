#include "frontend/resultview/pipe_box.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/plants/plants.h"

namespace corvane::scenario {

void DrawSteamReformer(TSchemeUser& user) {
  namespace Kind = apparatus::DiagramType;
  namespace CT = pipe::ConnectionType;
  // The methane and the steam come in from below on the left, the
  // reformed gas leaves below on the right; the heating gas passes the
  // reformer's top from left to right.
  TApparatus& methane = user.Place(Kind::SinkSource, {250, 420});
  TApparatus& steam = user.Place(Kind::SinkSource, {250, 480});
  TApparatus& reformer = user.Place(Kind::Reformer, {400, 300});
  TApparatus& product = user.Place(Kind::SinkSource, {550, 420});
  TApparatus& flueGas = user.Place(Kind::SinkSource, {250, 200});
  TApparatus& stack = user.Place(Kind::SinkSource, {550, 280});
  // The heating gas's pipes drawn first: the engine numbers the cycles in
  // the order of the data set's pipes, and its reformer gives the
  // example's heating gas only as the first cycle. They are numbered after
  // the reforming side's, as in the example.
  TPipe& heating = user.Connect(CT::FlueGas, flueGas, {265, 200}, {{390, 200}}, reformer, {390, 275});
  TPipe& cooled = user.Connect(CT::FlueGas, reformer, {425, 280}, {}, stack, {535, 280});
  TPipe& fuel = user.Connect(CT::Gas, methane, {265, 420}, {{380, 420}}, reformer, {380, 325});
  TPipe& water = user.Connect(CT::Steam, steam, {265, 480}, {{400, 480}}, reformer, {400, 325});
  TPipe& reformed = user.Connect(CT::Gas, reformer, {420, 325}, {{420, 420}}, product, {535, 420});
  RenumberPipe(user, heating, 6);
  RenumberPipe(user, cooled, 7);
  RenumberPipe(user, fuel, 1);
  RenumberPipe(user, water, 2);
  RenumberPipe(user, reformed, 3);
  RenumberPipe(user, heating, 4);
  RenumberPipe(user, cooled, 5);

  user.EnterValues(methane, {{"POUT", 20.0}, {"TOUT", 450.0}, {"DELM", 1.0}});
  user.EnterValues(steam, {{"POUT", 20.0}, {"TOUT", 450.0}});
  user.EnterValues(reformer, {{"PREACT", 20.0}, {"TREACT", 850.0}, {"SFRATI", 3.369}, {"DELP1", 0.0},
                              {"TOUT1", 850.0}, {"DELP2", 0.0}, {"DELE", 100.0}});
  user.EnterValues(flueGas, {{"POUT", 1.05}, {"TOUT", 1300.0}, {"DELM", 40.0}});
  GiveGasMixture(user, fuel, {{"CH4", "100"}});
  GiveGasMixture(user, water, {{"H2O", "100"}});
  GiveGasMixture(user, heating, {{"N2", "72"}, {"O2", "4"}, {"CO2", "12"}, {"H2O", "11"}, {"Ar", "1"}});
  // A reformer has no results of its own to show before a run: the
  // reformed gas's and the cooled heating gas's pipes show their states.
  ShowResultBoxes(user, {}, {reformed.GetNumber(), cooled.GetNumber()});
  // The reformed gas's box stands on the cooled heating gas's pipe at
  // first: moved down beside the reformed gas's riser, above its run to
  // the product; gripped at the middle of its top, off the pipes.
  resultview::TShowAResult& reformedBox = *reformed.GetInletResult();
  const draw::TRect r = reformedBox.Region();
  user.Drag(reformedBox, {(r.left + r.right) / 2, r.top + 3}, {20, 80});
}

}  // namespace corvane::scenario
