// Properties at a given pair, through that pair's routine: the functions on
// which the (h,s), (u,s), (v,h), (v,s) and (v,u) routines iterate. The
// arguments are not changed; tol is the pair routine's relative tolerance.
// Units: bar, °C, m3/kg, kJ/kg, kJ/(kg K).
#pragma once

namespace vorcalc {

// Enthalpy and internal energy at (T, s), placed by VAPORTS.
double VAPOHTS(const double& t, const double& s, const double& tol);
double VAPOUTS(const double& t, const double& s, const double& tol);

// Enthalpy, entropy and internal energy at (p, v), placed by VAPORPV.
double VAPOHPV(const double& p, const double& v, const double& tol);
double VAPOSPV(const double& p, const double& v, const double& tol);
double VAPOUPV(const double& p, const double& v, const double& tol);

}  // namespace vorcalc
