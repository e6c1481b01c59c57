// The reactor (TYPE 27): a gas brought to water-gas shift equilibrium at
// TWGS, to methane-reforming equilibrium at TCH4R and through the user
// reaction USREAC at TRUSER, in any combination, by a fixed-point
// iteration over the species database's positions.
#pragma once

#include <cstdint>
#include <span>

#include "engine/apparatus/defaults.h"
#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// Defaults: EEQCOD 1, the name "REACTOR", DELE 0, MAXIT 25, ESTMAS 1, and
// POUT, when given, as reaction pressure PREACT and its estimate ESTPGS.
void DEFREAC(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname);
// The composition stage: the outlet gas of the inlets brought to the
// equilibria asked for.
void CMREAC(std::int32_t position, StageLists& s, PassData& d);
// The pass: pressures by PIN, POUT and DELP; the outlet's enthalpy that
// of the first inlet, less the heat loss DELE over its flow.
void CALREAC(std::int32_t position, std::int32_t& status, PassData& d);

// The equilibrium constants the reactor uses at t degrees Celsius:
// K = p(CO2) p(H2) / (p(CO) p(H2O)) and K = p(CO) p(H2)^3 / (p(CH4) p(H2O))
// in bar squared.
double shift_constant(double t);
double reforming_constant(double t);

// Whether the step from `old` to `now` (database positions 1 to 15) moved
// every amount by less than tol / 10 relative to its old value.
bool RXCONV(std::span<const double> now, std::span<const double> old, double tol);

}  // namespace vorcalc
