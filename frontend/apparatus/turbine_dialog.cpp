/*
 * Runs the turbine's dialog. The normal page is handled by the generic apparatus dialog, and the
 * off-design values live on a child page that covers the row frame. Each page's texts are kept in
 * its own list of strings. Switching pages first saves the edits of the page being left, then
 * fills the page being shown. `Page == 2` marks the off-design page, and while it holds, saving
 * and clearing go to the child. The child has one edit per off-design slot, up to the number of
 * edit ids its template provides.
 */
#include "frontend/apparatus/turbine_dialog.h"

#include "frontend/apparatus/dialog_templates.h"
#include "frontend/apparatus/module.h"
#include "platform/gui/controls.h"

namespace corvane::apparatus {

TTurbineODDialog::TTurbineODDialog(gui::TWindow* parent, gui::TResId resId, TApparatus* apparatus,
                                   TTmpStrings& tmpStrings)
    : kadro::TBaseDialog(parent, std::move(resId), &GetApparatusModule()),
      Apparatus(apparatus),
      TmpStrings(tmpStrings) {
  // The count is capped at the template's id count, so no edit is ever made for an id the template
  // lacks. Edit i gets id `First` + i.
  const std::size_t count =
      std::min(Apparatus->OffDesignSlots.size(), static_cast<std::size_t>(TurbineOffDesignIds::Count));
  for (std::size_t i = 0; i < count; ++i)
    Edits.push_back(new gui::TEdit(this, TurbineOffDesignIds::First + static_cast<int>(i)));
}

void TTurbineODDialog::TmpStringsToEdits() {
  // Copying stops at the shorter of the two lists; neither side is resized.
  for (std::size_t i = 0; i < Edits.size() && i < TmpStrings.size(); ++i) Edits[i]->SetText(TmpStrings[i]);
}

void TTurbineODDialog::EditsToTmpStrings() {
  for (std::size_t i = 0; i < Edits.size() && i < TmpStrings.size(); ++i)
    TmpStrings[i] = Edits[i]->GetText().left(kValueTextChars);
}

void TTurbineODDialog::ClearEdits() {
  for (gui::TEdit* edit : Edits) edit->SetText(QString());
}

TTurbineDialog::TTurbineDialog(gui::TWindow* parent, gui::TResId resId, TApparatus* apparatus,
                               TApparatusArray* array, gui::TModule* module)
    : TApparatusDialog(parent, std::move(resId), apparatus, array, module),
      OffDesignChild(new TTurbineODDialog(this, "TurbineOffDesignDlg", apparatus, OffDesignTmpStrings)) {
  OffDesignChild->PlaceOn(ApparatusDlgIds::PageFrame);
}

void TTurbineDialog::SetupWindow() {
  // The generic set-up creates the child page on the frame with the other
  // children; it waits hidden for the off-design button.
  TApparatusDialog::SetupWindow();
  OffDesignChild->Show(false);
}

void TTurbineDialog::OffDesignButtonMsg() {
  // `Page` is still the normal page here, so this saves the normal edits before the child is
  // shown.
  EditToTmpString(NormalTmpStrings);
  OffDesignChild->TmpStringsToEdits();
  ClearProperties();
  // From here on, `EditToTmpString` and `ClearAll` act on the child.
  Page = 2;
  ChangeButtons();
  // The page has a Paste button of its own.
  ShowPasteButton(false);
  OffDesignChild->Show(true);
}

void TTurbineDialog::NormalInputButton2Msg() {
  // `Page` is still 2 here, so the child's edits are saved; the argument is not used on that path.
  EditToTmpString(OffDesignTmpStrings);
  OffDesignChild->Show(false);
  Page = 0;
  // The normal edits are refilled from the texts saved when the off-design page was opened.
  TmpStringToEdit(Apparatus->NormalSlots, NormalTmpStrings);
  ChangeButtons();
}

void TTurbineDialog::EditToTmpString(TTmpStrings& texts) {
  if (Page == 2) {
    OffDesignChild->EditsToTmpStrings();
    return;
  }
  TApparatusDialog::EditToTmpString(texts);
}

QString TTurbineDialog::SlotCaption(int page, std::size_t slot) {
  constexpr std::size_t kFirstBleedSlot = 2;
  if (page != 2 || slot < kFirstBleedSlot) return TApparatusDialog::SlotCaption(page, slot);
  static const char* const columns[4] = {"the pipe no.", "the pressure", "the mass flow", "the specific volume"};
  const std::size_t bleed = slot - kFirstBleedSlot;
  // For example, slot 9 gives bleed = 7: column 7 % 4 = 3 and row 7 / 4 + 1 = 2, so the caption is
  // "the specific volume of bleed 2".
  return QStringLiteral("%1 of bleed %2").arg(QLatin1String(columns[bleed % 4])).arg(bleed / 4 + 1);
}

void TTurbineDialog::ClearAll() {
  // On the off-design page, only the child's edits are emptied.
  if (Page == 2) return OffDesignChild->ClearEdits();
  TApparatusDialog::ClearAll();
}

}  // namespace corvane::apparatus
