/*
 * Builds the data pages on which the pipe dialog edits a server medium: mixture pages for Blendaro
 * and freeBlendaro, pure-fluid pages for RefProp and Zerla, and the dialog templates behind them.
 * SetupWindow fills each fluid list from TServerFluidLibrary for the medium's model and selects
 * the medium's fluid. A change of selection only refreshes the component lines. On OK, CanClose
 * checks the percentages with PercentageFault and then asks a fresh TMedalis client to set the
 * fluid up, keeping the page open with a box if either refuses. The mixture list is sorted while
 * the medium keeps the server's position, so SaveData looks the fluid up by name.
 */
#include "frontend/media/server_pages.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "frontend/media/medalis.h"
#include "frontend/media/page_input.h"
#include "platform/gui/interaction.h"

namespace corvane::media {

namespace Ids = ServerPageIds;

namespace {

// Formats a percentage for an edit through GeneralNumber with 6 as its second argument, so 23, 25
// and 52 show as plain "23", "25" and "52".
QString Percent(double value) { return QString::fromStdString(GeneralNumber(value, 6)); }

// The fluid set up by a fresh client as the engine will get it: the name
// first, then one fraction per component (one for a pure fluid). False,
// with the server's reply in a box, when the server refuses it.
bool ServerSetsUp(gui::TWindow* page, std::string_view model, const std::string& name,
                  const std::vector<double>& fractions) {
  // One name per fraction, because SetFluid takes a count with parallel name and fraction lists.
  // Only the first name is real; the rest are placeholders. A pure fluid passes {1.0} and so sends
  // a single name.
  std::vector<std::string> names(fractions.size(), "XXXXXXXX");
  names[0] = name;
  TMedalis client;
  std::string reply;
  client.SetFluid(model, static_cast<std::int32_t>(names.size()), names, fractions, reply);
  // Only the exact reply "No errors" counts as success. Any other reply, such as a refusal that
  // names the fluid, is shown word for word in the box.
  if (reply == "No errors") return true;
  gui::MessageBox(page, QString::fromStdString(reply), QStringLiteral("Corvane error"),
                  gui::Box::Ok | gui::Box::IconExclamation);
  return false;
}

}  // namespace

// ---- mixtures ----

TServerMixtureDlg::TServerMixtureDlg(gui::TWindow* parent, gui::TResId name, TServerMixture* medium, int fluidId)
    : TMediumDialog(parent, std::move(name)), Medium(medium), Fluid(new gui::TComboBox(this, fluidId)) {
  // Three component lines with consecutive ids from FirstName, FirstPercent and FirstUnit. These
  // match the template's controls, so line i of the page is the control id + i.
  for (int i = 0; i < 3; ++i) {
    Names[static_cast<std::size_t>(i)] = new gui::TStaticText(this, Ids::FirstName + i);
    Percents[static_cast<std::size_t>(i)] = new gui::TEdit(this, Ids::FirstPercent + i);
    Units[static_cast<std::size_t>(i)] = new gui::TStaticText(this, Ids::FirstUnit + i);
  }
}

void TServerMixtureDlg::SetupWindow() {
  TMediumDialog::SetupWindow();
  // The library is in the server's order with "Undefined" at position 0. The combo has the Sorted
  // style, so its indexes differ from the server's positions and the selection is found by text
  // instead.
  const TServerFluidLibrary list(Medium->Model());
  for (int i = 0; i < list.GetItemsInContainer(); ++i) Fluid->AddString(QString::fromStdString(list[i]));
  // The list's own entry: freeBlendaro's third fluid has a list of its own.
  Fluid->SetSelIndex(Fluid->FindExactString(QString::fromStdString(Medium->TServerFluid::FluidName())));
  // Components come from the medium's full FluidName, which for freeBlendaro includes the third
  // fluid. The percentages shown are the first three stored ones.
  const auto& c = Medium->Concentrations;
  ShowComponents(MixtureComponents(Medium->Model(), Medium->FluidName()), {c[0], c[1], c[2]});
}

// Cut to 255 characters. CanClose passes this name to PercentageFault and to the server.
std::string TServerMixtureDlg::ChosenName() const { return Fluid->GetText().left(255).toStdString(); }

// Shows the newly chosen mixture's own shares as percentages, e.g. R410A's 0.5 and 0.5 become 50
// and 50. ShowComponents writes only the first min(n, 3) lines, so a third edit that goes unused
// keeps its old text, hidden, and SaveData still reads it.
void TServerMixtureDlg::SelectFluidComboMsg() {
  const TMixtureComponents own = MixtureComponents(Medium->Model(), ChosenName());
  std::array<double, 3> percents{};
  for (std::size_t i = 0; i < percents.size() && i < own.Fractions.size(); ++i) percents[i] = own.Fractions[i] * 100;
  ShowComponents(own, percents);
}

void TServerMixtureDlg::ShowComponents(const TMixtureComponents& components, const std::array<double, 3>& percents) {
  const int n = static_cast<int>(components.Names.size());
  ShowEditArea(n);
  // With fewer than two components every line is hidden and the labels and edits keep whatever
  // they held.
  if (n < 2) return;
  for (int i = 0; i < std::min(n, 3); ++i) {
    const auto at = static_cast<std::size_t>(i);
    Names[at]->SetText(QString::fromStdString(components.Names[at]));
    Percents[at]->SetText(Percent(percents[at]));
  }
}

void TServerMixtureDlg::ShowEditArea(int components) {
  for (int i = 0; i < 3; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const bool shown = components > 1 && (i < 2 || components >= 3);
    Names[at]->Show(shown);
    Percents[at]->Show(shown);
    Units[at]->Show(shown);
  }
}

// Reads only the first 15 characters, trimmed, so "1234567890123456789" gives 123456789012345.
// Text that is not a number, 0 or a negative value all give kNotGivenPercent.
double TServerMixtureDlg::StrToVal(gui::TEdit* edit) const {
  const QString text = edit->GetText().left(15).trimmed();
  bool number = false;
  const double value = text.toDouble(&number);
  return number && value > 0 ? value : TServerMixture::kNotGivenPercent;
}

void TServerMixtureDlg::SaveData() {
  // The list is sorted on the page; the medium keeps the server's order.
  Medium->Fluid = TServerFluidLibrary(Medium->Model()).IndexOf(Fluid->GetText().left(255).toStdString());
  // Every one of the three edits is read, hidden or not. Concentrations beyond the first three are
  // left as they were.
  for (std::size_t i = 0; i < Percents.size(); ++i) Medium->Concentrations[i] = StrToVal(Percents[i]);
}

// The base check runs first. A position of 0 ("Undefined", or a name the library does not hold)
// passes with no percentage or server check.
bool TServerMixtureDlg::CanClose() {
  if (!TMediumDialog::CanClose()) return false;
  if (TServerFluidLibrary(Medium->Model()).IndexOf(Fluid->GetText().left(255).toStdString()) <= 0)
    return true;  // nothing chosen yet
  const std::string name = ChosenName();
  const TMixtureComponents own = MixtureComponents(Medium->Model(), name);
  // Starts from the stored percentages so slots past the three edits keep the medium's values; the
  // first three are then replaced by what the edits hold.
  std::array<double, kMixtureConcentrations> percents = Medium->Concentrations;
  for (std::size_t i = 0; i < Percents.size(); ++i) percents[i] = StrToVal(Percents[i]);
  // The edits of components the mixture lacks are hidden; what they hold
  // goes nowhere.
  const std::size_t shown = own.Names.size() >= 2 ? std::min(own.Names.size(), percents.size()) : 0;
  // Only the shown lines are checked, e.g. R410A checks two, so a hidden third edit holding 52
  // cannot fail the sum. A fault shows a box and keeps the page open.
  if (!CheckFault(this, PercentageFault(name, std::span(percents).first(shown), own))) return false;
  // A fluid with fewer than two components is sent with the single fraction 1.0. A mixture starts
  // from its own fractions and takes each given percentage over 100, e.g. R410A typed as "50" and
  // "abc" sends 0.5 and 0.5.
  std::vector<double> fractions{1.0};
  if (own.Names.size() > 1) {
    fractions = own.Fractions;
    for (std::size_t i = 0; i < Percents.size() && i < fractions.size(); ++i)
      if (const double given = StrToVal(Percents[i]); given != TServerMixture::kNotGivenPercent)
        fractions[i] = given / 100;
  }
  // The server is asked last, so a bad sum produces only its own box and never a second one from
  // the server.
  return ServerSetsUp(this, Medium->Model(), name, fractions);
}

// Chains to the base table and sends a selection change in the Blendaro list to
// SelectFluidComboMsg.
const gui::TResponseTable TBlendaroDlg::ResponseTable{
    &TMediumDialog::ResponseTable,
    {gui::OnNotify(Ids::BlendaroFluid, gui::Notify::SelChange, &TBlendaroDlg::SelectFluidComboMsg)}};

namespace {
// Added first, so position 0 of the third list always means no third fluid.
constexpr const char* kNoThirdFluid = "None";
}  // namespace

// Keeps its own typed pointer to the medium so it can reach ThirdFluid.
TfreeBlendaroDlg::TfreeBlendaroDlg(gui::TWindow* parent, gui::TResId name, TfreeBlendaro* medium)
    : TServerMixtureDlg(parent, std::move(name), medium, Ids::freeBlendaroFluid),
      Medium(medium),
      Third(new gui::TComboBox(this, Ids::ThirdFluid)) {}

// The base fills the pair list first. The third list is not sorted, so "None" stays at position 0
// and the fluids follow in FluidsOfPairs' order.
void TfreeBlendaroDlg::SetupWindow() {
  TServerMixtureDlg::SetupWindow();
  Third->AddString(QString::fromLatin1(kNoThirdFluid));
  for (const std::string& fluid : FluidsOfPairs(TServerFluidLibrary(Medium->Model())))
    Third->AddString(QString::fromStdString(fluid));
  // An empty third fluid, or one the list lacks (-1), selects "None".
  const int at = Medium->ThirdFluid.empty() ? -1 : Third->FindExactString(QString::fromStdString(Medium->ThirdFluid));
  Third->SetSelIndex(at > 0 ? at : 0);
}

void TfreeBlendaroDlg::SaveData() {
  TServerMixtureDlg::SaveData();
  // Only a selection past "None" is stored; otherwise ThirdFluid is emptied.
  Medium->ThirdFluid = Third->GetSelIndex() > 0 ? Third->GetText().toStdString() : std::string();
}

std::string TfreeBlendaroDlg::ChosenName() const {
  const std::string pair = TServerMixtureDlg::ChosenName();
  // E.g. the pair "R32/R125" with third "R134A" gives "R32/R125/R134A", the name the server and
  // PercentageFault receive.
  return Third->GetSelIndex() > 0 ? pair + "/" + Third->GetText().toStdString() : pair;
}

// Both lists refresh the component lines, since the third fluid changes the combined name.
const gui::TResponseTable TfreeBlendaroDlg::ResponseTable{
    &TMediumDialog::ResponseTable,
    {gui::OnNotify(Ids::freeBlendaroFluid, gui::Notify::SelChange, &TfreeBlendaroDlg::SelectFluidComboMsg),
     gui::OnNotify(Ids::ThirdFluid, gui::Notify::SelChange, &TfreeBlendaroDlg::SelectFluidComboMsg)}};

// ---- pure fluids ----

TServerPureFluidDlg::TServerPureFluidDlg(gui::TWindow* parent, gui::TResId name, TServerPureFluid* medium)
    : TMediumDialog(parent, std::move(name)), Medium(medium), Fluid(new gui::TComboBox(this, Ids::PureFluid)) {}

// This list has no Sorted style, so a combo index equals the server's position.
void TServerPureFluidDlg::SetupWindow() {
  TMediumDialog::SetupWindow();
  const TServerFluidLibrary list(Medium->Model());
  for (int i = 0; i < list.GetItemsInContainer(); ++i) Fluid->AddString(QString::fromStdString(list[i]));
  Fluid->SetSelIndex(Fluid->FindExactString(QString::fromStdString(Medium->FluidName())));
}

// The combo index is stored directly, -1 when nothing is selected.
void TServerPureFluidDlg::SaveData() { Medium->Fluid = Fluid->GetSelIndex(); }

bool TServerPureFluidDlg::CanClose() {
  if (!TMediumDialog::CanClose()) return false;
  const int chosen = Fluid->GetSelIndex();
  // Position 0 ("Undefined") or no selection closes without asking the server.
  if (chosen <= 0) return true;  // nothing chosen yet
  // The name is taken by position in the server's list, with the single fraction 1.0.
  return ServerSetsUp(this, Medium->Model(), TServerFluidLibrary(Medium->Model())[chosen], {1.0});
}

// ---- templates ----

namespace {

using K = gui::TControlKind;
namespace S = gui::Style;

// A mixture's page with its fluid list under the id of its kind.
template <int FluidId>
constexpr std::array<gui::TControlTemplate, 11> MixtureControls{{
    {-1, K::Static, "&Fluid:", 8, 10, 30, 8, 0},
    {FluidId, K::ComboBox, "", 40, 8, 96, 80, S::DropDownList | S::Sorted},
    {Ids::FirstName + 0, K::Static, "Component 1", 8, 30, 60, 8, 0},
    {Ids::FirstName + 1, K::Static, "Component 2", 8, 46, 60, 8, 0},
    {Ids::FirstName + 2, K::Static, "Component 3", 8, 62, 60, 8, 0},
    {Ids::FirstPercent + 0, K::Edit, "", 70, 28, 36, 12, S::AlignRight},
    {Ids::FirstPercent + 1, K::Edit, "", 70, 44, 36, 12, S::AlignRight},
    {Ids::FirstPercent + 2, K::Edit, "", 70, 60, 36, 12, S::AlignRight},
    {Ids::FirstUnit + 0, K::Static, "mole %", 110, 30, 26, 8, 0},
    {Ids::FirstUnit + 1, K::Static, "mole %", 110, 46, 26, 8, 0},
    {Ids::FirstUnit + 2, K::Static, "mole %", 110, 62, 26, 8, 0},
}};

// freeBlendaro's page: the mixture's, and its third fluid below.
constexpr auto freeBlendaroControls = [] {
  // Built at compile time: the 11 mixture controls copied unchanged, then the "&Third:" label and
  // the third-fluid combo. The third combo lacks the Sorted style so that "None" stays at index 0.
  const auto& mixture = MixtureControls<Ids::freeBlendaroFluid>;
  std::array<gui::TControlTemplate, mixture.size() + 2> all{};
  for (std::size_t i = 0; i < mixture.size(); ++i) all[i] = mixture[i];
  all[mixture.size()] = {-1, K::Static, "&Third:", 8, 76, 30, 8, 0};
  all[mixture.size() + 1] = {Ids::ThirdFluid, K::ComboBox, "", 40, 74, 96, 80, S::DropDownList};
  return all;
}();

// Not Sorted, so the list keeps the server's order.
constexpr gui::TControlTemplate PureFluidControls[] = {
    {-1, K::Static, "Select fluid", 8, 8, 120, 8, 0},
    {-1, K::Static, "&Fluid:", 8, 24, 30, 8, 0},
    {Ids::PureFluid, K::ComboBox, "", 40, 22, 96, 80, S::DropDownList},
};

// Every page is 140 by 87 with an empty caption and the same font.
constexpr gui::TDialogTemplate BlendaroDlg{"", 140, 87, "MS Sans Serif", 8, MixtureControls<Ids::BlendaroFluid>};
constexpr gui::TDialogTemplate freeBlendaroDlg{"", 140, 87, "MS Sans Serif", 8, freeBlendaroControls};
constexpr gui::TDialogTemplate PureFluidDlg{"", 140, 87, "MS Sans Serif", 8, PureFluidControls};

}  // namespace

// RefProp and Zerla share one template, since both pure pages use the same controls.
void AddServerPageTemplates(gui::TModule& module) {
  module.AddDialog("BLENDARO_DLG", BlendaroDlg);
  module.AddDialog("FREEBLENDARO_DLG", freeBlendaroDlg);
  module.AddDialog("REFPROP_DLG", PureFluidDlg);
  module.AddDialog("Zerla_DLG", PureFluidDlg);
}

}  // namespace corvane::media
