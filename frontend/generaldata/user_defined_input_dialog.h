// The dialog of the user-defined input: the user's own text for the
// engine's data set, in a multi-line edit.
#pragma once

#include <string>

#include "frontend/generaldata/user_defined_input.h"
#include "platform/outside/kadro/base_dialog.h"

namespace corvane::gui {
class TEdit;
}  // namespace corvane::gui

namespace corvane::generaldata {

namespace UserDefinedInputId {
inline constexpr int Text = 8601;
}  // namespace UserDefinedInputId

inline constexpr long UserDefinedInputHelpContext = 93;

// The text as the data set takes it: within the capacity, and ended by a
// line end when it holds more than one character and has room for it.
std::string UserText(std::string text, int capacity);

class TUserDefinedInputDialog : public kadro::TBaseDialog {
 public:
  // The caller owns the input and keeps it alive.
  TUserDefinedInputDialog(gui::TWindow* parent, gui::TResId resId, TUserDefinedInput* input);

  void SetupWindow() override;
  bool CanClose() override;
  void ClearAll() override;
  void Help() override;

 private:
  TUserDefinedInput* Input;
  gui::TEdit* Text;
};

}  // namespace corvane::generaldata
