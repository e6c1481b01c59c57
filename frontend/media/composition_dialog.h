// The composition editor: species picked from the species list, their
// percentages typed into the component list in place, a standard
// composition to start from, the total kept at 100 %, and "*.cmp" files.
// The gas form (mole %) turns a humidity into the water content and back;
// the fuel form (mass %) holds the lower heating value. The composition
// given is written only when OK is accepted.
#pragma once

#include <array>
#include <filesystem>
#include <memory>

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
inline constexpr int Pressure = 3050, Humidity = 3052, HumidityLabel = 3053, HumidityUnit = 3054;
inline constexpr int MoistureGroup = 3055, PressureLabel = 3056, PressureUnit = 3057, Temperature = 3058;
inline constexpr int TemperatureLabel = 3059, TemperatureUnit = 3060, HumidityKindLabel = 3061;
inline constexpr int Absolute = 3062, Relative = 3063;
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

// A composition file: one composition in an object stream. Reading gives
// none when the file holds no valid composition.
bool WriteCompositionFile(const std::filesystem::path& file, const TComposition& composition);
std::unique_ptr<TComposition> ReadCompositionFile(const std::filesystem::path& file);

// The two-decimal text of a percentage, padded by its size.
QString SizeFormat(double percent);

class TCompositionDlg : public kadro::TBaseDialog {
 public:
  static constexpr int kSpeciesCount = 66;
  static constexpr int kEditCount = 10;
  // A percentage text holds at most 9 characters.
  static constexpr int kTextWidth = 10;

  TCompositionDlg(gui::TWindow* parent, gui::TResId name, TComposition* composition, bool fuelForm,
                  gui::TModule* module = nullptr);

  void SetupWindow() override;
  bool CanClose() override;
  void ClearAll() override;
  void SaveAs() override;
  void Paste() override;
  void Help() override;

  virtual void Save();
  virtual void Restore(const TComposition* composition);
  virtual QString SelectStrToCompName(const QString& line) const;
  virtual void SetupCompositListBox();
  virtual void ReplaceListBoxString();
  virtual void ConcEditBox(int row);
  virtual void DisplayConcTotal();

  // The composition the editor now shows.
  void SaveTmpComposition(TComposition* composition);
  void SayIsDefaultComposition();

  void DelComponentButtonMsg();
  void ComponentListBoxMsg();
  void DefCompositListBoxMsg();
  void CompostionListBoxMsg(int code);
  void HumidityEditMsg();
  void RelativeHumidityRBMsg();
  void AbsoluteHumidityRBMsg();

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  int SpeciesOfLine(int line) const;
  int SpeciesIndex(const QString& name) const;
  double TextValue(int species) const;
  bool IsRelative() const;
  void ClearSpecies();
  void ShowHumidityOf(const TComposition& composition);
  void ReadHumidity(TComposition* composition);
  void SetHumidityKind(bool relative);
  void RestartList();
  // Refuses a percentage that is no number or is negative.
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
  // The gas form's.
  gui::TEdit* Humidity = nullptr;
  gui::TEdit* Pressure = nullptr;
  gui::TEdit* Temperature = nullptr;
  gui::TStaticText* HumidityUnit = nullptr;
  gui::TCheckButton* Relative = nullptr;
  gui::TCheckButton* Absolute = nullptr;
};

}  // namespace corvane::media
