// Heat-transfer helpers shared by every heat-exchanging apparatus: the
// log-mean temperature difference, and TNEWHX, the one missing end state
// of a two-stream exchanger from Q = kA * LMTD (declared with the four
// ends in solver/exchanger_ends.h, where the pass calls it).
//
// The four ends of an exchanger (ExchangerEnds, index 0..3 for positions
// 1..4): 1 side-1 outlet, 2 side-1 inlet, 3 side-2 outlet, 4 side-2 inlet.
// Positions k and 5 - k lie at the same end of the exchanger; side 2 heats
// side 1.
#pragma once

#include <cstdint>

#include "engine/apparatus/exchanger_ends.h"

namespace vorcalc {

// The log-mean of the two end differences; the larger one when they agree
// within 1e-4 K, 0 when they differ in sign or one is 0.
double LMTD(double dta, double dtb);

}  // namespace vorcalc
