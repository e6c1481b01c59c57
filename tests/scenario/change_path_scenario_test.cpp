// Every way a user changes a plant, worked with the mouse and the keys on
// the calculated steam plant, reaches the one change path: results whose
// data set the change alters are marked out of date at once, in the status
// bar as in the plant, and a run makes them current again; a change that
// leaves the data set as it was (a move) marks the plant changed and its
// results stay current; a right click leaves a connected symbol as it is
// and changes nothing (current_run_scenario_test.cpp). Every dialog that
// edits a plant leaves it as saved after a refused OK and Cancel. Drawing
// leaves no trace of what is gone, Esc gives up a paste, and the menus
// follow the active window at once.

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
#include "frontend/apparatus/chem_equil_apparatus.h"
#include "frontend/apparatus/compressor.h"
#include "frontend/apparatus/dialog_templates.h"
#include "frontend/apparatus/fuel_cell.h"
#include "frontend/apparatus/valve.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/apparatus/sankey_apparatus.h"
#include "frontend/app/commands.h"
#include "frontend/gasturbine/dialog_template.h"
#include "frontend/gasturbine/gas_turbine.h"
#include "frontend/generaldata/aux_power_dialog.h"
#include "frontend/generaldata/calc_settings.h"
#include "frontend/generaldata/environment_dialog.h"
#include "frontend/generaldata/optimization_dialog.h"
#include "frontend/generaldata/production_functions_dialog.h"
#include "frontend/generaldata/user_subroutine_dialog.h"
#include "frontend/media/server_pages.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/pipe/pipe_dialog.h"
#include "platform/gui/painter_dc.h"
#include "platform/gui/testing/user_input.h"
#include "platform/outside/draw/draw_context.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"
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

  // A user's step; one that fails is reported and the test goes on, with
  // no dialog hooked any more.
  static void Step(const std::function<void()>& act) {
    try {
      act();
    } catch (const TStepFailed& failed) {
      ADD_FAILURE() << failed.what();
    }
    gui::SetModalHook({});
    QApplication::processEvents();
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
    Step(entry.Act);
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

// ---- Dialogs that refuse a value ----------------------------------------------

// A value edit of an apparatus dialog (the generic rows, the valve's
// pressure loss) typed over with a value it does not hold yet: the first
// one that shows a number, made a tenth larger.
void ChangeFirstValue(QWidget& dialog) {
  namespace Id = apparatus::ApparatusDlgIds;
  std::vector<int> ids{apparatus::ValveDlgIds::PressureLoss};
  for (int row = 0; row < Id::BigRows; ++row) ids.push_back(Id::Edit + row);
  for (const int id : ids) {
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
      bool number = false;
      const double value = edit->text().toDouble(&number);
      if (edit->property("corvane.id").toInt() != id || !edit->isVisible() || !number || value == 0) continue;
      TypeInto(dialog, id, value * 1.1);
      return;
    }
  }
  throw TStepFailed("no value shown in \"" + dialog.windowTitle().toStdString() + "\"");
}

// The gas turbine's dialog with another model of its catalogue clicked.
void ChooseAnotherModel(QWidget& dialog) {
  namespace Id = gasturbine::GasTurbineDlgIds;
  const QString model = Item<QLineEdit>(dialog, Id::ModelEdit)->text();
  for (int r = 0; r < Id::Rows; ++r) {
    QLabel* cell = Item<QLabel>(dialog, Id::Cell + Id::Columns * r);
    if (cell->text().isEmpty() || cell->text() == model) continue;
    QTest::mouseClick(cell, Qt::LeftButton);
    if (Item<QLineEdit>(dialog, Id::ModelEdit)->text() == model) throw TStepFailed("the click chose no model");
    return;
  }
  throw TStepFailed("the catalogue shows no other model");
}

// OK pressed on a dialog holding a value it refuses: a box says so (the
// user's OK to it is scripted), the dialog stays open, and Cancel closes it.
void RefusedThenCancel(QWidget& dialog) {
  Press(dialog, gui::IdOk);
  if (!dialog.isVisible()) throw TStepFailed("\"" + dialog.windowTitle().toStdString() + "\" took its refused value");
  Press(dialog, gui::IdCancel);
}

