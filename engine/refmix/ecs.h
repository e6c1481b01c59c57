// The corresponding-states (ECS) branch: each component k at T behaves
// like the reference fluid at T/f_k and density rho h_k; a mixture like
// one equivalent substance with the ratios f_x and h_x of the van der
// Waals one-fluid rules. Pressures in bar, densities in mol/L.
#pragma once

#include <cstdint>

#include "engine/refmix/constants.h"

namespace vorcalc::refmix {

// Values of FRSTVP's MODE: the first evaluation with and without the
// derivative terms, a re-evaluation inside an iteration (from the present
// FK), and the final one with derivative terms.
inline constexpr std::int32_t kShapeFirst = 0;
inline constexpr std::int32_t kShapeFirstNoDerivatives = 2;
inline constexpr std::int32_t kShapeAgain = 1;
inline constexpr std::int32_t kShapeFinal = 3;

// Shape factors FK(I), HK(I) of slot I at T, with FTK, HTK unless MODE is
// 1 or 2, and the ratios FX, HX (pure fluid), FREF, HREF that the MBWR
// routines reduce by. IFLAG 1 when the reference temperature fell to
// 150 K or below.
void FRSTVP(const std::int32_t& I, const double& T, std::int32_t& IFLAG, const std::int32_t& MODE);
// FRSTVP after storing the slot's acentric factor, critical density,
// temperature and compressibility, without the reference-fluid test and
// the reduced-temperature window.
void FRSTVC(const std::int32_t& I, const double& T, const double& OMEGA, const double& RHOC,
            const double& TC, const double& ZC, std::int32_t& IFLAG, const std::int32_t& MODE);

// The mixture's derivative terms FTX, HTX, FRX, HRX from the components'
// (those with CMPOUT false) and the mole fractions X; SQF and CBH are
// formed on the way. Nothing taking part, or a singular system, leaves
// the four terms 0.
void ECSMIX(const Composition& X);

// Molar density RHO (mol/L) of the current fluid or mixture X at P (bar)
// and T (K); KPH < 0 prepares the components of composition X instead
// (CMPOUT, F0K, H0K). IERR 1 when the mixing passes did not converge or
// the last shape factors came from the 150 K floor, else 0.
void DCST(const double& P, double& RHO, const double& T, const Composition& X,
          const std::int32_t& KPH, std::int32_t& IERR);

}  // namespace vorcalc::refmix
