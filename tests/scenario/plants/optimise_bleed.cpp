#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/legend.h"
#include "frontend/resultview/pipe_box.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/plants/plants.h"

namespace corvane::scenario {

void DrawOptimiseBleed(TSchemeUser& user) {
  namespace K = apparatus::DiagramType;
  namespace C = pipe::ConnectionType;
  // The steam plant's scheme with one turbine and one heater: the boiler
  // on the left, the turbine and generator above, the condenser with its
  // cooling water on the right, pump and heater below.
  const pipe::testing::TBundledPlant plant{
      "optimise-bleed",
      {{1, K::Boiler, {{"POUT", 100.0}, {"TOUT", 500.0}}},
       {2, K::Turbine, {{"ETHAI", 0.85}}},
       {3, K::Condenser, {{"DELP1", 0.0}, {"TOUT1", 30.0}, {"PIN2", 0.1}, {"DELP2", 0.0}, {"SATCOD", 0.0}}},
       {4, K::Pump, {{"POUT", 100.0}, {"ETHAI", 0.8}, {"ETHAM", 0.95}}},
       {5, K::FlashedHeater, {{"DELP1", 0.0}, {"PIN2", 5.0}, {"DELP2", 0.0}, {"DELTH", 3.0}, {"SATCOD", 0.0}}},
       {6, K::SinkSource, {{"POUT", 2.0}, {"TOUT", 20.0}, {"DELM", 500.0}}},
       {7, K::SinkSource, {}}},
      {
          {1, 6, {-15, 0}, 3, {21, 10}, C::Water},     // cooling water in
          {2, 3, {21, -10}, 7, {-15, 0}, C::Water},    // cooling water out
          {3, 1, {0, -60}, 2, {-40, -20}, C::Steam},   // live steam
          {4, 2, {-30, 22}, 5, {-20, 0}, C::Steam},    // bleed to the heater
          {5, 2, {50, 30}, 3, {0, -20}, C::Steam},     // exhaust to the condenser
          {6, 3, {0, 42}, 4, {15, 0}, C::Water},       // condensate
          {7, 4, {-15, 0}, 5, {0, 20}, C::Water},      // through the heater
          {8, 5, {0, -20}, 1, {0, 20}, C::Water},      // to the boiler
          {9, 5, {20, 20}, 3, {-15, 30}, C::Water},    // heater drain to the condenser
      },
      {2},
      0.98};
  const TLayout layout{{{1, {100, 320}}, {2, {300, 150}}, {3, {760, 320}}, {4, {700, 560}}, {5, {200, 500}},
                        {6, {880, 330}}, {7, {880, 250}}, {0, {450, 150}}},
                       {{1, {}},
                        {2, {{820, 310}, {820, 250}}},
                        {3, {{100, 130}}},
                        {4, {{270, 240}, {150, 240}, {150, 500}}},
                        {5, {{760, 180}}},
                        {6, {{760, 560}}},
                        {7, {{200, 560}}},
                        {8, {{200, 460}, {100, 460}}},
                        {9, {{260, 520}, {260, 400}, {745, 400}}}}};
  DrawPlant(user, plant, layout);
  // Two rounds of optimisation cycles with an upper bound alone: a record
  // the optimisation dialog does not write, given as the user's own text.
  EnterUserDefinedInput(user,
                        " &OPTI NVAR=1, APNO=5, DATVAR='PIN2', STVAL=5.0, UPPBND=50.0,\n"
                        "       NROUND=10, 12, NOPTCY=2 &END");
  ShowResultBoxes(user, {1, 2, 3, 5}, {3});
  // The boxes moved off the pipes: the live
  // steam's above its pipe and its number label, the boiler's between the live steam and the
  // bleed, the turbine's under its exhaust, the condenser's left of it
  // and the heater's right of its drain; the legend right of the plant.
  // The live steam's box, gripped at its middle, goes first: the boiler's
  // comes to lie there.
  resultview::TShowAResult& liveSteam = *PipeNumbered(user.Plant(), 3).GetInletResult();
  user.Drag(liveSteam, liveSteam.GetRefPoint(), {20, -130});
  // Each apparatus's box gripped at its middle, the heater's up left of
  // it, off the bleed running down through its middle.
  const struct {
    int apparatus;
    POINT grip;
    POINT by;
  } moves[] = {{1, {}, {130, -80}}, {2, {}, {210, 110}}, {3, {}, {-60, 50}}, {5, {-25, -6}, {230, 20}}};
  for (const auto& [apparatus, grip, by] : moves) {
    resultview::TShowAResult& box = *ApparatusNumbered(user.Plant(), apparatus).GetResultBox();
    user.Drag(box, box.GetRefPoint() + grip, by);
  }
  resultview::TPipeLegend& legend = *user.Plant().PipeLegend();
  const draw::TRect r = legend.Region();
  user.Drag(legend, {r.left + 20, r.top + 20}, {500, 0});
}

}  // namespace corvane::scenario