// The apparatus dialog opened on `app` with a double click, as a user who
// makes `change` and then either gives the apparatus a number none can
// have (OK refused, then Cancel) or presses OK.
std::function<void()> ApparatusEdit(TSchemeUser& user, std::function<TApparatus&()> app,
                                    std::function<void(QWidget&)> change, bool refused) {
  return [&user, app, change, refused] {
    user.EditInDialog(app(), [&](gui::TDialog& owner) {
      QWidget& dialog = *owner.GetWidget();
      change(dialog);
      if (!refused) return Press(dialog, gui::IdOk);
      TypeInto(dialog, apparatus::ApparatusDlgIds::Number, 0);
      RefusedThenCancel(dialog);
    });
  };
}

template <class Kind>
TApparatus& FirstOf(document::TEnergySystem& plant) {
  for (TApparatus* each : plant.Apparatus())
    if (dynamic_cast<Kind*>(each)) return *each;
  throw TStepFailed("the plant has no apparatus of the kind");
}

// What the plant writes into its file, as the file holds it.
std::vector<std::uint8_t> Stored(const document::TEnergySystem& plant) {
  pstream::omemstream os;
  pstream::writePtr(os, &plant);
  return os.bytes();
}

struct TDialogCase {
  const char* What;
  const char* Example;
  // The dialog given a value it refuses among changed ones, OK, Cancel.
  std::function<void()> Refused;
  // The dialog given changed values it takes, OK.
  std::function<void()> Taken;
  // What the user opened before saving, that the dialog is reached from.
  std::function<void()> Before = {};
};

