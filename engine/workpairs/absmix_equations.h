// Absorption working pairs: eighteen refrigerant-absorbent pairs on one
// generic model. The liquid is a solution whose refrigerant partial
// pressure follows Raoult's law with an activity coefficient; the vapour
// is the pure refrigerant. Each equation reads the row of pair n (1 to 18).
//
// Units: T in K, p in bar (the vapour-pressure equation itself in kPa),
// h in kJ/kg, w the refrigerant mass fraction, molar masses in kg/kmol.
#pragma once

#include <string_view>

#include "platform/runtime/text.h"

namespace vorcalc::absmix {

inline constexpr int kPairs = 18;

// The pair's name, 30 characters, as the table holds it.
std::string_view pair_name(int n);

double vapour_pressure_kpa(double T, int n);             // p_s(T) of the refrigerant
double mole_fraction(double w, int n);                   // refrigerant mole fraction of the liquid
double activity_coefficient(double T, double x, int n);  // gamma of the refrigerant
double equilibrium_pressure(double T, double w, int n);  // x gamma p_s / 100, bar
double vapour_enthalpy(double T, double p, int n);
double liquid_enthalpy(double T, double w, int n);
double vapour_heat_capacity(double T, int n);            // cp0, the ideal gas
double liquid_heat_capacity(double T, double w, int n);  // cp of the liquid
double liquid_viscosity(double T, int n);

}  // namespace vorcalc::absmix

namespace vorcalc {

// The equilibrium pressure P over a liquid of fraction WL at T; the
// vapour, pure refrigerant, has WG = 1. A WL outside (0, 1] or a T not
// above 0 writes its message and leaves P and WG.
void PWGA(const double& T, const double& WL, double& P, double& WG, const int& n);

// Mode 2: the vapour enthalpy at (T, P); any other mode the liquid
// enthalpy at (T, w).
void ENTHA(const int& mode, const double& T, const double& P, const double& w, double& H, const int& n);

// The vapour enthalpy difference from (T1, P1) to (T2, P2).
double DHTP(const double& T1, const double& T2, const double& P1, const double& P2, const int& n);

void ABSNAM(const int& n, corvane::runtime::Text<30>& NAME);
void MOLABS(const double& W, double& x, const int& n);
double VISABS(const double& T, const double& unused, const int& n);

}  // namespace vorcalc
