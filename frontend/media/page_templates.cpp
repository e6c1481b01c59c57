#include "frontend/media/page_templates.h"

#include "frontend/media/ammonia_water.h"
#include "frontend/media/liquids.h"
#include "frontend/media/refrigerants.h"
#include "frontend/media/user_defined.h"

namespace corvane::media {

namespace {

using K = gui::TControlKind;
namespace S = gui::Style;

// Pages are child windows of 140 by 87 dialog units without a caption.
constexpr int kPageWidth = 140;
constexpr int kPageHeight = 87;
constexpr std::string_view kPageFont = "MS Sans Serif";

constexpr gui::TControlTemplate AmmoniaWaterControls[] = {
    {-1, K::Static, "Mass percentage", 8, 8, 120, 8, 0},
    {-1, K::Static, "&Ammonia:", 8, 24, 40, 8, 0},
    {IdAmmoniaPercent, K::Edit, "", 50, 22, 50, 12, S::AlignRight},
    {-1, K::Static, "%", 104, 24, 10, 8, 0},
    {IdAmmoniaEstimate, K::CheckBox, "Is &estimation", 50, 42, 80, 10, 0},
};

constexpr gui::TControlTemplate LiquidsControls[] = {
    {-1, K::Static, "Select liquid type", 8, 8, 120, 8, 0},
    {-1, K::Static, "&Type:", 8, 24, 30, 8, 0},
    {IdLiquidType, K::ComboBox, "", 40, 22, 96, 80, S::DropDownList},
    {-1, K::Static, "&Concentration: ", 8, 44, 56, 8, 0},
    {IdLiquidConcentration, K::Edit, "", 66, 42, 50, 12, S::AlignRight},
    {-1, K::Static, "%", 120, 44, 10, 8, 0},
};

constexpr gui::TControlTemplate UserDefinedControls[] = {
    {-1, K::Static, "&Type name:", 8, 8, 44, 8, 0},
    {IdUserType, K::Edit, "", 54, 6, 78, 12, 0},
    {-1, K::Static, "&Extra input data:", 8, 24, 120, 8, 0},
    {IdUserExtraInput, K::Edit, "", 8, 34, 124, 48, S::Multiline},
};

constexpr gui::TDialogTemplate AmmoniaWaterDataDlg{"", kPageWidth, kPageHeight, kPageFont, 8, AmmoniaWaterControls};
constexpr gui::TDialogTemplate LiquidsDlg{"", kPageWidth, kPageHeight, kPageFont, 8, LiquidsControls};
constexpr gui::TDialogTemplate UserDefinedDataDlg{"", kPageWidth, kPageHeight, kPageFont, 8, UserDefinedControls};

}  // namespace

void AddPageTemplates(gui::TModule& module) {
  module.AddDialog("AMMONIAWATERDATADLG", AmmoniaWaterDataDlg);
  module.AddDialog("LIQUIDSDLG", LiquidsDlg);
  module.AddDialog("USERDEFINEDDATADLG", UserDefinedDataDlg);
  AddRefrigerantTemplates(module);
}

}  // namespace corvane::media
