#include "frontend/resultview/apparatus_box.h"

#include <algorithm>
#include <cstdio>

#include "platform/outside/draw/drawing_status.h"
#include "platform/gui/codepage.h"
#include "platform/gui/controls.h"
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
const pstream::ClassRegistration<TShowApparatusResult> ApparatusBoxClass("TShowApparatusResult");

// A value text is cut to this many characters.
constexpr int kValueChars = 30;

std::vector<int> CodeList(int count, const int* codes) {
  return count > 0 ? std::vector<int>(codes, codes + count) : std::vector<int>();
}

// The heat of a heat exchanger is kept in MW and shown in kW.
QString HeatText(const nerida::TAResult& item) {
  const auto* value = static_cast<const float*>(item.Value());
  if (!value) return QString();
  if (!nerida::IsGiven(*value)) return QString::fromLatin1(nerida::kNotGivenText);
  char text[32];
  std::snprintf(text, sizeof text, "%7g", static_cast<double>(*value) * 1000.0);
  return QString::fromLatin1(text);
}
}  // namespace

TShowApparatusResult::TShowApparatusResult(ovista::TCirraDoc* parent, int number, TLegend* legend, const long id)
    : ovista::TCirraDoc(parent, static_cast<std::int32_t>(id)), TShowAResult(parent, number, 0, legend) {
  ExtentX = ExtentY = 200;
  InitDisplayProps();
  SetOrder(-1);
}

TShowApparatusResult::TShowApparatusResult(pstream::StreamableInit init)
    : ovista::TCirraDoc(init), TShowAResult(init), Font() {}

void TShowApparatusResult::InitDisplayProps() {
  ShowFrame = ShowConnector = ShowSymbol = ShowUnit = true;
  ShowDescription = false;
}

void TShowApparatusResult::MakeLines() {
  Lines.clear();
  const std::size_t n = Shown.empty() ? 1 : Shown.size();
  for (std::size_t i = 0; i < n; ++i)
    Lines.push_back(std::make_unique<draw::TComplexCirraText>(nullptr, "", POINT{0, 0}, 0));
}

void TShowApparatusResult::InitShownResults(int count, const int* codes) {
  Shown = CodeList(count, codes);
  MakeLines();
}

void TShowApparatusResult::InitDrawableResults(int count, const int* codes) { Drawable = CodeList(count, codes); }

void TShowApparatusResult::InitDefaultResults(int count, const int* codes) { Defaults = CodeList(count, codes); }

void TShowApparatusResult::Copy(const TShowApparatusResult& other) {
  TShowAResult::Copy(other);
  Drawable = other.Drawable;
  ShowFrame = other.ShowFrame;
  ShowConnector = other.ShowConnector;
  ShowDescription = other.ShowDescription;
  ShowSymbol = other.ShowSymbol;
  ShowUnit = other.ShowUnit;
  MakeLines();
}

TRect TShowApparatusResult::Frame() const {
  const POINT r = GetRefPoint();
  const int hx = ExtentX / 2 + 5, hy = ExtentY / 2 + 5;
  return {r.x - hx, r.y - hy, r.x + hx, r.y + hy};
}

bool TShowApparatusResult::IsThatYou(POINT point, draw::TDrawingStatus* status) {
  if (!Visible || !ResultsShown(status)) return false;
  const POINT r = GetRefPoint();
  return misc::PtInRect({r.x - ExtentX / 2, r.y - ExtentY / 2, r.x + ExtentX / 2, r.y + ExtentY / 2}, point);
}

int TShowApparatusResult::DrawnLineCount() const { return Result && !Shown.empty() ? static_cast<int>(Shown.size()) : 1; }