// Every dialog that edits a plant checks every value on it before it
// changes anything: a refused OK and then Cancel leave the plant as it was
// saved, byte for byte, unmodified and with its results current, whatever
// else was changed on the dialog first (the gas turbine's model chosen
// from its catalogue above all). The same dialog ended with OK marks the
// plant modified and its results out of date.
TEST_F(ChangePath, ARefusedValueLeavesThePlantAsSavedAndATakenOneChangesIt) {
  TSchemeUser& user = *User;
  const auto plant = [&user]() -> document::TEnergySystem& { return user.Plant(); };
  const auto turbine = [plant]() -> TApparatus& { return ApparatusNumbered(plant(), 2); };
  const auto gasTurbine = [plant]() -> TApparatus& { return FirstOf<gasturbine::TGasTurbine>(plant()); };
  const auto combustor = [plant]() -> TApparatus& { return FirstOf<apparatus::TChemEquilApparatus>(plant()); };
  const auto valve = [plant]() -> TApparatus& { return FirstOf<apparatus::TValve>(plant()); };
  const auto fuelCell = [plant]() -> TApparatus& { return FirstOf<apparatus::TFuelcell>(plant()); };
  const auto compressor = [plant]() -> TApparatus& { return FirstOf<apparatus::TCompressor>(plant()); };
  const auto efficiency = [](QWidget& d) {
    namespace Id = apparatus::ApparatusDlgIds;
    for (int row = 0; row < Id::BigRows; ++row)
      if (Item<QLabel>(d, Id::Label + row)->text() == "ETHAI") return TypeInto(d, Id::Edit + row, 0.8);
    throw TStepFailed("no row ETHAI");
  };
  // The Sankey window's box of the turbine, double-clicked with the dialog
  // worked by `work`.
  const auto sankeyWindow = [this] { User->Choose(app::Cmd::NewSankeyDiagram); };
  const auto sankeyBox = [this](std::function<void(QDialog&)> work) {
    return [this, work] {
      canvas::TSankey* sankey = SankeyWindow();
      if (!sankey || !sankey->Box(2)) throw TStepFailed("no Sankey box of the turbine");
      QWidget& widget = *sankey->GetWidget();
      const draw::POINT ref = sankey->Box(2)->GetRefPoint();
      const gui::TPoint at = sankey->WorldToScreen(gui::TPoint{ref.x, ref.y});
      gui::testing::UserClick(widget, {at.x, at.y});
      gui::SetModalHook(work);
      gui::testing::UserDoubleClick(widget, {at.x, at.y});
      gui::SetModalHook({});
    };
  };
  const auto pipe = [this](std::function<void(QDialog&)> work) {
    return [this, work] { User->EditPipe(PipeNumbered(User->Plant(), 3), work); };
  };
  const auto waterAsServerFluid = [](QDialog& d) {
    PickInList(d, pipe::PipeDlgIds::MediumKind, "Zerla");
    PickInList(d, media::ServerPageIds::PureFluid, "Water");
  };
  // A general-data dialog chosen from its menu: filled by `fill` and
  // taken, or filled, given the value `bad` types too, refused and
  // cancelled.
  const auto general = [this](const char* what, const char* menu, const char* item,
                              std::function<void(QDialog&)> fill, std::function<void(QDialog&)> bad) {
    const auto open = [this, menu, item](std::function<void(QDialog&)> work) {
      return [this, menu, item, work] {
        gui::SetModalHook(work);
        ClickItem(menu, item);
      };
    };
    return TDialogCase{what, "steam-plant",
                       open([fill, bad](QDialog& d) {
                         fill(d);
                         bad(d);
                         RefusedThenCancel(d);
                       }),
                       open([fill](QDialog& d) {
                         fill(d);
                         Press(d, gui::IdOk);
                       })};
  };
  // A text typed into the dialog's edit.
  const auto typing = [](int id, const char* text) { return [id, text](QDialog& d) { Type(d, id, text); }; };
  const auto both = [](std::function<void(QDialog&)> first, std::function<void(QDialog&)> second) {
    return [first, second](QDialog& d) {
      first(d);
      second(d);
    };
  };
  namespace G = generaldata;
  const std::vector<TDialogCase> cases = {
      {"an apparatus's dialog (the turbine's)", "steam-plant", ApparatusEdit(user, turbine, efficiency, true),
       ApparatusEdit(user, turbine, efficiency, false)},
      {"the Sankey box's dialog", "steam-plant",
       sankeyBox([efficiency](QDialog& d) {
         efficiency(d);
         TypeInto(d, apparatus::ApparatusDlgIds::Number, 0);
         RefusedThenCancel(d);
       }),
       sankeyBox([efficiency](QDialog& d) {
         efficiency(d);
         Press(d, gui::IdOk);
       }),
       sankeyWindow},
      {"the gas turbine's dialog with another model", "combined-cycle",
       ApparatusEdit(user, gasTurbine, ChooseAnotherModel, true),
       ApparatusEdit(user, gasTurbine, ChooseAnotherModel, false)},
      {"the combustor's dialog", "exergy", ApparatusEdit(user, combustor, ChangeFirstValue, true),
       ApparatusEdit(user, combustor, ChangeFirstValue, false)},
      {"the compressor's dialog", "air-compressor", ApparatusEdit(user, compressor, ChangeFirstValue, true),
       ApparatusEdit(user, compressor, ChangeFirstValue, false)},
      {"the valve's dialog", "water-junctions", ApparatusEdit(user, valve, ChangeFirstValue, true),
       ApparatusEdit(user, valve, ChangeFirstValue, false)},
      {"the fuel cell's dialog", "sofc-plant", ApparatusEdit(user, fuelCell, ChangeFirstValue, true),
       ApparatusEdit(user, fuelCell, ChangeFirstValue, false)},
      {"the pipe dialog", "steam-plant",
       pipe([waterAsServerFluid](QDialog& d) {
         waterAsServerFluid(d);
         Type(d, pipe::PipeDlgIds::Number, "0");
         RefusedThenCancel(d);
       }),
       pipe([waterAsServerFluid](QDialog& d) {
         waterAsServerFluid(d);
         Press(d, gui::IdOk);
       })},
      general("the environment", "General Data", "Environment Definition",
              typing(G::EnvironmentId::Temperature, "30"), typing(G::EnvironmentId::Pressure, "-1")),
      general("the production functions", "General Data", "Production Functions",
              both(typing(G::ProFunId::Apparatus, "1, 2"), typing(G::ProFunId::Power, "50")),
              typing(G::ProFunId::Power, "5x")),
      general("the auxiliary power", "General Data", "Auxiliary Power Consumption",
              both(typing(G::AuxPowId::Name, "pumps"), typing(G::AuxPowId::Power, "120")),
              typing(G::AuxPowId::Power, "12x")),
      general("the calculation settings", "Calculation", "Settings", typing(G::CalcSetId::MaxIterations, "77"),
              typing(G::CalcSetId::RelAccurracy, "abc")),
      general("the user subroutines", "Calculation", "User Subroutines",
              typing(G::UserSubroutineId::Apparatus, "2"), typing(G::UserSubroutineId::Pipes, "x")),
      general("the optimisation", "Calculation", "Optimization",
              both(both(typing(G::OptimizationId::Apparatus, "2"), typing(G::OptimizationId::Parameter, "ETHAI")),
                   typing(G::OptimizationId::Start, "0.8")),
              typing(G::OptimizationId::Start, "x")),
  };
  for (const TDialogCase& c : cases) {
    SCOPED_TRACE(c.What);
    const fs::path copy = Folder / (std::to_string(&c - cases.data()) + "-" + c.Example + ".cir");
    fs::copy_file(fs::path(EXAMPLES_DIR) / c.Example / (std::string(c.Example) + ".cir"), copy);
    User->Open(copy);
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_NE(User->Plant().Results(), nullptr);
    ASSERT_FALSE(MarkedOutOfDate());
    // The scheme shown with the results, as the user sees it when saving
    // (a legend takes the size of the text it shows).
    ClickScheme();
    if (c.Before) c.Before();
    QApplication::processEvents();
    User->Choose(app::Cmd::FileSave);
    ASSERT_FALSE(User->Plant().IsDirty());
    const std::string saved = Bytes(copy);
    const std::vector<std::uint8_t> stored = Stored(User->Plant());

    Script().Reset();
    User->WillAnswer(gui::IdOk);  // to the box that refuses the value
    Step(c.Refused);
    EXPECT_TRUE(Script().AllAnswered()) << "no box refused the value";
    EXPECT_FALSE(User->Plant().IsDirty());
    EXPECT_FALSE(MarkedOutOfDate());
    EXPECT_TRUE(Stored(User->Plant()) == stored);
    const fs::path again = Folder / ("again-" + copy.filename().string());
    ASSERT_NO_THROW(User->SaveAs(again));
    EXPECT_TRUE(Bytes(again) == saved) << "saved as it was";

    if (!c.Before) ClickScheme();
    Step(c.Taken);
    EXPECT_TRUE(User->Plant().IsDirty());
    EXPECT_TRUE(MarkedOutOfDate());
    EXPECT_FALSE(Stored(User->Plant()) == stored);
    User->WillAnswer(gui::IdNo);
    User->Close();
  }
}

