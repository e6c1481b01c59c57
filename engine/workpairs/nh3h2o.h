// Ammonia-water (medium code -5): the package's one entry. NRFUNC names
// the property and the given pair; the state arguments are read and
// written as the function says. T in K, p in bar, h in kJ/kg, s in
// kJ/(kg K), w the ammonia mass fraction of the whole, wL (w') of the
// liquid and wG (w'') of the vapour phase, x the vapour quality.
//
//   1 PSATI  p_sat(T) of a pure component   2 TSATI  T_sat(p) of a pure component
//   3 TPHW   T(p, h)      4 HPTW h(p, T)     5 HPXW   h(p, x)     7 XPHW  x(p, h)
//   8 XPTW   x(p, T)     11 SPTW s(p, T)    12 TPSW   T(p, s)    14 XPSW  x(p, s)
//  15 VPTW   v(p, T)     16 1/v(p, T)       17 DVPTW  viscosity (Pa s)
//  18 CPPTW  cp(p, T)    19 TCPTW conductivity (kW/(m K))
//  23 TPXW   T(p, x)     24 PTXW p(T, x)    25 WLWGPT w', w''(T, p)
//  26 PWGTWL p, w''(T, w')   27 TWGPWL T, w''(p, w')   28 TWLPWG T, w'(p, w'')
//  29 WLGPHW w', w''(p, h, w)   31 PWLTWG p, w'(T, w'')
//
// A mass fraction within 0.000001 of 0 or 1 is a pure component, and most
// functions then set w to exactly 0 or 1. A negative NRFUNC is made
// positive and the state is written before and after as two property
// boxes. A request that cannot be answered (a function not in the list,
// a transport property of a state without its fit, a mixture pressure
// outside 0.1 to 50 bar, p(T, x) outside its window, p_sat or T_sat of a
// mixture) gives the not-given marker as result; all but the last write
// their text and count one error.
#pragma once

namespace vorcalc {

void NH3H2O(double& T, double& p, double& h, double& s, double& w, double& wL, double& wG, double& x,
            double& result, int& NRFUNC);

}  // namespace vorcalc
