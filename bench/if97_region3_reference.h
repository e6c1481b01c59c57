// A plain implementation of IAPWS-IF97 region 3, written for the
// benchmarks from the release's equations alone: the Helmholtz equation
// summed over tables of powers, the volume of (p, T) and the state of (p, h) by
// textbook Newton iterations. It is the yardstick the engine's region 3
// routines are timed against, built with the same compiler and flags; it
// shares no code with the engine.
#pragma once

namespace if97_reference {

// h [kJ/kg] of region 3 at p [MPa] and T [K].
double region3_h_of_pT(double p, double T);
// T [K] of region 3 at p [MPa] and h [kJ/kg].
double region3_T_of_ph(double p, double h);

}  // namespace if97_reference
