#include "frontend/generaldata/module.h"

#include "frontend/generaldata/aux_power.h"
#include "frontend/generaldata/calc_settings.h"
#include "frontend/generaldata/environment.h"
#include "frontend/generaldata/optimization.h"
#include "frontend/generaldata/output_control.h"
#include "frontend/generaldata/production_functions.h"
#include "frontend/generaldata/row_no.h"
#include "frontend/generaldata/templates.h"
#include "frontend/generaldata/user_defined_input.h"
#include "frontend/generaldata/user_subroutine.h"
#include "platform/gui/interaction.h"
#include "frontend/media/module.h"
#include "platform/pstream/registry.h"

namespace corvane::generaldata {

namespace {

using K = gui::TControlKind;
namespace S = gui::Style;

// Sized for the texts whole in the fonts a Qt desktop gives the template's
// "Helv": the labels and radio buttons are wider than the first layout's.
constexpr gui::TControlTemplate CalcSetControls[] = {
    {-1, K::GroupBox, "Parameters for iteration operation", 8, 3, 206, 96},
    {-1, K::Static, "Relative accuracy:", 14, 18, 102, 8},
    // Wide enough for the accuracy as it is shown ("1.0e-04") clear of its border.
    {CalcSetId::RelAccurracy, K::Edit, "", 168, 16, 39, 12},
    {-1, K::Static, "Minimum number of main iterations:", 14, 33, 160, 8},
    {CalcSetId::MinIterations, K::Edit, "", 178, 31, 29, 12},
    {-1, K::Static, "Maximum number of main iterations:", 14, 48, 160, 8},
    {CalcSetId::MaxIterations, K::Edit, "", 178, 46, 29, 12},
    {-1, K::Static, "Number of extra main iterations:", 14, 63, 160, 8},
    {CalcSetId::MorIterations, K::Edit, "", 178, 61, 29, 12},
    {-1, K::Static, "Number of iterations with underrelaxation:", 14, 77, 160, 8},
    {CalcSetId::MaxIterURelax, K::Edit, "", 178, 75, 29, 12},
    {CalcSetId::WaterSteamGroup, K::GroupBox, "State functions for water/steam calculations", 7, 105, 330, 45},
    {CalcSetId::IF97, K::RadioButton, "IAPWS Industrial Formulation 1997 (IAPWS-IF97)", 12, 119, 320, 12, S::Group},
    {CalcSetId::IFC67, K::RadioButton, "The 1967 IFC Formulation for Industrial Use", 12, 133, 320, 12},
    {CalcSetId::FrequencyGroup, K::GroupBox, "Net frequency", 222, 3, 74, 43},
    {CalcSetId::Hz50, K::RadioButton, "50 Hz", 228, 16, 60, 12, S::Group},
    {CalcSetId::Hz60, K::RadioButton, "60 Hz", 228, 29, 60, 12},
    {-1, K::GroupBox, "Off-design", 222, 58, 115, 41},
    {-1, K::Static, "Off-design factor:", 228, 76, 66, 8},
    {CalcSetId::OffDesFactor, K::Edit, "", 295, 75, 30, 12},
    {-1, K::Static, "%", 326, 77, 7, 8},
    {gui::IdOk, K::PushButton, "OK", 11, 167, 50, 14, S::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 101, 167, 50, 14},
    {kadro::IdDefault, K::PushButton, "Default", 191, 167, 50, 14},
    {kadro::IdHelp, K::PushButton, "Help", 281, 167, 50, 14},
    {-1, K::Frame, "", -2, 156, 348, 36},
};
constexpr gui::TDialogTemplate CalcSetDialog{"Calculation settings", 344, 190, "Helv", 9, CalcSetControls};

constexpr gui::TControlTemplate OutputControls[] = {
    {OutputId::NormalGroup, K::GroupBox, "Output control", 5, 6, 275, 65},
    {OutputId::Normal1, K::RadioButton, "Maximum output", 13, 19, 260, 10, S::Group},
    {OutputId::Normal1 + 1, K::RadioButton, "Idem, but matrices are not written", 13, 32, 260, 10},
    {OutputId::Normal1 + 2, K::RadioButton, "Reduced output", 13, 44, 260, 10},
    {OutputId::Normal1 + 3, K::RadioButton, "Summary output", 13, 57, 260, 10},
    {OutputId::IntermedGroup, K::GroupBox, "Output control of intermediate results", 5, 79, 275, 65},
    {OutputId::Intermed0, K::RadioButton, "No additional output", 13, 92, 260, 10, S::Group},
    {OutputId::Intermed0 + 1, K::RadioButton, "Flows in the pipes after each main iteration", 13, 105, 260, 10},
    {OutputId::Intermed0 + 2, K::RadioButton, "Flows in the pipes after each time all the apparatus are called", 13,
     118, 260, 10},
    {OutputId::Intermed0 + 3, K::RadioButton, "Flows in the pipes after each time an apparatus is called", 13, 130,
     260, 10},
    {gui::IdOk, K::PushButton, "OK", 7, 163, 50, 14, S::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 79, 163, 50, 14},
    {kadro::IdDefault, K::PushButton, "Default", 151, 163, 50, 14},
    {kadro::IdHelp, K::PushButton, "Help", 223, 163, 50, 14},
    {-1, K::Frame, "", -1, 154, 289, 1},
};
constexpr gui::TDialogTemplate OutputDialog{"Output control parameters", 286, 185, "MS Sans Serif", 9,
                                            OutputControls};

struct TGeneralDataLibrary {
  // The environment streams compositions, whose classes the media library
  // registers: it starts first.
  media::TMediumModuleState& Media = media::MediumLibrary();
  gui::TModule Module{QStringLiteral("Pavoli.Dll")};

  template <class T>
  using Registration = pstream::ClassRegistration<T>;
  Registration<TCalcSettings> CalcSettingsClass{"TCalcSettings"};
  Registration<TOutputControl> OutputControlClass{"TOutputControl"};
  Registration<TRowNo> RowNoClass{"TRowNo"};
  Registration<TEnvironment> EnvironmentClass{"TEnvironment"};
  Registration<TOptimization> OptimizationClass{"TOptimization"};
  Registration<TProFunSet> ProFunSetClass{"TProFunSet"};
  Registration<TAuxPowSet> AuxPowSetClass{"TAuxPowSet"};
  Registration<TUserSubroutine> UserSubroutineClass{"TUserSubroutine"};
  Registration<TUserDefinedInput> UserDefinedInputClass{"TUserDefinedInput"};

  TGeneralDataLibrary() {
    Module.AddDialog("CalculationSettings", CalcSetDialog);
    Module.AddDialog("OutputControlDialog", OutputDialog);
    Module.AddDialog("Optimization", OptimizationTemplate);
    Module.AddDialog("ProductionFunctionsDialog", ProductionFunctionsTemplate);
    Module.AddDialog("AuxiliaryPower", AuxiliaryPowerTemplate);
    Module.AddDialog("UserSubroutineDlg", UserSubroutineTemplate);
    Module.AddDialog("UserDefinedInputDialog", UserDefinedInputTemplate);
    Module.AddDialog("Environment", EnvironmentTemplate);
  }
};

TGeneralDataLibrary& GeneralDataLibrary() {
  static TGeneralDataLibrary library;
  return library;
}

// The stream registrations must exist before a document is read, so the
// library starts when the program loads it.
[[maybe_unused]] const TGeneralDataLibrary& Loaded = GeneralDataLibrary();

}  // namespace

gui::TModule& GetGeneralDataModule() { return GeneralDataLibrary().Module; }

}  // namespace corvane::generaldata
