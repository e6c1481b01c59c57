/*
 * Implements the picture document, its view inside a drawing window, and the options dialog of
 * that window. CreateView picks what to build from the view kind: a whole drawing window, the
 * picture's own view, or whatever the main document makes. The streamer writes the main document
 * part and then the drawing part, and reads them back in the same order. The view answers two
 * messages through its response table: one adds its tools to the window, and the other makes a
 * child shape for a tool id. The dialog copies the window's grid step and grid flag into its
 * controls when it opens, and writes them back on OK.
 */
#include "frontend/drawing/picture_doc.h"

#include <algorithm>

#include "frontend/drawing/draw_context.h"
#include "frontend/drawing/module.h"
#include "frontend/drawing/polyline.h"
#include "frontend/drawing/polyline_tool.h"
#include "frontend/drawing/text_dialog.h"
#include "frontend/drawing/text_shape.h"
#include "frontend/drawing/tools.h"
#include "platform/gui/controls.h"
#include "platform/gui/interaction.h"
#include "platform/pstream/objects.h"

namespace corvane::drawing {

namespace {

using K = gui::TControlKind;
// Entries with id -1 are frames and labels; the dialog class builds control objects only for the
// OptionsDlgId ids, the edit, the up-down control and the three buttons.
constexpr gui::TControlTemplate OptionsControls[] = {
    {-1, K::GroupBox, "Snapping", 7, 4, 120, 50, 0},
    {OptionsDlgId::SnapOn, K::RadioButton, "On", 14, 16, 40, 10, gui::Style::Group},
    {OptionsDlgId::SnapOff, K::RadioButton, "Off", 60, 16, 40, 10, 0},
    {-1, K::Static, "Distance", 14, 34, 36, 8, 0},
    {OptionsDlgId::Distance, K::Edit, "", 52, 32, 30, 12, 0},
    {OptionsDlgId::DistanceSpin, K::UpDown, "", 82, 32, 10, 12, 0},
    {-1, K::GroupBox, "Grid", 7, 58, 120, 26, 0},
    {OptionsDlgId::DrawGrid, K::CheckBox, "Draw the grid", 14, 70, 100, 10, 0},
    {gui::IdOk, K::PushButton, "OK", 136, 8, 50, 14, gui::Style::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 136, 26, 50, 14, 0},
    {kadro::IdHelp, K::PushButton, "Help", 136, 44, 50, 14, 0},
};
constexpr gui::TDialogTemplate OptionsTemplate{"Options", 194, 92, "Helv", 8, OptionsControls};

// The distances the up-down control offers.
constexpr int MaxSnapDistance = 100;

}  // namespace

const gui::TDialogTemplate& OptionsDialogTemplate() { return OptionsTemplate; }

// ---- TPictureDoc ------------------------------------------------------------

TPictureDoc::TPictureDoc(const QString& name, ovista::TCirraDoc* parent, std::int32_t number, gui::TModule* module)
    : ovista::TCirraDoc(parent, 0), TDrawDoc(parent), ovista::TMainDoc(name, parent, number, 0, module) {}

TPictureDoc::TPictureDoc(pstream::StreamableInit init)
    : ovista::TCirraDoc(init), TDrawDoc(init), ovista::TMainDoc(init) {}

// Both window kinds build a TDrawContext2 on the heap and return only its root view, so a caller
// reaches the window, and frees it, through that view's window.
ovista::TCirraView* TPictureDoc::CreateView(const ovista::TCreateViewInfo& info) {
  switch (info.Kind) {
    case ovista::ViewKind::DocumentWindow:
    case ovista::ViewKind::PrintOnly:
      return &(new TDrawContext2(this, info))->RootView();
    case ovista::ViewKind::InDrawingWindow:
      return new TPictureView(this, info);
    default:
      // Every other kind goes to the main document, which returns null for the property dialog
      // kind.
      return ovista::TMainDoc::CreateView(info);
  }
}

// The two parts go out in a fixed order, and Read must consume them in that same order, or the
// drawing part would be read from the main part's bytes.
void TPictureDoc::Streamer::Write(pstream::opstream& os) const {
  const TPictureDoc& doc = GetObject();
  pstream::writeBase<ovista::TMainDoc>(os, doc);
  pstream::writeBase<TDrawDoc>(os, doc);
}

void TPictureDoc::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TPictureDoc& doc = GetObject();
  pstream::readBase<ovista::TMainDoc>(is, doc);
  pstream::readBase<TDrawDoc>(is, doc);
}

// ---- TPictureView -----------------------------------------------------------