QString TShowApparatusResult::LineText(int i) {
  if (!Result) return QStringLiteral("Not yet calculated");
  if (Shown.empty()) return QStringLiteral("Double click to select");
  const int code = Shown[i];
  const nerida::TAResult* item = Result->Get(code, 0);
  // A code the result lacks still gets its line, from the code table, with
  // "???" for the value.
  const auto row = nerida::FindResultCode(code);
  const QString description = gui::FromWindows(item ? std::string_view(item->Name()) : row ? row->description : "");
  const QString symbol = row ? gui::FromWindows(row->symbol) : QString();
  const std::string_view unit = item ? item->Unit() : (row ? row->unit : std::string_view());
  if (item && Legend) {
    Legend->Symbols().SetUnit(code, item);
    Legend->Changed = true;
  }
  QString text;
  if (ShowDescription) text += description + " " + (ShowSymbol ? "" : "= ");
  if (ShowSymbol) text += symbol + (symbol.isEmpty() ? "" : "| = ");
  QString value;
  if (item && code == nerida::code::kHeat && dynamic_cast<const nerida::THeatExResult*>(Result))
    value = HeatText(*item);
  else if (item)
    value = gui::FromWindows(item->String(nullptr, kValueChars));
  text += value.isEmpty() ? QStringLiteral("???") : value;
  if (ShowUnit && unit != "-") text += " " + gui::FromWindows(unit);
  return text;
}

std::vector<QString> TShowApparatusResult::LineTexts() const {
  std::vector<QString> texts;
  for (int i = 0; i < DrawnLineCount() && i < static_cast<int>(Lines.size()); ++i) texts.push_back(Lines[i]->GetText());
  return texts;
}

void TShowApparatusResult::Draw(gui::TDC& dc, float zoom, POINT origin, draw::TDrawingStatus* status) {
  if (!Visible || !ResultsShown(status)) return;
  if (Lines.empty()) MakeLines();
  const int n = DrawnLineCount();
  const bool painting = status->Painting;
  status->Painting = false;
  TRect b{0, 0, 0, 0};
  for (int i = 0; i < n; ++i) {
    draw::TComplexCirraText& line = *Lines[i];
    line.SetText(LineText(i));
    line.SetFont(Font);
    line.SetRefPoint({gui::RoundHalfAway(static_cast<float>(b.left) / zoom),
                      gui::RoundHalfAway(static_cast<float>(b.bottom) / zoom)});
    line.Draw(dc, zoom, origin, status);
    b = misc::UnionRect(b, line.GetTextRect());
  }
  ExtentX = static_cast<int>(static_cast<float>(b.right - b.left) / zoom + 4);
  ExtentY = static_cast<int>(static_cast<float>(b.bottom - b.top) / zoom + 8);
  // The block 2 units inside the frame's top-left corner, where the lines
  // are painted, measured there.
  const POINT r = GetRefPoint();
  const POINT offset{r.x - ExtentX / 2 + 2, r.y - ExtentY / 2 + 2};
  TRect block{0, 0, 0, 0};
  for (int i = 0; i < n; ++i) {
    draw::TComplexCirraText& line = *Lines[i];
    line.Move(offset);
    line.Draw(dc, zoom, origin, status);
    block = misc::UnionRect(block, line.GetTextRect());
  }
  status->Painting = painting;

  if (painting) {
    const POINT c{static_cast<int>(static_cast<float>(r.x) * zoom) - origin.x,
                  static_cast<int>(static_cast<float>(r.y) * zoom) - origin.y};
    const int hx = static_cast<int>(static_cast<float>(ExtentX / 2) * zoom);
    const int hy = static_cast<int>(static_cast<float>(ExtentY / 2) * zoom);
    const int width = static_cast<int>(zoom + 0.5f);
    const gui::TPen pen = dc.GetState().Pen;
    const gui::TBrush brush = dc.GetState().Brush;
    if (ShowConnector) {
      dc.SelectObject(gui::TPen{GetPenColor(), width, gui::TPenStyle::Solid});
      dc.MoveTo(gui::ToDevice(Connector.GetRefPoint(), zoom, origin));
      dc.LineTo(c);
    }
    if (ShowFrame)
      dc.SelectObject(gui::TPen{GetPenColor(), width, gui::TPenStyle::Solid});
    else
      dc.SelectObject(gui::TPen{dc.IsPrinter() ? gui::TColor::White : gui::TColor::SysWindow, 1, gui::TPenStyle::Solid});
    if (!dc.IsPrinter()) dc.SelectObject(gui::TBrush::Solid(gui::TColor::SysWindow));
    // The frame and the lines round the zoom each their own way, the frame
    // from its centre, the lines from their corner: where the two part by
    // a pixel, the frame reaches round the lines, clear of its pen and a
    // pixel more, so that no letter at a line's end touches it.
    const int clear = std::max(dc.GetState().Pen.Width, 1) + 1;
    const TRect text = misc::IncreaseRect(misc::OffsetRect(block, {-origin.x, -origin.y}), clear);
    // Filled, so that the connector stops at the frame.
    dc.Rectangle(misc::UnionRect({c.x - hx, c.y - hy, c.x + hx, c.y + hy}, text));
    dc.SelectObject(brush);
    dc.SelectObject(pen);
  }
  for (int i = 0; i < n; ++i) {
    draw::TComplexCirraText& line = *Lines[i];
    line.SetPenColor(ValueColor(status));
    line.Draw(dc, zoom, origin, status);
  }
}

