#include "tests/scenario/scheme_user.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "frontend/app/commands.h"
#include "frontend/app/program_seams.h"
#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/dialog_templates.h"
#include "platform/outside/draw/polyline.h"
#include "platform/outside/draw/tool_palette.h"
#include "platform/gui/dialog.h"
#include "platform/gui/bars.h"
#include "platform/gui/frame.h"
#include "platform/gui/testing/user_input.h"
#include "platform/outside/ovista/window_views.h"
#include "frontend/media/component_list_dialog.h"
#include "frontend/pipe/pipe_dialog.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/module.h"
#include "frontend/resultview/pipe_box.h"

namespace corvane::scenario {

namespace fs = std::filesystem;
using canvas::GeneralTool::Result;
using canvas::GeneralTool::Select;
using gui::testing::Middle;
using gui::testing::UserClick;

namespace {

QString Q(const fs::path& file) { return QString::fromStdString(file.string()); }

std::string Where(POINT p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// The edit clicked into, its text selected and typed over with the value.
void TypeOver(QLineEdit& edit, double value) {
  if (!edit.hasFocus()) UserClick(edit, Middle(edit));
  QWindow* window = gui::testing::TopLevel(edit);
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  for (const QChar c : QString::number(value, 'g', 12)) QTest::keyClick(window, c.toLatin1());
}

// Tab pressed until the control has the focus, from a control of its
// window that has it; false when Tab does not reach it.
bool TabTo(QWidget& control) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus || focus->window() != control.window()) return false;
  for (int step = 0; step < 40 && !control.hasFocus(); ++step)
    QTest::keyClick(gui::testing::TopLevel(control), Qt::Key_Tab);
  return control.hasFocus();
}

// Return pressed in the dialog: its default button takes it.
void PressReturn(gui::TDialog& owner) {
  if (QWidget* focus = QApplication::focusWidget(); focus && owner.GetWidget() && focus->window() == owner.GetWidget())
    QTest::keyClick(gui::testing::TopLevel(*focus), Qt::Key_Return);
}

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
  app::SetProgramSeams(*App);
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
  auto* main = qobject_cast<QMainWindow*>(App->GetFrame()->GetWidget());
  if (!main || !gui::testing::UserChooseMenuItem(*main->menuBar(), *item)) {
    throw TStepFailed("menu item " + item->text().toStdString() + " (" + std::to_string(command) +
                      ") cannot be chosen");
  }
  QApplication::processEvents();
}

void TSchemeUser::NewPlant() {
  Choose(app::Cmd::FileNew);
  ShowScheme();
}

