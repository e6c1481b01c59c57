#include "frontend/propdiagram/iso_line_dialog.h"

#include <algorithm>

#include "frontend/drawing/line_dialog.h"
#include "frontend/drawing/style_controls.h"
#include "frontend/media/physical_medium.h"
#include "frontend/propdiagram/iso_line.h"
#include "frontend/propdiagram/module.h"
#include "frontend/propdiagram/property_graph.h"
#include "platform/gui/controls.h"
#include "platform/gui/interaction.h"

namespace corvane::propdiagram {

namespace {

using K = gui::TControlKind;
constexpr gui::TControlTemplate IsoControls[] = {
    {-1, K::GroupBox, "Constant property", 6, 4, 150, 46},
    {IsoDlgId::Iso, K::ComboBox, "", 12, 16, 138, 100, gui::Style::DropDownList},
    {-1, K::Static, "Value:", 12, 34, 40, 8},
    {IsoDlgId::Value, K::Edit, "", 60, 32, 90, 12},
    {-1, K::GroupBox, "Property used to calculate line", 6, 54, 150, 92},
    {IsoDlgId::Walking, K::ComboBox, "", 12, 66, 138, 100, gui::Style::DropDownList},
    {-1, K::Static, "Start at:", 12, 84, 44, 8},
    {IsoDlgId::Start, K::Edit, "", 60, 82, 90, 12},
    {-1, K::Static, "Stop at:", 12, 100, 44, 8},
    {IsoDlgId::Stop, K::Edit, "", 60, 98, 90, 12},
    {-1, K::Static, "Number of steps:", 12, 116, 58, 8},
    {IsoDlgId::Steps, K::Edit, "", 72, 114, 40, 12},
    {IsoDlgId::Defaults, K::PushButton, "Default values", 60, 130, 70, 13},
    {-1, K::GroupBox, "Line", 6, 150, 150, 64},
    {-1, K::Static, "&Width:", 12, 164, 40, 8},
    {IsoDlgId::Width, K::Edit, "", 60, 162, 30, 12, gui::Style::AlignRight},
    {IsoDlgId::WidthSpin, K::UpDown, "", 90, 162, 10, 12},
    {-1, K::Static, "&Style:", 12, 180, 40, 8},
    {IsoDlgId::Style, K::ComboBox, "", 60, 178, 88, 80, gui::Style::DropDownList},
    {-1, K::Static, "&Color:", 12, 196, 40, 8},
    {IsoDlgId::Color, K::ComboBox, "", 60, 194, 88, 120, gui::Style::DropDownList},
    {gui::IdOk, K::PushButton, "OK", 164, 6, 50, 14, gui::Style::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 164, 24, 50, 14},
    {kadro::IdHelp, K::PushButton, "Help", 164, 42, 50, 14},
};
constexpr gui::TDialogTemplate IsoTemplate{"Edit isobar, -term, etc.", 220, 220, "MS Sans Serif", 8, IsoControls};

QString Number(double v) { return QString::asprintf("%-12g", v); }

}  // namespace

const gui::TDialogTemplate& IsoLineDialogTemplate() { return IsoTemplate; }

const gui::TResponseTable TISOPropertyLineDlg::ResponseTable{
    &kadro::TBaseDialog::ResponseTable,
    {gui::OnNotify(IsoDlgId::Iso, gui::Notify::SelChange, &TISOPropertyLineDlg::IsoPropertyChange),
     gui::OnNotify(IsoDlgId::Walking, gui::Notify::SelChange, &TISOPropertyLineDlg::WalkingPropertyChange),
     gui::OnCommand(IsoDlgId::Defaults, &TISOPropertyLineDlg::SetDefaultStartStop)}};

TISOPropertyLineDlg::TISOPropertyLineDlg(gui::TWindow* parent, TISOPropertyLine& line)
    : kadro::TBaseDialog(parent, StateDiagramRes::IsoLineDialog, &GetStateDiagramModule()),
      Line(line),
      Diagram(line.GetDiagram()),
      OldIso(line.IsoProperty),
      OldWalking(line.WalkingProperty),
      OldSteps(line.Steps),
      OldStart(line.StartValue),
      OldStop(line.StopValue),
      OldValue(line.IsoValue),
      Iso(new gui::TComboBox(this, IsoDlgId::Iso)),
      Value(new gui::TEdit(this, IsoDlgId::Value, 21)),
      Walking(new gui::TComboBox(this, IsoDlgId::Walking)),
      Start(new gui::TEdit(this, IsoDlgId::Start, 21)),
      Stop(new gui::TEdit(this, IsoDlgId::Stop, 21)),
      Steps(new gui::TEdit(this, IsoDlgId::Steps, 21)),
      Width(new gui::TEdit(this, IsoDlgId::Width, 20)),
      WidthSpin(new gui::TUpDown(this, IsoDlgId::WidthSpin)),
      Style(new drawing::TLineStyleCombo(this, IsoDlgId::Style)),
      Color(new drawing::TColorCombo(this, IsoDlgId::Color)) {}

int TISOPropertyLineDlg::SelectedIso() const {
  const int at = Iso->GetSelIndex();
  return at >= 0 && static_cast<std::size_t>(at) < IsoCandidates.size() ? IsoCandidates[static_cast<std::size_t>(at)] : -1;
}

int TISOPropertyLineDlg::SelectedWalking() const {
  const int at = Walking->GetSelIndex();
  return at >= 0 && static_cast<std::size_t>(at) < WalkCandidates.size() ? WalkCandidates[static_cast<std::size_t>(at)]
                                                                         : -1;
}

void TISOPropertyLineDlg::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  WidthSpin->SetRange(0, 25);
  Width->SetText(QString::number(Line.Width));
  Style->SetSelIndex(Line.Style >= 0 && Line.Style < Style->GetCount() ? Line.Style : -1);
  Color->SetSelIndex(drawing::TColorSet().Find(Line.Color));
  if (!Line.State) return;
  Pairs = Line.State->GetPossibleIndependents();
  for (const auto& pair : Pairs) {
    for (const int p : pair) {
      if (std::find(IsoCandidates.begin(), IsoCandidates.end(), p) != IsoCandidates.end()) continue;
      IsoCandidates.push_back(p);
      Iso->AddString(Line.State->Get(p)->GetName());
    }
  }
  const auto at = std::find(IsoCandidates.begin(), IsoCandidates.end(), Line.IsoProperty);
  Iso->SetSelIndex(at == IsoCandidates.end() ? -1 : static_cast<int>(at - IsoCandidates.begin()));
  Steps->SetText(QString::number(Line.Steps));
  Value->SetText(Number(Line.IsoValue));
  const int walking = Line.WalkingProperty;
  SetAvailableWalkingProps();
  const auto w = std::find(WalkCandidates.begin(), WalkCandidates.end(), walking);
  if (w != WalkCandidates.end()) {
    Walking->SetSelIndex(static_cast<int>(w - WalkCandidates.begin()));
    Line.WalkingProperty = walking;
  }
  DisplayValues();
}

