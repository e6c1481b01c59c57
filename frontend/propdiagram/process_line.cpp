#include "frontend/propdiagram/process_line.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <QTimer>

#include "frontend/apparatus/apparatus.h"
#include "frontend/drawing/draw_context.h"
#include "frontend/drawing/line_dialog.h"
#include "frontend/drawing/module.h"
#include "frontend/media/physical_medium.h"
#include "frontend/pipe/pipe.h"
#include "frontend/propdiagram/property_graph.h"
#include "platform/gui/interaction.h"
#include "frontend/plotra/graph_frame.h"
#include "platform/pstream/objects.h"

namespace corvane::propdiagram {

// ---- TProcDescrData -------------------------------------------------------------

resultview::TProcessDescriptor* TProcDescrData::GetProcess() const {
  if (!Apparatus) return nullptr;
  const auto& descriptors = Apparatus->GetProcessDescriptors();
  if (Index < 0 || static_cast<std::size_t>(Index) >= descriptors.size()) return nullptr;
  return descriptors[static_cast<std::size_t>(Index)].get();
}

QString TProcDescrData::Label() const {
  if (Apparatus) {
    QString label = QStringLiteral("%1 %2 ").arg(QString::fromStdString(Apparatus->GetName())).arg(Apparatus->GetNumber());
    if (const resultview::TProcessDescriptor* process = GetProcess()) {
      if (process->Side == 1) label += QStringLiteral("(prim. side)");
      if (process->Side == 2) label += QStringLiteral("(sec. side)");
    }
    return label;
  }
  if (Pipe) return QStringLiteral("Pipe %1").arg(Pipe->GetNumber());
  return {};
}

void TProcDescrData::Streamer::Write(pstream::opstream& os) const {
  const TProcDescrData& data = GetObject();
  apparatus::writePtr(os, data.Apparatus);
  pipe::writePtr(os, data.Pipe);
  os.writeInt32(data.Index);
}

void TProcDescrData::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TProcDescrData& data = GetObject();
  apparatus::readPtr(is, data.Apparatus);
  pipe::readPtr(is, data.Pipe);
  data.Index = is.readInt32();
}

// ---- TProcesLine ----------------------------------------------------------------

const gui::TResponseTable TProcesLine::ResponseTable{
    &drawing::TPolyline::ResponseTable,
    {gui::OnMessage(PlantNote::SystemItemLost, &TProcesLine::DvSystemItemLost),
     gui::OnMessage(PlantNote::ResultsLinked, &TProcesLine::DvLinkResults),
     gui::OnMessage(drawing::DrawCmd::Activate, &TProcesLine::EvActivate)}};

namespace {

// The process lines of one diagram told apart in the plot and in its
// legend: eight colours, then the eight again dashed, then dotted.
constexpr gui::COLORREF LineColours[] = {
    gui::TColor::Black,      gui::RGB(200, 0, 0),   gui::RGB(0, 0, 210),   gui::RGB(0, 140, 0),
    gui::RGB(170, 0, 170),   gui::RGB(0, 140, 150), gui::RGB(180, 100, 0), gui::RGB(110, 110, 110)};
constexpr gui::TPenStyle LineStyles[] = {gui::TPenStyle::Solid, gui::TPenStyle::Dash, gui::TPenStyle::Dot};

// How many process lines the diagram holds besides the line.
std::size_t OtherLines(const ovista::TCirraDoc* diagram, const ovista::TCirraDoc* line) {
  if (!diagram) return 0;
  return static_cast<std::size_t>(std::ranges::count_if(diagram->Children(), [line](const ovista::TCirraDoc* child) {
    return child != line && dynamic_cast<const TProcesLine*>(child);
  }));
}

}  // namespace

TProcesLine::TProcesLine(ovista::TCirraDoc* parent, const TProcDescrData& data)
    : ovista::TCirraDoc(parent, 0), drawing::TDrawDoc(parent), Process(data) {
  TakeItemNode();
  Width = 2;
  // Each new line takes the next pen of the diagram's turn.
  const std::size_t turn = OtherLines(parent, this) % (std::size(LineColours) * std::size(LineStyles));
  Style = static_cast<int>(LineStyles[turn / std::size(LineColours)]);
  Color = LineColours[turn % std::size(LineColours)];
  SetUnderConstruction(false);
}

std::vector<plotra::TLegendEntry> TProcesLine::LegendEntries() const {
  const QString label = Process.Label();
  if (label.isEmpty()) return {};
  return {{gui::TPen{Color, std::max(1, Width), static_cast<gui::TPenStyle>(Style)}, label}};
}

TProcesLine::TProcesLine(pstream::StreamableInit init)
    : ovista::TCirraDoc(init), drawing::TDrawDoc(init), drawing::TPolyline(init) {}

