#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "frontend/apparatus/test_support.h"
#include "platform/outside/draw/object_set.h"
#include "platform/gui/picture.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/canvas_status.h"
#include "frontend/resultview/legend.h"

namespace corvane::apparatus {
namespace {

using namespace testing;

TEST(Apparatus, ANewApparatusHasItsBoxUpAndLeftAndItsConnectorAtItsPoint) {
  TFakeEnergySystem system;
  TApparatus* a = system.Place(1, {300, 200});
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Parent(), system.Canvas);
  EXPECT_EQ(a->GetId(), 1);
  EXPECT_EQ(a->GetNumber(), 1);
  resultview::TShowApparatusResult* box = a->GetResultBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Parent(), a);
  EXPECT_EQ(box->GetId(), 3);
  EXPECT_EQ(box->GetRefPoint(), (POINT{250, 150}));
  EXPECT_EQ(box->Connection().GetRefPoint(), (POINT{300, 200}));
  // The kind's lists, then the box's codes from them.
  EXPECT_EQ(a->GetType(), 1);
  EXPECT_EQ(a->GetName(), "Boiler");
  EXPECT_EQ(a->NormalSlots.size(), 12u);
  EXPECT_STREQ(a->NormalSlots[6].GetName(), "DELE");
  EXPECT_EQ(box->ShownResults(), (std::vector<int>{303, 304}));
  EXPECT_EQ(box->DrawableResults(), (std::vector<int>{303, 304, 305, 402}));
  EXPECT_EQ(box->DefaultResults(), (std::vector<int>{303, 304}));
}

TEST(Apparatus, EditTurnsTowardsTheClickSideOnlyWhileDrawingOrSelecting) {
  struct Case {
    int angle;
    int x;
    draw::TDrawMode mode;
    int turned;
  };
  const Case cases[] = {
      {270, 290, draw::TDrawMode::Selecting, 0},  {270, 300, draw::TDrawMode::Drawing, 180},
      {270, 290, draw::TDrawMode::Moving, 270},   {0, 290, draw::TDrawMode::Selecting, 90},
      {0, 310, draw::TDrawMode::Selecting, 270},  {90, 200, draw::TDrawMode::GetArea, 90},
  };
  for (const Case& c : cases) {
    TFakeEnergySystem system;
    TApparatus* a = system.Place(1, {300, 200});
    a->SetAngle(c.angle);
    resultview::TCanvasStatus status;
    status.Mode = c.mode;
    a->Edit(nullptr, {c.x, 250}, &status);
    EXPECT_EQ(static_cast<int>(a->GetAngle()), c.turned) << c.angle << " " << c.x;
  }
}

TEST(Apparatus, ConnectionPointsTurnWithTheSymbol) {
  TFakeEnergySystem system;
  TApparatus* a = system.Place(1, {300, 200});
  a->SetAngle(90);
  // A quarter turn takes (1, 0) to (0, -1) and (0, 1) to (1, 0), so
  // (-20, 20) becomes (20, 20); the direction turns by the same 90.
  EXPECT_EQ(a->GetInletWithId(0), (TInOutlet{320, 220, 180, 11}));
  EXPECT_EQ(a->GetOutletWithId(0), (TInOutlet{280, 200, 0, 21}));
  a->SetAngle(0);
  EXPECT_EQ(a->GetInletWithId(1), (TInOutlet{320, 220, 90, 12}));
}

TEST(Apparatus, TheNearestConnectionPointAndTheFirstOfEquals) {
  TFakeEnergySystem system;
  TApparatus* a = system.Place(1, {300, 200});  // inlets at (280, 220) and (320, 220)
  struct Case {
    POINT click;
    int code;
  };
  const Case cases[] = {{{300, 220}, 11}, {{300, 400}, 11}, {{301, 220}, 12}, {{330, 210}, 12}, {{270, 220}, 11}};
  for (const Case& c : cases) {
    TInOutlet inlet;
    ASSERT_TRUE(a->GetInlet(c.click, inlet, 0));
    EXPECT_EQ(inlet.Code, c.code) << c.click.x << "," << c.click.y;
  }
  TInOutlet none{1, 2, 3, 4};
  EXPECT_FALSE(a->GetShaftPoint({0, 0}, none));
  EXPECT_EQ(none, (TInOutlet{1, 2, 3, 4}));
  TApparatus* turbine = system.Place(3, {100, 100});
  TInOutlet shaft;
  ASSERT_TRUE(turbine->GetShaftPoint({0, 0}, shaft));
  EXPECT_EQ(shaft, (TInOutlet{100, 110, 90, 0}));
}

