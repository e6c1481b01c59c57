// The dialog of the production functions: 25 rows of apparatus numbers and
// power, ten of them shown at a time under a scroll bar.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "frontend/generaldata/input_fault.h"
#include "frontend/generaldata/production_functions.h"
#include "platform/outside/kadro/base_dialog.h"

namespace corvane::gui {
class TEdit;
class TScrollBar;
}  // namespace corvane::gui

namespace corvane::generaldata {

namespace ProFunId {
inline constexpr int ScrollBar = 810;
inline constexpr int Apparatus = 820;  // + visible row
inline constexpr int Power = 840;      // + visible row
}  // namespace ProFunId

inline constexpr long ProFunHelpContext = 44;

// One data row as typed: the apparatus numbers and the power in MW.
struct TProFunTexts {
  std::string Apparatus, Power;
};

inline constexpr int ProFunDataRows = 25;
inline constexpr int ProFunVisibleRows = 10;
using TProFunRows = std::array<TProFunTexts, ProFunDataRows>;

// Replaces the functions of the set by the data rows with apparatus
// numbers, in row order, when every such row holds a row of numbers and a
// power that is a number (empty: 0 MW); the first faulty row otherwise,
// the set untouched. The fault's control is the data row's own edit id
// (its visible edit is found by scrolling there).
std::optional<TInputFault> StoreProFunSet(const TProFunRows& rows, TProFunSet& set);

class TProFunDlg : public kadro::TBaseDialog {
 public:
  // The caller owns the set and keeps it alive.
  TProFunDlg(gui::TWindow* parent, gui::TResId resId, TProFunSet* set);

  void SetupWindow() override;
  bool CanClose() override;
  void ClearAll() override;
  void Help() override;
  // Fills the data rows from the set.
  void Restore();

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

  // The scroll bar moved: the visible rows show the data rows from its
  // position on.
  void EvScrollBar(int code);
  // A visible row's edit changed: its text goes into its data row.
  void StoreAppSet(int row);
  void StorePowerp(int row);

 private:
  // The visible edits show the data rows from the scroll position on.
  void ShowRows();

  TProFunSet* Set;
  TProFunRows Rows;
  bool Showing = false;  // the edits are being filled, not typed into
  gui::TScrollBar* Scroll;
  std::array<gui::TEdit*, ProFunVisibleRows> Apparatus;
  std::array<gui::TEdit*, ProFunVisibleRows> Power;
};

}  // namespace corvane::generaldata
