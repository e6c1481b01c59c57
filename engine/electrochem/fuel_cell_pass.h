// The pass of the fuel cell (TYPE 21, current model). The cell has three
// sides: the optional cooling stream (its designated pipes), the anode
// (the inlet and outlet linked with code 2) and the cathode (the other
// two). In one call the pass settles the sides' pressures and temperatures,
// finds the operating point (cell voltage, current density, power) from
// whichever cell data are given, the fuel flow that the current needs and
// the other flows from the molar ratios of the composition stage, closes
// the cell's energy balance and writes the cell's rows of the mass and
// energy equations. The final call of a calculation writes the results
// back where the result table reads them: POWER (now the AC power in kW),
// (UOX) and the &GEODAT values RCELL, VCELL, CDENS and ACELL.
#pragma once

#include <cstdint>

#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

void CALFCEL2(std::int32_t position, std::int32_t& status, PassData& d);

// The values a final call writes back are inputs of the cell too: an
// optimiser that evaluates the plant again must start from what was given,
// not from the last evaluation's results. The first evaluation of a run
// keeps them (in the run state) and every later one restores them first.
void keep_fuel_cell_inputs(ApparatusTable apps, const GeometryTables& geometry, std::int32_t numgeo);
void restore_fuel_cell_inputs(ApparatusTable apps, const GeometryTables& geometry, std::int32_t numgeo);

}  // namespace vorcalc