void TISOPropertyLineDlg::SetAvailableWalkingProps() {
  Walking->ClearList();
  WalkCandidates.clear();
  const int iso = SelectedIso();
  Line.IsoProperty = iso;
  for (const auto& pair : Pairs) {
    int offered = -1;
    if (pair[0] == iso && pair[1] != Prop::SaturationLine) {
      offered = pair[1];
    } else if (pair[1] == iso && pair[0] != Prop::SaturationLine) {
      offered = pair[0];
    }
    if (offered < 0) continue;
    WalkCandidates.push_back(offered);
    Walking->AddString(Line.State->Get(offered)->GetName());
  }
  Value->EnableWindow(iso != Prop::SaturationLine);
  const int preferred = Line.GetPreferredWalkingProperty(iso);
  const auto at = std::find(WalkCandidates.begin(), WalkCandidates.end(), preferred);
  if (at != WalkCandidates.end()) {
    Walking->SetSelIndex(static_cast<int>(at - WalkCandidates.begin()));
    Line.WalkingProperty = preferred;
  }
}

void TISOPropertyLineDlg::WalkingPropertyChange() { Line.WalkingProperty = SelectedWalking(); }

void TISOPropertyLineDlg::SetDefaultStartStop() {
  Line.IsoValue = Value->GetText().left(20).trimmed().toFloat();
  Line.IsoProperty = SelectedIso();
  Line.CalculateInterval();
  DisplayValues();
}

void TISOPropertyLineDlg::DisplayValues() {
  Start->SetText(Number(Line.StartValue));
  Stop->SetText(Number(Line.StopValue));
}

// Every value the medium refuses falls back to the one the line had when
// the dialog opened. A number of steps below one is taken as one, so the
// walk always ends.
void TISOPropertyLineDlg::CmOk() {
  if (!Line.State) return kadro::TBaseDialog::CmOk();
  media::TPhysicalMedium& state = *Line.State;
  if (const QString steps = Steps->GetText().left(20).trimmed(); !steps.isEmpty()) Line.Steps = std::max(1, steps.toInt());
  const double value = Value->GetText().trimmed().toDouble();
  Line.IsoProperty = SelectedIso();
  Line.WalkingProperty = SelectedWalking();
  state.SetIndependents(Line.IsoProperty == Prop::SaturationLine ? Prop::Quality : Line.IsoProperty,
                        Line.WalkingProperty);
  state.Set(Line.IsoProperty, value);
  const media::TMediumProperty* iso = state.Get(Line.IsoProperty);
  Line.IsoValue = iso && !iso->IsOutOfRange() && Line.IsoProperty != Prop::SaturationLine ? static_cast<float>(value)
                                                                                            : OldValue;
  const double start = Start->GetText().trimmed().toDouble();
  state.Set(Line.WalkingProperty, start);
  const media::TMediumProperty* walk = state.Get(Line.WalkingProperty);
  Line.StartValue = walk && walk->IsUsable() ? static_cast<float>(start) : OldStart;
  const double stop = Stop->GetText().trimmed().toDouble();
  state.Set(Line.WalkingProperty, stop);
  walk = state.Get(Line.WalkingProperty);
  Line.StopValue = stop > Line.StartValue || (walk && walk->IsUsable()) ? static_cast<float>(stop) : OldStop;
  if (const int color = Color->GetSelIndex(); color >= 0) Line.Color = drawing::TColorSet()[color];
  if (const int style = Style->GetSelIndex(); style >= 0) Line.Style = style;
  Line.Width = drawing::LeadingInteger(Width->GetText().left(19));
  CloseWindow(gui::IdOk);
  Line.Setup();
}

void TISOPropertyLineDlg::CmCancel() {
  Line.IsoProperty = OldIso;
  Line.WalkingProperty = OldWalking;
  Line.Steps = OldSteps;
  Line.StartValue = OldStart;
  Line.StopValue = OldStop;
  Line.IsoValue = OldValue;
  kadro::TBaseDialog::CmCancel();
}

}  // namespace corvane::propdiagram