bool TShowApparatusResult::Activate(gui::TWindow* window, POINT, draw::TDrawingStatus*) {
  TEditShowResult dialog(window, "ShowResultDlg", Result, this, Legend);
  if (dialog.Execute() != gui::IdOk) return false;
  SetDirty();
  return true;
}

void TShowApparatusResult::Streamer::Write(pstream::opstream& os) const {
  const TShowApparatusResult& box = GetObject();
  pstream::writeBase<TShowAResult>(os, box);
  misc::writeRef(os, box.Font);
  for (const bool flag : {box.ShowFrame, box.ShowConnector, box.ShowDescription, box.ShowSymbol, box.ShowUnit})
    os.writeBool(flag);
}

void TShowApparatusResult::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TShowApparatusResult& box = GetObject();
  pstream::readBase<TShowAResult>(is, box);
  misc::readRef(is, box.Font);
  for (bool* flag : {&box.ShowFrame, &box.ShowConnector, &box.ShowDescription, &box.ShowSymbol, &box.ShowUnit})
    *flag = is.readBool();
  // The saved weight stays as it was: weight 0 already draws at normal
  // weight, and a plant read and saved again must come out byte for byte.
  const TRect region = box.TMovableObject::Region();
  box.ExtentX = region.right - region.left;
  box.ExtentY = region.bottom - region.top;
  box.Drawable.clear();
  box.Defaults.clear();
  box.SetOrder(-1);
  box.MakeLines();
}

TEditShowResult::TEditShowResult(gui::TWindow* parent, gui::TResId resId, nerida::TAResult* result,
                                 TShowApparatusResult* box, TLegend* legend)
    : kadro::TBaseDialog(parent, std::move(resId), &GetLumenoModule()),
      Result(result),
      Box(box),
      Legend(legend),
      Available(new gui::TItemList(this, ShowResultIds::Available)),
      Selected(new gui::TItemList(this, ShowResultIds::Selected)),
      Checks{new gui::TCheckButton(this, ShowResultIds::Frame), new gui::TCheckButton(this, ShowResultIds::Connector),
             new gui::TCheckButton(this, ShowResultIds::Description),
             new gui::TCheckButton(this, ShowResultIds::Symbol), new gui::TCheckButton(this, ShowResultIds::Unit)} {}

void TEditShowResult::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  SetCaption(QStringLiteral("Calculation results of apparatus %1").arg(Box->GetNumber()));
  SetupResultsToDisplay();
  SetupDisplayProps();
  EvEnable();
}

