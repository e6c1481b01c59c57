#include "frontend/document/energy_system.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/combustor.h"
#include "frontend/apparatus/older_kinds.h"
#include "frontend/gasturbine/compound_apparatus.h"
#include "frontend/document/module.h"
#include "frontend/document/new_graph_dialog.h"
#include "frontend/document/output_docs.h"
#include "frontend/document/page_setup.h"
#include "frontend/generaldata/aux_power_dialog.h"
#include "frontend/generaldata/environment_dialog.h"
#include "frontend/generaldata/optimization_dialog.h"
#include "frontend/generaldata/production_functions_dialog.h"
#include "frontend/generaldata/user_defined_input_dialog.h"
#include "frontend/generaldata/user_subroutine_dialog.h"
#include "frontend/media/gas_mixture.h"
#include "platform/gui/dialog.h"
#include "platform/gui/interaction.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/ovista/window_views.h"
#include "platform/outside/ovista/view.h"
#include "platform/outside/tables/standard_tables.h"
#include "platform/outside/tables/table_dialog.h"
#include "frontend/pipe/pipe.h"
#include "frontend/pipe/pipe_array.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/registry.h"
#include "frontend/resultview/legend.h"

namespace corvane::document {

namespace fs = std::filesystem;

namespace {

const pstream::ClassRegistration<TEnergySystem> EnergySystemClass("TEnergySystem");
const pstream::ClassRegistration<TCanvasDoc2> CanvasDoc2Class("TCanvasDoc2");
const pstream::ClassRegistration<TCanvasStatus> CanvasStatusClass("TCanvasStatus");
const pstream::ClassRegistration<TInputSummaryDoc> InputSummaryClass("TInputSummaryDoc");

// The legend a new plant puts on its scheme.
// The makers of the views that libraries above the document bring.
std::map<std::int32_t, TPlantViewMaker>& ViewMakers() {
  static std::map<std::int32_t, TPlantViewMaker> makers;
  return makers;
}

constexpr long LegendId = 10;
constexpr int LegendNumber = 1;

// What the edit commands share: the dialog on the plant's own data; OK
// marks the plant changed and has its windows show the new data.
template <class Dialog, class Data>
bool EditInDialog(gui::TWindow* parent, const char* templateName, Data* data) {
  Dialog dialog(parent, templateName, data);
  return dialog.Execute() == gui::IdOk;
}

// The general data and the page data in their stream order (the
// optimisation before the user-defined input), each in place.
template <class Doc, class Visit>
void ForEachStoredPart(Doc& doc, Visit visit) {
  visit(doc.CalcSettings);
  visit(doc.OutputControl);
  visit(doc.ProFunSet);
  visit(doc.UserSubroutine);
  visit(doc.AuxPowSet);
  visit(doc.Environment);
  visit(doc.Optimization);
  visit(doc.UserDefinedInput);
  visit(doc.PageData);
}

}  // namespace

// ---- Display flags ---------------------------------------------------------

void TCanvasStatus::TakeFlags(const resultview::TCanvasStatus& other) {
  static_cast<resultview::TCanvasStatus&>(*this) = other;
}

void TCanvasStatus::Streamer::Write(pstream::opstream& os) const {
  const TCanvasStatus& status = GetObject();
  for (bool flag : {status.NumbersShown, status.FlagB, status.ResultsShown, status.FlagA,
                    status.ConnectionPointsShown}) {
    os.writeInt32(flag ? 1 : 0);
  }
}

// Flags an older version does not hold keep their defaults.
void TCanvasStatus::Streamer::Read(pstream::ipstream& is, std::uint32_t version) {
  TCanvasStatus& status = GetObject();
  status.NumbersShown = is.readInt32() != 0;
  status.FlagB = is.readInt32() != 0;
  status.ResultsShown = is.readInt32() != 0;
  if (version >= 2) status.FlagA = is.readInt32() != 0;
  if (version >= 3) status.ConnectionPointsShown = is.readInt32() != 0;
}

// ---- Scheme document -------------------------------------------------------

const gui::TResponseTable TCanvasDoc2::ResponseTable{
    &ovista::TMainDoc::ResponseTable,
    {gui::OnMessage(PlantMessage::ChildLost, &TCanvasDoc2::DvChildLost),
     gui::OnMessage(PlantMessage::ResultsLinked, &TCanvasDoc2::DvResultsLinked)}};

TCanvasDoc2::TCanvasDoc2(const QString& title, ovista::TCirraDoc* parent, gui::TResId resId, gui::TModule* module)
    : ovista::TCirraDoc(parent, 0), ovista::TMainDoc(title, parent, resId, 0, module) {
  SetFlag(ovista::DocFlag::OwnMenus);
}

TCanvasDoc2::TCanvasDoc2(pstream::StreamableInit init) : ovista::TCirraDoc(init), ovista::TMainDoc(init) {}

// The boxes on the open scheme show the new results (or none) at once,
// not at the window's next repaint.
long TCanvasDoc2::DvResultsLinked(gui::TParam1, gui::TParam2) {
  if (auto* view = dynamic_cast<ovista::TViewInWindow*>(FindView(ovista::ViewKind::DocumentWindow))) {
    if (ovista::TWindowWithViews* window = view->Window()) window->ResultsLinked();
  }
  return 0;
}

// The plant hears of every object that leaves the scheme.
long TCanvasDoc2::DvChildLost(gui::TParam1, gui::TParam2 child) {
  if (!HasFlag(ovista::DocFlag::BeingDeleted)) {
    Message(PlantMessage::ChildLost, child, ovista::Direction::Ancestors);
  }
  return 0;
}

namespace {
TCanvasDoc2::TWindowFactory& WindowFactory() {
  static TCanvasDoc2::TWindowFactory factory;
  return factory;
}
}  // namespace

void TCanvasDoc2::SetWindowFactory(TWindowFactory factory) { WindowFactory() = std::move(factory); }

ovista::TCirraView* TCanvasDoc2::CreateView(const ovista::TCreateViewInfo& info) {
  const bool scheme = info.Kind == ovista::ViewKind::DocumentWindow || info.Kind == ovista::ViewKind::PrintOnly;
  if (scheme && WindowFactory()) return WindowFactory()(*this, info);
  return ovista::TMainDoc::CreateView(info);
}

void TCanvasDoc2::Streamer::Write(pstream::opstream& os) const {
  const TCanvasDoc2& doc = GetObject();
  if (doc.WindowFlags) doc.Flags.TakeFlags(*doc.WindowFlags);
  pstream::writeBase<ovista::TMainDoc>(os, doc);
  pstream::writeRef(os, doc.Flags);
}

void TCanvasDoc2::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TCanvasDoc2& doc = GetObject();
  pstream::readBase<ovista::TMainDoc>(is, doc);
  pstream::readRef(is, doc.Flags);
}

