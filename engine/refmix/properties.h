// Properties of one homogeneous phase of the current fluid or mixture:
// molar volume at T and p, pressure, enthalpy, heat capacities and speed
// of sound, and entropy at T and V. Each chooses its model as the set-up
// left it: the ammonia equation when the ammonia flag is set, else a pure
// fluid of model kind 2 through corresponding states on its MBWR
// equation, else the CSD equation. T in K, p in kPa, V in m3/kmol.
#pragma once

#include <cstdint>

#include "engine/refmix/constants.h"

namespace vorcalc::refmix {

// Molar volume V at T and P on the liquid side (LIQ) or the vapour side.
// The CSD branch iterates in ln V from the entry value of V with the
// mixture's A and B at T; above its pseudo-critical pressure it returns
// the liquid-side root whatever LIQ says, and FAIL is true when ITMAX
// steps did not converge (V the last iterate). The other branches ignore
// A, B and the entry V and never fail.
void VOLTP(const double& T, const double& P, const double& A, const double& B, double& V,
           const bool& LIQ, bool& FAIL);

// Pressure (kPa) of the current model at T and V; X is used by the CSD
// branch.
double PTVMOD(const double& T, const double& V, const Composition& X);

// Enthalpy H (kJ/kmol), cv, cp (kJ/(kmol K)) and speed of sound W (m/s) at
// T and V. In the CSD branch IQ chooses: 1 H; 2 H, CV; 3 H, CV, CP, W; 4 CV;
// 5 CV, CP, W (what is not chosen is left untouched). The other branches
// compute all four. A mechanically unstable CSD state gives W = 0.
void HCVCPW(const std::int32_t& IQ, const double& T, const double& V, const Composition& X,
            double& H, double& CV, double& CP, double& W);

// Molar entropy (kJ/(kmol K)) at T and V on the set-up's reference scale.
double SVTMIX(const double& T, const double& V, const Composition& X);

}  // namespace vorcalc::refmix
