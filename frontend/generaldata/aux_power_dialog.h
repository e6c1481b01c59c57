// The dialog of the auxiliary power consumers: ten rows of a system name
// and a power in kW.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "frontend/generaldata/aux_power.h"
#include "frontend/generaldata/input_fault.h"
#include "platform/outside/kadro/base_dialog.h"

namespace corvane::gui {
class TEdit;
}  // namespace corvane::gui

namespace corvane::generaldata {

namespace AuxPowId {
inline constexpr int Name = 9860;   // + row
inline constexpr int Power = 9880;  // + row
}  // namespace AuxPowId

inline constexpr long AuxPowHelpContext = 46;
inline constexpr int AuxPowRows = 10;

struct TAuxPowTexts {
  std::string Name, Power;
};
using TAuxPowRows = std::array<TAuxPowTexts, AuxPowRows>;

// Replaces the consumers of the set by the rows with a visible name, in
// row order, when each of their powers is a number (empty: 0 kW); the
// first faulty row otherwise, the set untouched.
std::optional<TInputFault> StoreAuxPowSet(const TAuxPowRows& rows, TAuxPowSet& set);

class TAuxPowDlg : public kadro::TBaseDialog {
 public:
  // The caller owns the set and keeps it alive.
  TAuxPowDlg(gui::TWindow* parent, gui::TResId resId, TAuxPowSet* set);

  void SetupWindow() override;
  bool CanClose() override;
  void ClearAll() override;
  void Help() override;

 private:
  TAuxPowSet* Set;
  TAuxPowRows Rows;
  std::array<gui::TEdit*, AuxPowRows> Names;
  std::array<gui::TEdit*, AuxPowRows> Powers;
};

}  // namespace corvane::generaldata
