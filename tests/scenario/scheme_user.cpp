#include "scenario/scheme_user.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <map>

#include "app/commands.h"
#include "app/document_files.h"
#include "apparatus/apparatus_array.h"
#include "apparatus/dialog_templates.h"
#include "draw/tool_palette.h"
#include "gui/dialog.h"
#include "gui/frame.h"
#include "ovista/window_views.h"
#include "pipe/bundled_plants.h"
#include "pipe/pipe_array.h"
#include "resultview/apparatus_box.h"
#include "resultview/legend.h"
#include "resultview/module.h"
#include "resultview/pipe_box.h"

namespace corvane::scenario {

namespace fs = std::filesystem;
using canvas::GeneralTool::Result;
using canvas::GeneralTool::Select;

namespace {

QString Q(const fs::path& file) { return QString::fromStdString(file.string()); }

std::string Where(POINT p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// The tool of a palette that makes the diagram type (connection type).
int ToolFor(int type, int count, int (*typeOfTool)(int)) {
  for (int tool = 0; tool < count; ++tool) {
    if (typeOfTool(tool) == type) return tool;
  }
  throw TStepFailed("no palette tool makes type " + std::to_string(type));
}

// The point `along` units from `from` towards `to` (a straight segment).
POINT Towards(POINT from, POINT to, int along) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  const double part = length > 0 ? std::min(1.0, along / length) : 0.0;
  return {from.x + static_cast<int>(std::lround(dx * part)), from.y + static_cast<int>(std::lround(dy * part))};
}

}  // namespace

TSchemeUser::TSchemeUser(gui::TScriptedInteraction& script, const fs::path& recentList)
    : Script(script), OldClock(gui::SetClock(&Clock)) {
  App = std::make_unique<app::TCirra>(recentList);
  App->GetRoot().Seams().Files = std::make_unique<app::TDocumentFiles>(*App);
  // The start picture stays three seconds; the clock passes them while it
  // is shown.
  const gui::TModalHook old = gui::SetModalHook([this](QDialog&) { Clock.Advance(4000); });
  App->InitInstance();
  gui::SetModalHook(old);
}

TSchemeUser::~TSchemeUser() {
  App.reset();
  gui::SetClock(OldClock);
}

document::TEnergySystem& TSchemeUser::Plant() const {
  const auto& files = App->GetRoot().Children();
  auto* plant = files.empty() ? nullptr : dynamic_cast<document::TEnergySystem*>(files.back());
  if (!plant) throw TStepFailed("no plant is open");
  return *plant;
}

canvas::TCanvas& TSchemeUser::Canvas() const {
  auto* view = dynamic_cast<ovista::TViewInWindow*>(Plant().Scheme()->FindView(ovista::ViewKind::DocumentWindow));
  auto* window = view ? dynamic_cast<canvas::TCanvas*>(view->Window()) : nullptr;
  if (!window) throw TStepFailed("the plant's scheme window is not open");
  return *window;
}

void TSchemeUser::Choose(int command) {
  QAction* item = App->GetFrame()->FindMenuItem(command);
  if (!item) throw TStepFailed("no menu item " + std::to_string(command));
  if (auto* menu = qobject_cast<QMenu*>(item->parent())) App->GetFrame()->EnableMenuItems(*menu);
  if (!item->isEnabled()) throw TStepFailed("menu item " + std::to_string(command) + " is disabled");
  item->trigger();
  QApplication::processEvents();
}

void TSchemeUser::NewPlant() {
  Choose(app::Cmd::FileNew);
  ShowScheme();
}

void TSchemeUser::ShowScheme() {
  // Offscreen no window manager lays the frames out: the main window and
  // the scheme get the size a user's screen would give them.
  if (QWidget* main = App->GetMainWindow() ? App->GetMainWindow()->GetWidget() : nullptr) main->resize(1280, 1000);
  if (gui::TWindow* frame = Canvas().Parent(); frame && frame->GetWidget()) {
    frame->GetWidget()->showNormal();
    frame->GetWidget()->resize(1200, 860);
  }
  QApplication::processEvents();
}

void TSchemeUser::SaveAs(const fs::path& file) {
  Script.AnswerFile(Q(file));
  Choose(app::Cmd::FileSaveAs);
  if (Plant().GetName() != Q(file) || Plant().IsDirty()) {
    throw TStepFailed("the plant was not saved as " + file.string());
  }
}

void TSchemeUser::Close() {
  const std::size_t before = App->GetRoot().Children().size();
  Choose(app::Cmd::FileClose);
  if (App->GetRoot().Children().size() != before - 1) throw TStepFailed("the plant did not close");
}

void TSchemeUser::Open(const fs::path& file) {
  Script.AnswerFile(Q(file));
  Choose(app::Cmd::FileOpen);
  if (Plant().GetName() != Q(file)) throw TStepFailed("the plant " + file.string() + " did not open");
  ShowScheme();
}

void TSchemeUser::ClickPalette(int kind, int tool) {
  for (draw::TToolPalette* palette : Canvas().GetPaletteGroup().Palettes()) {
    if (palette->GetKind() != kind) continue;
    QToolButton* button = palette->Gadgets().at(static_cast<std::size_t>(tool))->GetButton();
    if (!button) throw TStepFailed("the palette's button " + std::to_string(tool) + " is not shown");
    QTest::mouseClick(button, Qt::LeftButton);
    return;
  }
  throw TStepFailed("no palette of kind " + std::to_string(kind));
}

void TSchemeUser::SelectTool() {
  ClickPalette(draw::PaletteKind::General, Select);
  Canvas().DeselectAll();
}

void TSchemeUser::Click(POINT world) {
  const gui::TPoint p = Canvas().WorldToScreen(gui::TPoint{world.x, world.y});
  QTest::mouseClick(Canvas().GetWidget(), Qt::LeftButton, Qt::NoModifier, {p.x, p.y});
}

void TSchemeUser::DoubleClick(POINT world) {
  const gui::TPoint p = Canvas().WorldToScreen(gui::TPoint{world.x, world.y});
  QTest::mouseClick(Canvas().GetWidget(), Qt::LeftButton, Qt::NoModifier, {p.x, p.y});
  QTest::mouseDClick(Canvas().GetWidget(), Qt::LeftButton, Qt::NoModifier, {p.x, p.y});
}

void TSchemeUser::Drag(draw::TMovableObject& object, POINT grip, POINT by) {
  const POINT before = object.GetRefPoint();
  auto pixel = [this](POINT world) {
    const gui::TPoint p = Canvas().WorldToScreen(gui::TPoint{world.x, world.y});
    return QPoint(p.x, p.y);
  };
  QWidget* widget = Canvas().GetWidget();
  QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, pixel(grip));
  for (const POINT at : {grip + POINT{by.x / 2, by.y / 2}, grip + by}) {
    const QPoint p = pixel(at);
    QMouseEvent move(QEvent::MouseMove, p, widget->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
  QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, pixel(grip + by));
  Canvas().DeselectAll();
  if (object.GetRefPoint() != before + by) {
    throw TStepFailed("the object at " + Where(before) + " did not move by " + Where(by) + " from " + Where(grip) +
                      " (now at " + Where(object.GetRefPoint()) + ")");
  }
}

TApparatus& TSchemeUser::Place(int type, POINT at) {
  ClickPalette(draw::PaletteKind::Apparatus, ToolFor(type, canvas::ApparatusToolCount, canvas::DiagramTypeOfTool));
  Click(at);
  TApparatus* made = nullptr;
  for (TApparatus* each : Plant().Apparatus()) {
    if (each->GetRefPoint() == at) made = each;
  }
  SelectTool();
  if (!made || made->GetType() != type) {
    throw TStepFailed("no apparatus of type " + std::to_string(type) + " at " + Where(at));
  }
  return *made;
}

TPipe& TSchemeUser::Connect(int type, TApparatus& from, POINT outlet, const std::vector<POINT>& corners, TApparatus& to,
                            POINT inlet) {
  pipe::TPipeArray& pipes = Plant().Pipes();
  const int before = pipes.GetItemsInContainer();
  ClickPalette(draw::PaletteKind::Connections,
               ToolFor(type, static_cast<int>(canvas::ConnectionToolCount), canvas::ConnectionTypeOfTool));
  Click(from.GetRefPoint());
  Click(outlet);
  for (const POINT corner : corners) Click(corner);
  Click(inlet);
  TPipe* made = pipes.GetItemsInContainer() == before + 1 ? pipes[before] : nullptr;
  const bool done = made && Canvas().DisplayStatus().IdleFlag && made->GetAppAtEntranceNr() == from.GetNumber() &&
                    made->GetAppAtExitNr() == to.GetNumber() && made->Points().front() == outlet &&
                    made->Points().back() == inlet;
  // What was drawn, before the select tool takes an unfinished connection
  // away.
  std::string drawn = made ? " (drawn:" : " (nothing drawn";
  for (const POINT at : made ? made->Points() : std::vector<POINT>{}) drawn += " " + Where(at);
  SelectTool();
  if (!done) {
    throw TStepFailed("no connection from " + Where(outlet) + " of apparatus " + std::to_string(from.GetNumber()) +
                      " to " + Where(inlet) + " of apparatus " + std::to_string(to.GetNumber()) + drawn + ")");
  }
  return *made;
}

void TSchemeUser::EnterValues(TApparatus& apparatus, const std::vector<std::pair<const char*, double>>& values) {
  namespace Id = apparatus::ApparatusDlgIds;
  std::string missing;
  bool opened = false;
  const gui::TModalHook old = gui::SetModalHook([&](QDialog& dialog) {
    opened = true;
    auto* owner = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&dialog));
    for (const auto& [slot, value] : values) {
      QLineEdit* edit = nullptr;
      for (int row = 0; owner && row < Id::BigRows && !edit; ++row) {
        QWidget* label = owner->Item(Id::Label + row);
        if (label && label->property("text").toString() == slot) {
          edit = qobject_cast<QLineEdit*>(owner->Item(Id::Edit + row));
        }
      }
      if (!edit) {
        missing += std::string(" ") + slot;
        continue;
      }
      edit->clear();
      QTest::keyClicks(edit, QString::number(value, 'g', 12));
    }
    QWidget* ok = owner ? owner->Item(gui::IdOk) : nullptr;
    if (ok) {
      QTest::mouseClick(ok, Qt::LeftButton);
    } else {
      dialog.reject();
    }
  });
  DoubleClick(apparatus.GetRefPoint());
  gui::SetModalHook(old);
  SelectTool();
  if (!opened) throw TStepFailed("no dialog opened for apparatus " + std::to_string(apparatus.GetNumber()));
  if (!missing.empty()) {
    throw TStepFailed("apparatus " + std::to_string(apparatus.GetNumber()) + "'s dialog has no rows" + missing);
  }
}

