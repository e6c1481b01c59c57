// The result boxes the scheme shows on its own: the one a click with the
// result tool shows, and every box at once when Show Results finds none
// of a calculated plant shown. Each goes beside its item, clear of what
// the sheet draws (box_places.h).
#include <algorithm>
#include <vector>

#include "frontend/apparatus/apparatus.h"
#include "frontend/apparatus/apparatus_array.h"
#include "frontend/canvas/box_places.h"
#include "frontend/canvas/canvas.h"
#include "frontend/pipe/pipe.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/legend.h"
#include "platform/gui/picture.h"

namespace corvane::canvas {

namespace {

draw::TRect WorldRect(const gui::TRect& r) { return {r.left, r.top, r.right, r.bottom}; }

draw::TRect AtPoint(draw::POINT p) { return {p.x, p.y, p.x, p.y}; }

// The boxes of a list of boxes to place (a type the window keeps to itself).
template <class List>
std::vector<const draw::TMovableObject*> BoxesOf(const List& boxes) {
  std::vector<const draw::TMovableObject*> objects;
  for (const auto& each : boxes) objects.push_back(each.Box);
  return objects;
}

// The box sized to the texts it shows, drawn at scale 1 without painting.
void MeasureBox(resultview::TShowAResult& box) {
  gui::TMetaFileDC dc;
  resultview::TCanvasStatus measuring;
  measuring.Painting = false;
  box.Draw(dc, 1.0f, {0, 0}, &measuring);
}

}  // namespace

bool TCanvas::ShowsScheme() const {
  return Plant && static_cast<const ovista::TMainDoc*>(Plant->Scheme()) == &GetMainDoc();
}

bool TCanvas::AnyBoxShown() const {
  for (const apparatus::TApparatus* app : Plant->Apparatus()) {
    if (app->GetResultBox() && app->GetResultBox()->IsVisible()) return true;
  }
  for (const pipe::TPipe* each : Plant->Pipes()) {
    for (const resultview::TShowPipeResult* box : {each->GetInletResult(), each->GetOutletResult()}) {
      if (box && box->IsVisible()) return true;
    }
  }
  return false;
}

TSheet TCanvas::SheetAround(const std::vector<const draw::TMovableObject*>& leftOut) {
  TSheet sheet;
  sheet.InView = WorldRect(VisibleRectangle());
  auto leftAside = [&](const draw::TMovableObject* object) {
    return std::find(leftOut.begin(), leftOut.end(), object) != leftOut.end();
  };
  draw::TMOSetIterator it(GetObjectSet());
  while (draw::TMovableObject* object = it++) {
    switch (object->ObjectKind()) {
      case draw::ObjectKinds::Apparatus:
      case draw::ObjectKinds::CommentText:
        sheet.Taken.push_back(object->Region());
        break;
      case draw::ObjectKinds::DrawnNumber:
        if (Display.NumbersShown) sheet.Taken.push_back(object->Region());
        break;
      case draw::ObjectKinds::SystemDescription:
        if (dynamic_cast<document::TSystemDescription2*>(object)->IsVisible()) sheet.Taken.push_back(object->Region());
        break;
      case draw::ObjectKinds::PipeLegend:
        if (dynamic_cast<resultview::TLegend*>(object)->IsVisible() && !leftAside(object))
          sheet.Taken.push_back(object->Region());
        break;
      case draw::ObjectKinds::PipeResultBox:
      case draw::ObjectKinds::ApparatusResultBox: {
        const auto* box = dynamic_cast<resultview::TShowAResult*>(object);
        if (box->IsVisible() && !leftAside(box)) sheet.Taken.push_back(box->Frame());
        break;
      }
      case draw::ObjectKinds::Pipe: {
        const std::vector<draw::POINT>& points = dynamic_cast<pipe::TPipe*>(object)->Points();
        for (std::size_t i = 1; i < points.size(); ++i) sheet.Legs.push_back({points[i - 1], points[i]});
        break;
      }
      default:
        break;
    }
  }
  return sheet;
}

void TCanvas::PlaceBoxes(std::vector<TBoxToPlace> boxes) {
  for (const TBoxToPlace& each : boxes) MeasureBox(*each.Box);
  while (!boxes.empty()) {
    resultview::TShowAResult& box = *boxes.front().Box;
    const TSheet sheet = SheetAround(BoxesOf(boxes));
    const draw::TRect frame = box.Frame();
    // A place that is clear already, the user's or the program's, stays.
    if (!IsClear(sheet, frame)) {
      const draw::POINT r = box.GetRefPoint();
      box.SetRefPoint(PlaceBeside(sheet, boxes.front().Item, r.x - frame.left, r.y - frame.top));
    }
    boxes.erase(boxes.begin());
  }
}

void TCanvas::CmSwitchSchemeResults() {
  CmSwitchResults();
  if (Display.ResultsShown && ShowsScheme() && Plant->Results() && !AnyBoxShown()) ShowEveryBox();
}

void TCanvas::ResultsLinked() {
  std::vector<const pipe::TPipe*> pipes(Plant->Pipes().begin(), Plant->Pipes().end());
  const bool boxes = Display.ResultsShown && ShowsScheme() && Plant->Results() && AnyBoxShown();
  std::vector<TBoxToPlace> shown;
  for (pipe::TPipe* each : Plant->Pipes()) {
    resultview::TShowPipeResult* box = each->GetInletResult();
    const bool drawn = std::find(PipesOfLastResults.begin(), PipesOfLastResults.end(), each) == PipesOfLastResults.end();
    if (!boxes || !drawn || !box || box->IsVisible() || each->IsShaft() || each->Points().empty() ||
        !GetObjectSet().HasMember(each))
      continue;
    box->Show();
    shown.push_back({box, AtPoint(each->Points().front())});
  }
  if (Plant->Results()) PipesOfLastResults = std::move(pipes);
  if (!shown.empty()) {
    RemeasureLegend();
    PlaceBoxes(std::move(shown));
  }
  Invalidate();
}

// The box of every apparatus that has lines to show (a kind without
// default lines would only ask for a double click) and the box at every
// pipe's entrance, where the state it carries leaves its apparatus.
void TCanvas::ShowEveryBox() {
  std::vector<TBoxToPlace> shown;
  for (apparatus::TApparatus* app : Plant->Apparatus()) {
    resultview::TShowApparatusResult* box = app->GetResultBox();
    if (!box || box->ShownResults().empty() || !GetObjectSet().HasMember(app)) continue;
    box->Show();
    shown.push_back({box, app->Region()});
  }
  for (pipe::TPipe* each : Plant->Pipes()) {
    resultview::TShowPipeResult* box = each->GetInletResult();
    if (!box || each->IsShaft() || each->Points().empty() || !GetObjectSet().HasMember(each)) continue;
    box->Show();
    shown.push_back({box, AtPoint(each->Points().front())});
  }
  // The legend lists the codes of every box before they take their
  // places round it.
  RemeasureLegend();
  PlaceLegend(BoxesOf(shown));
  PlaceBoxes(std::move(shown));
  Invalidate();
}

// A legend over the plant or past the window's edge goes to the clear
// place nearest the upper right corner of the view, where a new scheme
// puts it.
void TCanvas::PlaceLegend(std::vector<const draw::TMovableObject*> unplaced) {
  resultview::TPipeLegend* legend = Plant->PipeLegend();
  if (!legend || !legend->IsVisible()) return;
  unplaced.push_back(legend);
  const TSheet sheet = SheetAround(unplaced);
  const draw::TRect region = legend->Region();
  if (IsClear(sheet, region)) return;
  const int hx = (region.right - region.left) / 2, hy = (region.bottom - region.top) / 2;
  const draw::POINT at = PlaceInView(sheet, {sheet.InView.right - BoxMargin - hx, sheet.InView.top + BoxMargin + hy}, hx, hy);
  legend->Move({at.x - (region.left + hx), at.y - (region.top + hy)});
  RemeasureLegend();
}

void TCanvas::PlaceShownBox(resultview::TShowAResult& box, const draw::TRect& item) {
  if (box.IsVisible() && ShowsScheme() && Plant->Results()) PlaceBoxes({{&box, item}});
}

}  // namespace corvane::canvas
