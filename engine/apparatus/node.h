// Nodes (TYPE 9 and 11) and what the valve (TYPE 14) shares with them: a
// junction of one inlet and several outlets, or several inlets and one
// outlet, that exchanges no energy with the outside.
#pragma once

#include <cstdint>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// The defaults of a node and of a node with energy equation (defaults.cpp).
void DEFNODE(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname);
void DEFNODEE(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname);
// The passes of the node and of the node with energy equation.
void CALNODE(std::int32_t position, std::int32_t& status, PassData& d);
void CALNODEE(std::int32_t position, std::int32_t& status, PassData& d);

// The pipes (side 2) and pressures of a junction of kind "NODE" or
// "VALVE": one inlet and at least one outlet, or one outlet and at least
// one inlet (otherwise message 4.13 and an error); with its drop DELP
// (item 3; inlet side = outlet side + DELP). Without DELP a node writes the
// pressure it finds into the whole pipe, a valve only at its own end
// (`carry_along` false). The status becomes 7 when the pressures are
// settled; false while they are not.
bool junction_pressure_step(std::int32_t position, std::int32_t& status, const char* kind, bool carry_along,
                            SidePipes& s, Pipes pipes, ApparatusTable apps, const IterationControl& run);

// The enthalpies of a junction without an energy term: a splitter hands
// its inlet's enthalpy to its outlets, otherwise the stream data complete
// what they can and the one missing pipe comes from the energy balance
// (`rmass`, for the node, sets the start mass flows first).
void junction_enthalpies(std::int32_t position, std::int32_t& status, SidePipes& s, bool rmass, Pipes pipes,
                         ApparatusTable apps, const IterationControl& run);

}  // namespace vorcalc
