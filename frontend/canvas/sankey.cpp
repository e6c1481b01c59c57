#include "frontend/canvas/sankey.h"

#include <QRectF>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "frontend/apparatus/apparatus.h"
#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/sankey_apparatus.h"
#include "frontend/generaldata/production_functions.h"
#include "frontend/canvas/canvas.h"
#include "frontend/dataset/plant_walk.h"
#include "frontend/gasturbine/compound_apparatus.h"
#include "frontend/document/sankey_subsystems.h"
#include "platform/outside/draw/polyline.h"
#include "platform/gui/dc.h"
#include "platform/gui/frame.h"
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
// Streams across the plant's border in grey: the results say no more of
// them than that they enter or leave.
constexpr gui::COLORREF BorderBand = gui::RGB(200, 200, 200);
// Exergy losses in red, as the listing names them, a stream that leaves
// the plant lost among them.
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

// Texts in the labels' font, black on white over what lies under them, so
// that a band's edge never runs through a figure.
void WriteTexts(gui::TDC& dc, float scale, POINT origin, unsigned align,
                const std::vector<std::pair<QPointF, QString>>& texts) {
  misc::TFontManager manager(dc, LabelFont(), scale);
  manager.SetFont();
  dc.SetTextColor(gui::TColor::Black);
  const gui::COLORREF background = dc.SetBkColor(gui::TColor::White);
  const gui::TBkMode mode = dc.SetBkMode(gui::TBkMode::Opaque);
  dc.SetTextAlign(align);
  for (const auto& [at, text] : texts) dc.TextOut(Device(at, scale, origin), text);
  dc.SetBkMode(mode);
  dc.SetBkColor(background);
  dc.SetTextAlign(gui::TextAlign::Left | gui::TextAlign::Top);
}

// A box's balance as the result tool shows it, a line a flow.
std::vector<QString> BalanceLines(int number, const document::TSankeyNode& node) {
  std::vector<QString> lines{QStringLiteral("Box %1").arg(number)};
  const auto line = [](const char* name, float value) {
    return QString::fromStdString(std::string(name) + " " + Kilowatts(value));
  };
  const std::pair<const char*, float> pipes[] = {{"in", node.In}, {"out", node.Out}};
  for (const auto& [name, value] : pipes) lines.push_back(line(name, value));
  const auto named = [&](TBandKind kind, const std::string& crossing, float value) {
    if (std::fabs(value) >= LeastShown) lines.push_back(line(FlowName(kind, crossing).c_str(), value));
  };
  // What comes in, then what goes out; each stream across the plant's
  // border as its band names it.
  const auto streams = [&](bool entering) {
    for (const document::TBorderFlow& flow : node.Border)
      if ((flow.Kind == document::TBorderKind::Entering) == entering) named(BandKind(flow.Kind), flow.Name, flow.Value);
  };
  named(TBandKind::Supplied, {}, node.Supplied);
  streams(true);
  named(TBandKind::Delivered, {}, node.Delivered);
  streams(false);
  named(TBandKind::Loss, {}, node.Loss);
  return lines;
}

}  // namespace

// Large for the diagram, so that the widest shipped plant, opened whole at
// the window's first size, has labels 10 pixels high.
const misc::TFontInfo& LabelFont() {
  static const misc::TFontInfo font(QStringLiteral("Arial"), 17, 400);
  return font;
}

QSizeF LabelSize(const std::string& text) {
  const gui::TTextMetrics m = gui::MeasureText(LabelFont().ToFont(1.0f), QString::fromStdString(text));
  return {static_cast<double>(m.Width), static_cast<double>(m.Ascent + m.Descent)};
}

void RegisterSankeyWindow(bool on) {
  if (!on) {
    document::TSankeyDoc::SetWindowFactory({});
    return;
  }
  document::TSankeyDoc::SetWindowFactory(&OpenDiagramWindow<TSankey, document::TSankeyDoc>);
}

// The diagram has the Options commands of a plant's window, not the
// scheme's clipboard, search and shift, which would act on objects this
// window does not show.
const gui::TResponseTable TSankey::ResponseTable{&TPlantWindow::ResponseTable, {}};

TSankey::TSankey(document::TSankeyDoc* doc, const ovista::TCreateViewInfo& info)
    : TCanvas(doc, info), Diagram(*doc) {
  // Every window of a diagram starts from the same flags and keeps them to
  // itself: the results shown, as a diagram comes only after a run.
  Display.ResultsShown = true;
  PipeDialogTemplate = "NewPipeDlg";
}

