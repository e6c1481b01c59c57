#include "frontend/generaldata/aux_power_dialog.h"

#include "frontend/generaldata/module.h"
#include "frontend/generaldata/templates.h"
#include "frontend/generaldata/texts.h"
#include "frontend/media/help.h"
#include "platform/gui/controls.h"
#include "platform/outside/misc/help_file.h"
#include "platform/outside/misc/strings.h"

namespace corvane::generaldata {

namespace {

namespace Id = AuxPowId;
using K = gui::TControlKind;
namespace S = gui::Style;

constexpr gui::TControlTemplate FixedControls[] = {
    {-1, K::Static, "System name", 12, 8, 52, 9},
    {-1, K::Static, "Power [kW]", 91, 8, 44, 8},
    {gui::IdOk, K::PushButton, "OK", 157, 14, 50, 14, S::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 157, 50, 50, 14},
    {kadro::IdClearAll, K::PushButton, "Clear", 157, 88, 50, 14},
    {kadro::IdHelp, K::PushButton, "Help", 157, 124, 50, 14},
    {-1, K::Frame, "", 9, 19, 123, 123},
    {-1, K::Frame, "", 144, -23, 87, 178},
};

constexpr auto Controls = [] {
  std::array<gui::TControlTemplate, std::size(FixedControls) + 2 * AuxPowRows> all{};
  std::size_t n = 0;
  for (const gui::TControlTemplate& c : FixedControls) all[n++] = c;
  for (int r = 0; r < AuxPowRows; ++r) {
    all[n++] = {Id::Name + r, K::Edit, "", 10, 20 + 12 * r, 79, 12};
    all[n++] = {Id::Power + r, K::Edit, "", 91, 20 + 12 * r, 39, 12};
  }
  return all;
}();

}  // namespace

const gui::TDialogTemplate AuxiliaryPowerTemplate{"Auxiliary power consumption", 220, 153, "Helv", 9, Controls};

std::optional<TInputFault> StoreAuxPowSet(const TAuxPowRows& rows, TAuxPowSet& set) {
  std::vector<std::unique_ptr<TAuxPow>> consumers;
  for (int r = 0; r < AuxPowRows; ++r) {
    const TAuxPowTexts& row = rows[static_cast<std::size_t>(r)];
    if (!misc::IsVisibleString(row.Name)) continue;
    const std::optional<double> power = Trimmed(row.Power).empty() ? 0.0 : WholeNumber(row.Power);
    if (!power) return TInputFault{"ERROR", Printf("Power of consumer %d is not a number!", r + 1), Id::Power + r};
    consumers.push_back(std::make_unique<TAuxPow>(row.Name, *power));
  }
  set.Flush();
  for (auto& consumer : consumers) set.Add(std::move(consumer));
  return std::nullopt;
}

TAuxPowDlg::TAuxPowDlg(gui::TWindow* parent, gui::TResId resId, TAuxPowSet* set)
    : kadro::TBaseDialog(parent, std::move(resId), &GetGeneralDataModule()), Set(set) {
  // Ten rows: a set of more consumers (from a stream) shows its first ten,
  // and OK keeps only what the rows show.
  const int count = std::min(Set->GetItemsInContainer(), AuxPowRows);
  for (int r = 0; r < count; ++r) Rows[static_cast<std::size_t>(r)] = {(*Set)[r].GetName(), (*Set)[r].PowerStr()};
  for (int r = 0; r < AuxPowRows; ++r) {
    Names[static_cast<std::size_t>(r)] = new gui::TEdit(this, Id::Name + r, 17);
    Powers[static_cast<std::size_t>(r)] = new gui::TEdit(this, Id::Power + r, 15);
  }
}

void TAuxPowDlg::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  for (std::size_t r = 0; r < Rows.size(); ++r) {
    Names[r]->SetText(QString::fromStdString(Rows[r].Name));
    Powers[r]->SetText(QString::fromStdString(Rows[r].Power));
  }
}

bool TAuxPowDlg::CanClose() {
  for (std::size_t r = 0; r < Rows.size(); ++r) {
    Rows[r] = {Names[r]->GetText().left(16).toStdString(), Powers[r]->GetText().left(14).toStdString()};
  }
  if (const auto fault = StoreAuxPowSet(Rows, *Set)) {
    ShowFault(*this, *fault);
    return false;
  }
  return true;
}

void TAuxPowDlg::ClearAll() {
  Rows = {};
  for (std::size_t r = 0; r < Rows.size(); ++r) {
    Names[r]->SetText({});
    Powers[r]->SetText({});
  }
}

void TAuxPowDlg::Help() { media::HelpSystem(this, misc::GetHelpFileName(), gui::Help::Context, AuxPowHelpContext); }

}  // namespace corvane::generaldata
