// Listing tables of the pipes' media and states: the table of all pipes
// with the states at their start and end, and the applied-fluids table of
// the fluid-property server's fluids.
#pragma once

#include <cstdint>
#include <span>

#include "engine/passkit/views.h"

namespace vorcalc {

// "DATA FOR ALL PIPES; SUBSEQUENTLY INLET AND OUTLET" on a new page of
// the listing; `reduced` leaves entropy and volume flow at 0, `exergy`
// adds the exergy column of a full table (PIPEX NLIN x 2, read only
// then). The molar mass is written for every pipe that is not a gas
// mixture or fuel (kg/mol; -1 for a medium without one).
void PIPTAB(bool reduced, Pipes pipes, double EPS, std::span<const double> PIPEX, bool exergy);

// The applied-fluids table: every distinct server fluid of the pipes
// with its model's components and concentrations; nothing when no pipe
// carries a server fluid.
void APFLTB(std::int32_t NLIN, std::span<const double> MEDCOD);

}  // namespace vorcalc
