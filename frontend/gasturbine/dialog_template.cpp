#include "frontend/gasturbine/dialog_template.h"

#include <array>

#include "frontend/apparatus/dialog_templates.h"
#include "frontend/gasturbine/gas_turbine_dialog.h"
#include "platform/gui/interaction.h"
#include "platform/outside/kadro/base_dialog.h"

namespace corvane::gasturbine {

namespace {

using K = gui::TControlKind;
namespace S = gui::Style;
namespace Id = GasTurbineDlgIds;
namespace A = apparatus::ApparatusDlgIds;

// The grid: the name column, then five value columns; 16 rows from y 41.
constexpr int kGridX = 145, kNameWidth = 101, kValueWidth = 44, kFirstRowY = 41, kRowHeight = 10, kHeadY = 19;
constexpr int kInputRows = 5;

constexpr int ColumnX(int c) { return c == 0 ? kGridX : kGridX + kNameWidth + kValueWidth * (c - 1); }
constexpr int ColumnWidth(int c) { return c == 0 ? kNameWidth : kValueWidth; }

struct TControls {
  std::array<gui::TControlTemplate, 32 + 3 * kInputRows + 3 * Id::Columns + Id::Rows * Id::Columns> Controls{};
};

constexpr TControls Layout() {
  TControls t;
  std::size_t n = 0;
  const auto add = [&](gui::TControlTemplate control) { t.Controls[n++] = control; };
  add({-1, K::GroupBox, "Apparatus statistics", 4, 4, 129, 70});
  add({-1, K::Static, "&No.:", 10, 22, 25, 8});
  add({A::Number, K::Edit, "", 40, 20, 40, 12});
  add({-1, K::Static, "N&ame:", 10, 40, 25, 8});
  add({A::Name, K::Edit, "Gasturbine", 40, 38, 88, 12});
  add({A::PageFrame, K::GroupBox, "Selected gas turbine model", 4, 80, 129, 122});
  add({Id::ModelEdit, K::Edit, "", 8, 91, 121, 12, S::ReadOnly});
  for (int i = 0; i < kInputRows; ++i) {
    add({A::Label + i, K::Static, "", 10, 113 + 12 * i, 40, 8});
    add({A::Edit + i, K::Edit, "", 52, 111 + 12 * i, 44, 12, S::Hidden | S::ReadOnly});
    add({A::Unit + i, K::Static, "", 98, 113 + 12 * i, 32, 8});
  }
  // The fuel's box as wide as the group allows and as high as its two
  // lines: the heating value is read whole, with its unit.
  add({-1, K::Static, "Fuel:", 10, 177, 22, 8});
  add({Id::FuelEdit, K::Edit, TGasTurbineDialog::kGasFuel, 34, 174, 95, 24,
       S::ReadOnly | S::Multiline});
  add({-1, K::GroupBox, "Source of the figures", 4, 204, 129, 42});
  add({Id::SourceEdit, K::Edit, "", 8, 214, 121, 29, S::ReadOnly | S::Multiline});
  add({gui::IdOk, K::PushButton, "OK", 145, 228, 50, 14, S::DefaultButton});
  add({gui::IdCancel, K::PushButton, "Cancel", 205, 228, 50, 14});
  add({kadro::IdHelp, K::PushButton, "Help", 265, 228, 50, 14});
  add({-1, K::Static, "&Gas turbine library", 145, 2, 62, 8});
  add({Id::BigArrow, K::Picture, "23207", 208, 3, 8, 8});
  add({Id::SmallArrow, K::Picture, "23206", 218, 3, 8, 8, S::Hidden});
  for (int c = 0; c < Id::Columns; ++c) {
    add({Id::PlainFrame + c, K::Frame, "", ColumnX(c), kHeadY, ColumnWidth(c), 21});
    add({Id::MarkFrame + c, K::Frame, "", ColumnX(c), kHeadY, ColumnWidth(c), 21, S::Hidden});
  }
  constexpr const char* heads[Id::Columns] = {"\nManufacturer + model", "ISO Base\nRating [kW]", "Heat Rate\n[kJ/kWh]",
                                              "Pressure\nRatio [-]", "Mass flow\n[kg/s]", "Exhaust\nTemp. [\u00B0C]"};
  for (int c = 0; c < Id::Columns; ++c)
    add({Id::Head + c, K::Static, heads[c], ColumnX(c) + 1, kHeadY + 1, ColumnWidth(c) - 2, 19, S::AlignCenter});
  for (int r = 0; r < Id::Rows; ++r) {
    for (int c = 0; c < Id::Columns; ++c) {
      add({Id::Cell + Id::Columns * r + c, K::Static, "", ColumnX(c), kFirstRowY + kRowHeight * r, ColumnWidth(c),
           kRowHeight, c == 0 ? 0u : S::AlignRight});
    }
  }
  add({Id::HorzScroll, K::ScrollBar, "", ColumnX(1), kFirstRowY + kRowHeight * Id::Rows + 1, 5 * kValueWidth, 10});
  add({Id::VertScroll, K::ScrollBar, "", ColumnX(Id::Columns), kFirstRowY, 10, kRowHeight * Id::Rows, S::Vertical});
  add({-1, K::GroupBox, "Library", 340, 215, 110, 30, S::Hidden});
  add({Id::LibraryCombo, K::ComboBox, "GTWH1997", 345, 226, 100, 40, S::Hidden | S::DropDownList});
  // Controls of the apparatus dialog this dialog does not use.
  add({kadro::IdClearAll, K::PushButton, "Clear", 400, 260, 50, 14, S::Hidden});
  add({kadro::IdPaste, K::PushButton, "Paste", 400, 260, 50, 14, S::Hidden});
  add({A::NormalButton1, K::PushButton, "Normal input data", 400, 260, 50, 14, S::Hidden});
  add({A::NormalButton2, K::PushButton, "Normal input data", 400, 260, 50, 14, S::Hidden});
  add({A::GeometryButton, K::PushButton, "Geometry input data", 400, 260, 50, 14, S::Hidden});
  add({A::OffDesignButton, K::PushButton, "Off-design input data", 400, 260, 50, 14, S::Hidden});
  add({A::PageTitle, K::Static, "Input data", 400, 260, 50, 8, S::Hidden});
  add({-1, K::Static, "Additional input data", 400, 260, 50, 8, S::Hidden});
  add({A::TypeLabel, K::Static, "&Type:", 400, 260, 20, 8, S::Hidden});
  add({A::TypeCombo, K::ComboBox, "", 400, 260, 50, 40, S::Hidden | S::DropDownList});
  add({-1, K::Frame, "", 139, 2, 1, 240});
  return t;
}

constexpr TControls kControls = Layout();
constexpr gui::TDialogTemplate kDialog{"Gasturbine", 482, 249, "Helv", 8, kControls.Controls};

// The sort arrow: up (shown) and down (kept hidden).
const char* const ArrowUp[] = {"8 8 2 1", ". c None", "# c #000000", "........", "...##...", "..####..", ".######.",
                               "########", "...##...", "...##...", "........"};
const char* const ArrowDown[] = {"8 8 2 1", ". c None", "# c #000000", "........", "...##...", "...##...", "########",
                                 ".######.", "..####..", "...##...", "........"};

}  // namespace

void AddGasTurbineDialog(gui::TModule& module) {
  module.AddDialog("GasTurbineDlg", kDialog);
  module.AddGlyph(GasTurbineDlgIds::SortArrow, ArrowUp);
  module.AddGlyph(GasTurbineDlgIds::SortArrowHidden, ArrowDown);
}

}  // namespace corvane::gasturbine
