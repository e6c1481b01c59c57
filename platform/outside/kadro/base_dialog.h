// The base of every dialog of the front end: OK and Cancel as the platform
// dialog has them, and the template buttons that the dialogs share sent to
// virtual operations that do nothing here.
#pragma once

#include "platform/gui/dialog.h"

namespace corvane::kadro {

// The ids of the shared template buttons.
inline constexpr int IdHelp = 9;
inline constexpr int IdSaveAs = 15;
inline constexpr int IdPaste = 16;
inline constexpr int IdDefault = 17;
inline constexpr int IdClearAll = 18;

class TBaseDialog : public gui::TDialog {
 public:
  TBaseDialog(gui::TWindow* parent, gui::TResId resId, gui::TModule* module = nullptr);

  virtual void ClearAll() {}
  virtual void Default() {}
  virtual void SaveAs() {}
  virtual void Paste() {}
  virtual void Help() {}

  // The Paste button belongs to the shared template; a dialog that has
  // nothing to paste hides it. No effect on a template without it.
  void ShowPasteButton(bool show);

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
};

}  // namespace corvane::kadro
