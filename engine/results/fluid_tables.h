// Listing tables of the pipes' media and states: the table of all pipes
// with the states at their start and end, and the applied-fluids table of
// the fluid-property server's fluids.
#pragma once

#include <cstdint>
#include <span>

#include "engine/medium/properties.h"

namespace vorcalc {

// The pipe states the table reads (by columns: PIPP and PIPH NLIN x 3,
// PIPT, PIPX and PIPEX NLIN x 2). PIPMM is written for every pipe that is
// not a gas mixture or fuel (kg/mol; -1 for a medium without one).
struct PipeTableData {
  std::int32_t NLIN = 0;
  double EPS = 1e-4;
  std::span<const std::int32_t> PIPNUM;
  std::span<const double> PIPP, PIPH, MEDCOD, PIPT, PIPX, PIPXI, PIPMFL, PIPEX;
  std::span<double> PIPMM;
  Composition comp;
};

// "DATA FOR ALL PIPES; SUBSEQUENTLY INLET AND OUTLET" on a new page of
// the listing; `reduced` leaves entropy and volume flow at 0, `exergy`
// adds the exergy column of a full table.
void PIPTAB(bool reduced, const PipeTableData& d, bool exergy);

// The applied-fluids table: every distinct server fluid of the pipes
// with its model's components and concentrations; nothing when no pipe
// carries a server fluid.
void APFLTB(std::int32_t NLIN, std::span<const double> MEDCOD);

// The same on the run's own control block and work array.
void PIPTAB(bool reduced, bool exergy);

}  // namespace vorcalc
