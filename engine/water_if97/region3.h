// Region 3 of IAPWS-IF97 (near the critical point): the Helmholtz free
// energy phi(delta, tau), delta = 1/(322 v) with v in m3/kg, tau =
// 647.096 K/T, with its derivatives (D: in delta, T: in tau), the
// dimensionless property combinations and the properties from (v, T) in
// MPa, kJ/kg, kJ/(kg K) and m/s.
#pragma once

#include "engine/water_if97/terms.h"

namespace vorcalc {

double DEL3(double v);
double TAU3(double T);

double PHI3(double delta, double tau);
double PHI3D(double delta, double tau);
double PHI3T(double delta, double tau);
double PHI3DD(double delta, double tau);
double PHI3TT(double delta, double tau);
double PHI3DT(double delta, double tau);
// phi and all its first and second derivatives in one pass, for the
// searches that step on them.
if97::Sums PHI3ALL(double delta, double tau);

// phi_delta and phi_deltadelta in one pass with every exponent fixed at
// compile time, for the searches along an isotherm (fx and fxx of the sums).
if97::Sums PHI3D12(double delta, double tau);

// p/(rho RT), u/(RT), s/R, h/(RT), cp/R, cv/R, w^2/(RT) and the isentropic
// exponent w^2/(pv).
double PRRT3(double delta, double tau);
double URT3(double delta, double tau);
double SR3(double delta, double tau);
double HRT3(double delta, double tau);
double CPR3VT(double delta, double tau);
double CVR3(double delta, double tau);
double WR3VT(double delta, double tau);
double KAP3(double delta, double tau);

// Properties from v [m3/kg] and T [K].
double P3VT(double v, double T);
double H3VT(double v, double T);
double U3VT(double v, double T);
double S3VT(double v, double T);
double CP3VT(double v, double T);
double CV3VT(double v, double T);
double W3VT(double v, double T);
double KAP3VT(double v, double T);

}  // namespace vorcalc
