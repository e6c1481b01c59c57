// What the tools, the right click, the double click and the trash can do on
// the scheme of a plant.
#include <algorithm>
#include <array>
#include <cmath>

#include <QWidget>

#include "frontend/apparatus/apparatus.h"
#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/apparatus_dialog.h"
#include "frontend/apparatus/connection_roles.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/apparatus/module.h"
#include "frontend/canvas/canvas.h"
#include "frontend/document/new_description.h"
#include "frontend/gasturbine/compound_apparatus.h"
#include "platform/gui/codepage.h"
#include "platform/gui/interaction.h"
#include "platform/outside/misc/geometry.h"
#include "platform/pstream/opstream.h"
#include "frontend/pipe/pipe.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/pipe/pipe_dialog.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/legend.h"

namespace corvane::canvas {

using draw::POINT;
using draw::TRect;

namespace {

using apparatus::TApparatus;
using draw::TDrawMode;
using pipe::TPipe;
namespace Kind = draw::ObjectKinds;

// Connection tools by index: the connection type each draws.
constexpr std::array<int, ConnectionToolCount> ToolConnections{1, 2, 3, 4, 5, 7, 6, 8, 9, 10, 11};

TKindDialog& KindDialog() {
  static TKindDialog dialog;
  return dialog;
}

// A list of pipe numbers at least `rows` long, the rows without a pipe
// -8888.
std::vector<int> Padded(std::vector<int> numbers, std::size_t rows) {
  if (numbers.size() < rows) numbers.resize(rows, TCanvas::NoPipe);
  return numbers;
}

}  // namespace

void SetKindDialog(TKindDialog dialog) { KindDialog() = std::move(dialog); }

int DiagramTypeOfTool(int tool) {
  const apparatus::TKindRow* kind = apparatus::KindOfTool(tool);
  return kind ? kind->Type : 0;
}

bool ToolPlaces(int tool) {
  const int type = DiagramTypeOfTool(tool);
  const std::vector<int> built = apparatus::RegisteredDiagramTypes();
  return type && std::ranges::find(built, type) != built.end();
}

int ConnectionTypeOfTool(int tool) {
  return tool >= 0 && tool < ConnectionToolCount ? ToolConnections[static_cast<std::size_t>(tool)] : 0;
}

// ---- Placing ----------------------------------------------------------------

TApparatus* TCanvas::ApparatusByTool(int tool, draw::POINT point, int number) {
  const int type = DiagramTypeOfTool(tool);
  return type ? ApparatusByType(type, point, number) : nullptr;
}

TApparatus* TCanvas::ApparatusByType(int type, draw::POINT point, int number) {
  return apparatus::CreateApparatus(type, Plant ? Plant->Scheme() : nullptr, point, number);
}

bool TCanvas::ToolClick(const gui::TPoint& world) {
  draw::TToolPaletteGroup& palettes = GetPaletteGroup();
  const draw::POINT at{world.x, world.y};
  bool made = false;
  if (Plant) {
    switch (palettes.CurrentKind()) {
      case draw::PaletteKind::General:
        switch (palettes.SelectedTool()) {
          case GeneralTool::Comment: {
            auto* text = new draw::TComplexCirraText(Plant->Scheme(), QStringLiteral("Text"), at,
                                                     Plant->Comments().NewCommentNumber());
            SetPendingObject(text);
            Plant->Comments().Add(text);
            made = true;
            break;
          }
          case GeneralTool::Description:
            if (document::TSystemDescription2* description = Plant->SystemDescription()) {
              // It drops where the user clicked, as the tool's hint says.
              description->SetRefPoint(at);
              SetPendingObject(description);
              description->Show();
              InvalidateRegion(*description);
            }
            break;
          case GeneralTool::PolyLine:
          case GeneralTool::PolyGon: {
            const int number = Plant->PolyLines().NewPolyLineNumber();
            draw::TPLine* line = palettes.SelectedTool() == GeneralTool::PolyLine
                                     ? new draw::TPLine(Plant->Scheme(), at, number)
                                     : new draw::TPGon(Plant->Scheme(), at, number);
            // Drawn point by point until its double click.
            Display.IdleFlag = false;
            SetPendingObject(line);
            Plant->PolyLines().Add(line);
            made = true;
            break;
          }
          default:
            break;
        }
        break;
      case draw::PaletteKind::Apparatus:
        if (!ToolPlaces(palettes.SelectedTool())) {
          // Never a click that silently does nothing.
          gui::MessageBox(this, QString::fromLatin1(ToolNotBuiltText), QStringLiteral("Corvane message"),
                          gui::Box::Ok | gui::Box::IconInformation);
          break;
        }
        // The apparatus placed last is still selected when the next tool
        // is chosen: a click beside it places the next one all the same.
        if (draw::TMovableObject* selected = GetSelectedObject(); selected && selected->IsThatYou(at, &Display)) break;
        DeselectAll();
        made = NewApparatusAt(world);
        break;
      case draw::PaletteKind::Connections: {
        draw::TMovableObject* selected = GetSelectedObject();
        made = selected && selected->ObjectKind() == Kind::Apparatus && StartConnectionAt(world);
        break;
      }
      default:
        break;
    }
  }
  if (!made) {
    palettes.SelectDefault();
    SetMode(TDrawMode::Selecting);
  }
  return made;
}

bool TCanvas::NewApparatusAt(const gui::TPoint& point) {
  const int type = DiagramTypeOfTool(GetPaletteGroup().SelectedTool());
  apparatus::TApparatusArray& array = Plant->Apparatus();
  const int number = apparatus::IsElectric(type) ? array.NewGeneratorNumber() : array.NewApparatusNumber();
  TApparatus* made = ApparatusByTool(GetPaletteGroup().SelectedTool(), {point.x, point.y}, number);
  if (!made) return false;
  resultview::TPipeLegend* legend = Plant->PipeLegend();
  made->LinkLegend(legend);
  array.Add(made);
  SetPendingObject(made);
  if (auto* compound = dynamic_cast<gasturbine::TCompoundedApparatus*>(made)) {
    for (unsigned i = 0; i < compound->GetNumApps(); ++i) {
      compound->GetApparatus(i)->LinkLegend(legend);
      array.Add(compound->GetApparatus(i));
    }
    for (unsigned i = 0; i < compound->GetNumPips(); ++i) {
      compound->GetPipe(i)->LinkLegend(legend);
      Plant->Pipes().Add(compound->GetPipe(i));
    }
    // A compound is nothing until its model is chosen.
    OpenApparatusDialog(*made);
  }
  return true;
}

bool TCanvas::StartConnectionAt(const gui::TPoint& point) {
  auto* start = dynamic_cast<TApparatus*>(GetSelectedObject());
  return start && StartConnectionFrom(*start, point);
}

bool TCanvas::StartConnectionFrom(TApparatus& selected, const gui::TPoint& point) {
  TApparatus* start = &selected;
  const int type = ConnectionTypeOfTool(GetPaletteGroup().SelectedTool());
  if (!type) return false;
  const bool shaft = type == pipe::ConnectionType::Shaft;
  apparatus::TInOutlet from;
  const draw::POINT at{point.x, point.y};
  if (!(shaft ? start->GetShaftPoint(at, from) : start->GetOutlet(at, from, type))) return false;
  if (!shaft && StartRefused(*start, from)) return false;
  // A pipe from a compound's outlet leaves one of its parts.
  if (auto* compound = dynamic_cast<gasturbine::TCompoundedApparatus*>(start); compound && !shaft) {
    if (TApparatus* part = compound->ComponentWithOutlet(at)) start = part;
  }
  pipe::TPipeArray& pipes = Plant->Pipes();
  // Two shafts never share a point; pipes may leave one outlet together.
  if (shaft && pipes.PointUsed(from)) return false;
  int number = pipes.NewPipeNumber();
  if (shaft) {
    number = pipes.NewShaftNumber();
    from.Direction = static_cast<int>(misc::TOrthoAngle(from.Direction) + 180);
  }
  auto* made = new TPipe(Plant->Scheme(), from, number, &Display, start, type, Plant->PipeLegend());
  pipes.Add(made);
  SetPendingObject(made);
  return true;
}

// ---- Connections by hand ----------------------------------------------------

namespace {

// How near a press must come to a connection point to take it, in pixels
// of the screen whatever the zoom.
constexpr double PickPixels = 8;

// The apparatus's point of the kind nearest to `at`.
bool NearestPoint(TApparatus& app, POINT at, int type, bool ending, apparatus::TInOutlet& point) {
  if (type == pipe::ConnectionType::Shaft) return app.GetShaftPoint(at, point);
  return ending ? app.GetInlet(at, point, type) : app.GetOutlet(at, point, type);
}

// A compound's internal pipes are part of it, not connections of the plant.
bool Internal(const TPipe& pipe) { return dynamic_cast<TApparatus*>(pipe.Parent()) != nullptr; }

// The pipe of the plant that enters the apparatus at the point, or leaves
// it there when `leaving` counts too; none when the point is free.
const TPipe* PipeAtPoint(const pipe::TPipeArray& pipes, const TApparatus& app, POINT place, bool leaving,
                         const TPipe* except = nullptr) {
  for (const TPipe* each : pipes) {
    if (each == except || each->IsShaft() || Internal(*each)) continue;
    if (each->GetAppAtExit() == &app && each->Points().back() == place) return each;
    if (leaving && each->GetAppAtEntrance() == &app && each->Points().front() == place) return each;
  }
  return nullptr;
}

void RefuseConnection(gui::TWindow* owner, const QString& text) {
  gui::MessageBox(owner, text, QStringLiteral("Connection"), gui::Box::Ok | gui::Box::IconExclamation);
}

}  // namespace

TApparatus* TCanvas::NearConnectionPoint(const gui::TPoint& pixel, int type, bool ending,
                                         apparatus::TInOutlet& point) {
  const gui::TPoint w = ScreenToWorld(pixel, false);
  const POINT at{w.x, w.y};
  double best = PickPixels / std::max(GetScale(), 0.01f);
  TApparatus* found = nullptr;
  for (TApparatus* each : Plant->Apparatus()) {
    // Components of a compound apparatus are reached through it.
    apparatus::TInOutlet candidate;
    if (!GetObjectSet().HasMember(each) || !NearestPoint(*each, at, type, ending, candidate)) continue;
    const double distance = std::hypot(candidate.X - at.x, candidate.Y - at.y);
    if (distance <= best) {
      best = distance;
      found = each;
      point = candidate;
    }
  }
  return found;
}

// With a connection tool a press near a connection point starts there; a
// press on an apparatus away from its points selects it and moves nothing,
// and a second one starts at its point nearest the press. While a
// connection is drawn a press near an inlet, or on an apparatus, ends it
// there; anywhere else the press sets a corner.
bool TCanvas::ToolPress(const gui::TPoint& pixel) {
  if (Display.PastePending && Plant && Shared) {
    PasteAt(pixel);
    Display.PastePending = false;
    SetCursor(gui::TSystemCursor::Cross);
    SetMode(draw::TDrawMode::JustSelected);
    return true;
  }
  draw::TToolPaletteGroup& palettes = GetPaletteGroup();
  if (!Plant) return false;
  // With a text tool, a press on a text placed before takes that text, to
  // move or to open with a double click, rather than placing another on
  // it.
  if (palettes.CurrentKind() == draw::PaletteKind::General &&
      (palettes.SelectedTool() == GeneralTool::Comment || palettes.SelectedTool() == GeneralTool::Description)) {
    const gui::TPoint w = ScreenToWorld(pixel, false);
    draw::TMovableObject* hit = GetObjectSet().FindHit({w.x, w.y}, &Display);
    if (!hit || (hit->ObjectKind() != Kind::CommentText && hit->ObjectKind() != Kind::SystemDescription)) return false;
    if (!hit->IsSelected()) {
      DeselectAll();
      SelectObject(hit);
    }
    return true;
  }
  if (palettes.CurrentKind() != draw::PaletteKind::Connections) return false;
  if (auto* drawn = dynamic_cast<TPipe*>(GetPendingObject()); drawn && !Display.IdleFlag) {
    return FinishConnectionByHand(*drawn, pixel);
  }
  return StartConnectionByHand(pixel, ConnectionTypeOfTool(palettes.SelectedTool()));
}

bool TCanvas::StartRefused(TApparatus& start, const apparatus::TInOutlet& from) {
  const POINT place{from.X, from.Y};
  const QString point = apparatus::ConnectionPointText(start, apparatus::TPointEnd::Outlet, from.Code);
  if (const TPipe* entering = PipeAtPoint(Plant->Pipes(), start, place, false)) {
    RefuseConnection(this, QStringLiteral("%1\nPipe %2 enters the apparatus at this point, so no pipe can leave it "
                                          "here.\nStart the connection at a free outlet.")
                               .arg(point)
                               .arg(entering->GetNumber()));
    return true;
  }
  // The gas turbine gives its whole exhaust to one pipe; a split belongs in
  // a node after it.
  if (auto* compound = dynamic_cast<gasturbine::TCompoundedApparatus*>(&start)) {
    const TApparatus* part = compound->ComponentWithOutlet(place);
    for (const TPipe* each : Plant->Pipes()) {
      if (each->IsShaft() || Internal(*each) || each->GetAppAtEntrance() != (part ? part : &start)) continue;
      RefuseConnection(this, QStringLiteral("%1\nThe %2 has a single outlet, and pipe %3 leaves it already.\n"
                                            "To lead the flow to more apparatus, end that pipe in a node and "
                                            "split it there.")
                                 .arg(point, gui::FromWindows(start.GetName()))
                                 .arg(each->GetNumber()));
      return true;
    }
  }
  return false;
}

bool TCanvas::StartConnectionByHand(const gui::TPoint& pixel, int type) {
  apparatus::TInOutlet point;
  TApparatus* start = NearConnectionPoint(pixel, type, false, point);
  if (!start) {
    const gui::TPoint w = ScreenToWorld(pixel, false);
    auto* hit = dynamic_cast<TApparatus*>(GetObjectSet().FindHit({w.x, w.y}, &Display));
    if (!hit) return false;
    if (!hit->IsSelected()) {
      DeselectAll();
      SelectObject(hit);
      InvalidateRegion(*hit);
      WriteApparatusText(*hit);
      return true;
    }
    // Without a point for the tool the press is the tool's click that
    // makes nothing.
    if (!NearestPoint(*hit, {w.x, w.y}, type, false, point)) return false;
    start = hit;
  }
  DeselectAll();
  SelectObject(start);
  // A refused start keeps the tool for the next try.
  if (type != pipe::ConnectionType::Shaft && StartRefused(*start, point)) return true;
  // A shaft point in use refuses as the tool's click does.
  if (!StartConnectionAt({point.X, point.Y})) return false;
  draw::TMovableObject* made = GetPendingObject();
  AcceptPending();
  InvalidateRegion(*made);
  return true;
}

bool TCanvas::FinishConnectionByHand(TPipe& drawn, const gui::TPoint& pixel) {
  apparatus::TInOutlet point;
  TApparatus* end = NearConnectionPoint(pixel, drawn.GetType(), true, point);
  if (!end) {
    const gui::TPoint w = ScreenToWorld(pixel, false);
    end = dynamic_cast<TApparatus*>(GetObjectSet().FindHit({w.x, w.y}, &Display));
    // Elsewhere the press sets a corner.
    if (!end || !NearestPoint(*end, {w.x, w.y}, drawn.GetType(), true, point)) return false;
  }
  return FinishConnectionOn(drawn, *end, point);
}

bool TCanvas::FinishConnectionOn(TPipe& drawn, TApparatus& end, const apparatus::TInOutlet& point) {
  if (&end == drawn.GetAppAtEntrance()) {
    gui::MessageBox(this,
                    QStringLiteral("A connection cannot lead back into the apparatus it leaves.\n"
                                   "Click on an inlet of another apparatus to finish it."),
                    QStringLiteral("Connection"), gui::Box::Ok | gui::Box::IconExclamation);
    return true;
  }
  if (const TPipe* taken = drawn.IsShaft() ? nullptr : PipeAtPoint(Plant->Pipes(), end, {point.X, point.Y}, true, &drawn)) {
    RefuseConnection(this, QStringLiteral("%1\nPipe %2 is connected at this point already; a point takes one pipe.\n"
                                          "Click on a free inlet to finish the connection.")
                               .arg(apparatus::ConnectionPointText(end, apparatus::TPointEnd::Inlet, point.Code))
                               .arg(taken->GetNumber()));
    return true;
  }
  InvalidateRegion(drawn);
  if (!drawn.FinishOn(&end, {point.X, point.Y}, &Display)) return false;
  InvalidateRegion(drawn);
  SetPendingObject(nullptr);
  MarkModified();
  return true;
}

void TCanvas::MouseMoved(const gui::TPoint& p) {
  TPlantWindow::MouseMoved(p);
  QString point, tip;
  draw::TToolPaletteGroup& palettes = GetPaletteGroup();
  if (Plant && palettes.CurrentKind() == draw::PaletteKind::Connections) {
    // While a connection is drawn the press ends it on an inlet of its own
    // type; before, it starts on an outlet of the tool's.
    auto* drawn = dynamic_cast<TPipe*>(GetPendingObject());
    const bool ending = drawn && !Display.IdleFlag;
    const int type = ending ? drawn->GetType() : ConnectionTypeOfTool(palettes.SelectedTool());
    apparatus::TInOutlet at;
    if (TApparatus* app = type ? NearConnectionPoint(p, type, ending, at) : nullptr) {
      using apparatus::TPointEnd;
      const TPointEnd end = type == pipe::ConnectionType::Shaft ? TPointEnd::Shaft
                            : ending                            ? TPointEnd::Inlet
                                                                : TPointEnd::Outlet;
      tip = point = apparatus::ConnectionPointText(*app, end, at.Code);
    }
  } else if (Plant && palettes.CurrentKind() == draw::PaletteKind::General &&
             palettes.SelectedTool() == GeneralTool::Select) {
    // Turning has no menu item: the apparatus under the mouse tells how.
    const gui::TPoint w = ScreenToWorld(p, false);
    if (auto* app = dynamic_cast<TApparatus*>(GetObjectSet().FindHit({w.x, w.y}, &Display))) {
      const QString kept = TurnRule(*app);
      tip = apparatus::ApparatusCaption(*app) + QStringLiteral(": double click to give its data") +
            (kept.isEmpty() ? QStringLiteral(", right click to turn it by 90\u00b0") : QStringLiteral("; ") + kept);
    }
  }
  if (QWidget* widget = GetWidget(); widget && widget->toolTip() != tip) widget->setToolTip(tip);
  if (point == PointText) return;
  PointText = point;
  // Off a point the tool's hint comes back.
  WriteMessage(point.isEmpty() ? ShownHint : point);
}

// ---- Turning ----------------------------------------------------------------

QString TCanvas::TurnRule(const TApparatus& app) const {
  const apparatus::TKindRow* kind = apparatus::FindKind(app.GetType());
  if (kind && kind->FixedSymbol) return QStringLiteral("its symbol does not turn");
  if (Plant && Plant->Pipes().aPipeIsConnected(app.GetNumber()))
    return QStringLiteral("it turns only while no pipe is connected");
  return {};
}

// A connected symbol keeps its direction (its pipes would no longer meet
// its points), and a fixed one never turns: neither is turned at all, so
// the plant has nothing to hear.
bool TCanvas::MayTurn(const draw::TMovableObject& object) const {
  const auto* app = dynamic_cast<const TApparatus*>(&object);
  return !app || TurnRule(*app).isEmpty();
}

// The apparatus right clicked has turned itself (its Edit, while drawing
// or selecting) or was kept as it is; the status bar names it, and says
// why it was kept. The base tells the plant of a turn after.
void TCanvas::RotatingClick(const gui::TPoint&) {
  auto* app = dynamic_cast<TApparatus*>(GetSelectedObject());
  const TDrawMode mode = Display.GetMode();
  if (!app || !Plant || (mode != TDrawMode::Drawing && mode != TDrawMode::Selecting)) return;
  const QString kept = TurnRule(*app);
  if (kept.isEmpty()) {
    WriteApparatusText(*app);
    return;
  }
  // A fixed symbol turned in a file of an older release stands upright.
  const apparatus::TKindRow* kind = apparatus::FindKind(app->GetType());
  if (kind && kind->FixedSymbol && static_cast<int>(app->GetAngle()) != 0) {
    app->SetAngle(misc::TOrthoAngle(0));
    app->SetDirty();
    InvalidateRegion(*app);
    MarkModified();
  }
  WriteMessage(apparatus::ApparatusCaption(*app) + QStringLiteral(": ") + kept);
}

// ---- Double click -----------------------------------------------------------

int TCanvas::OpenApparatusDialog(TApparatus& app) {
  const apparatus::TKindRow* kind = apparatus::FindKind(app.GetType());
  apparatus::TApparatusArray& array = Plant->Apparatus();
  const bool withKind = kind && !kind->Dialog;
  if (!withKind) return apparatus::MakeApparatusDialog(this, &app, &array)->Execute();
  if (!KindDialog()) return 0;
  TKindDialogRequest request{this, &app, &array, kind->DialogTemplate, {}, {}, {}};
  if (kind->DialogTakesPipes) {
    for (const TPipe* each : Plant->Pipes()) {
      if (each->IsShaft()) continue;
      request.Pipes.push_back(each->GetNumber());
      if (each->GetAppAtExitNr() == app.GetNumber()) request.Inlets.push_back(each->GetNumber());
      if (each->GetAppAtEntranceNr() == app.GetNumber()) request.Outlets.push_back(each->GetNumber());
    }
    request.Pipes.push_back(NoPipe);
    request.Inlets = Padded(std::move(request.Inlets), ValveRows);
    request.Outlets = Padded(std::move(request.Outlets), ValveRows);
  }
  return KindDialog()(request);
}

int TCanvas::OpenPipeDialog(TPipe& pipe) {
  if (pipe.IsShaft()) {
    const int answer = pipe::TShaftDlg(this, "ShaftDlg", &pipe).Execute();
    Plant->Pipes().CopyShaftData(&pipe);
    return answer;
  }
  const int number = pipe.GetNumber();
  const int type = pipe.GetType();
  const pstream::COLORREF colour = pipe.GetBaseColor();
  const int answer = pipe::TPipeDlg(this, PipeDialogTemplate, &pipe, &Plant->Pipes(), &Plant->Apparatus()).Execute();
  if (pipe.GetNumber() != number || pipe.GetType() != type || pipe.GetBaseColor() != colour) {
    InvalidateRegion(pipe);
    pipe.NumberMovement();
    InvalidateRegion(pipe);
  }
  if (pipe.GetNumber() != number) Plant->Apparatus().UpdatePipeNumbers(number, pipe.GetNumber());
  if (pipe.GetType() != type) Plant->Pipes().UpdatePipeCodes(&pipe);
  return answer;
}

// The plant's apparatus and pipes in their saved form: what an apparatus
// dialog can change (a compound's dialog sizes its parts and their pipes).
std::vector<std::uint8_t> TCanvas::SavedParts() const {
  pstream::omemstream os;
  apparatus::writePtr(os, &Plant->Apparatus());
  pipe::writePtr(os, &Plant->Pipes());
  return os.bytes();
}

void TCanvas::EditApparatus(TApparatus& app) {
  const int number = app.GetNumber();
  const std::vector<std::uint8_t> before = SavedParts();
  const int answer = OpenApparatusDialog(app);
  if (app.GetNumber() != number) {
    InvalidateRegion(app);
    Plant->Pipes().UpdateApparatusNumbers(number, app.GetNumber());
  }
  WriteApparatusText(app);
  // OK on values as they were leaves the plant and its results as they are.
  if (answer != gui::IdOk || SavedParts() == before) return;
  app.SetDirty();
  MarkModified();
}

void TCanvas::EditPipe(TPipe& pipe) {
  const int answer = OpenPipeDialog(pipe);
  WritePipeText(pipe);
  if (answer != gui::IdOk) return;
  pipe.SetDirty();
  MarkModified();
}

void TCanvas::EditText(draw::TMovableObject& text) {
  bool edited = false;
  if (auto* description = dynamic_cast<document::TSystemDescription2*>(&text)) {
    edited = document::TSystemDescrDlg(this, description).Execute() == gui::IdOk;
    if (description->NoVisibleChars()) {
      description->SetText(QString::fromLatin1(document::NewDescriptionText));
      description->Hide();
    }
  } else if (auto* comment = dynamic_cast<draw::TComplexCirraText*>(&text)) {
    edited = comment->Activate(this, comment->GetRefPoint(), &Display);
    if (comment->NoVisibleChars()) {
      DeselectObject(comment);
      comment->DeRegistrateFrom(GetObjectSet());
      DeleteObject(comment);
      MarkModified();
      return;
    }
  }
  // The text may have grown or shrunk: what it covered is drawn again.
  Invalidate();
  if (edited) MarkModified();
}

void TCanvas::ObjectDoubleClicked(const gui::TPoint& p) {
  draw::TMovableObject* selected = GetSelectedObject();
  if (!selected || !Plant) return;
  const TDrawMode mode = Display.GetMode();
  // A text opens its dialog also while its tool is chosen (a press on it
  // took it rather than placing another).
  if ((mode == TDrawMode::Selecting || mode == TDrawMode::Drawing) &&
      (selected->ObjectKind() == Kind::CommentText || selected->ObjectKind() == Kind::SystemDescription)) {
    EditText(*selected);
    return;
  }
  if (mode == TDrawMode::Selecting) {
    // A component or an internal pipe stands for its compound apparatus.
    if (auto* compound = dynamic_cast<gasturbine::TCompoundedApparatus*>(selected->Parent())) {
      if (dynamic_cast<TApparatus*>(selected) || dynamic_cast<TPipe*>(selected)) {
        DeselectAll();
        SelectObject(compound);
        selected = compound;
      }
    }
    TPipe* pipe = dynamic_cast<TPipe*>(selected);
    if (auto* label = dynamic_cast<pipe::TPipeNumber*>(selected)) pipe = label->GetPipe();
    if (auto* app = dynamic_cast<TApparatus*>(selected)) {
      EditApparatus(*app);
    } else if (pipe) {
      EditPipe(*pipe);
    }
  }
  if ((mode == TDrawMode::Selecting || mode == TDrawMode::JustSelected) && Display.ResultsShown) {
    // Boxes and the legend open their own dialogs, as any drawn object.
    if (selected->ObjectKind() == Kind::PipeResultBox || selected->ObjectKind() == Kind::ApparatusResultBox) {
      draw::TDrawContext3::ObjectDoubleClicked(p);
      ResultBoxesChanged();
    } else if (selected->ObjectKind() == Kind::PipeLegend) {
      draw::TDrawContext3::ObjectDoubleClicked(p);
      RemeasureLegend();
      Invalidate();
    }
  }
}

void TCanvas::ResultBoxesChanged() {
  std::vector<resultview::TShowAResult*> boxes;
  for (TApparatus* app : Plant->Apparatus()) {
    if (app->GetResultBox()) boxes.push_back(app->GetResultBox());
  }
  for (TPipe* each : Plant->Pipes()) {
    for (resultview::TShowAResult* box : {static_cast<resultview::TShowAResult*>(each->GetInletResult()),
                                          static_cast<resultview::TShowAResult*>(each->GetOutletResult())}) {
      if (box) boxes.push_back(box);
    }
  }
  for (resultview::TShowAResult* box : boxes) box->DeregistrateResults();
  for (resultview::TShowAResult* box : boxes) {
    if (box->IsVisible()) box->RegistrateResults();
  }
  RemeasureLegend();
}

// ---- Trash can --------------------------------------------------------------

void TCanvas::DeleteObject(draw::TMovableObject* object) {
  draw::TMOSet& set = GetObjectSet();
  switch (Plant ? object->ObjectKind() : 0) {
    case Kind::Apparatus: {
      auto* app = dynamic_cast<TApparatus*>(object);
      resultview::TShowApparatusResult* box = app->GetResultBox();
      if (Display.ResultsShown && box && box->IsVisible()) {
        InvalidateRegion(*box);
        box->DeregistrateResults();
        RemeasureLegend();
      }
      DeletePipesAt(app->GetNumber());
      if (auto* compound = dynamic_cast<gasturbine::TCompoundedApparatus*>(app)) {
        for (unsigned i = 0; i < compound->GetNumApps(); ++i) {
          Plant->Apparatus().DeleteApparatusObject(compound->GetApparatus(i)->GetNumber());
        }
        for (int i = compound->GetNumPips() - 1; i >= 0; --i) DeleteObject(compound->GetPipe(i));
      }
      Plant->Apparatus().DeleteApparatusObject(app->GetNumber());
      // The status bar no longer names it as selected.
      ClearMessage();
      break;
    }
    case Kind::PipeResultBox:
    case Kind::ApparatusResultBox: {
      // A box is never deleted: it only hides.
      auto* box = dynamic_cast<resultview::TShowAResult*>(object);
      box->RegistrateOn(set);
      box->Hide();
      if (Plant->PipeLegend() && Plant->PipeLegend()->Changed) RemeasureLegend();
      break;
    }
    case Kind::PipeLegend:
      object->RegistrateOn(set);
      dynamic_cast<resultview::TPipeLegend*>(object)->Hide();
      UpdateMenu();
      break;
    case Kind::Pipe: {
      auto* each = dynamic_cast<TPipe*>(object);
      bool shown = false;
      if (Display.ResultsShown) {
        for (resultview::TShowPipeResult* box : {each->GetInletResult(), each->GetOutletResult()}) {
          if (!box || !box->IsVisible()) continue;
          InvalidateRegion(*box);
          box->DeregistrateResults();
          shown = true;
        }
        if (shown) RemeasureLegend();
      }
      Plant->Pipes().DeletePipe(each);
      ClearMessage();
      break;
    }
    case Kind::DrawnNumber:
      // A number label stands for its pipe and stays with it.
      object->RegistrateOn(set);
      SelectObject(object);
      break;
    case Kind::SystemDescription:
      object->RegistrateOn(set);
      dynamic_cast<document::TSystemDescription2*>(object)->Hide();
      break;
    case Kind::CommentText:
      Plant->Comments().Detach(dynamic_cast<draw::TComplexCirraText*>(object), true);
      break;
    case Kind::PolyLine:
    case Kind::PolyGon:
      Plant->PolyLines().Detach(dynamic_cast<draw::TPLine*>(object), true);
      break;
    default:
      break;
  }
  GetTrashCan().Close();
}

void TCanvas::DeletePipesAt(int apparatusNumber) {
  TRect dirty{0, 0, 0, 0};
  bool any = false;
  auto add = [&](const TRect& r) {
    dirty = any ? misc::UnionRect(dirty, r) : r;
    any = true;
  };
  pipe::TPipeArray& pipes = Plant->Pipes();
  bool restart = true;
  while (restart) {
    restart = false;
    for (TPipe* each : pipes) {
      if (!each || each->IsSelected()) continue;
      if (each->GetAppAtEntranceNr() != apparatusNumber && each->GetAppAtExitNr() != apparatusNumber) continue;
      add(each->Region());
      if (Display.ResultsShown) {
        for (resultview::TShowPipeResult* box : {each->GetInletResult(), each->GetOutletResult()}) {
          if (!box) continue;
          add(box->Region());
          if (box->IsVisible()) box->DeregistrateResults();
        }
      }
      each->DeRegistrateFrom(GetObjectSet());
      if (pipe::TPipeNumber* label = each->GetNumberLabel(); label && label->IsSelected()) {
        label->DeRegistrateFrom(GetObjectSet());
        DeselectObject(label);
      }
      pipes.DeletePipe(each);
      restart = true;
      break;
    }
  }
  if (any) InvalidateWorld({dirty.left, dirty.top, dirty.right, dirty.bottom});
}

}  // namespace corvane::canvas
