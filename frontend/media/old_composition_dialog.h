// The older composition editor: species picked from the species list, their
// percentages typed into the component list in place, a standard
// composition to start from and, in the fuel form (mass %), the lower
// heating value. It has no humidity, no files and no help of its own and no
// template of its own: it is the base of the composition editor and of
// dialogs that edit a composition beside data of their own, which name a
// template holding its controls.
#pragma once

#include <array>

#include <QString>

#include "platform/gui/controls.h"
#include "platform/outside/kadro/base_dialog.h"
#include "frontend/media/composition.h"

namespace corvane::media {

// Controls of the editors' templates.
namespace CompositionIds {
inline constexpr int Group = 3010, List = 3011, Delete = 3012, Total = 3013, FirstEdit = 3014;
inline constexpr int Species = 3030, Standards = 3040;
inline constexpr int LhvGroup = 3045, LhvLabel = 3046, Lhv = 3047, LhvUnit = 3048;
}  // namespace CompositionIds

// The component list: its own scrolling can be switched off while a
// percentage is edited beside one of its lines.
class TCompositionListBox : public gui::TItemList {
 public:
  using gui::TItemList::TItemList;
  // A double click selects the line under it first, as a Windows list box
  // does: the end of an edit may have moved the selection back meanwhile.
  void SetupWindow() override;
  void SetScrollerOff() { SetScroller(false); }
  void SetScrollerOn() { SetScroller(true); }

 private:
  void SetScroller(bool on);
};

// The two-decimal text of a percentage, padded by its size.
QString SizeFormat(double percent);

class TOldCompositionDlg : public kadro::TBaseDialog {
 public:
  static constexpr int kSpeciesCount = 66;
  static constexpr int kEditCount = 10;
  // A percentage text holds at most 9 characters.
  static constexpr int kTextWidth = 10;

  TOldCompositionDlg(gui::TWindow* parent, gui::TResId name, TComposition* composition, bool fuelForm,
                     gui::TModule* module = nullptr);

  void SetupWindow() override;
  bool CanClose() override;

  virtual void Save();
  virtual void Restore(const TComposition* composition);
  virtual QString SelectStrToCompName(const QString& line) const;
  virtual void SetupCompositListBox();
  virtual void ReplaceListBoxString();
  virtual void ConcEditBox(int row);
  virtual void DisplayConcTotal();

  // The composition the editor now shows (components and heating value).
  void SaveTmpComposition(TComposition* composition);

  void DelComponentButtonMsg();
  void ComponentListBoxMsg();
  void DefCompositListBoxMsg();
  void CompostionListBoxMsg(int code);

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 protected:
  // Caption and the form's own controls, before the lists are filled.
  virtual void ShowForm();

  int SpeciesOfLine(int line) const;
  int SpeciesIndex(const QString& name) const;
  double TextValue(int species) const;
  // The sum of the percentages of the chosen species.
  double ConcSum() const;
  void ClearSpecies();
  // The component list rebuilt from the chosen species, its first line selected.
  void RestartList();
  // Refuses a percentage that is no number or is negative, naming it.
  bool CheckPercentages();

  TComposition* Composition;
  bool FuelForm;
  std::array<bool, kSpeciesCount> Selected{};
  std::array<QString, kSpeciesCount> Texts;
  int EditingLine = -1;

  gui::TGroupFrame* Group;
  TCompositionListBox* List;
  std::array<gui::TEdit*, kEditCount> Edits{};
  gui::TStaticText* Total;
  gui::TPushButton* Delete;
  gui::TItemList* SpeciesList;
  gui::TComboBox* Standards;
  // The fuel form's.
  gui::TEdit* Lhv = nullptr;
};

// The number at the start of a text (after blanks); 0 when there is none.
double LeadingValue(const QString& text);

}  // namespace corvane::media