// OK on an apparatus dialog whose values were left as they were changes
// nothing: the plant stays unmodified and its results current (the gas
// turbine's dialog sizes its parts anew at every OK, to the same values).
TEST_F(ChangePath, AnUnchangedOkLeavesThePlantAndItsResultsAsTheyWere) {
  TSchemeUser& user = *User;
  struct Case {
    const char* example;
    std::function<TApparatus&()> apparatus;
  };
  const Case cases[] = {
      {"combined-cycle", [&user]() -> TApparatus& { return FirstOf<gasturbine::TGasTurbine>(user.Plant()); }},
      {"steam-plant", [&user]() -> TApparatus& { return ApparatusNumbered(user.Plant(), 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    const fs::path copy = Folder / ("unchanged-" + std::string(c.example) + ".cir");
    fs::copy_file(fs::path(EXAMPLES_DIR) / c.example / (std::string(c.example) + ".cir"), copy);
    User->Open(copy);
    ASSERT_NO_FATAL_FAILURE(Run());
    ClickScheme();
    User->Choose(app::Cmd::FileSave);
    ASSERT_FALSE(User->Plant().IsDirty());
    const std::vector<std::uint8_t> stored = Stored(User->Plant());
    Step(ApparatusEdit(user, c.apparatus, [](QWidget&) {}, false));
    EXPECT_FALSE(User->Plant().IsDirty());
    EXPECT_FALSE(MarkedOutOfDate());
    EXPECT_TRUE(Stored(User->Plant()) == stored);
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
