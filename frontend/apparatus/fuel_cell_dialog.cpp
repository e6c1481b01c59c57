#include "frontend/apparatus/fuel_cell_dialog.h"

#include <QAbstractButton>

#include <iterator>

#include "frontend/apparatus/fuel_cell.h"
#include "platform/gui/controls.h"

namespace corvane::apparatus {

namespace {
const QString kMoreInput = QStringLiteral("More input data");
}  // namespace

TMoreInputSplit::TMoreInputSplit(TApparatus* apparatus, std::size_t firstPage) : Apparatus(apparatus) {
  TSlotList& normal = Apparatus->NormalSlots;
  const auto split = normal.begin() + static_cast<std::ptrdiff_t>(std::min(firstPage, normal.size()));
  Apparatus->OffDesignSlots.assign(split, normal.end());
  normal.erase(split, normal.end());
}

TMoreInputSplit::~TMoreInputSplit() {
  TSlotList& more = Apparatus->OffDesignSlots;
  Apparatus->NormalSlots.insert(Apparatus->NormalSlots.end(), more.begin(), more.end());
  more.clear();
}

TFuelcellDialog::TFuelcellDialog(gui::TWindow* parent, gui::TResId resId, TApparatus* apparatus,
                                 TApparatusArray* array, gui::TModule* module)
    : TMoreInputSplit(apparatus, TFuelcell::FirstPageSlots),
      TApparatusDialog(parent, std::move(resId), apparatus, array, module) {}

void TFuelcellDialog::SetupWindow() {
  TApparatusDialog::SetupWindow();
  OffDesignButton->EnableWindow(true);
  if (auto* button = qobject_cast<QAbstractButton*>(OffDesignButton->GetWidget())) button->setText(kMoreInput);
}

void TFuelcellDialog::ChangeButtons() {
  TApparatusDialog::ChangeButtons();
  if (Page != 2) return;
  PageTitle->SetText(kMoreInput);
  ShowPasteButton(false);
}

}  // namespace corvane::apparatus
