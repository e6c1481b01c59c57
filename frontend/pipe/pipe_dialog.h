// The input dialogs of a pipe ("PipeMainDlg", or "NewPipeDlg" in the
// Sankey window) and of a shaft ("ShaftDlg"). The pipe dialog edits the
// pipe's number, type, medium, extra conditions and off-design values; the
// medium kinds are offered by the media library's names, and the chosen
// kind's data page is shown inside the dialog. Everything is stored only
// on OK.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/outside/kadro/base_dialog.h"
#include "frontend/media/medium.h"
#include "frontend/pipe/pipe.h"

namespace corvane::gui {
class TComboBox;
class TEdit;
class TStaticText;
}  // namespace corvane::gui

namespace corvane::pipe {

class TPipeArray;

// Control ids of the pipe and shaft dialogs.
namespace PipeDlgIds {
inline constexpr int Number = 101, Type = 102, MediumKind = 103, MediumPage = 104;
// One edit per entry of the extra-condition list, then per off-design
// value, each with its keyword left of it and its unit and meaning right
// of it.
inline constexpr int FirstCondition = 110, FirstOffDesign = 130;
inline constexpr int FirstConditionName = 150, FirstOffDesignName = 170;
inline constexpr int FirstConditionUnit = 200, FirstOffDesignUnit = 220;
inline constexpr int FirstConditionMeaning = 240, FirstOffDesignMeaning = 260;
// The apparatus whose input a prescribed mass flow varies, and that input,
// chosen from lists in place of the APNO and VAR edits.
inline constexpr int VariedApparatus = 190, VariedQuantity = 191;
// The value the engine starts the chosen input from, and its unit.
inline constexpr int VariedStart = 192, VariedStartUnit = 193;
}  // namespace PipeDlgIds

// What the list of quantities to vary says of an input of the apparatus that
// the engine can vary to meet a prescribed mass flow: its keyword, the
// meaning its apparatus dialog shows beside it and its unit ("DELM  mass
// flow, or its ratio to PIPE's (kg/s)"); empty for a keyword the engine
// cannot vary.
QString VariationText(const apparatus::TApparatus& app, const apparatus::TProperty& input);

gui::TModule& GetPipeModule();

// The controls of a property list's rows by the id of the first row's;
// a list without unit and meaning beside its values has 0 for them.
struct TRowIds {
  int Edit, Name, Unit = 0, Meaning = 0;
};

// What the edits of a property list share: the keywords beside them with
// their units and meanings, the values shown, and the check and store on
// OK.
class TPropertyEdits {
 public:
  // The entries at `elsewhere` have no edit: the dialog sets them from
  // controls of its own.
  TPropertyEdits(gui::TWindow* dialog, TRowIds ids, int count, std::vector<int> elsewhere = {});
  void Show(const TSlotList& list);
  // False, after telling the user, when a box holds no number.
  bool Check(gui::TWindow* dialog, const TSlotList& list) const;
  // Empty boxes store the not-given value.
  void Store(TSlotList& list) const;

 private:
  std::vector<gui::TEdit*> Edits;
  std::vector<gui::TStaticText*> Names;
  std::vector<gui::TStaticText*> Units;
  std::vector<gui::TStaticText*> Meanings;
};

class TPipeDlg : public kadro::TBaseDialog {
 public:
  TPipeDlg(gui::TWindow* parent, gui::TResId resId, TPipe* pipe, TPipeArray* pipes,
           apparatus::TApparatusArray* apparatus);
  ~TPipeDlg() override;

  void SetupWindow() override;
  // Refuses a number that is no positive whole number or belongs to another
  // pipe, a value that is no number, and what the medium page refuses.
  bool CanClose() override;
  // The medium kind chosen: its page replaces the one shown; a kind this
  // version does not have goes back to the previous choice.
  void EvMediumChanged();
  // Another apparatus to vary: its own inputs are offered, none chosen.
  void EvVariedApparatusChanged();
  // Another input to vary: its value in the apparatus is shown as the
  // start value, with its unit.
  void EvVariedQuantityChanged();

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  // The medium being edited for the kind at the index (the pipe's own when
  // it is of that kind), and its page; false for a kind not built.
  bool MakeWork(int kind);
  int KindOfPipeMedium() const;
  // A prescribed mass flow names the apparatus and the quantity to vary,
  // and the value the variation starts from.
  bool CheckVariation(const TSlotList& entered);
  // The inputs of the chosen apparatus that the engine can vary, and the
  // choice stored as APNO (its number) and VAR (the input's place in its
  // list).
  void OfferQuantities();
  apparatus::TApparatus* ChosenApparatus() const;
  // The chosen input of the chosen apparatus; none while either is not.
  apparatus::TProperty* ChosenQuantity() const;
  void StoreVariation(TSlotList& list) const;
  void ShowStartValue();
  // The start value row's text of a quantity: its value to ten digits,
  // empty when it has none.
  static QString StartText(const apparatus::TProperty* quantity);

  TPipe* Pipe;
  TPipeArray* Pipes;
  apparatus::TApparatusArray* ApparatusArray;
  media::TMediumLibrary Kinds;
  gui::TEdit* Number;
  gui::TComboBox* Type;
  gui::TComboBox* MediumKind;
  gui::TComboBox* VariedApparatus;
  gui::TComboBox* VariedQuantity;
  gui::TEdit* VariedStart;
  gui::TStaticText* VariedStartUnit;
  // The apparatus numbers and the places in the chosen apparatus's list
  // behind the lists' entries after their first, "(none)".
  std::vector<int> OfferedApparatus;
  std::vector<int> OfferedPlaces;
  TPropertyEdits Conditions;
  TPropertyEdits OffDesign;
  std::unique_ptr<media::TMedium> Work;
  media::TMediumDialog* Page = nullptr;  // a child window, deleted with the dialog
  int ShownKind = -1;
  double StartValue = 0;  // the start value checked, stored on OK
};

class TShaftDlg : public kadro::TBaseDialog {
 public:
  TShaftDlg(gui::TWindow* parent, gui::TResId resId, TPipe* shaft);
  void SetupWindow() override;
  bool CanClose() override;

 private:
  TPipe* Shaft;
  gui::TStaticText* Number;
  TPropertyEdits Conditions;
};

}  // namespace corvane::pipe
