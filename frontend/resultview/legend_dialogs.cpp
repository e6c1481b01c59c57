/*
 * Two dialogs for editing a legend. At setup, TEditLegend copies the legend's symbols into a work
 * table. It adds a new symbol for each code the result object describes and lists those
 * descriptions. Picking a row makes that code's work symbol Current and fills the two edits;
 * leaving an edit writes its text into Current, and every change redraws the preview through the
 * legend's own PrintSymbol. OK puts the work table in place of the legend's symbols, while Cancel
 * drops it. TEditPipeLegend adds four combo boxes for the pipe-end values, which OK reads once the
 * symbols are saved.
 */
#include "frontend/resultview/legend_dialogs.h"

#include <QLabel>
#include <QPixmap>

#include <map>

#include "platform/gui/codepage.h"
#include "platform/gui/controls.h"
#include "platform/gui/interaction.h"
#include "platform/gui/painter_dc.h"
#include "platform/outside/misc/help_file.h"
#include "platform/outside/nerida/result_codes.h"
#include "platform/outside/nerida/results.h"
#include "platform/outside/ovista/services.h"
#include "frontend/resultview/canvas_status.h"
#include "frontend/resultview/exact_index.h"
#include "frontend/resultview/legend.h"
#include "frontend/resultview/module.h"

namespace corvane::resultview {

namespace {
// The image is one pixel larger than these sizes, so the frame drawn from 0 to the size fits
// inside it.
constexpr int kPreviewWidth = 212, kPreviewHeight = 96;
constexpr int kSymbolChars = 39, kDescriptionChars = 254, kComboChars = 80;
const QString kNone = QStringLiteral("None");
}  // namespace

TEditLegend::TEditLegend(gui::TWindow* parent, gui::TResId resId, TLegend* legend, const nerida::TAResult* result)
    : kadro::TBaseDialog(parent, std::move(resId), &GetLumenoModule()),
      Legend(legend),
      Result(result),
      Parameters(new gui::TItemList(this, LegendIds::Parameters)),
      SymbolEdit(new gui::TEdit(this, LegendIds::Symbol, 30)),
      DescriptionEdit(new gui::TEdit(this, LegendIds::Description, 254)),
      HasFrame(new gui::TCheckButton(this, LegendIds::HasFrame)) {}

// Symbols left in the work table (the dialog closed without OK) go with it.
TEditLegend::~TEditLegend() = default;

// The result object is optional; with none, or with no item for the code, the empty string comes
// back, which callers treat as "not offered" or "no match".
QString TEditLegend::DescriptionOf(int code) const {
  const nerida::TAResult* item = Result ? Result->Get(code, 0) : nullptr;
  return item ? gui::FromWindows(item->Name()) : QString();
}

void TEditLegend::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  // The work table holds a copy of every symbol of the legend, so that OK
  // keeps the symbols of codes the list does not offer (apparatus results),
  // and a new symbol for each offered code the legend lacks; in code order.
  std::map<int, mensa::TSymbol*> work;
  // These are copies, so nothing the user types reaches the legend before OK. With a repeated
  // code, try_emplace keeps the first copy.
  for (std::size_t i = 0; i < Legend->Symbols().Count(); ++i) {
    const mensa::TSymbol* symbol = Legend->Symbols()[i];
    work.try_emplace(symbol->code, new mensa::TSymbol(*symbol));
  }
  for (int code = kFirstLegendCode; code <= kLastLegendCode; ++code) {
    const QString description = DescriptionOf(code);
    // A code that the result object has no item for is not offered.
    if (description.isEmpty()) continue;
    Parameters->AddString(description);
    ListedCodes.push_back(code);
    if (!work.contains(code)) work.emplace(code, new mensa::TSymbol(code, nullptr));
  }
  Work.SetUnitTable(Legend->GetUnitTable());
  // The map iterates in ascending code order, so the work table is sorted by code whatever order
  // the legend had.
  for (const auto& [code, symbol] : work) Work.Add(symbol);
  // Without a window there is no label, but UpdateShowsAs still renders PreviewImage, which
  // Preview() returns.
  if (QWidget* dialog = GetWidget()) {
    PreviewLabel = new QLabel(dialog);
    PreviewLabel->setGeometry(PreviewOrigin.x, PreviewOrigin.y, kPreviewWidth + 1, kPreviewHeight + 1);
  }
  UpdateShowsAs();
}

// A row's text is matched back to its code by the description cut to 39 characters; the first
// listed code that matches wins. For example, row 3 "Pressure" gives 303. Every listed code has a
// work symbol from SetupWindow, so SymbolOf finds one.
void TEditLegend::ParameterListMsg() {
  const int selected = Parameters->GetSelIndex();
  if (selected < 0) return;
  const QString text = Parameters->GetString(selected).left(kSymbolChars);
  for (const int code : ListedCodes) {
    if (DescriptionOf(code).left(kSymbolChars) != text) continue;
    Work.SymbolOf(code, Current);
    SymbolEdit->SetText(gui::FromWindows(Current->symbol));
    DescriptionEdit->SetText(gui::FromWindows(Current->description));
    break;
  }
  UpdateShowsAs();
}

// Only the kill-focus notification stores the text, not each keystroke. Nothing happens before a
// row is picked.
void TEditLegend::NewSymbolMsg(int code) {
  if (code != gui::Notify::EditKillFocus || !Current) return;
  Current->SetSymbol(gui::ToWindows(SymbolEdit->GetText().left(kSymbolChars)));
  UpdateShowsAs();
}

