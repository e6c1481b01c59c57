// The results of every heat-exchanging apparatus after convergence: its
// terminal temperature differences and the mass flow of its primary side.
#pragma once

#include <span>

#include "engine/passkit/views.h"

namespace vorcalc {

// For every condenser, flashed heater, heat exchanger (with or without
// energy equation) and moisture separator: the pair (DTH, DTL) in K at
// dt[2 * (I - NTURB - 1)] and the next cell, and the side-1 outlet's mass
// flow as DESMAS (column 2 of HXODAT). An apparatus whose pipes do not
// allow the differences keeps its previous pair.
void HEXRES(ApparatusTable apps, Pipes pipes, std::int32_t NTURB, std::span<double> dt);

// The same on the run's own control block and work array.
void HEXRES();

}  // namespace vorcalc
