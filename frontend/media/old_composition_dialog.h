// The older composition editor: species picked from the species list, their
// percentages typed into the component list in place, a standard
// composition to start from and, in the fuel form (mass %), the lower
// heating value. It has no humidity, no files and no help of its own and no
// template of its own: it is the base of the composition editor and of
// dialogs that edit a composition beside data of their own, which name a
// template holding its controls.
#pragma once

#include <QString>

#include "platform/gui/controls.h"
#include "frontend/media/component_list_dialog.h"
#include "frontend/media/composition.h"

namespace corvane::media {

class TOldCompositionDlg : public TComponentListDlg {
 public:
  TOldCompositionDlg(gui::TWindow* parent, gui::TResId name, TComposition* composition, bool fuelForm,
                     gui::TModule* module = nullptr);

  bool CanClose() override;

  virtual void Save();
  void DisplayConcTotal() override;

  // The composition the editor now shows (components and heating value).
  void SaveTmpComposition(TComposition* composition);

  void DefCompositListBoxMsg();

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 protected:
  // Caption, the form's own controls and the standard compositions, before
  // the lists are filled.
  void ShowForm() override;
  // Refuses, with the fault named, a composition that a plant file holding
  // it could not be opened with (a species the engine does not know, a
  // percentage above 100). A sum away from 100 the user is asked about.
  bool CheckComposition();

  TComposition* Composition;
  bool FuelForm;

  gui::TGroupFrame* Group;
  gui::TStaticText* Total;
  gui::TComboBox* Standards;
  // The fuel form's.
  gui::TEdit* Lhv = nullptr;
};

}  // namespace corvane::media