void TProcesLine::Setup() {
  std::vector<TSubProcesLine*> old;
  for (ovista::TCirraDoc* child : Children()) {
    if (auto* sub = dynamic_cast<TSubProcesLine*>(child)) old.push_back(sub);
  }
  for (TSubProcesLine* sub : old) delete sub;
  const resultview::TProcessDescriptor* process = Process.GetProcess();
  if (!process) return;
  for (const auto& trajectory : process->Trajectories) {
    if (!trajectory->HasChanges()) continue;
    (new TSubProcesLine(this, *trajectory))->Setup();
  }
}

ovista::TCirraView* TProcesLine::CreateView(const ovista::TCreateViewInfo& info) {
  if (info.Kind == ovista::ViewKind::InDrawingWindow) return new TProcesLineView(this, info);
  if (info.Kind == ovista::ViewKind::PropertyDialog) {
    auto* dialog = new drawing::TLinePropDlg(this, info, drawing::DrawRes::LineDialog);
    dialog->SetCaption(Process.Label());
    return dialog;
  }
  return drawing::TPolyline::CreateView(info);
}

void TProcesLine::CmActivate(gui::TWindow* parent) {
  drawing::TPolyline::CmActivate(parent);
  for (ovista::TCirraDoc* child : Children()) {
    if (auto* sub = dynamic_cast<TSubProcesLine*>(child)) sub->GetParentAttributes();
  }
}

long TProcesLine::EvActivate(gui::TParam1, gui::TParam2 window) {
  CmActivate(reinterpret_cast<gui::TWindow*>(window));
  return 0;
}

namespace {

// Process lines whose apparatus or pipe left the plant. They go once the
// message that told them is through: its walk has listed them and their
// sub-lines and still visits them.
std::set<TProcesLine*>& Orphans() {
  static std::set<TProcesLine*> orphans;
  return orphans;
}

}  // namespace

TProcesLine::~TProcesLine() { Orphans().erase(this); }

void TProcesLine::TakeItemNode() {
  if (Process.Apparatus) {
    ItemNode = Process.Apparatus;
  } else if (Process.Pipe) {
    ItemNode = Process.Pipe;
  } else {
    ItemNode = nullptr;
  }
}

long TProcesLine::DvSystemItemLost(gui::TParam1, gui::TParam2 lost) {
  const auto* doc = reinterpret_cast<const ovista::TCirraDoc*>(lost);
  if (!doc || doc != ItemNode) return 0;
  Process = {};
  ItemNode = nullptr;
  if (Orphans().empty()) {
    QTimer::singleShot(0, [] {
      const std::set<TProcesLine*> gone = std::exchange(Orphans(), {});
      for (TProcesLine* line : gone) delete line;
    });
  }
  Orphans().insert(this);
  return 0;
}

long TProcesLine::DvLinkResults(gui::TParam1, gui::TParam2) {
  Setup();
  UpdateViews(0);
  return 0;
}

void TProcesLine::Streamer::Write(pstream::opstream& os) const {
  const TProcesLine& line = GetObject();
  pstream::writeBase<drawing::TPolyline>(os, line);
  pstream::writePtr(os, &line.Process);
}

void TProcesLine::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TProcesLine& line = GetObject();
  pstream::readBase<drawing::TPolyline>(is, line);
  TProcDescrData* data = nullptr;
  pstream::readPtr(is, data);
  if (data) {
    line.Process = *data;
    delete data;
  }
  line.TakeItemNode();
}

// ---- TSubProcesLine -------------------------------------------------------------

const gui::TResponseTable TSubProcesLine::ResponseTable{
    &plotra::TGraphPolyline::ResponseTable, {gui::OnMessage(plotra::RecalcMessage, &TSubProcesLine::DnRecalc)}};

TSubProcesLine::TSubProcesLine(TProcesLine* parent, const resultview::TProcessTrajectory& trajectory)
    : ovista::TCirraDoc(parent, 0),
      drawing::TDrawDoc(parent),
      plotra::TGraphPolyline(parent),
      StartPressure(trajectory.From->Pressure),
      StartEnthalpy(trajectory.From->Enthalpy),
      EndPressure(trajectory.To->Pressure),
      EndEnthalpy(trajectory.To->Enthalpy),
      Value(trajectory.Flow),
      Flag(trajectory.Interpolate) {
  GetParentAttributes();
  SetFlag(ovista::DocFlag::NoContent);
}

bool TSubProcesLine::AddPoint(media::TPhysicalMedium& medium, float pressure, float enthalpy, int x, int y) {
  medium.Set(0, pressure);
  medium.Set(2, enthalpy);
  const media::TMediumProperty* px = medium.Get(x);
  const media::TMediumProperty* py = medium.Get(y);
  if (!px || !py || !px->IsUsable() || !py->IsUsable()) return false;
  const auto* graph = dynamic_cast<const TMediumPropertyGraph*>(GetGraph());
  Points.Add(graph->ToWorld(px->GetValue(), py->GetValue()));
  return true;
}