const gui::TResponseTable TPictureView::ResponseTable{
    &TDrawView::ResponseTable,
    {gui::OnMessage(DrawMsg::AddYourTools, &TPictureView::SetupTools),
     gui::OnMessage(DrawMsg::CreateShape, &TPictureView::EvCreateChildDoc)}};

TPictureView::TPictureView(TPictureDoc* picture, const ovista::TCreateViewInfo& info) : TDrawView(picture, info) {
  SetViewMenu(0, nullptr);
}

void TPictureView::Draw(gui::TDC&, float) {}

// Always returns 0, and adds nothing when the view has no window. Both tools join group 0 with the
// drawing module.
long TPictureView::SetupTools(gui::TParam1, gui::TParam2) {
  if (TDrawContext2* window = GetViewWindow()) {
    window->AddTool(new TStilo(ToolId::Text, 0, window, &GetDrawModule()));
    window->AddTool(new TPolylineTool(ToolId::Polyline, 0, window, &GetDrawModule()));
  }
  return 0;
}

// A new child has the view's document as its parent. An id this view does not know gives null,
// which reaches the sender as 0.
ovista::TCirraDoc* TPictureView::CreateChildDoc(int toolId) {
  switch (toolId) {
    case ToolId::Text:
      return new TTextDoc(GetDocument(), 0);
    case ToolId::Polyline:
      return new TIntPolyline(GetDocument());
    default:
      return nullptr;
  }
}

// The tool id arrives in the second parameter, and the new document goes back to the sender as the
// message result.
long TPictureView::EvCreateChildDoc(gui::TParam1, gui::TParam2 toolId) {
  return reinterpret_cast<long>(CreateChildDoc(static_cast<int>(toolId)));
}

// The dialog is modal and lives on the stack. Execute's result is not needed here because CmOk
// itself writes the settings to the window.
void TPictureView::SetOptions() {
  TPictureOptionsDlg dialog(*this, DrawRes::OptionsDialog);
  dialog.Execute();
}

// ---- TPictureOptionsDlg -----------------------------------------------------

TPictureOptionsDlg::TPictureOptionsDlg(TPictureView& view, gui::TResId resId, gui::TModule* module)
    : kadro::TBaseDialog(view.GetViewWindow(), std::move(resId), module ? module : &GetDrawModule()),
      Window(view.GetViewWindow()),
      View(view),
      DistanceEdit(new gui::TEdit(this, OptionsDlgId::Distance)),
      DistanceSpin(new gui::TUpDown(this, OptionsDlgId::DistanceSpin)),
      SnapOn(new gui::TCheckButton(this, OptionsDlgId::SnapOn)),
      SnapOff(new gui::TCheckButton(this, OptionsDlgId::SnapOff)),
      DrawGrid(new gui::TCheckButton(this, OptionsDlgId::DrawGrid)) {}

// A grid step of 0 means snapping is off. With no window, the dialog shows step 0 and the grid
// unchecked.
void TPictureOptionsDlg::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  const int step = Window ? Window->GetGridStep() : 0;
  SnapOn->SetCheck(step > 0 ? gui::Checked : gui::Unchecked);
  SnapOff->SetCheck(step > 0 ? gui::Unchecked : gui::Checked);
  DrawGrid->SetCheck(Window && (Window->Flags() & DrawFlag::Grid) ? gui::Checked : gui::Unchecked);
  DistanceSpin->SetRange(0, MaxSnapDistance);
  DistanceSpin->SetPos(step);
}

// Example: with On checked and "25" in the edit, the step is 25; "250" is clamped to 100; with Off
// checked the step is 0 whatever the edit holds.
void TPictureOptionsDlg::CmOk() {
  if (Window) {
    const bool grid = DrawGrid->GetCheck() == gui::Checked;
    const int step =
        SnapOn->GetCheck() == gui::Checked ? std::clamp(LeadingNumber(DistanceEdit->GetText(), 8), 0, MaxSnapDistance) : 0;
    // This compares against the window's old values, so it must run before the flag and the step
    // are set below. The window is redrawn only when something really changed.
    const bool changed = grid != ((Window->Flags() & DrawFlag::Grid) != 0) || step != Window->GetGridStep();
    if (grid) {
      Window->SetFlag(DrawFlag::Grid);
    } else {
      Window->ClearFlag(DrawFlag::Grid);
    }
    Window->SetGridStep(step);
    if (changed) Window->Invalidate(true);
  }
  // The base handler runs even when there is no window.
  kadro::TBaseDialog::CmOk();
}

}  // namespace corvane::drawing
