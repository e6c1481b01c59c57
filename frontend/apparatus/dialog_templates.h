// The templates of the apparatus dialogs in the library's module and the
// ids of their controls.
#pragma once

#include "platform/gui/resources.h"

namespace corvane::apparatus {

// Controls of "ApparatusDlgSmall" and "ApparatusDlgBig"; row i of the
// value table has its keyword on Label + i, its value on Edit + i, its
// unit on Unit + i and what the keyword means on Meaning + i.
namespace ApparatusDlgIds {
inline constexpr int PageFrame = 1665;
inline constexpr int TypeLabel = 1666;
inline constexpr int TypeCombo = 1667;
inline constexpr int PageTitle = 1668;
inline constexpr int NormalButton1 = 1669;
inline constexpr int NormalButton2 = 1670;
inline constexpr int GeometryButton = 1671;
inline constexpr int OffDesignButton = 1672;
inline constexpr int Number = 1673;
inline constexpr int Name = 1674;
inline constexpr int Meaning = 1600;
inline constexpr int Label = 1700;
inline constexpr int Unit = 1800;
inline constexpr int Edit = 1900;
inline constexpr int SmallRows = 12;
inline constexpr int BigRows = 24;
}  // namespace ApparatusDlgIds

// Controls of "TurbineOffDesignDlg": slot i of the turbine's off-design
// list in edit First + i.
namespace TurbineOffDesignIds {
inline constexpr int First = 2000;
inline constexpr int Count = 42;
}  // namespace TurbineOffDesignIds

// Controls of "ValveDlg" (number and name as in the apparatus templates).
namespace ValveDlgIds {
inline constexpr int FlowPipe = 2100;
inline constexpr int Flow = 2101;
inline constexpr int FlowUnit = 2102;
inline constexpr int PressureLoss = 2103;
inline constexpr int FlowRelation = 2104;
inline constexpr int Absolute = 2105;
inline constexpr int Relative = 2106;
inline constexpr int RelativePipe = 2107;
inline constexpr int FlowTypeGroup = 2108;
inline constexpr int FlowTypeLabel = 2109;
inline constexpr int MassFlow = 2110;
inline constexpr int VolumeFlow = 2111;
inline constexpr int NormVolFlow = 2112;
}  // namespace ValveDlgIds

// Controls of "ReactionDataDlg", the page of non-reacting components; the
// component list, its percentage edits, "&Delete" and the species panel
// have the composition editors' ids (media::CompositionIds).
namespace ReactionDataIds {
inline constexpr int PanelLabel = 3031;
inline constexpr int TitleLabel = 3050;
inline constexpr int UnitGroup = 3051;
inline constexpr int MassButton = 3052;
inline constexpr int MoleButton = 3053;
inline constexpr int AverageUnit = 3054;
inline constexpr int AverageLabel = 3055;
inline constexpr int AverageCheck = 3056;
inline constexpr int AverageEdit = 3057;
}  // namespace ReactionDataIds

// Adds the templates to the module.
void AddDialogTemplates(gui::TModule& module);

}  // namespace corvane::apparatus
