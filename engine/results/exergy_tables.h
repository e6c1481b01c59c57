// The exergy tables of the listing: the energy and exergy flows of every
// pipe, and the exergy transmitted, lost and used by every apparatus. Both
// run only when an environment for exergy is defined.
#pragma once

#include <cstdint>
#include <span>

namespace vorcalc {

// The largest error, kJ/kg, of a fuel's chemical exergy estimated from its
// heating value q (kJ/kg).
double FUELEF(double q);

// Per pipe, at its inlet and outlet: total, thermo-mechanical and chemical
// energy (above the environment enthalpy H0 column 1, with the higher
// heating value) and exergy flows (PIPEX NLIN x 2, specific, and PIPEXC the
// chemical part), kW; then the possible error of every fuel pipe's
// estimated exergy.
void EXFTAB(std::int32_t NLIN, std::span<const double> PIPH, std::span<const double> MEDCOD,
            std::span<const std::int32_t> PIPNUM, std::span<const double> m, std::span<const double> LHV,
            std::span<const double> HHV, std::span<const double> PIPEX, std::span<const double> H0,
            std::span<const double> PIPEXC);

}  // namespace vorcalc
