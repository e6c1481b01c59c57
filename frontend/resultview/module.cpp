#include "frontend/resultview/module.h"

#include "platform/gui/interaction.h"
#include "platform/outside/kadro/base_dialog.h"

namespace corvane::resultview {

namespace {

using K = gui::TControlKind;
namespace S = gui::Style;
using namespace ShowResultIds;

constexpr gui::TControlTemplate ShowResultControls[] = {
    {-1, K::GroupBox, "Results to draw", 5, 4, 290, 126, 0},
    {-1, K::Static, "Available items", 11, 14, 110, 8, 0},
    {Available, K::ListBox, "", 11, 24, 110, 100, S::Sorted | S::ExtendedSel},
    {Add, K::PushButton, "->", 128, 34, 40, 14, S::Disabled},
    {Remove, K::PushButton, "<-", 128, 52, 40, 14, S::Disabled},
    {SelectAll, K::PushButton, "Select all", 128, 70, 40, 14, S::Disabled},
    {MoveUp, K::PushButton, "Move up", 128, 92, 40, 14, S::Disabled},
    {MoveDown, K::PushButton, "Move down", 128, 110, 40, 14, S::Disabled},
    {-1, K::Static, "Selected items to draw", 175, 14, 114, 8, 0},
    {Selected, K::ListBox, "", 175, 24, 114, 100, S::ExtendedSel},
    {-1, K::GroupBox, "Draw properties", 5, 134, 290, 40, 0},
    {Frame, K::CheckBox, "Frame", 11, 146, 50, 10, 0},
    {Connector, K::CheckBox, "Connector", 11, 158, 50, 10, 0},
    {-1, K::Static, "Show value +", 100, 144, 60, 8, 0},
    {Description, K::CheckBox, "Description", 100, 156, 56, 10, 0},
    {ShowResultIds::Symbol, K::CheckBox, "Symbol", 160, 156, 50, 10, 0},
    {ShowResultIds::Unit, K::CheckBox, "Unit", 215, 156, 50, 10, 0},
    {gui::IdOk, K::PushButton, "OK", 5, 180, 50, 14, S::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 60, 180, 50, 14, 0},
    {kadro::IdDefault, K::PushButton, "Default", 115, 180, 50, 14, 0},
    {kadro::IdHelp, K::PushButton, "Help", 245, 180, 50, 14, 0},
};
constexpr gui::TDialogTemplate ShowResultDialog{"Calculation results", 300, 200, "Helv", 8, ShowResultControls};

// The legend editor's controls; the pipe legend's template holds them too,
// below its visible part.
#define LEGEND_EDITOR_CONTROLS(dy)                                                            \
  {-1, K::Static, "Parameters", 5, 5 + (dy), 90, 8, 0},                                       \
      {LegendIds::Parameters, K::ListBox, "", 5, 15 + (dy), 90, 90, 0},                       \
      {-1, K::Static, "Symbol", 100, 75 + (dy), 60, 8, 0},                                    \
      {LegendIds::Symbol, K::Edit, "", 100, 85 + (dy), 60, 12, 0},                            \
      {-1, K::Static, "Description", 165, 75 + (dy), 90, 8, 0},                               \
      {LegendIds::Description, K::Edit, "", 165, 85 + (dy), 110, 12, 0},                     \
      {LegendIds::HasFrame, K::CheckBox, "Has a frame", 100, 102 + (dy), 60, 10, 0}

constexpr gui::TControlTemplate EditLegendControls[] = {
    LEGEND_EDITOR_CONTROLS(0),
    {gui::IdOk, K::PushButton, "OK", 5, 118, 50, 14, S::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 60, 118, 50, 14, 0},
    {kadro::IdHelp, K::PushButton, "Help", 225, 118, 50, 14, 0},
};
constexpr gui::TDialogTemplate EditLegendDialog{"Legend", 280, 138, "Helv", 8, EditLegendControls};

// Four quadrant choices under a group box, and the buttons: the pipe
// legend's defaults and a pipe result box's own choices look alike.
#define QUADRANT_CONTROLS(group)                                                  \
  {-1, K::GroupBox, group, 5, 4, 200, 56, 0},                                     \
      {LegendIds::UpperLeft, K::ComboBox, "", 11, 16, 92, 80, S::DropDownList},   \
      {LegendIds::UpperRight, K::ComboBox, "", 107, 16, 92, 80, S::DropDownList}, \
      {LegendIds::LowerLeft, K::ComboBox, "", 11, 38, 92, 80, S::DropDownList},   \
      {LegendIds::LowerRight, K::ComboBox, "", 107, 38, 92, 80, S::DropDownList}, \
      {gui::IdOk, K::PushButton, "OK", 5, 66, 45, 14, S::DefaultButton},          \
      {gui::IdCancel, K::PushButton, "Cancel", 54, 66, 45, 14, 0},                \
      {kadro::IdDefault, K::PushButton, "Default", 103, 66, 45, 14, 0},           \
      {kadro::IdHelp, K::PushButton, "Help", 152, 66, 45, 14, 0}

constexpr gui::TControlTemplate EditPipeLegendControls[] = {
    QUADRANT_CONTROLS("Default results to be shown"),
    {-1, K::Static, "Part to change properties names and symbols. Presently disabled...", 5, 200, 270, 8, 0},
    LEGEND_EDITOR_CONTROLS(210),
};
#undef LEGEND_EDITOR_CONTROLS
constexpr gui::TDialogTemplate EditPipeLegendDialog{"Pipe Legend", 210, 86, "Helv", 8, EditPipeLegendControls};

constexpr gui::TControlTemplate ShowPipeResultControls[] = {
    QUADRANT_CONTROLS("Select which pipe results to show"),
};
#undef QUADRANT_CONTROLS
constexpr gui::TDialogTemplate ShowPipeResultDialog{"Select which piperesults to show", 210, 86, "Helv", 8,
                                                    ShowPipeResultControls};

}  // namespace

gui::TModule& GetLumenoModule() {
  static gui::TModule module = [] {
    gui::TModule m("Lumeno.Dll");
    m.AddDialog("ShowResultDlg", ShowResultDialog);
    m.AddDialog("EditLegendDlg", EditLegendDialog);
    m.AddDialog("EditPipeLegendDlg", EditPipeLegendDialog);
    m.AddDialog("ShowPipeResultDlg", ShowPipeResultDialog);
    return m;
  }();
  return module;
}

}  // namespace corvane::resultview
