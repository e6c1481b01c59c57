// The double click: the input dialog of an apparatus by its kind, the
// dialogs of pipes and shafts, renumbering through them, and the texts
// that lose their last visible character.
#include "frontend/apparatus/dialog_templates.h"
#include "frontend/apparatus/heatexchanger_dialog.h"
#include "frontend/apparatus/module.h"
#include "frontend/apparatus/turbine_dialog.h"
#include "frontend/apparatus/valve_dialog.h"
#include "frontend/canvas/test_fixture.h"
#include "frontend/pipe/pipe_dialog.h"
#include "frontend/resultview/pipe_box.h"

namespace corvane::canvas::testing {
namespace {

namespace DlgId = apparatus::ApparatusDlgIds;

// What a dialog the window opened is: its class and template.
struct TSeen {
  std::string Class;
  const gui::TDialogTemplate* Template = nullptr;
};

std::string ClassOf(gui::TWindow* window) {
  if (dynamic_cast<apparatus::TTurbineDialog*>(window)) return "turbine";
  if (dynamic_cast<apparatus::THeatexchangerDialog*>(window)) return "heat exchanger";
  if (dynamic_cast<apparatus::TApparatusDialog*>(window)) return "apparatus";
  if (dynamic_cast<apparatus::TValveDialog*>(window)) return "valve";
  if (dynamic_cast<pipe::TPipeDlg*>(window)) return "pipe";
  if (dynamic_cast<pipe::TShaftDlg*>(window)) return "shaft";
  return "other";
}

const gui::TDialogTemplate* ApparatusTemplate(const char* name) {
  return apparatus::GetApparatusModule().FindDialog(name);
}

TEST_F(SchemeWindow, ADoubleClickOpensTheDialogOfTheApparatusKind) {
  struct Case {
    int tool;
    const char* kind;
    const char* dialog;
    const char* templateName;
  };
  const Case cases[] = {
      {8, "pump (9 slots)", "apparatus", "ApparatusDlgSmall"},
      {4, "condenser (19 slots)", "apparatus", "ApparatusDlgBig"},
      {3, "turbine", "turbine", "ApparatusDlgBig"},
      {6, "heat exchanger", "heat exchanger", "ApparatusDlgBig"},
  };
  std::vector<TSeen> seen;
  OnDialogs([&](QDialog& d) {
    auto* dialog = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&d));
    seen.push_back({ClassOf(dialog), dialog ? &dialog->Template() : nullptr});
    Press(d, gui::IdCancel);
  });
  int x = 150;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TApparatus* made = Place(c.tool, {x, 250});
    ASSERT_NE(made, nullptr);
    Plant().SetClean();
    seen.clear();
    DoubleClick(made->GetRefPoint());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Class, c.dialog);
    EXPECT_EQ(seen[0].Template, ApparatusTemplate(c.templateName));
    EXPECT_EQ(StatusText(), QStringLiteral("Apparatus %1 selected, type %2")
                                .arg(made->GetNumber())
                                .arg(QString::fromStdString(made->GetName()))
                                .toStdString());
    // Cancel changes nothing.
    EXPECT_FALSE(Plant().IsDirty());
    x += 150;
  }
}

