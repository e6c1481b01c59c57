/*
 * Runs the valve's input dialog. `SetupWindow` shows the stored slots, and the radio handlers keep
 * the flow unit and the relative-pipe edit in step with the choices. `CanClose` checks the number,
 * parses the four value edits and, once the valve has pipes on both sides, passes everything
 * through `Faults`. Nothing is written to the valve until every check has passed or the user has
 * agreed to keep the faults. After that the number, name, values and choices are stored, and the
 * valve is re-added to the array if its number changed.
 */
#include "frontend/apparatus/valve_dialog.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/apparatus_dialog.h"
#include "frontend/apparatus/dialog_templates.h"
#include "frontend/apparatus/module.h"
#include "frontend/media/help.h"
#include "platform/gui/codepage.h"
#include "platform/gui/controls.h"
#include "platform/gui/interaction.h"
#include "platform/outside/misc/help_file.h"

namespace corvane::apparatus {

namespace {

namespace Id = ApparatusDlgIds;
namespace V = ValveDlgIds;

// These are the most characters read from the number, name and value edits; longer texts are cut.
constexpr int kNumberChars = 9;
constexpr int kNameChars = 28;
constexpr int kValueChars = 18;
constexpr int kPipeLimit = 25000;
const QString kCaption = QStringLiteral("Corvane message");

// The valve's values in list order.
enum Slot : std::size_t { DELP, PIPE, FLOW, ABSREL, PIPREL, FLTYPE };

// Entries of a pipe list: those before the first row without a pipe.
std::span<const int> Rows(std::span<const int> list) {
  // The list ends at the first entry below 1. That covers the -8888 marker, and also 0 or any
  // negative number. For example, {3, 4, -8888, -8888, -8888} gives {3, 4}.
  const auto end = std::ranges::find_if(list, [](int number) { return number < 1; });
  return list.first(static_cast<std::size_t>(end - list.begin()));
}

bool Holds(std::span<const int> list, double number) {
  // A typed number is compared as a double, so 4.5 matches no pipe.
  return std::ranges::any_of(Rows(list), [number](int each) { return each == number; });
}

// A pipe number within 1 to 24999.
bool InRange(double number) { return number > 0 && number < kPipeLimit; }

// The values as the dialog's edits and buttons give them; a value not given
// is empty.
struct TValveInput {
  // An empty optional means the edit was left blank.
  std::optional<double> DeltaP, Pipe, Flow, RelativePipe;
  bool Relative = false;
  int FlowType = 0;
};

// Every broken rule's text, in the order the user reads them.
QString Faults(const TValveInput& in, std::span<const int> pipes, std::span<const int> inlets,
               std::span<const int> outlets) {
  QString text;
  if (in.DeltaP && *in.DeltaP < 0) text += "Pressure loss should be greater than 0....\n\n";
  // Only the rows before the end marker are counted.
  const bool oneInlet = Rows(inlets).size() == 1;
  const bool oneOutlet = Rows(outlets).size() == 1;
  bool pipeKnown = false;
  // Each pipe gives at most one message: the first check it fails, in the order value, range,
  // existence.
  if (!in.Pipe) {
    text += "Pipe to specify flow for, should have a value....\n\n";
  } else if (!InRange(*in.Pipe)) {
    text += "Pipe to specify flow for, should contain only digits \n"
            "and must be greater than 0 and less than 25000....\n\n";
  } else if (!Holds(pipes, *in.Pipe)) {
    text += "Pipe to specify flow for, does not exist....\n\n";
  } else {
    pipeKnown = true;
    // Where to the pipe may lie is judged only for a pipe that exists. A valve with several inlets
    // and several outlets sets no such rule.
    if (oneInlet && oneOutlet) {
      // `inlets[0]` and `outlets[0]` are real pipes here, because each list has exactly one row.
      if (*in.Pipe != inlets[0] && *in.Pipe != outlets[0]) {
        text += "If a valve has only been connected with 1 inlet and 1 outlet pipe, \n"
                "then the pipe for which flow must be specified, should be the inlet \n"
                "or the outlet pipe of the valve....\n\n";
      }
    } else if (oneInlet) {
      if (!Holds(outlets, *in.Pipe)) {
        text += "If the valve is a splitter, then the pipe for which flow must be\n"
                "specified, should be one of the outlet pipes of the valve....\n\n";
      }
    } else if (oneOutlet) {
      if (!Holds(inlets, *in.Pipe)) {
        text += "If the valve is a join, then the pipe for which flow must be\n"
                "specified, should be one of the inlet pipes of the valve....\n\n";
      }
    }
  }
  // Any message so far, including one about the pressure loss, marks the pipe as not accepted. The
  // pairing checks further down then stay silent. For example, a loss of -1 with pipe 4 relative
  // to 4 gives no "same pipe" message.
  const bool pipeAccepted = pipeKnown && text.isEmpty();
  if (!in.Flow) {
    text += "Flow should have a value....\n\n";
  } else if (*in.Flow < 0) {
    text += "Flow should be greater than 0....\n\n";
  }
  // For an absolute flow, the relative pipe is never judged, even when one was typed.
  if (!in.Relative) return text;
  if (!in.RelativePipe) {
    text += "Pipe to which flow is relative should have a value....\n\n";
  } else if (!InRange(*in.RelativePipe)) {
    text += "Pipe to which flow is relative should contain only \n"
            "digits and must be greater than 0 and less than 25000....\n\n";
  } else if (!Holds(pipes, *in.RelativePipe)) {
    text += "Pipe to which flow is relative does not exist....\n\n";
  } else if (pipeAccepted) {
    const double pipe = *in.Pipe, relative = *in.RelativePipe;
    if (relative == pipe) {
      text += "Pipe to which flow is relative cannot be the same as \n"
              "the pipe for which the flow has been specified....\n\n";
    } else if (oneInlet && oneOutlet) {
      // The flow of a plain throttle's inlet relative to its outlet (or the
      // reverse) is the mass balance over again.
      const bool inletToOutlet = pipe == inlets[0] && relative == outlets[0];
      const bool outletToInlet = pipe == outlets[0] && relative == inlets[0];
      if (inletToOutlet || outletToInlet) {
        text += "If a valve has only been connected with 1 inlet and 1 outlet pipe, then \n";
        text += inletToOutlet ? "the flow of inlet pipe cannot be relative to the outlet pipe, because\n"
                              : "the flow of outlet pipe cannot be relative to the inlet pipe, because \n";
        text += "this will result in a singular system matrix....\n\n";
      }
    }
  }
  return text;
}

// The text shown comes from `ShownText`, which `CanClose` also compares against to tell whether a
// value was touched.
void ShowValue(gui::TEdit& edit, const TProperty& slot) { edit.SetText(ShownText(slot)); }

}  // namespace

// Only views of the caller's pipe lists are kept, so the lists must outlive the dialog. Each
// control is bound to its id in the template.
TValveDialog::TValveDialog(gui::TWindow* parent, gui::TResId resId, TApparatus* valve, TApparatusArray* array,
                           std::span<const int> pipeNumbers, std::span<const int> inletPipes,
                           std::span<const int> outletPipes, gui::TModule* module)
    : kadro::TBaseDialog(parent, resId, module ? module : &GetApparatusModule()),
      Apparatus(valve),
      ApparatusArray(array),
      PipeNumbers(pipeNumbers),
      InletPipes(inletPipes),
      OutletPipes(outletPipes),
      NumberEdit(new gui::TEdit(this, Id::Number)),
      NameEdit(new gui::TEdit(this, Id::Name)),
      FlowPipeEdit(new gui::TEdit(this, V::FlowPipe)),
      FlowEdit(new gui::TEdit(this, V::Flow)),
      FlowUnit(new gui::TStaticText(this, V::FlowUnit)),
      PressureLossEdit(new gui::TEdit(this, V::PressureLoss)),
      AbsoluteButton(new gui::TCheckButton(this, V::Absolute)),
      RelativeButton(new gui::TCheckButton(this, V::Relative)),
      RelativePipeEdit(new gui::TEdit(this, V::RelativePipe)),
      MassFlowButton(new gui::TCheckButton(this, V::MassFlow)),
      VolumeFlowButton(new gui::TCheckButton(this, V::VolumeFlow)),
      NormVolFlowButton(new gui::TCheckButton(this, V::NormVolFlow)) {}

void TValveDialog::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  const TSlotList& values = Apparatus->NormalSlots;
  const QString name = gui::FromWindows(Apparatus->GetName());
  // The caption shows the stored number as it is, while the edit shows its absolute value; a
  // stored -3 reads "Apparatus -3" in the caption and "3" in the edit.
  SetCaption(QStringLiteral("Apparatus %1  %2").arg(Apparatus->GetNumber()).arg(name));
  NumberEdit->SetText(QString::number(std::abs(Apparatus->GetNumber())));
  NameEdit->SetText(name);
  ShowValue(*PressureLossEdit, values[DELP]);
  ShowValue(*FlowPipeEdit, values[PIPE]);
  ShowValue(*FlowEdit, values[FLOW]);
  const std::array<gui::TCheckButton*, 3> types{MassFlowButton, VolumeFlowButton, NormVolFlowButton};
  // `FLTYPE` 0, 1 and 2 check mass, volume and normal volume flow. Any other value checks none of
  // them.
  const double type = values[FLTYPE].GetValue();
  for (std::size_t i = 0; i < types.size(); ++i) {
    types[i]->SetCheck(type == static_cast<double>(i) ? gui::Checked : gui::Unchecked);
  }
  const bool relative = values[ABSREL].GetValue() != 0;
  RelativeButton->SetCheck(relative ? gui::Checked : gui::Unchecked);
  AbsoluteButton->SetCheck(relative ? gui::Unchecked : gui::Checked);
  // The relative-pipe edit can be typed into only while the flow is relative.
  RelativePipeEdit->EnableWindow(relative);
  ShowFlowUnit();
  ShowValue(*RelativePipeEdit, values[PIPREL]);
}

