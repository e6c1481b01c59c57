#include "frontend/resultview/legend.h"

#include <algorithm>

#include "platform/outside/draw/drawing_status.h"
#include "platform/gui/codepage.h"
#include "platform/gui/interaction.h"
#include "platform/outside/misc/geometry.h"
#include "platform/outside/nerida/results.h"
#include "platform/outside/ovista/doc.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/registry.h"
#include "frontend/resultview/canvas_status.h"
#include "frontend/resultview/legend_dialogs.h"
#include "frontend/resultview/module.h"

namespace corvane::resultview {

namespace {
const pstream::ClassRegistration<TLegend> LegendClass("TLegend");
const pstream::ClassRegistration<TPipeLegend> PipeLegendClass("TPipeLegend");

// The diagram length in device units at the zoom, fraction dropped.
int Scaled(int length, float zoom) { return static_cast<int>(static_cast<float>(length) * zoom); }
// A device length back in diagram units, rounded half away from zero.
int Unscaled(int length, float zoom) { return gui::RoundHalfAway(static_cast<float>(length) / zoom); }
// A device length back in diagram units, fraction dropped.
int UnscaledDown(int length, float zoom) { return static_cast<int>(static_cast<float>(length) / zoom); }
}  // namespace

TLegend::TLegend(ovista::TCirraDoc* parent, POINT position, const long id, int number)
    : ovista::TCirraDoc(parent, static_cast<std::int32_t>(id)), TMovableObject(parent, position, number) {
  FindUnitTable();
  SetRegion(50, 50);
}

TLegend::TLegend(pstream::StreamableInit init) : ovista::TCirraDoc(init), TMovableObject(init) {}

void TLegend::FindUnitTable() {
  if (Units || !Parent()) return;
  const long answer = Message(UnitTableMessage, 0, ovista::Direction::Ancestors);
  Units = reinterpret_cast<const mensa::TUnitTable*>(answer);
  if (Units) SymbolTable.SetUnitTable(Units);
}

void TLegend::Hide() {
  if (!Visible) return;
  Visible = false;
  Deselect();
  SetDirty();
}

void TLegend::Show() {
  if (Visible) return;
  Visible = true;
  SetDirty();
}

bool TLegend::IsThatYou(POINT point, draw::TDrawingStatus* status) {
  return Visible && ResultsShown(status) && TMovableObject::IsThatYou(point, status);
}

void TLegend::SetRegion(int width, int height) {
  const POINT r = GetRefPoint();
  TMovableObject::SetRegion(r.x, r.y, r.x + width, r.y + height);
}

draw::TComplexCirraText* TLegend::Line(int code) const {
  const auto it = std::ranges::find_if(LegendLines, [code](const auto& line) { return line->GetNumber() == code; });
  return it == LegendLines.end() ? nullptr : it->get();
}

std::vector<int> TLegend::LineCodes() const {
  std::vector<int> codes;
  for (const auto& line : LegendLines) codes.push_back(line->GetNumber());
  return codes;
}

void TLegend::RegistrateShownResult(int code) {
  SymbolTable.RegistrateResult(code);
  if (!Line(code)) LegendLines.push_back(std::make_unique<draw::TComplexCirraText>(nullptr, "", POINT{0, 0}, code));
}

void TLegend::DeregistrateShownResult(int code) {
  SymbolTable.DeregistrateResult(code);
  // Another visible box may still show the code; its line stays for it.
  mensa::TSymbol* symbol = nullptr;
  if (SymbolTable.SymbolOf(code, symbol) && symbol->useCount > 0) return;
  std::erase_if(LegendLines, [code](const auto& line) { return line->GetNumber() == code; });
}

mensa::TSymbol* TLegend::GetSymbolOf(int code) {
  mensa::TSymbol* symbol = nullptr;
  if (SymbolTable.SymbolOf(code, symbol)) return symbol;
  RegistrateShownResult(code);
  SymbolTable.SymbolOf(code, symbol);
  return symbol;
}

QString TLegend::SymbolText(const mensa::TSymbol& symbol) {
  QString text = gui::FromWindows(symbol.symbol) + "| = " + gui::FromWindows(symbol.description);
  if (const std::string* unit = symbol.GetUnit(); unit && !unit->empty())
    text += "| [" + gui::FromWindows(*unit) + "|]";
  return text;
}

TRect TLegend::PrintSymbol(const mensa::TSymbol* symbol, POINT position, gui::TDC& dc, float zoom, POINT origin,
                           draw::TDrawingStatus* status) {
  const TRect nothing{position.x, position.y, position.x, position.y};
  draw::TComplexCirraText* line = symbol ? Line(symbol->code) : nullptr;
  if (!line || symbol->useCount == 0 || symbol->symbol == "?") return nothing;
  line->SetRefPoint(position);
  line->SetText(SymbolText(*symbol));
  line->SetPenColor(GetPenColor());
  line->Draw(dc, zoom, origin, status);
  return misc::UnionRect(line->Region(), nothing);
}

TRect TLegend::PrintSymbolTable(POINT position, gui::TDC& dc, float zoom, POINT origin,
                                draw::TDrawingStatus* status) {
  TRect covered{position.x, position.y, position.x, position.y};
  POINT at = position;
  // A line explains a symbol once: codes that read alike ("P = Power
  // [kW]" of a pump and of a turbine) share the first one's line, and a
  // symbol that is its own description ("Name = Name") explains nothing.
  QStringList printed;
  for (std::size_t i = 0; i < SymbolTable.Count(); ++i) {
    const mensa::TSymbol* symbol = SymbolTable[i];
    const QString text = SymbolText(*symbol);
    if (printed.contains(text) || symbol->symbol == symbol->description) {
      if (draw::TComplexCirraText* line = Line(symbol->code)) line->SetText(QString());
      continue;
    }
    const TRect line = PrintSymbol(symbol, at, dc, zoom, origin, status);
    if (line.bottom > at.y) printed << text;
    covered = misc::UnionRect(covered, line);
    at.y = covered.bottom + LineSpacing;
  }
  return covered;
}

void TLegend::DrawOutline(gui::TDC& dc, const TRect& rect, float zoom, POINT origin) const {
  const gui::TPoint corners[] = {
      gui::ToDevice(POINT{rect.left, rect.top}, zoom, origin), gui::ToDevice(POINT{rect.right, rect.top}, zoom, origin),
      gui::ToDevice(POINT{rect.right, rect.bottom}, zoom, origin),
      gui::ToDevice(POINT{rect.left, rect.bottom}, zoom, origin), gui::ToDevice(POINT{rect.left, rect.top}, zoom, origin)};
  dc.Polyline(corners);
}

void TLegend::Draw(gui::TDC& dc, float zoom, POINT origin, draw::TDrawingStatus* status) {
  if (!Visible || !ResultsShown(status)) return;
  FindUnitTable();
  const gui::TPen previous = SetUpPen(dc, 1, 0);
  const TRect covered = misc::IncreaseRect(PrintSymbolTable(GetRefPoint() + POINT{6, 4}, dc, zoom, origin, status), 2);
  SetRegion(covered.right - covered.left + 12, covered.bottom - covered.top + 8);
  if (Painting(status)) DrawOutline(dc, covered, zoom, origin);
  DeletePen(dc, previous);
}

bool TLegend::Activate(gui::TWindow* window, POINT, draw::TDrawingStatus*) {
  const nerida::TPipeResult descriptions;
  TEditLegend dialog(window, "EditLegendDlg", this, &descriptions);
  if (dialog.Execute() != gui::IdOk) return false;
  SetDirty();
  return true;
}

void TLegend::Streamer::Write(pstream::opstream& os) const {
  const TLegend& legend = GetObject();
  pstream::writeBase<TMovableObject>(os, legend);
  os.writeBool(legend.Visible);
  mensa::writeRef(os, legend.SymbolTable);
  os.writeInt32(legend.LineSpacing);
}

void TLegend::Streamer::Read(pstream::ipstream& is, std::uint32_t version) {
  TLegend& legend = GetObject();
  legend.Changed = false;
  legend.LegendLines.clear();
  pstream::readBase<TMovableObject>(is, legend);
  legend.Visible = is.readBool();
  if (version == 1) {
    const TRect region = is.readRect();
    legend.TMovableObject::SetRegion(region.left, region.top, region.right, region.bottom);
  }
  mensa::readRef(is, legend.SymbolTable);
  legend.LineSpacing = is.readInt32();
}

TPipeLegend::TPipeLegend(ovista::TCirraDoc* parent, POINT position, const long id, int number)
    : ovista::TCirraDoc(parent, static_cast<std::int32_t>(id)), TLegend(parent, position, id, number) {
  InitDefaultResults();
}

TPipeLegend::TPipeLegend(pstream::StreamableInit init) : ovista::TCirraDoc(init), TLegend(init) {}

void TPipeLegend::RegistrateDefaults() {
  for (const int code : DefaultPipeResults) RegistrateShownResult(code);
}

void TPipeLegend::DeregistrateDefaults() {
  for (const int code : DefaultPipeResults)
    if (code != kNoDefault) DeregistrateShownResult(code);
}

void TPipeLegend::InitDefaultResults() {
  DeregistrateDefaults();
  DefaultPipeResults = StandardResults;
  RegistrateDefaults();
  // A new system shows its legend; that is no change of the document.
  MakeVisible();
}

void TPipeLegend::Draw(gui::TDC& dc, float zoom, POINT origin, draw::TDrawingStatus* status) {
  if (!IsVisible() || !ResultsShown(status)) return;
  FindUnitTable();
  POINT t = GetRefPoint() + POINT{6, 4};
  const bool painting = status->Painting;
  status->Painting = false;
  TRect b{0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    draw::TComplexCirraText& sample = Samples[i];
    sample.SetPenColor(GetPenColor());
    mensa::TSymbol* symbol = nullptr;
    sample.SetText(Symbols().SymbolOf(DefaultPipeResults[i], symbol) ? gui::FromWindows(symbol->symbol)
                                                                      : QString());
    sample.SetRefPoint({0, 0});
    sample.Draw(dc, zoom, origin, status);
    b = misc::UnionRect(b, sample.GetTextRect());
    if (DefaultPipeResults[i] == -2) sample.SetText(QString());
  }
  status->Painting = painting;

  int w = UnscaledDown(b.right - b.left + 2, zoom);
  int d = (b.right - b.left + 2) / 2;
  if (w < 20) {
    w = 20;
    d = Scaled(10, zoom);
  }
  const int h = UnscaledDown(b.bottom - b.top + 2, zoom);
  const int hd = b.bottom - b.top + 2;
  const POINT c = t + POINT{w, h};
  const POINT arms[] = {{-d, -hd}, {d, -hd}, {-d, 2}, {d, 2}};
  for (int i = 0; i < 4; ++i) {
    draw::TComplexCirraText& sample = Samples[i];
    const TRect region = sample.Region();
    sample.SetRefPoint(c + POINT{Unscaled(arms[i].x, zoom), Unscaled(arms[i].y, zoom)} +
                       POINT{-(region.right - region.left) / 2, 0});
    sample.Draw(dc, zoom, origin, status);
  }
  if (painting) {
    const gui::TPen previous = SetUpPen(dc, 1, 0);
    dc.MoveTo(gui::ToDevice(c + POINT{0, -h}, zoom, origin));
    dc.LineTo(gui::ToDevice(c + POINT{0, h}, zoom, origin));
    dc.MoveTo(gui::ToDevice(c + POINT{-w, 0}, zoom, origin));
    dc.LineTo(gui::ToDevice(c + POINT{w, 0}, zoom, origin));
    DeletePen(dc, previous);
  }
  b = misc::OffsetRect(b, GetRefPoint());
  t.y += 2 * h;
  b = misc::IncreaseRect(misc::UnionRect(b, PrintSymbolTable(t, dc, zoom, origin, status)), 2);
  if (painting) {
    const gui::TPen previous = SetUpPen(dc, static_cast<int>(zoom), 0);
    DrawOutline(dc, b, zoom, origin);
    DeletePen(dc, previous);
  }
  b = misc::IncreaseRect(b, 5);
  TMovableObject::SetRegion(b.left, b.top, b.right, b.bottom);
}

bool TPipeLegend::Activate(gui::TWindow* window, POINT, draw::TDrawingStatus*) {
  const nerida::TPipeResult descriptions;
  TEditPipeLegend dialog(window, "EditPipeLegendDlg", this, &descriptions);
  if (dialog.Execute() != gui::IdOk) return false;
  SetDirty();
  return true;
}

void TPipeLegend::Streamer::Write(pstream::opstream& os) const {
  pstream::writeBase<TLegend>(os, GetObject());
  for (const int code : GetObject().DefaultPipeResults) os.writeInt32(code);
}

void TPipeLegend::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TPipeLegend& legend = GetObject();
  pstream::readBase<TLegend>(is, legend);
  for (int& code : legend.DefaultPipeResults) code = is.readInt32();
  if (is.good()) legend.RegistrateDefaults();
}

}  // namespace corvane::resultview
