// The pass of the electrolysis cell (see electrolyser_input.h): once the
// pressures and the inlet states are known it relates the stack power,
// the cell voltage, the current density and the steam flow through the
// cell model, closes the energy balance for the common outlet temperature
// (EEQCOD 2) or for the sweep-gas flow at the given outlet temperature
// (EEQCOD 1), sets the outlet states and writes its rows of the mass-flow
// system. The final pass stores the cell's values in its cell data and the
// AC power, in kW and negative as consumed, in POWER.
#pragma once

#include <cstdint>

#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// Side 2 is the anode pair (PINAN, POUTAN, DELPAN; TINAN, TOUTPS, DELTAN),
// side 3 the cathode pair (PINCA, POUTCA, DELPCA; TINCA, TOUTPS, DELTCA);
// `status` becomes the larger of their state digits. The ratio of sweep
// gas to steam and the utilisations come from the composition stage of the
// same main iteration (ELCOMP). An oxygen utilisation above 1 at EEQCOD 1
// raises the sweep gas to 0.95 and lowers the outlet temperature (31.70).
void ELCALC(std::int32_t position, std::int32_t& status, PassData& d);

}  // namespace vorcalc
