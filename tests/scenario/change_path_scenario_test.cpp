// Every way a user changes a plant, worked with the mouse and the keys on
// the calculated steam plant, reaches the one change path: results whose
// data set the change alters are marked out of date at once, in the status
// bar as in the plant, and a run makes them current again; a change that
// leaves the data set as it was (a move) marks the plant changed and its
// results stay current. (A right click leaves a connected symbol as it is,
// and changes nothing: current_run_scenario_test.cpp.) Drawing leaves no trace of what is gone,
// Esc gives up a paste, and the menus follow the active window at once.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegion>
#include <QStatusBar>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/dialog_templates.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/apparatus/sankey_apparatus.h"
#include "frontend/app/commands.h"
#include "frontend/generaldata/aux_power_dialog.h"
#include "frontend/generaldata/environment_dialog.h"
#include "frontend/generaldata/optimization_dialog.h"
#include "frontend/generaldata/production_functions_dialog.h"
#include "frontend/media/server_pages.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/pipe/pipe_dialog.h"
#include "platform/gui/painter_dc.h"
#include "platform/gui/testing/user_input.h"
#include "platform/outside/draw/draw_context.h"
#include "platform/outside/nerida/calculation_results.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing {
namespace {

using apparatus::TApparatus;

class ChangePath : public MenuScenario {
 protected:
  void Run() {
    ClickScheme();
    Script().ClearCalls();
    ClickItem("Calculation", "Run!");
    QApplication::processEvents();
  }

  // What the status bar's fields say once the program's idle time has
  // brought them up to date.
  bool MarkedOutOfDate() {
    User->Program().IdleAction(0);
    bool said = false;
    for (const QLabel* field : Main().statusBar()->findChildren<QLabel*>())
      said = said || (field->isVisible() && field->text().contains("Results out of date"));
    EXPECT_EQ(said, User->Plant().ResultsOutOfDate());
    return said;
  }

  // The dialog the next step opens: the row labelled with the slot typed
  // over, key by key, and OK clicked.
  static void TypeRowOfNextDialog(const char* slot, double value) {
    gui::SetModalHook([slot, value](QDialog& shown) {
      auto* dialog = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&shown));
      ASSERT_NE(dialog, nullptr);
      namespace Id = apparatus::ApparatusDlgIds;
      for (int row = 0; row < Id::BigRows; ++row) {
        QWidget* label = dialog->Item(Id::Label + row);
        if (!label || !label->isVisible() || label->property("text").toString() != slot) continue;
        TypeInto(shown, Id::Edit + row, value);
      }
      Press(shown, gui::IdOk);
    });
  }

  // The dialog the next chosen item opens, filled in by `fill` and closed
  // with OK.
  static void FillNextDialog(std::function<void(QDialog&)> fill) {
    gui::SetModalHook([fill](QDialog& shown) {
      fill(shown);
      Press(shown, gui::IdOk);
    });
  }

  // A text typed over in a line of the dialog, key by key.
  static void Type(QDialog& dialog, int id, const QString& text) {
    auto* edit = Item<QLineEdit>(dialog, id);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }

  QPoint Pixel(draw::POINT world) {
    const gui::TPoint p = User->Canvas().WorldToScreen(gui::TPoint{world.x, world.y});
    return {p.x, p.y};
  }

  // A point of the scheme's window that shows nothing, near its bottom, on
  // the grid.
  // The steam plant at full size: a window that opened zoomed out to show
  // the whole plant leaves no room between its apparatus for a free spot.
  void OpenSteamPlantAtFullSize() {
    ASSERT_NO_FATAL_FAILURE(OpenSteamPlant());
    ClickScheme();
    ClickItem("Options", "Zoom Normal");
  }

  draw::POINT FreeSpot() {
    const QWidget* scheme = User->Canvas().GetWidget();
    const gui::TPoint w = User->Canvas().ScreenToWorld(gui::TPoint{scheme->width() / 2, scheme->height() - 60}, true);
    return {w.x, w.y};
  }

  // A water pipe started with its tool at the pump's outlet (a first press
  // on the pump selects it, the second starts there), with two corners.
  void StartAPipe() {
    TApparatus& pump = ApparatusNumbered(User->Plant(), 9);
    User->ClickAt(FreeSpot());
    User->ChooseConnectionTool(pipe::ConnectionType::Water);
    User->ClickAt(pump.GetRefPoint());
    User->ClickAt(pump.GetRefPoint());
    User->ClickAt(FreeSpot());
    User->ClickAt(FreeSpot() + draw::POINT{300, 0});
    ASSERT_NE(dynamic_cast<pipe::TPipe*>(User->Canvas().GetPendingObject()), nullptr);
  }

  // A key pressed in the scheme, as the user presses it there.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(User->Canvas().GetWidget(), key, modifiers);
    QApplication::processEvents();
  }

  // The scheme as the screen shows it (its window's picture, brought up to
  // date where it was invalidated) and as a fresh paint of the whole
  // window draws it; the pixels where they differ, outside the palettes
  // and other widgets that stand on the window.
  int Traces() {
    canvas::TCanvas& scheme = User->Canvas();
    QWidget& widget = *scheme.GetWidget();
    QApplication::processEvents();
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage fresh(widget.size(), QImage::Format_RGB32);
    {
      gui::TPainterDC dc(fresh);
      const gui::TRect all = scheme.GetClientRect();
      dc.PatBlt(all, gui::TPatOp::Whiteness);
      scheme.Paint(dc, true, all);
    }
    if (shown.size() != fresh.size()) return -1;
    QRegion covered;
    for (const QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isVisible()) covered += child->geometry();
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        differ += shown.pixel(x, y) != fresh.pixel(x, y) && !covered.contains(QPoint(x, y));
    return differ;
  }
};

