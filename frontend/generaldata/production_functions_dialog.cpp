/*
 * Builds the production-functions dialog template and keeps 25 data rows of typed text behind ten
 * visible rows of edits. Restore fills the rows from the set, ShowRows copies the rows from the
 * scroll position into the edits, and each edit change is stored back into its data row by
 * StoreAppSet or StorePowerp through the response table. On OK, StoreProFunSet turns the rows into
 * functions; a faulty row is scrolled into sight and its visible edit gets the fault. Showing
 * keeps the rows from being written while ShowRows fills the edits.
 */
#include "frontend/generaldata/production_functions_dialog.h"

#include "frontend/generaldata/module.h"
#include "frontend/generaldata/templates.h"
#include "frontend/generaldata/texts.h"
#include "frontend/media/help.h"
#include "platform/gui/controls.h"
#include "platform/outside/misc/help_file.h"

namespace corvane::generaldata {

namespace {

namespace Id = ProFunId;
using K = gui::TControlKind;
namespace S = gui::Style;

constexpr gui::TControlTemplate FixedControls[] = {
    {-1, K::Static, "Apparatus", 10, 10, 40, 9},
    {-1, K::Static, "Power [MW]", 89, 10, 44, 8},
    {Id::ScrollBar, K::ScrollBar, "", 128, 21, 9, 120, S::Vertical},
    {gui::IdOk, K::PushButton, "OK", 160, 13, 50, 14, S::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 160, 50, 50, 14},
    {kadro::IdClearAll, K::PushButton, "Clear", 160, 90, 50, 14},
    {kadro::IdHelp, K::PushButton, "Help", 160, 129, 50, 14},
    {-1, K::Frame, "", 149, -1, 1, 158},
    {-1, K::Frame, "", 7, 20, 133, 122},
};

// Joins the fixed controls with two edits per visible row, stacked 12 units apart from y 21; for
// example, row 3 sits at y 57, with its apparatus edit id 823 at x 8 and its power edit id 843 at
// x 88.
constexpr auto Controls = [] {
  std::array<gui::TControlTemplate, std::size(FixedControls) + 2 * ProFunVisibleRows> all{};
  std::size_t n = 0;
  for (const gui::TControlTemplate& c : FixedControls) all[n++] = c;
  for (int r = 0; r < ProFunVisibleRows; ++r) {
    all[n++] = {Id::Apparatus + r, K::Edit, "", 8, 21 + 12 * r, 79, 12};
    all[n++] = {Id::Power + r, K::Edit, "", 88, 21 + 12 * r, 39, 12, S::AlignRight};
  }
  return all;
}();

// The last scroll position is 25 − 10 = 15, which shows data rows 15 to 24.
constexpr int LastPosition = ProFunDataRows - ProFunVisibleRows;

}  // namespace

const gui::TDialogTemplate ProductionFunctionsTemplate{"Production Functions", 220, 156, "Helv", 9, Controls};

std::optional<TInputFault> StoreProFunSet(const TProFunRows& rows, TProFunSet& set) {
  std::vector<std::unique_ptr<TProFun>> functions;
  for (int i = 0; i < ProFunDataRows; ++i) {
    const TProFunTexts& row = rows[static_cast<std::size_t>(i)];
    // Rows with blank apparatus text are skipped whatever their power holds, so gaps between rows
    // close up in the set.
    if (Trimmed(row.Apparatus).empty()) continue;
    auto apparatus = std::make_unique<TRowNo>();
    if (!apparatus->MakeSet(row.Apparatus)) {
      // The fault carries the data-row id, for example 820 + 12 for row 13, which CanClose then
      // maps to the visible edit.
      return TInputFault{"ERROR", Printf("Row of apparatus numbers of function %d not correct!", i + 1), Id::Apparatus + i};
    }
    // A blank power counts as 0 MW; otherwise WholeNumber decides whether the text is a number.
    const std::optional<double> power = Trimmed(row.Power).empty() ? 0.0 : WholeNumber(row.Power);
    if (!power) {
      return TInputFault{"ERROR", Printf("Power of function %d is not a number!", i + 1), Id::Power + i};
    }
    functions.push_back(std::make_unique<TProFun>(std::move(apparatus), static_cast<float>(*power)));
  }
  // The set is replaced only after every row has passed, so a fault leaves the set as it was.
  set.Flush();
  for (auto& function : functions) set.Add(std::move(function));
  return std::nullopt;
}

TProFunDlg::TProFunDlg(gui::TWindow* parent, gui::TResId resId, TProFunSet* set)
    : kadro::TBaseDialog(parent, std::move(resId), &GetGeneralDataModule()),
      Set(set),
      Scroll(new gui::TScrollBar(this, Id::ScrollBar)) {
  for (int r = 0; r < ProFunVisibleRows; ++r) {
    Apparatus[static_cast<std::size_t>(r)] = new gui::TEdit(this, Id::Apparatus + r, 100);
    Power[static_cast<std::size_t>(r)] = new gui::TEdit(this, Id::Power + r, 15);
  }
  // The rows are filled in the constructor, before SetupWindow puts them into the edits.
  Restore();
}

void TProFunDlg::Restore() {
  Rows = {};
  // The rows hold 25 functions; a stream may hold more, which stay out of
  // the dialog's reach and are replaced on OK.
  const int count = std::min(Set->GetItemsInContainer(), ProFunDataRows);
  for (int i = 0; i < count; ++i) {
    Rows[static_cast<std::size_t>(i)] = {(*Set)[i].GetApparatus().String(), (*Set)[i].PowerpStr()};
  }
}

void TProFunDlg::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  // A range of 0 to 15 keeps p + r within the 25 data rows in ShowRows.
  Scroll->SetRange(0, LastPosition);
  Scroll->SetPageStep(5);
  ShowRows();
}

