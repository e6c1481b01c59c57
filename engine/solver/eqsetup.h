// The equation system set-up: from the mass balances the pipe table left
// in the equation store to the numbered mass, secondary, fixed and energy
// equations the mass-flow system is built from.
#pragma once

namespace vorcalc {

void EQSETUP();

}  // namespace vorcalc
