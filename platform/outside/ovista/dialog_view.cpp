#include "platform/outside/ovista/dialog_view.h"

namespace corvane::ovista {

TDialogView::TDialogView(TCirraDoc& doc, const TCreateViewInfo& info, gui::TResId resId, gui::TModule* module)
    : kadro::TBaseDialog(info.ParentWindow, std::move(resId), module), TCirraView(doc, info.Kind, info.Creator) {}

void TDialogView::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  SendDataToDialog();
}

bool TDialogView::CanClose() {
  GetDataFromDialog();
  return true;
}

const gui::TResponseTable TDialogView::ResponseTable{&kadro::TBaseDialog::ResponseTable, {}};

}  // namespace corvane::ovista