namespace {

POINT Middle(const TRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace

void TSankey::SetupWindow() {
  draw::TDrawContext3::SetupWindow();
  LayOut();
  UpdateMenu();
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
    LaidOut = false;
    Balances.clear();
    return;
  }
  // Where a new box starts: at the middle of its polyline or apparatus.
  std::map<int, POINT> starts;
  document::TSankeyGroups groups;
  // The apparatus whose streams the plant names as its production: those
  // of its production functions, and the heat exchangers the data set
  // gives a function of their own, as the engine's listing takes them.
  std::vector<int> producers;
  if (Plant) {
    for (int i = 0; i < Plant->ProFunSet.GetItemsInContainer(); ++i)
      for (const std::uint32_t number : Plant->ProFunSet[i].GetApparatus().Items())
        producers.push_back(static_cast<int>(number));
    std::ranges::copy(dataset::ExtraProFunApparatus(*Plant), std::back_inserter(producers));
  }
  const document::TSankeyFlows flows = document::ReadSankeyFlows(results, Diagram.Quantity(), producers);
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
  LaidOut = false;
  std::map<int, TSankeyApparatus*> saved;
  for (ovista::TCirraDoc* child : Diagram.Children()) {
    if (auto* box = dynamic_cast<TSankeyApparatus*>(child)) saved[box->GetNumber()] = box;
  }
  // A box's flows in the unit it sizes itself by.
  const double boxUnits = Layout.UnitsPerKW() / TSankeyApparatus::UnitsPerFlow;
  // New boxes in columns as their apparatus stand on the scheme.
  std::map<int, QPointF> onScheme;
  for (const int number : groups.Boxes) {
    if (saved.contains(number)) continue;
    const POINT at = starts.at(number);
    onScheme[number] = QPointF(at.x, at.y);
  }
  const std::map<int, QPointF> arranged = Layout.Arrange(onScheme);
  for (const int number : groups.Boxes) {
    TSankeyApparatus* box = nullptr;
    if (const auto at = saved.find(number); at != saved.end()) {
      box = at->second;
      saved.erase(at);
    } else {
      const QPointF place = arranged.at(number);
      box = apparatus::NewApparatus<TSankeyApparatus>(
          &Diagram, POINT{static_cast<int>(std::lround(place.x())), static_cast<int>(std::lround(place.y()))}, number);
    }
    // As high as its wider side; its inner band slopes by what its bands
    // leave unexplained, their signs kept, not by what the widths of its
    // sides differ by: a band of negative exergy is as wide as its size
    // and balances the box all the same.
    const double larger = std::max(Layout.Side(number, true), Layout.Side(number, false));
    box->SetDimensions(static_cast<float>(larger * boxUnits),
                       static_cast<float>((larger - std::fabs(Layout.Unexplained(number))) * boxUnits));
    box->RegistrateOn(GetObjectSet());
    Boxes[number] = box;
  }
  // Boxes of groups the plant no longer has.
  for (const auto& [number, stale] : saved) delete stale;
  std::erase_if(Balances, [this](int number) { return !Boxes.contains(number); });
}

std::map<int, TBoxPlace> TSankey::Places() const {
  std::map<int, TBoxPlace> places;
  for (const auto& [number, box] : Boxes) {
    const POINT at = box->GetRefPoint();
    places[number] = {QPointF(at.x, at.y), box->GetHeight(), static_cast<int>(box->GetAngle())};
  }
  return places;
}

const std::vector<TSankeyShape>& TSankey::Shapes() const {
  // A paint asks for them more than once (the extents, the drawing), and
  // laying out the labels is the costly part of showing the diagram.
  std::map<int, TBoxPlace> places = Places();
  if (!LaidOut || places != LaidAt) {
    Laid = Layout.Shapes(places, LabelSize);
    LaidAt = std::move(places);
    LaidOut = true;
  }
  return Laid;
}

TSankeyApparatus* TSankey::Box(int number) const {
  const auto at = Boxes.find(number);
  return at == Boxes.end() ? nullptr : at->second;
}

namespace {

// Whether the window is the program's active one, whose zoom the status
// bar shows; a window outside the program's frame always is.
bool ActiveChild(const gui::TWindow& window) {
  auto* frame = dynamic_cast<gui::TChildFrame*>(window.Parent());
  auto* client = frame ? dynamic_cast<gui::TMDIClient*>(frame->Parent()) : nullptr;
  return !client || client->GetActiveMDIChild() == frame;
}

// The rim around a diagram, a share of its size on each side.
constexpr double Rim = 0.08;
// A small diagram opens no larger than this: a single box blown up to
// fill the window reads as no diagram at all.
constexpr float LargestOpeningScale = 2.0f;

}  // namespace

gui::TRect TSankey::Extents() const {
  QRectF all;
  for (const TSankeyShape& shape : Shapes()) all |= Bounds(shape);
  for (const int number : Balances) all |= BalanceRect(number);
  QPointF line = LegendAt();
  for (const QString& text : LegendLines()) {
    const QSizeF size = LabelSize(text.toStdString());
    all |= QRectF(line, size);
    line.ry() += size.height();
  }
  const gui::TRect objects = TCanvas::Extents();
  if (objects.right > objects.left)
    all |= QRectF(QPointF(objects.left, objects.top), QPointF(objects.right, objects.bottom));
  if (all.isEmpty()) return objects;
  all.adjust(-Rim * all.width(), -Rim * all.height(), Rim * all.width(), Rim * all.height());
  return {static_cast<int>(std::floor(all.left())), static_cast<int>(std::floor(all.top())),
          static_cast<int>(std::ceil(all.right())), static_cast<int>(std::ceil(all.bottom()))};
}

void TSankey::Paint(gui::TDC& dc, bool erase, const gui::TRect& rect) {
  // The bands laid out anew first when the plant's results changed since,
  // and shown whole again unless the user zoomed since they last were:
  // new results may draw a larger diagram than the old ones.
  if (LaidOutAt != Diagram.ResultsRevision()) {
    LayOut();
    if (GetScale() == WholeScale) ShownWhole = false;
  }
  // The window has its size only once it is shown, and a diagram only
  // while the plant has results: a window first painted after a failed
  // run, with nothing to fit, fits the diagram the next run brings.
  const gui::TRect client = GetClientRect();
  if (!ShownWhole && !Boxes.empty() && client.right > client.left && client.bottom > client.top) {
    ShownWhole = true;
    ZoomExtents();
    if (GetScale() > LargestOpeningScale) {
      const gui::TRect all = Extents();
      const int halfWidth = static_cast<int>((client.right - client.left) / (2 * LargestOpeningScale));
      const int halfHeight = static_cast<int>((client.bottom - client.top) / (2 * LargestOpeningScale));
      const POINT centre = Middle(all);
      ZoomRectangle({centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight});
    }
    WholeScale = GetScale();
    WholeFrame = FrameSize();
    // A window behind the active one (after a run, the scheme) fits itself
    // unseen; its zoom shows when it is brought forward.
    if (ActiveChild(*this)) ZoomChanged();
  }
  TCanvas::Paint(dc, erase, rect);
}

QSize TSankey::FrameSize() const {
  const QWidget* widget = GetWidget();
  const QWidget* frame = widget ? widget->parentWidget() : nullptr;
  return frame ? frame->size() : QSize();
}

void TSankey::SizeChanged() {
  TCanvas::SizeChanged();
  if (ShownWhole && GetScale() == WholeScale && FrameSize() != WholeFrame) ShownWhole = false;
}

void TSankey::DrawDiagram(gui::TDC& dc, float scale, POINT origin) {
  const std::vector<TSankeyShape>& shapes = Shapes();
  for (const TSankeyShape& shape : shapes) DrawShape(dc, shape, scale, origin);
  // A label that stands nearer to another band or box than to its own is
  // joined to its own by a thin line.
  const gui::TPen pen = dc.SelectObject(gui::TPen{gui::TColor::Black, 0, gui::TPenStyle::Solid});
  for (const TSankeyShape& shape : shapes) {
    if (shape.Leader.isNull()) continue;
    dc.MoveTo(Device(shape.Leader.p1(), scale, origin));
    dc.LineTo(Device(shape.Leader.p2(), scale, origin));
  }
  dc.SelectObject(pen);
  // Every flow with its value where the layout put it, a pipe's band with
  // its pipe number too; over all bands, so that none crosses a label.
  std::vector<std::pair<QPointF, QString>> labels;
  for (const TSankeyShape& shape : shapes)
    labels.emplace_back(QPointF(shape.LabelRect.center().x(), shape.LabelRect.top()), QString::fromStdString(shape.Text));
  WriteTexts(dc, scale, origin, gui::TextAlign::Top | gui::TextAlign::Center, labels);
  std::vector<std::pair<QPointF, QString>> legend;
  QPointF line = LegendAt();
  for (const QString& text : LegendLines()) {
    legend.emplace_back(line, text);
    line.ry() += LabelSize(text.toStdString()).height();
  }
  WriteTexts(dc, scale, origin, gui::TextAlign::Left | gui::TextAlign::Top, legend);
  TCanvas::DrawDiagram(dc, scale, origin);
  for (const int number : Balances) DrawBalance(dc, number, scale, origin);
}

std::vector<QString> TSankey::LegendLines() const {
  const bool exergy = Diagram.Quantity() == document::TSankeyQuantity::Exergy;
  std::vector<QString> lines;
  if (std::ranges::any_of(Shapes(), [](const TSankeyShape& shape) { return shape.Value <= -LeastShown; })) {
    lines.push_back(exergy ? QStringLiteral("Hatched: a band of negative exergy, as wide as its size, its label signed")
                           : QStringLiteral("Hatched: a band of negative energy (below the reference), as wide as its "
                                            "size, its label signed"));
  }
  if (std::ranges::any_of(Boxes, [](const auto& box) { return box.second->GetLoss() > 0; })) {
    lines.push_back(QStringLiteral("A box's red band narrowing to the right: what its bands leave unexplained"));
  }
  return lines;
}

QPointF TSankey::LegendAt() const {
  // Below the bands and the boxes, at their left.
  QRectF all;
  for (const TSankeyShape& shape : Shapes()) all |= Bounds(shape);
  for (const auto& [number, box] : Boxes) {
    const draw::TRect region = box->Region();
    all |= QRectF(QPointF(region.left, region.top), QPointF(region.right, region.bottom));
  }
  return all.bottomLeft() + QPointF(0, LabelSize("0").height());
}

QRectF TSankey::BalanceRect(int number) const {
  const TSankeyApparatus* box = Box(number);
  const document::TSankeyNode* node = Flows().Box(number);
  if (!box || !node) return {};
  double width = 0, height = 0;
  for (const QString& line : BalanceLines(number, *node)) {
    const QSizeF size = LabelSize(line.toStdString());
    width = std::max(width, size.width());
    height += size.height();
  }
  // Beside a corner of the box, clear of its sides' bands: the first place
  // round it, then further out, that covers no label; where every one
  // does, the one that covers least of them.
  const QSizeF size(width + 8, height + 8);
  const draw::TRect region = box->Region();
  const double gap = TSankeyLayout::StubLength;
  std::vector<QRectF> labels;
  for (const TSankeyShape& shape : Shapes())
    if (!shape.LabelRect.isEmpty()) labels.push_back(shape.LabelRect);
  const auto covered = [&labels](const QRectF& card) {
    double area = 0;
    for (const QRectF& label : labels) {
      const QRectF both = card.intersected(label);
      area += both.width() * both.height();
    }
    return area;
  };
  QRectF best;
  double least = 0;
  for (int ring = 0; ring < 3; ++ring) {
    const double out = ring * size.height();
    const double right = region.right + gap + out, left = region.left - gap - out - size.width();
    const double above = region.top - size.height() - 8 - out, below = region.bottom + 8 + out;
    for (const QPointF corner : {QPointF(right, above), QPointF(left, above), QPointF(right, below), QPointF(left, below)}) {
      const QRectF card(corner, size);
      const double area = covered(card);
      if (best.isEmpty() || area < least) {
        best = card;
        least = area;
      }
      if (area == 0) return card;
    }
  }
  return best;
}

void TSankey::DrawBalance(gui::TDC& dc, int number, float scale, POINT origin) const {
  const QRectF at = BalanceRect(number);
  if (at.isEmpty()) return;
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
    line.ry() += LabelSize(text.toStdString()).height();
  }
  WriteTexts(dc, scale, origin, gui::TextAlign::Left | gui::TextAlign::Top, lines);
}

