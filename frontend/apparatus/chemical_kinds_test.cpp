// The gasifier, reactor, saturator, scrubber and separator: their symbols,
// the codes their inlets give pipes, the saturator's pipe slot and the
// older classes that carry a document's values in.

#include <gtest/gtest.h>

#include <string>

#include "frontend/apparatus/gasifier.h"
#include "frontend/apparatus/older_kinds.h"
#include "frontend/apparatus/reactor.h"
#include "frontend/apparatus/saturator.h"
#include "frontend/apparatus/scrubber.h"
#include "frontend/apparatus/separator.h"
#include "frontend/apparatus/test_support.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/canvas_status.h"

namespace corvane::apparatus {
namespace {

using namespace testing;

QStringList Figures(TApparatus& a, resultview::TCanvasStatus& status, float scale) {
  QStringList figures;
  for (const QString& line : resultview::testing::Recorded(a, status, scale))
    figures << line.section(QLatin1Char(';'), 0, 0);
  return figures;
}

// Each symbol without its number; a quarter turn takes (x, y) to (y, -x).
// The gasifier's inner lines and bed end one pen width inside the outline
// on the side the turn puts last.
TEST(ChemicalSymbols, EachKindDrawsItsSymbol) {
  struct Case {
    TMake make;
    POINT at;
    int angle;
    float scale;
    QStringList figures;
  };
  const Case cases[] = {
      {&Make<TGasifier2>, {100, 100}, 0, 1,
       {"Rectangle (40,80,160,120)", "Polyline (80,80) (80,119)", "Polyline (120,80) (120,119)",
        "Polyline (100,80) (100,90) (85,100) (115,100) (100,110) (100,119)", "Ellipse (50,90,70,110)",
        "Polyline (53,93) (67,107)", "Polyline (53,107) (67,93)"}},
      {&Make<TGasifier2>, {100, 100}, 90, 1,
       {"Rectangle (80,40,120,160)", "Polyline (80,120) (119,120)", "Polyline (80,80) (119,80)",
        "Polyline (80,100) (90,100) (100,115) (100,85) (110,100) (119,100)", "Ellipse (90,130,110,150)",
        "Polyline (93,147) (107,133)", "Polyline (107,147) (93,133)"}},
      // Above scale 1 the cross is one unit narrower on its right.
      {&Make<TGasifier2>, {0, 0}, 0, 2,
       {"Rectangle (-120,-40,120,40)", "Polyline (-40,-40) (-40,38)", "Polyline (40,-40) (40,38)",
        "Polyline (0,-40) (0,-20) (-30,0) (30,0) (0,20) (0,38)", "Ellipse (-100,-20,-60,20)",
        "Polyline (-94,-14) (-68,14)", "Polyline (-94,14) (-68,-14)"}},
      // The reactor never turns.
      {&Make<TReactor>, {100, 100}, 90, 1, {"Rectangle (80,80,120,120)", "Ellipse (90,90,110,110)"}},
      {&Make<TReactor>, {100, 100}, 0, 1.5f, {"Rectangle (120,120,180,180)", "Ellipse (135,135,165,165)"}},
      {&Make<TSaturator>, {100, 100}, 0, 1, {"Polygon (100,135) (85,120) (85,65) (115,65) (115,120)"}},
      {&Make<TSaturator>, {100, 100}, 90, 1, {"Polygon (135,100) (120,115) (65,115) (65,85) (120,85)"}},
      {&Make<TScrubber>, {100, 100}, 0, 1,
       {"Polygon (100,130) (80,115) (80,70) (120,70) (120,115)", "Polyline (100,70) (90,80)",
        "Polyline (100,70) (100,80)", "Polyline (100,70) (110,80)"}},
      {&Make<TSeparator2>, {100, 100}, 0, 1,
       {"Polygon (100,135) (85,115) (85,65) (115,65) (115,115)", "Polyline (100,80) (100,110)"}},
      {&Make<TSeparator2>, {100, 100}, 90, 1,
       {"Polygon (135,100) (115,115) (65,115) (65,85) (115,85)", "Polyline (80,100) (110,100)"}},
  };
  for (const Case& c : cases) {
    TFakeEnergySystem system;
    TApparatus* a = c.make(system.Canvas, c.at, 7);
    a->SetAngle(c.angle);
    resultview::TCanvasStatus status;
    status.NumbersShown = false;
    EXPECT_EQ(Figures(*a, status, c.scale), c.figures) << a->ClassName() << ' ' << c.angle << ' ' << c.scale;
  }
}

// Only the gasifier gives way to the switch that hides all numbers.
TEST(ChemicalSymbols, NumbersStandAtTheirPoints) {
  struct Case {
    TMake make;
    int angle;
    bool suppressed;
    const char* text;  // empty: no number drawn
  };
  const Case cases[] = {
      {&Make<TGasifier2>, 0, false, "Text \"4\" at (140,100) center|baseline"},
      {&Make<TGasifier2>, 90, false, "Text \"4\" at (100,60) center|baseline"},
      {&Make<TGasifier2>, 0, true, ""},
      {&Make<TReactor>, 0, true, "Text \"4\" at (82,82) left|top"},
      {&Make<TSaturator>, 90, true, "Text \"4\" at (80,100) center|baseline"},
      {&Make<TScrubber>, 90, false, "Text \"4\" at (100,102) center|baseline"},
      {&Make<TSeparator2>, 0, false, "Text \"4\" at (100,80) center|baseline"},
  };
  for (const Case& c : cases) {
    TFakeEnergySystem system;
    TApparatus* a = c.make(system.Canvas, {100, 100}, 4);
    a->SetAngle(c.angle);
    resultview::TCanvasStatus status;
    status.NumbersSuppressed = c.suppressed;
    QStringList numbers;
    for (const QString& figure : Figures(*a, status, 1))
      if (figure.startsWith(QStringLiteral("Text \""))) numbers << figure;
    EXPECT_EQ(numbers, c.text[0] ? QStringList{c.text} : QStringList{}) << a->ClassName() << ' ' << c.angle;
  }
}

// A fuel pipe takes the fuel's inlet code and a flue-gas pipe the
// oxidant's at whichever inlet it ends, an air pipe leaving it the ash
// outlet's; other pipes keep the point's own code.
TEST(Gasifier, FuelFlueGasAndAirPipesTakeTheirCodes) {
  struct Case {
    bool inlet;
    int connectionType;
    POINT near;
    int code;
  };
  const Case cases[] = {
      {true, 5, {-60, 0}, 24},   {true, 5, {0, 20}, 24},   {true, 4, {-40, -20}, 22}, {true, 4, {-40, 20}, 22},
      {true, 2, {-40, 20}, 23},  {true, 3, {-40, -20}, 24}, {true, 3, {-60, 0}, 22}, {true, 1, {0, -20}, 11},
      {false, 6, {60, 0}, 26},   {false, 6, {0, 20}, 26},   {false, 3, {60, 0}, 25},  {false, 3, {40, 20}, 26},
      {false, 1, {0, -20}, 11},
  };
  for (const Case& c : cases) {
    TFakeEnergySystem system;
    TApparatus* a = NewApparatus<TGasifier2>(system.Canvas, {0, 0}, 1);
    TInOutlet point;
    ASSERT_TRUE(c.inlet ? a->GetInlet(c.near, point, c.connectionType) : a->GetOutlet(c.near, point, c.connectionType));
    EXPECT_EQ((POINT{point.X, point.Y}), c.near);
    EXPECT_EQ(point.Code, c.code) << c.inlet << ' ' << c.connectionType << " at " << c.near.x << ',' << c.near.y;
  }
}

TEST(Saturator, ItsPipeSlotFollowsARenumberedPipe) {
  struct Case {
    double before, after;
  };
  // Pipe 4 renumbered to 9.
  const Case cases[] = {{4, 9}, {5, 5}, {4.5, 4.5}, {kNotGiven, kNotGiven}};
  for (const Case& c : cases) {
    TFakeEnergySystem system;
    TApparatus* a = NewApparatus<TSaturator>(system.Canvas, {0, 0}, 1);
    a->NormalSlots[22] = c.before;
    a->UpdatePipeNumbers(4, 9);
    EXPECT_EQ(a->NormalSlots[22].GetValue(), c.after) << c.before;
  }
}

// A document of an older release stored the gasifier and the separator
// under other classes: their values read back by place into unnamed slots.
TEST(OlderChemicalKinds, ReadTheirStoredValuesByPlace) {
  struct Case {
    TMake make;
    std::size_t count;
  };
  const Case cases[] = {{&Make<TGasifier>, 24}, {&Make<TSeparator>, 12}};
  for (const Case& c : cases) {
    TFakeEnergySystem system;
    TApparatus* a = c.make(system.Canvas, {30, 40}, 3);
    ASSERT_EQ(a->NormalSlots.size(), c.count);
    EXPECT_TRUE(a->GetInlets().empty());
    EXPECT_TRUE(a->GetDrawableResults().empty());
    system.Array->Add(a);
    a->NormalSlots[3] = 0.5;
    a->NormalSlots.back() = 7.0;
    a->SetName("Old unit");
    // The load replaces the array and the apparatus in it.
    const std::string className = a->ClassName();
    const std::vector<std::uint8_t> saved = system.Save();
    TScriptedStatus status;
    ASSERT_TRUE(system.Load(saved)) << className;
    ASSERT_EQ(system.Array->GetItemsInContainer(), 1);
    const TApparatus* read = *system.Array->begin();
    EXPECT_EQ(read->ClassName(), className);
    EXPECT_EQ(read->GetName(), "Old unit");
    ASSERT_EQ(read->NormalSlots.size(), c.count);
    EXPECT_EQ(read->NormalSlots[3].GetValue(), 0.5);
    EXPECT_EQ(read->NormalSlots.back().GetValue(), 7.0);
    EXPECT_FALSE(read->CompatibilityProblem);
  }
}

// An older gasifier and separator become the current kinds at their
// numbers, places, names and angles, their values by place (the fourth,
// 0.5, the gasifier's DELP1), with empty sets and the new kinds' results.
TEST(OlderChemicalKinds, BecomeTheCurrentKindsWithTheirValuesByPlace) {
  TFakeEnergySystem system;
  for (const auto& [make, number] : {std::pair{&Make<TGasifier>, 2}, std::pair{&Make<TSeparator>, 3}}) {
    TApparatus* old = make(system.Canvas, {100 * number, 50}, number);
    old->NormalSlots[3] = 0.5;
    old->SetName("Old " + std::to_string(number));
    old->SetAngle(90);
  }
  ReplaceOlderGasifiersAndSeparators(*system.Canvas);
  std::vector<TApparatus*> renewed;
  for (ovista::TCirraDoc* child : system.Canvas->Children()) {
    EXPECT_EQ(dynamic_cast<TGasifier*>(child), nullptr);
    EXPECT_EQ(dynamic_cast<TSeparator*>(child), nullptr);
    if (auto* a = dynamic_cast<TApparatus*>(child)) renewed.push_back(a);
  }
  ASSERT_EQ(renewed.size(), 2u);
  for (TApparatus* a : renewed) {
    SCOPED_TRACE(a->GetNumber());
    const bool gasifier = a->GetNumber() == 2;
    EXPECT_STREQ(a->ClassName(), gasifier ? "TGasifier2" : "TSeparator2");
    EXPECT_EQ(a->GetType(), gasifier ? DiagramType::Gasifier : DiagramType::Separator);
    EXPECT_EQ(a->GetRefPoint(), (POINT{100 * a->GetNumber(), 50}));
    EXPECT_EQ(a->GetName(), "Old " + std::to_string(a->GetNumber()));
    EXPECT_EQ(static_cast<int>(a->GetAngle()), 90);
    EXPECT_STREQ(a->NormalSlots[3].GetName(), gasifier ? "DELP1" : "DELP5");
    EXPECT_EQ(a->NormalSlots[3].GetValue(), 0.5);
    EXPECT_TRUE(a->NormalSlots[2].IsInitValue());
    const auto& chemical = dynamic_cast<TChemEquilApparatus&>(*a);
    EXPECT_TRUE(chemical.BypassedComponents->IsEmpty());
    EXPECT_TRUE(chemical.SeparatedComponents->IsEmpty());
    EXPECT_EQ(a->GetResultBox()->DrawableResults(), a->GetDrawableResults());
    EXPECT_TRUE(a->GetResultBox()->ShownResults().empty());
  }
}

}  // namespace
}  // namespace corvane::apparatus
