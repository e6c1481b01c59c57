// The water and steam property calculator: a modeless dialog that computes
// the state of water and steam from any two given properties, by
// IAPWS-IF97 through the fluid-property server or by the 1967 IFC
// formulation through the water and steam library.
#pragma once

#include <array>
#include <memory>

#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"
#include "platform/gui/resources.h"

namespace corvane::app {

namespace VapoId {
inline constexpr int IF97 = 101;
inline constexpr int IFC67 = 102;
inline constexpr int Formulation = 103;
// Inputs: pressure, temperature, volume, enthalpy, entropy, internal
// energy, quality; the outputs of the same quantities ten higher.
inline constexpr int FirstInput = 501;
inline constexpr int FirstOutput = 511;
inline constexpr int HeatCapacity = 518;
inline constexpr int Viscosity = 519;
inline constexpr int Conductivity = 521;
inline constexpr int Status = 990;
inline constexpr int Status2 = 991;
inline constexpr int Calculate = 530;
}  // namespace VapoId

inline constexpr int VapoInputs = 7;
inline constexpr int VapoOutputs = 10;
// The output ids in the order of the results.
inline constexpr std::array<int, VapoOutputs> VapoOutputIds{511, 512, 513, 514, 515, 516, 517, 518, 519, 521};

extern const gui::TDialogTemplate VapoDialogTemplate;
inline constexpr const char* VapoDialogName = "IO_Dialog";

class TVAPODialog : public gui::TDialog {
 public:
  // Over the parent (the MDI client), with the program's "IO_Dialog".
  explicit TVAPODialog(gui::TWindow* parent);
  // IAPWS-IF97 checked, the 1967 IFC not.
  void SetupWindow() override;

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  void CmCalculate();
  void CalculateIF97();
  void CalculateIFC67();
  // The given fields: their values (quality as a fraction) and whether
  // each is filled, reading at most `width` characters of each.
  struct TGiven {
    std::array<double, VapoInputs> Value{};
    std::array<bool, VapoInputs> Filled{};
  };
  TGiven ReadInputs(int width) const;
  void ShowOutputs(const std::array<QString, VapoOutputs>& texts, const QString& status);

  gui::TGroupFrame Group;
  gui::TCheckButton IF97Button;
  gui::TCheckButton IFC67Button;
  std::array<std::unique_ptr<gui::TEdit>, VapoInputs> Inputs;
  std::array<std::unique_ptr<gui::TEdit>, VapoOutputs> Outputs;
  gui::TStaticText Status;
  gui::TStaticText Status2;
};

// Command 27141: one more calculator over the parent, shown. Calculators
// closed before are deleted first.
void OpenCalculator(gui::TWindow* parent);

}  // namespace corvane::app
