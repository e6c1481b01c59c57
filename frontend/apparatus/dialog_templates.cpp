#include "frontend/apparatus/dialog_templates.h"

#include <array>

#include "frontend/media/component_list_dialog.h"
#include "platform/gui/interaction.h"
#include "platform/outside/kadro/base_dialog.h"

namespace corvane::apparatus {

namespace {

using K = gui::TControlKind;
namespace S = gui::Style;
namespace Id = ApparatusDlgIds;

// Both apparatus templates have the same controls above the value rows and
// four buttons below them; the big one adds a divider between its columns.
template <int Rows>
struct TApparatusControls {
  static constexpr std::size_t Count = 15 + (Rows > ApparatusDlgIds::SmallRows ? 1 : 0) + 4 * Rows + 4;
  std::array<gui::TControlTemplate, Count> Controls{};
};

struct TApparatusLayout {
  int TitleX, TitleCx, FrameX, FrameCx, PasteY;
  int ButtonX[4];
};

// Row i below 12 in the left column, rows 12 to 23 in the right one; a
// row is the keyword, its value, its unit and its meaning, whose column
// widens the dialog by its width on each side of the divider.
inline constexpr int kMeaningCx = 150;
template <int Rows>
constexpr TApparatusControls<Rows> ApparatusControls(const TApparatusLayout& layout) {
  TApparatusControls<Rows> t;
  std::size_t n = 0;
  const auto add = [&](gui::TControlTemplate control) { t.Controls[n++] = control; };
  add({-1, K::GroupBox, "Apparatus statistics", 5, 5, 100, 68});
  add({-1, K::Static, "&No.:", 9, 23, 22, 8});
  add({Id::Number, K::Edit, "", 32, 21, 39, 12});
  add({-1, K::Static, "N&ame:", 9, 39, 22, 8});
  add({Id::Name, K::Edit, "", 32, 37, 66, 12});
  add({Id::TypeLabel, K::Static, "&Type:", 9, 55, 22, 8, S::Hidden});
  add({Id::TypeCombo, K::ComboBox, "", 32, 53, 66, 45, S::Hidden | S::DropDownList});
  add({-1, K::GroupBox, "Additional input data", 5, 105, 100, 62});
  add({Id::NormalButton1, K::PushButton, "Normal input data", 14, 118, 80, 16, S::Hidden | S::Disabled});
  add({Id::GeometryButton, K::PushButton, "Geometry input data", 14, 118, 80, 16, S::Disabled});
  add({Id::NormalButton2, K::PushButton, "Normal input data", 14, 143, 80, 16, S::Hidden | S::Disabled});
  add({Id::OffDesignButton, K::PushButton, "Off-design input data", 14, 143, 80, 16, S::Disabled});
  add({Id::PageTitle, K::Static, "Input data", layout.TitleX, 5, layout.TitleCx, 9});
  add({Id::PageFrame, K::Frame, "", layout.FrameX, 15, layout.FrameCx, 155});
  if (Rows > Id::SmallRows) add({-1, K::Frame, "", 219 + kMeaningCx, 15, 1, 155});
  add({kadro::IdPaste, K::PushButton, "Paste", 143, layout.PasteY, 50, 14, S::Hidden});
  for (int i = 0; i < Rows; ++i) {
    const bool right = i >= Id::SmallRows;
    const int y = 12 * (right ? i - Id::SmallRows : i);
    const int x = right ? kMeaningCx : 0;
    add({Id::Label + i, K::Static, "", x + (right ? 223 : 114), 22 + y, right ? 34 : 33, 8, S::Hidden});
    add({Id::Edit + i, K::Edit, "", x + (right ? 258 : 148), 20 + y, 39, 12, S::Hidden});
    add({Id::Unit + i, K::Static, "", x + (right ? 298 : 189), 22 + y, 28, 8, S::Hidden});
    add({Id::Meaning + i, K::Static, "", x + (right ? 328 : 219), 22 + y, kMeaningCx - 4, 8, S::Hidden});
  }
  add({gui::IdOk, K::PushButton, "OK", layout.ButtonX[0], 185, 50, 14, S::DefaultButton});
  add({gui::IdCancel, K::PushButton, "Cancel", layout.ButtonX[1], 185, 50, 14});
  add({kadro::IdClearAll, K::PushButton, "Clear", layout.ButtonX[2], 185, 50, 14});
  add({kadro::IdHelp, K::PushButton, "Help", layout.ButtonX[3], 185, 50, 14});
  return t;
}

constexpr auto SmallControls =
    ApparatusControls<Id::SmallRows>({111, 105 + kMeaningCx, 110, 111 + kMeaningCx, 128, {6, 61, 115, 170}});
constexpr auto BigControls =
    ApparatusControls<Id::BigRows>({113, 210 + 2 * kMeaningCx, 112, 215 + 2 * kMeaningCx, 130, {19, 100, 181, 262}});

constexpr gui::TDialogTemplate SmallDialog{"Apparatus", 227 + kMeaningCx, 207, "Helv", 8, SmallControls.Controls};
constexpr gui::TDialogTemplate BigDialog{"Apparatus", 332 + 2 * kMeaningCx, 207, "Helv", 8, BigControls.Controls};

// The bleed table in four columns, DESVOL and HOUTRT at the right, all in
// an etched frame.
struct TTurbineControls {
  std::array<gui::TControlTemplate, 1 + 8 + 4 * 10 + 7> Controls{};
};

constexpr TTurbineControls TurbineOffDesignControls() {
  namespace T = TurbineOffDesignIds;
  TTurbineControls t;
  std::size_t n = 0;
  const auto add = [&](gui::TControlTemplate control) { t.Controls[n++] = control; };
  add({-1, K::Frame, "", 0, 0, 216, 156});
  constexpr int columnX[4] = {4, 35, 72, 109};
  constexpr int columnCx[4] = {31, 37, 37, 37};
  constexpr const char* heads[4][2] = {
      {"Bleed ", "pipe no."}, {"Pressure", "[bar]"}, {"Massflow", "[kg/s]"}, {"Spec. Vol.", "[m3/kg]"}};
  for (int c = 0; c < 4; ++c) {
    add({-1, K::Static, heads[c][0], columnX[c], 7, columnCx[c], 8, S::AlignCenter});
    add({-1, K::Static, heads[c][1], columnX[c], 17, columnCx[c], 8, S::AlignCenter});
  }
  for (int l = 0; l < 10; ++l)
    for (int c = 0; c < 4; ++c) add({T::First + 2 + 4 * l + c, K::Edit, "", columnX[c], 28 + 12 * l, columnCx[c], 12});
  add({-1, K::Static, "DESVOL:", 153, 11, 38, 8});
  add({T::First, K::Edit, "", 153, 20, 38, 12});
  add({-1, K::Static, "m3/s", 194, 21, 20, 8});
  add({-1, K::Static, "HOUTRT:", 153, 36, 38, 8});
  add({T::First + 1, K::Edit, "", 153, 44, 38, 12});
  add({-1, K::Static, "kJ/kg", 194, 45, 20, 8});
  add({kadro::IdPaste, K::PushButton, "&Paste", 156, 118, 50, 14});
  return t;
}

constexpr TTurbineControls TurbineControls = TurbineOffDesignControls();
constexpr gui::TDialogTemplate TurbineDialog{"", 216, 156, "Helv", 8, TurbineControls.Controls};

namespace V = ValveDlgIds;
constexpr gui::TControlTemplate ValveControls[] = {
    {-1, K::GroupBox, "Apparatus statistics", 6, 6, 98, 66},
    {-1, K::Static, "&No.:", 9, 23, 22, 8},
    {Id::Number, K::Edit, "", 32, 21, 39, 12},
    {-1, K::Static, "N&ame:", 9, 39, 22, 8},
    {Id::Name, K::Edit, "", 32, 37, 66, 12},
    {-1, K::GroupBox, "Input data", 112, 6, 136, 166},
    {-1, K::Static, "&Pipe to specify flow for:", 120, 20, 82, 8},
    {V::FlowPipe, K::Edit, "", 204, 18, 32, 12},
    {-1, K::Static, "&Flow:", 120, 40, 46, 8},
    {V::Flow, K::Edit, "", 168, 38, 39, 12},
    {V::FlowUnit, K::Static, "kg/s", 212, 40, 30, 8},
    {-1, K::Static, "Pressure &loss:", 120, 54, 46, 8},
    {V::PressureLoss, K::Edit, "", 168, 52, 39, 12},
    {-1, K::Static, "bar", 212, 54, 30, 8},
    {V::FlowRelation, K::GroupBox, "", 112, 68, 136, 42},
    {V::Absolute, K::RadioButton, "&Absolute flow", 120, 77, 80, 10, S::Group},
    {V::Relative, K::RadioButton, "Flow &relative to pipe:", 120, 91, 82, 10},
    {V::RelativePipe, K::Edit, "", 204, 91, 32, 12},
    {V::FlowTypeGroup, K::GroupBox, "", 112, 105, 136, 67},
    {V::FlowTypeLabel, K::Static, "Flow &type:", 120, 114, 60, 8},
    {V::MassFlow, K::RadioButton, "&Mass flow                 [kg/s]", 120, 126, 120, 10, S::Group},
    {V::VolumeFlow, K::RadioButton, "&Volume flow              [m3/s]", 120, 140, 120, 10},
    {V::NormVolFlow, K::RadioButton, "&Normal volume flow  [nm3/s]", 120, 154, 120, 10},
    {gui::IdOk, K::PushButton, "OK", 7, 185, 50, 14, S::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 71, 185, 50, 14},
    {kadro::IdClearAll, K::PushButton, "Clear", 134, 185, 50, 14},
    {kadro::IdHelp, K::PushButton, "Help", 196, 185, 50, 14},
};
constexpr gui::TDialogTemplate ValveDialog{"Valve", 252, 207, "Helv", 8, ValveControls};

// A page without caption in an etched frame, which the page frame of
// "ApparatusDlgBig" (215 x 155) holds whole. The percentage edits lie beside
// the first ten lines of the component list, one line (eight units) apart,
// and show only while a percentage is edited in place.
namespace R = ReactionDataIds;
namespace C = media::CompositionIds;
constexpr auto ReactionDataControls = [] {
  std::array<gui::TControlTemplate, 13 + 10> t{{
      {-1, K::Frame, "", 0, 0, 215, 155},
      {R::TitleLabel, K::Static, "Component   Mole %", 15, 3, 80, 8},
      {C::List, K::ListBox, "", 13, 12, 73, 101, S::Sorted},
      {C::Delete, K::PushButton, "&Delete", 32, 115, 32, 14, S::Disabled},
      {R::PanelLabel, K::Static, "Component panel", 104, 3, 90, 8},
      {C::Species, K::ListBox, "", 103, 12, 95, 66, S::Sorted | S::MultiColumn},
      {R::UnitGroup, K::GroupBox, "Mole or mass percentage", 103, 87, 92, 44},
      {R::MoleButton, K::RadioButton, "Mole %", 111, 99, 60, 10, S::Group},
      {R::MassButton, K::RadioButton, "Mass %", 111, 114, 60, 10},
      {R::AverageCheck, K::CheckBox, "", 10, 139, 10, 10},
      {R::AverageLabel, K::Static, "Average mole percentage:", 23, 141, 86, 8},
      {R::AverageEdit, K::Edit, "", 111, 139, 40, 12},
      {R::AverageUnit, K::Static, "mol/mol", 155, 141, 40, 8},
  }};
  for (int k = 0; k < 10; ++k)
    t[static_cast<std::size_t>(13 + k)] = {C::FirstEdit + k, K::Edit, "", 50, 13 + 8 * k, 24, 8,
                                           S::AlignRight | S::Disabled | S::Hidden};
  return t;
}();
constexpr gui::TDialogTemplate ReactionDataDialog{"", 216, 156, "MS Sans Serif", 8, ReactionDataControls};

}  // namespace

void AddDialogTemplates(gui::TModule& module) {
  module.AddDialog("ApparatusDlgSmall", SmallDialog);
  module.AddDialog("ApparatusDlgBig", BigDialog);
  module.AddDialog("TurbineOffDesignDlg", TurbineDialog);
  module.AddDialog("ValveDlg", ValveDialog);
  module.AddDialog("ReactionDataDlg", ReactionDataDialog);
}

}  // namespace corvane::apparatus
