// Transport properties on the reference fluid R134A: hard-sphere
// dense-fluid viscosity terms of a mixture, the reference fluid's
// dilute-gas and dense-fluid viscosity and thermal conductivity, and the
// critical enhancement of its thermal conductivity. Units: density mol/L,
// temperature K; inside the terms viscosity in micropoise and conductivity
// in mW/(m K).
#pragma once

#include <array>
#include <complex>
#include <cstdint>

#include "engine/refmix/constants.h"

namespace vorcalc::refmix {

// Pair diameters of up to five hard spheres, sigma_ii on the diagonal.
using PairDiameters = std::array<std::array<double, 5>, 5>;
// The enhancement's quartic roots, carried in single precision.
using QuarticRoots = std::array<std::complex<float>, 4>;

// Reduced Enskog viscosity of a hard-sphere mixture of N (1..5) components
// at reduced number density RHO, and of one component (IDUM is not read).
// Both assume a packing fraction below 1; ETA is 0 outside it.
void ENSKGM(const std::int32_t& N, const double& RHO, const PairDiameters& SIG,
            const std::array<double, 5>& M, const std::array<double, 5>& X, double& ETA);
void ENSKG1(const std::int32_t& IDUM, const double& RHO, const double& S, const double& MM,
            const double& XX, double& ETA);

// Lennard-Jones collision integral Omega(L,S), (1,1) or (2,2), at T*.
double OMEGAN(const std::int32_t& L, const std::int32_t& S, const double& TSTAR);

// Dense-fluid viscosity (micropoise) and conductivity (mW/(m K)) terms and
// the dilute-gas conductivity of the reference fluid (block MBWR0).
double ETADNS(const double& RHO, const double& T);
double LAMDNS(const double& RHO, const double& T);
double LAM0RF(const double& T);

// The reference fluid at (RHO, T), through MBWREF and the ideal-gas part of
// slot 1: CP and CV in kJ/(kmol K), ETA in Pa s, LAM in W/(m K) without the
// critical enhancement.
void REFTRN(const double& RHO, const double& T, double& CP, double& CV, double& ETA,
            double& LAM);

// Correlation length (m); DPD and DPDR are (dp/drho)_T at T and TREF in
// kPa L/mol.
double CORLEN(const double& XI0, const double& RHO, const double& T, const double& TREF,
              const double& NUG, const double& DPD, const double& DPDR);

// Roots of x^4 + B x^3 + D x^2 + A x + C. IFLAG 0: two real roots and a
// conjugate pair; 1: the resolvent cubic has three real roots (ROOTS
// untouched); 2..4: roots of another kind.
void QUARTC(const double& B, const double& D, const double& A, const double& C,
            QuarticRoots& ROOTS, std::int32_t& IFLAG);

// The enhancement's numerator polynomial at the complex root R.
void QPOLY(std::complex<float>& N, const std::complex<float>& R, const double& C0,
           const double& CA, const double& CD, const double& CB, const double& CC);

// ATN plus the real part of the enhancement's root sum; 0 when the
// quartic's roots are not two real ones and a pair (IFLAG their kind).
double OMEGAQ(const double& ATN, const double& P, const double& CC, const double& DD,
              const double& EE, std::int32_t& IFLAG);

// The enhancement's subtraction term at RR = rho/rho_c and Y = q_D xi.
double OMEGA0(const double& ATN, const double& CC, const double& DD, const double& EE,
              const double& RR, const double& Y);

// Critical enhancement of the reference fluid's thermal conductivity (mW/(m
// K)); QD the inverse cut-off length (1/m), TRF the reference temperature
// as a multiple of 374.255 K. 0 above 30 mol/L, at or above the reference
// temperature, and where the model does not apply.
double CRTLAM(const double& RHO, const double& T, const double& QD, const double& TRF);


// Chapman-Enskog viscosity (micropoise) of the dilute gas of slot K (1..5)
// from its Lennard-Jones parameters; 0 for a slot outside the area.
double ETA0PC(const double& T, const std::int32_t& K);
// First-order Chapman-Enskog viscosity (micropoise) of the dilute gas
// mixture of the transport set-up's components; 0 with no component or all
// fractions 0.
double TRNMIX(const double& T, const std::array<double, 5>& X);

// The transport pair factors KFIJ (energy) and LHIJ (size) of every pair of
// the current components, from their transport classes.
void ECSPRF();

// Enskog viscosity (micropoise) of the hard-sphere mixture less that of its
// equivalent one fluid, at least 0 and 0 at or beyond close packing. The
// shape factors HK are those of the last density evaluation at this state.
double ETAHSX(const double& RHO, const double& T, const std::array<double, 5>& X);

// A component's liquid viscosity (micropoise) and conductivity (mW/(m K))
// from its own correlations. IFLAG 0; 1 no correlation (value 0, and for
// the viscosity also below Tmin where the extrapolation has no value); 2
// above Tmax (the value at Tmax).
double ETALK(const std::int32_t& I, const double& T, std::int32_t& IFLAG);
double LAMLK(const std::int32_t& I, const double& T, std::int32_t& IFLAG);


// A component's vapour pressure P (bar) and dP/dT (bar/K) at T from its
// corresponding-states record; CMPLST takes the slot's constants. IERR 1
// (DPDT 0, P the last iterate, a line on the message file) when the
// substitution fails. Above Tc: the critical pressure.
void PSATK(const double& T, double& P, const std::int32_t& I, double& DPDT, std::int32_t& IERR);
// Saturated-liquid density (mol/L) and its slope of slot I at T, with the
// critical point held in CMPLST (call after PSATK or FRSTVP for the slot).
void RHOLK(const double& T, double& RHOL, double& DRHODT, const std::int32_t& I);

// The transport set-up of the current mixture (after the set-up): loads the
// NC components of LIST again, forms the pair factors, prepares the density
// routine for X and ends in TRNREF. IERR 1 without a current mixture (no
// line), and, with a line on the message file, for a fluid outside 1..38 or one without its ECS record or
// ideal-gas part; the slots before it stay loaded and TRNPRP refuses.
void TRNSET(const Composition& X, const FluidList& LIST, std::int32_t& IERR);
// The set-up's last step: each component's liquid-density limit and the
// viscosity mass fitted to its own correlation at the upper end of it.
void TRNREF(const Composition& X);

// Viscosity ETA (micropoise) and thermal conductivity TCX (W/(m K)) of the
// current fluid or mixture X at P (kPa) and T (K), with the density RHO
// (mol/L) found in phase KPH. Without a successful transport set-up ETA
// and TCX are the not-given marker and nothing is computed.
void TRNPRP(const double& P, const double& T, double& RHO, const Composition& X, double& ETA,
            double& TCX, const std::int32_t& KPH);

}  // namespace vorcalc::refmix
