#include "frontend/pipe/pipe_dialog.h"

#include <string>

#include "platform/gui/interaction.h"
#include "frontend/pipe/pipe.h"

namespace corvane::pipe {

namespace {

using K = gui::TControlKind;
namespace S = gui::Style;
using namespace PipeDlgIds;

// A row of key, edit, unit and meaning at its place in a column.
#define MEANING_ROW(first, firstName, firstUnit, firstMeaning, i, place, x0, y0, meaningCx)                  \
  {(firstName) + (i), K::Static, "", (x0), (y0) + (place) * 14 + 2, 34, 8, 0},                                \
      {(first) + (i), K::Edit, "", (x0) + 36, (y0) + (place) * 14, 48, 12, 0},                                 \
      {(firstUnit) + (i), K::Static, "", (x0) + 87, (y0) + (place) * 14 + 2, 28, 8, 0},                        \
      {(firstMeaning) + (i), K::Static, "", (x0) + 117, (y0) + (place) * 14 + 2, (meaningCx), 8, 0}
// The conditions in one column; APNO and VAR (13 and 14) are chosen from
// the lists below it, DELPR (15) takes their place.
#define CONDITION_AT(i, place) \
  MEANING_ROW(FirstCondition, FirstConditionName, FirstConditionUnit, FirstConditionMeaning, i, place, 161, 16, 170)
#define OFF_DESIGN_ROW(i) \
  MEANING_ROW(FirstOffDesign, FirstOffDesignName, FirstOffDesignUnit, FirstOffDesignMeaning, i, i, 11, 296, 210)

constexpr gui::TControlTemplate PipeControls[] = {
    {-1, K::Static, "Number", 5, 8, 40, 8, 0},
    {Number, K::Edit, "", 50, 6, 40, 12, 0},
    {-1, K::Static, "Type", 5, 24, 40, 8, 0},
    {Type, K::ComboBox, "", 50, 22, 95, 90, S::DropDownList},
    {-1, K::Static, "Medium", 5, 40, 40, 8, 0},
    {MediumKind, K::ComboBox, "", 50, 38, 95, 120, S::DropDownList},
    {MediumPage, K::Frame, "", 5, 56, 140, 87, 0},
    {-1, K::GroupBox, "Extra conditions", 155, 4, 300, 276, 0},
    CONDITION_AT(0, 0),   CONDITION_AT(1, 1),   CONDITION_AT(2, 2),   CONDITION_AT(3, 3),
    CONDITION_AT(4, 4),   CONDITION_AT(5, 5),   CONDITION_AT(6, 6),   CONDITION_AT(7, 7),
    CONDITION_AT(8, 8),   CONDITION_AT(9, 9),   CONDITION_AT(10, 10), CONDITION_AT(11, 11),
    CONDITION_AT(12, 12), CONDITION_AT(15, 13),
    {-1, K::Static, "A given MASFLO is met by varying", 161, 216, 180, 8, 0},
    {-1, K::Static, "Apparatus to vary", 161, 230, 60, 8, 0},
    {VariedApparatus, K::ComboBox, "", 223, 228, 226, 120, S::DropDownList},
    {-1, K::Static, "Quantity to vary", 161, 246, 60, 8, 0},
    {VariedQuantity, K::ComboBox, "", 223, 244, 226, 120, S::DropDownList},
    {-1, K::Static, "Start value", 161, 262, 60, 8, 0},
    {VariedStart, K::Edit, "", 223, 260, 60, 12, S::AlignRight},
    {VariedStartUnit, K::Static, "", 287, 262, 40, 8, 0},
    {-1, K::GroupBox, "Off-design data", 5, 284, 450, 58, 0},
    OFF_DESIGN_ROW(0), OFF_DESIGN_ROW(1), OFF_DESIGN_ROW(2),
    {gui::IdOk, K::PushButton, "OK", 5, 350, 50, 14, S::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 60, 350, 50, 14, 0},
};
constexpr gui::TDialogTemplate PipeDialog{"Pipe", 460, 370, "MS Sans Serif", 8, PipeControls};

constexpr gui::TControlTemplate ShaftControls[] = {
    {-1, K::Static, "Shaft", 5, 8, 40, 8, 0},
    {Number, K::Static, "", 50, 8, 40, 8, 0},
    {-1, K::GroupBox, "Shaft line", 5, 22, 278, 30, 0},
    MEANING_ROW(FirstCondition, FirstConditionName, FirstConditionUnit, FirstConditionMeaning, 0, 0, 11, 34, 150),
    {gui::IdOk, K::PushButton, "OK", 5, 58, 50, 14, S::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 60, 58, 50, 14, 0},
};
constexpr gui::TDialogTemplate ShaftDialog{"Shaft", 288, 78, "MS Sans Serif", 8, ShaftControls};

#undef OFF_DESIGN_ROW
#undef CONDITION_AT
#undef MEANING_ROW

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
