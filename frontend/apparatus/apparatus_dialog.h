// The input dialog of an apparatus: number, name, subtype and one page per
// slot list (normal, geometry, off-design), each a row of keyword, value,
// unit and meaning per slot on the same rows of the template. Kinds without a
// dialog of their own are edited with it unchanged; the turbine, heat
// exchanger and compressor dialogs derive from it and override single
// steps. OK writes into the apparatus, Cancel writes nothing.
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "frontend/apparatus/apparatus.h"
#include "platform/outside/kadro/base_dialog.h"

namespace corvane::gui {
class TComboBox;
class TDialogItem;
class TEdit;
class TGroupFrame;
class TPushButton;
class TStaticText;
}  // namespace corvane::gui

namespace corvane::apparatus {

class TApparatusArray;

// The page texts of one slot list while the dialog is open; a value edit
// gives at most this many characters into them.
using TTmpStrings = std::vector<QString>;
inline constexpr int kValueTextChars = 19;

// What every apparatus dialog shares of its texts. A value shows as "%g"
// (six significant digits, whatever the locale), a value not given as an
// empty text.
QString ValueText(double value);
QString ShownText(const TProperty& slot);
// The number a trimmed value text stands for: a sign, digits with at most
// one point and an exponent, nothing else; none for any other text.
std::optional<double> NumberOf(const QString& trimmed);
// The apparatus's new number from the number text: 0 when it is not 1 to
// 24999 in digits only, -1 when another apparatus of the same series
// (generators and motors below zero) has it.
int ApparatusNumberOf(const QString& text, const TApparatus& apparatus, const TApparatusArray* array);

class TApparatusDialog : public kadro::TBaseDialog {
 public:
  // Without a module the apparatus library's module gives the template.
  TApparatusDialog(gui::TWindow* parent, gui::TResId resId, TApparatus* apparatus, TApparatusArray* array,
                   gui::TModule* module = nullptr);

  void SetupWindow() override;
  // Checks the number and every value text, then stores number, values,
  // subtype and name; false, with a message and nothing stored, when a
  // check fails.
  bool CanClose() override;
  // Empties the value edits of the page shown.
  void ClearAll() override;
  // The help topic of the page shown.
  void Help() override;
  // The off-design page filled from the apparatus's record of an
  // off-design file the user picks (off_design_paste.cpp).
  void Paste() override;

  virtual void NormalInputButton1Msg();
  virtual void NormalInputButton2Msg();
  virtual void GeometryButtonMsg();
  virtual void OffDesignButtonMsg();
  // Title, page buttons and Paste for the page shown.
  virtual void ChangeButtons();
  // Hides the rows of the page shown.
  virtual void ClearProperties();
  // Each slot's value as its text: empty when not given, else "%g".
  virtual void PropToTmpString(const TSlotList& list, TTmpStrings& texts);
  // Shows the rows of the list with its texts, each key with its unit and
  // meaning; a "NotUsd" slot leaves a gap.
  virtual void TmpStringToEdit(const TSlotList& list, const TTmpStrings& texts);
  // The value edits of the page shown (at most 19 characters each) into
  // the texts.
  virtual void EditToTmpString(TTmpStrings& texts);
  // Each text into its slot: blank makes it not given; a text that still
  // shows the stored value keeps the value as it is.
  virtual void TmpStringToProp(TSlotList& list, const TTmpStrings& texts);

  // The new number of the number text: 0 when it is not 1 to 24999 in
  // digits only, -1 when another apparatus of the same series has it.
  int ApparatusNo(const QString& text) const;

  // What a message calls a slot of a page: its keyword.
  virtual QString SlotCaption(int page, std::size_t slot);

  // The page shown: 0 normal, 1 geometry, 2 off-design.
  int GetPage() const { return Page; }

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 protected:
  // Shows or hides label, edit, unit and meaning of a row.
  void ShowRow(int row, bool show);
  // The list and the texts of a page.
  TSlotList& SlotsOf(int page);
  TTmpStrings& TextsOf(int page);
  // Leaves the page shown for another by the generic steps.
  void GoToPage(int page);
  // The help topic of a page by the contexts of the apparatus.
  void OpenHelp(long context);
  bool IsElectric() const;

  TApparatus* Apparatus;
  TApparatusArray* ApparatusArray;
  gui::TEdit* NumberEdit;
  gui::TEdit* NameEdit;
  gui::TStaticText* TypeLabel = nullptr;
  gui::TComboBox* TypeCombo = nullptr;
  gui::TPushButton* NormalButton1;
  gui::TPushButton* NormalButton2;
  gui::TPushButton* GeometryButton;
  gui::TPushButton* OffDesignButton;
  gui::TStaticText* PageTitle;
  gui::TDialogItem* PageFrame;
  std::vector<gui::TStaticText*> Labels;
  std::vector<gui::TStaticText*> Units;
  // None where the template has no meaning column.
  std::vector<gui::TStaticText*> Meanings;
  std::vector<gui::TEdit*> Edits;
  TTmpStrings NormalTmpStrings;
  TTmpStrings GeometryTmpStrings;
  TTmpStrings OffDesignTmpStrings;
  int Page = 0;
};

// The dialog the scheme opens for the apparatus: its kind's dialog on its
// kind's template (kinds.cpp); without a template of this library,
// "ApparatusDlgSmall" for at most 12 normal slots and "ApparatusDlgBig"
// for more. A kind whose dialog comes with it gets the generic dialog
// here.
std::unique_ptr<TApparatusDialog> MakeApparatusDialog(gui::TWindow* parent, TApparatus* apparatus,
                                                      TApparatusArray* array);

}  // namespace corvane::apparatus
