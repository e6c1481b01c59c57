// Placing apparatus and drawing connections with the palettes, turning
// apparatus with the right button, as the user does it in the scheme
// window of a new plant.
#include "frontend/apparatus/withdrawn_kind_test_support.h"
#include "frontend/canvas/test_fixture.h"

namespace corvane::canvas::testing {
namespace {

// Apparatus tools whose kinds are there, the diagram type each makes (the
// tool table of the scheme) and the number a new plant gives it.
TEST_F(SchemeWindow, ApparatusToolsPlaceTheirKindsWithTheNextNumber) {
  struct Case {
    int tool;
    int type;
    int number;
  };
  const Case cases[] = {
      {0, 1, 1},     // boiler
      {3, 4, 2},     // turbine
      {2, 3, 3},     // small turbine
      {7, 8, 4},     // deaerator
      {8, 9, 5},     // pump
      {12, 27, 6},   // stack
      {14, 14, 7},   // valve
      {25, 25, -1},  // generator: its own series, below zero
  };
  int x = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    TApparatus* made = Place(c.tool, {x, 200});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetType(), c.type);
    EXPECT_EQ(made->GetNumber(), c.number);
    EXPECT_EQ(made->Parent(), Plant().Scheme());
    EXPECT_TRUE(Canvas().GetObjectSet().HasMember(made));
    x += 120;
  }
  EXPECT_TRUE(Plant().IsDirty());
}

// A tool whose kind is not built (the pump's, withdrawn from the library
// for the test) says so when it is chosen and when it is clicked on the
// scheme, makes nothing and gives way to the select tool.
TEST_F(SchemeWindow, AToolWhoseKindIsNotBuiltSaysSoAndMakesNothing) {
  constexpr int pumpTool = 8;
  const apparatus::testing::TWithdrawnKind withdrawn(pumpTool);
  Script().ClearCalls();
  Choose(draw::PaletteKind::Apparatus, pumpTool);
  EXPECT_EQ(StatusText(), ToolNotBuiltText);
  Script().Answer(gui::IdOk);
  Click({300, 300});
  const auto boxes = Calls(TCallKind::Box);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, QString::fromLatin1(ToolNotBuiltText));
  EXPECT_EQ(boxes[0].Caption, QStringLiteral("Corvane message"));
  EXPECT_EQ(Plant().Apparatus().GetItemsInContainer(), 0);
  EXPECT_EQ(Canvas().GetPaletteGroup().CurrentKind(), draw::PaletteKind::General);
  EXPECT_EQ(Canvas().GetPaletteGroup().SelectedTool(), GeneralTool::Select);
  EXPECT_EQ(Mode(), draw::TDrawMode::Selecting);
}

// Each connection tool draws its connection type from a boiler's outlet to
// a turbine's inlet (a pair of its own each, so that every click finds
// the apparatus and not an earlier pipe).
TEST_F(SchemeWindow, ConnectionToolsDrawTheirTypesFromOutletToInlet) {
  const int types[] = {1, 2, 3, 4, 5, 7, 6, 8, 10, 11};
  const int tools[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10};
  for (std::size_t i = 0; i < std::size(tools); ++i) {
    SCOPED_TRACE(tools[i]);
    const int x = 80 + 100 * static_cast<int>(i);
    TApparatus* boiler = Place(0, {x, 400});
    TApparatus* turbine = Place(3, {x, 150});
    pipe::TPipe* made = Connect(tools[i], boiler, At(boiler->GetOutletWithId(0)), turbine, At(turbine->GetInletWithId(0)));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetType(), types[i]);
    EXPECT_EQ(made->GetNumber(), static_cast<int>(i) + 1);
    EXPECT_EQ(made->GetAppAtEntranceNr(), boiler->GetNumber());
    EXPECT_EQ(made->GetAppAtExitNr(), turbine->GetNumber());
    EXPECT_TRUE(Canvas().DisplayStatus().IdleFlag);
  }
}

TEST_F(SchemeWindow, ShaftsTakeNegativeNumbersAndNeverShareAPoint) {
  TApparatus* turbine = Place(3, {200, 200});
  TApparatus* generator = Place(25, {400, 200});
  const draw::POINT right = At(turbine->GetShaftPointWithId(1));
  pipe::TPipe* shaft = Connect(8, turbine, right, generator, At(generator->GetShaftPointWithId(0)));
  ASSERT_NE(shaft, nullptr);
  EXPECT_TRUE(shaft->IsShaft());
  EXPECT_EQ(shaft->GetNumber(), -1);
  EXPECT_EQ(shaft->GetAppAtExitNr(), -1);
  // The turbine's right shaft point is taken now: a second shaft there is
  // refused and the select tool comes back.
  EXPECT_EQ(Connect(8, turbine, right, nullptr, {}), nullptr);
  EXPECT_EQ(Plant().Pipes().GetItemsInContainer(), 1);
  EXPECT_EQ(Mode(), draw::TDrawMode::Selecting);
}