// ---- Plant document --------------------------------------------------------

int TEnergySystem::ReplayCounter = 0;

const gui::TResponseTable TEnergySystem::ResponseTable{
    &ovista::TMainDoc::ResponseTable,
    {gui::OnMessage(PlantMessage::FileName, &TEnergySystem::DvGetFileName),
     gui::OnMessage(PlantMessage::SetFileName, &TEnergySystem::DvSetFileName),
     gui::OnMessage(PlantMessage::Results, &TEnergySystem::DvResults),
     gui::OnMessage(PlantMessage::Plant, &TEnergySystem::DvPlant),
     gui::OnMessage(PlantMessage::LoadResults, &TEnergySystem::DvLoadResults),
     gui::OnMessage(PlantMessage::ChildLost, &TEnergySystem::DvChildLost),
     gui::OnMessage(PlantMessage::PageData, &TEnergySystem::DvPageData)}};

TEnergySystem::TEnergySystem(ovista::TCirraDoc* parent)
    : ovista::TCirraDoc(parent, 0),
      ovista::TMainDoc(QStringLiteral("File?"), parent, PlantResource::DocMenu, PlantResource::ViewMenu,
                       &GetEsmaraModule()),
      ApparatusArray(std::make_unique<apparatus::TApparatusArray>()),
      PipeArray(std::make_unique<pipe::TPipeArray>()) {
  SetFlag(ovista::DocFlag::OwnMenus);
  gui::TModule* module = &GetEsmaraModule();
  SchemeDoc = new TCanvasDoc2(QStringLiteral("Scheme"), this, PlantResource::Scheme, module);
  SummaryDoc = new TInputSummaryDoc(QStringLiteral("Input summary"), this, PlantResource::InputSummary, module);
  Legend = new resultview::TPipeLegend(SchemeDoc, {0, 0}, LegendId, LegendNumber);
  Legend->InitDefaultResults();
  Description = new TSystemDescription2(SchemeDoc, DescriptionDocArgument);
  SetDefaultFields(PageData);
}

