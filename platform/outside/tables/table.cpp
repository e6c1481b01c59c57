#include "platform/outside/tables/table.h"

#include <QScrollBar>

#include <utility>

#include "platform/gui/clipboard.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "platform/outside/tables/apparatus_tables.h"
#include "platform/outside/tables/system_tables.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/registry.h"

namespace corvane::tables {

namespace {

const pstream::ClassRegistration<TTable> TableClass("TTable");
const pstream::ClassRegistration<TUserPipeTable> UserPipeTableClass("TUserPipeTable");

const nerida::TAResultCombination* PipeOf(nerida::TAResult* result) {
  return dynamic_cast<const nerida::TAResultCombination*>(result);
}

}  // namespace

// ---- Table -------------------------------------------------------------------

const gui::TResponseTable TTable::ResponseTable{
    &ovista::TMainDoc::ResponseTable, {gui::OnMessage(nerida::PlantNote::ResultsLinked, &TTable::DvResultsLinked)}};

TTable::TTable(ovista::TCirraDoc* plant, const QString& title, int contents)
    : ovista::TCirraDoc(plant, 0), ovista::TMainDoc(title, plant, 0, 0), ContentsId(contents) {}

TTable::TTable(pstream::StreamableInit init) : ovista::TCirraDoc(init), ovista::TMainDoc(init) {}

const TTableContents& TTable::GetContents() const {
  const TTableContents* contents = FindContents(ContentsId);
  return contents ? *contents : AllContents().front();
}

nerida::TCalculationResults* TTable::Results() const {
  return reinterpret_cast<nerida::TCalculationResults*>(
      const_cast<TTable*>(this)->Message(nerida::PlantNote::Results, 0, ovista::Direction::Ancestors));
}

TTableGrid TTable::Grid() const {
  nerida::TCalculationResults* results = Results();
  if (const TApparatusContents* apparatus = FindApparatusContents(ContentsId)) {
    return results ? ApparatusGrid(*apparatus, *results) : TTableGrid::Headed(apparatus->Columns);
  }
  if (const TSystemContents* system = FindSystemContents(ContentsId)) return results ? system->Grid(*results) : TTableGrid{};
  if (!results) return TTableGrid::Of(GetContents(), {}, false);
  return TTableGrid::Of(GetContents(), Pipes(*results), ExergiesCalculated(*results));
}

std::vector<const nerida::TAResultCombination*> TTable::Pipes(nerida::TCalculationResults& results) const {
  std::vector<const nerida::TAResultCombination*> pipes;
  for (int i = 0; i < results.PipeCount(); ++i) {
    const nerida::TAResultCombination* pipe = PipeOf(results.Get(nerida::lookup::kPipeAt, i));
    if (pipe && pipe->ShownToUser() && (ContentsId != Contents::Losses || HasLosses(*pipe))) pipes.push_back(pipe);
  }
  return pipes;
}

ovista::TCirraView* TTable::CreateView(const ovista::TCreateViewInfo& info) {
  if (info.Kind != ovista::ViewKind::DocumentWindow && info.Kind != ovista::ViewKind::PrintOnly) {
    return ovista::TMainDoc::CreateView(info);
  }
  auto* window = new TTableWindow(*this, info);
  window->SetCaption(GetName());
  return &window->RootView();
}

// The windows show the new results, or none, at once.
long TTable::DvResultsLinked(gui::TParam1, gui::TParam2) {
  UpdateViews(0);
  return 0;
}

void TTable::Streamer::Write(pstream::opstream& os) const {
  const TTable& table = GetObject();
  pstream::writeBase<ovista::TMainDoc>(os, table);
  os.writeInt32(table.TableKind);
  os.writeInt32(table.ContentsId);
}

void TTable::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TTable& table = GetObject();
  pstream::readBase<ovista::TMainDoc>(is, table);
  table.TableKind = is.readInt32();
  table.ContentsId = is.readInt32();
  if (is.good() && !FindContents(table.ContentsId) && !FindApparatusContents(table.ContentsId) &&
      !FindSystemContents(table.ContentsId))
    is.refuse("a table of unknown contents");
}

// ---- User's table of pipes ---------------------------------------------------

TUserPipeTable::TUserPipeTable(ovista::TCirraDoc* plant, const QString& title, int contents,
                               std::vector<std::int32_t> pipes)
    : ovista::TCirraDoc(plant, 0), TTable(plant, title, contents), Numbers(std::move(pipes)) {}

TUserPipeTable::TUserPipeTable(const TTable& table)
    : ovista::TCirraDoc(table.Parent(), 0), TTable(table.Parent(), table.GetName(), table.GetContents().Id) {
  if (nerida::TCalculationResults* results = table.Results()) {
    for (const nerida::TAResultCombination* pipe : table.Pipes(*results)) {
      if (const std::int32_t* number = pipe->IntOf(nerida::code::kNumber, 0)) Numbers.push_back(*number);
    }
  }
}

TUserPipeTable::TUserPipeTable(pstream::StreamableInit init) : ovista::TCirraDoc(init), TTable(init) {}

std::vector<const nerida::TAResultCombination*> TUserPipeTable::Pipes(nerida::TCalculationResults& results) const {
  std::vector<const nerida::TAResultCombination*> pipes;
  for (const std::int32_t number : Numbers) {
    if (const nerida::TAResultCombination* pipe = PipeOf(results.Get(nerida::lookup::kPipe, number))) {
      pipes.push_back(pipe);
    }
  }
  return pipes;
}

void TUserPipeTable::Streamer::Write(pstream::opstream& os) const {
  const TUserPipeTable& table = GetObject();
  pstream::writeBase<TTable>(os, table);
  os.writeWord32(static_cast<std::uint32_t>(table.Numbers.size()));
  for (const std::int32_t number : table.Numbers) os.writeInt32(number);
}

void TUserPipeTable::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TUserPipeTable& table = GetObject();
  pstream::readBase<TTable>(is, table);
  const std::uint32_t count = is.readCount(4);
  table.Numbers.clear();
  for (std::uint32_t i = 0; i < count && is.good(); ++i) table.Numbers.push_back(is.readInt32());
}

// ---- Window ------------------------------------------------------------------

const gui::TResponseTable TTableWindow::ResponseTable{
    &ovista::TTextWindow::ResponseTable, {gui::OnCommand(EditCopyCommand, &TTableWindow::CmEditCopy)}};

TTableWindow::TTableWindow(TTable& table, const ovista::TCreateViewInfo& info)
    : ovista::TTextWindow(table, info), Doc(table) {}

// Out-of-date figures are headed by a line that says so, and stay
// readable: the user may want to compare them with the next run's.
void TTableWindow::Update(int) {
  const nerida::TCalculationResults* results = Doc.Results();
  const QString mark = results && results->IsOutOfDate() ? QString::fromLatin1(nerida::kOutOfDateText) + "\r\n\r\n"
                                                         : QString();
  SetText(mark + Doc.Grid().Lines().join(QStringLiteral("\r\n")));
}

void TTableWindow::SetupWindow() {
  ovista::TTextWindow::SetupWindow();
  Update(0);
}

int TTableWindow::WantedClientWidth() const {
  return GetWidthWidestLine() + CharWidth() + QScrollBar(Qt::Vertical).sizeHint().width();
}

void TTableWindow::CmEditCopy() { gui::SetClipboardText(Doc.Grid().TabSeparated()); }

}  // namespace corvane::tables
