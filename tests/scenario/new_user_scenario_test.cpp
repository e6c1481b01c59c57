// The places where a person new to the program got stuck, walked again
// with the mouse and the keyboard: the palette's connection buttons, a
// closed cycle given its mass flow through the pipe dialog, a plant that
// cannot run yet, and a run that failed.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

#include <cstdlib>
#include <map>
#include <string>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/canvas/canvas.h"
#include "frontend/document/output_docs.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/pipe/pipe_dialog.h"
#include "frontend/pipe/type_letters.h"
#include "frontend/resultview/apparatus_box.h"
#include "platform/gui/frame.h"
#include "platform/gui/testing/user_input.h"
#include "platform/outside/draw/tool_palette.h"
#include "platform/outside/ovista/text_window.h"
#include "tests/scenario/plants/plant_steps.h"
#include "tests/scenario/plants/plants.h"
#include "tests/scenario/scenario_support.h"
#include "tests/scenario/scheme_layout.h"

namespace corvane::scenario::testing::new_user_scenario_test {
namespace {

namespace Kind = apparatus::DiagramType;
namespace Ids = pipe::PipeDlgIds;
using pipe::Condition::MASFLO;

class NewUser : public Scenario {
 protected:
  // The messages window as the screen shows it.
  QString MessagesShown() const {
    auto* main = static_cast<QMainWindow*>(User->Program().GetFrame()->GetWidget());
    auto* area = qobject_cast<QMdiArea*>(main->centralWidget());
    for (QMdiSubWindow* sub : area ? area->subWindowList() : QList<QMdiSubWindow*>()) {
      if (auto* window = dynamic_cast<document::TMessageWindow*>(gui::TWindow::FromWidget(sub->widget())))
        return window->Lines().join('\n');
    }
    return QStringLiteral("(no messages window)");
  }
  // The window in front among the plant's windows.
  gui::TWindow* FrontWindow() const {
    auto* main = static_cast<QMainWindow*>(User->Program().GetFrame()->GetWidget());
    auto* area = qobject_cast<QMdiArea*>(main->centralWidget());
    QMdiSubWindow* front = area ? area->activeSubWindow() : nullptr;
    return front ? gui::TWindow::FromWidget(front->widget()) : nullptr;
  }
};

// The first number after the text in the listing.
double NumberAfter(const std::string& listing, const std::string& text) {
  const std::size_t at = listing.find(text);
  const std::size_t digits = at == std::string::npos ? at : listing.find_first_of("0123456789", at + text.size());
  return digits == std::string::npos ? -1 : std::strtod(listing.c_str() + digits, nullptr);
}

// The button's hint, as the status bar shows it when the pointer comes
// onto the button, and the medium each hint names with the short name the
// button's picture shows for it.
TEST_F(NewUser, EveryConnectionButtonDrawsTheMediumItsPictureAndHintName) {
  const std::map<QString, std::string> letters{
      {"Water", "W"}, {"Steam", "St"},     {"Gas", "G"},         {"Flue gas", "FG"}, {"Fuel", "F"},  {"Air", "A"},
      {"Cooling water", "CW"}, {"Potassium", "K"}, {"Shaft", "Sh"}, {"Refrigerant", "R"}, {"Other", "O"}};
  User->NewPlant();
  draw::TToolPalette* connections = nullptr;
  for (draw::TToolPalette* palette : User->Canvas().GetPaletteGroup().Palettes())
    if (palette->GetKind() == draw::PaletteKind::Connections) connections = palette;
  ASSERT_NE(connections, nullptr);
  ASSERT_EQ(connections->Gadgets().size(), static_cast<std::size_t>(canvas::ConnectionToolCount));

  for (int tool = 0; tool < canvas::ConnectionToolCount; ++tool) {
    QToolButton* button = connections->Gadgets().at(static_cast<std::size_t>(tool))->GetButton();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    const QString hint = User->StatusText();
    ASSERT_TRUE(letters.contains(hint)) << "button " << tool << " hints " << hint.toStdString();

    const int type = canvas::ConnectionTypeOfTool(tool);
    // Two columns of six, where the scheme window shows them.
    const int x = 100 + 380 * (tool / 6), y = 80 + 90 * (tool % 6);
    TPipe* drawn = nullptr;
    if (type == pipe::ConnectionType::Shaft) {
      TApparatus& turbine = User->Place(Kind::Turbine, {x, y});
      TApparatus& generator = User->Place(Kind::Generator, {x + 200, y});
      apparatus::TInOutlet start, end;
      turbine.GetShaftPoint(generator.GetRefPoint(), start);
      generator.GetShaftPoint(turbine.GetRefPoint(), end);
      drawn = &User->Connect(type, turbine, {start.X, start.Y}, {}, generator, {end.X, end.Y});
    } else {
      TApparatus& from = User->Place(Kind::SinkSource, {x, y});
      TApparatus& to = User->Place(Kind::SinkSource, {x + 200, y});
      drawn = &User->Connect(type, from, {x + 15, y}, {}, to, {x + 185, y});
    }
    EXPECT_EQ(QString::fromStdString(pipe::TPipe::TypeString(drawn->GetType())), hint) << tool;
    EXPECT_EQ(pipe::TypeLetters(drawn->GetType()), letters.at(hint)) << hint.toStdString();
    if (drawn->IsShaft()) continue;
    // The pipe's own dialog says what it is.
    User->EditPipe(*drawn, [&](QDialog& dialog) {
      EXPECT_EQ(Item<QComboBox>(dialog, Ids::Type)->currentText(), hint);
      dialog.reject();
    });
  }
}

// A person who knows the program draws the closed steam cycle from an
// empty sheet: the apparatus, the pipes in their order, the values, and
// 10 kg/s of live steam met by varying the cooling water's flow from the
// start value the pipe dialog asks for; saves and calculates with Ctrl+R. The mass
// flow alone is refused in words that say what to choose; the data set
// then names the source's DELM. Nothing of the calculation settings is
// touched, and the whole takes at most 60 clicks (a click on a message
// box counted with the mouse's). Then Show Results puts the values on the
// scheme, readable.
TEST_F(NewUser, DrawsTheRankinePlantFromAnEmptySheetToItsRunInAtMostSixtyClicks) {
  namespace C = pipe::ConnectionType;
  const int clicksBefore = gui::testing::UserClicks();
  User->Practised = true;
  try {
    User->NewPlant();
    // The boiler on the left, the turbine above it with the generator on
    // its right, the condenser on the right with its cooling water beside
    // it, the pump below.
    std::map<int, TApparatus*> a;
    const std::pair<int, POINT> places[] = {{Kind::Boiler, {150, 400}},     {Kind::Turbine, {350, 200}},
                                            {Kind::Condenser, {600, 400}},  {Kind::Pump, {350, 550}},
                                            {Kind::SinkSource, {780, 460}}, {Kind::SinkSource, {780, 340}},
                                            {Kind::Generator, {520, 200}}};
    for (const auto& [kind, at] : places) a[static_cast<int>(a.size()) + 1] = &User->Place(kind, at);
    struct Line {
      int from;
      POINT outlet;
      int to;
      POINT inlet;
      int type;
    };
    // The cooling water in at the condenser's lower side point and out at
    // its upper one, the live steam, the exhaust, the condensate and the
    // feed water.
    const Line lines[] = {{5, {-15, 0}, 3, {21, 10}, C::Water},  {3, {21, -10}, 6, {-15, 0}, C::Water},
                          {1, {0, -60}, 2, {-40, -20}, C::Steam}, {2, {50, 30}, 3, {0, -20}, C::Steam},
                          {3, {0, 42}, 4, {15, 0}, C::Water},     {4, {-15, 0}, 1, {0, 20}, C::Water}};
    for (const Line& l : lines)
      User->Connect(l.type, *a.at(l.from), a.at(l.from)->GetRefPoint() + l.outlet, {}, *a.at(l.to),
                    a.at(l.to)->GetRefPoint() + l.inlet);
    ConnectShaft(*User, *a.at(2), *a.at(7));
    User->EnterValues(*a.at(1), {{"POUT", 100.0}, {"TOUT", 500.0}});
    User->EnterValues(*a.at(2), {{"ETHAI", 0.85}});
    User->EnterValues(*a.at(3), {{"DELP1", 0.0}, {"TOUT1", 30.0}, {"PIN2", 0.1}, {"DELP2", 0.0}, {"SATCOD", 0.0}});
    User->EnterValues(*a.at(4), {{"POUT", 100.0}, {"ETHAI", 0.8}, {"ETHAM", 0.95}});
    User->EnterValues(*a.at(5), {{"POUT", 2.0}, {"TOUT", 20.0}});
    User->EnterValues(*a.at(7), {{"ETAGEN", 0.98}});

    User->WillAnswer(gui::IdOk);
    User->EditPipe(PipeNumbered(User->Plant(), 3), [](QDialog& dialog) {
      TypeInto(dialog, Ids::FirstCondition + MASFLO, 10);
      Press(dialog, gui::IdOk);
      if (!dialog.isVisible()) throw TStepFailed("a mass flow without a quantity to vary was taken");
      ChooseInList(dialog, Ids::VariedApparatus, "5  Sink/Source");
      ChooseInList(dialog, Ids::VariedQuantity, "DELM  mass flow, or its ratio to PIPE's (kg/s)");
      TypeInto(dialog, Ids::VariedStart, 500);
      Press(dialog, gui::IdOk);
    });
  } catch (const TStepFailed& failed) {
    FAIL() << failed.what();
  }
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Text,
            "The mass flow of this pipe is met by varying one input of an apparatus: choose the apparatus under "
            "\"Apparatus to vary\" and its input under \"Quantity to vary\".");
  const int boxes = static_cast<int>(Script().Calls().size());
  EXPECT_NE(DataSetOf(User->Plant()).find(" &EXCOND\tPIPE=3, MASFLO=  10, APNO=  5, VAR='DELM'  &END"),
            std::string::npos)
      << DataSetOf(User->Plant());

