// The heat exchanger's dialog: its geometry page is the furnace page, open
// only while "Furnace" is picked, and its off-design page shows only the
// slots of the picked subtype.
#pragma once

#include "frontend/apparatus/apparatus_dialog.h"

namespace corvane::apparatus {

// The furnace's off-design data have a help topic of their own.
inline constexpr long FurnaceOffDesignHelpContext = 112;

class THeatexchangerDialog : public TApparatusDialog {
 public:
  using TApparatusDialog::TApparatusDialog;

  void SetupWindow() override;
  void Help() override;
  void ChangeButtons() override;
  // A new subtype picked: the furnace page opens for any but "General".
  virtual void AppaTypeComboMsg();

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
};

}  // namespace corvane::apparatus
