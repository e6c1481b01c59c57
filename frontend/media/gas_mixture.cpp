#include "frontend/media/gas_mixture.h"

#include "frontend/media/composition_dialog.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"

namespace corvane::media {

namespace {

// `addition` placed before the first occurrence of `mark`, or at the end.
std::string InsertBefore(std::string text, std::string_view mark, std::string_view addition) {
  const std::size_t at = text.find(mark);
  text.insert(at == std::string::npos ? text.size() : at, addition);
  return text;
}

}  // namespace

void TGasMixture::Copy(const TMedium* other) {
  const auto* same = dynamic_cast<const TGasMixture*>(other);
  if (!same || same == this) return;
  TMedium::Copy(other);
  Estimate = same->Estimate;
  Composition->Copy(same->Composition.get());
}

std::string TGasMixture::TypeName() const { return TMediumLibrary()[kGasMixture]; }

std::string TGasMixture::Namelist(int pipe) const {
  std::string record = TMedium::Namelist(pipe);
  if (Estimate) record = InsertBeforeEnd(std::move(record), ", ESTCM=.TRUE.");
  if (Composition->GetCount() > 0) record = InsertBeforeEnd(std::move(record), ", \r\n\t\t" + Composition->Namelist());
  return record;
}

std::string TGasMixture::InputSummary(int pipe) const {
  std::string summary = TMedium::InputSummary(pipe);
  if (Estimate) summary = InsertBefore(std::move(summary), "\r\n", ", Estimation");
  if (Composition->GetCount() > 0) summary += "\t\t\t" + Composition->InputSummary() + "\r\n\r\n";
  return summary;
}

void TGasMixture::Streamer::Write(pstream::opstream& os) const {
  pstream::writeBase<TMedium>(os, GetObject());
  os.writeBool(GetObject().Estimate);
  TComposition::writePtr(os, GetObject().Composition.get());
}

void TGasMixture::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TGasMixture& m = GetObject();
  pstream::readBase<TMedium>(is, m);
  m.Estimate = is.readBool();
  TComposition* composition = nullptr;
  pstream::readOwnedPtr(is, composition);
  // A medium always has a composition; a stored null one reads as empty.
  m.Composition.reset(composition ? composition : new TComposition);
  // The engine would refuse the run with no word of which value it was.
  // A sum away from 100 the editor lets a user keep: the plant opens and
  // says so (SumFault), so that the user can mend it.
  if (!is.good()) return;
  if (const std::string fault = m.Composition->Fault(); !fault.empty()) is.refuse(m.Named(fault));
}

std::string TGasMixture::Named(const std::string& fault) const {
  return (dynamic_cast<const TSolidFuel*>(this) ? "Solid fuel: " : "Gas mixture: ") + fault;
}

std::string TGasMixture::SumFault() const {
  const std::string fault = Composition->SumFault();
  return fault.empty() ? fault : Named(fault);
}

std::string TSolidFuel::TypeName() const { return TMediumLibrary()[kSolidFuel]; }

std::string TSolidFuel::Namelist(int pipe) const {
  std::string record = TGasMixture::Namelist(pipe);
  const double lhv = GetComposition().HeatingValue;
  if (lhv > 0) record = InsertBeforeEnd(std::move(record), "\r\n\t\tLHV=" + GeneralNumber(lhv, 6));
  return record;
}

std::string TSolidFuel::InputSummary(int pipe) const {
  std::string summary = TGasMixture::InputSummary(pipe);
  const double lhv = GetComposition().HeatingValue;
  if (lhv <= 0) return summary;
  const std::string line = "\r\n\t\t\tLower heating value =" + GeneralNumber(lhv, 6) + " kJ/kg";
  // Without components there are no composition lines to end; the value
  // then ends the summary with their blank line.
  if (summary.find("\r\n\r\n") == std::string::npos) return summary + line.substr(2) + "\r\n\r\n";
  return InsertBefore(std::move(summary), "\r\n\r\n", line);
}

// ---- the page ----

TGasMixtureDlg::TGasMixtureDlg(gui::TWindow* parent, gui::TResId name, TGasMixture* medium)
    : TMediumDialog(parent, std::move(name)),
      Medium(medium),
      Estimate(new gui::TCheckButton(this, IdMixtureEstimate)),
      Button(new gui::TPushButton(this, IdCompositionButton)),
      Label(new gui::TStaticText(this, IdCompositionLabel)) {}

void TGasMixtureDlg::SetupWindow() {
  TMediumDialog::SetupWindow();
  SetCompositionButtonText();
}

void TGasMixtureDlg::SaveData() { Medium->SetEstimate(Estimate->GetCheck() == gui::Checked); }

void TGasMixtureDlg::ShowCompositionGroupBox() {
  Estimate->Show(true);
  EnableCompositionButton();
  if (Medium->GetComposition().GetCount() > 0) Estimate->EnableWindow(true);
}

void TGasMixtureDlg::HideCompositionGroupBox() {
  Estimate->Show(false);
  DisableCompositionButton();
}

void TGasMixtureDlg::EnableCompositionButton() {
  Button->Show(true);
  Label->Show(true);
}

void TGasMixtureDlg::DisableCompositionButton() {
  Button->Show(false);
  Label->Show(false);
}

void TGasMixtureDlg::CompositionButtonMsg() { RunEditor(false); }

void TGasMixtureDlg::RunEditor(bool fuelForm) {
  TCompositionDlg editor(this, "CompositionInputDlg", &Medium->GetComposition(), fuelForm);
  editor.Execute();
  SetCompositionButtonText();
}

void TGasMixtureDlg::SetCompositionButtonText() {
  if (Medium->GetComposition().GetCount() > 0) {
    Label->SetText(QStringLiteral("Edit &composition"));
    Estimate->EnableWindow(true);
    if (Medium->IsEstimate()) Estimate->Check();
  } else {
    Label->SetText(QStringLiteral("Add &composition"));
    Estimate->EnableWindow(false);
  }
}

const gui::TResponseTable TGasMixtureDlg::ResponseTable{
    &TMediumDialog::ResponseTable, {gui::OnCommand(IdCompositionButton, &TGasMixtureDlg::CompositionButtonMsg)}};

}  // namespace corvane::media