TEST(Apparatus, DrawPointsRoundHalfAwayFromZero) {
  TFakeEnergySystem system;
  TApparatus* a = system.Place(1, {0, 0});
  struct Case {
    float scale;
    POINT origin;
    POINT in;
    POINT out;
  };
  const Case cases[] = {
      {0.5f, {0, 0}, {-3, 3}, {-2, 2}},     // -1.5 and 1.5
      {0.5f, {0, 0}, {-1, 1}, {-1, 1}},     // -0.5 and 0.5
      {0.5f, {10, -10}, {-3, 3}, {-12, 12}},
      {1.5f, {0, 0}, {5, -5}, {8, -8}},     // 7.5
  };
  for (const Case& c : cases) {
    POINT p = c.in;
    a->MakeDrawPoint(c.scale, c.origin, p, true);
    EXPECT_EQ(p, c.out) << c.in.x << " at " << c.scale;
  }
  // The reference point goes in before scaling; turned by 180, a rectangle
  // comes back with its corners swapped.
  TApparatus* b = system.Place(1, {100, 50});
  b->SetAngle(180);
  TRect r{-10, -5, 10, 5};
  b->MakeDrawRect(2.0f, {0, 0}, r, true);
  EXPECT_EQ(r, (TRect{220, 110, 180, 90}));
  TRect unturned{-10, -5, 10, 5};
  b->MakeDrawRect(2.0f, {0, 0}, unturned, false);
  EXPECT_EQ(unturned, (TRect{180, 90, 220, 110}));
}

TEST(Apparatus, NumbersAreDrawnForApparatusButNotForGenerators) {
  TFakeEnergySystem system;
  TApparatus* generator = system.Place(25, {0, 0});
  EXPECT_EQ(generator->GetNumber(), -1);
  generator->SetNumber(-2);
  gui::TMetaFileDC silent;
  generator->DrawNumber(silent, 10, 10, 1.0f);
  EXPECT_TRUE(silent.Close().Describe().isEmpty());

  TApparatus* boiler = system.Place(1, {0, 0});
  boiler->SetNumber(7);
  boiler->SetPenColor(gui::RGB(0, 0, 255));
  gui::TMetaFileDC dc;
  dc.SetTextAlign(gui::TextAlign::Center | gui::TextAlign::Bottom);
  boiler->DrawNumber(dc, POINT{10, 20}, 1.0f);
  const QString picture = dc.Close().Describe().join('\n');
  // Bold Arial 8 (11 pixels at scale 1) in the pen colour (blue: 0x00BBGGRR),
  // on no background, where and as the caller aligned it.
  EXPECT_EQ(picture, "Text \"7\" at (10,20) center|bottom; font Arial 11 700 angle 0; colour #ff0000 transparent");
  // The caller's font and alignment come back.
  EXPECT_EQ(dc.GetTextAlign(), gui::TextAlign::Left | gui::TextAlign::Top);
}

// A kind that counts its analyses and leaves one descriptor each time.
inline constexpr TKindTable CountingKind{"TTestCounting", 31, 31, "Counting", {{"PIN", 2}}, {}, {}, {}, {}, {},
                                        {}, {}, {}};
class TCounting : public TTableKind<CountingKind> {
 public:
  using TTableKind::TTableKind;
  void AnalyseProcesses() override { ++Analyses; }
  int Analyses = 0;
};

TEST(Apparatus, ResultsAreAnalysedOncePerResultsObject) {
  TFakeEnergySystem system;
  auto* a = NewApparatus<TCounting>(system.Canvas, {0, 0}, 1);
  system.Array->Add(a);
  nerida::TCalculationResults& results = resultview::testing::PlantResults();
  system.LinkResults(&results);
  system.LinkResults(&results);
  EXPECT_EQ(a->Analyses, 1);
  EXPECT_EQ(a->GetCalcResults(), &results);
  system.LinkResults(nullptr);
  EXPECT_EQ(a->Analyses, 1);
  EXPECT_EQ(a->GetCalcResults(), nullptr);
  system.LinkResults(&results);
  EXPECT_EQ(a->Analyses, 2);
}

