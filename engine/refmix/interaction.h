// CSD interaction parameters f_ij of fluid pairs: estimates from the
// fluids' dipole moments and sizes, replaced by fitted values for 65 pairs.
//
// An estimate needs the CSD records of both fluids (their b at 0.75 Tc). A
// table entry whose estimate lacks them holds the not-given marker; a
// request for such a pair is refused with a line naming the fluid.
#pragma once

#include <cstdint>

#include "engine/refmix/constants.h"

namespace vorcalc::refmix {

// The interaction parameters and slopes of every pair of the current
// components NF(1..NC) into F0(k, j), F1(k, j) and the set-up's FIJ0, FIJ1,
// from the fluid-pair tables F0TAB, F1TAB that it rebuilds on every call.
void KIJEST(const FluidList& NF, PairTable& F0, PairTable& F1);

// The table of all fluid pairs: F0 the estimate minus 10 or the fitted
// value, F1 the fitted slope (1/K), symmetric, zero diagonals.
void KIJTAB(FluidPairTable& F0, FluidPairTable& F1);

// The estimate (minus 10, as the tables hold it) for fluids NA and NB.
void KIJPAR(const std::int32_t& NA, const std::int32_t& NB, double& F);

// The effective dipole moment (debye) of the fluid in pair slot K at T.
void POLPAR(const std::int32_t& K, const double& T, double& MU);

}  // namespace vorcalc::refmix