// The valve's own dialog comes with the program, on its own template; the
// canvas hands it every pipe but the shafts, and the pipes into and out of
// the valve, as many as there are and at least five rows each.
TEST_F(SchemeWindow, TheValveHandsItsDialogItsPipeListsWithoutARowLimit) {
  TApparatus* boiler = Place(0, {150, 450});
  TApparatus* valve = Place(14, {350, 300});
  TApparatus* pump = Place(8, {550, 300});
  TApparatus* turbine = Place(3, {150, 150});
  TApparatus* generator = Place(25, {400, 100});
  std::vector<std::string> opened;
  OnDialogs([&](QDialog& d) {
    auto* dialog = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&d));
    opened.push_back(ClassOf(dialog));
    EXPECT_EQ(&dialog->Template(), ApparatusTemplate("ValveDlg"));
    Press(d, gui::IdCancel);
  });
  // A corner of the valve's symbol, away from the pipes at its points.
  const draw::POINT corner{valve->Region().left + 11, valve->Region().top + 11};
  DoubleClick(corner);
  EXPECT_EQ(opened, std::vector<std::string>{"valve"});

  std::vector<TKindDialogRequest> handed;
  SetKindDialog([&](const TKindDialogRequest& request) {
    handed.push_back(request);
    return gui::IdCancel;
  });
  Join(boiler, valve);     // 1
  Join(turbine, generator, pipe::ConnectionType::Shaft);  // -1
  Join(valve, pump);       // 2
  Join(pump, boiler);      // 3
  DoubleClick(corner);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].Apparatus, valve);
  EXPECT_EQ(handed[0].Array, &Plant().Apparatus());
  EXPECT_EQ(handed[0].Parent, Window());
  const int none = TCanvas::NoPipe;
  EXPECT_EQ(handed[0].Pipes, (std::vector<int>{1, 2, 3, none}));
  EXPECT_EQ(handed[0].Inlets, (std::vector<int>{1, none, none, none, none}));
  EXPECT_EQ(handed[0].Outlets, (std::vector<int>{2, none, none, none, none}));

  // Six pipes into the valve: six rows.
  for (int i = 0; i < 5; ++i) Join(boiler, valve);  // 4 .. 8
  DoubleClick(corner);
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(handed[1].Inlets, (std::vector<int>{1, 4, 5, 6, 7, 8}));
  EXPECT_EQ(handed[1].Pipes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, none}));
}

// A new number in the apparatus dialog goes to the ends of its pipes; a
// new pipe number to the apparatus that name the pipe.
TEST_F(SchemeWindow, RenumberingInTheDialogsCarriesOverToTheOtherSide) {
  TApparatus* boiler = Place(0, {200, 400});
  TApparatus* valve = Place(14, {400, 250});
  pipe::TPipe* pipe = Join(boiler, valve);
  ASSERT_EQ(pipe->GetNumber(), 1);
  ASSERT_EQ(boiler->GetNumber(), 1);
  valve->NormalSlots[1] = 1.0;  // the valve names pipe 1

  OnDialogs([](QDialog& d) {
    Type(d, DlgId::Number, "7");
    Press(d, gui::IdOk);
  });
  DoubleClick(boiler->GetRefPoint());
  EXPECT_EQ(boiler->GetNumber(), 7);
  EXPECT_EQ(pipe->GetAppAtEntranceNr(), 7);
  EXPECT_EQ(pipe->GetAppAtExitNr(), valve->GetNumber());
  EXPECT_TRUE(Plant().IsDirty());

  OnDialogs([](QDialog& d) {
    EXPECT_EQ(ClassOf(gui::TWindow::FromWidget(&d)), "pipe");
    Type(d, pipe::PipeDlgIds::Number, "5");
    Press(d, gui::IdOk);
  });
  Canvas().DeselectAll();
  const draw::POINT first = pipe->Points().front();
  const draw::POINT last = pipe->Points().back();
  DoubleClick({(3 * first.x + last.x) / 4, (3 * first.y + last.y) / 4});
  EXPECT_EQ(pipe->GetNumber(), 5);
  EXPECT_EQ(valve->NormalSlots[1].GetValue(), 5.0);
  EXPECT_EQ(StatusText(), QStringLiteral("Connection 5 selected, type %1").arg(QString::fromStdString(pipe->TypeString())).toStdString());
}

