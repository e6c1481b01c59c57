// Pure ammonia on its own 44-term equation: the terms and power caches,
// the ideal-gas part, saturation, density, entropy, enthalpy and heat
// capacities, and small functions that read the sums the last evaluation
// left in REFMIX.NH3 (valid only right after an evaluation at the same
// state). Inside the equation: T in K, density in g/cm3, pressure in atm;
// at the library's interface kPa and m3/kmol (= L/mol).
#pragma once

#include <cstdint>

#include "engine/refmix/constants.h"

namespace vorcalc::refmix {

// RES = d^(I+J) Q / dtau^I drho^J at T and RHO. I + J = 0 refreshes the
// power caches (RHO below 1e-8 is raised to 1e-8 in the caller's
// variable); a higher order reads the caches of the last (0, 0) call.
// I + J < 0 gives 0.
void NH3TRM(double& RES, const std::int32_t& I, const std::int32_t& J, const double& T, double& RHO);

// Saturation temperature (K) at P (atm); 0 outside 0.058 < P < 111.9 atm
// and when the search leaves the vapour-pressure equation's range or does
// not converge in ITMAX steps.
double NH3TSP(const double& P);

// Ideal-gas functions at T (below 10 K taken as 10 K) and 1 atm:
// G0 = g/(RT), S0 = s/R, CP0 = cp/R, U0 = u/(RT).
void NH3IG0(const double& T, double& G0, double& S0, double& CP0, double& U0);

// Values of IERR of NH3SAT and NH3SAP besides 0.
inline constexpr std::int32_t kAmmoniaOutOfRange = -1;

// Saturation at T: P (kPa), volumes VL, VV (m3/kmol), XL = XV = 1. IERR -1
// above 405.4 K; above 405.5 K P = 0 and the volumes are not computed. Y
// is not used.
void NH3SAT(const double& T, double& XL, double& XV, double& P, double& VL, double& VV,
            const Composition& Y, std::int32_t& IERR);
// Saturation at P (kPa): T (K), VL, VV, XL = XV = 1. IERR -1 above
// 11333 kPa; IERR -1 with T and the volumes untouched when no saturation
// temperature is found (NH3TSP's 0).
void NH3SAP(const double& P, double& XL, double& XV, double& T, double& VL, double& VV,
            const Composition& Y, std::int32_t& IERR);
// Density RHO (g/cm3) at P (atm) and T from RHO0, with (dp/drho)_T
// (atm cm3/g) at the last evaluated density.
void NH3RHO(double& RHO, const double& P, const double& RHO0, const double& T, double& DPDRHO);
// Molar entropy (kJ/(kmol K)) less SOFF(1) at T and V (m3/kmol).
double NH3S(const double& T, const double& V);
// Enthalpy (kJ/kmol) less HOFF(1), cv, cp (kJ/(kmol K)) and speed of sound
// (m/s) at T and V (m3/kmol); IQ and X are not used.
void NH3CAL(const std::int32_t& IQ, const double& T, const double& V, const Composition& X,
            double& H, double& CV, double& CP, double& W);

// Functions of the stored sums (RHO g/cm3, T K).
double NH3P(const double& RHO, const double& T);    // p, atm
double NH3DPD(const double& RHO, const double& T);  // (dp/drho)_T, atm cm3/g
double NH3TDP(const double& RHO, const double& T);  // T (dp/dT)_rho, atm
double NH3SR(const double& RHO, const double& T, const double& S0);   // s/R
double NH3CVR(const double& RHO, const double& T, const double& CP0);  // cv/R
double NH3CPR(const double& RHO, const double& T, const double& CV);   // cp/R from cv/R
double NH3ZPL(const double& RHO, const double& X, const double& A);    // A + Z
double NH3HTR(const double& RHO, const double& T, const double& A);    // A + tau rho Q_tau

// Functions of temperature alone.
double NH3PS(const double& T);   // set-1 vapour pressure, atm; 0 above 405.5 K
double NH3DPS(const double& T);  // set-2 dp/dT, atm/K; 0 above 405.4 K
double NH3SIG(const double& T);  // surface tension, N/m; -9.9999 outside 203..401 K

}  // namespace vorcalc::refmix