// How the results come back to the data: by a run; by the change taken
// back (what was added deleted again); not at all, as the plant no longer
// runs (the run refused before it starts) and so the results stay marked.
enum class TBack { Run, Undo, Refused };

struct TEntry {
  const char* What;
  // Whether the change alters the data set the results came from.
  bool ChangesData;
  TBack Back;
  std::function<void()> Act;
};

TEST_F(ChangePath, EveryEntryPointThatChangesAPlantMarksItsResultsUntilTheNextRun) {
  const std::vector<TEntry> entries = {
      {"the scheme's apparatus dialog", true, TBack::Run,
       [this] { User->EnterValues(ApparatusNumbered(User->Plant(), 2), {{"ETHAI", 0.8}}); }},
      {"the Sankey box's dialog", true, TBack::Run,
       [this] {
         ASSERT_NO_THROW(User->Choose(app::Cmd::NewSankeyDiagram));
         canvas::TSankey* sankey = SankeyWindow();
         ASSERT_NE(sankey, nullptr);
         const apparatus::TSankeyApparatus* box = sankey->Box(2);
         ASSERT_NE(box, nullptr);
         QWidget& widget = *sankey->GetWidget();
         const gui::TPoint at = sankey->WorldToScreen(gui::TPoint{box->GetRefPoint().x, box->GetRefPoint().y});
         gui::testing::UserClick(widget, {at.x, at.y});
         TypeRowOfNextDialog("ETHAI", 0.8);
         gui::testing::UserDoubleClick(widget, {at.x, at.y});
       }},
      {"the pipe dialog", true, TBack::Run,
       [this] {
         User->EditPipe(PipeNumbered(User->Plant(), 3), [](QDialog& dialog) {
           TypeInto(dialog, pipe::PipeDlgIds::Number, 99);
           Press(dialog, gui::IdOk);
         });
       }},
      {"a server medium's page", true, TBack::Run,
       [this] {
         User->EditPipe(PipeNumbered(User->Plant(), 1), [](QDialog& dialog) {
           PickInList(dialog, pipe::PipeDlgIds::MediumKind, "Zerla");
           PickInList(dialog, media::ServerPageIds::PureFluid, "Water");
           Press(dialog, gui::IdOk);
         });
       }},
      {"the environment", true, TBack::Run,
       [this] {
         FillNextDialog([](QDialog& d) { Type(d, generaldata::EnvironmentId::Temperature, "30"); });
         ClickItem("General Data", "Environment Definition");
       }},
      {"the production functions", true, TBack::Run,
       [this] {
         FillNextDialog([](QDialog& d) {
           Type(d, generaldata::ProFunId::Apparatus, "1, 2");
           Type(d, generaldata::ProFunId::Power, "50");
         });
         ClickItem("General Data", "Production Functions");
       }},
      {"the optimisation", true, TBack::Run,
       [this] {
         FillNextDialog([](QDialog& d) {
           Type(d, generaldata::OptimizationId::Apparatus, "2");
           Type(d, generaldata::OptimizationId::Parameter, "ETHAI");
           Type(d, generaldata::OptimizationId::Start, "0.8");
         });
         ClickItem("Calculation", "Optimization");
       }},
      {"a paste", true, TBack::Undo,
       [this] {
         User->SelectObjects({&ApparatusNumbered(User->Plant(), 12)});
         ClickItem("Edit", "Copy");
         ClickItem("Edit", "Paste");
         User->ClickAt(FreeSpot());
       }},
      {"the Del key", true, TBack::Refused,
       [this] {
         User->SelectObjects({&ApparatusNumbered(User->Plant(), 12)});
         Key(Qt::Key_Delete);
       }},
      {"the bin", true, TBack::Refused,
       [this] {
         const QPoint from = Pixel(ApparatusNumbered(User->Plant(), 12).GetRefPoint());
         QWidget& scheme = *User->Canvas().GetWidget();
         const gui::TRect can = User->Canvas().GetTrashCan().Area();
         const QPoint bin((can.left + can.right) / 2, (can.top + can.bottom) / 2);
         gui::testing::UserDrag(scheme, from, {(from + bin) / 2, bin});
       }},
      {"drawing an apparatus", true, TBack::Undo,
       [this] {
         User->Place(apparatus::DiagramType::Pump, FreeSpot());
       }},
      {"the auxiliary power", true, TBack::Run,
       [this] {
         FillNextDialog([](QDialog& d) {
           Type(d, generaldata::AuxPowId::Name, "pumps");
           Type(d, generaldata::AuxPowId::Power, "120");
         });
         ClickItem("General Data", "Auxiliary Power Consumption");
       }},
      {"a move", false, TBack::Run,
       [this] {
         TApparatus& sink = ApparatusNumbered(User->Plant(), 12);
         User->Drag(sink, sink.GetRefPoint(), {0, 200});
       }},
  };
  for (const TEntry& entry : entries) {
    SCOPED_TRACE(entry.What);
    const fs::path copy = Folder / (std::to_string(&entry - entries.data()) + ".cir");
    fs::copy_file(fs::path(EXAMPLES_DIR) / "steam-plant" / "steam-plant.cir", copy);
    User->Open(copy);
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_NE(User->Plant().Results(), nullptr);
    ASSERT_FALSE(MarkedOutOfDate());
    ClickScheme();
    User->Plant().SetClean();
    try {
      entry.Act();
    } catch (const TStepFailed& failed) {
      ADD_FAILURE() << failed.what();
    }
    gui::SetModalHook({});
    QApplication::processEvents();
    EXPECT_TRUE(User->Plant().IsDirty());
    ASSERT_NE(User->Plant().Results(), nullptr);
    EXPECT_EQ(MarkedOutOfDate(), entry.ChangesData);
    if (entry.Back == TBack::Undo) {
      // What the change added is still selected.
      Key(Qt::Key_Delete);
      EXPECT_FALSE(MarkedOutOfDate());
    }
    if (entry.Back == TBack::Refused) User->WillAnswer(gui::IdOk);
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_EQ(MarkedOutOfDate(), entry.Back == TBack::Refused);
    User->WillAnswer(gui::IdNo);
    User->Close();
  }
}

