#include "frontend/apparatus/compressor_dialog.h"

#include "frontend/apparatus/dialog_templates.h"
#include "platform/gui/controls.h"

namespace corvane::apparatus {

void TCompressorDialog::SetupWindow() {
  TApparatusDialog::SetupWindow();
  OffDesignButton->EnableWindow(Apparatus->GetSubtype() != 0);
}

void TCompressorDialog::AppaTypeComboMsg() { OffDesignButton->EnableWindow(TypeCombo->GetSelIndex() != 0); }

void TCompressorDialog::ChangeButtons() {
  TApparatusDialog::ChangeButtons();
  TypeCombo->EnableWindow(Page != 2);
}

const gui::TResponseTable TCompressorDialog::ResponseTable{
    &TApparatusDialog::ResponseTable,
    {gui::OnNotify(ApparatusDlgIds::TypeCombo, gui::Notify::SelChange, &TCompressorDialog::AppaTypeComboMsg)}};

}  // namespace corvane::apparatus
