// The reference enthalpies of the pipes at the environment state, on
// which the energy balance's total energy flows rest.
#pragma once

#include <span>

#include "engine/passkit/views.h"

namespace vorcalc {

// H0 (NLIN x 2 by columns): per pipe the enthalpy of its medium at T0 (deg
// C) and p0 (bar), or at 25 deg C and 1.01325 bar without an environment
// (ENVFLAG false); column 1 with all its water liquid, column 2 with all of
// it vapour, so that they match the higher and the lower heating value and
// the total energy flows close over a reaction. A gas's own enthalpy at
// that state, with the water condensed as far as the state allows, lies
// between the two. Uses composition row NLIN + 5 as work row.
void HWATCD(double T0, double p0, Pipes pipes, std::span<double> H0, bool ENVFLAG);

}  // namespace vorcalc
