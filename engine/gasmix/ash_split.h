// The split of the matter entering a combustor or gasifier ahead of its
// equilibrium: ash to the ash outlet (or, without one, to the bypass),
// the non-reacting parts of the &NONCEC records to the bypass and the ash
// outlet, the rest to the reaction. Amounts are moles per kilogram of the
// reference inlet (the fuel).
#pragma once

#include <cstdint>
#include <span>

#include "engine/gasmix/gasdata.h"

namespace vorcalc {

// bypass and ash: NLIN x (MAXCOM + 1) by columns, the part of each inlet's
// mixture that goes that way (mass fractions when column MAXCOM + 1 holds
// 1.0; the caller's rows stay as they are). compositions: NLIN + 7 rows by
// columns; rows NLIN + 1 (the estimate of the reacting products), NLIN + 2
// (bypass) and NLIN + 3 (ash) and their molar masses are written. A, B, R
// return the ash, bypass and reacting amounts, S the bypassed "C(S)" and
// "S", reacting the mole fractions of the reacting matter. Requests beyond
// what an inlet brings are cut, with warnings 3.17, 3.18, 3.21 and 3.22.
void ASHNRC(std::int32_t NLIN, std::int32_t ninlets, std::span<const std::int32_t> inlets, std::int32_t product,
            std::span<const double> bypass, std::span<const double> ash, std::span<const SpeciesName> names,
            std::span<double> compositions, std::int32_t MAXCOM, std::span<const double> ratios,
            std::span<double> molar_masses, std::int32_t ncomp, bool ash_outlet, double& A, double& B, double& R,
            double& S, std::span<double> reacting, std::int32_t apparatus, std::int32_t MAINIT,
            std::span<const std::int32_t> positions);

}  // namespace vorcalc
