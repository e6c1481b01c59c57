// The turbine's dialog. Its off-design list (DESVOL, HOUTRT and ten bleed
// rows of pipe number, pressure, mass flow and specific volume) is longer
// than its normal list, so the off-design page is a child page of its own
// that covers the row frame; the turbine has no geometry page.
#pragma once

#include "frontend/apparatus/apparatus_dialog.h"

namespace corvane::apparatus {

// The off-design page: slot i of the turbine's off-design list in edit
// 2000 + i, the texts shared with the turbine dialog.
class TTurbineODDialog : public kadro::TBaseDialog {
 public:
  TTurbineODDialog(gui::TWindow* parent, gui::TResId resId, TApparatus* apparatus, TTmpStrings& tmpStrings);

  // Every edit from its text, and back.
  void TmpStringsToEdits();
  void EditsToTmpStrings();
  // Empties every edit.
  void ClearEdits();
  // DESVOL and the bleed table from the turbine's record of an off-design
  // file the user picks (off_design_paste.cpp); HOUTRT stays.
  void Paste() override;

 private:
  TApparatus* Apparatus;
  std::vector<gui::TEdit*> Edits;
  TTmpStrings& TmpStrings;
};

class TTurbineDialog : public TApparatusDialog {
 public:
  TTurbineDialog(gui::TWindow* parent, gui::TResId resId, TApparatus* apparatus, TApparatusArray* array,
                 gui::TModule* module = nullptr);

  void SetupWindow() override;
  void ClearAll() override;
  void NormalInputButton2Msg() override;
  void OffDesignButtonMsg() override;
  void EditToTmpString(TTmpStrings& texts) override;
  // The bleed slots have no keyword: their column and row name them.
  QString SlotCaption(int page, std::size_t slot) override;

  TTurbineODDialog* GetOffDesignChild() const { return OffDesignChild; }

 private:
  // A child window: the dialog deletes it with itself.
  TTurbineODDialog* OffDesignChild;
};

}  // namespace corvane::apparatus