TEST_F(SchemeWindow, AShaftOpensItsDialogAndShowsItsNumberAsPositiveInTheStatus) {
  TApparatus* turbine = Place(3, {200, 200});
  TApparatus* generator = Place(25, {450, 200});
  pipe::TPipe* shaft = Join(turbine, generator, pipe::ConnectionType::Shaft);
  std::vector<std::string> seen;
  OnDialogs([&](QDialog& d) {
    seen.push_back(ClassOf(gui::TWindow::FromWidget(&d)));
    Press(d, gui::IdCancel);
  });
  const draw::POINT first = shaft->Points().front();
  const draw::POINT last = shaft->Points().back();
  DoubleClick({(3 * first.x + last.x) / 4, (3 * first.y + last.y) / 4});
  EXPECT_EQ(seen, std::vector<std::string>{"shaft"});
  EXPECT_EQ(StatusText(), QStringLiteral("Connection 1 selected, type %1").arg(QString::fromStdString(shaft->TypeString())).toStdString());
}

// A double click opens a text's dialog; a comment left there without a
// visible character goes, the description gets its default text back and
// hides.
TEST_F(SchemeWindow, EmptiedTextsGoOrHideOnADoubleClick) {
  std::vector<QString> seen;
  OnDialogs([&](QDialog& d) {
    seen.push_back(d.windowTitle());
    Press(d, gui::IdOk);
  });
  Choose(draw::PaletteKind::General, GeneralTool::Comment);
  Click({300, 300});
  ASSERT_EQ(Plant().Comments().GetItemsInContainer(), 1u);
  draw::TComplexCirraText* comment = Plant().Comments().Elements()[0];
  EXPECT_EQ(comment->GetText(), "Text");
  Choose(draw::PaletteKind::General, GeneralTool::Select);
  Canvas().DeselectAll();
  comment->SetText(QStringLiteral("  \r\n"));
  const draw::POINT at{comment->Region().left + 2, comment->Region().top + 2};
  DoubleClick(at);
  EXPECT_EQ(Plant().Comments().GetItemsInContainer(), 0u);

  document::TSystemDescription2& description = *Plant().SystemDescription();
  description.Show();
  description.SetText(QStringLiteral(" "));
  Canvas().DeselectAll();
  const draw::TRect r = description.Region();
  DoubleClick({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  EXPECT_EQ(description.GetText(), "Description");
  EXPECT_FALSE(description.IsVisible());
  EXPECT_TRUE(Canvas().GetObjectSet().HasMember(&description));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1], QStringLiteral("Case description"));
}

}  // namespace
}  // namespace corvane::canvas::testing

namespace corvane::canvas::testing {
namespace {

// A double click on a shown result box opens the box's own dialog, where
// the user chooses what it shows.
TEST_F(SchemeWindow, ADoubleClickOnAResultBoxOpensItsDialog) {
  TApparatus* boiler = Place(0, {200, 450});
  TApparatus* turbine = Place(3, {200, 150});
  pipe::TPipe* steam = Join(boiler, turbine);
  Command(CanvasCmd::SwitchResults);
  boiler->ToggleResult();
  steam->ToggleInletResult();
  struct Case {
    const char* box;
    draw::TMovableObject* object;
    const char* dialog;
  };
  const Case cases[] = {{"apparatus box", boiler->GetResultBox(), "ShowResultDlg"},
                        {"pipe box", steam->GetInletResult(), "ShowPipeResultDlg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    std::string opened;
    OnDialogs([&](QDialog& d) {
      gui::TWindow* dialog = gui::TWindow::FromWidget(&d);
      opened = dynamic_cast<resultview::TEditShowResult*>(dialog)       ? "ShowResultDlg"
               : dynamic_cast<resultview::TEditShowPipeResult*>(dialog) ? "ShowPipeResultDlg"
                                                                        : "another dialog";
      Press(d, gui::IdCancel);
    });
    Canvas().DeselectAll();
    DoubleClick(c.object->GetRefPoint());
    EXPECT_EQ(opened, c.dialog);
  }
}

}  // namespace
}  // namespace corvane::canvas::testing
