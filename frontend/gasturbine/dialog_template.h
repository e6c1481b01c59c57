// The template "GasTurbineDlg" of the selection dialog and its control ids
// (number, name and the value rows are those of the apparatus templates).
#pragma once

#include "platform/gui/resources.h"

namespace corvane::gasturbine {

namespace GasTurbineDlgIds {
inline constexpr int Head = 23000;  // the head of visible column c is Head + c
inline constexpr int Cell = 23006;  // row r, column c: Cell + 6r + c
inline constexpr int VertScroll = 23201;
inline constexpr int HorzScroll = 23202;
inline constexpr int LibraryCombo = 23203;
inline constexpr int ModelEdit = 23204;
inline constexpr int FuelEdit = 23205;
inline constexpr int SourceEdit = 23208;  // where the chosen model's figures come from
inline constexpr int SortArrowHidden = 23206;
inline constexpr int SortArrow = 23207;
inline constexpr int MarkFrame = 23210;   // + visible column
inline constexpr int PlainFrame = 23220;  // + visible column
inline constexpr int Rows = 16;
inline constexpr int Columns = 6;
inline constexpr int SmallArrow = 102, BigArrow = 103;
}  // namespace GasTurbineDlgIds

// Adds the template and its sort-arrow pictures to the library's module.
void AddGasTurbineDialog(gui::TModule& module);

}  // namespace corvane::gasturbine
