#include "frontend/pipe/pipe_dialog.h"

#include <string>

#include "platform/gui/interaction.h"
#include "frontend/pipe/pipe.h"

namespace corvane::pipe {

namespace {

using K = gui::TControlKind;
namespace S = gui::Style;
using namespace PipeDlgIds;

// Keyword and edit rows of a property list, two columns of eight rows.
#define PROPERTY_ROW(first, firstName, i, x0, y0)                                              \
  {(firstName) + (i), K::Static, "", (x0) + ((i) / 8) * 90, (y0) + ((i) % 8) * 14 + 2, 34, 8, 0}, \
      {(first) + (i), K::Edit, "", (x0) + 36 + ((i) / 8) * 90, (y0) + ((i) % 8) * 14, 48, 12, 0}

#define CONDITION_ROW(i) PROPERTY_ROW(FirstCondition, FirstConditionName, i, 160, 16)
#define OFF_DESIGN_ROW(i) PROPERTY_ROW(FirstOffDesign, FirstOffDesignName, i, 160, 150)

constexpr gui::TControlTemplate PipeControls[] = {
    {-1, K::Static, "Number", 5, 8, 40, 8, 0},
    {Number, K::Edit, "", 50, 6, 40, 12, 0},
    {-1, K::Static, "Type", 5, 24, 40, 8, 0},
    {Type, K::ComboBox, "", 50, 22, 95, 90, S::DropDownList},
    {-1, K::Static, "Medium", 5, 40, 40, 8, 0},
    {MediumKind, K::ComboBox, "", 50, 38, 95, 120, S::DropDownList},
    {MediumPage, K::Frame, "", 5, 56, 140, 87, 0},
    {-1, K::GroupBox, "Extra conditions", 155, 4, 190, 130, 0},
    CONDITION_ROW(0),  CONDITION_ROW(1),  CONDITION_ROW(2),  CONDITION_ROW(3),
    CONDITION_ROW(4),  CONDITION_ROW(5),  CONDITION_ROW(6),  CONDITION_ROW(7),
    CONDITION_ROW(8),  CONDITION_ROW(9),  CONDITION_ROW(10), CONDITION_ROW(11),
    CONDITION_ROW(12), CONDITION_ROW(13), CONDITION_ROW(14), CONDITION_ROW(15),
    {-1, K::GroupBox, "Off-design data", 155, 138, 190, 50, 0},
    OFF_DESIGN_ROW(0), OFF_DESIGN_ROW(1), OFF_DESIGN_ROW(2),
    {gui::IdOk, K::PushButton, "OK", 5, 196, 50, 14, S::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 60, 196, 50, 14, 0},
};
constexpr gui::TDialogTemplate PipeDialog{"Pipe", 350, 216, "MS Sans Serif", 8, PipeControls};

constexpr gui::TControlTemplate ShaftControls[] = {
    {-1, K::Static, "Shaft", 5, 8, 40, 8, 0},
    {Number, K::Static, "", 50, 8, 40, 8, 0},
    {-1, K::GroupBox, "Shaft line", 5, 22, 140, 30, 0},
    PROPERTY_ROW(FirstCondition, FirstConditionName, 0, 11, 34),
    {gui::IdOk, K::PushButton, "OK", 5, 58, 50, 14, S::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 60, 58, 50, 14, 0},
};
constexpr gui::TDialogTemplate ShaftDialog{"Shaft", 150, 78, "MS Sans Serif", 8, ShaftControls};

#undef OFF_DESIGN_ROW
#undef CONDITION_ROW
#undef PROPERTY_ROW

}  // namespace

gui::TModule& GetPipeModule() {
  static gui::TModule module = [] {
    gui::TModule m("Pipe.Dll");
    // The Sankey window opens the same dialog under its own name.
    m.AddDialog("PipeMainDlg", PipeDialog);
    m.AddDialog("NewPipeDlg", PipeDialog);
    m.AddDialog("ShaftDlg", ShaftDialog);
    return m;
  }();
  return module;
}

}  // namespace corvane::pipe
