// Stilo: two small dialogs of the scheme windows. The search dialog asks
// what to look for (an apparatus or a pipe, and its number), the shift
// dialog by how much to move a whole scheme. Both edit the caller's
// integers in place and only on OK.
#pragma once

#include "platform/gui/controls.h"
#include "platform/outside/kadro/base_dialog.h"

namespace corvane::stilo {

// Controls of the two templates.
namespace StiloId {
inline constexpr int ApparatusRadio = 101;
inline constexpr int PipeRadio = 102;
inline constexpr int NumberEdit = 103;
inline constexpr int DxEdit = 111;
inline constexpr int DyEdit = 112;
}  // namespace StiloId

// The module with the templates "SearchDialog" and "ShiftDialog", used
// when the caller gives none.
gui::TModule& StiloModule();

// The kind is not 0 for an apparatus and 0 for a pipe; the number is a
// whole number, negative for generators, motors and shafts.
class TSearchDialog : public kadro::TBaseDialog {
 public:
  TSearchDialog(gui::TWindow* parent, gui::TResId resId, int& kind, int& number, gui::TModule* module = nullptr);
  void SetupWindow() override;
  // Refuses a number text that is no whole number.
  bool CanClose() override;

 private:
  int& Kind;
  int& Number;
  gui::TCheckButton* Apparatus;
  gui::TCheckButton* Pipe;
  gui::TEdit* NumberText;
};

// Two distances in world units, across and down.
class TShiftDlg : public kadro::TBaseDialog {
 public:
  TShiftDlg(gui::TWindow* parent, gui::TResId resId, int& dx, int& dy, gui::TModule* module = nullptr);
  void SetupWindow() override;
  // Refuses a distance text that is no whole number.
  bool CanClose() override;

 private:
  int& Dx;
  int& Dy;
  gui::TEdit* DxText;
  gui::TEdit* DyText;
};

}  // namespace corvane::stilo
