#include "frontend/document/sankey_doc.h"

#include "frontend/document/energy_system.h"
#include "frontend/document/module.h"
#include "platform/outside/ovista/services.h"
#include "platform/outside/ovista/window_views.h"
#include "platform/pstream/registry.h"

namespace corvane::document {

namespace {

const pstream::ClassRegistration<TSankeyDoc> SankeyDocClass("TSankeyDoc");

TSankeyDoc::TWindowFactory& WindowFactory() {
  static TSankeyDoc::TWindowFactory factory;
  return factory;
}

// The plant's diagram of the quantity; none when it has none yet.
TSankeyDoc* DiagramOf(const TEnergySystem& plant, TSankeyQuantity quantity) {
  for (ovista::TCirraDoc* child : plant.Children()) {
    if (auto* diagram = dynamic_cast<TSankeyDoc*>(child); diagram && diagram->Quantity() == quantity) return diagram;
  }
  return nullptr;
}

}  // namespace

const gui::TResponseTable TSankeyDoc::ResponseTable{
    &ovista::TMainDoc::ResponseTable,
    {gui::OnMessage(PlantMessage::ChildLost, &TSankeyDoc::DvChildLost),
     gui::OnMessage(PlantMessage::ResultsLinked, &TSankeyDoc::DvResultsLinked)}};

// The diagram's windows have the scheme's menus: the same display commands.
TSankeyDoc::TSankeyDoc(const QString& title, ovista::TCirraDoc* parent, TSankeyQuantity quantity)
    : ovista::TCirraDoc(parent, 0),
      ovista::TMainDoc(title, parent, PlantResource::Scheme, 0, &GetEsmaraModule()),
      Shown(quantity) {
  SetFlag(ovista::DocFlag::OwnMenus);
}

TSankeyDoc::TSankeyDoc(pstream::StreamableInit init) : ovista::TCirraDoc(init), ovista::TMainDoc(init) {}

void TSankeyDoc::SetWindowFactory(TWindowFactory factory) { WindowFactory() = std::move(factory); }

ovista::TCirraView* TSankeyDoc::CreateView(const ovista::TCreateViewInfo& info) {
  const bool window = info.Kind == ovista::ViewKind::DocumentWindow || info.Kind == ovista::ViewKind::PrintOnly;
  if (window && WindowFactory()) return WindowFactory()(*this, info);
  return ovista::TMainDoc::CreateView(info);
}

long TSankeyDoc::DvChildLost(gui::TParam1, gui::TParam2 child) {
  if (!HasFlag(ovista::DocFlag::BeingDeleted)) Message(PlantMessage::ChildLost, child, ovista::Direction::Ancestors);
  return 0;
}

long TSankeyDoc::DvResultsLinked(gui::TParam1, gui::TParam2) {
  ++Revision;
  for (ovista::TCirraView* view : Views()) {
    auto* shown = dynamic_cast<ovista::TViewInWindow*>(view);
    if (ovista::TWindowWithViews* window = shown ? shown->Window() : nullptr) window->Invalidate();
  }
  return 0;
}

void TSankeyDoc::Streamer::Write(pstream::opstream& os) const {
  const TSankeyDoc& doc = GetObject();
  pstream::writeBase<ovista::TMainDoc>(os, doc);
  os.writeWord32(static_cast<std::uint32_t>(doc.Shown));
}

void TSankeyDoc::Streamer::Read(pstream::ipstream& is, std::uint32_t version) {
  TSankeyDoc& doc = GetObject();
  pstream::readBase<ovista::TMainDoc>(is, doc);
  if (version >= 4) {
    const std::uint32_t code = is.readWord32();
    if (code == static_cast<std::uint32_t>(TSankeyQuantity::Exergy)) {
      doc.Shown = TSankeyQuantity::Exergy;
    } else if (code != static_cast<std::uint32_t>(TSankeyQuantity::Energy)) {
      is.refuse("TSankeyDoc: unknown quantity");
    }
  }
  // Its window is titled by what it shows, whatever name the file gave it.
  doc.SetName(QString::fromLatin1(doc.Shown == TSankeyQuantity::Exergy ? ExergyDiagramTitle : EnergyDiagramTitle));
}

// Both diagrams of the plant, each made the first time and opened (or
// brought forward) at every command; the exergy diagram only after a run
// that calculated exergy, as without an environment every exergy flow is 0,
// and whose results carry the exergy table it draws.
void TEnergySystem::CmNewSankeyDiagram(gui::TWindow* parent) {
  for (const auto& [quantity, title] : {std::pair{TSankeyQuantity::Energy, EnergyDiagramTitle},
                                        std::pair{TSankeyQuantity::Exergy, ExergyDiagramTitle}}) {
    if (quantity == TSankeyQuantity::Exergy && !HasExergyRows(Results())) continue;
    TSankeyDoc* diagram = DiagramOf(*this, quantity);
    if (!diagram) {
      diagram = new TSankeyDoc(QString::fromLatin1(title), this, quantity);
      SetDirty();
    }
    diagram->Edit(parent);
  }
  // Never a diagram left out in silence: the user may not know that
  // exergy needs an environment. A line in the status bar, as the command
  // comes again after every run.
  if (!HasExergyResults(Results()))
    ovista::WriteStatusMessage(QString::fromLatin1(NoEnvironmentNote));
  else if (!HasExergyRows(Results()))
    ovista::WriteStatusMessage(QString::fromLatin1(NoExergyRowsNote));
}

}  // namespace corvane::document