void TSchemeUser::ShowScheme() {
  // Offscreen no window manager lays the frames out: the main window and
  // the scheme get the size a wide screen would give them, the scheme
  // beside the palettes. (The scheme's width places the pipe legend: the
  // bundled plant file depends on it.)
  auto* main = qobject_cast<QMainWindow*>(App->GetFrame()->GetWidget());
  if (main) {
    main->showNormal();
    main->resize(1500, 1000);
  }
  QApplication::processEvents();
  if (gui::TWindow* frame = Canvas().Parent(); frame && frame->GetWidget()) {
    frame->GetWidget()->showNormal();
    frame->GetWidget()->setGeometry(0, 0, 1200, 860);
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

void TSchemeUser::ActivateScheme() {
  auto* frame = qobject_cast<QMdiSubWindow*>(Canvas().Parent() ? Canvas().Parent()->GetWidget() : nullptr);
  if (!frame) throw TStepFailed("the scheme has no frame");
  if (frame->mdiArea() && frame->mdiArea()->activeSubWindow() == frame) return;
  // Brought to the front with a click into a part of its left edge that
  // shows, as after a run whose listing and messages came up over it.
  QWidget& canvas = *Canvas().GetWidget();
  for (int y = canvas.height() - 8; y > 0; y -= 20) {
    const QPoint p(4, y);
    if (canvas.window()->childAt(canvas.mapTo(canvas.window(), p)) != &canvas) continue;
    UserClick(canvas, p);
    break;
  }
  QApplication::processEvents();
  if (frame->mdiArea() && frame->mdiArea()->activeSubWindow() != frame) {
    throw TStepFailed("the scheme's window did not come to the front");
  }
}

void TSchemeUser::ClickPalette(int kind, int tool) {
  ActivateScheme();
  // A person does not click the tool that is chosen already.
  const draw::TToolPaletteGroup& group = Canvas().GetPaletteGroup();
  if (group.CurrentKind() == kind && group.SelectedTool() == tool) return;
  for (draw::TToolPalette* palette : group.Palettes()) {
    if (palette->GetKind() != kind) continue;
    QToolButton* button = palette->Gadgets().at(static_cast<std::size_t>(tool))->GetButton();
    if (!button || !button->isVisible()) throw TStepFailed("the palette's button " + std::to_string(tool) + " is not shown");
    UserClick(*button, Middle(*button));
    return;
  }
  throw TStepFailed("no palette of kind " + std::to_string(kind));
}

void TSchemeUser::SelectTool() { ClickPalette(draw::PaletteKind::General, Select); }

QPoint TSchemeUser::Pixel(POINT world) const {
  const gui::TPoint p = Canvas().WorldToScreen(gui::TPoint{world.x, world.y});
  return {p.x, p.y};
}

void TSchemeUser::Click(POINT world) {
  ActivateScheme();
  UserClick(*Canvas().GetWidget(), Pixel(world));
}

void TSchemeUser::SelectObjects(const std::vector<draw::TMovableObject*>& objects) {
  SelectTool();
  ActivateScheme();
  Qt::KeyboardModifiers keys = Qt::NoModifier;
  for (draw::TMovableObject* object : objects) {
    POINT at = object->GetRefPoint();
    if (auto* each = dynamic_cast<TPipe*>(object)) {
      const std::vector<POINT>& points = each->Points();
      if (points.size() < 2) throw TStepFailed("pipe " + std::to_string(each->GetNumber()) + " has no leg");
      at = {(points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2};
    }
    UserClick(*Canvas().GetWidget(), Pixel(at), Qt::LeftButton, keys);
    if (!object->IsSelected()) throw TStepFailed("the object at " + Where(at) + " is not selected");
    keys = Qt::ShiftModifier;
  }
}

void TSchemeUser::DoubleClick(POINT world) {
  ActivateScheme();
  gui::testing::UserDoubleClick(*Canvas().GetWidget(), Pixel(world));
}

void TSchemeUser::Drag(draw::TMovableObject& object, POINT grip, POINT by) {
  const POINT before = object.GetRefPoint();
  ActivateScheme();
  gui::testing::UserDrag(*Canvas().GetWidget(), Pixel(grip),
                         {Pixel(grip + POINT{by.x / 2, by.y / 2}), Pixel(grip + by)});
  if (object.GetRefPoint() != before + by) {
    throw TStepFailed("the object at " + Where(before) + " did not move by " + Where(by) + " from " + Where(grip) +
                      " (now at " + Where(object.GetRefPoint()) + ")");
  }
}

void TSchemeUser::WillAnswer(int button) { Script.Answer(button); }

TApparatus& TSchemeUser::Place(int type, POINT at) {
  TApparatus* made = UseTool(ToolFor(type, canvas::ApparatusToolCount, canvas::DiagramTypeOfTool), at);
  if (!made || made->GetType() != type) {
    throw TStepFailed("no apparatus of type " + std::to_string(type) + " at " + Where(at));
  }
  return *made;
}

TApparatus* TSchemeUser::UseTool(int tool, POINT at) {
  ClickPalette(draw::PaletteKind::Apparatus, tool);
  Click(at);
  TApparatus* made = nullptr;
  for (TApparatus* each : Plant().Apparatus()) {
    if (each->GetRefPoint() == at) made = each;
  }
  if (!Practised) SelectTool();
  return made;
}

draw::TPLine& TSchemeUser::DrawPolyLine(const std::vector<POINT>& points) {
  const std::size_t before = Plant().PolyLines().Elements().size();
  ClickPalette(draw::PaletteKind::General, canvas::GeneralTool::PolyLine);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) Click(points[i]);
  DoubleClick(points.back());
  SelectTool();
  const std::vector<draw::TPLine*>& lines = Plant().PolyLines().Elements();
  if (lines.size() != before + 1 || lines.back()->Points().size() != points.size())
    throw TStepFailed("no polyline through " + std::to_string(points.size()) + " points");
  return *lines.back();
}

void TSchemeUser::ChooseTool(int tool) { ClickPalette(draw::PaletteKind::Apparatus, tool); }

void TSchemeUser::ChooseConnectionTool(int type) {
  ClickPalette(draw::PaletteKind::Connections,
               ToolFor(type, static_cast<int>(canvas::ConnectionToolCount), canvas::ConnectionTypeOfTool));
}

void TSchemeUser::RightClickAt(POINT world, QPoint off) {
  ActivateScheme();
  UserClick(*Canvas().GetWidget(), Pixel(world) + off, Qt::RightButton);
}

QString TSchemeUser::StatusText() const {
  return App->GetFrame() && App->GetFrame()->GetStatusBar() ? App->GetFrame()->GetStatusBar()->GetMessageText()
                                                            : QString();
}

TPipe& TSchemeUser::Connect(int type, TApparatus& from, POINT outlet, const std::vector<POINT>& corners, TApparatus& to,
                            POINT inlet) {
  pipe::TPipeArray& pipes = Plant().Pipes();
  const int before = pipes.GetItemsInContainer();
  ChooseConnectionTool(type);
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
  if (!Practised || !done) SelectTool();
  if (!done) {
    throw TStepFailed("no connection from " + Where(outlet) + " of apparatus " + std::to_string(from.GetNumber()) +
                      " to " + Where(inlet) + " of apparatus " + std::to_string(to.GetNumber()) + drawn + ")");
  }
  return *made;
}

void TSchemeUser::EditInDialog(TApparatus& apparatus, const std::function<void(gui::TDialog& dialog)>& work) {
  bool opened = false;
  const gui::TModalHook old = gui::SetModalHook([&](QDialog& dialog) {
    auto* owner = dynamic_cast<gui::TDialog*>(gui::TWindow::FromWidget(&dialog));
    if (!owner) return dialog.reject();
    opened = true;
    work(*owner);
    // A dialog its work left open is cancelled, so that the step ends.
    if (dialog.isVisible()) dialog.reject();
  });
  SelectTool();
  DoubleClick(apparatus.GetRefPoint());
  gui::SetModalHook(old);
  SelectTool();
  if (!opened) throw TStepFailed("no dialog opened for apparatus " + std::to_string(apparatus.GetNumber()));
}

void TSchemeUser::EnterValues(TApparatus& apparatus, const std::vector<std::pair<const char*, double>>& values) {
  EnterPages(apparatus, {}, {{0, values}});
}

void TSchemeUser::EnterPages(TApparatus& apparatus, const QString& kind, const std::vector<TPage>& pages) {
  namespace Id = apparatus::ApparatusDlgIds;
  std::string missing;
  EditInDialog(apparatus, [&](gui::TDialog& owner) {
    if (!kind.isEmpty()) {
      auto* kinds = qobject_cast<QComboBox*>(owner.Item(Id::TypeCombo));
      if (kinds) {
        kinds->setFocus();
        for (int step = 0; step < kinds->count() && kinds->currentText() != kind; ++step) {
          QTest::keyClick(kinds, Qt::Key_Down);
        }
      }
      if (!kinds || kinds->currentText() != kind) missing += " " + kind.toStdString();
    }
    for (const TPage& page : pages) {
      if (page.Button != 0) {
        QWidget* button = owner.Item(page.Button);
        if (!button || !button->isVisible() || !button->isEnabled()) {
          missing += " page " + std::to_string(page.Button);
          continue;
        }
        UserClick(*button, Middle(*button));
      }
      for (const auto& [slot, value] : page.Values) {
        QLineEdit* edit = nullptr;
        for (int row = 0; row < Id::BigRows && !edit; ++row) {
          QWidget* label = owner.Item(Id::Label + row);
          if (label && label->isVisible() && label->property("text").toString() == slot) {
            edit = qobject_cast<QLineEdit*>(owner.Item(Id::Edit + row));
          }
        }
        if (!edit) {
          missing += std::string(" ") + slot;
          continue;
        }
        if (Practised) TabTo(*edit);
        TypeOver(*edit, value);
      }
    }
    if (Practised) PressReturn(owner);
    if (QWidget* ok = owner.Item(gui::IdOk); ok && ok->isVisible()) UserClick(*ok, Middle(*ok));
  });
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
  SelectTool();
  DoubleClick({(points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2});
  gui::SetModalHook(old);
  SelectTool();
  if (!opened) throw TStepFailed("no dialog opened for pipe " + std::to_string(pipe.GetNumber()));
  if (!failed.empty()) throw TStepFailed("pipe " + std::to_string(pipe.GetNumber()) + ": " + failed);
}

void TSchemeUser::EnterValveValues(TApparatus& valve, double pressureLoss, int flowPipe, double massFlow,
                                   int relativeTo) {
  namespace V = apparatus::ValveDlgIds;
  EditInDialog(valve, [&](gui::TDialog& owner) {
    const auto type = [&](int id, double value) {
      auto* edit = qobject_cast<QLineEdit*>(owner.Item(id));
      if (!edit) throw TStepFailed("the valve's dialog has no edit " + std::to_string(id));
      TypeOver(*edit, value);
    };
    const auto press = [&](int id) {
      if (QWidget* button = owner.Item(id)) UserClick(*button, Middle(*button));
    };
    type(V::FlowPipe, flowPipe);
    type(V::Flow, massFlow);
    type(V::PressureLoss, pressureLoss);
    press(relativeTo > 0 ? V::Relative : V::Absolute);
    if (relativeTo > 0) type(V::RelativePipe, relativeTo);
    press(V::MassFlow);
    press(gui::IdOk);
  });
}

void TypeInto(QWidget& dialog, int id, double value) {
  auto* edit = Item<QLineEdit>(dialog, id);
  TabTo(*edit);
  TypeOver(*edit, value);
}

void Press(QWidget& dialog, int id) {
  auto* button = Item<QPushButton>(dialog, id);
  UserClick(*button, Middle(*button));
}

void ChooseInList(QWidget& dialog, int id, const QString& entry) {
  auto* list = Item<QComboBox>(dialog, id);
  // The focus a person gives the list with Tab or else with a click; the
  // arrow keys then step through it without opening it.
  if (!TabTo(*list)) {
    list->setFocus();
    ++gui::testing::UserClicks();
  }
  for (int step = 0; step < list->count() && list->currentText() != entry; ++step) QTest::keyClick(list, Qt::Key_Down);
  if (list->currentText() != entry)
    throw TStepFailed("the list \"" + list->currentText().toStdString() + "\" offers no " + entry.toStdString());
}

void PickInList(QWidget& dialog, int id, const QString& entry) {
  auto* list = Item<QComboBox>(dialog, id);
  const int row = list->findText(entry);
  if (row < 0) throw TStepFailed("the list offers no " + entry.toStdString());
  QTest::mouseClick(list, Qt::LeftButton, {}, list->rect().center());
  QAbstractItemView* lines = list->view();
  if (!lines->isVisible()) throw TStepFailed("the list did not open");
  const QModelIndex line = list->model()->index(row, list->modelColumn());
  lines->scrollTo(line);
  // The open list takes no click until the pointer has left the spot of
  // the click that opened it (or a double click's time has passed), as the
  // release of that click must not pick a line. The hand moves to the line,
  // to a point of it off that spot, and clicks once the list marks the line
  // under the pointer.
  const QRect rect = lines->visualRect(line);
  const QPoint opened = list->mapToGlobal(list->rect().center());
  QPoint at = rect.center();
  for (const QPoint p : {rect.center(), QPoint(rect.left() + 2, rect.center().y()),
                         QPoint(rect.right() - 2, rect.center().y())}) {
    if ((lines->viewport()->mapToGlobal(p) - opened).manhattanLength() <= 9) continue;
    at = p;
    break;
  }
  QWidget* popup = lines->window();
  QTest::mouseMove(popup->windowHandle(), lines->viewport()->mapTo(popup, at));
  if (!QTest::qWaitFor([&] { return lines->currentIndex() == line; }))
    throw TStepFailed("the open list did not mark " + entry.toStdString() + " under the pointer");
  QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, at);
  if (!QTest::qWaitFor([&] { return !lines->isVisible(); })) throw TStepFailed("the list stayed open after the click");
  if (list->currentText() != entry) throw TStepFailed("the click picked " + list->currentText().toStdString());
}

void ChooseMedium(QDialog& pipeDialog, const QString& kind) {
  ChooseInList(pipeDialog, pipe::PipeDlgIds::MediumKind, kind);
}

namespace {

// The line of the species (its name is the text before a tab).
void DoubleClickLine(QListWidget* list, const QString& species) {
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->text().section(QLatin1Char('\t'), 0, 0) != species) continue;
    list->scrollToItem(list->item(row));
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    return;
  }
  throw TStepFailed("no line " + species.toStdString());
}

}  // namespace

