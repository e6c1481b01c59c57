// The dialog of the user subroutines: the apparatus and pipes they handle
// and the user's own engine program.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frontend/generaldata/input_fault.h"
#include "frontend/generaldata/user_subroutine.h"
#include "platform/outside/kadro/base_dialog.h"

namespace corvane::gui {
class TEdit;
}  // namespace corvane::gui

namespace corvane::generaldata {

namespace UserSubroutineId {
inline constexpr int Apparatus = 8201;
inline constexpr int Pipes = 8202;
inline constexpr int Executable = 8203;
}  // namespace UserSubroutineId

inline constexpr long UserSubroutineHelpContext = 92;

// Stores both rows and the program when both rows are rows of numbers;
// otherwise a fault for each faulty row, in dialog order, and nothing
// stored.
std::vector<TInputFault> StoreUserSubroutine(const std::string& apparatus, const std::string& pipes,
                                             const std::string& executable, TUserSubroutine& subroutine);

class TUserSubroutineDlg : public kadro::TBaseDialog {
 public:
  // The caller owns the data and keeps them alive.
  TUserSubroutineDlg(gui::TWindow* parent, gui::TResId resId, TUserSubroutine* subroutine);

  void SetupWindow() override;
  bool CanClose() override;
  void ClearAll() override;
  void Help() override;

 private:
  TUserSubroutine* Subroutine;
  gui::TEdit* Apparatus;
  gui::TEdit* Pipes;
  gui::TEdit* Executable;
};

}  // namespace corvane::generaldata
