// Absorption working pairs (medium codes between -9 and -8): the package's
// one entry. NRFUNC names the property and the given values; n is the
// pair, 1 to 18. T in K, P in bar, H in kJ/kg, W the refrigerant mass
// fraction of the whole, WL of the liquid, WG of the vapour (1: the vapour
// is pure refrigerant), X the vapour quality (-1 marks a liquid beyond its
// crystallisation limit, below 0 a subcooled liquid of function 3).
//
//   1 PSAT   P(T) of the pure refrigerant     2 TSAT   T(P) of the pure refrigerant
//   3, 7, 29 XPHW  T and X from (P, H, W)     4 HPTW   H and X from (P, T, W)
//   5 HPXW   H from (P, X, W)                 6 DHTP   Y = vapour enthalpy from (T, P) to (WL, P)
//   8 XPTW   X from (P, T, W)                17 DVPTW  Y = liquid viscosity
//  21 CRIS   Y = crystallisation fraction    25 WLWGPT WL, WG from (T, P)
//  26 PWGTWL P, WG from (T, WL)              27 TWGPWL T, WG from (P, WL)
//  30 MIXNAM NAME
//
// Y is 0 at the start of every call. A request the package cannot answer
// (a function not in the list, functions 1 and 2 of a W that is not pure,
// a viscosity of a state that is not liquid, a pair outside 1 to 18)
// writes its text where it has one, counts one error and gives Y, and the
// P or T of functions 1 and 2, the not-given marker.
#pragma once

#include "platform/runtime/text.h"

namespace vorcalc {

void ABSMIX(double& T, double& P, double& H, double& W, double& WL, double& WG, double& X, double& Y,
            corvane::runtime::Text<30>& NAME, const int& NRFUNC, const int& n);

}  // namespace vorcalc