void TValveDialog::ShowFlowUnit() {
  // A relative flow shows "-" whatever type is checked.
  if (RelativeButton->GetCheck() == gui::Checked) {
    FlowUnit->SetText(QStringLiteral("-"));
  } else if (MassFlowButton->GetCheck() == gui::Checked) {
    FlowUnit->SetText(QStringLiteral("kg/s"));
  } else if (VolumeFlowButton->GetCheck() == gui::Checked) {
    FlowUnit->SetText(QStringLiteral("m3/s"));
  } else if (NormVolFlowButton->GetCheck() == gui::Checked) {
    FlowUnit->SetText(QStringLiteral("nm3/s"));
  }
}

void TValveDialog::AbsoluteFlowRBMsg() {
  RelativePipeEdit->EnableWindow(false);
  ShowFlowUnit();
}

void TValveDialog::RelativeFlowRBMsg() {
  RelativePipeEdit->EnableWindow(true);
  ShowFlowUnit();
}

void TValveDialog::MassFlowRBMsg() { ShowFlowUnit(); }
void TValveDialog::VolumeFlowRBMsg() { ShowFlowUnit(); }
void TValveDialog::NormVolFlowRBMsg() { ShowFlowUnit(); }

void TValveDialog::ClearAll() {
  FlowPipeEdit->SetText(QString());
  FlowEdit->SetText(QString());
  PressureLossEdit->SetText(QString());
  // The number and name are left as they are.
  AbsoluteButton->Check();
  RelativeButton->Uncheck();
  RelativePipeEdit->SetText(QString());
  RelativePipeEdit->EnableWindow(false);
  MassFlowButton->Check();
  VolumeFlowButton->Uncheck();
  NormVolFlowButton->Uncheck();
  // With mass flow now checked, this refreshes the unit to "kg/s".
  MassFlowRBMsg();
}

