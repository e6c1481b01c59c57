// Saturation of a pure fluid through corresponding states on its own
// equation (block MBWRF): the fluid in slot 1 maps onto it with the shape
// factors of FRSTVP. Pressures in kPa, densities in mol/L, volumes in
// L/mol.
#pragma once

#include <cstdint>

#include "engine/refmix/constants.h"

namespace vorcalc::refmix {

// Values of IERR of VSATCS and TSATCS besides 0.
inline constexpr std::int32_t kSupercritical = -1;  // at or above the equation's critical point
inline constexpr std::int32_t kNoSaturationTemperature = 1;  // TSATCS: ITMAX steps without convergence

// Saturation pressure and densities at T.
void PSATCS(const double& T, double& P, double& RHOL, double& RHOV);

// The same with volumes; at or above the equation's Tc, IERR -1 and P, VL,
// VV untouched. XL, XV and Y are not used.
void VSATCS(const double& T, const Composition& XL, const Composition& XV, double& P, double& VL,
            double& VV, const Composition& Y, std::int32_t& IERR);

// Saturation temperature T at P from the start value in T: secant steps of
// at most 5 K on a fixed 1 K difference, at most ITMAX of them. VL and VV
// belong to the temperature before the last step. At or above 100 Pc of
// the equation: IERR -1, T = Tc, VL = VV = 1/rhoc. XL, XV, Y not used.
void TSATCS(const double& P, const Composition& XL, const Composition& XV, double& T, double& VL,
            double& VV, const Composition& Y, std::int32_t& IERR);

// Saturation temperature T of the fluid in slot 1 at P (kPa) from the start
// value in T: the secant of TSATCS with densities RHOL, RHOV (mol/L) of
// the temperature before the last step. At or above the conformal
// critical pressure, or after ITMAX steps, IERR -1 with one message line;
// else 0.
void TSATEC(const double& P, double& T, double& RHOL, double& RHOV, std::int32_t& IERR);

// Enthalpy H (kJ/kmol) less HOFF(1), cv, cp (kJ/(kmol K)) and speed of
// sound W (m/s) at T and V (m3/kmol) through corresponding states on the
// own equation, for composition X, with the molar mass HCVCPW keeps in
// REFMIX.own_M. IQ is not used.
void HCPOWN(const std::int32_t& IQ, const double& T, const double& V, const Composition& X,
            double& H, double& CV, double& CP, double& W);

}  // namespace vorcalc::refmix