void TProFunDlg::ShowRows() {
  Showing = true;
  const int p = Scroll->GetPosition();
  for (int r = 0; r < ProFunVisibleRows; ++r) {
    // Visible row r shows data row p + r, so at position 15 the last visible row shows data row
    // 24.
    const TProFunTexts& row = Rows[static_cast<std::size_t>(p + r)];
    Apparatus[static_cast<std::size_t>(r)]->SetText(QString::fromStdString(row.Apparatus));
    Power[static_cast<std::size_t>(r)]->SetText(QString::fromStdString(row.Power));
  }
  Showing = false;
}

void TProFunDlg::EvScrollBar(int) { ShowRows(); }

void TProFunDlg::StoreAppSet(int row) {
  const int i = Scroll->GetPosition() + row;
  // Ignores changes made while ShowRows fills the edits, and any index outside the data rows.
  if (Showing || i < 0 || i >= ProFunDataRows) return;
  // Stores at most the first 99 characters.
  Rows[static_cast<std::size_t>(i)].Apparatus = Apparatus[static_cast<std::size_t>(row)]->GetText().left(99).toStdString();
}

void TProFunDlg::StorePowerp(int row) {
  const int i = Scroll->GetPosition() + row;
  if (Showing || i < 0 || i >= ProFunDataRows) return;
  // Stores at most the first 14 characters.
  Rows[static_cast<std::size_t>(i)].Power = Power[static_cast<std::size_t>(row)]->GetText().left(14).toStdString();
}

bool TProFunDlg::CanClose() {
  if (auto fault = StoreProFunSet(Rows, *Set)) {
    // The faulty data row's edit, scrolled into sight.
    const bool isPower = fault->Control >= Id::Power;
    const int i = fault->Control - (isPower ? Id::Power : Id::Apparatus);
    // When data row i lies outside p to p + 9, the view scrolls so that row i is the top row, or
    // to position 15 for rows past 15; for example, the power of row 20 scrolls to 15 and shows as
    // visible row 5.
    if (i < Scroll->GetPosition() || i >= Scroll->GetPosition() + ProFunVisibleRows) {
      Scroll->SetPosition(std::min(i, LastPosition));
      ShowRows();
    }
    // Turns the data-row id into the visible edit's id, so the power of row 20 at position 15
    // becomes 845.
    fault->Control = (isPower ? Id::Power : Id::Apparatus) + i - Scroll->GetPosition();
    ShowFault(*this, *fault);
    return false;
  }
  return true;
}

void TProFunDlg::ClearAll() {
  Rows = {};
  // Only the rows are emptied; the set itself changes only on OK.
  ShowRows();
}

void TProFunDlg::Help() { media::HelpSystem(this, misc::GetHelpFileName(), gui::Help::Context, ProFunHelpContext); }

namespace {

// Every notification of each visible row's edits, told the row.
std::vector<gui::TResponseEntry> ProFunEntries() {
  std::vector<gui::TResponseEntry> entries{gui::OnNotifyCode(Id::ScrollBar, &TProFunDlg::EvScrollBar)};
  for (int r = 0; r < ProFunVisibleRows; ++r) {
    // Each visible row gets handlers that call the store method with that row's own index,
    // captured by value in r.
    const auto row = [r](void (TProFunDlg::*store)(int)) {
      return [r, store](gui::TEventHandler& h, const gui::TEvent&) {
        (gui::detail::As<TProFunDlg>(h).*store)(r);
        return 0L;
      };
    };
    entries.push_back({gui::TEventKind::Command, Id::Apparatus + r, gui::TResponseEntry::AnyCode, row(&TProFunDlg::StoreAppSet)});
    entries.push_back({gui::TEventKind::Command, Id::Power + r, gui::TResponseEntry::AnyCode, row(&TProFunDlg::StorePowerp)});
  }
  return entries;
}

}  // namespace

// Chains to the base dialog's table, so the base dialog's own entries remain in effect.
const gui::TResponseTable TProFunDlg::ResponseTable{&kadro::TBaseDialog::ResponseTable, ProFunEntries()};

}  // namespace corvane::generaldata
