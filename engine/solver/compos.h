// The composition pass: every pipe that carries a gas mixture or fuel gets
// its mole fractions over the component list and its molar mass, from the
// given compositions, carried downstream through the apparatus (mixing by
// moles, or the composition stage of a reacting apparatus), sweep after
// sweep until every pipe is settled or a sweep adds nothing (3.001).
#pragma once

#include <cstdint>
#include <span>

#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// CMPOLD (NLIN x MAXCOM) receives the compositions as they were, for the
// convergence test. `last` marks the last calculation.
void COMPOS(PassData& d, std::span<double> CMPOLD, bool last);

}  // namespace vorcalc
