// Potassium: enthalpy, volume and entropy from (p, T) and the phase flag,
// and the association of the vapour.
//
// The vapour is an ideal mixture of monomer K, dimer K2 and tetramer K4 in
// chemical equilibrium, y2 = K2 P y1^2 and y4 = K4 P^3 y1^4 (P in atm). Its
// enthalpy and entropy are those of the saturated vapour at T, corrected
// for the association at the given pressure.
#pragma once

#include <cstdint>

namespace vorcalc {

// The base routines: the branch follows the flag alone (negative solid,
// 0 liquid, positive vapour); the caller decides the phase. Each checks T,
// then p, under its own name; the vapour branches of HPTKAL and SPTKAL
// evaluate the saturation pressure and with it a second check of T under
// "PSLKAL  ".
double HPTKAL(const double& p, const double& T, const std::int32_t& flag);  // h, kJ/kg
double VPTKAL(const double& p, const double& T, const std::int32_t& flag);  // v, m3/kg
double SPTKAL(const double& p, const double& T, const std::int32_t& flag);  // s, kJ/(kg K)

// A base routine, as the inverse functions take it.
using KalBaseRoutine = double (*)(const double& p, const double& T, const std::int32_t& flag);

// Mole fractions of monomer, dimer and tetramer and the mean molar mass
// (g/mol) of the vapour at P atm and TR degrees Rankine, by Newton's method
// on the monomer fraction; 40 steps without convergence end the run.
void MOLFRA(const double& P, const double& TR, double& y1, double& y2, double& y4, double& M);

namespace potassium {
// Density of the liquid, kg/m3, at T degrees Celsius (no check).
double liquid_density(double T);
}  // namespace potassium

// The fractions of all potassium atoms bound as monomer, dimer and tetramer.
void FRCKAL(const double& y1, const double& y2, const double& y4, double& phi1, double& phi2, double& phi4);

}  // namespace vorcalc
