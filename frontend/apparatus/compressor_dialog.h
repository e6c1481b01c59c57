// The compressor's dialog: off-design data belong to its map subtypes
// only, so the off-design page opens only while one of them is picked.
#pragma once

#include "frontend/apparatus/apparatus_dialog.h"

namespace corvane::apparatus {

class TCompressorDialog : public TApparatusDialog {
 public:
  using TApparatusDialog::TApparatusDialog;

  void SetupWindow() override;
  void ChangeButtons() override;
  // A new subtype picked: the off-design page opens for any but "General".
  virtual void AppaTypeComboMsg();

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
};

}  // namespace corvane::apparatus
