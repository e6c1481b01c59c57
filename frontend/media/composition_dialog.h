// The composition editor: species picked from the species list, their
// percentages typed into the component list in place, a standard
// composition to start from, the total kept at 100 %, and "*.cmp" files.
// The gas form (mole %) turns a humidity into the water content and back;
// the fuel form (mass %) holds the lower heating value. The composition
// given is written only when OK is accepted.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/gui/controls.h"
#include "frontend/media/composition.h"
#include "frontend/media/old_composition_dialog.h"

namespace corvane::media {

// The composition editor's own controls.
namespace CompositionIds {
inline constexpr int Pressure = 3050, Humidity = 3052, HumidityLabel = 3053, HumidityUnit = 3054;
inline constexpr int MoistureGroup = 3055, PressureLabel = 3056, PressureUnit = 3057, Temperature = 3058;
inline constexpr int TemperatureLabel = 3059, TemperatureUnit = 3060, HumidityKindLabel = 3061;
inline constexpr int Absolute = 3062, Relative = 3063;
}  // namespace CompositionIds

// A composition file: one composition in an object stream. Reading gives
// none when the file holds no valid composition.
bool WriteCompositionFile(const std::filesystem::path& file, const TComposition& composition);
std::unique_ptr<TComposition> ReadCompositionFile(const std::filesystem::path& file);

class TCompositionDlg : public TOldCompositionDlg {
 public:
  TCompositionDlg(gui::TWindow* parent, gui::TResId name, TComposition* composition, bool fuelForm,
                  gui::TModule* module = nullptr);

  bool CanClose() override;
  void ClearAll() override;
  void SaveAs() override;
  void Paste() override;
  void Help() override;
  void Save() override;
  void DisplayConcTotal() override;

  // The composition the editor now shows, with its humidity data.
  void SaveTmpComposition(TComposition* composition);
  void SayIsDefaultComposition();

  void ComponentListBoxMsg();
  void DefCompositListBoxMsg();
  void CompostionListBoxMsg(int code);
  void HumidityEditMsg();
  void RelativeHumidityRBMsg();
  void AbsoluteHumidityRBMsg();

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 protected:
  void ShowForm() override;

 private:
  bool IsRelative() const;
  void ShowHumidityOf(const TComposition& composition);
  void ReadHumidity(TComposition* composition);
  void SetHumidityKind(bool relative);

  // The gas form's.
  gui::TEdit* Humidity = nullptr;
  gui::TEdit* Pressure = nullptr;
  gui::TEdit* Temperature = nullptr;
  gui::TStaticText* HumidityUnit = nullptr;
  gui::TCheckButton* Relative = nullptr;
  gui::TCheckButton* Absolute = nullptr;
};

}  // namespace corvane::media
