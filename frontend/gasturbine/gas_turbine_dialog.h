// The input dialog of a gas turbine ("GasTurbineDlg"): the model library
// as a table of 16 rows and six columns (the model name and five of eleven
// value columns), scrollable both ways and sorted by a click on a column
// head. The chosen model fills the gas turbine's five values; OK stores
// its id and derives from the values the data of the gas turbine's parts
// and the fuel of its fuel pipe. Beside the chosen model stand the year of
// its rating and the publication its figures come from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frontend/apparatus/apparatus_dialog.h"

namespace corvane::gui {
class TDialogItem;
class TScrollBar;
}  // namespace corvane::gui

namespace corvane::gasturbine {

class TGasTurbine;
class TGasTurbineLibrary;
class TGTLibObject;

class TGasTurbineDialog : public apparatus::TApparatusDialog {
 public:
  // The value columns: a head text and the library field shown; a field
  // the catalogue gives in other units is shown in the dialog's, as the
  // gas turbine's values beside the table are.
  struct TValueColumn {
    const char* Head;
    unsigned Field;
    double (TGTLibObject::*Value)() const = nullptr;
  };
  static const TValueColumn ValueColumns[11];
  // The fuel and its heating value, each on a line of its own: blanks
  // after the name would wrap the value onto the next line in one font
  // only, a line break does so in every font.
  static constexpr const char* kGasFuel = "Methane\nLHV = 50006.33 kJ/kg";
  static constexpr const char* kOilFuel = "Fuel oil [medium]\nLHV = 40770 kJ/kg";

  TGasTurbineDialog(gui::TWindow* parent, gui::TResId resId, apparatus::TApparatus* apparatus,
                    apparatus::TApparatusArray* array);
  ~TGasTurbineDialog() override;

  void SetupWindow() override;
  bool CanClose() override;

  // The heads of value columns h to h + 4 and the models from position v
  // on in the rows.
  void FillLibraryPart(int firstColumn, int firstRow);
  // The row's model becomes the chosen one.
  void SelectRow(int row);
  // 0 for the name column, else horizontal position + visible column.
  void SelectCol(int column);
  // Sorts by the visible column (0 to 5): ascending, or reversed when
  // asked again.
  void SortByCol(int column);
  void ShowSelectedType();
  void SetFuelEditBox();

  void EvLButtonDown(unsigned keys, const gui::TPoint& point);
  void EvLButtonUp(unsigned keys, const gui::TPoint& point);
  void EvHorzScrollBar(int code);
  void EvVertScrollBar(int code);
  void LibraryComboMsg();

  const TGasTurbineLibrary& GetLibrary() const { return *Library; }
  int GetSelectedRow() const { return SelectedRow; }
  int GetSelectedCol() const { return SelectedCol; }

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  // The model of the row's name text, the last one when none has it; none
  // for an empty library.
  const TGTLibObject* ModelOfName(const QString& nameText) const;
  gui::TStaticText* CellAt(int row, int column) const;
  int FirstColumn() const;
  int FirstRow() const;

  TGasTurbine* GasTurbine;
  gui::TComboBox* LibraryCombo;
  std::unique_ptr<TGasTurbineLibrary> Library;
  std::string LibraryName;
  gui::TEdit* ModelEdit;
  gui::TEdit* FuelEdit;
  gui::TEdit* SourceEdit;
  bool LiquidFuel = false;
  std::vector<gui::TStaticText*> Heads;
  std::vector<gui::TDialogItem*> MarkFrames;
  std::vector<gui::TDialogItem*> PlainFrames;
  std::vector<gui::TStaticText*> Cells;
  gui::TScrollBar* HorzScroll;
  gui::TScrollBar* VertScroll;
  int SelectedCol = 0;
  int SelectedRow = 0;
  int PendingSort = -1;
  // The model in the first row as the grid was last filled.
  int ShownFirstRow = 0;
};

}  // namespace corvane::gasturbine
