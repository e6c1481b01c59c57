// The environment dialog: the composition of the ambient air in the older
// composition editor, with the pressure, the temperature and the reference
// of heating values beside it; it recognises the two reference
// environments and loads and saves environments in "*.env" files.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include <QString>

#include "frontend/generaldata/environment.h"
#include "frontend/generaldata/input_fault.h"
#include "frontend/media/old_composition_dialog.h"

namespace corvane::gui {
class TEdit;
class TCheckButton;
}  // namespace corvane::gui

namespace corvane::generaldata {

namespace EnvironmentId {
inline constexpr int Pressure = 3050, Temperature = 3051, ReferenceGroup = 3060;
inline constexpr int AtmAnd25 = 3061, Conditions = 3062, NoExergy = 3063;
}  // namespace EnvironmentId

inline constexpr long EnvironmentHelpContext = 45;

// The dialog's texts of a pressure ("%7.5f") and a temperature ("%3.1f");
// empty for a value not given, at most 9 characters.
QString ToPressureString(double bar);
QString ToTemperatureString(double celsius);

// An environment file: one environment in an object stream. Reading gives
// none when the file holds no valid environment.
bool WriteEnvironmentFile(const std::filesystem::path& file, const TEnvironment& environment);
std::unique_ptr<TEnvironment> ReadEnvironmentFile(const std::filesystem::path& file);

// The pressure and temperature texts as typed: a value not given when
// empty; a fault naming the field when a text is no number, the pressure
// is not above 0 or the temperature is below absolute zero.
struct TConditions {
  double Pressure = NotGiven, Temperature = NotGiven;
};
std::optional<TInputFault> ReadConditions(const QString& pressure, const QString& temperature, TConditions& read);

class TEnvironmentDlg : public media::TOldCompositionDlg {
 public:
  // The environment must outlive the dialog; its composition is edited in
  // place when OK is accepted.
  TEnvironmentDlg(gui::TWindow* parent, gui::TResId name, TEnvironment* environment);

  void SetupWindow() override;
  bool CanClose() override;
  void ClearAll() override;
  void SaveAs() override;
  void Paste() override;
  void Help() override;
  void ReplaceListBoxString() override;

  void DelComponentButtonMsg();
  void DefCompositListBoxMsg();
  void SayIsDefaultEnvironment();

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  // The environment the dialog now shows; its reference is 0.
  void SaveTmpEnvironment(TEnvironment& environment);
  void EnvironmentSave(const TConditions& conditions);
  void ShowConditions(const TEnvironment& environment);

  TEnvironment* Environment;
  QString PressureText, TemperatureText;
  int HeatingValueReference;
  gui::TEdit* Pressure;
  gui::TEdit* Temperature;
  std::array<gui::TCheckButton*, 3> References{};
};

}  // namespace corvane::generaldata
