// The plant of examples/absorption-chiller as a user draws it.

#include "frontend/media/user_defined.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/legend.h"
#include "frontend/resultview/pipe_box.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/plants/plants.h"

namespace corvane::scenario {

namespace {

namespace K = pipe::testing::Kind;
namespace C = pipe::ConnectionType;

// The high side on the left and at the top: the generator heated by the
// hot water, the drum above it, the condenser with its cooling water to
// the right of the drum. The low side below and to the right: the
// expansion node under the condenser, the evaporator with its chilled
// water, the absorber node above it and the absorber's cooler with its
// cooling water; the pump in the lower right corner sends the weak
// solution back along the bottom through the solution heat exchanger,
// whose strong solution comes down from the drum and leaves through the
// solution valve's node. The solution rises through each exchanger it is
// heated or cooled in, the other stream passes from left to right.
const TPlantSteps kSteps{
    {
        {K::HeatExchanger, {200, 200}},  // 1 generator
        {K::Drum, {200, 80}},            // 2
        {K::Condenser, {450, 100}},      // 3
        {K::Node, {450, 260}},           // 4 expansion valve
        {K::HeatExchanger, {650, 420}},  // 5 evaporator
        {K::Node, {650, 260}},           // 6 absorber
        {K::HeatExchanger, {800, 260}},  // 7 absorber's cooler
        {K::Pump, {900, 600}},           // 8
        {K::HeatExchanger, {350, 600}},  // 9 solution heat exchanger
        {K::Node, {450, 600}},           // 10 solution valve
        {K::SinkSource, {60, 200}},      // 11 hot water
        {K::SinkSource, {250, 320}},     // 12
        {K::SinkSource, {620, 140}},     // 13 condenser's cooling water
        {K::SinkSource, {620, 40}},      // 14
        {K::SinkSource, {800, 340}},     // 15 absorber's cooling water
        {K::SinkSource, {800, 170}},     // 16
        {K::SinkSource, {560, 420}},     // 17 chilled water
        {K::SinkSource, {760, 420}},     // 18
    },
    {
        {C::Water, 8, {885, 600}, {{885, 650}, {350, 650}}, 9, {350, 620}},
        {C::Water, 9, {350, 580}, {{350, 540}, {200, 540}}, 1, {200, 220}},
        {C::Water, 1, {200, 180}, {{150, 180}, {150, 90}}, 2, {200, 90}},
        {C::Steam, 2, {200, 60}, {{200, 40}, {450, 40}}, 3, {450, 80}},
        {C::Water, 2, {200, 100}, {{280, 100}, {280, 600}}, 9, {330, 600}},
        {C::Water, 9, {370, 600}, {}, 10, {440, 600}},
        {C::Water, 10, {460, 600}, {{520, 600}, {520, 260}}, 6, {640, 260}},
        {C::Water, 3, {450, 142}, {}, 4, {450, 250}},
        {C::Water, 4, {450, 270}, {{450, 480}, {650, 480}}, 5, {650, 440}},
        {C::Steam, 5, {650, 400}, {}, 6, {650, 270}},
        {C::Water, 6, {660, 260}, {}, 7, {780, 260}},
        {C::Water, 7, {820, 260}, {{915, 260}}, 8, {915, 600}},
        {C::Water, 11, {75, 200}, {}, 1, {180, 200}},
        {C::Water, 1, {220, 200}, {{250, 200}}, 12, {250, 305}},
        {C::Water, 13, {605, 140}, {{540, 140}, {540, 110}}, 3, {471, 110}},
        {C::Water, 3, {471, 90}, {{540, 90}, {540, 40}}, 14, {605, 40}},
        {C::Water, 15, {800, 325}, {}, 7, {800, 280}},
        {C::Water, 7, {800, 240}, {}, 16, {800, 185}},
        {C::Water, 17, {575, 420}, {}, 5, {630, 420}},
        {C::Water, 5, {670, 420}, {}, 18, {745, 420}},
    },
    {
        {1, {{"EEQCOD", 1}, {"DELP1", 0.0}, {"TOUT1", 90.0}, {"DELP2", 0.0}, {"TOUT2", 100.0}}},
        {3, {{"DELP1", 0.0}, {"TOUT1", 35.0}, {"DELP2", 0.0}, {"TOUT2", 38.0}}},
        {4, {{"DELP", 0.0653}}},
        {5, {{"EEQCOD", 1}, {"DELP1", 0.0}, {"TOUT1", 6.0}, {"DELP2", 0.0}, {"TOUT2", 7.0}}},
        {7, {{"EEQCOD", 1}, {"DELP1", 0.0}, {"TOUT1", 30.0}, {"DELP2", 0.0}, {"TOUT2", 35.0}}},
        {8, {{"POUT", 0.074}, {"ETHAI", 0.8}, {"ETHAM", 0.95}}},
        {9, {{"DELP1", 0.0}, {"DELP2", 0.0}, {"TOUT2", 55.0}}},
        {10, {{"DELP", 0.0653}}},
        {11, {{"POUT", 3.0}, {"TOUT", 110.0}}},
        {13, {{"POUT", 2.0}, {"TOUT", 25.0}}},
        {15, {{"POUT", 2.0}, {"TOUT", 25.0}}},
        {17, {{"POUT", 2.0}, {"TOUT", 12.0}, {"DELM", 10.0}}},
    },
    {},
};

}  // namespace

void DrawAbsorptionChiller(TSchemeUser& user) {
  DrawSteps(user, kSteps);
  // Lithium bromide-water, a medium the front end knows only by its engine
  // name: the weak solution's mass fraction of LiBr given with it.
  GiveMediumData(user, PipeNumbered(user.Plant(), 1), QString::fromUtf8(media::kUserDefinedMedium.data()),
                 {{media::IdUserType, QStringLiteral("LIBR-H2O")}, {media::IdUserExtraInput, QStringLiteral("XI=0.56")}});
  // Generator, evaporator and absorber's cooler give no power: their
  // energy balances close the plant.
  EnterProductionFunctions(user, {{1, 0.0}, {5, 0.0}, {7, 0.0}});
  ShowResultBoxes(user, {1, 3, 5, 7, 8}, {1});
  // The legend moved right of the plant; the generator's box below left of
  // the generator, the condenser's below its cooling water, the
  // evaporator's below the evaporator, the absorber's cooler's right of its
  // cooling water's outlet and the pump's below the weak solution's pipe,
  // each off the pipes. Each box gripped left of its middle.
  resultview::TPipeLegend& legend = *user.Plant().PipeLegend();
  user.Drag(legend, legend.GetRefPoint() + POINT{20, 20}, {630, 0});
  const struct {
    int apparatus;
    POINT by;
  } moves[] = {{1, {-50, 130}}, {3, {160, 150}}, {5, {100, 170}}, {7, {170, -10}}, {8, {0, 170}}};
  for (const auto& [apparatus, by] : moves) {
    resultview::TShowAResult& box = *ApparatusNumbered(user.Plant(), apparatus).GetResultBox();
    user.Drag(box, box.GetRefPoint() + POINT{-30, 6}, by);
  }
  // The weak solution's box right of the pipe falling from the absorber's
  // cooler, gripped at its top right of its middle, off that pipe and off
  // the weak solution's.
  resultview::TShowAResult& solutionBox = *PipeNumbered(user.Plant(), 1).GetInletResult();
  const draw::TRect r = solutionBox.Region();
  user.Drag(solutionBox, {(r.left + r.right) / 2 + 25, r.top + 3}, {50, 0});
}

}  // namespace corvane::scenario