// The reader fills the rest and rebuilds the arrays.
TEnergySystem::TEnergySystem(pstream::StreamableInit init)
    : ovista::TCirraDoc(init),
      ovista::TMainDoc(init),
      CalcSettings(init),
      OutputControl(init),
      ProFunSet(init),
      UserSubroutine(init),
      AuxPowSet(init),
      Environment(init),
      UserDefinedInput(init),
      Optimization(init),
      PageData(init),
      ApparatusArray(std::make_unique<apparatus::TApparatusArray>()),
      PipeArray(std::make_unique<pipe::TPipeArray>()) {
  SetFlag(ovista::DocFlag::OwnMenus);
  SetDocMenu(PlantResource::DocMenu, &GetEsmaraModule());
}

// The scheme's objects go with the tree; the arrays only forget them.
TEnergySystem::~TEnergySystem() {
  DetachResults();
  EmptyArrays();
  if (Files) Files->DeleteWorkFiles();
}

void TEnergySystem::EmptyArrays() {
  while (PipeArray && PipeArray->GetItemsInContainer() > 0) PipeArray->Detach((*PipeArray)[0]);
  while (ApparatusArray && ApparatusArray->GetItemsInContainer() > 0) ApparatusArray->Detach((*ApparatusArray)[0]);
  CommentList.Flush();
  PolyLinesList.Flush();
}

long TEnergySystem::DvGetFileName(gui::TParam1, gui::TParam2) { return reinterpret_cast<long>(&GetName()); }

// A new name: a new file set, whose related files become the work files.
// The old set's files stay where they are.
long TEnergySystem::DvSetFileName(gui::TParam1, gui::TParam2 name) {
  if (!name) return 0;
  const QString& file = *reinterpret_cast<const QString*>(name);
  const fs::path path(file.toStdString());
  Files.reset();
  // Beside a folder of the data set's name there is no file set: its
  // copies would write over the folder. The program tells the user.
  if (TFileSet::Refusal(path).isEmpty()) {
    Files = std::make_unique<TFileSet>(path);
    Files->CopyRelatedToWorkFiles();
  }
  SetName(file);
  return 0;
}

long TEnergySystem::DvResults(gui::TParam1, gui::TParam2) {
  return reinterpret_cast<long>(CalculationResults.get());
}

// As a node of the tree, so that libraries below the plant's can take it.
long TEnergySystem::DvPlant(gui::TParam1, gui::TParam2) {
  return reinterpret_cast<long>(static_cast<ovista::TCirraDoc*>(this));
}

long TEnergySystem::DvLoadResults(gui::TParam1, gui::TParam2) { return LoadResults() ? 1 : 0; }

long TEnergySystem::DvChildLost(gui::TParam1, gui::TParam2 child) {
  if (!HasFlag(ovista::DocFlag::BeingDeleted)) {
    Message(PlantMessage::ChildLostDown, child, ovista::Direction::Descendants);
    CleanUpPolygons();
  }
  return 0;
}