// Without an outlet (a generator) or a shaft point (a boiler) for the
// tool, or without an apparatus selected, a connection tool's click makes
// nothing and the select tool comes back.
TEST_F(SchemeWindow, AConnectionToolClickWithoutAPointOfItsKindMakesNothing) {
  TApparatus* boiler = Place(0, {150, 300});
  TApparatus* generator = Place(25, {400, 300});
  struct Case {
    const char* what;
    int tool;
    TApparatus* from;
  };
  const Case cases[] = {{"pipe from a generator", 0, generator}, {"shaft from a boiler", 8, boiler}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Connect(c.tool, c.from, c.from->GetRefPoint(), nullptr, {}), nullptr);
    EXPECT_EQ(Mode(), draw::TDrawMode::Selecting);
    EXPECT_EQ(Canvas().GetPaletteGroup().CurrentKind(), draw::PaletteKind::General);
  }
  Choose(draw::PaletteKind::Connections, 0);
  Click({600, 100});
  EXPECT_EQ(Plant().Pipes().GetItemsInContainer(), 0);
  EXPECT_EQ(Mode(), draw::TDrawMode::Selecting);
}

// A connection still being drawn when the select tool is chosen goes, as
// if dropped on the trash can.
TEST_F(SchemeWindow, AConnectionLeftUnfinishedGoesWhenTheSelectToolIsChosen) {
  TApparatus* boiler = Place(0, {200, 400});
  Choose(draw::PaletteKind::Connections, 1);
  Click(boiler->GetRefPoint());
  Click(At(boiler->GetOutletWithId(0)));
  Click({200, 200});
  ASSERT_EQ(Plant().Pipes().GetItemsInContainer(), 1);
  EXPECT_EQ(Plant().Pipes()[0]->Points().size(), 2u);
  EXPECT_FALSE(Canvas().DisplayStatus().IdleFlag);

  Choose(draw::PaletteKind::General, GeneralTool::Select);
  EXPECT_EQ(Plant().Pipes().GetItemsInContainer(), 0);
  EXPECT_TRUE(Canvas().DisplayStatus().IdleFlag);
  EXPECT_EQ(Mode(), draw::TDrawMode::Selecting);
  EXPECT_TRUE(Canvas().GetSelection().Objects().IsEmpty());
  EXPECT_EQ(Canvas().GetPendingObject(), nullptr);
}

// The description tool drops the description where the user clicks and
// gives way to the select tool.
TEST_F(SchemeWindow, TheDescriptionToolDropsTheDescriptionWhereClicked) {
  document::TSystemDescription2& description = *Plant().SystemDescription();
  ASSERT_FALSE(description.IsVisible());
  Choose(draw::PaletteKind::General, GeneralTool::Description);
  EXPECT_EQ(Mode(), draw::TDrawMode::Drawing);
  Click({300, 250});
  EXPECT_TRUE(description.IsVisible());
  EXPECT_EQ(description.GetRefPoint(), (draw::POINT{300, 250}));
  EXPECT_EQ(Canvas().GetPaletteGroup().SelectedTool(), GeneralTool::Select);
  EXPECT_EQ(Mode(), draw::TDrawMode::Selecting);
}

// The right button turns an apparatus a right angle towards the side
// clicked, unless a connection holds it or its symbol never turns.
TEST_F(SchemeWindow, TurningFollowsConnectionsAndTheKindsThatNeverTurn) {
  TApparatus* pump = Place(8, {200, 200});
  TApparatus* deaerator = Place(7, {400, 200});
  TApparatus* boiler = Place(0, {200, 500});
  Plant().SetClean();

  // Left of the reference point: +90.
  RightClick({pump->GetRefPoint().x - 5, pump->GetRefPoint().y});
  EXPECT_EQ(static_cast<int>(pump->GetAngle()), 90);
  EXPECT_TRUE(Plant().IsDirty());

  deaerator->SetAngle(misc::TOrthoAngle(90));
  RightClick({deaerator->GetRefPoint().x + 5, deaerator->GetRefPoint().y});
  EXPECT_EQ(static_cast<int>(deaerator->GetAngle()), 0);

  Connect(0, boiler, At(boiler->GetOutletWithId(0)), pump, At(pump->GetInletWithId(0)));
  ASSERT_EQ(Plant().Pipes().GetItemsInContainer(), 1);
  for (const int dx : {-5, 5}) {
    RightClick({pump->GetRefPoint().x + dx, pump->GetRefPoint().y});
    EXPECT_EQ(static_cast<int>(pump->GetAngle()), 90) << dx;
  }
}

}  // namespace
}  // namespace corvane::canvas::testing