void TSankey::DrawShape(gui::TDC& dc, const TSankeyShape& shape, float scale, POINT origin) const {
  gui::COLORREF fill = LossBand;
  switch (shape.Kind) {
    case TBandKind::Pipe:
      fill = Diagram.Quantity() == document::TSankeyQuantity::Exergy ? ExergyBand : EnergyBand;
      break;
    case TBandKind::Supplied:
      fill = SuppliedBand;
      break;
    case TBandKind::Delivered:
    case TBandKind::Produced:
      fill = DeliveredBand;
      break;
    case TBandKind::Entering:
    case TBandKind::Leaving:
      fill = BorderBand;
      break;
    case TBandKind::LostLeaving:
    case TBandKind::Loss:
      break;
  }
  std::vector<gui::TPoint> outline;
  for (const QPointF& p : shape.Outline) outline.push_back(Device(p, scale, origin));
  const gui::TPen pen = dc.SelectObject(gui::TPen{BandEdge, 1, gui::TPenStyle::Solid});
  const gui::TBrush brush = dc.SelectObject(gui::TBrush::Solid(fill));
  dc.Polygon(outline);
  // A band of a negative flow, as wide as its size, hatched over its
  // colour, as the legend below the diagram says.
  if (shape.Value <= -LeastShown) {
    dc.SelectObject(gui::TBrush::Hatched(gui::THatch::BDiagonal, BandEdge));
    const gui::TBkMode mode = dc.SetBkMode(gui::TBkMode::Transparent);
    dc.Polygon(outline);
    dc.SetBkMode(mode);
  }
  dc.SelectObject(brush);
  dc.SelectObject(pen);
}

}  // namespace corvane::canvas
