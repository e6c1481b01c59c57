// The mass fractions of the pipes that carry an absorption working pair:
// from sinks and sources, passed through or mixed across apparatus, split
// by drums into saturated liquid and vapour, and from saturation states.
// Every other pipe gets the mass fraction 1.
#pragma once

#include "engine/passkit/views.h"

namespace vorcalc {

// Whether a medium code stands for a working pair: [-10, -7.029) or (-7, -5].
bool working_pair(double code);

void OUTWM(Pipes pipes, ApparatusTable apps, const IterationControl& run);

}  // namespace vorcalc
