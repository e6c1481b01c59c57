#include "frontend/canvas/sankey.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "frontend/apparatus/apparatus.h"
#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/apparatus_dialog.h"
#include "platform/gui/interaction.h"
#include "frontend/apparatus/module.h"
#include "frontend/apparatus/sankey_apparatus.h"
#include "frontend/canvas/canvas.h"
#include "frontend/gasturbine/compound_apparatus.h"
#include "frontend/document/sankey_subsystems.h"
#include "platform/outside/draw/polyline.h"
#include "platform/outside/draw/tool_palette.h"
#include "platform/gui/dc.h"
#include "platform/gui/codepage.h"
#include "platform/outside/misc/fonts.h"

namespace corvane::canvas {

using apparatus::TSankeyApparatus;
using draw::POINT;
using draw::TRect;

namespace {

// The colours of the bands: the pipes' by the quantity shown.
constexpr gui::COLORREF EnergyBand = gui::RGB(250, 190, 110);
constexpr gui::COLORREF ExergyBand = gui::RGB(130, 180, 245);
constexpr gui::COLORREF SuppliedBand = gui::RGB(250, 225, 80);
constexpr gui::COLORREF DeliveredBand = gui::RGB(120, 200, 120);
// Losses in red: what the plant gives away unused.
constexpr gui::COLORREF LossBand = gui::RGB(230, 95, 80);
constexpr gui::COLORREF BandEdge = gui::RGB(110, 110, 110);

gui::TPoint Device(QPointF world, float scale, POINT origin) {
  return {static_cast<int>(std::lround(static_cast<float>(world.x()) * scale)) - origin.x,
          static_cast<int>(std::lround(static_cast<float>(world.y()) * scale)) - origin.y};
}

QRectF Bounds(const TSankeyShape& shape) {
  QRectF bounds = shape.LabelRect;
  for (const QPointF& p : shape.Outline) bounds |= QRectF(p, QSizeF(1, 1));
  return bounds;
}

// The labels' font; its measures at scale 1 are diagram units.
const misc::TFontInfo& LabelFont() {
  static const misc::TFontInfo font(QStringLiteral("Arial"), 7, 400);
  return font;
}

QSizeF Measure(const std::string& text) {
  const gui::TTextMetrics m = gui::MeasureText(LabelFont().ToFont(1.0f), QString::fromStdString(text));
  return {static_cast<double>(m.Width), static_cast<double>(m.Ascent + m.Descent)};
}

// Texts in the labels' font, black over what lies under them.
void WriteTexts(gui::TDC& dc, float scale, POINT origin, unsigned align,
                const std::vector<std::pair<QPointF, QString>>& texts) {
  misc::TFontManager manager(dc, LabelFont(), scale);
  manager.SetFont();
  dc.SetTextColor(gui::TColor::Black);
  dc.SetBkMode(gui::TBkMode::Transparent);
  dc.SetTextAlign(align);
  for (const auto& [at, text] : texts) dc.TextOut(Device(at, scale, origin), text);
  dc.SetBkMode(gui::TBkMode::Opaque);
  dc.SetTextAlign(gui::TextAlign::Left | gui::TextAlign::Top);
}

// A box's balance as the result tool shows it, a line a flow.
std::vector<QString> BalanceLines(int number, const document::TSankeyNode& node) {
  std::vector<QString> lines{QStringLiteral("Box %1").arg(number)};
  const std::pair<const char*, float> flows[] = {{"in", node.In},          {"out", node.Out},
                                                 {"supplied", node.Supplied}, {"delivered", node.Delivered},
                                                 {"loss", node.Loss}};
  for (const auto& [name, value] : flows)
    lines.push_back(QString::asprintf("%s %.0f kW", name, static_cast<double>(value)));
  return lines;
}

}  // namespace

void RegisterSankeyWindow(bool on) {
  if (!on) {
    document::TSankeyDoc::SetWindowFactory({});
    return;
  }
  document::TSankeyDoc::SetWindowFactory(&OpenDiagramWindow<TSankey, document::TSankeyDoc>);
}

TSankey::TSankey(document::TSankeyDoc* doc, const ovista::TCreateViewInfo& info)
    : TPlantWindow(doc, info), Diagram(*doc) {
  // Every window of a diagram starts from the same flags and keeps them to
  // itself: the results shown, as a diagram comes only after a run.
  Display.ResultsShown = true;
  AddPaletteGlyphs(GetModule());
  GetPaletteGroup().AddPalette(std::make_unique<draw::TToolPalette>(
      draw::PaletteKind::General, std::vector<int>{PaletteGlyph::General + GeneralTool::Select,
                                                   PaletteGlyph::General + GeneralTool::Zoom,
                                                   PaletteGlyph::General + GeneralTool::Result}));
}

namespace {

POINT Middle(const TRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace

void TSankey::SetupWindow() {
  draw::TDrawContext3::SetupWindow();
  LayOut();
  UpdateMenu();
}

void TSankey::Paint(gui::TDC& dc, bool erase, const gui::TRect& rect) {
  if (LaidOutAt != Diagram.ResultsRevision()) LayOut();
  TPlantWindow::Paint(dc, erase, rect);
}

void TSankey::LayOut() {
  LaidOutAt = Diagram.ResultsRevision();
  // A box may leave for good below: none stays selected.
  DeselectAll();
  for (const auto& [number, box] : Boxes) box->DeRegistrateFrom(GetObjectSet());
  Boxes.clear();
  // Without results (a failed run) the window is empty, as the scheme's
  // boxes are; the boxes stay the diagram's, at their places, for the next
  // run.
  nerida::TCalculationResults* results = Plant ? Plant->Results() : nullptr;
  if (!results) {
    Layout = TSankeyLayout();
    Balances.clear();
    return;
  }
  // Where a new box starts: at the middle of its polyline or apparatus.
  std::map<int, POINT> starts;
  document::TSankeyGroups groups;
  const document::TSankeyFlows flows = document::ReadSankeyFlows(results, Diagram.Quantity());
  if (Plant) {
    std::vector<std::pair<int, TRect>> known;
    // A compound is one box, as the scheme shows it; its parts are none.
    for (apparatus::TApparatus* each : Plant->Apparatus()) {
      const bool compound = dynamic_cast<gasturbine::TCompoundedApparatus*>(each) != nullptr;
      if ((!compound && apparatus::WritesNoApparatusRecord(each->GetType())) || gasturbine::CompoundOf(*each))
        continue;
      known.emplace_back(each->GetNumber(), each->Region());
    }
    std::vector<document::TSankeyOutline> outlines;
    for (draw::TPLine* line : Plant->PolyLines().Elements()) {
      outlines.push_back({line->GetNumber(), line->Points()});
      starts[line->GetNumber()] = Middle(line->Region());
    }
    groups = document::Subsystems(outlines, known);
    BySubsystem = !groups.BoxOf.empty();
    if (!BySubsystem) {
      std::vector<int> numbers;
      starts.clear();
      for (const auto& [number, region] : known) {
        // The sinks and sources at the plant's border are no boxes.
        if (!flows.Node(number)) continue;
        numbers.push_back(number);
        starts[number] = Middle(region);
      }
      groups = document::EachApparatusAlone(numbers);
    }
  }
  Layout = TSankeyLayout(document::GroupFlows(flows, groups));
  std::map<int, TSankeyApparatus*> saved;
  for (ovista::TCirraDoc* child : Diagram.Children()) {
    if (auto* box = dynamic_cast<TSankeyApparatus*>(child)) saved[box->GetNumber()] = box;
  }
  // A box's flows in the unit it sizes itself by.
  const double boxUnits = Layout.UnitsPerKW() / TSankeyApparatus::UnitsPerFlow;
  for (const int number : groups.Boxes) {
    TSankeyApparatus* box = nullptr;
    if (const auto at = saved.find(number); at != saved.end()) {
      box = at->second;
      saved.erase(at);
    } else {
      box = apparatus::NewApparatus<TSankeyApparatus>(&Diagram, starts.at(number), number);
    }
    const document::TSankeyNode* node = Flows().Box(number);
    box->SetDimensions(node ? static_cast<float>(node->TotalIn() * boxUnits) : 0.0f,
                       node ? static_cast<float>(node->TotalOut() * boxUnits) : 0.0f);
    box->RegistrateOn(GetObjectSet());
    Boxes[number] = box;
  }
  // Boxes of groups the plant no longer has.
  for (const auto& [number, stale] : saved) delete stale;
  std::erase_if(Balances, [this](int number) { return !Boxes.contains(number); });
}

std::vector<TSankeyShape> TSankey::Shapes() const {
  std::map<int, TBoxPlace> places;
  for (const auto& [number, box] : Boxes) {
    const POINT at = box->GetRefPoint();
    places[number] = {QPointF(at.x, at.y), box->GetHeight(), static_cast<int>(box->GetAngle())};
  }
  return Layout.Shapes(places, Measure);
}

TSankeyApparatus* TSankey::Box(int number) const {
  const auto at = Boxes.find(number);
  return at == Boxes.end() ? nullptr : at->second;
}

gui::TRect TSankey::Extents() const {
  QRectF all;
  for (const TSankeyShape& shape : Shapes()) all |= Bounds(shape);
  for (const int number : Balances) all |= BalanceRect(number);
  const gui::TRect objects = draw::TDrawContext3::Extents();
  if (all.isEmpty()) return objects;
  const gui::TRect bands{static_cast<int>(std::floor(all.left())), static_cast<int>(std::floor(all.top())),
                         static_cast<int>(std::ceil(all.right())), static_cast<int>(std::ceil(all.bottom()))};
  if (objects.right <= objects.left) return bands;
  return {std::min(objects.left, bands.left), std::min(objects.top, bands.top), std::max(objects.right, bands.right),
          std::max(objects.bottom, bands.bottom)};
}

// The bands lie under the boxes.
void TSankey::Redraw(gui::TDC& dc, float scale, const gui::TRect& rect) {
  for (const TSankeyShape& shape : Shapes()) DrawShape(dc, shape, scale);
  draw::TDrawContext3::Redraw(dc, scale, rect);
  for (const int number : Balances) DrawBalance(dc, number, scale);
}

QRectF TSankey::BalanceRect(int number) const {
  const TSankeyApparatus* box = Box(number);
  const document::TSankeyNode* node = Flows().Box(number);
  if (!box || !node) return {};
  double width = 0, height = 0;
  for (const QString& line : BalanceLines(number, *node)) {
    const QSizeF size = Measure(line.toStdString());
    width = std::max(width, size.width());
    height += size.height();
  }
  // Beside the box's upper right corner, clear of its right side's bands.
  const draw::TRect region = box->Region();
  return {QPointF(region.right + TSankeyLayout::StubLength, region.top - height - 8), QSizeF(width + 8, height + 8)};
}

void TSankey::DrawBalance(gui::TDC& dc, int number, float scale) const {
  const QRectF at = BalanceRect(number);
  if (at.isEmpty()) return;
  const POINT origin = Origin();
  const gui::TPoint topLeft = Device(at.topLeft(), scale, origin), bottomRight = Device(at.bottomRight(), scale, origin);
  const gui::TPen pen = dc.SelectObject(gui::TPen{gui::TColor::Black, 1, gui::TPenStyle::Solid});
  const gui::TBrush brush = dc.SelectObject(gui::TBrush::Solid(gui::TColor::White));
  dc.Rectangle({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
  dc.SelectObject(brush);
  dc.SelectObject(pen);
  std::vector<std::pair<QPointF, QString>> lines;
  QPointF line = at.topLeft() + QPointF(4, 4);
  for (const QString& text : BalanceLines(number, *Flows().Box(number))) {
    lines.emplace_back(line, text);
    line.ry() += Measure(text.toStdString()).height();
  }
  WriteTexts(dc, scale, origin, gui::TextAlign::Left | gui::TextAlign::Top, lines);
}

void TSankey::DrawShape(gui::TDC& dc, const TSankeyShape& shape, float scale) const {
  const POINT origin = Origin();
  gui::COLORREF fill = LossBand;
  switch (shape.Kind) {
    case TBandKind::Pipe:
      fill = Diagram.Quantity() == document::TSankeyQuantity::Exergy ? ExergyBand : EnergyBand;
      break;
    case TBandKind::Supplied:
      fill = SuppliedBand;
      break;
    case TBandKind::Delivered:
      fill = DeliveredBand;
      break;
    case TBandKind::Loss:
      break;
  }
  std::vector<gui::TPoint> outline;
  for (const QPointF& p : shape.Outline) outline.push_back(Device(p, scale, origin));
  const gui::TPen pen = dc.SelectObject(gui::TPen{BandEdge, 1, gui::TPenStyle::Solid});
  const gui::TBrush brush = dc.SelectObject(gui::TBrush::Solid(fill));
  dc.Polygon(outline);
  dc.SelectObject(brush);
  dc.SelectObject(pen);

  // Every flow with its value where the layout put it; a pipe's band with
  // its pipe number too.
  WriteTexts(dc, scale, origin, gui::TextAlign::Top | gui::TextAlign::Center,
             {{{shape.LabelRect.center().x(), shape.LabelRect.top()}, QString::fromStdString(shape.Text)}});
}

void TSankey::MoveSelection(int dx, int dy) {
  if (dx != 0 || dy != 0) Invalidate();
}

void TSankey::DeleteObject(draw::TMovableObject* object) {
  draw::TDrawContext3::DeleteObject(object);
  auto* box = dynamic_cast<TSankeyApparatus*>(object);
  if (!box) return;
  // Its bands go with it: the layout draws none without both its boxes.
  if (const auto at = Boxes.find(box->GetNumber()); at != Boxes.end() && at->second == box) {
    Balances.erase(at->first);
    Boxes.erase(at);
  }
  delete box;
  Invalidate();
}

void TSankey::RotatingClick(const gui::TPoint& p) {
  auto* box = dynamic_cast<TSankeyApparatus*>(GetSelectedObject());
  const draw::TDrawMode mode = Display.GetMode();
  if (!box || mode == draw::TDrawMode::StartZoom || mode == draw::TDrawMode::ZoomingIn) return;
  const gui::TPoint w = ScreenToWorld(p, false);
  const misc::TOrthoAngle angle = box->GetAngle();
  box->SetAngle(w.x >= box->GetRefPoint().x ? angle + 90 : angle - 90);
  box->SetDirty();
  Invalidate();
}

bool TSankey::ResultToolChosen() {
  draw::TToolPaletteGroup& palettes = GetPaletteGroup();
  return palettes.CurrentKind() == draw::PaletteKind::General && palettes.SelectedTool() == SankeyTool::Result;
}

void TSankey::ResultToolCheck() {
  if (GetSelectedObject() && ResultToolChosen()) SetMode(draw::TDrawMode::JustSelected);
}

void TSankey::AfterMessage() {
  const bool changed = GetPaletteGroup().ToolChanged != 0;
  draw::TDrawContext3::AfterMessage();
  if (!changed || !ResultToolChosen()) return;
  SetMode(draw::TDrawMode::JustSelected);
  if (!Display.ResultsShown) CmSwitchResults();
}

void TSankey::ObjectDoubleClicked(const gui::TPoint& p) {
  auto* box = dynamic_cast<TSankeyApparatus*>(GetSelectedObject());
  if (!box || Display.GetMode() != draw::TDrawMode::Selecting || !Plant) return;
  // The plant's pipes end at apparatus, never at a box: a box given a new
  // number renumbers none of them.
  if (apparatus::MakeApparatusDialog(this, box, &Plant->Apparatus())->Execute() == gui::IdOk) box->SetDirty();
  InvalidateRegion(*box);
  ObjectClicked(p);
}

void TSankey::ObjectClicked(const gui::TPoint&) {
  auto* box = dynamic_cast<TSankeyApparatus*>(GetSelectedObject());
  if (!box) {
    ClearMessage();
    return;
  }
  if (Display.ResultsShown && ResultToolChosen()) {
    if (!Balances.erase(box->GetNumber())) Balances.insert(box->GetNumber());
    Invalidate();
  }
  // A box of an apparatus is known by the apparatus's type.
  apparatus::TApparatus* own = nullptr;
  const QString name = !BySubsystem && Plant && Plant->Apparatus().GetApparatus(box->GetNumber(), own)
                           ? gui::FromWindows(own->GetName())
                           : gui::FromWindows(box->GetName());
  WriteMessage(QStringLiteral("Apparatus %1 selected, type %2").arg(box->GetNumber()).arg(name));
}

}  // namespace corvane::canvas
