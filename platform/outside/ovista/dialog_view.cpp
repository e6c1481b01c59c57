#include "ovista/dialog_view.h"

#include "gui/interaction.h"

namespace corvane::ovista {

TDialogView::TDialogView(TCirraDoc& node, const TCreateViewInfo& info, gui::TResId resId, gui::TModule* module)
    : kadro::TBaseDialog(info.ParentWindow, std::move(resId), module), TCirraView(node, info.Kind, info.Creator) {}

void TDialogView::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  SendDataToDialog();
}

void TDialogView::CmOk() {
  if (!CanClose()) return;
  GetDataFromDialog();
  CloseWindow(gui::IdOk);
}

}  // namespace corvane::ovista