TEST(Apparatus, LinkedResultsReachTheBox) {
  TFakeEnergySystem system;
  TApparatus* a = system.Place(1, {0, 0});
  a->SetNumber(12);  // the turbine of the small plant
  system.LinkResults(&resultview::testing::PlantResults());
  ASSERT_NE(a->GetResultBox()->GetResult(), nullptr);
  EXPECT_EQ(a->GetResultBox()->GetResult(), resultview::testing::Apparatus(12));
  system.LinkResults(nullptr);
  EXPECT_EQ(a->GetResultBox()->GetResult(), nullptr);
}

TEST(Apparatus, PrintsItsInputSummary) {
  TFakeEnergySystem system;
  TApparatus* boiler = system.Place(1, {300, 200});
  boiler->SetAngle(90);
  boiler->SetRegion(280, 180, 320, 220);
  boiler->NormalSlots[0] = 160.0;
  boiler->NormalSlots[6] = 250000.0;
  std::ostringstream os;
  boiler->printOn(os);
  EXPECT_EQ(os.str(),
            "Apparatus no. 1\n"
            "------------------------------------\n"
            "Name\t\t: Boiler\n"
            "Type\t\t: 1\n"
            "\n"
            "Coordinates\t: (300,200)\n"
            "Rotation\t: 90\xF8\n"
            "\n"
            "(left,top-right,bottom) = (280,180-320,220)\n"
            "PIN\t= 160\tbar\n"
            "DELE\t= 250000\tkW\n"
            "\n\n");

  struct Case {
    int type;
    double first;
    std::string line;
  };
  const Case cases[] = {
      {10, 1.0, "Type\t\t: 11\n"},  // a node with an energy equation
      {10, 0.0, "Type\t\t: 10\n"},
      {7, 1.0, "Type\t\t: 12\n"},
      {7, -8888.8, "Type\t\t: 7\n"},
  };
  for (const Case& c : cases) {
    TApparatus* a = system.Place(c.type, {0, 0});
    a->NormalSlots[0] = c.first;
    std::ostringstream text;
    a->printOn(text);
    EXPECT_NE(text.str().find(c.line), std::string::npos) << c.type << " " << c.first;
  }
  TApparatus* exchanger = system.Place(7, {0, 0});
  exchanger->SetSubtype(1);
  std::ostringstream text;
  exchanger->printOn(text);
  EXPECT_NE(text.str().find("Subtype\t\t: Furnace\n"), std::string::npos);

  TApparatus* generator = system.Place(25, {0, 0});
  std::ostringstream electric;
  generator->printOn(electric);
  EXPECT_EQ(electric.str().substr(0, 59), "Electric device no. 1\n------------------------------------\n");
  EXPECT_EQ(electric.str().find("Type"), std::string::npos);
}

TEST(Apparatus, SaturationPressureOfWater) {
  struct Case {
    double t;
    double p;
  };
  const Case cases[] = {
      {100.0, 1.013252619713624},
      {0.01, 0.006112444001733621},
      {-10.0, 0.002596641287715201},  // over ice
      {-273.16, -8888.8},             // below absolute zero
      {374.16, -8888.8},              // above the critical point
  };
  for (const Case& c : cases) EXPECT_NEAR(TApparatus::pSat(c.t), c.p, std::abs(c.p) * 1e-12) << c.t;
}