void EnterComposition(QWidget& editor, const std::vector<std::pair<QString, QString>>& shares) {
  namespace Ids = media::CompositionIds;
  for (const auto& [species, percent] : shares) DoubleClickLine(Item<QListWidget>(editor, Ids::Species), species);
  for (const auto& [species, percent] : shares) {
    DoubleClickLine(Item<QListWidget>(editor, Ids::List), species);
    QLineEdit* box = nullptr;
    for (int k = 0; k < media::TComponentListDlg::kEditCount && !box; ++k)
      if (Item<QLineEdit>(editor, Ids::FirstEdit + k)->isEnabled()) box = Item<QLineEdit>(editor, Ids::FirstEdit + k);
    if (!box) throw TStepFailed("no percentage box beside " + species.toStdString());
    box->selectAll();
    QTest::keyClicks(box, percent);
  }
}

void ChooseStandardComposition(QDialog& editor, const QString& name) {
  ChooseInList(editor, media::CompositionIds::Standards, name);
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
      if (QWidget* button = owner->Item(id); button && button->isEnabled()) UserClick(*button, Middle(*button));
    };
    // An item clicked in its list, alone selected.
    auto pick = [](QListWidget& list, QListWidgetItem& item) {
      list.scrollToItem(&item);
      UserClick(*list.viewport(), list.visualItemRect(&item).center());
    };
    if (available && selected) {
      if (selected->count() > 0) {
        pick(*selected, *selected->item(0));
        QTest::keyClick(gui::testing::TopLevel(*selected), Qt::Key_A, Qt::ControlModifier);
        press(Id::Remove);
      }
      for (const QString& description : descriptions) {
        const QList<QListWidgetItem*> found = available->findItems(description, Qt::MatchExactly);
        if (found.isEmpty()) {
          missing += " " + description.toStdString();
          continue;
        }
        pick(*available, *found.front());
        press(Id::Add);
      }
    }
    if (QWidget* ok = owner ? owner->Item(gui::IdOk) : nullptr) {
      UserClick(*ok, Middle(*ok));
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

void ShowBoilerHeatInput(TSchemeUser& user) {
  user.ChooseResults(ApparatusNumbered(user.Plant(), 1), {QStringLiteral("Heat input")});
}

}  // namespace corvane::scenario
