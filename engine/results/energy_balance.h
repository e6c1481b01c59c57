// The energy balance of the system: the power or heat each apparatus and
// each pipe with a change of state transmits, from enthalpy flows and from
// total energy flows (enthalpy above the environment state plus heating
// value) by two definitions of total energy.
#pragma once

#include <cstdint>
#include <span>

namespace vorcalc {

// APTYPE holds type codes (TYPE x 10 plus the sub-class), APNAMS NAPP
// names of 12 characters, e the apparatus energy balances in kW; PIPCON
// (NLIN x 4) the apparatus each pipe leaves and enters, H0 (NLIN x 2) the
// reference enthalpies with water as liquid and as vapour, PIPH and PIPP
// NLIN x 3, PIPT NLIN x 2. Writes in MW.
void ENBTAB(std::int32_t NAPP, std::span<const std::int32_t> APNUM, std::span<const std::int32_t> APTYPE,
            std::span<const double> e, std::span<const char> APNAMS, std::int32_t NLIN,
            std::span<const std::int32_t> PIPCON, std::span<const double> LHV, std::span<const double> HHV,
            std::span<const double> m, std::span<const double> PIPH, std::span<const double> H0,
            std::span<const std::int32_t> PIPNUM, std::span<const double> PIPP, std::span<const double> PIPT,
            double EPS);

// The table's page eject, title and heads alone. The first header written
// in a run carries the definitions of total energy, later ones are marked
// as continued.
void ENBHDR();

}  // namespace vorcalc