TEST(Apparatus, CopyTakesValuesOfTheSlotsBothHave) {
  TFakeEnergySystem system;
  TApparatus* node = system.Place(10, {0, 0});  // three slots
  node->NormalSlots[0] = 1.0;
  node->NormalSlots[2] = 3.0;
  node->SetName("Splitter");
  node->SetAngle(180);
  TApparatus* boiler = system.Place(1, {50, 50});  // twelve slots
  boiler->NormalSlots[5] = 9.0;
  boiler->Copy(*node);
  EXPECT_EQ(boiler->GetName(), "Splitter");
  EXPECT_EQ(static_cast<int>(boiler->GetAngle()), 180);
  EXPECT_EQ(boiler->NormalSlots[0].GetValue(), 1.0);
  EXPECT_STREQ(boiler->NormalSlots[0].GetName(), "PIN");
  EXPECT_EQ(boiler->NormalSlots[2].GetValue(), 3.0);
  EXPECT_EQ(boiler->NormalSlots[5].GetValue(), 9.0);

  boiler->NormalSlots[1] = 2.0;
  node->Copy(*boiler);  // the other way: only the node's three
  EXPECT_EQ(node->NormalSlots[1].GetValue(), 2.0);
  EXPECT_EQ(node->NormalSlots.size(), 3u);
}

TEST(Apparatus, MovingTakesTheBoxAlongUnlessTheSelectionMovesIt) {
  TFakeEnergySystem system;
  TApparatus* a = system.Place(1, {300, 200});
  a->Move({10, 0});
  EXPECT_EQ(a->GetRefPoint(), (POINT{310, 200}));
  EXPECT_EQ(a->GetResultBox()->GetRefPoint(), (POINT{260, 150}));
  EXPECT_EQ(a->GetResultBox()->Connection().GetRefPoint(), (POINT{310, 200}));

  resultview::TCanvasStatus status;
  a->GetResultBox()->Show();
  ASSERT_TRUE(a->GetResultBox()->Select(&status));
  a->Move({0, 10});
  EXPECT_EQ(a->GetResultBox()->GetRefPoint(), (POINT{260, 150}));
  EXPECT_EQ(a->GetResultBox()->Connection().GetRefPoint(), (POINT{310, 210}));
  // This status is no selection that would own the box: give it back to
  // the tree before the plant goes.
  a->GetResultBox()->Deselect();
}

TEST(Apparatus, RegistersItsBoxWithItOnTheDiagram) {
  TFakeEnergySystem system;
  TApparatus* a = system.Place(1, {0, 0});
  draw::TMOSet set;
  a->RegistrateOn(set);
  EXPECT_TRUE(set.HasMember(a));
  EXPECT_TRUE(set.HasMember(a->GetResultBox()));
  EXPECT_EQ(a->GetResultBox()->GetOrder(), -1);
  a->DeRegistrateFrom(set);
  EXPECT_TRUE(set.IsEmpty());
}

TEST(Apparatus, ASelectedBoxOutlivesItsApparatusWithItsCodesGoneFromTheLegend) {
  TFakeEnergySystem system;
  auto* legend = new resultview::TLegend(&system, {0, 0}, 10, 1);
  TApparatus* a = system.Place(1, {0, 0});
  TApparatus* b = system.Place(1, {100, 0});
  a->LinkLegend(legend);
  b->LinkLegend(legend);
  a->GetResultBox()->Show();
  b->GetResultBox()->Show();
  EXPECT_EQ(legend->GetSymbolOf(303)->useCount, 2);

  resultview::TCanvasStatus status;
  resultview::TShowApparatusResult* selected = a->GetResultBox();
  ASSERT_TRUE(selected->Select(&status));
  system.Array->DeleteApparatusObject(1);
  // The selection holds the box now; the tree has let it go.
  EXPECT_EQ(selected->Parent(), nullptr);
  EXPECT_EQ(legend->GetSymbolOf(303)->useCount, 1);
  delete selected;

  // An unselected box goes with its apparatus.
  system.Array->DeleteApparatusObject(2);
  EXPECT_EQ(system.Canvas->Children().size(), 0u);
  EXPECT_EQ(system.Array->GetItemsInContainer(), 0);
}

TEST(Apparatus, ToggleAndInitResultsWorkOnTheBox) {
  TFakeEnergySystem system;
  TApparatus* a = system.Place(1, {0, 0});
  resultview::TShowApparatusResult* box = a->GetResultBox();
  EXPECT_FALSE(box->IsVisible());
  a->ToggleResult();
  EXPECT_TRUE(box->IsVisible());
  const int shown[] = {305};
  box->InitShownResults(1, shown);
  a->InitResults();
  EXPECT_FALSE(box->IsVisible());
  EXPECT_EQ(box->ShownResults(), (std::vector<int>{303, 304}));
}

}  // namespace
}  // namespace corvane::apparatus
