// The isentropic efficiencies of the turbines, pumps and compressors whose
// ETHAI was not given, from the states of their inlet and outlet pipes;
// the main calculation forms them once after its iterations.
#pragma once

#include "engine/passkit/views.h"

namespace vorcalc {

// For every apparatus of type 3, 8 or 29 (APTYPE holding plain types)
// with ETHAI not above EPS: the inlet is its last entering pipe,
// the outlet the leaving pipe of the lowest start pressure below 1000 bar.
// Item 15 becomes (h_in - h_out) / (h_in - h_s) for a turbine and its
// inverse for a pump or compressor, h_s the enthalpy at the outlet
// pressure and the inlet entropy; a value of 1 or more stays with warning
// 4.20. An apparatus without such pipes, or whose states leave the
// quotient undefined, keeps item 15 as it was.
void ISNEFF(Pipes pipes, ApparatusTable apps, double EPS);

// The same on the run's own control block and work array.
void ISNEFF();

}  // namespace vorcalc
