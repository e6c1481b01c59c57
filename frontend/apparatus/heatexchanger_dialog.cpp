#include "frontend/apparatus/heatexchanger_dialog.h"

#include <QAbstractButton>

#include "frontend/apparatus/dialog_templates.h"
#include "platform/gui/controls.h"

namespace corvane::apparatus {

namespace {
constexpr int kFurnace = 1;
// Off-design rows 0 to 3 (DSMAS1, DSMAS2, UA, ETHA) belong to the general
// heat exchanger, the rows from 4 on (CRAD, TP, ESTTFU) to the furnace.
constexpr int kFirstFurnaceRow = 4;
}  // namespace

void THeatexchangerDialog::SetupWindow() {
  TApparatusDialog::SetupWindow();
  if (auto* button = qobject_cast<QAbstractButton*>(GeometryButton->GetWidget()))
    button->setText(QStringLiteral("Furnace input data"));
  GeometryButton->EnableWindow(Apparatus->GetSubtype() != 0);
}

void THeatexchangerDialog::AppaTypeComboMsg() { GeometryButton->EnableWindow(TypeCombo->GetSelIndex() != 0); }

void THeatexchangerDialog::ChangeButtons() {
  TApparatusDialog::ChangeButtons();
  if (Page == 1) PageTitle->SetText(QStringLiteral("Furnace input data"));
  TypeCombo->EnableWindow(Page == 0);
  if (Page != 2) return;
  const bool furnace = TypeCombo->GetSelIndex() == kFurnace;
  const int count = static_cast<int>(Apparatus->OffDesignSlots.size());
  for (int i = furnace ? 0 : kFirstFurnaceRow; i < (furnace ? kFirstFurnaceRow : count); ++i) ShowRow(i, false);
}

void THeatexchangerDialog::Help() {
  if (Page == 2 && Apparatus->HelpContextOffDesign() != 0 && TypeCombo->GetSelIndex() == kFurnace)
    return OpenHelp(FurnaceOffDesignHelpContext);
  TApparatusDialog::Help();
}

const gui::TResponseTable THeatexchangerDialog::ResponseTable{
    &TApparatusDialog::ResponseTable,
    {gui::OnNotify(ApparatusDlgIds::TypeCombo, gui::Notify::SelChange, &THeatexchangerDialog::AppaTypeComboMsg)}};

}  // namespace corvane::apparatus