// A paste given up with Esc places nothing at the next click, as a pipe
// given up with Esc draws nothing more.
TEST_F(ChangePath, EscGivesUpAPasteAsItGivesUpAPipe) {
  ASSERT_NO_FATAL_FAILURE(OpenSteamPlantAtFullSize());
  ClickScheme();
  document::TEnergySystem& plant = User->Plant();
  const int apparatus = plant.Apparatus().GetItemsInContainer();
  const int pipes = plant.Pipes().GetItemsInContainer();
  User->SelectObjects({&ApparatusNumbered(plant, 12)});
  ClickItem("Edit", "Copy");
  ClickItem("Edit", "Paste");
  Key(Qt::Key_Escape);
  User->ClickAt(FreeSpot());
  EXPECT_EQ(plant.Apparatus().GetItemsInContainer(), apparatus);
  // Not given up, the paste is placed.
  ClickItem("Edit", "Paste");
  User->ClickAt(FreeSpot());
  EXPECT_EQ(plant.Apparatus().GetItemsInContainer(), apparatus + 1);
  Key(Qt::Key_Delete);

  // A pipe started and given up.
  ASSERT_NO_FATAL_FAILURE(StartAPipe());
  Key(Qt::Key_Escape);
  EXPECT_EQ(User->Canvas().GetPendingObject(), nullptr);
  EXPECT_EQ(plant.Pipes().GetItemsInContainer(), pipes);
}