long TEnergySystem::DvPageData(gui::TParam1, gui::TParam2) { return reinterpret_cast<long>(&PageData); }

void TEnergySystem::CreateWorkArrays() {
  EmptyArrays();
  ApparatusArray = std::make_unique<apparatus::TApparatusArray>();
  PipeArray = std::make_unique<pipe::TPipeArray>();
  Description = nullptr;
  if (SchemeDoc) {
    for (ovista::TCirraDoc* child : SchemeDoc->Children()) {
      if (auto* app = dynamic_cast<apparatus::TApparatus*>(child)) {
        ApparatusArray->Add(app);
        if (auto* compound = dynamic_cast<gasturbine::TCompoundedApparatus*>(app)) {
          for (unsigned i = 0; i < compound->GetNumApps(); ++i) ApparatusArray->Add(compound->GetApparatus(i));
          for (unsigned i = 0; i < compound->GetNumPips(); ++i) PipeArray->Add(compound->GetPipe(i));
        }
      } else if (auto* pipe = dynamic_cast<pipe::TPipe*>(child)) {
        PipeArray->Add(pipe);
      } else if (dynamic_cast<TSystemDescription2*>(child) || dynamic_cast<TSystemDescription*>(child)) {
        // The one live description is chosen below.
      } else if (auto* text = dynamic_cast<draw::TComplexCirraText*>(child)) {
        CommentList.Add(text);
      } else if (auto* line = dynamic_cast<draw::TPLine*>(child)) {
        PolyLinesList.Add(line);
      } else if (auto* legend = dynamic_cast<resultview::TPipeLegend*>(child)) {
        Legend = legend;
      }
    }
    Description = TakeOverSystemDescriptions(*SchemeDoc);
  }
  PipeArray->LinkApparatus(*ApparatusArray);
  for (ovista::TCirraDoc* child : Children()) {
    if (auto* summary = dynamic_cast<TInputSummaryDoc*>(child)) SummaryDoc = summary;
    if (auto* output = dynamic_cast<TTextOutputDoc*>(child)) OutputDoc = output;
    if (auto* messages = dynamic_cast<TMessageDoc*>(child)) MessagesDoc = messages;
  }
}

void TEnergySystem::Shift(int dx, int dy) {
  ApparatusArray->Shift(dx, dy);
  PipeArray->Shift(dx, dy);
  CommentList.Shift(dx, dy);
  if (Legend) Legend->Move({dx, dy});
  PolyLinesList.Shift(dx, dy);
}

void TEnergySystem::CleanUpPolygons() {
  std::vector<THXPolygon*> gone;
  for (ovista::TCirraDoc* child : Children()) {
    if (!dynamic_cast<TGraphFrame*>(child)) continue;
    for (ovista::TCirraDoc* shape : child->Children()) {
      auto* polygon = dynamic_cast<THXPolygon*>(shape);
      if (!polygon) continue;
      bool owned = false;
      if (SchemeDoc) {
        for (ovista::TCirraDoc* item : SchemeDoc->Children()) {
          auto* app = dynamic_cast<apparatus::TApparatus*>(item);
          if (app && app->GetNumber() == polygon->ApparatusNumber) owned = true;
        }
      }
      if (!owned || !(polygon->Value > 0.01f)) gone.push_back(polygon);
    }
  }
  for (THXPolygon* polygon : gone) delete polygon;
}

// A general-data dialog that ends with OK changes the plant.
template <class Dialog, class Data>
void TEnergySystem::EditGeneralData(gui::TWindow* parent, const char* templateName, Data* data) {
  if (EditInDialog<Dialog>(parent, templateName, data)) PlantChanged(1);
}

void TEnergySystem::EditCalcSettings(gui::TWindow* parent) {
  EditGeneralData<generaldata::TCalcSetDlg>(parent, "CalculationSettings", &CalcSettings);
}

