// Finding an apparatus or a pipe by its number, and shifting the whole
// scheme, through the Stilo dialogs as the user answers them.
#include "frontend/canvas/test_fixture.h"
#include "platform/outside/stilo/stilo.h"

namespace corvane::canvas::testing {
namespace {

using stilo::StiloId::ApparatusRadio;
using stilo::StiloId::NumberEdit;
using stilo::StiloId::PipeRadio;


TEST_F(SchemeWindow, AMissingTargetIsToldAndRepeatWaitsForANumber) {
  Place(0, {200, 200});
  EXPECT_FALSE(CommandEnabled(CanvasCmd::RepeatFind));
  EXPECT_TRUE(CommandEnabled(CanvasCmd::Find));

  struct Case {
    int radio;
    const char* number;
    const char* message;
  };
  const Case cases[] = {{ApparatusRadio, "7", "Specified apparatus not found!"},
                        {PipeRadio, "1", "Specified pipe not found!"},
                        {ApparatusRadio, "-1", "Specified apparatus not found!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    Script().Reset();
    Script().Answer(gui::IdOk);
    OnDialogs([&](QDialog& d) {
      Press(d, c.radio);
      Type(d, NumberEdit, c.number);
      Press(d, gui::IdOk);
    });
    Command(CanvasCmd::Find);
    const auto boxes = Calls(TCallKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, c.message);
    EXPECT_EQ(boxes[0].Caption, "Corvane message");
    EXPECT_EQ(boxes[0].Style, gui::Box::Ok);
    EXPECT_TRUE(CommandEnabled(CanvasCmd::RepeatFind));
  }

  // Repeat asks nothing and tells the same.
  Script().Reset();
  Script().Answer(gui::IdOk);
  OnDialogs([](QDialog&) { ADD_FAILURE() << "repeat opened a dialog"; });
  Command(CanvasCmd::RepeatFind);
  ASSERT_EQ(Calls(TCallKind::Box).size(), 1u);

  // A search ended with Cancel runs nothing; one for number 0 disables the
  // repeat again.
  Script().Reset();
  OnDialogs([](QDialog& d) { Press(d, gui::IdCancel); });
  Command(CanvasCmd::Find);
  EXPECT_TRUE(Calls(TCallKind::Box).empty());
  Script().Answer(gui::IdOk);
  OnDialogs([](QDialog& d) {
    Type(d, NumberEdit, "0");
    Press(d, gui::IdOk);
  });
  Command(CanvasCmd::Find);
  EXPECT_FALSE(CommandEnabled(CanvasCmd::RepeatFind));
}

// The apparatus found is drawn light green; one outside the part shown
// brings the whole scheme into view first.
TEST_F(SchemeWindow, AFoundTargetOutsideTheViewZoomsToTheExtents) {
  Place(0, {200, 200});
  TApparatus* far = Place(8, {4000, 3000});
  ASSERT_TRUE(Canvas().ZoomHistory().empty());
  const gui::TRect seen = Canvas().VisibleRectangle();
  ASSERT_LT(seen.right, 3900);

  OnDialogs([](QDialog& d) {
    Press(d, ApparatusRadio);
    Type(d, NumberEdit, "2");
    Press(d, gui::IdOk);
  });
  Command(CanvasCmd::Find);
  EXPECT_EQ(far->GetPenColor(), gui::TColor::LtGreen);
  EXPECT_EQ(Canvas().ZoomHistory().size(), 1u);
  const gui::TRect now = Canvas().VisibleRectangle();
  EXPECT_GE(now.right, far->GetRefPoint().x);
  EXPECT_GE(now.bottom, far->GetRefPoint().y);

  // A target in view leaves the zoom alone.
  Command(CanvasCmd::RepeatFind);
  EXPECT_EQ(Canvas().ZoomHistory().size(), 1u);
}

TEST_F(SchemeWindow, ShiftMovesTheWholeSchemeOnlyForADistanceGivenWithOk) {
  TApparatus* boiler = Place(0, {200, 400});
  TApparatus* turbine = Place(3, {200, 150});
  pipe::TPipe* pipe =
      Connect(0, boiler, At(boiler->GetOutletWithId(0)), turbine, At(turbine->GetInletWithId(0)));
  ASSERT_NE(pipe, nullptr);
  const draw::POINT start = pipe->Points().front();

  struct Case {
    const char* dx;
    const char* dy;
    int button;
    draw::POINT boilerAt;
  };
  const Case cases[] = {
      {"100", "-50", gui::IdCancel, {200, 400}},
      {"0", "0", gui::IdOk, {200, 400}},
      {"100", "-50", gui::IdOk, {300, 350}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dx) + " " + c.dy + " " + std::to_string(c.button));
    Plant().SetClean();
    OnDialogs([&](QDialog& d) {
      Type(d, stilo::StiloId::DxEdit, c.dx);
      Type(d, stilo::StiloId::DyEdit, c.dy);
      Press(d, c.button);
    });
    Command(CanvasCmd::Shift);
    EXPECT_EQ(boiler->GetRefPoint(), c.boilerAt);
    EXPECT_EQ(Plant().IsDirty(), c.boilerAt.x != 200);
  }
  EXPECT_EQ(turbine->GetRefPoint(), (draw::POINT{300, 100}));
  EXPECT_EQ(pipe->Points().front(), (draw::POINT{start.x + 100, start.y - 50}));
}

}  // namespace
}  // namespace corvane::canvas::testing