// What moving, abandoning and deleting took away is gone from the screen:
// the window shows what a fresh paint of it draws.
TEST_F(ChangePath, MovingAbandoningAndDeletingLeaveNoTraces) {
  ASSERT_NO_FATAL_FAILURE(OpenSteamPlantAtFullSize());
  ASSERT_NO_FATAL_FAILURE(Run());
  ClickScheme();
  document::TEnergySystem& plant = User->Plant();
  for (const int number : {9, 8}) User->ShowResults(ApparatusNumbered(plant, number));
  ClickScheme();
  ASSERT_EQ(Traces(), 0) << "before any change";
  // The comparison sees what was not painted: the numbers switched off
  // behind the window's back.
  document::TCanvasStatus& flags = User->Canvas().DisplayStatus();
  flags.NumbersShown = false;
  EXPECT_GT(Traces(), 100);
  flags.NumbersShown = true;
  ASSERT_EQ(Traces(), 0);

  // The pump dragged the way a hand moves, not straight to its place.
  TApparatus& pump = ApparatusNumbered(plant, 9);
  const draw::POINT from = pump.GetRefPoint();
  gui::testing::UserDrag(*User->Canvas().GetWidget(), Pixel(from),
                         {Pixel(from + draw::POINT{200, -150}), Pixel(from + draw::POINT{300, 100}),
                          Pixel(from + draw::POINT{0, 100})});
  EXPECT_TRUE(pump.GetRefPoint() == (from + draw::POINT{0, 100}));
  EXPECT_EQ(Traces(), 0) << "after a move";

  ASSERT_NO_FATAL_FAILURE(StartAPipe());
  Key(Qt::Key_Escape);
  EXPECT_EQ(Traces(), 0) << "after a pipe given up";

  User->SelectObjects({&ApparatusNumbered(plant, 8)});
  Key(Qt::Key_Delete);
  EXPECT_EQ(Traces(), 0) << "after a delete";
}

// Right after a dialog closes the menus are those of the active window:
// after the run dialog the scheme's Options are there without a click into
// it, and the switches say what they will do.
TEST_F(ChangePath, MenusFollowTheActiveWindowRightAfterADialogCloses) {
  ASSERT_NO_FATAL_FAILURE(OpenSteamPlant());
  ClickScheme();
  Script().ClearCalls();
  ClickItem("Calculation", "Run!");
  ASSERT_NE(User->Plant().Results(), nullptr);
  // What the Options menu shows as the user opens it, by caption.
  const auto options = [&] {
    std::map<QString, std::pair<bool, QString>> items;
    QMenu* popup = OpenPopup("Options");
    if (!popup) return items;
    for (QAction* item : popup->actions())
      if (!item->isSeparator()) items[Caption(*popup, *item)] = {item->isEnabled(), item->text()};
    QTest::keyClick(popup, Qt::Key_Escape);
    QApplication::processEvents();
    return items;
  };
  const auto text = [&](int command) {
    const QAction* item = User->Program().GetFrame()->FindMenuItem(command);
    return item ? item->text() : QString("(none)");
  };
  const auto shown = options();
  for (const char* caption : {"Options > Show/Hide Results", "Options > Show/Hide Numbers", "Options > Show/Hide Tools",
                              "Options > Show/Hide Grid", "Options > Show/Hide Connection Points", "Options > Redraw"}) {
    const auto item = shown.find(caption);
    ASSERT_NE(item, shown.end()) << caption;
    EXPECT_TRUE(item->second.first) << caption;
  }
  const document::TCanvasStatus& flags = User->Canvas().DisplayStatus();
  EXPECT_EQ(text(canvas::CanvasCmd::SwitchResults), flags.ResultsShown ? "Hide &Results" : "Show &Results");
  const bool grid = User->Canvas().IsGridShown();
  ClickItem("Options", "Show/Hide Grid");
  EXPECT_NE(User->Canvas().IsGridShown(), grid);
  EXPECT_TRUE(text(draw::DiagramCmd::Grid).startsWith(User->Canvas().IsGridShown() ? "Hide &Grid" : "Show &Grid"))
      << text(draw::DiagramCmd::Grid).toStdString();
  const bool tools = User->Canvas().GetPaletteGroup().IsShown();
  Key(Qt::Key_T, Qt::ControlModifier);
  EXPECT_NE(User->Canvas().GetPaletteGroup().IsShown(), tools);
  EXPECT_TRUE(text(draw::DiagramCmd::Tools).startsWith(tools ? "Show &Tools" : "Hide &Tools"))
      << text(draw::DiagramCmd::Tools).toStdString();
}

}  // namespace
}  // namespace corvane::scenario::testing
