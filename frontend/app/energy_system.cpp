#include "app/energy_system.h"

#include "app/root_doc.h"
#include "pstream/objects.h"
#include "pstream/registry.h"

namespace corvane::app {

namespace fs = std::filesystem;

namespace {

const pstream::ClassRegistration<TEnergySystem> EnergySystemClass("TEnergySystem");
const pstream::ClassRegistration<TCanvasDoc> CanvasDocClass("TCanvasDoc");
const pstream::ClassRegistration<TCanvasStatus> CanvasStatusClass("TCanvasStatus");

}  // namespace

// ---- Scheme ----------------------------------------------------------------

TCanvasDoc::TCanvasDoc(ovista::TCirraDoc* parent)
    : ovista::TCirraDoc(parent, 0), ovista::TMainDoc("Scheme", parent, 0, 0) {}

TCanvasDoc::TCanvasDoc(pstream::StreamableInit init) : ovista::TCirraDoc(init), ovista::TMainDoc(init) {}

void TCanvasDoc::Streamer::Write(pstream::opstream& os) const {
  pstream::writeBase<ovista::TMainDoc>(os, GetObject());
}

void TCanvasDoc::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  pstream::readBase<ovista::TMainDoc>(is, GetObject());
}

// ---- Canvas status ---------------------------------------------------------

void TCanvasStatus::readRef(pstream::ipstream& is, TCanvasStatus& status) { pstream::readRef(is, status); }

void TCanvasStatus::Streamer::Write(pstream::opstream& os) const {
  const TCanvasStatus& status = GetObject();
  os.writeInt32(status.Mode);
  os.writeBool(status.NumbersShown);
  os.writeBool(status.ResultsShown);
}

void TCanvasStatus::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TCanvasStatus& status = GetObject();
  status.Mode = is.readInt32();
  status.NumbersShown = is.readBool();
  status.ResultsShown = is.readBool();
}

// ---- Energy system ---------------------------------------------------------

const gui::TResponseTable TEnergySystem::ResponseTable{
    &ovista::TMainDoc::ResponseTable,
    {gui::OnMessage(Note::FileName, &TEnergySystem::EvFileName),
     gui::OnMessage(Note::SetFileName, &TEnergySystem::EvSetFileName),
     gui::OnMessage(Note::Results, &TEnergySystem::EvResults),
     gui::OnMessage(Note::LoadResults, &TEnergySystem::EvLoadResults)}};

TEnergySystem::TEnergySystem(ovista::TCirraDoc* parent)
    : ovista::TCirraDoc(parent, 0), ovista::TMainDoc(QString(), parent, 0, 0) {
  new TCanvasDoc(this);
}

TEnergySystem::TEnergySystem(pstream::StreamableInit init) : ovista::TCirraDoc(init), ovista::TMainDoc(init) {}

TEnergySystem::~TEnergySystem() = default;

TCanvasDoc* TEnergySystem::Canvas() const {
  for (ovista::TCirraDoc* child : Children()) {
    if (auto* canvas = dynamic_cast<TCanvasDoc*>(child)) return canvas;
  }
  return nullptr;
}

void TEnergySystem::SetText(std::string text) {
  Content = std::move(text);
  SetDirty();
}

long TEnergySystem::EvFileName(gui::TParam1, gui::TParam2) { return reinterpret_cast<long>(&FileName()); }

// A new name: a new file set, whose related files become the work files.
long TEnergySystem::EvSetFileName(gui::TParam1, gui::TParam2 name) {
  if (!name) return 0;
  SetName(*reinterpret_cast<const QString*>(name));
  Files = std::make_unique<document::TFileSet>(fs::path(GetName().toStdString()));
  Files->CopyRelatedToWorkFiles();
  return 0;
}

// No results object until the document's library brings the result loading.
long TEnergySystem::EvResults(gui::TParam1, gui::TParam2) { return 0; }
long TEnergySystem::EvLoadResults(gui::TParam1, gui::TParam2) { return 0; }

void TEnergySystem::Streamer::Write(pstream::opstream& os) const {
  const TEnergySystem& doc = GetObject();
  pstream::writeBase<ovista::TMainDoc>(os, doc);
  os.writeString(doc.Content);
}

// A file's document without its scheme is damaged.
void TEnergySystem::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TEnergySystem& doc = GetObject();
  pstream::readBase<ovista::TMainDoc>(is, doc);
  doc.Content = is.readString();
  if (is.good() && !doc.Canvas()) is.refuse();
}

}  // namespace corvane::app