void TSchemeUser::EditPipe(TPipe& pipe, const std::function<void(QDialog&)>& work) {
  bool opened = false;
  // A failed step must not pass through Qt's event loop: it closes its
  // dialog and is reported once the dialogs are gone.
  std::string failed;
  const gui::TModalHook old = gui::SetModalHook([&](QDialog& dialog) {
    opened = true;
    try {
      work(dialog);
    } catch (const std::exception& e) {
      if (failed.empty()) failed = e.what();
      dialog.reject();
    }
  });
  const std::vector<POINT>& points = pipe.Points();
  if (points.size() < 2) throw TStepFailed("pipe " + std::to_string(pipe.GetNumber()) + " has no leg");
  DoubleClick({(points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2});
  gui::SetModalHook(old);
  SelectTool();
  if (!opened) throw TStepFailed("no dialog opened for pipe " + std::to_string(pipe.GetNumber()));
  if (!failed.empty()) throw TStepFailed("pipe " + std::to_string(pipe.GetNumber()) + ": " + failed);
}

void TSchemeUser::ShowResults(TApparatus& apparatus) {
  ClickPalette(draw::PaletteKind::General, Result);
  Click(apparatus.GetRefPoint());
  SelectTool();
  if (!apparatus.GetResultBox() || !apparatus.GetResultBox()->IsVisible()) {
    throw TStepFailed("apparatus " + std::to_string(apparatus.GetNumber()) + " shows no result box");
  }
}

void TSchemeUser::ShowResults(TPipe& pipe, bool inlet) {
  // On the pipe's first (last) segment, a little way from its end, so that
  // the click is nearer that end than the other.
  const std::vector<POINT>& points = pipe.Points();
  const POINT at = inlet ? Towards(points[0], points[1], 30)
                         : Towards(points[points.size() - 1], points[points.size() - 2], 30);
  ClickPalette(draw::PaletteKind::General, Result);
  Click(at);
  SelectTool();
  resultview::TShowPipeResult* box = inlet ? pipe.GetInletResult() : pipe.GetOutletResult();
  if (!box || !box->IsVisible()) {
    throw TStepFailed("pipe " + std::to_string(pipe.GetNumber()) + " shows no box at its " +
                      (inlet ? "inlet" : "outlet") + " after a click at " + Where(at));
  }
}

void TSchemeUser::ChooseResults(TApparatus& apparatus, const std::vector<QString>& descriptions) {
  namespace Id = resultview::ShowResultIds;
  resultview::TShowApparatusResult* box = apparatus.GetResultBox();
  if (!box || !box->IsVisible()) {
    throw TStepFailed("apparatus " + std::to_string(apparatus.GetNumber()) + " shows no box");
  }
  std::string missing;
  bool opened = false;
  const gui::TModalHook old = gui::SetModalHook([&](QDialog& dialog) {
    opened = true;
    auto* owner = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&dialog));
    auto* available = owner ? qobject_cast<QListWidget*>(owner->Item(Id::Available)) : nullptr;
    auto* selected = owner ? qobject_cast<QListWidget*>(owner->Item(Id::Selected)) : nullptr;
    auto press = [&](int id) {
      if (QWidget* button = owner->Item(id); button && button->isEnabled()) QTest::mouseClick(button, Qt::LeftButton);
    };
    if (available && selected) {
      selected->selectAll();
      press(Id::Remove);
      for (const QString& description : descriptions) {
        available->clearSelection();
        const QList<QListWidgetItem*> found = available->findItems(description, Qt::MatchExactly);
        if (found.isEmpty()) {
          missing += " " + description.toStdString();
          continue;
        }
        found.front()->setSelected(true);
        press(Id::Add);
      }
    }
    if (QWidget* ok = owner ? owner->Item(gui::IdOk) : nullptr) {
      QTest::mouseClick(ok, Qt::LeftButton);
    } else {
      dialog.reject();
    }
  });
  DoubleClick(box->GetRefPoint());
  gui::SetModalHook(old);
  SelectTool();
  if (!opened) throw TStepFailed("apparatus " + std::to_string(apparatus.GetNumber()) + "'s box opened no dialog");
  if (!missing.empty()) throw TStepFailed("the box offers no" + missing);
}