void TEditLegend::NewDescriptionMsg(int code) {
  if (code != gui::Notify::EditKillFocus || !Current) return;
  Current->SetDescription(gui::ToWindows(DescriptionEdit->GetText().left(kDescriptionChars)));
  UpdateShowsAs();
}

// The image is rebuilt white on each call; the painter sits in its own scope, so it has finished
// before the image is turned into a pixmap.
void TEditLegend::UpdateShowsAs() {
  PreviewImage = QImage(kPreviewWidth + 1, kPreviewHeight + 1, QImage::Format_RGB32);
  PreviewImage.fill(Qt::white);
  {
    gui::TPainterDC dc(PreviewImage);
    dc.Rectangle({0, 0, kPreviewWidth, kPreviewHeight});
    if (Current) {
      TCanvasStatus painting;
      // PrintSymbol prints nothing for an unused symbol, so the use count goes up by one just for
      // drawing and is restored after. Molar flow, for example, goes 0 → 1 → 0, and still shows
      // nothing because the legend has no line for it.
      ++Current->useCount;
      Legend->PrintSymbol(Current, {20, 38}, dc, 1.0f, {0, 0}, &painting);
      if (Current->useCount != 0) --Current->useCount;
    }
  }
  if (PreviewLabel) PreviewLabel->setPixmap(QPixmap::fromImage(PreviewImage));
}

// The old symbols are flushed with true, and the work symbols, which carry the copied use counts,
// are added. The work table is then emptied with false, since its pointers now sit in the legend's
// table. Current pointed into that table and is cleared.
void TEditLegend::SaveSymbols() {
  Legend->Symbols().Flush(true);
  for (std::size_t i = 0; i < Work.Count(); ++i) Legend->Symbols().Add(Work[i]);
  Work.Flush(false);
  Current = nullptr;
  Legend->Changed = true;
}

void TEditLegend::CmOk() {
  SaveSymbols();
  CloseWindow(gui::IdOk);
}

// Edited copies are dropped, and the legend keeps the table it had.
void TEditLegend::CmCancel() {
  Work.Flush(true);
  Current = nullptr;
  CloseWindow(gui::IdCancel);
}

// Every notification code of the two edits reaches their handlers, which ignore all but
// kill-focus.
const gui::TResponseTable TEditLegend::ResponseTable{
    &kadro::TBaseDialog::ResponseTable,
    {
        gui::OnNotify(LegendIds::Parameters, gui::Notify::SelChange, &TEditLegend::ParameterListMsg),
        gui::OnNotifyCode(LegendIds::Symbol, &TEditLegend::NewSymbolMsg),
        gui::OnNotifyCode(LegendIds::Description, &TEditLegend::NewDescriptionMsg),
    }};

TEditPipeLegend::TEditPipeLegend(gui::TWindow* parent, gui::TResId resId, TPipeLegend* legend,
                                 const nerida::TAResult* result)
    : TEditLegend(parent, std::move(resId), legend, result),
      PipeLegend(legend),
      Combos{new gui::TComboBox(this, LegendIds::UpperLeft), new gui::TComboBox(this, LegendIds::UpperRight),
             new gui::TComboBox(this, LegendIds::LowerLeft), new gui::TComboBox(this, LegendIds::LowerRight)} {
  PreviewOrigin.y += 140;
}

void TEditPipeLegend::SetupWindow() {
  TEditLegend::SetupWindow();
  for (int i = 0; i < 4; ++i) SetupComboBox(*Combos[i], PipeLegend->Defaults()[i]);
}

// Entry 0 is "None", and each pipe value follows in code order; -2 selects "None".
void TEditPipeLegend::SetupComboBox(gui::TComboBox& combo, int code) {
  combo.AddString(kNone);
  for (int c = nerida::code::kFirstPipeValue; c <= nerida::code::kLastPipeValue; ++c) combo.AddString(DescriptionOf(c));
  combo.SetSelIndex(ExactIndex(combo, code == -2 ? kNone : DescriptionOf(code)));
}

// Text that matches neither "None" nor any description, such as the empty text after selecting
// index -1, leaves the default unchanged.
void TEditPipeLegend::SetShow(gui::TComboBox& combo, int index) {
  const QString text = combo.GetText().left(kComboChars);
  if (text == kNone) {
    PipeLegend->SetDefault(index, -2);
    return;
  }
  for (int c = nerida::code::kFirstPipeValue; c <= nerida::code::kLastPipeValue; ++c) {
    if (DescriptionOf(c) == text) {
      PipeLegend->SetDefault(index, c);
      return;
    }
  }
}

// Symbols are saved first, because the saved table replaces every use count with the one copied at
// setup. Registering before that would be lost. The old defaults are deregistered before SetShow
// changes them; switching 304 to -2 this way takes away 304's use and registers -2.
void TEditPipeLegend::CmOk() {
  SaveSymbols();
  PipeLegend->DeregistrateDefaults();
  for (int i = 0; i < 4; ++i) SetShow(*Combos[i], i);
  PipeLegend->RegistrateDefaults();
  CloseWindow(gui::IdOk);
}

// Only the combos change here; the defaults are written by OK alone.
void TEditPipeLegend::Default() {
  for (int i = 0; i < 4; ++i)
    Combos[i]->SetSelIndex(ExactIndex(*Combos[i], DescriptionOf(TPipeLegend::StandardResults[i])));
}

void TEditPipeLegend::Help() {
  ovista::HelpSystem(this, misc::GetHelpFileName(), gui::Help::Context, PipeLegendHelpContext);
}

}  // namespace corvane::resultview
