/*
 * Builds the shared dialog base on the platform dialog and sends the five shared template buttons
 * to its virtual operations. Its response table chains to the platform dialog's, so ids it does
 * not list, such as OK and Cancel, keep their platform handling.
 */
#include "platform/outside/kadro/base_dialog.h"

#include <QWidget>

namespace corvane::kadro {

TBaseDialog::TBaseDialog(gui::TWindow* parent, gui::TResId resId, gui::TModule* module)
    : gui::TDialog(parent, std::move(resId), module) {}

void TBaseDialog::ShowPasteButton(bool show) {
  // Item gives null on a template without a Paste control, and the check makes the call do nothing
  // there.
  if (QWidget* paste = Item(IdPaste)) paste->setVisible(show);
}

// A subclass overrides the virtual operations rather than this table, so each shared button
// reaches the subclass's version through these entries.
const gui::TResponseTable TBaseDialog::ResponseTable{&gui::TDialog::ResponseTable,
                                                     {
                                                         gui::OnCommand(IdHelp, &TBaseDialog::Help),
                                                         gui::OnCommand(IdSaveAs, &TBaseDialog::SaveAs),
                                                         gui::OnCommand(IdPaste, &TBaseDialog::Paste),
                                                         gui::OnCommand(IdDefault, &TBaseDialog::Default),
                                                         gui::OnCommand(IdClearAll, &TBaseDialog::ClearAll),
                                                     }};

}  // namespace corvane::kadro
