// The results of the electrolysis cells (see electrolyser_input.h) after
// the calculation: a block per cell in the listing, and the reversible
// voltage along each cell in the message file.
#pragma once

#include "engine/electrochem/fuel_cell_results.h"

namespace vorcalc {

// The block "DATA FOR ELECTROLYSERS" of every cell of the table's TYPE
// (31, kElectrolyserType), in input order: the cell, the stack and the utilisations; and per cell in the
// message file its standard and cell voltage, current density, area and
// resistance with the reversible voltage at 101 points along the cell. A
// cell without cell data has nothing to show. The tables are laid out as
// the fuel cell's.
void ELOUT(const FuelCellTableData& t);

}  // namespace vorcalc