  ASSERT_NO_THROW(User->SaveAs(Folder / "rankine.cir"));
  Calculate(true);
  ExpectNoQuestions();
  EXPECT_LE(gui::testing::UserClicks() - clicksBefore + boxes, 60);
  EXPECT_NE(Messages.find("Calculation finished normally"), std::string::npos) << Messages;
  EXPECT_EQ(Messages.find("6.01"), std::string::npos) << Messages;
  // An independent IAPWS-IF97 calculation of the cycle at 10 kg/s (python3
  // package iapws 1.5.2, IAPWS97 class: live steam at 100 bar and 500 °C,
  // expansion with 0.85 to 0.1 bar, saturated condensate pumped to 100 bar
  // with 0.8 and 0.95, a generator of 0.98): boiler 31706.57 kW, net power
  // 10575.02 kW; the listing prints two decimals.
  EXPECT_NEAR(NumberAfter(Listing, "| ABSORBED    ||   1  Boiler          1  |"), 31706.57, 0.01) << Listing;
  EXPECT_NEAR(NumberAfter(Listing, "| NET POWER   ||                         |"), 10575.02, 0.01) << Listing;
  EXPECT_NEAR(NumberAfter(Listing, "\n   3  WATERSTM   |"), 10.0, 1e-4) << Listing;