TPipe& PipeNumbered(document::TEnergySystem& plant, int number) {
  if (TPipe* found = plant.Pipes().GetPipe(number)) return *found;
  throw TStepFailed("no pipe " + std::to_string(number));
}

TApparatus& ApparatusNumbered(document::TEnergySystem& plant, int number) {
  if (TApparatus* found = nullptr; plant.Apparatus().GetApparatus(number, found) && found) return *found;
  throw TStepFailed("no apparatus " + std::to_string(number));
}

namespace {

// Where the scheme shows the steam plant: the reference point of each
// apparatus by its number (the generator under 0), and the corners each
// pipe turns at by its number. The turbines stand in a row with the
// generator between them; the boiler house on the left, the condenser
// with its cooling water on the right, the feed-water train below. No
// corner lies on an apparatus or on a point a later click aims at.
const std::map<int, POINT> kPlaces{{1, {100, 320}},  {2, {300, 150}}, {3, {200, 320}},  {4, {600, 150}},
                                    {5, {760, 320}},  {6, {560, 420}}, {7, {420, 420}},  {8, {700, 520}},
                                    {9, {330, 560}},  {10, {200, 500}}, {11, {880, 330}}, {12, {880, 250}},
                                    {0, {450, 150}}};
const std::map<int, std::vector<POINT>> kCorners{
    {1, {}},
    {2, {{820, 310}, {820, 250}}},
    {3, {{100, 130}}},
    {4, {{270, 240}, {150, 240}, {150, 500}}},
    {5, {{350, 370}, {200, 370}}},
    {6, {{200, 100}, {560, 100}}},
    {7, {{570, 250}, {420, 250}}},
    {8, {}},
    {9, {{760, 180}}},
    {10, {{760, 520}}},
    {11, {{560, 520}}},
    {12, {{560, 370}, {430, 370}}},
    {13, {{540, 350}}},
    {14, {{420, 560}}},
    {15, {{200, 560}}},
    {16, {{200, 460}, {100, 460}}},
    {17, {{260, 520}, {260, 400}}},
};

}  // namespace

