#include "frontend/canvas/canvas.h"

#include <QCursor>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "frontend/apparatus/apparatus.h"
#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/gasturbine/compound_apparatus.h"
#include "platform/outside/draw/module.h"
#include "platform/gui/client_dc.h"
#include "platform/gui/frame.h"
#include "platform/gui/interaction.h"
#include "platform/gui/picture.h"
#include "platform/outside/misc/geometry.h"
#include "platform/outside/ovista/window_views.h"
#include "frontend/pipe/pipe.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/legend.h"
#include "platform/outside/stilo/stilo.h"

namespace corvane::canvas {

using draw::POINT;
using draw::TRect;

namespace {

using draw::ObjectKinds::Apparatus;
using draw::ObjectKinds::ApparatusResultBox;
using draw::ObjectKinds::DrawnNumber;
using draw::ObjectKinds::Pipe;
using draw::ObjectKinds::PipeLegend;
using draw::ObjectKinds::PipeResultBox;
using draw::TDrawMode;

// The message that asks the document tree for the program's clipboard of
// scheme objects, and the direction it goes: up to the root.
constexpr int SharedSelectionMessage = 0x400A;
constexpr unsigned ToRoot = 32;

// Cursors of the Draw library.
constexpr int TextCursor = 12421;
constexpr int PolyLineCursor = 12422;
constexpr int ZoomCursor = 12424;
constexpr int PolyGonCursor = 12428;
constexpr int ContinueCursor = 12430;

gui::TRect Union(const TRect& a, const TRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

gui::TRect Screen(const TRect& r) { return {r.left, r.top, r.right, r.bottom}; }

bool Overlap(const gui::TRect& a, const gui::TRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the window or a frame around it is minimised.
bool Minimised(const gui::TWindow& window) {
  for (const QWidget* w = window.GetWidget(); w; w = w->parentWidget()) {
    if (w->isMinimized()) return true;
  }
  return false;
}

std::vector<draw::TMovableObject*> Members(const draw::TMOSet& set) {
  std::vector<draw::TMovableObject*> objects;
  draw::TMOSetIterator it(set);
  while (draw::TMovableObject* object = it++) objects.push_back(object);
  return objects;
}

}  // namespace

void RegisterSchemeWindow(bool on) {
  if (!on) {
    document::TCanvasDoc2::SetWindowFactory({});
    return;
  }
  document::TCanvasDoc2::SetWindowFactory(&OpenDiagramWindow<TCanvas, document::TCanvasDoc2>);
}

int TCanvas::SearchKind = 1;
int TCanvas::SearchNumber = 0;

const gui::TResponseTable TCanvas::ResponseTable{
    &TPlantWindow::ResponseTable,
    {gui::OnCommand(CanvasCmd::SwitchResults, &TCanvas::CmSwitchSchemeResults),
     gui::OnEnable(CanvasCmd::SwitchResults, &TCanvas::CeNotMinimised),
     gui::OnCommand(CanvasCmd::Shift, &TCanvas::CmShift),
     gui::OnEnable(CanvasCmd::Shift, &TCanvas::CeAlways),
     // Cut and Copy are enabled by the base while something is selected.
     gui::OnCommand(CanvasCmd::Cut, &TCanvas::CmCut),
     gui::OnCommand(CanvasCmd::Copy, &TCanvas::CmCopy),
     gui::OnCommand(CanvasCmd::Paste, &TCanvas::CmPaste),
     gui::OnEnable(CanvasCmd::Paste, &TCanvas::CePaste),
     gui::OnCommand(CanvasCmd::Find, &TCanvas::CmFind),
     gui::OnEnable(CanvasCmd::Find, &TCanvas::CeAlways),
     gui::OnCommand(CanvasCmd::RepeatFind, &TCanvas::CmRepeatFind),
     gui::OnEnable(CanvasCmd::RepeatFind, &TCanvas::CeRepeatFind)}};

// ---- Construction -----------------------------------------------------------

// A new window starts selecting, whatever the document's window did last.
TCanvas::TCanvas(ovista::TMainDoc* doc, const ovista::TCreateViewInfo& info) : TPlantWindow(doc, info) {
  auto* scheme = dynamic_cast<document::TCanvasDoc2*>(doc);
  if (scheme) {
    const document::TCanvasStatus& saved = scheme->Status();
    Display.FlagB = saved.FlagB;
    Display.FlagA = saved.FlagA;
    Display.ConnectionPointsShown = saved.ConnectionPointsShown;
    Display.NumbersShown = saved.NumbersShown;
    Display.ResultsShown = saved.ResultsShown;
    scheme->SetWindowFlags(&Display);
  }
  Shared = reinterpret_cast<draw::TSelection*>(doc->Message(SharedSelectionMessage, 0, ToRoot));

  AddPaletteGlyphs(GetModule());
  auto& palettes = GetPaletteGroup();
  std::vector<int> general(GeneralTool::Count);
  std::vector<int> apparatusTools(ApparatusToolCount);
  std::vector<int> connections(ConnectionToolCount);
  for (int i = 0; i < GeneralTool::Count; ++i) general[i] = PaletteGlyph::General + i;
  for (int i = 0; i < ApparatusToolCount; ++i) apparatusTools[i] = PaletteGlyph::Apparatus + i;
  for (int i = 0; i < ConnectionToolCount; ++i) connections[i] = PaletteGlyph::Connections + i;
  palettes.AddPalette(std::make_unique<draw::TToolPalette>(draw::PaletteKind::General, general));
  palettes.AddPalette(std::make_unique<draw::TToolPalette>(draw::PaletteKind::Apparatus, apparatusTools, 3));
  palettes.AddPalette(std::make_unique<draw::TToolPalette>(draw::PaletteKind::Connections, connections));

  if (!Plant || !scheme) return;
  // Stored input that did not fit an apparatus is shown at every opening
  // of the scheme until the user corrects it.
  for (apparatus::TApparatus* each : Plant->Apparatus()) {
    // A compound's parts take the values the compound gives them (a dummy
    // source's flow is negative), never the user's: only a misplaced slot
    // of theirs is told.
    if (gasturbine::CompoundOf(*each)) each->StoredValueProblems.clear();
    if (!each->CompatibilityProblem && each->StoredValueProblems.empty()) continue;
    QString caption;
    if (apparatus::IsGenerator(each->GetType())) {
      caption = QStringLiteral("Generator no. %1").arg(-each->GetNumber());
    } else if (apparatus::IsElectric(each->GetType())) {
      caption = QStringLiteral("Electromotor no. %1").arg(-each->GetNumber());
    } else {
      caption = QStringLiteral("Apparatus no. %1").arg(each->GetNumber());
    }
    QString text = QStringLiteral("Compatability problems....\nCheck input of this apparatus");
    if (!each->StoredValueProblems.empty()) {
      QStringList keys;
      for (const std::string& key : each->StoredValueProblems) keys << QString::fromStdString(key);
      text += QStringLiteral(":\n") + keys.join(QStringLiteral(", "));
    }
    gui::MessageBox(this, text, caption, gui::Box::Ok | gui::Box::IconExclamation);
  }
}

TCanvas::~TCanvas() {
  // The document may have gone first (its file closed): then nothing keeps
  // the flags.
  if (auto* scheme = dynamic_cast<document::TCanvasDoc2*>(RootView().GetDocument())) {
    document::TCanvasStatus& saved = scheme->Status();
    saved.NumbersShown = Display.NumbersShown;
    saved.FlagB = Display.FlagB;
    saved.ResultsShown = Display.ResultsShown;
    saved.FlagA = Display.FlagA;
    saved.ConnectionPointsShown = Display.ConnectionPointsShown;
    scheme->SetWindowFlags(nullptr);
  }
}

namespace {
// Members of a compound apparatus are drawn by it, not registered alone.
bool InCompound(const ovista::TCirraDoc& object) {
  return dynamic_cast<const gasturbine::TCompoundedApparatus*>(object.Parent()) != nullptr;
}
}  // namespace

void TCanvas::SetupWindow() {
  draw::TDrawContext3::SetupWindow();
  if (Plant) {
    draw::TMOSet& set = GetObjectSet();
    if (auto* description = Plant->SystemDescription()) description->RegistrateOn(set);
    resultview::TPipeLegend* legend = Plant->PipeLegend();
    if (legend) legend->RegistrateOn(set);
    for (draw::TComplexCirraText* text : Plant->Comments().Elements()) text->RegistrateOn(set);
    for (apparatus::TApparatus* each : Plant->Apparatus()) {
      if (!InCompound(*each)) each->RegistrateOn(set);
    }
    for (pipe::TPipe* each : Plant->Pipes()) {
      if (!InCompound(*each)) each->RegistrateOn(set);
    }
    for (draw::TPLine* line : Plant->PolyLines().Elements()) line->RegistrateOn(set);
    // The window takes its frame's size only after its set-up: until then
    // the area it is made in tells its width.
    const int width = std::max(GetClientRect().right, Parent() ? Parent()->GetClientRect().right : 0);
    if (legend && legend->GetRefPoint() == POINT{0, 0}) legend->SetRefPoint({width - 170, 50});
  }
  UpdateMenu();
}

void TCanvas::CmShift() {
  int dx = 0;
  int dy = 0;
  stilo::TShiftDlg dialog(this, "ShiftDialog", dx, dy);
  if (dialog.Execute() == gui::IdOk && (dx != 0 || dy != 0) && Plant) {
    Plant->Shift(dx, dy);
    MarkModified();
  }
  Invalidate();
}

void TCanvas::CeNotMinimised(gui::TCommandEnabler& enabler) { enabler.Enable(!Minimised(*this)); }

void TCanvas::CeRepeatFind(gui::TCommandEnabler& enabler) { enabler.Enable(SearchNumber != 0); }

// ---- Search -----------------------------------------------------------------

void TCanvas::CmFind() {
  stilo::TSearchDialog dialog(this, "SearchDialog", SearchKind, SearchNumber);
  if (dialog.Execute() == gui::IdOk) Search();
}

void TCanvas::CmRepeatFind() { Search(); }

void TCanvas::Search() {
  if (!Plant) return;
  draw::TMovableObject* found = nullptr;
  POINT target;
  if (SearchKind != 0) {
    for (apparatus::TApparatus* each : Plant->Apparatus()) {
      if (each->GetNumber() != SearchNumber) continue;
      found = each;
      target = each->GetRefPoint();
      break;
    }
  } else {
    for (pipe::TPipe* each : Plant->Pipes()) {
      if (each->GetNumber() != SearchNumber) continue;
      found = each;
      target = each->GetNumberLabel() ? each->GetNumberLabel()->GetRefPoint() : each->GetRefPoint();
      break;
    }
  }
  if (!found) {
    gui::MessageBox(this,
                    SearchKind != 0 ? QStringLiteral("Specified apparatus not found!")
                                    : QStringLiteral("Specified pipe not found!"),
                    QStringLiteral("Corvane message"), gui::Box::Ok);
    return;
  }
  found->SetPenColor(gui::TColor::LtGreen);
  if (!Overlap(Screen(found->Region()), VisibleRectangle())) CmZoomExtents();
  InvalidateRegion(*found);
  if (QWidget* widget = GetWidget()) {
    const gui::TPoint pixel = WorldToScreen(gui::TPoint{target.x, target.y});
    QCursor::setPos(widget->mapToGlobal(QPoint(pixel.x, pixel.y)));
  }
}

// ---- Status texts -----------------------------------------------------------

void TCanvas::WriteApparatusText(const apparatus::TApparatus& apparatus) {
  const QString name = QString::fromStdString(apparatus.GetName());
  if (apparatus::IsGenerator(apparatus.GetType())) {
    WriteMessage(QStringLiteral("Generator %1 selected, type %2").arg(-apparatus.GetNumber()).arg(name));
  } else if (apparatus::IsElectric(apparatus.GetType())) {
    WriteMessage(QStringLiteral("Motor %1 selected, type %2").arg(-apparatus.GetNumber()).arg(name));
  } else {
    WriteMessage(QStringLiteral("Apparatus %1 selected, type %2").arg(apparatus.GetNumber()).arg(name));
  }
}

void TCanvas::WriteSelectionText() {
  draw::TMovableObject* selected = GetSelectedObject();
  pipe::TPipe* pipe = dynamic_cast<pipe::TPipe*>(selected);
  if (auto* label = dynamic_cast<pipe::TPipeNumber*>(selected)) pipe = label->GetPipe();
  if (const auto* app = dynamic_cast<const apparatus::TApparatus*>(selected)) {
    WriteApparatusText(*app);
  } else if (pipe) {
    WritePipeText(*pipe);
  } else {
    ClearMessage();
  }
}

void TCanvas::WritePipeText(const pipe::TPipe& pipe) {
  const int number = pipe.IsShaft() ? -pipe.GetNumber() : pipe.GetNumber();
  WriteMessage(QStringLiteral("Connection %1 selected, type %2")
                   .arg(number)
                   .arg(QString::fromStdString(pipe.TypeString())));
}

// ---- Tools: cursor, hint and mode -------------------------------------------

// A hint is written when it changes or its tool is chosen again, so that
// the text of an object just selected stays until then.
void TCanvas::WriteHint(const QString& hint) {
  if (hint == ShownHint && !GetPaletteGroup().ToolChanged) return;
  ShownHint = hint;
  WriteMessage(hint);
}

void TCanvas::SetToolLook(const QString& hint, gui::TSystemCursor cursor) {
  WriteHint(hint);
  SetCursor(cursor);
}

void TCanvas::SetToolLook(const QString& hint, const gui::TModule& module, const gui::TResId& cursor) {
  WriteHint(hint);
  SetCursor(module, cursor);
}

void TCanvas::AfterMessage() {
  if (!GetWidget() || Minimised(*this)) return;
  draw::TToolPaletteGroup& palettes = GetPaletteGroup();
  // An object left finished by its own last click is placed.
  if (GetPendingObject() && Display.IdleFlag) SetPendingObject(nullptr);
  const TDrawMode mode = Display.GetMode();
  auto enter = [this, mode](TDrawMode wanted) {
    if (mode != wanted) SetMode(wanted);
  };
  const gui::TModule& draw = draw::DrawModule();
  // The points a connection starts and ends at show while its tool is
  // chosen.
  const bool connecting = palettes.CurrentKind() == draw::PaletteKind::Connections;
  if (Display.ConnectionToolChosen != connecting) {
    Display.ConnectionToolChosen = connecting;
    Invalidate();
  }
  if (Display.PastePending) {
    WriteHint(QStringLiteral("Click left button to paste clipboard copy ....."));
  } else if (palettes.CurrentKind() == draw::PaletteKind::Connections) {
    enter(TDrawMode::Drawing);
    if (Display.IdleFlag) {
      SetToolLook(QStringLiteral("Position mouse on apparatus outlet and click left button to set first point of "
                                 "connection ....."),
                  gui::TSystemCursor::Cross);
    } else {
      SetToolLook(QStringLiteral("Position mouse and click left button to continue or click on apparatus inlet to "
                                 "finish ....."),
                  draw, ContinueCursor);
    }
  } else if (palettes.CurrentKind() == draw::PaletteKind::Apparatus) {
    enter(TDrawMode::Drawing);
    if (ToolPlaces(palettes.SelectedTool())) {
      SetToolLook(QStringLiteral("Position mouse and click left button to draw apparatus ....."),
                  gui::TSystemCursor::Cross);
    } else {
      SetToolLook(QString::fromLatin1(ToolNotBuiltText), gui::TSystemCursor::Arrow);
    }
  } else if (palettes.CurrentKind() == draw::PaletteKind::General) {
    switch (palettes.SelectedTool()) {
      case GeneralTool::Select: {
        if (mode == TDrawMode::Drawing && !Display.IdleFlag) {
          // The object left unfinished goes as if into the trash can.
          DiscardUnfinished();
          Display.IdleFlag = true;
        }
        // A selection just made, a band being spanned and a drag under way
        // stay until the mouse is let go.
        const TDrawMode now = Display.GetMode();
        const bool keep = (now == TDrawMode::JustSelected || now == TDrawMode::GetArea || now == TDrawMode::Moving) &&
                          !palettes.ToolChanged;
        if (!keep) enter(TDrawMode::Selecting);
        SetToolLook(QString(), gui::TSystemCursor::Cross);
        break;
      }
      case GeneralTool::Zoom:
        if (mode != TDrawMode::ZoomingIn) enter(TDrawMode::StartZoom);
        SetToolLook(QStringLiteral("Press left mouse button to start zoom in ....."), draw, ZoomCursor);
        break;
      case GeneralTool::Comment:
        enter(TDrawMode::Drawing);
        SetToolLook(QStringLiteral("Position mouse and click left button to draw text ....."), draw, TextCursor);
        break;
      case GeneralTool::Description:
        enter(TDrawMode::Drawing);
        SetToolLook(QStringLiteral("Click left button to drop description ....."), gui::TSystemCursor::Cross);
        break;
      case GeneralTool::PolyLine:
      case GeneralTool::PolyGon: {
        enter(TDrawMode::Drawing);
        const bool line = palettes.SelectedTool() == GeneralTool::PolyLine;
        if (Display.IdleFlag) {
          SetToolLook(QStringLiteral("Position mouse and click left button to set first point of %1 .....")
                          .arg(line ? QStringLiteral("polyline") : QStringLiteral("polygon")),
                      draw, line ? PolyLineCursor : PolyGonCursor);
        } else {
          SetToolLook(QStringLiteral("Position mouse and click left button to continue or double click to finish ....."),
                      draw, ContinueCursor);
        }
        break;
      }
      case GeneralTool::Result:
        enter(TDrawMode::JustSelected);
        if (!Display.ResultsShown) CmSwitchResults();
        SetToolLook(QStringLiteral("Click left button on object to display or hide calculation results ....."),
                    GetModule(), ResultsCursor);
        break;
    }
  }
  palettes.ToolChanged = 0;
}

// ---- Clicks -----------------------------------------------------------------

void TCanvas::ObjectClicked(const gui::TPoint& p) {
  draw::TMovableObject* selected = GetSelectedObject();
  if (!selected) {
    ClearMessage();
    return;
  }
  draw::TToolPaletteGroup& palettes = GetPaletteGroup();
  const bool resultTool =
      palettes.CurrentKind() == draw::PaletteKind::General && palettes.SelectedTool() == GeneralTool::Result;
  const unsigned keys = KeysOfLastClick();
  // The status bar names what is selected now, results shown or not: a
  // text left from the last selection would name another apparatus beside
  // the dialog a double click opens.
  if (auto* app = dynamic_cast<apparatus::TApparatus*>(selected)) {
    if (Display.ResultsShown && resultTool && app->GetResultBox()) {
      app->ToggleResult();
      DeselectIfNoShift(keys);
      resultview::TShowApparatusResult* box = app->GetResultBox();
      PlaceShownBox(*box, app->Region());
      SelectObject(box);
      InvalidateWorld(Union(app->Region(), box->Region()));
      SetMode(TDrawMode::JustSelected);
      RemeasureLegend();
    }
    WriteApparatusText(*app);
    return;
  }
  pipe::TPipe* pipe = dynamic_cast<pipe::TPipe*>(selected);
  if (auto* label = dynamic_cast<pipe::TPipeNumber*>(selected)) pipe = label->GetPipe();
  if (!pipe) {
    ClearMessage();
    return;
  }
  if (Display.ResultsShown && resultTool && selected->ObjectKind() == Pipe && pipe->IsShaft()) {
    // The message stays instead of the shaft's text.
    gui::MessageBeep(gui::Box::IconExclamation);
    WriteMessage(QStringLiteral("Shaft results cannot be displayed"));
    return;
  }
  if (Display.ResultsShown && resultTool && selected->ObjectKind() == Pipe) {
    DeselectIfNoShift(keys);
    resultview::TShowPipeResult* box = nullptr;
    if (InCompound(*pipe)) {
      pipe->ToggleInletResult();
      box = pipe->GetInletResult();
    } else {
      const gui::TPoint w = ScreenToWorld(p, false);
      box = pipe->ToggleResult({w.x, w.y}) ? pipe->GetInletResult() : pipe->GetOutletResult();
    }
    if (box) {
      // The connector starts at the pipe end the box describes.
      const POINT end = box->Connection().GetRefPoint();
      PlaceShownBox(*box, {end.x, end.y, end.x, end.y});
      SelectObject(box);
      InvalidateRegion(*box);
    }
    SetMode(TDrawMode::JustSelected);
  }
  WritePipeText(*pipe);
}

void TCanvas::ResultToolCheck() {
  draw::TMovableObject* selected = GetSelectedObject();
  if (!selected) return;
  const int kind = selected->ObjectKind();
  draw::TToolPaletteGroup& palettes = GetPaletteGroup();
  if ((kind == Apparatus || kind == Pipe) && palettes.CurrentKind() == draw::PaletteKind::General &&
      palettes.SelectedTool() == GeneralTool::Result) {
    SetMode(TDrawMode::Selecting);
  }
}

// ---- Legend -----------------------------------------------------------------

void TCanvas::RemeasureLegend() {
  resultview::TPipeLegend* legend = Plant ? Plant->PipeLegend() : nullptr;
  if (!legend || !GetWidget()) return;
  const TRect before = legend->Region();
  {
    gui::TClientDC dc(*this);
    Display.DrawFlag = false;
    Display.Painting = false;
    legend->Draw(dc, GetScale(), Origin(), &Display);
    Display.Painting = true;
    Display.DrawFlag = true;
  }
  InvalidateWorld(Union(before, legend->Region()));
  legend->Changed = false;
}

// ---- Extents and select all -------------------------------------------------

gui::TRect TCanvas::Extents() const {
  TRect extent{0, 0, 0, 0};
  for (draw::TMovableObject* object : Members(const_cast<TCanvas*>(this)->GetObjectSet())) {
    bool counts = false;
    switch (object->ObjectKind()) {
      case draw::ObjectKinds::SystemDescription: {
        // A hidden description is not drawn: its place in the corner would
        // leave a blank beside the scheme, on the screen and on the page.
        const auto* description = dynamic_cast<const document::TSystemDescription2*>(object);
        counts = !description || description->IsVisible();
        break;
      }
      case draw::ObjectKinds::CommentText:
      case Apparatus:
      case Pipe:
      case draw::ObjectKinds::PolyLine:
      case draw::ObjectKinds::PolyGon:
        counts = true;
        break;
      case PipeResultBox:
      case ApparatusResultBox:
        counts = Display.ResultsShown && dynamic_cast<const resultview::TShowAResult*>(object)->IsVisible();
        break;
      case PipeLegend:
        counts = Display.ResultsShown && dynamic_cast<const resultview::TLegend*>(object)->IsVisible();
        break;
      default:
        break;
    }
    if (counts) extent = misc::UnionRect(extent, object->Region());
  }
  return Screen(extent);
}

void TCanvas::ShowWhole() {
  // Boxes and legends size themselves to their texts as they are drawn:
  // drawn once unseen, so that their places are those the screen shows.
  gui::TMetaFileDC unseen;
  DrawDiagram(unseen, 1.0f, {0, 0});
  gui::TRect all = Extents();
  if (all.right <= all.left || all.bottom <= all.top) return;
  // A rim of blank round the drawing, so that no box or legend lies on the
  // window's edge; the world's origin stays in sight, where the drawing
  // starts.
  constexpr int kRim = 10;
  all = {std::min(0, all.left - kRim), std::min(0, all.top - kRim), all.right + kRim, all.bottom + kRim};
  const auto shown = [this](const gui::TRect& r) {
    const gui::TRect view = VisibleRectangle();
    return r.left >= view.left && r.top >= view.top && r.right <= view.right && r.bottom <= view.bottom;
  };
  auto* frame = dynamic_cast<gui::TChildFrame*>(Parent());
  auto* client = frame ? dynamic_cast<gui::TMDIClient*>(frame->Parent()) : nullptr;
  if (client && frame->GetWidget() && !frame->IsMaximized() && !shown(all)) {
    const gui::TRect pixels = WorldToScreen(all);
    const gui::TRect now = GetClientRect();
    QWidget& outer = *frame->GetWidget();
    outer.resize(outer.size() + QSize(std::max(0, pixels.right - now.right), std::max(0, pixels.bottom - now.bottom)));
    client->KeepInside(outer);
  }
  if (!shown(all)) {
    // Zoomed out only: a small drawing keeps its scale.
    const float scale = GetScale();
    if (ZoomRectangle(all) && GetScale() > scale) {
      SetScale(scale);
      ScrollTo({static_cast<int>(std::lround(all.left * scale)), static_cast<int>(std::lround(all.top * scale))});
    }
    ZoomChanged();
  }
  WholeAtScale = GetScale();
}

void TCanvas::Paint(gui::TDC& dc, bool erase, const gui::TRect& rect) {
  TPlantWindow::Paint(dc, erase, rect);
  const void* results = Plant ? Plant->Results() : nullptr;
  if (results == DrawnResults) return;
  DrawnResults = results;
  // Once this paint is over: the window changes no size while it paints.
  if (WholeAtScale > 0 && GetScale() == WholeAtScale && GetWidget())
    QTimer::singleShot(0, GetWidget(), [this, alive = AliveToken()] {
      if (alive.lock()) ShowWhole();
    });
}

void TCanvas::CmEditSelectAll() {
  draw::TDrawContext3::CmEditSelectAll();
  document::TSystemDescription2* description = Plant ? Plant->SystemDescription() : nullptr;
  if (description && !description->IsVisible()) DeselectObject(description);
}

void TCanvas::CeEditSelectAll(gui::TCommandEnabler& enabler) {
  const document::TSystemDescription2* description = Plant ? Plant->SystemDescription() : nullptr;
  const int needed = description && !description->IsVisible() ? 3 : 2;
  enabler.Enable(GetObjectSet().GetItemsInContainer() >= needed);
}

// ---- Moving -----------------------------------------------------------------

void TCanvas::MoveSelection(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  const POINT offset{dx, dy};
  const POINT back{-dx, -dy};
  TRect dirty{0, 0, 0, 0};
  bool any = false;
  auto add = [&](const TRect& r) {
    dirty = any ? misc::UnionRect(dirty, r) : r;
    any = true;
  };
  draw::TSelection& selection = GetSelection();
  if (!Plant) return;
  for (apparatus::TApparatus* app : Plant->Apparatus()) {
    if (!app->IsSelected()) continue;
    add(app->Region());
    if (resultview::TShowApparatusResult* box = app->GetResultBox()) {
      if (!box->IsSelected()) add(box->Region());
      add(misc::UnionRect(box->Region(), misc::OffsetRect(box->Region(), back)));
    }
    selection.SetRegion();
  }
  auto endBox = [&](resultview::TShowPipeResult* box, bool moved) {
    if (!box || box->IsSelected() || !Display.ResultsShown) return;
    add(box->Region());
    if (moved) add(misc::OffsetRect(box->Region(), back));
  };
  auto selectedApparatus = [&](int number) {
    apparatus::TApparatus* app = nullptr;
    return Plant->Apparatus().GetApparatus(number, app) && app->IsSelected();
  };
  for (pipe::TPipe* each : Plant->Pipes()) {
    const bool entrance = selectedApparatus(each->GetAppAtEntranceNr());
    const bool exit = selectedApparatus(each->GetAppAtExitNr());
    if (each->IsSelected()) {
      // The pipe went with the selection; an end at an apparatus that
      // stayed goes back onto it.
      if (!entrance || !exit) {
        add(each->Region());
        if (!entrance) each->MoveBegin(back);
        if (!exit) each->MoveEnd(back);
        each->NumberMovement();
        add(each->Region());
      }
      if (entrance) endBox(each->GetInletResult(), true);
      if (exit) endBox(each->GetOutletResult(), true);
    } else {
      pipe::TPipeNumber* label = each->GetNumberLabel();
      if (label && label->LabelMoved) {
        each->NumberMovement();
        add(label->Region());
        label->LabelMoved = false;
      }
      if (!entrance && !exit) continue;
      add(each->Region());
      if (entrance) each->MoveBegin(offset);
      if (exit) each->MoveEnd(offset);
      each->NumberMovement();
      add(each->Region());
      if (entrance) endBox(each->GetInletResult(), false);
      if (exit) endBox(each->GetOutletResult(), false);
    }
    selection.SetRegion();
  }
  if (any) InvalidateWorld(Screen(dirty));
}

}  // namespace corvane::canvas