  // The values on the scheme in one step: Options > Show Results shows the
  // box of every apparatus that has values to show and the box at every
  // pipe's entrance, each beside its item and clear of the rest.
  ASSERT_NO_THROW(User->Choose(canvas::CanvasCmd::SwitchResults));
  for (const TApparatus* each : User->Plant().Apparatus()) {
    EXPECT_EQ(each->GetResultBox()->IsVisible(), !each->GetResultBox()->DefaultResults().empty())
        << "apparatus " << each->GetNumber();
  }
  for (const TPipe* each : User->Plant().Pipes()) {
    EXPECT_EQ(each->GetInletResult()->IsVisible(), !each->IsShaft()) << "pipe " << each->GetNumber();
    EXPECT_FALSE(each->GetOutletResult()->IsVisible()) << "pipe " << each->GetNumber();
  }
  ExpectReadableScheme(User->Canvas(), TPlacedBy::Program);

  // A box shown later with the result tool finds its own clear place: the
  // exhaust's state where it enters the condenser.
  ASSERT_NO_THROW(User->ShowResults(PipeNumbered(User->Plant(), 4), false));
  ExpectReadableScheme(User->Canvas(), TPlacedBy::Program);
}

// A plant that cannot run yet is refused before anything is written, in
// one box that names every apparatus and pipe concerned.
TEST_F(NewUser, APlantThatCannotRunIsRefusedNamingWhatIsMissing) {
  User->NewPlant();
  ASSERT_NO_THROW(User->SaveAs(Folder / "empty.cir"));
  User->WillAnswer(gui::IdOk);
  Calculate();
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Text,
            "This plant cannot be calculated yet:\n\n"
            "The plant has no apparatus yet: draw it with the palettes' tools first.\n"
            "\nThe calculation has not been started.");
  EXPECT_FALSE(fs::exists(Folder / "empty.in#"));

