// Pipes and shafts between the library's own apparatus kinds in a test
// document: the codes their ends take, numbering, the array's plant-wide
// operations, moving and the result boxes, and the saved form.

#include "frontend/pipe/pipe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "frontend/media/liquids.h"
#include "frontend/media/module.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/pipe/test_support.h"

namespace corvane::pipe::pipe_test {
namespace {

namespace Kind = testing::Kind;
using testing::TFakePlant;
namespace CT = ConnectionType;

// The plant's apparatus where each stands; the drum is never turned.
struct Plant : TFakePlant {
  TApparatus* boiler = PlaceKind(Kind::Boiler, {0, 0});
  TApparatus* turbine = PlaceKind(Kind::Turbine, {300, 0});
  TApparatus* deaerator = PlaceKind(Kind::Deaerator, {600, 0});
  TApparatus* heater = PlaceKind(Kind::FlashedHeater, {900, 0});
  TApparatus* drum = PlaceKind(Kind::Drum, {1200, 0});
  TApparatus* pump = PlaceKind(Kind::Pump, {1500, 0});
  TApparatus* generator = PlaceKind(Kind::Generator, {1800, 0});
};

// The codes come from the kinds' connection points (turbine outlets at
// (+50, +30) code 12 and (-30, +22) code 11; deaerator inlets at (0, -30)
// code 12 and (-10, -20) code 11; drum inlet (0, +10) code 11, 12 for type
// 1; flashed-heater inlet (-20, -20) code 23, (0, -20) code 11).
TEST(PipeEnds, CodesAreThoseTheKindsGive) {
  struct Case {
    const char* what;
    int type;
    POINT from;  // relative to the turbine
    TApparatus* Plant::*to;
    POINT at;  // relative to the target
    int entrance, exit;
  };
  const Case cases[] = {
      {"turbine to deaerator, steam", CT::Steam, {50, 30}, &Plant::deaerator, {0, -30}, 12, 12},
      {"turbine bleed to deaerator side inlet", CT::Steam, {-30, 22}, &Plant::deaerator, {-10, -20}, 11, 11},
      {"water into the drum", CT::Water, {-30, 22}, &Plant::drum, {0, 10}, 11, 12},
      {"steam into the drum", CT::Steam, {-30, 22}, &Plant::drum, {0, 10}, 11, 11},
      {"water into a heater's drain inlet", CT::Water, {-30, 22}, &Plant::heater, {-20, -20}, 11, 23},
      {"water into a heater's main inlet", CT::Water, {-30, 22}, &Plant::heater, {0, -20}, 11, 11},
  };
  for (const Case& c : cases) {
    Plant plant;
    TApparatus* to = plant.*(c.to);
    const POINT t = to->GetRefPoint();
    TPipe* pipe = plant.Connect(plant.turbine, POINT{300, 0} + c.from, c.type, to, t + c.at);
    EXPECT_EQ(pipe->GetEntranceCode(), c.entrance) << c.what;
    EXPECT_EQ(pipe->GetExitCode(), c.exit) << c.what;
    EXPECT_EQ(pipe->GetAppAtEntrance(), plant.turbine) << c.what;
    EXPECT_EQ(pipe->GetAppAtExit(), to) << c.what;
    EXPECT_EQ(pipe->GetAppAtExitNr(), to->GetNumber()) << c.what;
    EXPECT_EQ(pipe->Points().front(), (POINT{300, 0} + c.from)) << c.what;
    EXPECT_EQ(pipe->Points().back(), t + c.at) << c.what;
    EXPECT_TRUE(plant.Status.IdleFlag) << "the drawing ended";
  }
}

TEST(PipeEnds, DrawnPointByPointUntilAnInletIsReached) {
  Plant plant;
  TPipe* pipe = plant.Connect(plant.turbine, {350, 30}, CT::Steam);
  EXPECT_FALSE(plant.Status.IdleFlag) << "pending";
  EXPECT_TRUE(pipe->Edit(nullptr, {350, 100}, &plant.Status));
  EXPECT_TRUE(pipe->Edit(nullptr, {600, 100}, &plant.Status));
  // An apparatus without inlets refuses to end it; the pipe stays as it
  // was.
  EXPECT_FALSE(pipe->FinishOn(plant.generator, {1800, 0}, &plant.Status));
  // Nor does its own start: a pipe into itself would carry nothing.
  EXPECT_FALSE(pipe->FinishOn(plant.turbine, {300, -50}, &plant.Status));
  EXPECT_EQ(pipe->Points().size(), 3u);
  EXPECT_TRUE(pipe->FinishOn(plant.deaerator, {600, -30}, &plant.Status));
  EXPECT_EQ(pipe->Points(), (std::vector<POINT>{{350, 30}, {350, 100}, {600, 100}, {600, -30}}));
  EXPECT_FALSE(pipe->Edit(nullptr, {0, 0}, &plant.Status)) << "no points once ended";
  // The outlet box hangs at the last point.
  EXPECT_EQ(pipe->GetOutletResult()->Connection().GetRefPoint(), (POINT{600, -30}));
  EXPECT_EQ(pipe->GetInletResult()->Connection().GetRefPoint(), (POINT{350, 30}));

  // A double click ends a connection where it is, without an exit.
  TPipe* open = plant.Connect(plant.boiler, {0, -60}, CT::Steam);
  open->Edit(nullptr, {0, -200}, &plant.Status);
  EXPECT_TRUE(open->Activate(nullptr, {0, -200}, &plant.Status));
  EXPECT_TRUE(plant.Status.IdleFlag);
  EXPECT_EQ(open->GetAppAtExit(), nullptr);
  EXPECT_EQ(open->GetAppAtExitNr(), 0);
}

TEST(PipeArray, NewNumbersArePositiveForPipesNegativeForShafts) {
  struct Case {
    std::vector<int> existing;
    int pipe, shaft;
  };
  const Case cases[] = {
      {{}, 1, -1}, {{1, 2, 4}, 3, -1}, {{-1, -3, 1}, 2, -2}, {{-2, 2, 1}, 3, -1}, {{-1, -2, 3}, 1, -3},
  };
  for (const Case& c : cases) {
    Plant plant;
    for (const int number : c.existing) plant.Connect(plant.turbine, {350, 30}, CT::Steam)->SetNumber(number);
    EXPECT_EQ(plant.Pipes->NewPipeNumber(), c.pipe);
    EXPECT_EQ(plant.Pipes->NewShaftNumber(), c.shaft);
    EXPECT_GT(plant.Pipes->NewPipeNumber(), 0);
    EXPECT_LT(plant.Pipes->NewShaftNumber(), 0);
  }
}

TEST(PipeArray, UsedPointsAndConnectedApparatus) {
  Plant plant;
  TPipe* shaft = plant.Connect(plant.turbine, {250, 0}, CT::Shaft, plant.pump, {1500, 0});
  TPipe* pipe = plant.Connect(plant.turbine, {350, 30}, CT::Steam, plant.deaerator, {600, -30});
  ASSERT_TRUE(shaft->IsShaft());
  // The turbine's shaft point (-40, 0) is taken: a second shaft is refused
  // there; its other shaft point (+50, 0) is free.
  struct Case {
    TInOutlet point;
    bool used;
  };
  const Case points[] = {
      {{260, 0, 0, 0}, true},     {{350, 0, 180, 0}, false}, {{350, 30, 270, 12}, true},
      {{600, -30, 270, 12}, true}, {{590, -20, 0, 11}, false},
  };
  for (const Case& c : points) EXPECT_EQ(plant.Pipes->PointUsed(c.point), c.used) << c.point.X << "," << c.point.Y;

  struct Connected {
    TApparatus* Plant::*apparatus;
    bool connected;
  };
  const Connected connected[] = {{&Plant::turbine, true}, {&Plant::pump, true}, {&Plant::deaerator, true},
                                 {&Plant::boiler, false}, {&Plant::drum, false}};
  for (const Connected& c : connected)
    EXPECT_EQ(plant.Pipes->aPipeIsConnected((plant.*(c.apparatus))->GetNumber()), c.connected);
  EXPECT_FALSE(plant.Pipes->aPipeIsConnected(0)) << "an open end is no apparatus";
  EXPECT_EQ(plant.Pipes->PipeCount(), 1) << "shafts are not calculated pipes";
  (void)pipe;
}

TEST(PipeArray, RenumberingApparatusFollowsThePipeEnds) {
  struct Case {
    int oldNumber, newNumber;
    int entrance, exit;  // of the pipe from apparatus 2 to 3
  };
  const Case cases[] = {{2, 20, 20, 3}, {3, 30, 2, 30}, {5, 50, 2, 3}, {0, 9, 2, 3}};
  for (const Case& c : cases) {
    Plant plant;
    TPipe* pipe = plant.Connect(plant.turbine, {350, 30}, CT::Steam, plant.deaerator, {600, -30});
    ASSERT_EQ(pipe->GetAppAtEntranceNr(), 2);
    ASSERT_EQ(pipe->GetAppAtExitNr(), 3);
    plant.Pipes->UpdateApparatusNumbers(c.oldNumber, c.newNumber);
    EXPECT_EQ(pipe->GetAppAtEntranceNr(), c.entrance) << c.oldNumber;
    EXPECT_EQ(pipe->GetAppAtExitNr(), c.exit) << c.oldNumber;
  }
}

TEST(PipeArray, ATypeChangeAsksTheKindsForNewCodes) {
  struct Case {
    int from, to;
    int exitBefore, exitAfter;
  };
  const Case cases[] = {{CT::Steam, CT::Water, 11, 12}, {CT::Water, CT::Steam, 12, 11}, {CT::Steam, CT::Air, 11, 11}};
  for (const Case& c : cases) {
    Plant plant;
    TPipe* pipe = plant.Connect(plant.turbine, {270, 22}, c.from, plant.drum, {1200, 10});
    EXPECT_EQ(pipe->GetExitCode(), c.exitBefore);
    pipe->SetType(c.to);
    plant.Pipes->UpdatePipeCodes(pipe);
    EXPECT_EQ(pipe->GetExitCode(), c.exitAfter) << c.from << "->" << c.to;
    EXPECT_EQ(pipe->GetEntranceCode(), 11);
  }
}

TEST(PipeArray, DeleteInitResultsAndShift) {
  Plant plant;
  TPipe* a = plant.Connect(plant.turbine, {350, 30}, CT::Steam, plant.deaerator, {600, -30});
  TPipe* b = plant.Connect(plant.boiler, {0, -60}, CT::Steam, plant.turbine, {260, -20});
  a->GetInletResult()->SetShown(0, 309);
  a->GetInletResult()->Show();
  b->GetOutletResult()->Show();

  const POINT label = b->GetNumberLabel()->GetRefPoint();
  const POINT box = a->GetInletResult()->GetRefPoint();
  plant.Pipes->Shift(10, -5);
  EXPECT_EQ(a->Points(), (std::vector<POINT>{{360, 25}, {610, -35}}));
  EXPECT_EQ(b->GetOutletResult()->Connection().GetRefPoint(), (POINT{270, -25}));
  EXPECT_EQ(b->GetNumberLabel()->GetRefPoint(), (label + POINT{10, -5}));
  EXPECT_EQ(a->GetInletResult()->GetRefPoint(), (box + POINT{10, -5}));
  EXPECT_FALSE(b->GetNumberLabel()->LabelMoved) << "the plant moved, not the user";

  plant.Pipes->InitResults();
  for (TPipe* p : {a, b}) {
    for (resultview::TShowPipeResult* box : {p->GetInletResult(), p->GetOutletResult()}) {
      EXPECT_FALSE(box->IsVisible());
      EXPECT_EQ(box->ShownResults(), (std::vector<int>{-1, -1, -1, -1}));
    }
  }

  const std::size_t children = plant.Canvas->Children().size();
  plant.Pipes->DeletePipe(a);
  EXPECT_EQ(plant.Pipes->GetItemsInContainer(), 1);
  EXPECT_EQ((*plant.Pipes)[0], b);
  EXPECT_EQ(plant.Canvas->Children().size(), children - 1);
  EXPECT_FALSE(plant.Pipes->NumberExists(1));
}

TEST(PipeGeometry, MovingOneEndLeavesTheOther) {
  Plant plant;
  TPipe* pipe = plant.Connect(plant.turbine, {350, 30}, CT::Steam);
  pipe->Edit(nullptr, {350, 100}, &plant.Status);
  pipe->FinishOn(plant.deaerator, {600, -30}, &plant.Status);
  pipe->MoveBegin({5, 7});
  EXPECT_EQ(pipe->Points(), (std::vector<POINT>{{355, 37}, {350, 100}, {600, -30}}));
  EXPECT_EQ(pipe->GetInletResult()->Connection().GetRefPoint(), (POINT{355, 37}));
  EXPECT_EQ(pipe->GetOutletResult()->Connection().GetRefPoint(), (POINT{600, -30}));
  pipe->MoveEnd({-3, 4});
  EXPECT_EQ(pipe->Points(), (std::vector<POINT>{{355, 37}, {350, 100}, {597, -26}}));
  EXPECT_EQ(pipe->GetInletResult()->Connection().GetRefPoint(), (POINT{355, 37}));
  EXPECT_EQ(pipe->GetOutletResult()->Connection().GetRefPoint(), (POINT{597, -26}));
}

TEST(PipeGeometry, TheLabelKeepsItsPlaceBesideTheMiddle) {
  Plant plant;
  TPipe* pipe = plant.Connect(plant.turbine, {350, 30}, CT::Steam, plant.deaerator, {600, -30});
  // Middle of the only segment (475, 0), the label 5 right and 15 above.
  EXPECT_EQ(pipe->GetNumberLabel()->GetRefPoint(), (POINT{480, -15}));
  EXPECT_EQ(pipe->GetNumberLabel()->ObjectKind(), 336);
  EXPECT_EQ(pipe->GetNumberLabel()->GetPipe(), pipe);
  // The user drags the label (the canvas then places it and clears the
  // flag); moved ends then keep it at that offset from the middle.
  pipe->GetNumberLabel()->Move({20, 20});
  EXPECT_TRUE(pipe->GetNumberLabel()->LabelMoved);
  pipe->NumberMovement();
  EXPECT_EQ(pipe->GetNumberLabel()->GetRefPoint(), (POINT{500, 5}));
  pipe->GetNumberLabel()->LabelMoved = false;
  pipe->MoveEnd({100, 0});
  pipe->NumberMovement();
  EXPECT_EQ(pipe->GetNumberLabel()->GetRefPoint(), (POINT{550, 5}));
  pipe->MoveBegin({0, -30});
  pipe->NumberMovement();
  EXPECT_EQ(pipe->GetNumberLabel()->GetRefPoint(), (POINT{550, -10}));
}

TEST(PipeResults, BoxesAreNumberedByPipeAndEndAndToggledAtTheNearerEnd) {
  Plant plant;
  TPipe* pipe = plant.Connect(plant.turbine, {350, 30}, CT::Steam, plant.deaerator, {600, -30});
  pipe->SetNumber(3);
  EXPECT_EQ(pipe->GetInletResult()->GetNumber(), 6);
  EXPECT_EQ(pipe->GetOutletResult()->GetNumber(), 7);
  EXPECT_EQ(pipe->GetNumberLabel()->GetText(), "3");
  struct Case {
    POINT click;
    bool entrance;
    bool inletVisible, outletVisible;
  };
  const Case cases[] = {
      {{360, 30}, true, true, false},
      {{590, -20}, false, true, true},
      {{470, 0}, true, false, true},  // nearer the start
      {{600, -30}, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pipe->ToggleResult(c.click), c.entrance);
    EXPECT_EQ(pipe->GetInletResult()->IsVisible(), c.inletVisible);
    EXPECT_EQ(pipe->GetOutletResult()->IsVisible(), c.outletVisible);
  }
  pipe->ToggleInletResult();
  EXPECT_TRUE(pipe->GetInletResult()->IsVisible());
  // LinkResult reaches both boxes; none detaches them.
  nerida::TAResult* result = resultview::testing::PlantResults().Get(nerida::lookup::kPipe, 1);
  pipe->LinkResult(result);
  EXPECT_EQ(pipe->GetInletResult()->GetResult(), result);
  EXPECT_EQ(pipe->GetOutletResult()->GetResult(), result);
  pipe->LinkResult(nullptr);
  EXPECT_EQ(pipe->GetOutletResult()->GetResult(), nullptr);
}

TEST(PipeTypes, NamesCycleTypesAndLists) {
  struct Case {
    int type;
    const char* name;
    int cycle;
    std::size_t conditions, offDesign;
  };
  const Case cases[] = {
      {CT::Water, "Water", 1, 16, 3},        {CT::Steam, "Steam", 1, 16, 3},
      {CT::Potassium, "Potassium", 8, 16, 3}, {CT::Shaft, "Shaft", 0, 1, 0},
      {CT::Air, "Air", CT::Gas, 16, 3},       {CT::Other, "Other", CT::Other, 16, 3},
      {CT::CoolingWater, "Cooling water", CT::Water, 16, 3}, {CT::FlueGas, "Flue gas", CT::Gas, 16, 3},
      {CT::Fuel, "Fuel", CT::Fuel, 16, 3},    {CT::Refrigerant, "Refrigerant", CT::Refrigerant, 16, 3},
  };
  for (const Case& c : cases) {
    Plant plant;
    TPipe* pipe = plant.Connect(c.type == CT::Shaft ? plant.turbine : plant.boiler,
                                c.type == CT::Shaft ? POINT{250, 0} : POINT{0, -60}, c.type);
    EXPECT_EQ(pipe->GetType(), c.type);
    EXPECT_EQ(pipe->TypeString(), c.name);
    EXPECT_EQ(pipe->GetCycleType(), c.cycle) << c.name;
    EXPECT_EQ(pipe->ExtraConditions.size(), c.conditions) << c.name;
    EXPECT_EQ(pipe->OffDesign.size(), c.offDesign) << c.name;
  }
  EXPECT_EQ(TPipe::TypeString(0), "Unknown");
  EXPECT_EQ(TPipe::TypeString(12), "Unknown");
}

TEST(PipeConditions, ListOrderAsTheDataSetReadsIt) {
  Plant plant;
  TPipe* pipe = plant.Connect(plant.boiler, {0, -60}, CT::Steam);
  const char* names[] = {"PINL", "POUTL", "TINL",  "TOUTL",  "HINL", "HOUTL", "XINL", "XOUTL",
                         "DELP", "DELH",  "DELGH", "DELPF", "MASFLO", "APNO", "VAR",  "DELPR"};
  for (int i = 0; i < Condition::Count; ++i) {
    EXPECT_STREQ(pipe->ExtraConditions[static_cast<std::size_t>(i)].GetName(), names[i]);
    EXPECT_TRUE(pipe->ExtraConditions[static_cast<std::size_t>(i)].IsInitValue());
  }
  const char* offDesign[] = {"DESMAS", "DESSV", "DESDPF"};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_STREQ(pipe->OffDesign[i].GetName(), offDesign[i]);
  TPipe* shaft = plant.Connect(plant.turbine, {250, 0}, CT::Shaft);
  EXPECT_STREQ(shaft->ExtraConditions[Condition::SURPMW].GetName(), "SURPMW");
}

TEST(PipeArray, ExtraConditionsCountCountsPipesWithAnyCondition) {
  Plant plant;
  for (int i = 0; i < 7; ++i) plant.Connect(plant.boiler, {0, -60}, CT::Steam);
  TPipe* shaft = plant.Connect(plant.turbine, {250, 0}, CT::Shaft);
  shaft->ExtraConditions[Condition::SURPMW] = 2.5;
  EXPECT_EQ(plant.Pipes->ExtraConditionsCount(), 0);
  (*plant.Pipes)[0]->ExtraConditions[Condition::PINL] = 10.0;
  (*plant.Pipes)[0]->ExtraConditions[Condition::TOUTL] = 100.0;
  (*plant.Pipes)[3]->ExtraConditions[Condition::MASFLO] = 1.0;
  (*plant.Pipes)[4]->OffDesign[0] = 5.0;  // off-design values are no conditions
  EXPECT_EQ(plant.Pipes->ExtraConditionsCount(), 2);
}

TEST(PipeArray, SurplusPowerGoesToTheWholeShaftLine) {
  Plant plant;
  TApparatus* second = plant.PlaceKind(Kind::SmallTurbine, {300, 400});
  TApparatus* otherPump = plant.PlaceKind(Kind::Pump, {1500, 400});
  // Line one: generator - turbine - pump; line two: small turbine - pump.
  TPipe* s1 = plant.Connect(plant.turbine, {250, 0}, CT::Shaft, plant.generator, {1800, 0});
  TPipe* s2 = plant.Connect(plant.turbine, {350, 0}, CT::Shaft, plant.pump, {1500, 0});
  TPipe* s3 = plant.Connect(second, {280, 400}, CT::Shaft, otherPump, {1500, 400});
  TPipe* pipe = plant.Connect(plant.turbine, {350, 30}, CT::Steam, plant.deaerator, {600, -30});
  s2->ExtraConditions[Condition::SURPMW] = 3.5;
  plant.Pipes->CopyShaftData(s2);
  EXPECT_EQ(s1->ExtraConditions[Condition::SURPMW].GetValue(), 3.5);
  EXPECT_TRUE(s3->ExtraConditions[Condition::SURPMW].IsInitValue());
  EXPECT_TRUE(pipe->ExtraConditions[0].IsInitValue()) << "pipes keep their own conditions";
  // Cleared on one shaft, cleared on the line.
  s1->ExtraConditions[Condition::SURPMW].InitValue();
  plant.Pipes->CopyShaftData(s1);
  EXPECT_TRUE(s2->ExtraConditions[Condition::SURPMW].IsInitValue());
}

TEST(PipeArray, StepTraceValuesByPipeNumber) {
  Plant plant;
  TPipe* a = plant.Connect(plant.boiler, {0, -60}, CT::Steam);
  TPipe* b = plant.Connect(plant.boiler, {0, -60}, CT::Steam);
  plant.Pipes->SetIG(2, 1, 2, 3, 4);
  plant.Pipes->SetIG(9, 5, 5, 5, 5);
  EXPECT_EQ(a->GetIG(), (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(b->GetIG(), (std::array<int, 4>{1, 2, 3, 4}));
}

TEST(PipeStream, PipesWithAllTheirDataComeBack) {
  Plant plant;
  TPipe* pipe = plant.Connect(plant.turbine, {350, 30}, CT::Water);
  pipe->Edit(nullptr, {350, 100}, &plant.Status);
  pipe->FinishOn(plant.drum, {1200, 10}, &plant.Status);
  auto liquid = std::make_unique<media::TLiquids>();
  liquid->Liquid = 1;
  liquid->Concentration = 0.3;
  pipe->SetMedium(std::move(liquid));
  pipe->ExtraConditions[Condition::PINL] = 12.5;
  pipe->ExtraConditions[Condition::DELPR] = -999.9;
  pipe->OffDesign[2] = 0.04;
  pipe->GetOutletResult()->SetShown(1, 309);
  pipe->GetOutletResult()->Show();
  // Label beside the middle segment's middle (775, 55), moved by the user
  // from (780, 40) to (810, 40).
  pipe->GetNumberLabel()->Move({30, 0});
  pipe->NumberMovement();
  pipe->GetNumberLabel()->LabelMoved = false;
  TPipe* shaft = plant.Connect(plant.turbine, {250, 0}, CT::Shaft, plant.pump, {1500, 0});
  shaft->ExtraConditions[Condition::SURPMW] = 1.25;

  const std::vector<std::uint8_t> bytes = plant.SaveAll();
  ASSERT_TRUE(plant.LoadAll(bytes));
  plant.Pipes->LinkApparatus(*plant.Array);
  ASSERT_EQ(plant.Pipes->GetItemsInContainer(), 2);
  TPipe* read = (*plant.Pipes)[0];
  TPipe* readShaft = (*plant.Pipes)[1];
  EXPECT_EQ(read->Parent(), plant.Canvas);
  EXPECT_EQ(read->GetNumber(), 1);
  EXPECT_EQ(read->GetType(), CT::Water);
  EXPECT_EQ(read->Points(), (std::vector<POINT>{{350, 30}, {350, 100}, {1200, 10}}));
  EXPECT_EQ(read->GetEntranceCode(), 12);
  EXPECT_EQ(read->GetExitCode(), 12);
  ASSERT_NE(read->GetAppAtEntrance(), nullptr);
  EXPECT_STREQ(read->GetAppAtEntrance()->ClassName(), "TTurbine");
  EXPECT_STREQ(read->GetAppAtExit()->ClassName(), "TDrum");
  auto* medium = dynamic_cast<media::TLiquids*>(read->GetMedium());
  ASSERT_NE(medium, nullptr);
  EXPECT_EQ(medium->Liquid, 1);
  EXPECT_EQ(medium->Concentration, 0.3);
  EXPECT_EQ(read->ExtraConditions[Condition::PINL].GetValue(), 12.5);
  EXPECT_EQ(read->ExtraConditions[Condition::DELPR].GetValue(), -999.9);
  EXPECT_EQ(read->ExtraConditionsCount(), 2);
  EXPECT_EQ(read->OffDesign[2].GetValue(), 0.04);
  EXPECT_TRUE(read->GetOutletResult()->IsVisible());
  EXPECT_FALSE(read->GetInletResult()->IsVisible());
  EXPECT_EQ(read->GetOutletResult()->ShownResults(), (std::vector<int>{-1, 309, -1, -1}));
  EXPECT_EQ(read->GetOutletResult()->GetNumber(), 3);
  EXPECT_EQ(read->GetNumberLabel()->GetRefPoint(), (POINT{810, 40}));
  // The moved label keeps its offset when the pipe's end is moved.
  read->MoveEnd({0, 20});
  read->NumberMovement();
  EXPECT_EQ(read->GetNumberLabel()->GetRefPoint(), (POINT{810, 50}));
  EXPECT_TRUE(readShaft->IsShaft());
  EXPECT_EQ(readShaft->GetNumber(), -1);
  EXPECT_EQ(readShaft->ExtraConditions[Condition::SURPMW].GetValue(), 1.25);
  EXPECT_TRUE(readShaft->OffDesign.empty());

}

// Where the stored steam pipe from the turbine to the deaerator has its
// fields after the movable-object part: type 2, codes 12 and 12, apparatus
// 2 and 3, two points.
std::size_t SteamPipeFields(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint8_t> fields;
  for (const std::uint8_t word : {2, 12, 12, 2, 3, 2}) fields.insert(fields.end(), {word, 0, 0, 0});
  return apparatus::testing::Find(bytes, std::string_view(reinterpret_cast<const char*>(fields.data()), fields.size()));
}

TEST(PipeStream, DamagedPipesAreRefused) {
  Plant plant;
  plant.Connect(plant.turbine, {350, 30}, CT::Steam, plant.deaerator, {600, -30});
  const std::vector<std::uint8_t> bytes = plant.SaveAll();
  // A type out of 1 to 11, or a pipe without points, fails the read.
  const std::size_t at = SteamPipeFields(bytes);
  ASSERT_NE(at, std::string_view::npos);
  struct Case {
    std::size_t word;
    std::uint32_t value;
    const char* reason;
  };
  const Case cases[] = {
      {0, 0, "pipe 1: type 0, which no connection has"},
      {0, 12, "pipe 1: type 12, which no connection has"},
      {0, 9999, "pipe 1: type 9999, which no connection has"},
      {5, 0, "pipe 1: a count of 0 points"},
      {5, 0x7fffffff, "pipe 1: a count of 2147483647, which the rest of the file cannot hold"},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> damaged = bytes;
    apparatus::testing::PutWord(damaged, at + 4 * c.word, c.value);
    TFakePlant other;
    std::string reason;
    EXPECT_FALSE(other.LoadAll(damaged, &reason)) << c.word << ": " << c.value;
    EXPECT_EQ(reason, c.reason);
  }
  TFakePlant intact;
  EXPECT_TRUE(intact.LoadAll(bytes));
}

// A label, the shaft dialog and the messages show a shaft's number made
// positive: the lowest number a file can hold has none and is refused, the
// one above it shows whole.
TEST(PipeStream, AShaftNumberWithoutAPositiveCounterpartIsRefused) {
  struct Case {
    std::uint32_t stored;
    const char* reason;  // none: read, its label showing `label`
    const char* label;
  };
  const Case cases[] = {
      {0x80000000u, "shaft 2147483648: the number -2147483648, which no connection can have", ""},
      {0x80000001u, nullptr, "2147483647"},
  };
  for (const Case& c : cases) {
    Plant plant;
    TPipe* shaft = plant.Connect(plant.turbine, {250, 0}, CT::Shaft, plant.pump, {1500, 0});
    // A number no other word of the file holds, so that it can be found.
    constexpr std::int32_t kMarked = -7654321;
    shaft->SetNumber(kMarked);
    std::vector<std::uint8_t> bytes = plant.SaveAll();
    std::uint8_t marked[4];
    std::memcpy(marked, &kMarked, 4);
    const std::string_view word(reinterpret_cast<const char*>(marked), 4);
    // The shaft's own number and its label's, boxes aside.
    int replaced = 0;
    for (std::size_t at = apparatus::testing::Find(bytes, word); at != std::string_view::npos;
         at = apparatus::testing::Find(bytes, word, at + 4), ++replaced) {
      apparatus::testing::PutWord(bytes, at, c.stored);
    }
    ASSERT_EQ(replaced, 2);
    TFakePlant other;
    std::string reason;
    const bool read = other.LoadAll(bytes, &reason);
    if (c.reason) {
      EXPECT_FALSE(read);
      EXPECT_EQ(reason, c.reason);
      continue;
    }
    ASSERT_TRUE(read) << reason;
    ASSERT_EQ(other.Pipes->GetItemsInContainer(), 1);
    TPipe* back = (*other.Pipes)[0];
    back->SetNumber(back->GetNumber());
    EXPECT_EQ(back->GetNumberLabel()->GetText().toStdString(), c.label);
  }
}

// The writer stores every slot of a list once, by name: a name the list
// lacks or one stored twice would lose a value or put it in another slot,
// and a value that is no number would reach the data set.
TEST(PipeStream, ConditionsUnderForeignOrRepeatedNamesOrNotNumbersAreRefused) {
  Plant plant;
  TPipe* pipe = plant.Connect(plant.turbine, {350, 30}, CT::Steam, plant.deaerator, {600, -30});
  pipe->ExtraConditions[Condition::TINL] = 480.0;
  const std::vector<std::uint8_t> bytes = plant.SaveAll();
  const std::size_t tinl = apparatus::testing::Find(bytes, "TINL");
  ASSERT_NE(tinl, std::string::npos);
  struct Case {
    const char* name;
    std::size_t at;
    std::vector<std::uint8_t> put;
    const char* reason;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<std::uint8_t> nanBytes(8);
  std::memcpy(nanBytes.data(), &nan, 8);
  const Case cases[] = {
      {"a name no condition has", tinl, {'Q'}, "pipe 1: its extra conditions hold a value of QINL, which they do not have"},
      {"a name stored twice", tinl, {'P'}, "pipe 1: its extra conditions hold two values of PINL"},
      {"a value that is no number", tinl + 4, nanBytes, "pipe 1: the value of TINL is not a number"},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> damaged = bytes;
    std::copy(c.put.begin(), c.put.end(), damaged.begin() + static_cast<std::ptrdiff_t>(c.at));
    TFakePlant other;
    std::string reason;
    EXPECT_FALSE(other.LoadAll(damaged, &reason)) << c.name;
    EXPECT_EQ(reason, c.reason) << c.name;
  }
}

// The ends are judged once the apparatus are known: a number no apparatus
// of the plant has, or the pipe's own start as its exit, is a fault; an
// end of number 0 is open, as a connection ended in the free leaves it.
TEST(PipeStream, EndsNamingNoApparatusOrTheirOwnStartAreFaults) {
  Plant plant;
  plant.Connect(plant.turbine, {350, 30}, CT::Steam, plant.deaerator, {600, -30});
  plant.Connect(plant.turbine, {250, 0}, CT::Shaft, plant.pump, {1500, 0});
  const std::vector<std::uint8_t> bytes = plant.SaveAll();
  const std::size_t at = SteamPipeFields(bytes);
  ASSERT_NE(at, std::string_view::npos);
  struct Case {
    std::size_t word;  // 3 the entrance, 4 the exit
    std::uint32_t number;
    const char* fault;
  };
  const Case cases[] = {
      {3, 1048576, "pipe 1 names apparatus 1048576, which the plant does not have"},
      {4, 0xFFFFFFF6u, "pipe 1 names apparatus -10, which the plant does not have"},
      {4, 2, "pipe 1 runs from apparatus 2 into itself"},
      {4, 0, ""},
      {3, 0, ""},
      {4, 4, ""},  // another apparatus of the plant: a value like any other
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> damaged = bytes;
    apparatus::testing::PutWord(damaged, at + 4 * c.word, c.number);
    TFakePlant other;
    ASSERT_TRUE(other.LoadAll(damaged));
    other.Pipes->LinkApparatus(*other.Array);
    EXPECT_EQ(other.Pipes->EndFault(), c.fault) << c.word << ": " << c.number;
  }
  TFakePlant intact;
  ASSERT_TRUE(intact.LoadAll(bytes));
  intact.Pipes->LinkApparatus(*intact.Array);
  EXPECT_EQ(intact.Pipes->EndFault(), "");
}

}  // namespace
}  // namespace corvane::pipe::pipe_test
