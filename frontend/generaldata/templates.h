// The dialog templates of the library's dialogs, which the library's
// module offers by name.
#pragma once

#include "platform/gui/resources.h"

namespace corvane::generaldata {

extern const gui::TDialogTemplate OptimizationTemplate;            // "Optimization"
extern const gui::TDialogTemplate ProductionFunctionsTemplate;     // "ProductionFunctionsDialog"
extern const gui::TDialogTemplate AuxiliaryPowerTemplate;          // "AuxiliaryPower"
extern const gui::TDialogTemplate UserSubroutineTemplate;          // "UserSubroutineDlg"
extern const gui::TDialogTemplate UserDefinedInputTemplate;        // "UserDefinedInputDialog"
extern const gui::TDialogTemplate EnvironmentTemplate;              // "Environment"

}  // namespace corvane::generaldata