void DrawSteamPlant(TSchemeUser& user) {
  const pipe::testing::TBundledPlant plant = pipe::testing::SteamPlant();
  std::map<int, TApparatus*> placed;
  for (const auto& a : plant.Apparatus) placed[a.Number] = &user.Place(a.Kind, kPlaces.at(a.Number));
  TApparatus& generator = user.Place(pipe::testing::Kind::Generator, kPlaces.at(0));

  for (const auto& line : plant.Lines) {
    TApparatus& from = *placed.at(line.From);
    TApparatus& to = *placed.at(line.To);
    TPipe& made = user.Connect(line.Type, from, from.GetRefPoint() + line.Outlet, kCorners.at(line.Number), to,
                               to.GetRefPoint() + line.Inlet);
    if (made.GetNumber() != line.Number) {
      throw TStepFailed("pipe " + std::to_string(line.Number) + " got another number");
    }
  }
  // Each turbine's shaft from its side facing the generator.
  for (const int number : plant.GeneratorTurbines) {
    TApparatus& turbine = *placed.at(number);
    apparatus::TInOutlet start, end;
    turbine.GetShaftPoint(generator.GetRefPoint(), start);
    generator.GetShaftPoint(turbine.GetRefPoint(), end);
    user.Connect(pipe::ConnectionType::Shaft, turbine, {start.X, start.Y}, {}, generator, {end.X, end.Y});
  }

  for (const auto& a : plant.Apparatus) {
    if (!a.Values.empty()) user.EnterValues(*placed.at(a.Number), a.Values);
  }
  user.EnterValues(generator, {{"ETAGEN", plant.Etagen}});

  user.Choose(canvas::CanvasCmd::SwitchResults);
  for (const int number : {1, 2, 4, 5}) user.ShowResults(*placed.at(number));
  TPipe& liveSteam = PipeNumbered(user.Plant(), 3);
  user.ShowResults(liveSteam, true);
  user.ShowResults(liveSteam, false);

  // The legend and the turbines' and condenser's boxes moved off the
  // pipes they come up on, as a user tidies the scheme.
  resultview::TPipeLegend& legend = *user.Plant().PipeLegend();
  user.Drag(legend, legend.GetRefPoint() + POINT{20, 20}, {310, 0});
  // Each box gripped left of its middle, below the pipe it lies on and
  // off that pipe's number.
  const struct {
    int apparatus;
    POINT by;
  } moves[] = {{2, {0, -60}}, {4, {100, -60}}, {5, {150, 150}}};
  for (const auto& move : moves) {
    resultview::TShowApparatusResult& box = *placed.at(move.apparatus)->GetResultBox();
    user.Drag(box, box.GetRefPoint() + POINT{-30, 6}, move.by);
  }
}

void ShowBoilerHeatInput(TSchemeUser& user) {
  user.ChooseResults(ApparatusNumbered(user.Plant(), 1), {QStringLiteral("Heat input")});
}

}  // namespace corvane::scenario