void TEditShowResult::SetupResultsToDisplay() {
  const auto* items = dynamic_cast<const nerida::TAResultCombination*>(Result);
  if (!items) return;
  for (const int code : Box->DrawableResults())
    for (nerida::TResultIterator it(*items); it; ++it)
      if (it.CurrentId() == code) Available->AddString(gui::FromWindows(it.Current().Name()));
  for (const int code : Box->ShownResults()) {
    for (nerida::TResultIterator it(*items); it; ++it) {
      if (it.CurrentId() != code) continue;
      const QString description = gui::FromWindows(it.Current().Name());
      if (const int index = ExactIndex(*Available, description); index >= 0) Available->DeleteString(index);
      Selected->AddString(description);
      break;
    }
  }
}

int TEditShowResult::CodeOf(const QString& description) const {
  const auto* items = dynamic_cast<const nerida::TAResultCombination*>(Result);
  if (!items) return -1;
  for (nerida::TResultIterator it(*items); it; ++it)
    if (gui::FromWindows(it.Current().Name()) == description) return it.CurrentId();
  return -1;
}

void TEditShowResult::SaveResultsToDisplay() {
  std::vector<int> codes;
  for (int i = 0; i < Selected->GetCount(); ++i)
    if (const int code = CodeOf(Selected->GetString(i)); code >= 0) codes.push_back(code);
  Box->InitShownResults(static_cast<int>(codes.size()), codes.data());
  if (Legend) Legend->Changed = true;
}

void TEditShowResult::SetupDisplayProps() {
  const bool flags[] = {Box->ShowFrame, Box->ShowConnector, Box->ShowDescription, Box->ShowSymbol, Box->ShowUnit};
  for (int i = 0; i < 5; ++i) Checks[i]->SetCheck(flags[i] ? gui::Checked : gui::Unchecked);
}

void TEditShowResult::SaveDisplayProps() {
  bool* flags[] = {&Box->ShowFrame, &Box->ShowConnector, &Box->ShowDescription, &Box->ShowSymbol, &Box->ShowUnit};
  for (int i = 0; i < 5; ++i) *flags[i] = Checks[i]->GetCheck() == gui::Checked;
}

bool TEditShowResult::CanClose() {
  // Only a visible box has its codes registered with the legend.
  const bool registered = Box->IsVisible();
  if (registered) Box->DeregistrateResults();
  SaveResultsToDisplay();
  if (registered) Box->RegistrateResults();
  SaveDisplayProps();
  return true;
}

void TEditShowResult::Default() {
  const bool flags[] = {true, true, false, true, true};
  for (int i = 0; i < 5; ++i) Checks[i]->SetCheck(flags[i] ? gui::Checked : gui::Unchecked);
  Available->ClearList();
  Selected->ClearList();
  const bool registered = Box->IsVisible();
  if (registered) Box->DeregistrateResults();
  const std::vector<int> defaults = Box->DefaultResults();
  Box->InitShownResults(static_cast<int>(defaults.size()), defaults.data());
  if (registered) Box->RegistrateResults();
  SetupResultsToDisplay();
  EvEnable();
}

void TEditShowResult::Help() {
  ovista::HelpSystem(this, misc::GetHelpFileName(), gui::Help::Context, ApparatusResultBoxHelpContext);
}

void TEditShowResult::EvAdd() {
  int moved = 0;
  for (const int index : Available->GetSelIndexes()) {
    const int at = index - moved++;
    Selected->AddString(Available->GetString(at));
    Available->DeleteString(at);
  }
  Available->SetSelIndex(-1);
  EvEnable();
}

void TEditShowResult::EvDelete() {
  int moved = 0;
  for (const int index : Selected->GetSelIndexes()) {
    const int at = index - moved++;
    Available->AddString(Selected->GetString(at));
    Selected->DeleteString(at);
  }
  Available->SetSelIndex(-1);
  EvEnable();
}