  // The steam cycle without its boiler: the turbine has no inlet.
  TApparatus& turbine = User->Place(Kind::Turbine, {300, 200});
  TApparatus& condenser = User->Place(Kind::Condenser, {600, 300});
  apparatus::TInOutlet exhaust, inlet;
  turbine.GetOutlet(condenser.GetRefPoint(), exhaust, pipe::ConnectionType::Steam);
  condenser.GetInlet(turbine.GetRefPoint(), inlet, pipe::ConnectionType::Steam);
  User->Connect(pipe::ConnectionType::Steam, turbine, {exhaust.X, exhaust.Y}, {{exhaust.X, inlet.Y}}, condenser,
                {inlet.X, inlet.Y});
  User->WillAnswer(gui::IdOk);
  Calculate();
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Text,
            "This plant cannot be calculated yet:\n\n"
            "Apparatus 1 (Turbine) has no pipe at its inlets.\n"
            "Apparatus 2 (Condenser) has no pipe at its outlets.\n"
            "\nThe calculation has not been started.");
  EXPECT_FALSE(fs::exists(Folder / "empty.in#"));
}

// A run the engine refuses: the messages window opens with the run's first
// error, however many lines come before it in the engine's file.
TEST_F(NewUser, AFailedRunShowsItsFirstErrorFirst) {
  User->NewPlant();
  DrawRankineCondenser(*User);
  // The user's own record names an apparatus the plant does not have.
  EnterUserDefinedInput(*User, QStringLiteral(" &EXCOND PIPE=3, MASFLO=10.0, APNO=9, VAR='DELM' &END"));
  ASSERT_NO_THROW(User->SaveAs(Folder / "failing.cir"));
  Calculate();
  EXPECT_EQ(MessagesShown().section('\n', 0, 1),
            QString::fromLatin1(document::FirstErrorCaption) +
                "\n1.63 ERROR ---> NAMELIST &EXCOND PIPE = 3 DELM IS NOT A VALID VARIATION NAME OR APPARATUS "
                "NUMBER 9 IS NOT CORRECT !")
      << MessagesShown().toStdString();
}

// Run after run, the window a person needs comes to the front: the scheme
// with its results after a run that gave them, the messages with the first
// error on top after one that failed, and the scheme again once a run
// succeeds.
TEST_F(NewUser, TheSchemeStaysInFrontAfterARunAndTheMessagesComeForwardAfterAFailure) {
  struct Case {
    const char* input;  // the user's own records
    bool fails;
  };
  const Case cases[] = {
      {"", false},
      // An apparatus the plant does not have.
      {" &EXCOND PIPE=3, MASFLO=10.0, APNO=9, VAR='DELM' &END", true},
      {"", false},
  };
  User->NewPlant();
  DrawRankineCondenser(*User);
  ASSERT_NO_THROW(User->SaveAs(Folder / "rankine.cir"));
  QString given;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    if (given != c.input) EnterUserDefinedInput(*User, given = c.input);
    Calculate();
    ExpectNoQuestions();
    gui::TWindow* front = FrontWindow();
    if (c.fails) {
      EXPECT_EQ(User->Plant().Results(), nullptr);
      EXPECT_NE(dynamic_cast<document::TMessageWindow*>(front), nullptr);
      EXPECT_TRUE(MessagesShown().startsWith(QString::fromLatin1(document::FirstErrorCaption) + "\n1.63 ERROR"))
          << MessagesShown().toStdString();
    } else {
      ASSERT_NE(User->Plant().Results(), nullptr) << Messages;
      EXPECT_EQ(dynamic_cast<canvas::TCanvas*>(front), &User->Canvas());
    }
  }
}

}  // namespace
}  // namespace corvane::scenario::testing::new_user_scenario_test
