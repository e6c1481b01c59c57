// What the trash can does with each kind of object, how pipes follow the
// apparatus they join when these are dragged, the status texts of a
// click, and the result tool.
#include "frontend/canvas/test_fixture.h"
#include "frontend/resultview/pipe_box.h"

namespace corvane::canvas::testing {
namespace {

class Trash : public SchemeWindow {
 protected:
  // Drags the selection from the point onto the trash can and lets go.
  void DropInTrash(draw::POINT from) {
    const gui::TRect bin = Canvas().GetTrashCan().Area();
    const QPoint start = Pixel(from);
    const QPoint target((bin.left + bin.right) / 2, (bin.top + bin.bottom) / 2);
    Drag(from, {start + QPoint(5, 5), (start + target) / 2, target});
  }
  static draw::POINT Middle(const draw::TRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
  static draw::POINT Quarter(const pipe::TPipe& pipe) {
    const draw::POINT a = pipe.Points().front();
    const draw::POINT b = pipe.Points().back();
    return {(3 * a.x + b.x) / 4, (3 * a.y + b.y) / 4};
  }
  bool Registered(const draw::TMovableObject* object) { return Canvas().GetObjectSet().HasMember(object); }
};

// Result boxes, the legend and the description are never deleted: they
// hide and stay registered.
TEST_F(Trash, BoxesLegendAndDescriptionOnlyHide) {
  TApparatus* boiler = Place(0, {200, 400});
  TApparatus* turbine = Place(3, {200, 150});
  pipe::TPipe* pipe = Join(boiler, turbine);
  Command(CanvasCmd::SwitchResults);
  boiler->ToggleResult();
  pipe->ToggleInletResult();
  document::TSystemDescription2& description = *Plant().SystemDescription();
  description.Show();

  struct Case {
    const char* what;
    draw::TMovableObject* object;
    std::function<bool()> visible;
  };
  resultview::TShowApparatusResult* apparatusBox = boiler->GetResultBox();
  resultview::TShowPipeResult* pipeBox = pipe->GetInletResult();
  resultview::TPipeLegend* legend = Plant().PipeLegend();
  // Boxes out in the open, away from the symbols and pipes.
  apparatusBox->SetRefPoint({450, 300});
  pipeBox->SetRefPoint({450, 450});
  const Case cases[] = {
      {"apparatus box", apparatusBox, [=] { return apparatusBox->IsVisible(); }},
      {"pipe box", pipeBox, [=] { return pipeBox->IsVisible(); }},
      {"legend", legend, [=] { return legend->IsVisible(); }},
      {"description", &description, [&] { return description.IsVisible(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.visible());
    Canvas().DeselectAll();
    // A box's region reaches along its connector; its reference point is
    // the middle of the box itself.
    const bool box = c.object == apparatusBox || c.object == pipeBox;
    DropInTrash(box ? c.object->GetRefPoint() : Middle(c.object->Region()));
    EXPECT_FALSE(c.visible());
    EXPECT_TRUE(Registered(c.object));
    EXPECT_FALSE(Canvas().GetTrashCan().IsOpen());
  }
  EXPECT_EQ(boiler->GetResultBox(), apparatusBox);
  EXPECT_EQ(pipe->GetInletResult(), pipeBox);
  EXPECT_EQ(MenuText(CanvasCmd::SwitchLegend), "Show &Legend");
}

TEST_F(Trash, APipesNumberLabelStaysWithItsPipe) {
  TApparatus* boiler = Place(0, {200, 400});
  TApparatus* turbine = Place(3, {200, 150});
  pipe::TPipe* pipe = Join(boiler, turbine);
  pipe::TPipeNumber* label = pipe->GetNumberLabel();
  DropInTrash(Middle(label->Region()));
  ASSERT_EQ(Plant().Pipes().GetItemsInContainer(), 1);
  EXPECT_TRUE(Registered(label));
  EXPECT_TRUE(label->IsSelected());
}

// An apparatus takes the pipes at it along, except a selected one, which
// goes as itself; its shown results leave the legend.
TEST_F(Trash, AnApparatusTakesItsPipesAndItsResultsLeaveTheLegend) {
  TApparatus* boiler = Place(0, {200, 450});
  TApparatus* turbine = Place(3, {200, 150});
  TApparatus* pump = Place(8, {450, 450});
  pipe::TPipe* steam = Join(boiler, turbine);
  pipe::TPipe* feed = Join(pump, boiler);
  pipe::TPipe* other = Join(turbine, pump);
  Command(CanvasCmd::SwitchResults);
  boiler->ToggleResult();
  // The boiler's box shows its default codes 406 and 425.
  const std::vector<int> before = Plant().PipeLegend()->LineCodes();
  ASSERT_NE(std::find(before.begin(), before.end(), 425), before.end());

  Click(boiler->GetRefPoint());
  DropInTrash(boiler->GetRefPoint());
  apparatus::TApparatus* gone = nullptr;
  EXPECT_FALSE(Plant().Apparatus().GetApparatus(1, gone));
  EXPECT_EQ(Plant().Apparatus().GetItemsInContainer(), 2);
  ASSERT_EQ(Plant().Pipes().GetItemsInContainer(), 1);
  EXPECT_EQ(Plant().Pipes()[0], other);
  (void)steam;
  (void)feed;
  const std::vector<int> after = Plant().PipeLegend()->LineCodes();
  EXPECT_EQ(std::find(after.begin(), after.end(), 425), after.end());
  EXPECT_EQ(std::find(after.begin(), after.end(), 406), after.end());
}

TEST_F(Trash, CommentsAndPolylinesAreDeleted) {
  Choose(draw::PaletteKind::General, GeneralTool::Comment);
  Click({300, 300});
  Choose(draw::PaletteKind::General, GeneralTool::PolyLine);
  Click({100, 100});
  Click({200, 100});
  DoubleClick({200, 200});
  Choose(draw::PaletteKind::General, GeneralTool::Select);
  ASSERT_EQ(Plant().Comments().GetItemsInContainer(), 1u);
  ASSERT_EQ(Plant().PolyLines().GetItemsInContainer(), 1u);
  EXPECT_EQ(Plant().PolyLines().Elements()[0]->Points().size(), 3u);
  EXPECT_TRUE(Canvas().DisplayStatus().IdleFlag);

  Canvas().DeselectAll();
  DropInTrash(Middle(Plant().Comments().Elements()[0]->Region()));
  EXPECT_EQ(Plant().Comments().GetItemsInContainer(), 0u);
  Canvas().DeselectAll();
  DropInTrash({150, 100});
  EXPECT_EQ(Plant().PolyLines().GetItemsInContainer(), 0u);
}

using Moving = Trash;

// Dragged alone, an apparatus takes only the ends of its pipes along;
// dragged with the apparatus at both ends, a pipe keeps its shape.
TEST_F(Moving, PipesFollowTheApparatusTheyJoin) {
  TApparatus* boiler = Place(0, {200, 450});
  TApparatus* turbine = Place(3, {300, 150});
  pipe::TPipe* pipe = Join(boiler, turbine);
  const std::vector<draw::POINT> shape = pipe->Points();
  ASSERT_GE(shape.size(), 2u);

  Click(turbine->GetRefPoint());
  const QPoint at = Pixel(turbine->GetRefPoint());
  Drag(turbine->GetRefPoint(), {at + QPoint(10, 0), at + QPoint(50, 0)});
  EXPECT_EQ(turbine->GetRefPoint(), (draw::POINT{350, 150}));
  std::vector<draw::POINT> expected = shape;
  expected.back() = {shape.back().x + 50, shape.back().y};
  EXPECT_EQ(pipe->Points(), expected);

  Canvas().DeselectAll();
  Click(boiler->GetRefPoint());
  Click(turbine->GetRefPoint(), Qt::ShiftModifier);
  Click(Quarter(*pipe), Qt::ShiftModifier);
  ASSERT_TRUE(pipe->IsSelected());
  const std::vector<draw::POINT> before = pipe->Points();
  const QPoint from = Pixel(boiler->GetRefPoint());
  Drag(boiler->GetRefPoint(), {from + QPoint(10, 10), from + QPoint(30, 20)});
  std::vector<draw::POINT> moved;
  for (const draw::POINT& p : before) moved.push_back({p.x + 30, p.y + 20});
  EXPECT_EQ(pipe->Points(), moved);
  EXPECT_EQ(boiler->GetRefPoint(), (draw::POINT{230, 470}));
}

// A click writes what it selected, results shown or not: the text of an
// earlier selection never stands beside another apparatus.
TEST_F(Moving, AClickWritesTheSelectedObjectInTheStatusBar) {
  TApparatus* turbine = Place(3, {200, 200});
  TApparatus* generator = Place(25, {450, 200});
  pipe::TPipe* shaft = Join(turbine, generator, pipe::ConnectionType::Shaft);
  // Below the shaft, which runs through the turbine's reference point.
  const draw::POINT onTurbine{turbine->GetRefPoint().x, turbine->GetRefPoint().y + 12};
  Click(generator->GetRefPoint());
  Click(onTurbine);
  EXPECT_EQ(StatusText(), "Apparatus 1 selected, type Turbine");
  Command(CanvasCmd::SwitchResults);
  struct Case {
    draw::POINT at;
    const char* text;
  };
  const Case cases[] = {
      {onTurbine, "Apparatus 1 selected, type Turbine"},
      {generator->GetRefPoint(), "Generator 1 selected, type Generator"},
      {Quarter(*shaft), "Connection 1 selected, type Shaft"},
  };
  for (const Case& c : cases) {
    Canvas().DeselectAll();
    Click(c.at);
    EXPECT_EQ(StatusText(), c.text);
  }
}

// The result tool switches results on, and a click with it shows or hides
// the box of an apparatus or of the nearer end of a pipe; a shaft has no
// results to show, and the status bar says so.
TEST_F(Moving, TheResultToolSwitchesBoxesButNotOnAShaft) {
  TApparatus* boiler = Place(0, {200, 450});
  TApparatus* turbine = Place(3, {200, 150});
  TApparatus* generator = Place(25, {450, 150});
  pipe::TPipe* steam = Join(boiler, turbine);
  pipe::TPipe* shaft = Join(turbine, generator, pipe::ConnectionType::Shaft);
  Choose(draw::PaletteKind::General, GeneralTool::Result);
  EXPECT_TRUE(Canvas().DisplayStatus().ResultsShown);
  EXPECT_EQ(Mode(), draw::TDrawMode::JustSelected);

  Click(boiler->GetRefPoint());
  EXPECT_TRUE(boiler->GetResultBox()->IsVisible());
  EXPECT_EQ(Canvas().GetSelectedObject(), boiler->GetResultBox());
  EXPECT_EQ(StatusText(), "Apparatus 1 selected, type Boiler");

  Click(Quarter(*steam));
  EXPECT_TRUE(steam->GetInletResult()->IsVisible());
  EXPECT_FALSE(steam->GetOutletResult()->IsVisible());
  EXPECT_TRUE(boiler->GetResultBox()->IsVisible());

  Script().Reset();
  Click(Quarter(*shaft));
  const auto beeps = Calls(TCallKind::Beep);
  ASSERT_EQ(beeps.size(), 1u);
  EXPECT_EQ(beeps[0].Style, gui::Box::IconExclamation);
  EXPECT_FALSE(shaft->GetInletResult()->IsVisible());
  EXPECT_FALSE(shaft->GetOutletResult()->IsVisible());
  EXPECT_EQ(StatusText(), "Shaft results cannot be displayed");
}

}  // namespace
}  // namespace corvane::canvas::testing
