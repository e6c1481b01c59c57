// A dialog that is a view of a document: it fills its controls from the
// document when it opens and stores them back when OK closes it.
#pragma once

#include "platform/outside/kadro/base_dialog.h"
#include "platform/outside/ovista/view.h"

namespace corvane::ovista {

class TDialogView : public kadro::TBaseDialog, public TCirraView {
 public:
  // The view of the document for the view info (whose parent window owns
  // the dialog), on the template of the module.
  TDialogView(TCirraDoc& doc, const TCreateViewInfo& info, gui::TResId resId, gui::TModule* module);

  // Fills the controls from the document.
  virtual void SendDataToDialog() {}
  // Stores the controls into the document.
  virtual void GetDataFromDialog() {}

  // The base's set-up, then the document's data into the controls.
  void SetupWindow() override;
  // OK stores the controls.
  bool CanClose() override;

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
};

}  // namespace corvane::ovista
