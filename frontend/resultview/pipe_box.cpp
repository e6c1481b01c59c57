#include "frontend/resultview/pipe_box.h"

#include <cmath>

#include "platform/outside/draw/drawing_status.h"
#include "platform/gui/codepage.h"
#include "platform/gui/controls.h"
#include "platform/gui/gdi.h"
#include "platform/gui/interaction.h"
#include "platform/outside/misc/geometry.h"
#include "platform/outside/misc/help_file.h"
#include "platform/outside/nerida/result_codes.h"
#include "platform/outside/nerida/results.h"
#include "platform/outside/ovista/services.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/registry.h"
#include "frontend/resultview/canvas_status.h"
#include "frontend/resultview/exact_index.h"
#include "frontend/resultview/legend.h"
#include "frontend/resultview/module.h"

namespace corvane::resultview {

namespace {
const pstream::ClassRegistration<TShowPipeResult> PipeBoxClass("TShowPipeResult");

constexpr int kQuadrants = 4;
constexpr int kValueChars = 30;
constexpr int kComboChars = 80;
// Half the narrowest cross, in diagram units.
constexpr int kMinExtent = 20;
// Between a column of values and the vertical arm, in diagram units.
constexpr int kColumnGap = 4;
const QString kAccording = QStringLiteral("According to legend");
const QString kNone = QStringLiteral("None");
}  // namespace

TShowPipeResult::TShowPipeResult(ovista::TCirraDoc* parent, int pipe, EInOut side, TLegend* legend, const long id)
    : ovista::TCirraDoc(parent, static_cast<std::int32_t>(id)),
      TShowAResult(parent, 2 * pipe + side, kQuadrants, legend),
      PipeEnd(side) {
  InitProperties();
}

TShowPipeResult::TShowPipeResult(pstream::StreamableInit init) : ovista::TCirraDoc(init), TShowAResult(init) {}

void TShowPipeResult::InitProperties() { Shown.assign(kQuadrants, kAccordingToLegend); }

void TShowPipeResult::Copy(const TShowPipeResult& other) {
  TShowAResult::Copy(other);
  PipeEnd = other.PipeEnd;
}

TPipeLegend* TShowPipeResult::GetPipeLegend() const { return dynamic_cast<TPipeLegend*>(Legend); }

int TShowPipeResult::CodeOf(int quadrant) const {
  const int entry = Shown.at(static_cast<std::size_t>(quadrant));
  if (entry != kAccordingToLegend) return entry;
  const TPipeLegend* legend = GetPipeLegend();
  return legend ? legend->Defaults()[static_cast<std::size_t>(quadrant)] : kNoValue;
}

QString TShowPipeResult::ValueText(int quadrant) const {
  const int code = CodeOf(quadrant);
  QString text;
  if (Result)
    if (const nerida::TAResult* item = Result->Get(code, PipeEnd))
      text = gui::FromWindows(item->String(nullptr, kValueChars));
  TPipeLegend* legend = GetPipeLegend();
  // A value that is not the legend's default for its place, and any place
  // before a calculation, says which value it is.
  if (legend && (!Result || !legend->IsDefaultResult(code, quadrant))) {
    const mensa::TSymbol* symbol = legend->GetSymbolOf(code);
    text += "(" + (symbol ? gui::FromWindows(symbol->symbol) : QString()) + "|)";
  }
  return text;
}

void TShowPipeResult::Draw(gui::TDC& dc, float zoom, POINT origin, draw::TDrawingStatus* status) {
  if (!Visible || !ResultsShown(status)) return;
  const bool painting = status->Painting;
  status->Painting = false;
  TRect b{0, 0, 0, 0};
  for (int i = 0; i < kQuadrants; ++i) {
    draw::TComplexCirraText& text = Values[static_cast<std::size_t>(i)];
    text.SetPenColor(ValueColor(status));
    text.SetText(ValueText(i));
    text.SetRefPoint({0, 0});
    text.Draw(dc, zoom, origin, status);
    b = misc::UnionRect(b, text.GetTextRect());
    // "None" measures like a value, so that the box keeps its size.
    if (Shown[static_cast<std::size_t>(i)] == kNoValue) text.SetText(QString());
  }
  status->Painting = painting;

  const int width = b.right - b.left + 2, height = b.bottom - b.top + 2;
  ExtentX = static_cast<int>(static_cast<float>(width) / zoom);
  ExtentY = static_cast<int>(static_cast<float>(height) / zoom);
  int d = width / 2;
  if (ExtentX < kMinExtent) {
    ExtentX = kMinExtent;
    d = static_cast<int>(static_cast<float>(kMinExtent / 2) * zoom);
  } else {
    // Wide columns keep clear of the vertical arm: a face set at a
    // printer's resolution runs a little wider than its measure on the
    // screen, and the values either side would run into one number.
    ExtentX += kColumnGap;
    d += gui::RoundHalfAway(static_cast<float>(kColumnGap) * zoom);
  }
  const POINT arms[kQuadrants] = {{-d, -height}, {d, -height}, {-d, 2}, {d, 2}};
  const POINT r = GetRefPoint();
  for (int i = 0; i < kQuadrants; ++i) {
    draw::TComplexCirraText& text = Values[static_cast<std::size_t>(i)];
    const TRect region = text.Region();
    text.SetRefPoint({r.x + gui::RoundHalfAway(static_cast<float>(arms[i].x) / zoom) - (region.right - region.left) / 2,
                      r.y + gui::RoundHalfAway(static_cast<float>(arms[i].y) / zoom)});
    text.Draw(dc, zoom, origin, status);
  }
  SetResultsConnection();
  if (!painting) return;
  const POINT c{static_cast<int>(static_cast<float>(r.x) * zoom) - origin.x,
                static_cast<int>(static_cast<float>(r.y) * zoom) - origin.y};
  const int armX = static_cast<int>(static_cast<float>(ExtentX) * zoom);
  const int armY = static_cast<int>(static_cast<float>(ExtentY) * zoom);
  const gui::TPen previous = SetUpPen(dc, 1, 0);
  dc.MoveTo({c.x - armX, c.y});
  dc.LineTo({c.x + armX, c.y});
  dc.MoveTo({c.x, c.y - armY});
  dc.LineTo({c.x, c.y + armY});
  DeletePen(dc, previous);
  Connector.SetPenColor(GetPenColor());
  // The cross has no frame of its own: its arms' reach and its values are
  // its edge, where the connector stops rather than crossing a value.
  TRect edge{r.x - ExtentX, r.y - ExtentY, r.x + ExtentX, r.y + ExtentY};
  for (const draw::TComplexCirraText& text : Values) edge = misc::UnionRect(edge, text.Region());
  Connector.DrawUpToFrame(dc, zoom, origin, status, edge);
}

bool TShowPipeResult::Activate(gui::TWindow* window, POINT, draw::TDrawingStatus*) {
  TEditShowPipeResult dialog(window, "ShowPipeResultDlg", this, Legend);
  if (dialog.Execute() != gui::IdOk) return false;
  SetDirty();
  return true;
}

void TShowPipeResult::Streamer::Write(pstream::opstream& os) const {
  pstream::writeBase<TShowAResult>(os, GetObject());
  os.writeInt32(GetObject().PipeEnd);
}

void TShowPipeResult::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TShowPipeResult& box = GetObject();
  pstream::readBase<TShowAResult>(is, box);
  // Anything but the outlet reads as the inlet, so that lookups stay valid.
  box.PipeEnd = is.readInt32() == PipeOutlet ? PipeOutlet : PipeInlet;
  // A box always has its four quadrants.
  box.Shown.resize(kQuadrants, kAccordingToLegend);
}

