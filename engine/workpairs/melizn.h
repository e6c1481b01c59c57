// The methanol / LiBr-ZnBr2 working pair (medium code -6): the package's
// one entry. NRFUNC names the property and the given values. T in K, P in
// bar, H in kJ/kg (S is carried, never read or written), W the methanol
// mass fraction of the whole, WL of the liquid, WG of the vapour (1: pure
// methanol), X the vapour quality, clamped into [0, 1] on every return.
// The salt solution holds for 0.28 < W < 0.43; W > 0.999 is pure methanol.
//
//   1 PSAT  P(T), Y = 100 P            2 TSAT  T(P), Y = T
//   3 TPHW  T, X, Y = T from (P, H, W)  4 HPTW  H, X, Y = H from (P, T, W)
//   5 HPXW  H, Y = H from (P, X, W)    7 XPHW  X, Y = X from (P, H, W)
//   8 XPTW  X, Y = X from (P, T, W)   15 VPTW  Y = specific volume
//  16 SMPT  Y = density               17 DVPT  Y = viscosity, Pa s
//  18 CPPT  Y = cp, kJ/(kg K)         19 TCPT  Y = conductivity, kW/(m K)
//  25 WLWG  WL, WG from (T, P)        26 PWGT  P, WG from (T, WL)
//  27 TWGP  T, WG from (P, WL)        29 WLGP  T, X from (P, H, W), the flash
//  30 MNAM  NAME
//
// Y is 0 at the start of every call. A request the package cannot answer
// (a function not in the list, a fraction outside both ranges, a phase
// the function has no value for) writes its text, counts one error and
// gives Y, and the T of function 3 and the H of functions 4 and 5, the
// not-given marker.
#pragma once

#include "platform/runtime/text.h"

namespace vorcalc {

void MELIZN(double& T, double& P, double& H, double& S, double& W, double& WL, double& WG, double& X, double& Y,
            corvane::runtime::Text<30>& NAME, const int& NRFUNC);

}  // namespace vorcalc