void TEditShowResult::EvSelectAll() {
  for (int i = 0; i < Available->GetCount(); ++i) Selected->AddString(Available->GetString(i));
  Available->ClearList();
  EvEnable();
}

void TEditShowResult::EvMoveUp() {
  const std::vector<int> selected = Selected->GetSelIndexes();
  if (selected.empty() || selected.front() <= 0) return;
  for (const int index : selected) {
    const QString text = Selected->GetString(index);
    Selected->DeleteString(index);
    Selected->InsertString(text, index - 1);
  }
  Selected->SetSelIndex(-1);
  for (const int index : selected) Selected->SetSel(index - 1, true);
  EvMoveUpEnable();
  EvMoveDownEnable();
}

void TEditShowResult::EvMoveDown() {
  const std::vector<int> selected = Selected->GetSelIndexes();
  if (selected.empty() || selected.back() >= Selected->GetCount() - 1) return;
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
    const QString text = Selected->GetString(*it);
    Selected->DeleteString(*it);
    Selected->InsertString(text, *it + 1);
  }
  Selected->SetSelIndex(-1);
  for (const int index : selected) Selected->SetSel(index + 1, true);
  EvMoveUpEnable();
  EvMoveDownEnable();
}

void TEditShowResult::Enable(int id, bool enable) {
  if (QWidget* button = Item(id)) button->setEnabled(enable);
}

bool TEditShowResult::CanMove(const std::vector<int>& selected) const {
  const int s = static_cast<int>(selected.size());
  return s > 0 && s < Selected->GetCount() && Selected->GetCount() > 1;
}

void TEditShowResult::EvEnable() {
  EvAddEnable();
  EvDeleteEnable();
  EvSelectAllEnable();
  EvMoveUpEnable();
  EvMoveDownEnable();
}

void TEditShowResult::EvAddEnable() { Enable(ShowResultIds::Add, Available->GetSelCount() > 0); }
void TEditShowResult::EvDeleteEnable() { Enable(ShowResultIds::Remove, Selected->GetSelCount() > 0); }
void TEditShowResult::EvSelectAllEnable() { Enable(ShowResultIds::SelectAll, Available->GetCount() > 0); }

void TEditShowResult::EvMoveUpEnable() {
  const std::vector<int> selected = Selected->GetSelIndexes();
  Enable(ShowResultIds::MoveUp, CanMove(selected) && selected.front() > 0);
}

void TEditShowResult::EvMoveDownEnable() {
  const std::vector<int> selected = Selected->GetSelIndexes();
  Enable(ShowResultIds::MoveDown, CanMove(selected) && selected.back() < Selected->GetCount() - 1);
}

const gui::TResponseTable TEditShowResult::ResponseTable{
    &kadro::TBaseDialog::ResponseTable,
    {
        gui::OnNotify(ShowResultIds::Available, gui::Notify::DoubleClick, &TEditShowResult::EvAdd),
        gui::OnNotify(ShowResultIds::Selected, gui::Notify::DoubleClick, &TEditShowResult::EvDelete),
        gui::OnCommand(ShowResultIds::Add, &TEditShowResult::EvAdd),
        gui::OnCommand(ShowResultIds::Remove, &TEditShowResult::EvDelete),
        gui::OnCommand(ShowResultIds::SelectAll, &TEditShowResult::EvSelectAll),
        gui::OnCommand(ShowResultIds::MoveUp, &TEditShowResult::EvMoveUp),
        gui::OnCommand(ShowResultIds::MoveDown, &TEditShowResult::EvMoveDown),
        gui::OnNotify(ShowResultIds::Available, gui::Notify::SelChange, &TEditShowResult::EvEnable),
        gui::OnNotify(ShowResultIds::Selected, gui::Notify::SelChange, &TEditShowResult::EvEnable),
    }};

}  // namespace corvane::resultview