void TSubProcesLine::Setup() {
  RemovePoints();
  auto* graph = dynamic_cast<TMediumPropertyGraph*>(GetGraph());
  if (!graph || !graph->Medium()) return;
  media::TPhysicalMedium& medium = *graph->Medium();
  const int x = graph->XProperty();
  const int y = graph->YProperty();
  medium.SetIndependents(0, 2);
  AddPoint(medium, StartPressure, StartEnthalpy, x, y);
  if (Flag != 0) {
    const float dp = 0.1f * (EndPressure - StartPressure);
    const float dh = 0.1f * (EndEnthalpy - StartEnthalpy);
    if (std::fabs(dp) > 0.2f || std::fabs(dh) > 1.0f) {
      float p = StartPressure;
      float h = StartEnthalpy;
      for (int k = 1; k <= 9; ++k) {
        p += dp;
        h += dh;
        AddPoint(medium, p, h, x, y);
      }
    }
  }
  AddPoint(medium, EndPressure, EndEnthalpy, x, y);
  UpdateViews(drawing::LinePointsHint);
}

void TSubProcesLine::GetParentAttributes() {
  const auto* parent = dynamic_cast<const TProcesLine*>(Parent());
  if (!parent) return;
  if (Width == parent->Width && Style == parent->Style && Color == parent->Color) return;
  Width = parent->Width;
  Style = parent->Style;
  Color = parent->Color;
  UpdateNotify(drawing::ShapeMovedHint);
  UpdateViews(0);
}

ovista::TCirraView* TSubProcesLine::CreateView(const ovista::TCreateViewInfo& info) {
  if (info.Kind == ovista::ViewKind::PropertyDialog) {
    if (auto* parent = dynamic_cast<TProcesLine*>(Parent())) return parent->CreateView(info);
  }
  return plotra::TGraphPolyline::CreateView(info);
}

long TSubProcesLine::DnRecalc(gui::TParam1, gui::TParam2) {
  Setup();
  return 0;
}

// ---- TProcesLineView ------------------------------------------------------------

const gui::TResponseTable TProcesLineView::ResponseTable{
    &drawing::TDrawView::ResponseTable, {gui::OnCommand(drawing::DrawCmd::Activate, &TProcesLineView::CmActivate)}};

TProcesLineView::TProcesLineView(TProcesLine* line, const ovista::TCreateViewInfo& info)
    : drawing::TDrawView(line, info) {
  MakeChildViews();
  UpdateArea();
}

TProcesLine& TProcesLineView::Line() const { return dynamic_cast<TProcesLine&>(*GetDocument()); }

void TProcesLineView::MakeChildViews() {
  for (ovista::TCirraDoc* child : Line().Children()) {
    if (!dynamic_cast<TSubProcesLine*>(child) || FindChildView(*child)) continue;
    child->CreateView({ovista::ViewKind::InDrawingWindow, 0, this, nullptr});
  }
}

void TProcesLineView::UpdateArea() {
  gui::TRect area{};
  bool first = true;
  for (ovista::TCirraView* child : ChildViews()) {
    auto* view = dynamic_cast<ovista::TViewInWindow*>(child);
    if (!view) continue;
    const gui::TRect& r = view->GetViewArea();
    if (r.right <= r.left || r.bottom <= r.top) continue;
    area = first ? r
                 : gui::TRect{std::min(area.left, r.left), std::min(area.top, r.top), std::max(area.right, r.right),
                              std::max(area.bottom, r.bottom)};
    first = false;
  }
  if (drawing::TDrawContext2* window = GetViewWindow()) window->InvalidateView(this);
  SetViewArea(area);
  if (drawing::TDrawContext2* window = GetViewWindow()) window->InvalidateView(this);
}

void TProcesLineView::IsChanged(int) {
  MakeChildViews();
  UpdateArea();
}

void TProcesLineView::Draw(gui::TDC& dc, float scale) {
  for (ovista::TCirraView* child : ChildViews()) {
    if (auto* view = dynamic_cast<drawing::TDrawView*>(child)) view->Draw(dc, scale);
  }
}

bool TProcesLineView::IsThatYou(const gui::TPoint& world) const {
  for (ovista::TCirraView* child : ChildViews()) {
    if (auto* view = dynamic_cast<drawing::TDrawView*>(child); view && view->IsThatYou(world)) return true;
  }
  return false;
}

void TProcesLineView::MouseMove(std::uint32_t, const gui::TPoint&) {
  const QString label = Line().Data().Label();
  if (label.isEmpty()) return;
  if (drawing::TDrawContext2* window = GetViewWindow()) window->WriteMessage(label);
}

void TProcesLineView::Move(const gui::TPoint& d) {
  if (ParentView() && static_cast<const ovista::TCirraView*>(ParentView())->IsSelected()) Line().Move(d);
}

void TProcesLineView::Size(const drawing::TSizingData& s) {
  if (ParentView() && static_cast<const ovista::TCirraView*>(ParentView())->IsSelected()) Line().Size(s);
}

void TProcesLineView::CmActivate() { Line().CmActivate(GetViewWindow()); }

}  // namespace corvane::propdiagram
