// The 32-term MBWR equations of the corresponding-states branch: the
// reference fluid R134A in block MBWR0 and the fluid's own equation in
// block MBWRF (a copy of MBWR0 unless a pure fluid with its own row is set
// up). Inside these routines pressure is in bar, density in mol/L,
// temperature in K.
//
// Each routine keeps the temperature terms of its last temperature; the
// component loader clears those caches, so a new block is never evaluated
// with the coefficients of the old one.
#pragma once

#include <cstdint>

namespace vorcalc::refmix {

// The MBWRF equation at T/FREF and RHO*HREF, mapped back onto the fluid or
// mixture by the corresponding-states ratios and the mixture's derivative
// terms FTX, HTX, FRX, HRX; the results go to REFMIX.MBWR (PMB, DPDTMB,
// DPDDMB, CVRMB of the equation; DPDTX, DPDDX, HRESX, SRESX, CVRESX,
// CPRESX of the fluid).
void MBWREF(const double& RHO, const double& T);

// Pressure P, (dp/drho)_T and the Gibbs function G = R_m T ln f (f the
// fugacity in bar) at RHO and T: MBWRPD on MBWR0, MBWROW on MBWRF. A
// pressure of exactly 0 is returned as 1e-34.
void MBWRPD(double& P, const double& RHO, const double& T, double& DPDRHO, double& G);
void MBWROW(double& P, const double& RHO, const double& T, double& DPDRHO, double& G);

// Saturation pressure PS and saturated densities at T: SAT0 on MBWR0, SATF
// on MBWRF. Above Tc the critical point; T <= 0 only fixes the start line
// through the triple and critical points (outputs untouched); before that
// the Newton iteration starts from 1 bar.
void SAT0(const double& T, double& PS, double& RHOL, double& RHOV);
void SATF(const double& T, double& PS, double& RHOL, double& RHOV);

// Density (mol/L) at P (bar) and T: RHOF on MBWRF, RHOFR on MBWR0. KPH 0
// phase unknown (RHO0 > 0 then starts the search), 1 liquid, any other
// value vapour. Each keeps its result as the next call's start above Tc.
double RHOF(const double& P, const double& RHO0, const double& T, const std::int32_t& KPH);
double RHOFR(const double& P, const double& RHO0, const double& T, const std::int32_t& KPH);

}  // namespace vorcalc::refmix