void TEnergySystem::EditOutputControl(gui::TWindow* parent) {
  EditGeneralData<generaldata::TOutputControlDlg>(parent, "OutputControlDialog", &OutputControl);
}

void TEnergySystem::EditProfunSet(gui::TWindow* parent) {
  EditGeneralData<generaldata::TProFunDlg>(parent, "ProductionFunctionsDialog", &ProFunSet);
}

void TEnergySystem::EditAuxPowerSet(gui::TWindow* parent) {
  EditGeneralData<generaldata::TAuxPowDlg>(parent, "AuxiliaryPower", &AuxPowSet);
}

void TEnergySystem::EditEnvironment(gui::TWindow* parent) {
  EditGeneralData<generaldata::TEnvironmentDlg>(parent, "Environment", &Environment);
}

void TEnergySystem::EditUserDefinedInput(gui::TWindow* parent) {
  EditGeneralData<generaldata::TUserDefinedInputDialog>(parent, "UserDefinedInputDialog", &UserDefinedInput);
}

void TEnergySystem::EditUserSubroutine(gui::TWindow* parent) {
  EditGeneralData<generaldata::TUserSubroutineDlg>(parent, "UserSubroutineDlg", &UserSubroutine);
}

void TEnergySystem::EditOptimization(gui::TWindow* parent) {
  generaldata::TOptimizationDialog dialog(parent, "Optimization", ApparatusArray.get(), &Optimization);
  if (dialog.Execute() == gui::IdOk) PlantChanged(1);
}

// The page set-up changes only what is printed: no window redraws.
void TEnergySystem::PrintPageSetup(gui::TWindow* parent) {
  if (EditInDialog<TCirraPageSetupDialog>(parent, "PageSetupDialog", &PageData)) SetDirty();
}

void TEnergySystem::InputSummary(gui::TWindow* parent) {
  if (SummaryDoc) SummaryDoc->Edit(parent);
}

void TEnergySystem::UpdateViews(int hint) {
  ovista::TMainDoc::UpdateViews(hint);
  if (SummaryDoc) SummaryDoc->UpdateNotify(PlantHint::TextsRebuilt);
}

std::string TEnergySystem::CompositionSumFaults() const {
  std::string faults;
  for (const pipe::TPipe* p : Pipes()) {
    const auto* mixture = dynamic_cast<const media::TGasMixture*>(p->GetMedium());
    if (const std::string fault = mixture ? mixture->SumFault() : std::string(); !fault.empty())
      faults += "pipe " + std::to_string(p->GetNumber()) + ": " + fault + "\n";
  }
  if (const std::string fault = Environment.Composition ? Environment.Composition->SumFault() : std::string();
      !fault.empty())
    faults += "Environment: " + fault + "\n";
  if (!faults.empty()) faults.pop_back();
  return faults;
}

void TEnergySystem::PlantChanged(int hint) {
  SetDirty();
  UpdateViews(hint);
  CheckResultsCurrent();
}

void TEnergySystem::TextOutput(gui::TWindow* parent) {
  if (OutputDoc) OutputDoc->Edit(parent);
}

void TEnergySystem::MessageOutput(gui::TWindow* parent) {
  if (MessagesDoc) MessagesDoc->Edit(parent);
}

void TEnergySystem::InputDataSet(gui::TWindow* parent) {
  CreateView({PlantViewKind::DataSetWindow, 0, nullptr, parent});
  UpdateViews(0);
}

void TEnergySystem::SubSystemOverview(gui::TWindow*) { UpdateViews(0); }

ovista::TCirraView* TEnergySystem::CreateView(const ovista::TCreateViewInfo& info) {
  const auto maker = ViewMakers().find(info.Kind);
  if (maker != ViewMakers().end()) return maker->second(*this, info);
  return ovista::TMainDoc::CreateView(info);
}

