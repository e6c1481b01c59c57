// The composition stage of the fuel cell (TYPE 21, current model): in every
// main iteration the anode and cathode outlet gases from the gases entering
// the cell, its utilisations and its kind, and the molar ratios between the
// four streams that the cell's pass works with.
#pragma once

#include <cstdint>

#include "engine/passkit/pass_entries.h"

namespace vorcalc {

// The anode pipes are those marked 2 at the cell; a cooling stream of its
// own (side 1) is carried through unchanged when it is a gas mixture. The
// anode gas the cell reacts (pre-reformed at PREACT, TREACT by the kinds
// with internal reforming) goes to the cell's entry of the equilibrium
// table, where the pass reads it. Items written: (UFLALL) the utilisation
// on all combustibles, (RMA1) moles after reforming, (RMA2) moles of anode
// outlet gas and (RMK) of cathode outlet gas per mole entering, (OFRAT)
// cathode inlet moles per mole of anode inlet gas, (UFL), (UOX) and (UC)
// the fuel, oxygen and carbon dioxide utilisations per pass.
void CMFCEL2(std::int32_t position, StageLists& s, PassData& d);

}  // namespace vorcalc
