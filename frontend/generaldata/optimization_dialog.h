// The dialog of the optimisation input and the checks of what was typed
// into it against the apparatus of the plant.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/generaldata/input_fault.h"
#include "frontend/generaldata/optimization.h"
#include "platform/outside/kadro/base_dialog.h"

namespace corvane::apparatus {
class TApparatus;
class TApparatusArray;
}  // namespace corvane::apparatus

namespace corvane::gui {
class TCheckButton;
class TEdit;
}  // namespace corvane::gui

namespace corvane::generaldata {

// Control ids of the template "Optimization"; the row edits are the first
// id plus the row (0 to 9).
namespace OptimizationId {
inline constexpr int Apparatus = 2000;
inline constexpr int Start = 2010;
inline constexpr int Lower = 2020;
inline constexpr int Upper = 2030;
inline constexpr int Parameter = 2040;
inline constexpr int Rounding = 2050;
inline constexpr int Bounds = 2051;
inline constexpr int UserFunction = 2052;
inline constexpr int MethodGroup = 2060;
inline constexpr int Nag = 2061;
inline constexpr int Fujitsu = 2062;
inline constexpr int Alternative = 2063;
inline constexpr int IbmDfo = 2064;
inline constexpr int Ignore = 2070;
}  // namespace OptimizationId

inline constexpr long OptimizationHelpContext = 49;

// Everything the dialog shows, as the user typed it.
struct TOptimizationTexts {
  struct TRow {
    std::string Apparatus, Parameter, Start, Lower, Upper;
  };
  bool Bounds = true;
  bool UserFunction = false;
  bool Ignore = false;
  std::string Rounding;
  std::optional<int> Method;  // none when no method button is chosen
  std::array<TRow, TOptimization::RowCount> Rows;
};

// The apparatus number of the text: 0 for a text that is empty or not all
// digits, -1 for a number no apparatus of the array carries.
int checkAppNo(std::string_view text, const apparatus::TApparatusArray& array);
// The typed text when its upper-case form names an input value of the
// apparatus's normal list; "ERROR" otherwise.
std::string checkParameter(std::string_view typed, const apparatus::TApparatus& kind);
// The value of a value edit: NoValue for an empty text, none for a text
// that is not a number (a number with anything after it included).
std::optional<float> checkFloatString(std::string_view text);

// Checks every entry in the dialog's order and, only when all pass, stores
// them into the optimisation. The first fault otherwise, the optimisation
// untouched, so that Cancel after a refused OK keeps what was stored.
std::optional<TInputFault> StoreOptimization(const TOptimizationTexts& texts,
                                             const apparatus::TApparatusArray& array,
                                             TOptimization& optimization);

// Edits the optimisation of a plant whose apparatus the rows must name.
// The caller owns both and keeps them alive.
class TOptimizationDialog : public kadro::TBaseDialog {
 public:
  TOptimizationDialog(gui::TWindow* parent, gui::TResId resId, apparatus::TApparatusArray* array,
                      TOptimization* optimization);

  void SetupWindow() override;
  bool CanClose() override;
  void ClearAll() override;
  void Help() override;
  // Turns all bound edits on or off, after the first row's lower bound.
  void EnDisableBoundEdit();

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  struct TRowEdits {
    gui::TEdit* Apparatus;
    gui::TEdit* Parameter;
    gui::TEdit* Start;
    gui::TEdit* Lower;
    gui::TEdit* Upper;
  };
  void EnableBounds(bool enable);
  TOptimizationTexts Texts() const;

  apparatus::TApparatusArray* Array;
  TOptimization* Optimization;
  gui::TCheckButton* Bounds;
  gui::TCheckButton* UserFunction;
  gui::TCheckButton* Ignore;
  gui::TEdit* Rounding;
  std::array<gui::TCheckButton*, 4> Methods;  // by method number
  std::array<TRowEdits, TOptimization::RowCount> Rows;
};

}  // namespace corvane::generaldata