namespace {

TInputSummaryDoc::TWindowMaker& SummaryWindowMaker() {
  static TInputSummaryDoc::TWindowMaker maker;
  return maker;
}

}  // namespace

ovista::TCirraView* TInputSummaryDoc::CreateView(const ovista::TCreateViewInfo& info) {
  const bool window = info.Kind == ovista::ViewKind::DocumentWindow || info.Kind == ovista::ViewKind::PrintOnly;
  if (window && SummaryWindowMaker()) return SummaryWindowMaker()(*this, info);
  return ovista::TMainDoc::CreateView(info);
}

void TInputSummaryDoc::SetWindowMaker(TWindowMaker maker) { SummaryWindowMaker() = std::move(maker); }

void TEnergySystem::SetViewMaker(std::int32_t kind, TPlantViewMaker maker) {
  if (maker) {
    ViewMakers()[kind] = std::move(maker);
  } else {
    ViewMakers().erase(kind);
  }
}

bool TEnergySystem::CeNewGraphOrTable() {
  return Message(PlantMessage::Results, 0, ovista::Direction::Self) != 0;
}

bool TEnergySystem::TableExists(const QString& title) {
  return CalculationResults && CalculationResults->IsValid() && tables::FindTable(*this, title);
}

void TEnergySystem::ViewTable(gui::TWindow* parent, const QString& title) {
  if (tables::TTable* table = tables::FindTable(*this, title)) table->Edit(parent);
}

void TEnergySystem::CmNewTable(gui::TWindow* parent) {
  tables::TTable* table = nullptr;
  if (tables::TTableDialog(parent, *this, CalculationResults.get(), table).Execute() != gui::IdOk || !table) return;
  SetDirty();
  table->Edit(parent);
  UpdateViews(0);
}

void TEnergySystem::CmNewGraph(gui::TWindow* parent) {
  ovista::TMainDoc* graph = nullptr;
  TNewGraphDlg dialog(parent, this, graph);
  if (dialog.Execute() == gui::IdOk && graph) {
    SetDirty();
    if (graph->Message(PlantMessage::GraphActivate, reinterpret_cast<gui::TParam2>(parent), ovista::Direction::Self) == 1)
      graph->Edit(parent);
  }
  UpdateViews(0);
}

bool TEnergySystem::Offers(TOperation operation) const {
  // New Graph is offered once some library installed a graph type.
  return operation != &TEnergySystemCommands::CmNewGraph || !GraphTypes().empty();
}

// The trace is a text of integers: an apparatus number, then for each step
// one record of five integers per pipe of the array (a pipe number and its
// four values), then the next apparatus number, and so on. Each call goes
// one step further: the step's records are applied, its apparatus loses
// the step colour and the next one takes it. At the end of the trace every
// pipe gets -1 and the replay starts again. The trace is looked for beside
// the plant's file, where the engine ran, whatever the program's current
// folder; a record for a pipe this plant does not have is passed over.
void TEnergySystem::SimulateVaneRun(gui::TWindow*) {
  const fs::path trace = fs::path(GetName().toStdString()).parent_path() / "fort.17";
  std::ifstream in;
  if (!GetName().isEmpty()) in.open(trace);
  if (in.is_open()) {
    const auto atEnd = [&in] { return (in >> std::ws).peek() == std::ifstream::traits_type::eof(); };
    const auto setAll = [this](int value) {
      for (pipe::TPipe* p : *PipeArray) p->SetIG(value, value, value, value);
    };
    if (ReplayCounter == 0) setAll(0);
    int current = 0;
    bool haveCurrent = static_cast<bool>(in >> current);
    if (haveCurrent) ApparatusArray->SetStepColor(current);
    const int steps = ReplayCounter;
    for (int i = 0; i < steps; ++i) {
      if (atEnd()) {
        setAll(-1);
        ReplayCounter = 0;
      } else {
        for (int k = 0; k < PipeArray->GetItemsInContainer(); ++k) {
          int number = 0, a = 0, b = 0, c = 0, d = 0;
          if (!(in >> number >> a >> b >> c >> d)) break;
          if (PipeArray->NumberExists(number)) PipeArray->SetIG(number, a, b, c, d);
        }
      }
      if (haveCurrent) ApparatusArray->ResetColor(current);
      haveCurrent = static_cast<bool>(in >> current);
      if (!haveCurrent) in.clear();
      if (haveCurrent) {
        if (i == steps - 1 && ReplayCounter != 0 && !atEnd()) {
          ApparatusArray->SetStepColor(current);
        } else {
          ApparatusArray->ResetColor(current);
        }
      }
      if (ReplayCounter == 0) break;
    }
  }
  ++ReplayCounter;
  UpdateViews(1);
}

