#include "frontend/propdiagram/property_graph.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/drawing/draw_context.h"
#include "frontend/drawing/module.h"
#include "frontend/media/physical_medium.h"
#include "frontend/propdiagram/contents_page.h"
#include "frontend/propdiagram/graph_type_page.h"
#include "frontend/propdiagram/iso_line.h"
#include "frontend/propdiagram/module.h"
#include "frontend/propdiagram/process_line.h"
#include "platform/outside/misc/files.h"
#include "platform/outside/nerida/calculation_results.h"
#include "frontend/plotra/graph_dialog.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"

namespace corvane::propdiagram {

namespace {

constexpr gui::TRect DiagramFrame{80, 50, 800, 450};
constexpr int DiagramKind = 3;
constexpr const char* DiagramTitle = "Water/Steam properties";

// What a tool makes: the iso property, the value it starts with, its
// colour and pen style (-1 keeps the line's).
struct TToolLine {
  int Tool;
  int Property;
  float Value;
  gui::COLORREF Color;
  int Style;
};
constexpr TToolLine ToolLines[] = {
    {IsoTool::Quality, Prop::Quality, 0.6f, gui::TColor::Gray, -1},
    {IsoTool::Isochore, Prop::Volume, 0.05f, gui::RGB(0, 0, 128), 2},
    {IsoTool::Isenthalp, Prop::Enthalpy, 2000.0f, gui::RGB(128, 0, 0), -1},
    {IsoTool::Isotherm, Prop::Temperature, 50.0f, gui::RGB(128, 0, 128), -1},
    {IsoTool::Isobar, Prop::Pressure, 5.0f, gui::RGB(0, 128, 128), -1},
    {IsoTool::Saturation, Prop::SaturationLine, 1.0f, gui::TColor::LtBlue, -1},
    {IsoTool::Isentrope, Prop::Entropy, 4.0f, gui::RGB(0, 128, 0), -1},
    {IsoTool::InternalEnergy, Prop::InternalEnergy, 2000.0f, gui::TColor::Black, -1},
};

}  // namespace

const char* TemplateName(bool temperatureEntropy) { return temperatureEntropy ? "def_ts.tpl" : "def_hs.tpl"; }

QString PropertyValue(double value) { return QString::asprintf(DefaultPropertyFormat.toUtf8().constData(), value); }

QString PropertyText(const QString& symbol, double value, const QString& unit) {
  return symbol + QStringLiteral(" = ") + PropertyValue(value) +
         (unit == QStringLiteral("-") ? QString() : QStringLiteral(" ") + unit);
}

// ---- TMediumPropertyGraph -------------------------------------------------------

const gui::TResponseTable TMediumPropertyGraph::ResponseTable{
    &plotra::TGraphFrame::ResponseTable,
    {gui::OnMessage(PlantNote::ResultsLinked, &TMediumPropertyGraph::DvLinkResults)}};

TMediumPropertyGraph::TMediumPropertyGraph(ovista::TCirraDoc* parent, const QString& name, bool temperatureEntropy)
    : ovista::TCirraDoc(parent, 0),
      plotra::TGraphFrame(parent, name, DiagramTitle, DiagramFrame, DiagramKind),
      State(std::make_unique<media::TPhysicalMedium>()),
      XProp(Prop::Entropy),
      YProp(temperatureEntropy ? Prop::Temperature : Prop::Enthalpy) {
  XAxis().SetRange(0, 9);
  SetDefAxisTitle(XAxis(), XProp);
  YAxis().SetRange(1, temperatureEntropy ? 800 : 4000);
  const QString format = temperatureEntropy ? QStringLiteral("%.4g") : QStringLiteral("%.6g");
  YAxis().SetFormat(0, format);
  YAxis().SetFormat(1, format);
  SetDefAxisTitle(YAxis(), YProp);
  if (GetSystem()) GiveWater();
  // The templates lie beside the program; without a program folder there
  // is none to read.
  const QString folder = misc::GetProgramDirectory();
  if (!folder.isEmpty()) SetTemplate(std::filesystem::path(folder.toStdString()) / TemplateName(temperatureEntropy));
}

long TMediumPropertyGraph::DvLinkResults(gui::TParam1, gui::TParam2) {
  UpdateViews(0);
  return 0;
}

QString TMediumPropertyGraph::Warning() const {
  const bool processes = std::ranges::any_of(
      Children(), [](const ovista::TCirraDoc* child) { return dynamic_cast<const TProcesLine*>(child) != nullptr; });
  const auto* results = reinterpret_cast<const nerida::TCalculationResults*>(
      const_cast<TMediumPropertyGraph*>(this)->Message(nerida::PlantNote::Results, 0, ovista::Direction::Ancestors));
  return processes && results && results->IsOutOfDate() ? QString::fromLatin1(nerida::kOutOfDateText) : QString();
}

TMediumPropertyGraph::TMediumPropertyGraph(pstream::StreamableInit init)
    : ovista::TCirraDoc(init), plotra::TGraphFrame(init) {}

TMediumPropertyGraph::~TMediumPropertyGraph() = default;

void TMediumPropertyGraph::GiveWater() {
  const std::string names[] = {"Water"};
  const double concentrations[] = {1.0};
  std::string error;
  State->Fluid.CreateObject("IF97", error);
  State->Fluid.SetFluid("IF97", 1, names, concentrations, error);
}

ovista::TCirraDoc* TMediumPropertyGraph::GetSystem() {
  if (!System) {
    System = reinterpret_cast<ovista::TCirraDoc*>(Message(PlantNote::Plant, 0, ovista::Direction::Ancestors));
  }
  return System;
}

void TMediumPropertyGraph::SetDefAxisTitle(plotra::TAxis& axis, int property) {
  const media::TMediumProperty* p = State ? State->Get(property) : nullptr;
  if (!p) return;
  const QString unit = p->GetUnit() ? p->GetUnit()->Symbol : QString();
  axis.SetTitle(p->GetName() + QStringLiteral(" [") + unit + QStringLiteral("]"));
}

ovista::TCirraView* TMediumPropertyGraph::CreateView(const ovista::TCreateViewInfo& info) {
  if (info.Kind == ovista::ViewKind::InDrawingWindow) return new TDrawMediumPropertyGraph(this, info);
  return plotra::TGraphFrame::CreateView(info);
}

void TMediumPropertyGraph::SetupDialogView(plotra::TGraphMainDialog& dialog) {
  plotra::TGraphFrame::SetupDialogView(dialog);
  dialog.AddPage(new TMedGraphTypeDlg(&dialog, *this));
  dialog.AddPage(new THSTSContentsDlg(&dialog, *this));
}

bool TMediumPropertyGraph::SaveFrameTemplateAttributes(pstream::opstream& os) const {
  if (!plotra::TGraphFrame::SaveFrameTemplateAttributes(os)) return false;
  os.writeInt32(XProp);
  os.writeInt32(YProp);
  return os.good();
}

bool TMediumPropertyGraph::ReadFrameTemplateAttributes(pstream::ipstream& is) {
  if (!plotra::TGraphFrame::ReadFrameTemplateAttributes(is)) return false;
  const int x = is.readInt32();
  const int y = is.readInt32();
  if (!is.good() || !State || !State->HasProperty(x) || !State->HasProperty(y)) return false;
  XProp = x;
  YProp = y;
  return true;
}

void TMediumPropertyGraph::Streamer::Write(pstream::opstream& os) const {
  const TMediumPropertyGraph& graph = GetObject();
  pstream::writeBase<plotra::TGraphFrame>(os, graph);
  os.writeInt32(graph.XProp);
  os.writeInt32(graph.YProp);
  pstream::writeRef(os, graph.State->Fluid);
}

void TMediumPropertyGraph::Streamer::Read(pstream::ipstream& is, std::uint32_t version) {
  TMediumPropertyGraph& graph = GetObject();
  graph.System = nullptr;
  graph.State = std::make_unique<media::TPhysicalMedium>();
  pstream::readBase<plotra::TGraphFrame>(is, graph);
  graph.XProp = is.readInt32();
  graph.YProp = is.readInt32();
  if (!graph.State->HasProperty(graph.XProp) || !graph.State->HasProperty(graph.YProp)) is.refuse("diagram property");
  graph.YAxis().SetFormat(0, QStringLiteral("%.6g"));
  graph.YAxis().SetFormat(1, QStringLiteral("%.6g"));
  if (version == 1) {
    graph.GiveWater();
    return;
  }
  pstream::readRef(is, graph.State->Fluid);
  // The server object of the model is made before it takes the fluid.
  std::string model;
  std::int32_t count = -1;
  std::vector<std::string> names;
  std::vector<double> concentrations;
  graph.State->Fluid.GetFluid(model, count, names, concentrations, true);
  std::string error;
  graph.State->Fluid.CreateObject(model, error);
  graph.State->Fluid.SetFluid(error);
}

// ---- TDrawMediumPropertyGraph ---------------------------------------------------

const gui::TResponseTable TDrawMediumPropertyGraph::ResponseTable{
    &plotra::TDrawGraphFrame::ResponseTable,
    {gui::OnMessage(drawing::DrawMsg::AddYourTools, &TDrawMediumPropertyGraph::SetupTools),
     gui::OnMessage(drawing::DrawMsg::CreateShape, &TDrawMediumPropertyGraph::EvCreateDoc)}};

TDrawMediumPropertyGraph::TDrawMediumPropertyGraph(TMediumPropertyGraph* graph, const ovista::TCreateViewInfo& info)
    : plotra::TDrawGraphFrame(graph, info) {}

void TDrawMediumPropertyGraph::MouseMove(std::uint32_t, const gui::TPoint& point) {
  auto* graph = dynamic_cast<TMediumPropertyGraph*>(GetDocument());
  drawing::TDrawContext2* window = GetViewWindow();
  if (!graph || !window || !graph->Medium()) return;
  window->ClearMessage();
  const gui::TPoint world = window->ScreenToWorld(point, false);
  const double x = graph->XValue(static_cast<float>(world.x));
  const double y = graph->YValue(static_cast<float>(world.y));
  const media::TMediumProperty* px = graph->Medium()->Get(graph->XProperty());
  const media::TMediumProperty* py = graph->Medium()->Get(graph->YProperty());
  if (!px || !py) return;
  // Both units are written, "-" too, as the diagram's axes carry them.
  const auto unit = [](const media::TMediumProperty* p) { return p->GetUnit() ? p->GetUnit()->Symbol : QString(); };
  const auto text = [&](const media::TMediumProperty* p, double v) {
    return p->GetShortName() + QStringLiteral(" = ") + PropertyValue(v) + QStringLiteral(" ") + unit(p);
  };
  window->WriteMessage(text(px, x) + QStringLiteral(" , ") + text(py, y));
}

long TDrawMediumPropertyGraph::SetupTools(gui::TParam1 p1, gui::TParam2 p2) {
  drawing::TDrawContext2* window = GetViewWindow();
  if (!window) return 0;
  drawing::TPictureView::SetupTools(p1, p2);
  for (const int id : {IsoTool::Saturation, IsoTool::Isobar, IsoTool::Isotherm, IsoTool::Isochore, IsoTool::Isenthalp,
                       IsoTool::InternalEnergy, IsoTool::Isentrope, IsoTool::Quality}) {
    if (window->FindTool(id)) continue;
    window->AddTool(new TISOPropertyLineTool(id, window));
  }
  return 0;
}

ovista::TCirraDoc* TDrawMediumPropertyGraph::CreateDoc(int toolId) {
  for (const TToolLine& made : ToolLines) {
    if (made.Tool != toolId) continue;
    auto* line = new TISOPropertyLine(GetDocument(), made.Property, made.Value);
    line->Color = made.Color;
    if (made.Style >= 0) line->Style = made.Style;
    return line;
  }
  return drawing::TPictureView::CreateChildDoc(toolId);
}

}  // namespace corvane::propdiagram
