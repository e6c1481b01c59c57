// Copy, cut and paste of scheme objects through the program's clipboard:
// the shared selection the root document holds. Its objects are deep
// copies that belong to no document; a paste copies them once more into
// the target plant, gives them numbers free there and puts them where the
// user clicks, so the clipboard can be pasted again, into any plant.
#include <algorithm>
#include <utility>
#include <vector>

#include "frontend/apparatus/apparatus.h"
#include "frontend/apparatus/apparatus_array.h"
#include "frontend/canvas/canvas.h"
#include "frontend/gasturbine/compound_apparatus.h"
#include "frontend/pipe/pipe.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/legend.h"
#include "frontend/resultview/result_box.h"
#include "platform/outside/draw/polyline.h"
#include "platform/outside/draw/text.h"
#include "platform/outside/misc/geometry.h"

namespace corvane::canvas {

using apparatus::TApparatus;
using draw::POINT;
using draw::TRect;
using pipe::TPipe;

namespace {

namespace Kind = draw::ObjectKinds;

// The margin of the frame around pasted objects, world units.
constexpr int kPasteMargin = 10;

std::vector<draw::TMovableObject*> Members(const draw::TMOSet& set) {
  std::vector<draw::TMovableObject*> objects;
  draw::TMOSetIterator it(set);
  while (draw::TMovableObject* object = it++) objects.push_back(object);
  return objects;
}

gui::TRect World(const draw::TRect& r) { return {r.left, r.top, r.right, r.bottom}; }

bool InCompound(const ovista::TCirraDoc& object) {
  return dynamic_cast<const gasturbine::TCompoundedApparatus*>(object.Parent()) != nullptr;
}

// The first of 1, 2, 3, ... (or -1, -2, -3, ... going down) that neither
// `taken` nor another of `others` has.
template <class Taken>
int FreeNumber(bool downwards, const std::vector<int>& others, Taken taken) {
  const int step = downwards ? -1 : 1;
  for (int candidate = step;; candidate += step)
    if (std::find(others.begin(), others.end(), candidate) == others.end() && !taken(candidate)) return candidate;
}

// A pasted compound's parts take internal numbers above (below) every
// internal number of the target plant's other compounds, so two copies of
// one compound never share a part's number; its internal pipes stay on its
// own parts, found before the parts change their numbers.
void PasteCompoundParts(gasturbine::TCompoundedApparatus& compound, apparatus::TApparatusArray& apparatusArray,
                        pipe::TPipeArray& pipeArray, resultview::TPipeLegend* legend, draw::TSelection& selection,
                        draw::TDrawingStatus* status) {
  gasturbine::TStartNumbers next = compound.GetStartNumberComponents();
  const auto part = [&](int number) -> TApparatus* {
    for (unsigned i = 0; i < compound.GetNumApps(); ++i)
      if (compound.GetApparatus(i)->GetNumber() == number) return compound.GetApparatus(i);
    return nullptr;
  };
  std::vector<std::pair<TApparatus*, TApparatus*>> ends;
  for (unsigned i = 0; i < compound.GetNumPips(); ++i) {
    const TPipe* each = compound.GetPipe(i);
    ends.emplace_back(part(each->GetAppAtEntranceNr()), part(each->GetAppAtExitNr()));
  }
  for (unsigned i = 0; i < compound.GetNumApps(); ++i) {
    TApparatus* each = compound.GetApparatus(i);
    each->SetNumber(each->GetNumber() < 1 ? next.LowerApparatus-- : next.UpperApparatus++);
    each->LinkLegend(legend);
    apparatusArray.Add(each);
  }
  for (unsigned i = 0; i < compound.GetNumPips(); ++i) {
    TPipe* each = compound.GetPipe(i);
    const auto& [entrance, exit] = ends[i];
    each->SetEndNumbers(entrance ? entrance->GetNumber() : each->GetAppAtEntranceNr(),
                        exit ? exit->GetNumber() : each->GetAppAtExitNr());
    each->SetNumber(each->GetNumber() < 1 ? next.LowerPipe-- : next.UpperPipe++);
    each->LinkLegend(legend);
    each->LinkApparatus(apparatusArray);
    pipeArray.Add(each);
    for (resultview::TShowPipeResult* box : {each->GetInletResult(), each->GetOutletResult()})
      if (box) selection.Add(box, status);
  }
}

}  // namespace

void TCanvas::CopySelection(const draw::TSelection& source, draw::TSelection& destination) {
  destination.Copy(source);
  ovista::TCirraDoc* scheme = Plant->Scheme();
  for (draw::TMovableObject* object : Members(source.Objects())) {
    draw::TMovableObject* copy = nullptr;
    switch (object->ObjectKind()) {
      case Kind::Apparatus: {
        auto* original = dynamic_cast<TApparatus*>(object);
        if (InCompound(*original)) break;
        TApparatus* made = ApparatusByType(original->GetType(), {0, 0}, original->GetNumber());
        if (!made) break;
        made->Copy(*original);
        copy = made;
        break;
      }
      case Kind::Pipe: {
        auto* original = dynamic_cast<TPipe*>(object);
        if (InCompound(*original)) break;
        auto* made = new TPipe(scheme, apparatus::TInOutlet{}, original->GetNumber(), nullptr, nullptr,
                               original->GetType(), nullptr);
        made->Copy(*original);
        copy = made;
        break;
      }
      case Kind::CommentText:
        copy = new draw::TComplexCirraText(*dynamic_cast<draw::TComplexCirraText*>(object));
        break;
      case Kind::PolyLine:
      case Kind::PolyGon: {
        auto* original = dynamic_cast<draw::TPLine*>(object);
        draw::TPLine* made = object->ObjectKind() == Kind::PolyLine ? new draw::TPLine(scheme, {0, 0}, 0)
                                                                     : new draw::TPGon(scheme, {0, 0}, 0);
        made->Copy(*original);
        copy = made;
        break;
      }
      default:
        break;
    }
    if (!copy) continue;
    copy->SetParent(nullptr);
    // Copies belong to no document: the selection that holds them owns
    // them until a paste takes them into a plant.
    destination.Objects().Add(copy, 1);
  }
}

void TCanvas::CmCopy() {
  if (!Plant || !Shared) return;
  // The pipes take along the numbers of the apparatus at their ends: a
  // paste keeps a pipe only with both of them.
  for (draw::TMovableObject* object : Members(GetSelection().Objects())) {
    auto* each = dynamic_cast<TPipe*>(object);
    if (!each) continue;
    each->SetEndNumbers(each->GetAppAtEntrance() ? each->GetAppAtEntrance()->GetNumber() : 0,
                        each->GetAppAtExit() ? each->GetAppAtExit()->GetNumber() : 0);
  }
  // A new copy replaces what the clipboard held.
  Shared->Objects().Flush();
  CopySelection(GetSelection(), *Shared);
  CmEditCopy();
}

void TCanvas::CmCut() {
  CmCopy();
  CmEditDelete();
}

void TCanvas::CmPaste() {
  Display.PastePending = true;
  // The next press goes to the paste, wherever it falls.
  SetMode(draw::TDrawMode::Drawing);
  AfterMessage();
}

void TCanvas::CmCancel() {
  if (!Display.PastePending) return TPlantWindow::CmCancel();
  Display.PastePending = false;
  AfterMessage();
}

void TCanvas::CePaste(gui::TCommandEnabler& enabler) {
  enabler.Enable(Plant && Shared && !Shared->Objects().IsEmpty());
}

void TCanvas::PasteAt(const gui::TPoint& pixel) {
  draw::TSelection& selection = GetSelection();
  if (!selection.Objects().IsEmpty()) {
    InvalidateWorld(World(selection.Region()));
    DeselectAll();
  }
  apparatus::TApparatusArray& apparatusArray = Plant->Apparatus();
  pipe::TPipeArray& pipeArray = Plant->Pipes();
  resultview::TPipeLegend* legend = Plant->PipeLegend();
  draw::TMOSet& set = GetObjectSet();

  draw::TSelection insert(nullptr);
  CopySelection(*Shared, insert);
  std::vector<TApparatus*> apparatus;
  std::vector<TPipe*> pipes;
  std::vector<draw::TMovableObject*> others;
  std::vector<draw::TMovableObject*> kept;
  for (draw::TMovableObject* object : Members(insert.Objects())) {
    if (auto* a = dynamic_cast<TApparatus*>(object)) apparatus.push_back(a);
  }
  const auto copiedApparatus = [&](int number) {
    return std::any_of(apparatus.begin(), apparatus.end(), [number](const TApparatus* a) { return a->GetNumber() == number; });
  };
  for (draw::TMovableObject* object : Members(insert.Objects())) {
    auto* each = dynamic_cast<TPipe*>(object);
    // A pipe copied without one of its ends is not pasted: it goes with
    // the insert selection.
    if (each && !(copiedApparatus(each->GetAppAtEntranceNr()) && copiedApparatus(each->GetAppAtExitNr()))) continue;
    object->SetParent(Plant->Scheme());
    kept.push_back(object);
    if (each) {
      pipes.push_back(each);
    } else if (!dynamic_cast<TApparatus*>(object)) {
      others.push_back(object);
    }
  }

  std::vector<int> pasted;
  for (TApparatus* a : apparatus) {
    const int number = a->GetNumber();
    if (apparatusArray.NumberExists(number)) {
      std::vector<int> carried;
      for (const TApparatus* other : apparatus)
        if (other != a) carried.push_back(other->GetNumber());
      const int free = FreeNumber(apparatus::IsElectric(a->GetType()), carried,
                                  [&](int n) { return apparatusArray.NumberExists(n); });
      a->SetNumber(free);
      for (TPipe* each : pipes) each->UpdateApparatusNumbers(number, free);
    }
    a->LinkLegend(legend);
    apparatusArray.Add(a);
    selection.Add(a, &Display);
    if (resultview::TShowApparatusResult* box = a->GetResultBox()) selection.Add(box, &Display);
    a->RegistrateOn(set);
    pasted.push_back(a->GetNumber());
  }

  for (TPipe* each : pipes) {
    const int number = each->GetNumber();
    if (pipeArray.NumberExists(number)) {
      std::vector<int> carried;
      for (const TPipe* other : pipes)
        if (other != each) carried.push_back(other->GetNumber());
      const int free = FreeNumber(each->IsShaft(), carried, [&](int n) { return pipeArray.NumberExists(n); });
      each->SetNumber(free);
      for (const int a : pasted) apparatusArray.UpdatePipeNumbers(a, number, free);
    }
    each->LinkApparatus(apparatusArray);
    each->LinkLegend(legend);
    pipeArray.Add(each);
    selection.Add(each, &Display);
    if (pipe::TPipeNumber* label = each->GetNumberLabel()) selection.Add(label, &Display);
    for (resultview::TShowPipeResult* box : {each->GetInletResult(), each->GetOutletResult()})
      if (box) selection.Add(box, &Display);
    each->RegistrateOn(set);
  }

  for (draw::TMovableObject* object : others) {
    if (auto* text = dynamic_cast<draw::TComplexCirraText*>(object)) {
      if (Plant->Comments().NumberExists(text->GetNumber())) text->SetNumber(Plant->Comments().NewCommentNumber());
      Plant->Comments().Add(text);
    } else if (auto* line = dynamic_cast<draw::TPLine*>(object)) {
      if (Plant->PolyLines().NumberExists(line->GetNumber())) line->SetNumber(Plant->PolyLines().NewPolyLineNumber());
      Plant->PolyLines().Add(line);
    }
    selection.Add(object, &Display);
    object->RegistrateOn(set);
  }
  for (TApparatus* a : apparatus)
    if (auto* compound = dynamic_cast<gasturbine::TCompoundedApparatus*>(a))
      PasteCompoundParts(*compound, apparatusArray, pipeArray, legend, selection, &Display);
  // The pasted objects belong to the plant now.
  for (draw::TMovableObject* object : kept) insert.Objects().Detach(object, 0);

  // The frame: the shown parts of the pasted objects with a margin, on the
  // grid, its corner where the user clicked.
  TRect frame{0, 0, 0, 0};
  bool any = false;
  for (draw::TMovableObject* object : Members(selection.Objects())) {
    const auto* box = dynamic_cast<const resultview::TShowApparatusResult*>(object);
    if (box && !box->IsVisible()) continue;
    if (object->ObjectKind() == Kind::DrawnNumber && !Display.NumbersShown) continue;
    frame = any ? misc::UnionRect(frame, object->Region()) : object->Region();
    any = true;
  }
  const TRect margin = misc::IncreaseRect(frame, kPasteMargin);
  const gui::TRect snapped = Snap(gui::TRect{margin.left, margin.top, margin.right, margin.bottom});
  selection.SetRefPoint({snapped.left, snapped.top});
  selection.SetRegion(snapped.left, snapped.top, snapped.right, snapped.bottom);
  // Setting the reference point moves the frame with it.
  const gui::TPoint at = ScreenToWorld(pixel, true);
  const POINT offset{at.x - snapped.left, at.y - snapped.top};
  selection.SetRefPoint({at.x, at.y});

  // Parts that follow their owners move after them: boxes and labels only
  // when they are selected themselves.
  for (const int order : {1, 0, -1, -2}) {
    for (draw::TMovableObject* object : Members(selection.Objects())) {
      if (object->GetOrder() != order) continue;
      const bool part = dynamic_cast<resultview::TShowAResult*>(object) || dynamic_cast<pipe::TPipeNumber*>(object);
      if (part && !object->IsSelected()) continue;
      object->Move(offset);
    }
  }
  InvalidateWorld(World(selection.Region()));
  MarkModified();
}

}  // namespace corvane::canvas