TEditShowPipeResult::TEditShowPipeResult(gui::TWindow* parent, gui::TResId resId, TShowPipeResult* box,
                                         TLegend* legend)
    : kadro::TBaseDialog(parent, std::move(resId), &GetLumenoModule()),
      Box(box),
      Legend(legend),
      Combos{new gui::TComboBox(this, LegendIds::UpperLeft), new gui::TComboBox(this, LegendIds::UpperRight),
             new gui::TComboBox(this, LegendIds::LowerLeft), new gui::TComboBox(this, LegendIds::LowerRight)} {}

QString TEditShowPipeResult::DescriptionOf(int code) const {
  static const nerida::TPipeResult empty;
  const nerida::TAResult* item = empty.Get(code, Box->GetPipeEnd());
  return item ? gui::FromWindows(item->Name()) : QString();
}

void TEditShowPipeResult::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  for (int i = 0; i < kQuadrants; ++i) SetupComboBox(*Combos[i], Box->ShownResults()[static_cast<std::size_t>(i)]);
  const int number = Box->GetNumber();
  SetCaption(Box->GetPipeEnd() == PipeOutlet ? QStringLiteral("Outlet of pipe %1").arg((number - 1) / 2)
                                             : QStringLiteral("Inlet of pipe %1").arg(number / 2));
}

void TEditShowPipeResult::SetupComboBox(gui::TComboBox& combo, int code) {
  combo.AddString(kAccording);
  combo.AddString(kNone);
  for (int c = nerida::code::kFirstPipeValue; c <= nerida::code::kLastPipeValue; ++c) combo.AddString(DescriptionOf(c));
  const QString shown = code == kAccordingToLegend ? kAccording : code == kNoValue ? kNone : DescriptionOf(code);
  combo.SetSelIndex(ExactIndex(combo, shown));
}

void TEditShowPipeResult::SetShow(gui::TComboBox& combo, int index) {
  const QString text = combo.GetText().left(kComboChars);
  int code = 0;
  if (text == kAccording) {
    code = kAccordingToLegend;
  } else if (text == kNone) {
    code = kNoValue;
  } else {
    code = nerida::code::kFirstPipeValue;
    while (code <= nerida::code::kLastPipeValue && DescriptionOf(code) != text) ++code;
    if (code > nerida::code::kLastPipeValue) return;
  }
  if (Box->ShownResults()[static_cast<std::size_t>(index)] == code) return;
  Box->SetShown(index, code);
  if (Legend) Legend->Changed = true;
}

bool TEditShowPipeResult::CanClose() {
  // Only a visible box has its codes registered with the legend.
  const bool registered = Box->IsVisible();
  if (registered) Box->DeregistrateResults();
  for (int i = 0; i < kQuadrants; ++i) SetShow(*Combos[i], i);
  if (registered) Box->RegistrateResults();
  return true;
}

void TEditShowPipeResult::Default() {
  for (gui::TComboBox* combo : Combos) combo->SetSelIndex(ExactIndex(*combo, kAccording));
}

void TEditShowPipeResult::Help() {
  ovista::HelpSystem(this, misc::GetHelpFileName(), gui::Help::Context, PipeResultBoxHelpContext);
}

}  // namespace corvane::resultview
