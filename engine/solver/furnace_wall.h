// The wall temperature of radiation furnaces (type 12) in off-design
// runs: estimated in every main iteration from the furnace's side-1
// stream where &TERLIN did not give it.
#pragma once

#include <cstdint>
#include <span>

#include "engine/passkit/views.h"

namespace vorcalc {

// TERTAB: NMTERL &TERLIN records of four reals by columns (1 apparatus
// number, 3 wall temperature TP). A TP not given, or one estimated
// before, becomes the mean of the start temperature of the furnace's
// first side-1 outlet and the end temperature of its first side-1 inlet.
void WALLEST(Pipes pipes, ApparatusTable apps, std::span<double> TERTAB, std::int32_t NMTERL);

// The same on the run's own control block and work array.
void WALLEST();

// A radiation furnace, named by a &TERLIN record at design or by a
// radiation constant (TERTAB column 2) off design, is an exchanger whose
// hot side, side 2, carries a gas mixture: the furnace's model takes that
// side for flue gas radiating to the wall, whatever it carries. Any other
// is refused by name (error 1.73), at design too, so that no design run
// writes a constant its off-design run refuses. Needs the media of all
// pipes.
void check_furnace_gas(Pipes pipes, ApparatusTable apps, std::span<const double> TERTAB, std::int32_t NMTERL);

}  // namespace vorcalc
