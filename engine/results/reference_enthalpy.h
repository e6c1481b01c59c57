// The reference enthalpies of the pipes at the environment state, on
// which the energy balance's total energy flows rest.
#pragma once

#include <cstdint>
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

// The enthalpy (kJ/kg) and entropy (kJ/(kg K)) against which pipe k's
// energy and exergy are counted, at p0 (bar) and T0 (deg C). For most media
// that is the pipe's own medium at that state. A lithium bromide or
// ammonia-water pipe would thus be measured against a solution of its own
// mass fraction, and where streams of different fractions mix (an absorber)
// or part (a drum) energy and exergy would seem made or lost although mass,
// enthalpy and entropy balance. Its reference is instead that of the water
// it holds, (1 - x) times pure water's of the same formulation; the other
// component counts from the formulation's zero, and since it never leaves
// its loop that zero drops out of every balance.
struct ReferenceState {
  double h = 0.0, s = 0.0;
};
ReferenceState reference_state(Pipes pipes, std::int32_t k, double p0, double T0);

// A water or steam pipe's exergy is counted from water at the environment
// state, which the water and steam formulation in force must give: below
// water's triple point (where its dead state is ice) or at a pressure the
// formulation does not take there is no such state, and a figure from
// outside its range would only look like one. Error 1.175 (counted) names
// the environment and the first pipe of water or steam; true when the
// pipes' water has its state or no pipe carries water.
bool check_water_reference(Pipes pipes, double p0, double T0);

}  // namespace vorcalc
