// A dialog that is a view of a document node (kind 42, a property dialog):
// it fills its controls from the node when it is set up and stores them
// back when OK is accepted.
#pragma once

#include "kadro/base_dialog.h"
#include "ovista/view.h"

namespace corvane::ovista {

class TDialogView : public kadro::TBaseDialog, public TCirraView {
 public:
  TDialogView(TCirraDoc& node, const TCreateViewInfo& info, gui::TResId resId, gui::TModule* module);

  // The node into the controls.
  virtual void SendDataToDialog() {}
  // The controls into the node.
  virtual void GetDataFromDialog() {}

  void SetupWindow() override;
  // Stores the controls only when the dialog may close, then closes with OK.
  void CmOk() override;

  // The view answers as its dialog does.
  const gui::TResponseTable& Table() const override { return kadro::TBaseDialog::Table(); }
  const gui::TResponseEntry* Find(const gui::TEvent& event) override { return kadro::TBaseDialog::Find(event); }
};

}  // namespace corvane::ovista
