// The result display library's module: the templates of its dialogs.
#pragma once

#include "platform/gui/resources.h"

namespace corvane::resultview {

// Control ids of "ShowResultDlg".
namespace ShowResultIds {
inline constexpr int Available = 1401, Selected = 1402;
inline constexpr int Add = 1403, Remove = 1404, SelectAll = 1405, MoveUp = 1406, MoveDown = 1407;
inline constexpr int Frame = 1411, Connector = 1412, Description = 1413, Symbol = 1414, Unit = 1415;
}  // namespace ShowResultIds

// Control ids of "EditLegendDlg" and "EditPipeLegendDlg"; the quadrants are those of
// "ShowPipeResultDlg" too.
namespace LegendIds {
inline constexpr int HasFrame = 101, Parameters = 104, Symbol = 106, Description = 107;
inline constexpr int UpperLeft = 401, UpperRight = 402, LowerLeft = 403, LowerRight = 404;
}  // namespace LegendIds

gui::TModule& GetLumenoModule();

}  // namespace corvane::resultview
