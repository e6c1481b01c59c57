// The energy balance of the system: the power or heat each apparatus and
// each pipe with a change of state transmits, from enthalpy flows and from
// total energy flows (enthalpy above the environment state plus heating
// value) by two definitions of total energy.
#pragma once

#include <cstdint>
#include <span>

#include "engine/passkit/views.h"

namespace vorcalc {

// The apparatus types hold type codes (TYPE x 10 plus the sub-class),
// APNAMS NAPP names of 12 characters, e the apparatus energy balances in
// kW; H0 (NLIN x 2) the reference enthalpies with water as liquid and as
// vapour. Writes in MW.
void ENBTAB(Pipes pipes, ApparatusTable apps, std::span<const double> e, std::span<const char> APNAMS,
            std::span<const double> H0, double EPS);

// The table's page eject, title and heads alone. The first header written
// in a run carries the definitions of total energy, later ones are marked
// as continued.
void ENBHDR();

}  // namespace vorcalc