void TValveDialog::Help() {
  media::HelpSystem(this, misc::GetHelpFileName(), gui::Help::Context, Apparatus->HelpContextNormal());
}

int TValveDialog::ApparatusNo(const QString& text) const { return ApparatusNumberOf(text, *Apparatus, ApparatusArray); }

bool TValveDialog::CanClose() {
  if (!kadro::TBaseDialog::CanClose()) return false;
  // `ApparatusNo` gives 0 for a text that is not a valid number and -1 for a number already taken,
  // as the two messages below show.
  const int number = ApparatusNo(NumberEdit->GetText().left(kNumberChars));
  const unsigned refusal = gui::Box::Ok | gui::Box::IconExclamation;
  if (number == 0) {
    gui::MessageBox(this,
                    QStringLiteral(
                        "Apparatus number should contain only digits and must be greater than 0 and less than 25000!"),
                    kCaption, refusal);
    return false;
  }
  if (number == -1) {
    gui::MessageBox(this, QStringLiteral("Apparatus number already exists!"), kCaption, refusal);
    return false;
  }
  // A text that is no number is refused by name, as in every apparatus
  // dialog, rather than kept as 0.
  TSlotList& values = Apparatus->NormalSlots;
  TValveInput in;
  // Each row ties an edit to its parsed value and to the slot it is stored into, so the parsing
  // loop and the storing loop walk the same four slots.
  const struct {
    gui::TEdit* edit;
    std::optional<double>* value;
    TProperty& slot;
  } texts[] = {{PressureLossEdit, &in.DeltaP, values[DELP]},
               {FlowPipeEdit, &in.Pipe, values[PIPE]},
               {FlowEdit, &in.Flow, values[FLOW]},
               {RelativePipeEdit, &in.RelativePipe, values[PIPREL]}};
  for (const auto& each : texts) {
    const QString text = each.edit->GetText().left(kValueChars);
    // An untouched text would only round the stored value to six digits.
    if (text == ShownText(each.slot) && !each.slot.IsInitValue()) {
      *each.value = each.slot.GetValue();
      continue;
    }
    const QString trimmed = text.trimmed();
    // A blank edit leaves the value empty, and the slot is reset to its initial value when
    // storing.
    if (trimmed.isEmpty()) continue;
    *each.value = NumberOf(trimmed);
    // `NumberOf` yields nothing for a text that is not a number. The message names the slot, for
    // example DELP, and the dialog stays open.
    if (!*each.value) {
      gui::MessageBox(this, QStringLiteral("The value of %1 is not a number!").arg(QString::fromLatin1(each.slot.GetName())), kCaption, refusal);
      return false;
    }
  }
  in.Relative = RelativeButton->GetCheck() == gui::Checked;
  // When no type is checked, the flow counts as a mass flow (0).
  in.FlowType = VolumeFlowButton->GetCheck() == gui::Checked     ? 1
                : NormVolFlowButton->GetCheck() == gui::Checked ? 2
                                                                : 0;
  // A valve not yet joined on both sides cannot be judged against its pipes.
  const bool connected = !Rows(InletPipes).empty() && !Rows(OutletPipes).empty();
  // The user must answer Yes to keep a faulty set; any other answer keeps the dialog open, and
  // nothing has been stored yet.
  if (const QString faults = connected ? Faults(in, PipeNumbers, InletPipes, OutletPipes) : QString();
      !faults.isEmpty() && gui::MessageBox(this, faults + "Ignore?", kCaption,
                                           gui::Box::YesNo | gui::Box::IconExclamation | gui::Box::DefButton2) !=
                               gui::IdYes) {
    return false;
  }
  // The stored number is compared by absolute value, the same value the edit was filled with.
  if (number != std::abs(Apparatus->GetNumber())) {
    Apparatus->SetNumber(number);
    // The array stays sorted by number.
    if (ApparatusArray && ApparatusArray->Detach(Apparatus)) ApparatusArray->Add(Apparatus);
  }
  Apparatus->SetName(gui::ToWindows(NameEdit->GetText().left(kNameChars)));
  for (const auto& each : texts) {
    // Parsed values are stored; empty ones reset the slot to its initial value.
    if (*each.value) {
      each.slot = **each.value;
    } else {
      each.slot.InitValue();
    }
  }
  values[ABSREL] = in.Relative ? 1.0 : 0.0;
  values[FLTYPE] = static_cast<double>(in.FlowType);
  return true;
}

// Unhandled commands fall through to the base dialog's table; these entries keep the unit and the
// relative-pipe edit in step with the radio buttons.
const gui::TResponseTable TValveDialog::ResponseTable{
    &kadro::TBaseDialog::ResponseTable,
    {
        gui::OnCommand(V::Absolute, &TValveDialog::AbsoluteFlowRBMsg),
        gui::OnCommand(V::Relative, &TValveDialog::RelativeFlowRBMsg),
        gui::OnCommand(V::MassFlow, &TValveDialog::MassFlowRBMsg),
        gui::OnCommand(V::VolumeFlow, &TValveDialog::VolumeFlowRBMsg),
        gui::OnCommand(V::NormVolFlow, &TValveDialog::NormVolFlowRBMsg),
    }};

}  // namespace corvane::apparatus