// The scheme goes first, by pointer, so that it owns its objects before
// anything else refers to them; the document part then carries the other
// child documents.
void TEnergySystem::Streamer::Write(pstream::opstream& os) const {
  TEnergySystem& doc = const_cast<TEnergySystem&>(GetObject());
  pstream::writePtr(os, doc.SchemeDoc);
  std::size_t place = 0;
  if (doc.SchemeDoc) {
    const auto& kids = doc.Children();
    place = static_cast<std::size_t>(std::find(kids.begin(), kids.end(), doc.SchemeDoc) - kids.begin());
    doc.SchemeDoc->SetParent(nullptr);
  }
  pstream::writeBase<ovista::TMainDoc>(os, doc);
  if (doc.SchemeDoc) {
    doc.SchemeDoc->SetParent(&doc);
    for (std::size_t i = doc.Children().size() - 1; i > place; --i) doc.SchemeDoc->MoveUp();
  }
  ForEachStoredPart(doc, [&os](const pstream::TStreamableBase& part) { pstream::writeRef(os, part); });
}

void TEnergySystem::Streamer::Read(pstream::ipstream& is, std::uint32_t version) {
  if (version < ClassVersion()) {
    GetObject().ReadOld(is, version);
  } else {
    GetObject().ReadStored(is, version);
  }
}

void TEnergySystem::ReadStored(pstream::ipstream& is, std::uint32_t version) {
  ovista::TMainDoc* stored = nullptr;
  pstream::readOwnedPtr(is, stored);
  // Owned by the plant from here on, whatever becomes of the read.
  if (stored) stored->SetParent(this);
  pstream::readBase<ovista::TMainDoc>(is, *this);
  ForEachStoredPart(*this, [&is](pstream::TStreamableBase& part) { pstream::readRef(is, part); });
  if (!is.good()) return;
  auto* old = dynamic_cast<TCanvasDoc*>(stored);
  SchemeDoc = version <= kLastOldSchemeVersion ? (old ? AdoptOldScheme(*old) : nullptr)
                                               : dynamic_cast<TCanvasDoc2*>(stored);
  if (!SchemeDoc) {
    is.refuse("a plant without its scheme");
    return;
  }
  BuildStored(is);
}

void TEnergySystem::BuildStored(pstream::ipstream& is) {
  // Combustors, gasifiers and separators of older releases become the
  // current kinds before the arrays are built, so the pipes find the new
  // ones by number.
  apparatus::ReplaceOlderCombustors(*SchemeDoc);
  apparatus::ReplaceOlderGasifiersAndSeparators(*SchemeDoc);
  CreateWorkArrays();
  // A pipe whose end names no apparatus of the plant, or one from an
  // apparatus into itself, would open unconnected and be left out of the
  // data set without a word: the file is damaged.
  if (const std::string fault = PipeArray->EndFault(); !fault.empty()) {
    is.refuse(fault);
    return;
  }
  // Two pipes of one number, or one the dialog cannot give, would open
  // silently and write a data set the engine refuses or misreads.
  if (const std::string fault = PipeArray->NumberFault(); !fault.empty()) {
    is.refuse(fault);
    return;
  }
  LinkLegends();
}

}  // namespace corvane::document
